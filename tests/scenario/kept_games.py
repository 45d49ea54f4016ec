#!/usr/bin/env python3
"""The title's list of kept games, played through the scenario runner on a
folder of six kept games (one lost, one won) that scripts make: the list's
third line (the third-newest game) is continued from it, by the keys and by
a game controller, and the recording of that game verifies, holding
nothing of the list; a game is deleted (asked
first: No keeps it, Yes moves it into deleted/, whole) and the title then
offers the next newest; the deleted games' view brings it back, whole, and
the title offers it again.

    kept_games.py BUILD_DIR [--wine CROSS_DIR]

With --wine the Windows build's programs in CROSS_DIR play it under wine
(the folders named as Windows names them, Z:\...).
"""
import hashlib, os, shutil, subprocess, sys, tempfile

build = os.path.abspath(sys.argv[1])
cross = os.path.abspath(sys.argv[3]) if len(sys.argv) >= 4 and sys.argv[2] == "--wine" else None
work = tempfile.mkdtemp(prefix="kept-games-")
failures = []


def program(name):
    return ["wine", os.path.join(cross, name + ".exe")] if cross else [os.path.join(build, name)]


def named(path):
    """A path as the programs name it."""
    return "Z:" + path.replace("/", "\\") if cross else path


def folder_arg(path):
    """A folder for the scripts' save command: its name and the separator."""
    return named(path) + ("\\" if cross else "/")


def run(args, **kw):
    r = subprocess.run(args, cwd=cross or build, capture_output=True, **kw)
    out = r.stdout.decode("utf-8", "replace").replace("\r\n", "\n")
    return r.returncode, out

# The games, oldest first: (day, hour, city, money, what became of it).
GAMES = [
    (7, 10, 2, 77, ""),
    (1, 8, 0, 120, ""),
    (2, 9, 0, 3, "lost"),
    (5, 12, 1, 1234, ""),
    (12, 15, 2, 45000, "won"),
    (30, 9, 3, 250000, ""),
]
T0 = 1767400000  # the oldest game's last save; each later one a few minutes on


def check(ok, what):
    print(("ok   " if ok else "FAIL ") + what)
    if not ok:
        failures.append(what)


def scenario(name, lines, *options):
    path = os.path.join(work, name + ".txt")
    with open(path, "w") as f:
        f.write("\n".join(lines) + "\n")
    status, out = run(program("kerbwick-scenario") + list(options) + [named(path)])
    return subprocess.CompletedProcess([], status, out, "")


def make_folder(name):
    """A folder of the games; returns it and {file: (game, md5)}."""
    folder = os.path.join(work, name)
    os.makedirs(folder)
    for i, (day, hour, city, money, end) in enumerate(GAMES):
        lines = ["seed %d" % (i + 1), "set day_number %d" % day, "set hour %d" % hour, "set money %d" % money,
                 "set bucks %d" % (i + 1), "set coins %d" % (9 - i)]
        if city:
            lines.append("city %d" % city)
        lines.append("pass 3")
        if end == "won":
            lines.append("set win_state 2")  # won (the game holds 2 from the win on)
        if end == "lost":
            lines += ["set energy 0", "set alcohol 0"]
        lines.append("save %s %d" % (folder_arg(folder), T0 + 300 * i))
        r = scenario("make%d" % i, lines)
        if r.returncode != 0:
            check(False, "the fixture's game %d is saved (%s)" % (i, r.stdout.strip()))
    files = {}
    for f in sorted(os.listdir(folder)):
        files[f] = hashlib.md5(open(os.path.join(folder, f), "rb").read()).hexdigest()
    check(len(files) == len(GAMES), "%s: %d kept games" % (name, len(GAMES)))
    return folder, files


def md5(path):
    return hashlib.md5(open(path, "rb").read()).hexdigest() if os.path.isfile(path) else None


def saves_in(folder):
    return sorted(f for f in os.listdir(folder) if f.endswith(".sav")) if os.path.isdir(folder) else []


# ---- the third-newest continued from the list, recorded; the recording verifies
folder, files = make_folder("continue")
record = os.path.join(work, "continued.kwr")
r = scenario("continue_third", [
    "kept_games %s" % named(folder),
    "title down",      # a game offered: the mark from New game onto Kept games
    "title return",
    "title_shot %s" % named(work + "/list.png"),
    "title down",
    "title down",      # the third line: the third-newest game
    "title return",    # Continue
    "pass 2",
    "expect day_number 5",
    "expect city 1",
    "expect money 1234",
    "expect bucks 4",
], "--record", named(record))
check(r.returncode == 0, "the third-newest game continued from the list (%s)" % r.stdout.strip().splitlines()[-1:])
status, out = run(program("kerbwick") + ["--verify", named(record)])
check(status == 0 and "matches" in out, "its recording verifies (%s)" % out.strip())
dump = run(program("kerbwick") + ["--dump", named(record)])[1].splitlines()
title_events = []
for line in dump[7:]:
    if " tick " in line or " pass " in line:
        break
    if " event " in line:
        title_events.append(line.split(" event ")[1].split(" tag=")[0])
