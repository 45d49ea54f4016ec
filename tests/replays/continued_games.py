#!/usr/bin/env python3
"""A saved game continues exactly as the unbroken game goes on.

For every recorded game of tests/replays (its script, REPLAY.txt): the whole
script is played once, and after every pass the digest of the play state,
of the screen and of the status panel is taken (kerbwick-pass-digest). Then,
at passes chosen for what is going on there (each city, night, the second
sky, inside a place with the hour step pending, a message window asked for,
a street character on its way, the pass right after a black second, a
paused game, the credits), the script is cut: its first part ends with
`save FILE`, and a second script continues FILE from the title and feeds the
game the rest of the first script's input. Every pass of the continued game
must give the digests the unbroken game gave at the same pass: the same
fields, the same screen (the first pass's among them) and the same panel.

usage: continued_games.py BUILD_DIR REPLAYS_DIR [NAME...]
"""
import os
import re
import subprocess
import sys
import tempfile

LONG_GAME = 20000  # passes
SHOWN = ["city", "hour", "player_busy", "hour_advance_requested", "pending_message", "walker_active",
         "frame_dt", "paused", "second_sky", "win_state"]


def commands(path):
    """The script's commands as (name, args), comments and blank lines left out."""
    out = []
    for line in open(path):
        words = line.split("#", 1)[0].split()
        if words:
            out.append((words[0], words[1:]))
    return out


def digest(build, names, script, shown=None):
    """Digest rows (pass, fields, screen, panel, shown values...) and the script's verdict line."""
    args = [os.path.join(build, "kerbwick-pass-digest"), names, script] + ([",".join(shown)] if shown else [])
    run = subprocess.run(args, cwd=build, capture_output=True, text=True)
    rows, verdict = [], ""
    for line in run.stdout.splitlines():
        if re.match(r"^\d+ [0-9a-f]{16} ", line):
            rows.append(line.split())
        elif "passed" in line and "failed" in line:
            verdict = line
        else:
            verdict += line + "\n"
    return rows, verdict


def field_names(build, out):
    """Every field scripts know (the play state's, the panel's own numbers, the sky pair), one a line."""
    names = subprocess.run([os.path.join(build, "kerbwick-scenario"), "--fields"], capture_output=True,
                           text=True, cwd=build).stdout.split()
    open(out, "w").write("\n".join(names) + "\n")
    return len(names)


def save_points(rows):
    """The first pass of each situation worth a save: {pass: situation}."""
    col = {name: 4 + i for i, name in enumerate(SHOWN)}
    val = lambda row, name: float(row[col[name]])
    last = len(rows) - 1  # a save after the last pass leaves nothing to compare
    tests = {
        "night": lambda r, n: val(r, "hour") > 20 or val(r, "hour") <= 7,
        "second sky": lambda r, n: val(r, "second_sky") == 1,
        "inside a place, hour step pending": lambda r, n: val(r, "player_busy") == 1
        and val(r, "hour_advance_requested") == 1,
        "message window asked": lambda r, n: val(r, "pending_message") != 0,
        "street character walking": lambda r, n: val(r, "walker_active") == 1,
        "right after a black second": lambda r, n: n + 1 <= last and val(rows[n + 1], "frame_dt") >= 0.9
        and val(r, "paused") == 0,
        "paused": lambda r, n: val(r, "paused") == 1,
        "credits": lambda r, n: val(r, "win_state") == 2,
    }
    for c in range(4):
        tests["city %d" % c] = (lambda c: lambda r, n: val(r, "city") == c)(c)
    # A long game (the won one: 148,000 passes) is saved only in its last
    # LONG_GAME passes, so that each continued game plays some thousands of
    # passes, not the whole game again: at the last pass of each situation
    # there that leaves 3000 passes to compare (failing that, its last), and
    # at the first pass of the credits. What the long game does only earlier
    # the other recorded games do.
    late = last > LONG_GAME
    points = {}
    for what, test in tests.items():
        found = [n for n in range(max(1, last - LONG_GAME) if late else 1, last) if test(rows[n], n)]
        if not found:
            continue
        roomy = [n for n in found if n <= last - 3000]
        n = (roomy[-1] if roomy else found[-1]) if late and what != "credits" else found[0]
        points.setdefault(n, []).append(what)
    return points


