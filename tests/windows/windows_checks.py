#!/usr/bin/env python3
# The Windows build under wine, against the native game:
#   unit       the unit tests (kerbwick-unit.exe) pass
#   scenarios  every scenario script of tests/scenarios passes in the
#              scenario runner built for Windows (kerbwick-scenario.exe)
#   frames     the screen after chosen passes of three recorded games, drawn
#              by the Windows scenario runner, pixel for pixel the native's
#   verify     every recorded replay verifies: kerbwick.exe --verify, status 0
#   record     every replay's script recorded by the Windows scenario runner
#              gives byte for byte the committed replay
#   faults     a file that is no replay gives status 2, a replay altered so
#              that play goes another way gives status 1 at the pass the
#              native --verify names, and Ctrl+C during a verification
#              gives status 4
#   package    the zip of scripts/windows-build.sh holds the game, its data,
#              the licences (the font's, the linked libraries') and a README; the game needs only Windows'
#              own DLLs; unzipped and started from another folder, it finds
#              its data beside itself and verifies a replay
#   title      the title in a real window under Xvfb, pixel for pixel the
#              native game's title in a real window; on a 1920x1080 display
#              the window is that title enlarged 2x, and F11 centres it on a
#              black screen
#   session    a game played in a real window under wine (its caption and
#              icon set), driven by keys:
#              Enter leaves the title, Right walks, Escape ends it with
#              status 0; its recording verifies natively, and the same
#              recording without its Right key does not (the native game
#              then finds the player elsewhere)
#
#   windows_checks.py NATIVE_BUILD WINDOWS_CROSS_BUILD [CHECK...]
# (the cross build is the folder cross/ of scripts/windows-build.sh's folder,
# beside the zip)
# KERBWICK_WINDOWS_KEEP=1 keeps the work folder (the pictures compared). Exit
# status 1 when a check fails. Uses wine, Xvfb, xdotool and ImageMagick
# (scripts/windows-tests.sh installs them); the wine prefix is made fresh in
# the work folder.
import glob, os, re, shutil, subprocess, sys, tempfile, time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "lib"))
import check_tools  # noqa: E402
from check_tools import differing_pixels, replay_items, shots_script, EVENT, KEY_LEFT, KEY_RIGHT  # noqa: E402

native, cross = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
root = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
replays = os.path.join(root, "tests", "replays")
work = tempfile.mkdtemp(prefix="kerbwick-windows-")
failures = 0
passes = 0
# Wine's own messages stay out of the output; no Mono or Gecko is asked for.
wine_env = dict(os.environ, WINEPREFIX=os.path.join(work, "wine"), WINEDEBUG="-all",
                WINEDLLOVERRIDES="mscoree,mshtml=")
wine_env.pop("DISPLAY", None)
WINDOW_NAME = "Kerbwick - Rizidaduri"


def report(ok, what):
    global failures, passes
    print(("ok   " if ok else "FAIL ") + what, flush=True)
    if ok:
        passes += 1
    else:
        failures += 1


def plain(output):
    """A Windows program's output, its line ends made plain."""
    return output.decode("utf-8", "replace").replace("\r\n", "\n")


def wine(args, env=None, timeout=900, cwd=None):
    """Runs a Windows program under wine, in the cross build unless told
    otherwise; its status and its output."""
    r = subprocess.run(["wine"] + args, env=env or wine_env, capture_output=True, timeout=timeout, cwd=cwd or cross)
    return r.returncode, plain(r.stdout)


def native_verify(path):
    return check_tools.native_verify(native, path)


def last_line(text):
    lines = [l for l in text.strip().splitlines() if l.strip()]
    return lines[-1] if lines else "(nothing)"


# --- unit -------------------------------------------------------------------
def check_unit():
    status, out = wine(["kerbwick-unit.exe"], env=dict(wine_env, SDL_VIDEODRIVER="dummy"))
    m = re.search(r"\[  PASSED  \] (\d+) tests?", out)
    failed = re.findall(r"^\[  FAILED  \] (\S+)", out, re.M)
    report(status == 0 and m is not None and not failed,
           f"unit: {m.group(1) if m else 'no'} tests passed under wine, {len(set(failed))} failed"
           + (f": {' '.join(sorted(set(failed)))}" if failed else ""))