check(title_events == ["continue"], "the recording's title holds C alone, nothing of the list: %s" % title_events)

# ---- the same with a game controller: the d-pad and A, B going back
folder, files = make_folder("pad")
r = scenario("pad_third", [
    "kept_games %s" % named(folder),
    "title_pad dpad_down", "title_pad a",  # the list
    "title_pad dpad_down",
    "title_pad b",                         # back to the title, its mark on New game again
    "title_pad dpad_down", "title_pad a",  # the list again
    "title_pad dpad_down", "title_pad dpad_down", "title_pad a",
    "pass 2",
    "expect day_number 5",
    "expect city 1",
])
check(r.returncode == 0, "with a controller: the third-newest continued, B going back on the way (%s)" %
      r.stdout.strip().splitlines()[-1:])

# ---- a game ended while the list shows (here: it waits for ever, and is
# ended): its recording holds the list's keys, which a replay's own list,
# showing no game, takes to the same end
stuck = os.path.join(work, "in_list.kwr")
scenario("ended_in_list", ["kept_games %s" % named(folder), "title down", "title return", "title down"],
         "--record", named(stuck))
status, out = run(program("kerbwick") + ["--verify", named(stuck)])
check(status == 0 and "matches" in out, "a recording ended in the list verifies (%s)" % out.strip())

# ---- a deletion asked first: No keeps the game
folder, files = make_folder("keep")
newest = saves_in(folder)
r = scenario("ask_no", [
    "kept_games %s" % named(folder),
    "title down", "title return",  # the list, its newest game marked
    "title right", "title return",  # Delete: asked
    "title_shot %s" % named(work + "/ask.png"),
    "title n",                      # No
    "title return",                 # asked again
    "title escape",                 # and Esc keeps it too
    "title escape",                 # the title
    "title n",
    "pass 1",
])
check(r.returncode == 0, "a deletion answered No and Esc (%s)" % r.stdout.strip().splitlines()[-1:])
check(all(md5(os.path.join(folder, f)) == h for f, h in files.items()), "No and Esc: every game is as it was")
check(not os.path.exists(os.path.join(folder, "deleted")) or not saves_in(os.path.join(folder, "deleted")),
      "No and Esc: nothing in deleted/")

# ---- Yes: the newest game goes into deleted/, whole; the title offers the next newest
folder, files = make_folder("delete")
before = {f: md5(os.path.join(folder, f)) for f in saves_in(folder)}
r = scenario("ask_yes", [
    "kept_games %s" % named(folder),
    "title down", "title return",
    "title right", "title return",  # Delete: asked
    "title right", "title return",  # Delete
    "title_shot %s" % named(work + "/deleted_note.png"),
    "title escape",                 # the title, which now offers the next newest unfinished game
    "title c",
    "pass 2",
    "expect day_number 12",
    "expect city 2",
])
check(r.returncode == 0, "the newest game deleted, then C continues the next newest (%s)" %
      r.stdout.strip().splitlines()[-1:])
deleted = os.path.join(folder, "deleted")
gone = [f for f in before if not os.path.exists(os.path.join(folder, f))]
check(len(gone) == 1, "one game left the folder: %s" % gone)
if gone:  # deleted/ names it by when it was deleted: TIME-game-ID.sav
    binned = [f for f in saves_in(deleted) if f.endswith("-" + gone[0])]
    check(len(binned) == 1 and md5(os.path.join(deleted, binned[0])) == before[gone[0]],
          "it is in deleted/, byte for byte: %s" % binned)

# ---- the deleted games' view brings it back, whole; the title offers it again
if gone:
    r = scenario("restore", [
        "kept_games %s" % named(folder),
        "title down", "title return",
        "title right", "title right", "title return",  # Deleted games
        "title_shot %s" % named(work + "/deleted_view.png"),
        "title return",                                 # Bring back
        "title escape", "title escape",                 # the kept games, the title
        "title n",
        "pass 1",
    ])
    check(r.returncode == 0, "brought back from the deleted games (%s)" % r.stdout.strip().splitlines()[-1:])
    check(md5(os.path.join(folder, gone[0])) == before[gone[0]] and not saves_in(deleted),
          "the game is back in the folder, byte for byte, and no longer in deleted/")
    r = scenario("offered_again", ["kept_games %s" % named(folder), "title c", "pass 2", "expect day_number 30",
                                   "expect city 3"])
    check(r.returncode == 0, "the title offers it again (%s)" % r.stdout.strip().splitlines()[-1:])

if failures:
    print("%d failed; the files are in %s" % (len(failures), work))
    sys.exit(1)
shutil.rmtree(work)
