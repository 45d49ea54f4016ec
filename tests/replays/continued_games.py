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

A long game is checked in stages, so that its continued games run side by
side, each a test of its own (the stages share WORK, a folder):
  continued_games.py --points BUILD_DIR REPLAYS_DIR NAME WORK
      the save points: the first pass of each situation in the whole game
      (each situation a pass of its own), from the values every pass shows;
  continued_games.py --digest BUILD_DIR REPLAYS_DIR NAME WORK
      the unbroken game's digests of the COMPARED passes after each point;
  continued_games.py --saves BUILD_DIR REPLAYS_DIR NAME WORK
      the game played once more, saved at every point on the way;
  continued_games.py --continue BUILD_DIR REPLAYS_DIR NAME WORK SITUATION
      the game continued from the save of SITUATION (one of SITUATIONS,
      spelt with _ for the spaces and commas) for COMPARED passes (or to the
      game's end), each compared; a situation the game is never in fails.
"""
import os
import re
import subprocess
import sys
import tempfile

COMPARED = 3000  # passes of a long game's continued game compared with the unbroken game's
SHOWN = ["city", "hour", "player_busy", "hour_advance_requested", "pending_message", "walker_active",
         "frame_dt", "paused", "second_sky", "win_state"]


def commands(path):
    """The script's commands as (name, args), comments and blank lines left
    out, an included script's in its place."""
    out = []
    for line in open(path):
        words = line.split("#", 1)[0].split()
        if words and words[0] == "include":
            out += commands(os.path.join(os.path.dirname(path), words[1]))
        elif words:
            out.append((words[0], words[1:]))
    return out


def digest(build, names, script, shown=None, options=()):
    """Digest rows (pass, fields, screen, panel, shown values...), by pass, and the script's verdict
    line; `options` kerbwick-pass-digest's (--passes A-B,...: the rows of the other passes are
    None; --values: the hashes are "-")."""
    args = [os.path.join(build, "kerbwick-pass-digest")] + list(options) + \
        [names, script] + ([",".join(shown)] if shown else [])
    run = subprocess.run(args, cwd=build, capture_output=True, text=True)
    rows, verdict = [], ""
    for line in run.stdout.splitlines():
        if re.match(r"^\d+ ([0-9a-f]{16}|-) ", line):
            row = line.split()
            rows += [None] * (int(row[0]) - len(rows))
            rows.append(row)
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


SITUATIONS = ["night", "second sky", "inside a place, hour step pending", "message window asked",
              "street character walking", "right after a black second", "paused", "credits",
              "city 0", "city 1", "city 2", "city 3"]


def save_points(rows, own_pass=False):
    """The first pass of each situation worth a save: {pass: [situations]}; with `own_pass`, a
    situation whose first pass another one took is saved at its next pass."""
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
    points = {}
    for what, test in tests.items():
        found = (n for n in range(1, last) if test(rows[n], n) and not (own_pass and n in points))
        n = next(found, None)
        if n is not None:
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


def first_part(script_path, script, at, save):
    """The script's commands up to pass `at`, then `save`; and the commands after."""
    head, tail = split(script, at)
    # A script that itself continues a saved game: its file is named from its folder.
    here = os.path.dirname(os.path.abspath(script_path))
    head = [("continue", [os.path.join(here, c[1][0])]) if c[0] == "continue" else c for c in head]
    return head + [("save", [save])], head, tail


def compare_continued(build, names, full, head, tail, at, what, save, rest, compared=None):
    """The game continued from `save` against the unbroken game's digests `full` (for `compared`
    passes, or to the end): the problems."""
    if compared is not None:
        tail = split(tail, compared)[0]
    seed = [c for c in head if c[0] == "seed"]
    language = [c for c in head if c[0] == "language"]  # the continued game speaks it too
    frame = [c for c in head if c[0] == "frame_ms"]
    write(rest, language + seed[:1] + [("continue", [save])] + frame[-1:] + tail)
    cont, cont_verdict = digest(build, names, rest)
    label = "pass %d (%s, %d bytes)" % (at, ", ".join(what), os.path.getsize(save))
    problems = []
    want = full[at + 1:] if compared is None else full[at + 1:at + 1 + compared]
    if any(row is None for row in want):
        return ["%s: the unbroken game's passes after it were not all digested" % label]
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


def scenario(build, script):
    return subprocess.run([os.path.join(build, "kerbwick-scenario"), script], cwd=build, capture_output=True,
                          text=True)


def check_replay(build, names, script_path, tmp):
    script = commands(script_path)
    full, verdict = digest(build, names, script_path, SHOWN)
    if not full:
        return ["the whole script gave no digest: " + verdict.strip()]
    problems = []
    for at, what in sorted(save_points(full).items()):
        save = os.path.join(tmp, "at%d.sav" % at)
        first, rest = os.path.join(tmp, "first.txt"), os.path.join(tmp, "rest.txt")
        cmds, head, tail = first_part(script_path, script, at, save)
        write(first, cmds)
        run = scenario(build, first)
        if run.returncode != 0 or not os.path.exists(save):
            problems.append("pass %d: the first part did not save: %s" % (at, run.stdout.strip()))
            continue
        problems += compare_continued(build, names, full, head, tail, at, what, save, rest)
    return problems


# ---- the stages of a long game ----

def situation_name(what):
    return re.sub(r"[ ,]+", "_", what)


def stage_points(build, script_path, work):
    """The save points (points.txt: pass and situation), from the values of every pass of the
    unbroken game (no picture hashed: a quick run)."""
    names = os.path.join(work, "names.txt")
    if field_names(build, names) == 0:
        return ["the scenario runner named no fields"]
    full, verdict = digest(build, names, script_path, SHOWN, ["--values"])
    if not full or None in full:
        return ["the whole script gave no values: " + verdict.strip()]
    points = save_points(full, own_pass=True)
    with open(os.path.join(work, "points.txt"), "w") as out:
        for at, what in sorted(points.items()):
            for w in what:
                out.write("%d %s\n" % (at, situation_name(w)))
    open(os.path.join(work, "passes.txt"), "w").write("%d\n" % (len(full) - 1))
    print("%d passes; saves at %s" % (len(full) - 1, ", ".join("%d (%s)" % (at, ", ".join(w))
                                                               for at, w in sorted(points.items()))))
    return []


def stage_digest(build, script_path, work):
    """The unbroken game's digests (rows.txt, "-" for a pass not digested) of each save point's
    pass and the COMPARED after it; the passes between are played, not digested."""
    last = int(open(os.path.join(work, "passes.txt")).read())
    stretches = []
    for at in sorted(read_points(work)):
        a, b = at, min(last, at + COMPARED)
        if stretches and a <= stretches[-1][1] + 1:
            stretches[-1][1] = max(stretches[-1][1], b)
        else:
            stretches.append([a, b])
    passes = ",".join("%d-%d" % (a, b) for a, b in stretches)
    full, verdict = digest(build, os.path.join(work, "names.txt"), script_path, None, ["--passes", passes])
    if not re.search(r"\b0 failed", verdict) or len(full) != last + 1:
        return ["the unbroken game gave %d passes (%d wanted): %s" % (len(full) - 1, last, verdict.strip())]
    open(os.path.join(work, "rows.txt"), "w").write("".join(" ".join(r or ["-"]) + "\n" for r in full))
    print("digested passes %s (%d of %d)" % (passes, sum(b - a + 1 for a, b in stretches), last))
    return []


def read_points(work):
    points = {}
    for line in open(os.path.join(work, "points.txt")):
        at, what = line.split()
        points.setdefault(int(at), []).append(what)
    return points


def stage_saves(build, script_path, work):
    """One run of the whole script with a save at every point (saving changes no play: the
    continued games' comparison with the unbroken game shows it)."""
    script = commands(script_path)
    here = os.path.dirname(os.path.abspath(script_path))
    cmds, done = [], 0
    points = sorted(read_points(work))
    for name, args in script:
        if name == "continue":
            args = [os.path.join(here, args[0])]
        if name != "pass":
            cmds.append((name, args))
            continue
        k = int(args[0])
        while points and done < points[0] <= done + k:
            a = points[0] - done
            cmds += [("pass", [str(a)]), ("save", [os.path.join(work, "at%d.sav" % points[0])])]
            done, k = done + a, k - a
            points.pop(0)
        if k > 0:
            cmds.append(("pass", [str(k)]))
            done += k
    if points:
        return ["the script ends at pass %d, before the save points %s" % (done, points)]
    saves = os.path.join(work, "saves.txt")
    write(saves, cmds)
    run = scenario(build, saves)
    missing = [at for at in read_points(work) if not os.path.exists(os.path.join(work, "at%d.sav" % at))]
    if run.returncode != 0 or missing:
        return ["the game did not save at %s: %s" % (missing or "every point", run.stdout.strip())]
    print("saved at %d points" % len(read_points(work)))
    return []


def stage_continue(build, script_path, work, situation):
    """The game continued from the save of one situation."""
    if situation not in [situation_name(w) for w in SITUATIONS]:
        return ["no such situation: %s" % situation]
    found = [at for at, what in read_points(work).items() if situation in what]
    if not found:
        return ["the game is never in the situation %s: take it out of the game's list in "
                "tests/CMakeLists.txt" % situation]
    at = found[0]
    full = [None if line.split() == ["-"] else line.split() for line in open(os.path.join(work, "rows.txt"))]
    save = os.path.join(work, "at%d.sav" % at)
    if not os.path.exists(save):
        return ["no save at pass %d (the saves stage did not run?)" % at]
    _, head, tail = first_part(script_path, commands(script_path), at, save)
    rest = os.path.join(work, "rest-%s.txt" % situation)
    return compare_continued(build, os.path.join(work, "names.txt"), full, head, tail, at,
                             [situation.replace("_", " ")], save, rest, COMPARED)


def staged(argv):
    stage, build, replays, name, work = argv[:5]
    script = os.path.join(replays, name + ".txt")
    os.makedirs(work, exist_ok=True)
    if stage == "--points":
        problems = stage_points(build, script, work)
    elif stage == "--digest":
        problems = stage_digest(build, script, work)
    elif stage == "--saves":
        problems = stage_saves(build, script, work)
    else:
        problems = stage_continue(build, script, work, argv[5])
    for p in problems:
        print("  FAIL " + p)
    return 1 if problems else 0


def main():
    if len(sys.argv) >= 6 and sys.argv[1] in ("--points", "--digest", "--saves", "--continue"):
        if sys.argv[1] == "--continue" and len(sys.argv) != 7:
            print(__doc__)
            return 2
        return staged(sys.argv[1:])
    if len(sys.argv) < 3 or sys.argv[1].startswith("--"):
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
