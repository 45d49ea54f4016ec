#!/usr/bin/env python3
"""The catalogues as translators' tools and the game read them:

- every catalogue passes msgfmt --check (its header, its plural forms, every
  printf format the same as its English);
- the template po/kerbwick.pot holds every text the sources mark (read out of
  them again, with the build's own xgettext options);
- every catalogue keeps the names a text fills in ({help.1}, {pad:yes})
  and the keys the page's line of keys marks (<b>Esc</b>) exactly as its
  English has them; the texts it does not translate yet are
  named (they show in English).

    catalogues.py SOURCE_DIR EXTRACT_COMMAND_FILE LANGUAGE...

EXTRACT_COMMAND_FILE holds, one a line, the command the build reads the
template with (cmake -P cmake/extract_texts.cmake and its settings); the
check runs it with the template's path replaced by one of its own.
"""
import os, re, subprocess, sys, tempfile

source, command_file, languages = sys.argv[1], sys.argv[2], sys.argv[3:]
command = [l for l in open(command_file, encoding="utf-8").read().split("\n") if l]
failures = []


def check(ok, what, detail=""):
    print(("ok   " if ok else "FAIL ") + what + (("\n" + detail) if detail and not ok else ""))
    if not ok:
        failures.append(what)


def entries(path):
    """(context, msgid, [msgstr...]) of a catalogue, the header left out."""
    text = open(path, encoding="utf-8").read()
    out = []
    for block in re.split(r"\n\s*\n", text):
        lines = [l for l in block.split("\n") if l and not l.startswith("#")]
        fields, key = {}, None
        for l in lines:
            m = re.match(r'^(msgctxt|msgid|msgid_plural|msgstr(?:\[\d+\])?) "(.*)"$', l)
            if m:
                key = m.group(1)
                fields[key] = m.group(2)
            elif key and l.startswith('"'):
                fields[key] += l[1:-1]
        if fields.get("msgid", "") == "" and "msgctxt" not in fields:
            continue
        strs = [v for k, v in sorted(fields.items()) if k.startswith("msgstr")]
        out.append((fields.get("msgctxt"), fields["msgid"], strs))
    return out


work = tempfile.mkdtemp(prefix="catalogues-")
pot = os.path.join(source, "po", "kerbwick.pot")
fresh = os.path.join(work, "fresh.pot")
r = subprocess.run([w.replace("@OUTPUT@", fresh) for w in command], capture_output=True, text=True)
check(r.returncode == 0 and os.path.exists(fresh), "xgettext reads the sources", r.stdout + r.stderr)
if r.returncode == 0:
    have = {(c, i) for c, i, _ in entries(pot)}
    missing = [(c, i) for c, i, _ in entries(fresh) if (c, i) not in have]
    check(not missing, "po/kerbwick.pot holds every text the sources mark (cmake --build build --target pot)",
          "\n".join("  missing: %s%r" % ("[%s] " % c if c else "", i) for c, i in missing[:20]))

template = {(c, i) for c, i, _ in entries(pot)}
for code in languages:
    po = os.path.join(source, "po", code + ".po")
    r = subprocess.run(["msgfmt", "--check", "--output-file=" + os.path.join(work, code + ".mo"), po],
                       capture_output=True, text=True)
    check(r.returncode == 0, "%s.po: msgfmt --check" % code, r.stderr)
    got = {(c, i): s for c, i, s in entries(po)}
    # A text not translated yet is shown in English: said, not a failure (a
    # new text lands before its translations do).
    untranslated = [k for k in template if not got.get(k) or not all(got[k])]
    print(("ok   %s.po translates every text of the template" % code) if not untranslated else
          ("note %s.po leaves %d texts in English:\n%s" % (code, len(untranslated), "\n".join(
              "  untranslated: %r" % (k,) for k in sorted(untranslated, key=str)[:20]))))
    # The page's keys (<b>Esc</b>) are the keys the game reads: kept too.
    kept = re.compile(r"\{[^}]*\}|<b>[^<]*</b>|</?[A-Za-z]")
    wrong = []
    for (c, i), strs in got.items():
        names = sorted(kept.findall(i))
        for s in strs:
            if s and sorted(kept.findall(s)) != names:
                wrong.append("  %r -> %r" % (i, s))
    check(not wrong, "%s.po keeps the names its texts fill in and the keys they mark" % code, "\n".join(wrong[:20]))

subprocess.run(["rm", "-rf", work])
if failures:
    print("%d failed" % len(failures))
    sys.exit(1)