def split(script, at):
    """The commands up to pass `at` and those after it, a pass command cut in two where needed."""
    done, head = 0, []
    for i, (name, args) in enumerate(script):
        if name == "pass":
            k = int(args[0])
            if done + k >= at:
                a = at - done
                head.append(("pass", [str(a)]))
                tail = ([("pass", [str(k - a)])] if k - a > 0 else []) + script[i + 1:]
                return head, tail
            done += k
        head.append((name, args))
    return head, []


def write(path, cmds):
    open(path, "w").write("".join(" ".join([n] + a) + "\n" for n, a in cmds))


def check_replay(build, names, script_path, tmp):
    script = commands(script_path)
    full, verdict = digest(build, names, script_path, SHOWN)
    problems = []
    if not full:
        return ["the whole script gave no digest: " + verdict.strip()]
    points = save_points(full)
    for at, what in sorted(points.items()):
        head, tail = split(script, at)
        save = os.path.join(tmp, "at%d.sav" % at)
        first, rest = os.path.join(tmp, "first.txt"), os.path.join(tmp, "rest.txt")
        # A script that itself continues a saved game: its file is named from its folder.
        here = os.path.dirname(os.path.abspath(script_path))
        head = [("continue", [os.path.join(here, c[1][0])]) if c[0] == "continue" else c for c in head]
        write(first, head + [("save", [save])])
        run = subprocess.run([os.path.join(build, "kerbwick-scenario"), first], cwd=build, capture_output=True,
                             text=True)
        if run.returncode != 0 or not os.path.exists(save):
            problems.append("pass %d: the first part did not save: %s" % (at, run.stdout.strip()))
            continue
        seed = [c for c in head if c[0] == "seed"]
        frame = [c for c in head if c[0] == "frame_ms"]
        write(rest, seed[:1] + [("continue", [save])] + frame[-1:] + tail)
        cont, cont_verdict = digest(build, names, rest)
        label = "pass %d (%s, %d bytes)" % (at, ", ".join(what), os.path.getsize(save))
        want = full[at + 1:]
        got = cont[1:]
        if len(got) != len(want):
            problems.append("%s: %d passes after continuing, the unbroken game had %d (%s)"
                            % (label, len(got), len(want), cont_verdict.strip()))
        for mine, theirs in zip(got, want):
            if mine[1:4] != theirs[1:4]:
                parts = [p for p, i in (("fields", 1), ("screen", 2), ("panel", 3)) if mine[i] != theirs[i]]
                problems.append("%s: pass %d differs: %s" % (label, at + int(mine[0]), ", ".join(parts)))
                break
        if not re.search(r"\b0 failed", cont_verdict):
            problems.append("%s: the rest of the script failed: %s" % (label, cont_verdict.strip()))
        print("  %s: %d passes compared" % (label, min(len(got), len(want))))
    return problems


def main():
    if len(sys.argv) < 3:
        print(__doc__)
        return 2
    build, replays = sys.argv[1], sys.argv[2]
    only = set(sys.argv[3:])
    failed = 0
    with tempfile.TemporaryDirectory(prefix="kerbwick-continued-") as tmp:
        names = os.path.join(tmp, "names.txt")
        if field_names(build, names) == 0:
            print("the scenario runner named no fields")
            return 1
        for name in sorted(os.listdir(replays)):
            if not name.endswith(".kwr"):
                continue
            base = name[:-4]
            if only and base not in only:
                continue
            print(base)
            problems = check_replay(build, names, os.path.join(replays, base + ".txt"), tmp)
            for p in problems:
                print("  FAIL " + p)
            failed += len(problems) > 0
    print("%d recorded games continued unlike the unbroken game" % failed if failed else
          "every recorded game continued exactly as it went on unbroken")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
