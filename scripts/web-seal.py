#!/usr/bin/env python3
# Seals a web folder: writes into its page script the length and SHA-256 of
# the game's three files (kerbwick.js, .wasm, .data), which the page checks
# before it starts them, and into its worker the same for every file the
# game starts with, which the worker checks before it keeps a version.
#   scripts/web-seal.py TEMPLATES FOLDER GAME_VERSION
# TEMPLATES holds page.js and sw.js as written (src/platform/web); FOLDER
# the other files, built. The version is the game's and a digest of the list.
# The page's own words in each language of po/LINGUAS go into page.js too,
# out of the game's catalogues (po/<code>.po): the texts marked in page.js,
# made into a catalogue by msgfmt --check as the game's are, and read back.
import gettext, hashlib, json, os, re, subprocess, sys, tempfile

GAME = ["kerbwick.js", "kerbwick.wasm", "kerbwick.data"]
KEPT = ["index.html", "page.js", "kerbwick.js", "kerbwick.wasm", "kerbwick.data", "manifest.webmanifest",
        "icon.png", "icon-192.png", "icon-512.png"]


def listing(folder, names):
    out = {}
    for n in names:
        data = open(os.path.join(folder, n), "rb").read()
        out[n] = [len(data), hashlib.sha256(data).hexdigest()]
    return out


def version(game_version, files):
    return game_version + "-" + hashlib.sha256(json.dumps(files, sort_keys=True).encode()).hexdigest()[:12]


ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
PAGE = "src/platform/web/page.js"
# A plural rule as gettext writes one (a C expression of n), read alike in JavaScript.
PLURAL = re.compile(r"^[n0-9\s()<>=!&|?:%]+$")


def catalogue(code):
    """The page's words in `code`: {[context + "\\u0004" +] English: words or
    [forms]} and the language's plural rule."""
    po = os.path.join(ROOT, "po", code + ".po")
    with tempfile.TemporaryDirectory(prefix="web-seal-") as work:
        mo = os.path.join(work, code + ".mo")
        page = subprocess.run(["msggrep", "--location=" + PAGE, po], capture_output=True, check=True).stdout
        subprocess.run(["msgfmt", "--check", "--output-file=" + mo, "-"], input=page, check=True)
        with open(mo, "rb") as f:
            read = gettext.GNUTranslations(f)
    rule = re.search(r"plural=([^;]*)", read.info().get("plural-forms", "plural=(n != 1)")).group(1).strip()
    if not PLURAL.match(rule):
        sys.exit(f"web-seal: {po}: a plural rule the page cannot read: {rule}")
    texts = {}
    for key, words in read._catalog.items():
        if key == "" or words == "":
            continue
        if isinstance(key, tuple):
            texts.setdefault(key[0], [])
            forms = texts[key[0]]
            forms.extend([""] * (key[1] + 1 - len(forms)))
            forms[key[1]] = words
        else:
            texts[key] = words
    return rule, texts


def catalogues():
    codes = [l.strip() for l in open(os.path.join(ROOT, "po", "LINGUAS")) if re.match(r"^[a-z]+$", l.strip())]
    out = []
    for code in codes:
        rule, texts = catalogue(code)
        out.append(f'{json.dumps(code)}: {{ plural: function (n) {{ return Number({rule}); }}, '
                   f'texts: {json.dumps(texts, sort_keys=True)} }}')
    return "{\n" + ",\n".join(out) + "\n}"


def fill(template, replacements):
    text = open(template).read()
    for needle, value in replacements:
        if needle not in text:
            sys.exit(f"web-seal: {template} holds no {needle}")
        text = text.replace(needle, value)
    return text


def main():
    templates, folder, game_version = sys.argv[1:4]
    game = listing(folder, GAME)
    page = fill(os.path.join(templates, "page.js"), [("@VERSION@", version(game_version, game)),
                ("/*@GAME_FILES@*/null", json.dumps(game, sort_keys=True)), ("/*@CATALOGUES@*/{}", catalogues())])
    open(os.path.join(folder, "page.js"), "w").write(page)
    kept = listing(folder, KEPT)
    worker = fill(os.path.join(templates, "sw.js"), [("@VERSION@", version(game_version, kept)),
                  ("/*@FILES@*/{}", json.dumps(kept, sort_keys=True))])
    open(os.path.join(folder, "sw.js"), "w").write(worker)


main()