# --- scenarios --------------------------------------------------------------
def check_scenarios():
    scripts = sorted(glob.glob(os.path.join(root, "tests", "scenarios", "**", "*.txt"), recursive=True))
    bad = []
    for script in scripts:
        status, out = wine(["kerbwick-scenario.exe", script])
        if status != 0:
            bad.append(f"{os.path.relpath(script, root)} ({status}: {last_line(out)[:160]})")
    report(scripts and not bad, f"scenarios: {len(scripts) - len(bad)} of {len(scripts)} scripts pass under wine"
           + (f"; failing: {'; '.join(bad)}" if bad else ""))


# --- verify -----------------------------------------------------------------
def check_verify():
    for r in sorted(glob.glob(os.path.join(replays, "*.kwr"))):
        t0 = time.monotonic()
        status, out = wine(["kerbwick.exe", "--verify", r])
        seconds = time.monotonic() - t0
        report(status == 0 and "match" in out,
               f"verify: {os.path.basename(r)}: status {status}, {last_line(out)[:160]} ({seconds:.1f} s)")


# --- frames -----------------------------------------------------------------
def check_frames():
    """The screen after chosen passes of recorded games, drawn by the scenario
    runner built for Windows, pixel for pixel the native runner's."""
    cases = {"four_cities": [1, 2, 3, 60, 240, 265, 600, 900, 1400],
             "robbery_and_arrest": [1, 100, 400, 700],
             "bar_meeting": [5, 500, 1000, 2000]}
    for name, passes in cases.items():
        out_dir = os.path.join(work, "frames_" + name)
        os.makedirs(out_dir)
        script = os.path.join(replays, name + ".txt")
        subprocess.run([os.path.join(native, "kerbwick-scenario"), shots_script(script, passes, out_dir, "native")],
                       cwd=native, capture_output=True, timeout=600)
        wine(["kerbwick-scenario.exe", shots_script(script, passes, out_dir, "wine")])
        bad = []
        for p in passes:
            mine, theirs = (os.path.join(out_dir, f"{who}_{p}.png") for who in ("native", "wine"))
            if not os.path.exists(mine) or not os.path.exists(theirs):
                bad.append(f"pass {p}: no picture ({'native' if not os.path.exists(mine) else 'wine'})")
                continue
            n = differing_pixels(mine, theirs)
            if n != 0:
                bad.append(f"pass {p}: {n} pixels differ")
        report(not bad, f"frames {name}: the screen after passes {passes}, under wine as natively"
               + ("" if not bad else ": " + "; ".join(bad)))


# --- record -----------------------------------------------------------------
def check_record():
    """Every replay's script, recorded by the scenario runner built for
    Windows, gives byte for byte the committed replay (made natively)."""
    made = os.path.join(work, "recorded")
    os.makedirs(made, exist_ok=True)
    for script in sorted(glob.glob(os.path.join(replays, "*.txt"))):
        name = os.path.splitext(os.path.basename(script))[0]
        out = os.path.join(made, name + ".kwr")
        status, text = wine(["kerbwick-scenario.exe", "--record", out, script])
        same = os.path.exists(out) and open(out, "rb").read() == open(os.path.join(replays, name + ".kwr"),
                                                                          "rb").read()
        report(status == 0 and same, f"record: {name}: recorded under wine (status {status}), "
               f"{'byte for byte the committed replay' if same else 'not the committed replay'}")


