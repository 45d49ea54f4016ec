#!/usr/bin/env python3
"""Classic mode against the game's own additions, picture by picture: the
same scripts run with and without --classic, and the two screens differ
exactly where the game adds something (the title's menu, the caption
over the road, the meters' warning, the game-over screen's story, the PAUSED
plate's place), and nowhere else (the map, which a key asks for, is the
same in both); where classic mode differs, its picture is
the game's first one.

    classic_pictures.py BUILD_DIR
"""
import os, subprocess, sys, tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "lib"))
from check_tools import differing_pixels  # noqa: E402

build = os.path.abspath(sys.argv[1])
work = tempfile.mkdtemp(prefix="classic-")
failures = []

# Where the additions are drawn (tables/pause_layout.h, tables/panel_layout.h).
TITLE_MENU = (462, 246, 170, 11 + 6 * 19 + 10)
TITLE_MENU_HEAD = 11
CAPTION_BAND = (0, 268, 640, 28)
METER_LABELS = (16 + 10, 303 + 62, 120, 34)
PAUSED_NEW = (16 + 282, 303 + 114, 208, 52)
PAUSED_CLASSIC = ((640 - 208) // 2, 16, 208, 52)
BELOW_GAME_OVER_TEXT = (0, 230, 640, 250)
ABOVE_GAME_OVER_TEXT = (0, 0, 640, 178)  # its text is drawn from row 180


def check(ok, what):
    print(("ok   " if ok else "FAIL ") + what)
    if not ok:
        failures.append(what)


def run(name, script, classic, title=False):
    """Runs the script, its screenshots named NAME_*.png (classic ones
    NAME_classic_*.png); returns the prefix."""
    prefix = os.path.join(work, name + ("_classic" if classic else ""))
    path = prefix + ".txt"
    with open(path, "w") as f:
        f.write(script.replace("SHOT", prefix))
    cmd = [os.path.join(build, "kerbwick-scenario")] + (["--classic"] if classic else [])
    if title:
        cmd += ["--title-shot", prefix + "_title.png"]
    r = subprocess.run(cmd + [path], cwd=build, capture_output=True, text=True)
    check(r.returncode == 0, "%s%s: the script passes (%s)" % (name, " --classic" if classic else "",
                                                                r.stdout.strip().splitlines()[-1:]))
    return prefix


def crop(src, box, out):
    x, y, w, h = box
    subprocess.run(["convert", src, "-crop", "%dx%d+%d+%d" % (w, h, x, y), "+repage", out], check=True)
    return out


def masked(src, boxes, out):
    cmd = ["convert", src, "-fill", "black"]
    for x, y, w, h in boxes:
        cmd += ["-draw", "rectangle %d,%d %d,%d" % (x, y, x + w - 1, y + h - 1)]
    subprocess.run(cmd + [out], check=True)
    return out


def same(a, b):
    return differing_pixels(a, b) == 0


def black(w, h):
    out = os.path.join(work, "black_%dx%d.png" % (w, h))
    subprocess.run(["convert", "-size", "%dx%d" % (w, h), "xc:black", out], check=True)
    return out


def differ_only_in(name, a, b, boxes):
    check(not same(a, b), name + ": the two modes differ")
    check(same(masked(a, boxes, a + ".m.png"), masked(b, boxes, b + ".m.png")),
          name + ": and only where the game adds something")


gfx = os.path.join(build, "gfx")

# ---- the title: the bare picture in classic mode, the menu's board on it else
script = "pass 1\n"
a = run("title", script, False, title=True) + "_title.png"
b = run("title", script, True, title=True) + "_title.png"
differ_only_in("title", a, b, [TITLE_MENU])
check(same(crop(b, TITLE_MENU, b + ".k.png"), crop(os.path.join(gfx, "title2.png"), TITLE_MENU, b + ".t.png")),
      "classic title: the title picture itself where the menu would be")
# the board's top (its clamp and frame, above the first line's words) as the
# art program drew it, over the title picture
board = os.path.join(work, "title_with_board.png")
subprocess.run(["convert", os.path.join(gfx, "title2.png"), "(", os.path.join(gfx, "title_menu.png"), "-transparent",
                "#ff42ff", ")", "-geometry", "+%d+%d" % TITLE_MENU[:2], "-composite", board], check=True)
head = TITLE_MENU[:3] + (TITLE_MENU_HEAD,)
check(same(crop(a, head, a + ".h.png"), crop(board, head, board + ".h.png")),
      "title: the menu's board where it hangs")

# ---- a robbery: the caption over the road; both meters low: the warning
script = """seed 3
set energy 2
set alcohol 2
set player_x 3000
pass 1
set walker_side 2
set walker_kind 1
set walker_active 1
set walker_hostility 0
set walker_push 0
set walker_rect.x 3040
set warning_beat 0
pass 1
expect bucks 0
pass 1
screenshot SHOT_street.png
"""
a = run("robbery", script, False) + "_street.png"
b = run("robbery", script.replace("pass 1\nscreenshot", "expect meter_warning 0\npass 1\nscreenshot"), True) + "_street.png"
differ_only_in("robbery", a, b, [CAPTION_BAND, METER_LABELS])

# ---- a door's word: the caption of bottles returned, none in classic mode
script = """seed 3
set energy 12
set alcohol 12
pass 1
set player_x 6980
set bottles 2
key up
pass 14
expect bottles 0
screenshot SHOT_door.png
"""
a = run("door", script, False) + "_door.png"
b = run("door", script, True) + "_door.png"
differ_only_in("bottles returned", a, b, [CAPTION_BAND])

# ---- the map: M works in classic mode too (as F1 does), and shows the same
script = "set energy 12\nset alcohol 12\npass 5\nkey m\npass 2\nexpect map_shown 1\nscreenshot SHOT_map.png\n"
a = run("map", script, False) + "_map.png"
b = run("map", script, True) + "_map.png"
check(same(a, b), "map: the same picture in both modes")

# ---- the game-over screen: the story under the text, or nothing
script = """set money 35
pass 1
set energy 0
set alcohol 0
wait_shot SHOT_over.png n
pass 1
"""
a = run("game_over", script, False) + "_over.png"
b = run("game_over", script, True) + "_over.png"
differ_only_in("game over", a, b, [BELOW_GAME_OVER_TEXT])
x, y, w, h = BELOW_GAME_OVER_TEXT
check(same(crop(b, BELOW_GAME_OVER_TEXT, b + ".s.png"), black(w, h)), "classic game over: black under the text")
check(same(crop(b, ABOVE_GAME_OVER_TEXT, b + ".u.png"), black(640, ABOVE_GAME_OVER_TEXT[3])),
      "classic game over: black above the text")

# ---- the PAUSED plate: over the panel's name plate, or high over the street
script = "pass 5\nkey p\npass 2\nscreenshot SHOT_paused.png\n"
a = run("paused", script, False) + "_paused.png"
b = run("paused", script, True) + "_paused.png"
differ_only_in("paused", a, b, [PAUSED_NEW, PAUSED_CLASSIC, METER_LABELS])
plate = os.path.join(gfx, "paused.png")
# the game letters the keys' line under the word (rows 30 on); above it, the plate's picture
WORD = (0, 0, 208, 30)
LINE = (6, 30, 196, 18)
shown = crop(a, PAUSED_NEW, a + ".p.png")
check(same(crop(shown, WORD, a + ".w.png"), crop(plate, WORD, a + ".pw.png")),
      "paused: the plate on the panel's name plate")
check(not same(crop(shown, LINE, a + ".l.png"), crop(plate, LINE, a + ".pl.png")), "paused: its keys' line under the word")
check(same(crop(b, PAUSED_CLASSIC, b + ".p.png"), os.path.join(gfx, "paused_classic.png")),
      "classic paused: the first plate, its line and all, high over the street")

if failures:
    print("%d failed; the pictures are in %s" % (len(failures), work))
    sys.exit(1)
subprocess.run(["rm", "-rf", work])
