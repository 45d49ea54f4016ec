#!/usr/bin/env python3
"""The title's list of kept games, played through the scenario runner on a
folder of six kept games (one lost, one won) that scripts make: the list's
third line (the third-newest game) is continued from it, and the recording
of that game verifies, holding nothing of the list; a game is deleted (asked
first: No keeps it, Yes moves it into deleted/, whole) and the title then
offers the next newest; the deleted games' view brings it back, whole, and
the title offers it again.

    kept_games.py BUILD_DIR
"""
import hashlib, os, shutil, subprocess, sys, tempfile

build = os.path.abspath(sys.argv[1])
work = tempfile.mkdtemp(prefix="kept-games-")
failures = []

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
    r = subprocess.run([os.path.join(build, "kerbwick-scenario")] + list(options) + [path], cwd=build,
                       capture_output=True, text=True)
    return r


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
        lines.append("save %s/ %d" % (folder, T0 + 300 * i))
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
    "kept_games %s" % folder,
    "title down",      # a game offered: the mark from New game onto Kept games
    "title return",
    "title_shot %s/list.png" % work,
    "title down",
    "title down",      # the third line: the third-newest game
    "title return",    # Continue
    "pass 2",
    "expect day_number 5",
    "expect city 1",
    "expect money 1234",
    "expect bucks 4",
], "--record", record)
check(r.returncode == 0, "the third-newest game continued from the list (%s)" % r.stdout.strip().splitlines()[-1:])
v = subprocess.run([os.path.join(build, "kerbwick"), "--verify", record], cwd=build, capture_output=True, text=True)
check(v.returncode == 0 and "matches" in v.stdout, "its recording verifies (%s)" % v.stdout.strip())
dump = subprocess.run([os.path.join(build, "kerbwick"), "--dump", record], cwd=build, capture_output=True,
                      text=True).stdout.splitlines()
title_events = []
for line in dump[7:]:
    if " tick " in line or " pass " in line:
        break
    if " event " in line:
        title_events.append(line.split(" event ")[1].split(" tag=")[0])
check(title_events == ["continue"], "the recording's title holds C alone, nothing of the list: %s" % title_events)

# ---- a game ended while the list shows (here: it waits for ever, and is
# ended): its recording holds the list's keys, which a replay's own list,
# showing no game, takes to the same end
stuck = os.path.join(work, "in_list.kwr")
scenario("ended_in_list", ["kept_games %s" % folder, "title down", "title return", "title down"], "--record", stuck)
v = subprocess.run([os.path.join(build, "kerbwick"), "--verify", stuck], cwd=build, capture_output=True, text=True)
check(v.returncode == 0 and "matches" in v.stdout, "a recording ended in the list verifies (%s)" % v.stdout.strip())

# ---- a deletion asked first: No keeps the game
folder, files = make_folder("keep")
newest = saves_in(folder)
r = scenario("ask_no", [
    "kept_games %s" % folder,
    "title down", "title return",  # the list, its newest game marked
    "title right", "title return",  # Delete: asked
    "title_shot %s/ask.png" % work,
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
    "kept_games %s" % folder,
    "title down", "title return",
    "title right", "title return",  # Delete: asked
    "title right", "title return",  # Delete
    "title_shot %s/deleted_note.png" % work,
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
        "kept_games %s" % folder,
        "title down", "title return",
        "title right", "title right", "title return",  # Deleted games
        "title_shot %s/deleted_view.png" % work,
        "title return",                                 # Bring back
        "title escape", "title escape",                 # the kept games, the title
        "title n",
        "pass 1",
    ])
    check(r.returncode == 0, "brought back from the deleted games (%s)" % r.stdout.strip().splitlines()[-1:])
    check(md5(os.path.join(folder, gone[0])) == before[gone[0]] and not saves_in(deleted),
          "the game is back in the folder, byte for byte, and no longer in deleted/")
    r = scenario("offered_again", ["kept_games %s" % folder, "title c", "pass 2", "expect day_number 30",
                                   "expect city 3"])
    check(r.returncode == 0, "the title offers it again (%s)" % r.stdout.strip().splitlines()[-1:])

if failures:
    print("%d failed; the files are in %s" % (len(failures), work))
    sys.exit(1)
shutil.rmtree(work)