# --- faults -----------------------------------------------------------------
def check_faults():
    junk = os.path.join(work, "junk.kwr")
    open(junk, "wb").write(b"this is no replay\n")
    status, out = wine(["kerbwick.exe", "--verify", junk])
    report(status == 2, f"faults: a file that is no replay: status {status}, {last_line(out)[:120]}")
    # The bag offer's replay with one of its keys changed into another: play
    # goes another way, and both builds must say where.
    data = bytearray(open(os.path.join(replays, "bag_offer.kwr"), "rb").read())
    items = replay_items(bytes(data))
    keys = [at for at, kind, small in items if kind == EVENT and small in (KEY_LEFT, KEY_RIGHT)]
    if not keys:
        report(False, "faults: the bag offer's replay holds no Left or Right key")
        return
    at = keys[len(keys) // 2]
    data[at] = EVENT << 5 | (KEY_RIGHT if data[at] & 31 == KEY_LEFT else KEY_LEFT)
    altered = os.path.join(work, "altered.kwr")
    open(altered, "wb").write(data)
    n_status, n_line = native_verify(altered)
    w_status, w_out = wine(["kerbwick.exe", "--verify", altered])
    w_line = last_line(w_out)
    interrupt_check()
    n_pass = re.search(r"differs at pass (\d+)", n_line)
    w_pass = re.search(r"differs at pass (\d+)", w_line)
    report(n_status == 1 and w_status == 1 and n_pass and w_pass and n_pass.group(1) == w_pass.group(1),
           f"faults: an altered replay: natively status {n_status} ({n_line[:80]}), "
           f"under wine status {w_status} ({w_line[:80]})")


def interrupt_check():
    """Ctrl+C (wine hands the program a SIGINT as Windows would a Ctrl+C)
    during a verification: not verified past that pass, status 4."""
    game = subprocess.Popen(["wine", "kerbwick.exe", "--verify", os.path.join(replays, "win_with_credits.kwr")],
                            cwd=cross, env=wine_env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    # wine's script becomes the Windows program in the same process: wait
    # until the program runs, and a while into the replay.
    pid = None
    for _ in range(300):
        time.sleep(0.1)
        try:
            if open(f"/proc/{game.pid}/cmdline", "rb").read().startswith(b"kerbwick.exe"):
                pid = game.pid
                break
        except OSError:
            break
    time.sleep(3)
    if pid:
        os.kill(pid, 2)
    try:
        out, _ = game.communicate(timeout=60)
    except subprocess.TimeoutExpired:
        game.kill()
        out, _ = game.communicate()
    line = last_line(plain(out))
    report(pid is not None and game.returncode == 4 and "interrupted at pass" in line,
           f"faults: Ctrl+C during a verification: status {game.returncode}, {line[:100]}")


# --- package ----------------------------------------------------------------
# Windows' own DLLs: what a Windows installation always holds.
SYSTEM_DLLS = {"advapi32.dll", "cfgmgr32.dll", "gdi32.dll", "hid.dll", "imm32.dll", "kernel32.dll", "msvcrt.dll",
               "ole32.dll", "oleaut32.dll", "setupapi.dll", "shell32.dll", "user32.dll", "version.dll",
               "winmm.dll", "dinput8.dll", "ws2_32.dll", "api-ms-win-crt-runtime-l1-1-0.dll"}


def check_package():
    zips = glob.glob(os.path.join(os.path.dirname(cross), "kerbwick-*-windows.zip"))
    if len(zips) != 1:
        report(False, f"package: {len(zips)} zips beside the build (scripts/windows-build.sh writes one)")
        return
    where = os.path.join(work, "unzipped")
    r = subprocess.run(["unzip", "-q", zips[0], "-d", where], capture_output=True, text=True)
    game = os.path.join(where, "kerbwick")
    wanted = ["kerbwick.exe", "README.txt", "gfx/stats_bg.png", "gfx/icon_32.png", "fonts/DejaVuSans.ttf",
              "fonts/DejaVuSans-copyright.txt"] + [f"licences/{n}.txt" for n in (
                  "SDL2", "SDL2_image", "SDL2_ttf", "FreeType", "mingw-w64-runtime", "gcc-runtime")]
    missing = [f for f in wanted if not os.path.isfile(os.path.join(game, f))]
    report(r.returncode == 0 and not missing,
           f"package: {os.path.basename(zips[0])} holds the game, its pictures, its font, the licences and a README"
           + (f"; missing: {' '.join(missing)}" if missing else ""))
    dump = subprocess.run(["x86_64-w64-mingw32-objdump", "-p", os.path.join(game, "kerbwick.exe")],
                          capture_output=True, text=True).stdout
    dlls = sorted({d.lower() for d in re.findall(r"DLL Name: (\S+)", dump)})
    foreign = [d for d in dlls if d not in SYSTEM_DLLS]
    report(dlls and not foreign, f"package: kerbwick.exe needs only Windows' own DLLs ({' '.join(dlls)})"
           + (f"; not Windows': {' '.join(foreign)}" if foreign else ""))
    # Started from another folder: the game finds its data beside itself.
    elsewhere = os.path.join(work, "elsewhere")
    os.makedirs(elsewhere, exist_ok=True)
    status, out = wine([os.path.join(game, "kerbwick.exe"), "--verify", os.path.join(replays, "bag_offer.kwr")],
                       timeout=600, cwd=elsewhere)
    report(status == 0 and "match" in out,
           f"package: unzipped and started from another folder, it verifies a replay: status {status}, "
           f"{last_line(out)[:120]}")


# --- a real display ---------------------------------------------------------
def Xvfb(size="640x480"):
    """A virtual display; env holds its DISPLAY and wine's prefix."""
    return check_tools.Xvfb(size, base_env=wine_env, first=600)


def find_window(env, seconds):
    for _ in range(int(seconds * 10)):
        ids = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", WINDOW_NAME], env=env,
                             capture_output=True, text=True).stdout.split()
        if ids:
            return ids[-1]
        time.sleep(0.1)
    return None


def still_title(env, out_png):
    """The game's window, once it stands still and shows more than black;
    False when it never does."""
    last = None
    win = find_window(env, 60)
    if not win:
        return False
    for _ in range(200):
        time.sleep(0.3)
        subprocess.run(["import", "-window", win, out_png], env=env, capture_output=True)
        colours = subprocess.run(["convert", out_png, "-format", "%k", "info:"], capture_output=True,
                                 text=True).stdout.strip()
        if colours.isdigit() and int(colours) > 8 and last and differing_pixels(last, out_png) == 0:
            return True
        last = os.path.join(work, "title_last.png")
        shutil.copy(out_png, last)
    return False


# --- title ------------------------------------------------------------------
def check_title():
    shots = {}
    for who, cmd, cwd in (("native", [os.path.join(native, "kerbwick")], native),
                          ("wine", ["wine", os.path.join(cross, "kerbwick.exe")], cross)):
        png = os.path.join(work, f"title_{who}.png")
        with Xvfb("1024x768") as x:
            game = subprocess.Popen(cmd, cwd=cwd, env=x.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            try:
                shots[who] = png if still_title(x.env, png) else None
            finally:
                game.kill()
                game.wait()
                if who == "wine":
                    subprocess.run(["wineserver", "-k"], env=wine_env, capture_output=True)
    if not shots["native"] or not shots["wine"]:
        report(False, f"title: no still title from {'the native game' if not shots['native'] else 'wine'}")
        return
    n = differing_pixels(shots["native"], shots["wine"])
    report(n == 0, f"title: under wine against the native window: {n} pixels differ")
    check_scale(shots["native"])


def check_scale(native_png):
    """On a 1920x1080 desktop the window opens at 2x, every pixel a 2x2
    square; F11 fills the screen with the same 2x picture, centred, black
    around it."""
    twice = os.path.join(work, "title_native_2x.png")
    subprocess.run(["convert", native_png, "-sample", "200%", twice], capture_output=True)
    with Xvfb("1920x1080") as x:
        game = subprocess.Popen(["wine", os.path.join(cross, "kerbwick.exe")], cwd=cross, env=x.env,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            png = os.path.join(work, "title_wine_2x.png")
            if not still_title(x.env, png):
                report(False, "scale: no still title at 1920x1080")
                return
            n = differing_pixels(png, twice)
            report(n == 0, f"scale: at 1920x1080 the window is the native title enlarged 2x: {n} pixels differ")
            win = find_window(x.env, 10)
            subprocess.run(["xdotool", "key", "--window", win, "F11"], env=x.env, capture_output=True)
            root_png = os.path.join(work, "fullscreen.png")
            centre = os.path.join(work, "fullscreen_centre.png")
            n = black = -1
            for _ in range(30):
                time.sleep(0.5)
                subprocess.run(["import", "-window", "root", root_png], env=x.env, capture_output=True)
                subprocess.run(["convert", root_png, "-crop", "1280x960+320+60", "+repage", centre],
                               capture_output=True)
                n = differing_pixels(centre, twice)
                # Black around it: the whole screen with the centre painted black is all black.
                black = subprocess.run(["convert", root_png, "-fill", "black", "-draw", "rectangle 320,60 1599,1019",
                                        "-format", "%[fx:maxima.r+maxima.g+maxima.b]", "info:"],
                                       capture_output=True, text=True).stdout.strip()
                if n == 0 and black == "0":
                    break
            report(n == 0 and black == "0",
                   f"scale: F11 fills the screen, the 2x picture centred ({n} pixels differ), black around it "
                   f"(brightest border value {black})")
        finally:
            game.kill()
            game.wait()
            subprocess.run(["wineserver", "-k"], env=wine_env, capture_output=True)


# --- session ----------------------------------------------------------------
def check_session():
    path = os.path.join(work, "session.kwr")
    with Xvfb("1024x768") as x:
        t0 = time.monotonic()
        game = subprocess.Popen(["wine", os.path.join(cross, "kerbwick.exe"), "--record", path], cwd=cross,
                                env=x.env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        status = None
        try:
            win = find_window(x.env, 60)
            shown = time.monotonic() - t0
            if not win:
                report(False, "session: no window under wine")
                return
            props = subprocess.run(["xprop", "-id", win, "_NET_WM_ICON", "_NET_WM_NAME"], env=x.env,
                                   capture_output=True, text=True).stdout
            caption = re.search(r'_NET_WM_NAME\(UTF8_STRING\) = "([^"]*)"', props)
            report("Icon (32 x 32)" in props and caption is not None and caption.group(1).startswith(WINDOW_NAME),
                   f"session: the window's caption is {caption.group(1) if caption else 'not set'!r} and its icon "
                   f"{'the 32-pixel one' if 'Icon (32 x 32)' in props else 'not set'}")
            key = lambda k: subprocess.run(["xdotool", "key", "--window", win, k], env=x.env, capture_output=True)
            title = os.path.join(work, "session_title.png")
            still_title(x.env, title)
            key("Return")
            # The second of black, then the street: Right once the street shows
            # (a loaded machine may take longer than a second).
            shot = os.path.join(work, "session_street.png")
            for _ in range(100):
                time.sleep(0.3)
                subprocess.run(["import", "-window", win, shot], env=x.env, capture_output=True)
                colours = subprocess.run(["convert", shot, "-format", "%k", "info:"], capture_output=True,
                                         text=True).stdout.strip()
                if colours.isdigit() and int(colours) > 8 and differing_pixels(shot, title) > 0:
                    break
            time.sleep(0.5)
            key("Right")
            time.sleep(1.5)
            key("Escape")
            status = game.wait(timeout=60)
        except subprocess.TimeoutExpired:
            pass
        finally:
            if game.poll() is None:
                game.kill()
            game.wait()
            subprocess.run(["wineserver", "-k"], env=wine_env, capture_output=True)
    report(status == 0, f"session: the window showed after {shown:.1f} s; Return, Right, Escape ended the game "
           f"with status {status}")
    if not os.path.exists(path):
        report(False, "session: no recording was written")
        return
    data = open(path, "rb").read()
    n_status, n_line = native_verify(path)
    report(n_status == 0, f"session: the recording made under wine verifies natively: {n_line}")
    rights, moved, n_line = check_tools.key_walked_him(native, data, KEY_RIGHT,
                                                       os.path.join(work, "session_without_right.kwr"))
    report(rights == 1 and moved,
           f"session: Right reached the game ({rights} in the recording) and walked him: without it, {n_line[:200]}")


if __name__ == "__main__":
    wanted = sys.argv[3:] or ["unit", "scenarios", "frames", "verify", "record", "faults", "package", "title",
                              "session"]
    checks = {"unit": check_unit, "scenarios": check_scenarios, "frames": check_frames, "verify": check_verify,
              "record": check_record,
              "faults": check_faults,
              "package": check_package, "title": check_title, "session": check_session}
    for name in wanted:
        if name not in checks:
            sys.exit(f"windows_checks: no check {name}; the checks: {' '.join(checks)}")
    t0 = time.monotonic()
    subprocess.run(["wineboot", "-i"], env=wine_env, capture_output=True, timeout=300)
    print(f"windows: a fresh wine prefix in {time.monotonic() - t0:.1f} s", flush=True)
    try:
        for name in wanted:
            checks[name]()
    finally:
        subprocess.run(["wineserver", "-k"], env=wine_env, capture_output=True)
        if os.environ.get("KERBWICK_WINDOWS_KEEP"):
            print(f"windows checks: the work folder is kept: {work}")
        else:
            shutil.rmtree(work, ignore_errors=True)
    print(f"windows: {passes} passed, {failures} failed")
    sys.exit(1 if failures else 0)
