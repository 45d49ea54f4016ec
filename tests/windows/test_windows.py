# The Windows build under wine, against the native game (pytest; ctest runs
# each test as windows/NAME, `ctest -L windows`, once the native build is
# configured with -DKERBWICK_WINDOWS_BUILD=DIR, as scripts/windows-tests.sh
# does):
#   unit           the unit tests (kerbwick-unit.exe) pass
#   scenarios      every scenario script of tests/scenarios passes in the
#                  scenario runner built for Windows (kerbwick-scenario.exe)
#   frames         the screen after chosen passes of three recorded games,
#                  drawn by the Windows scenario runner, pixel for pixel the
#                  native's
#   verify         every recorded replay verifies: kerbwick.exe --verify, status 0
#   record         every replay's script recorded by the Windows scenario
#                  runner gives byte for byte the committed replay
#   faults         a file that is no replay gives status 2, a replay altered so
#                  that play goes another way gives status 1 at the pass the
#                  native --verify names, and Ctrl+C during a verification
#                  gives status 4
#   package        the zip of scripts/windows-build.sh holds the game, its
#                  data, the licences and a README; the game needs only
#                  Windows' own DLLs; unzipped and started from another
#                  folder, it finds its data beside itself and verifies a replay
#   title          the title in a real window under Xvfb, pixel for pixel the
#                  native game's title in a real window; on a 1920x1080
#                  display the window is that title enlarged 2x, and F11
#                  centres it on a black screen
#   session        a game played in a real window under wine (its caption and
#                  icon set), driven by keys, recorded into a folder with a
#                  Cyrillic name: Enter leaves the title, Right walks,
#                  Escape ends it with status 0; its recording verifies
#                  natively, and the same recording without its Right key
#                  does not (the native game then finds the player elsewhere)
#   unicode_paths  replays in folders named in Cyrillic and Japanese: verified,
#                  dumped and recorded there by the Windows programs
#   language       with the user's language Finnish (then Swedish), the title
#                  under wine is pixel for pixel the native title in that
#                  language, and not the English one
#   options        walk-left set to A on the options screen under wine, kept
#                  in %APPDATA%\Kerbwick\settings.ini; the game started again
#                  takes A as walk-left and Left as no key of its own
#
# Every wait is for what the game says (the screen it shows, through
# KERBWICK_REPORT; its output; its end), with a generous limit that fails.
# The environment: KERBWICK_NATIVE_BUILD (the native build folder) and
# KERBWICK_WINDOWS_BUILD (scripts/windows-build.sh's folder: cross/ and the
# zip). The wine prefix, made once, is KERBWICK_WINDOWS_BUILD/wine-prefix;
# under ctest (KERBWICK_WINE_CHECK names the check) each check runs in a
# fresh copy of it of its own, wine-prefixes/NAME, so the checks run side by
# side. pytest keeps each test's work folder (the pictures compared) under
# its base temporary folder.
import fcntl, getpass, glob, os, re, shutil, subprocess, sys, tempfile, time

import pytest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "lib"))
from check_tools import (ROOT, EVENT, EVENT_OTHER, KEY_LEFT, KEY_RIGHT, Screens, Xvfb, colours,  # noqa: E402
                         differing_pixels, key_walked_him, native_verify, replay_dump, shots_script, wait_for)
from PIL import Image  # noqa: E402

NATIVE = os.path.abspath(os.environ.get("KERBWICK_NATIVE_BUILD", os.path.join(ROOT, "build")))
WINDOWS = os.path.abspath(os.environ.get("KERBWICK_WINDOWS_BUILD", os.path.join(ROOT, "build-windows")))
CROSS = os.path.join(WINDOWS, "cross")
REPLAYS = os.path.join(ROOT, "tests", "replays")
WINDOW_NAME = "Kerbwick - Rizidaduri"
SLOW = int(os.environ.get("KERBWICK_E2E_SLOW", "1"))  # the limits' factor on a slow machine


@pytest.fixture(scope="module")
def wine_env():
    """wine's environment: a prefix of this check's own (a fresh copy of the
    one made once, under a lock), no Mono or Gecko asked for, wine's own
    messages left out, UTF-8 text, no display; and one wineserver kept up
    for the check's whole run."""
    assert os.path.isfile(os.path.join(CROSS, "kerbwick.exe")), f"no Windows build in {CROSS}"
    assert os.path.isfile(os.path.join(NATIVE, "kerbwick")), f"no native build in {NATIVE}"
    made = os.path.join(WINDOWS, "wine-prefix")
    env = dict(os.environ, WINEPREFIX=made, WINEDEBUG="-all", WINEDLLOVERRIDES="mscoree,mshtml=", LANG="C.UTF-8")
    env.pop("DISPLAY", None)
    with open(os.path.join(WINDOWS, "wine-prefix.lock"), "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        if not os.path.isfile(os.path.join(made, "system.reg")):
            subprocess.run(["wineboot", "-i"], env=env, capture_output=True, timeout=600)
            subprocess.run(["wineserver", "-w"], env=env, capture_output=True, timeout=600)
        # ctest runs the checks side by side, each in a prefix of its own
        # (its own registry, %APPDATA% and wineserver): a copy of the one
        # made, fresh at every run.
        check = os.environ.get("KERBWICK_WINE_CHECK")
        if check:
            env["WINEPREFIX"] = os.path.join(WINDOWS, "wine-prefixes", check)
            if os.path.isdir(env["WINEPREFIX"]):
                # a wineserver an earlier run left up (a run killed) goes first
                subprocess.run(["wineserver", "-k"], env=env, capture_output=True, timeout=120)
            shutil.rmtree(env["WINEPREFIX"], ignore_errors=True)
            os.makedirs(os.path.dirname(env["WINEPREFIX"]), exist_ok=True)
            subprocess.run(["cp", "-a", made, env["WINEPREFIX"]], check=True)
    keep_wineserver(env)
    yield env
    subprocess.run(["wineserver", "-k"], env=env, capture_output=True)


def keep_wineserver(env):
    """One wineserver for the prefix that stays up (until `wineserver -k`),
    and wine's own services started beside it, their output nowhere:
    otherwise each program starts them afresh, they hold its output open
    for seconds after it ends, and every run waits for them."""
    quiet = dict(stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=600)
    subprocess.run(["wineserver", "-p"], env=env, **quiet)
    subprocess.run(["wineboot"], env=env, **quiet)


def plain(output):
    """A Windows program's output, its line ends made plain."""
    return output.decode("utf-8", "replace").replace("\r\n", "\n")


def wine(env, args, timeout=900, cwd=None):
    """Runs a Windows program under wine, in the cross build unless told
    otherwise; its status and its output."""
    # Its output into a file, not a pipe: a process wine starts beside it
    # may hold a pipe open long after the program ended.
    with tempfile.TemporaryFile() as out:
        r = subprocess.run(["wine"] + args, env=env, stdout=out, stderr=subprocess.DEVNULL, timeout=timeout,
                           cwd=cwd or CROSS)
        out.seek(0)
        return r.returncode, plain(out.read())


def last_line(text):
    lines = [l for l in text.strip().splitlines() if l.strip()]
    return lines[-1] if lines else "(nothing)"


def windows_path(path):
    """A path of this system as the Windows programs name it (wine's Z: is /)."""
    return "Z:" + path.replace("/", "\\")


# --- unit, scenarios, verify, record, frames ---------------------------------
def test_unit(wine_env):
    status, out = wine(dict(wine_env, SDL_VIDEODRIVER="dummy"), ["kerbwick-unit.exe"])
    passed = re.search(r"\[  PASSED  \] (\d+) tests?", out)
    failed = sorted(set(re.findall(r"^\[  FAILED  \] (\S+)", out, re.M)))
    assert status == 0 and passed and not failed, f"unit tests under wine: status {status}, failing: {failed}"


def test_scenarios(wine_env):
    scripts = sorted(glob.glob(os.path.join(ROOT, "tests", "scenarios", "**", "*.txt"), recursive=True))
    assert scripts
    bad = []
    for script in scripts:
        status, out = wine(wine_env, ["kerbwick-scenario.exe", script])
        if status != 0:
            bad.append(f"{os.path.relpath(script, ROOT)} ({status}: {last_line(out)[:160]})")
    assert not bad, f"{len(bad)} of {len(scripts)} scripts fail under wine: {'; '.join(bad)}"


def test_kept_games(wine_env):
    """The title's list of kept games under wine: the third-newest continued
    (its recording verifying), one deleted after asking and brought back
    (tests/scenario/kept_games.py, its programs the Windows build's)."""
    r = subprocess.run([sys.executable, os.path.join(ROOT, "tests", "scenario", "kept_games.py"), NATIVE, "--wine",
                        CROSS], env=wine_env, capture_output=True, text=True, timeout=900)
    assert r.returncode == 0, "the kept games under wine:\n" + r.stdout[-3000:]


@pytest.mark.parametrize("replay", sorted(os.path.basename(r) for r in glob.glob(os.path.join(REPLAYS, "*.kwr"))))
def test_verify(wine_env, replay):
    status, out = wine(wine_env, ["kerbwick.exe", "--verify", os.path.join(REPLAYS, replay)])
    assert status == 0 and "match" in out, f"{replay}: status {status}, {last_line(out)[:160]}"


@pytest.mark.parametrize("name", sorted(os.path.basename(s)[:-4] for s in glob.glob(os.path.join(REPLAYS, "*.txt"))))
def test_record(wine_env, tmp_path, name):
    """A replay's script, recorded by the scenario runner built for Windows,
    gives byte for byte what the native runner records from it now (the
    committed replay itself where it is of the format this build writes:
    older ones differ only in their header's format)."""
    out, here = str(tmp_path / (name + ".kwr")), str(tmp_path / (name + ".native.kwr"))
    script = os.path.join(REPLAYS, name + ".txt")
    status, text = wine(wine_env, ["kerbwick-scenario.exe", "--record", out, script])
    assert status == 0, f"{name}: status {status}: {last_line(text)}"
    native = subprocess.run([os.path.join(NATIVE, "kerbwick-scenario"), "--record", here, script], cwd=NATIVE,
                            capture_output=True, text=True)
    assert native.returncode == 0, f"{name}: natively, status {native.returncode}: {last_line(native.stdout)}"
    assert open(out, "rb").read() == open(here, "rb").read(), f"{name}: recorded under wine, not as natively"
    committed = open(os.path.join(REPLAYS, name + ".kwr"), "rb").read()
    if committed[4:5] == open(here, "rb").read()[4:5]:
        assert open(here, "rb").read() == committed, f"{name}: recorded now, not the committed replay"


FRAMES = {"four_cities": [1, 2, 3, 60, 240, 265, 600, 900, 1400], "robbery_and_arrest": [1, 100, 400, 700],
          "bar_meeting": [5, 500, 1000, 2000]}


@pytest.mark.parametrize("name", sorted(FRAMES))
def test_frames(wine_env, tmp_path, name):
    """The screen after chosen passes of a recorded game, drawn by the
    scenario runner built for Windows, pixel for pixel the native runner's."""
    passes, out_dir, script = FRAMES[name], str(tmp_path), os.path.join(REPLAYS, name + ".txt")
    subprocess.run([os.path.join(NATIVE, "kerbwick-scenario"), shots_script(script, passes, out_dir, "native")],
                   cwd=NATIVE, capture_output=True, timeout=600)
    wine(wine_env, ["kerbwick-scenario.exe", shots_script(script, passes, out_dir, "wine")])
    bad = []
    for p in passes:
        mine, theirs = (os.path.join(out_dir, f"{who}_{p}.png") for who in ("native", "wine"))
        n = differing_pixels(mine, theirs)
        if n != 0:
            bad.append(f"pass {p}: " + (f"{n} pixels differ" if n > 0 else "no picture to compare"))
    assert not bad, f"{name} under wine: {'; '.join(bad)}"


# --- faults -----------------------------------------------------------------
def test_faults(wine_env, tmp_path):
    junk = str(tmp_path / "junk.kwr")
    open(junk, "wb").write(b"this is no replay\n")
    status, out = wine(wine_env, ["kerbwick.exe", "--verify", junk])
    assert status == 2, f"a file that is no replay: status {status}, {last_line(out)}"
    # The bag offer's replay with one of its keys changed into the other
    # way: play goes another way, and both builds must say where.
    original = os.path.join(REPLAYS, "bag_offer.kwr")
    dump = replay_dump(original, NATIVE)
    keys = [(at, value) for at, kind, value, _ in dump.items if kind == EVENT and value in (KEY_LEFT, KEY_RIGHT)]
    assert keys, "the bag offer's replay holds no Left or Right key"
    at, key = keys[len(keys) // 2]
    other = dump.tag_of(EVENT, KEY_RIGHT if key == KEY_LEFT else KEY_LEFT)
    assert other is not None, "the bag offer's replay holds no key the other way"
    data = bytearray(open(original, "rb").read())
    data[at] = other
    altered = str(tmp_path / "altered.kwr")
    open(altered, "wb").write(data)
    n_status, n_line = native_verify(NATIVE, altered)
    w_status, w_out = wine(wine_env, ["kerbwick.exe", "--verify", altered])
    n_pass, w_pass = (re.search(r"differs at pass (\d+)", line) for line in (n_line, last_line(w_out)))
    assert n_status == 1 and w_status == 1 and n_pass and w_pass and n_pass.group(1) == w_pass.group(1), \
        f"an altered replay: natively {n_status} ({n_line[:80]}), under wine {w_status} ({last_line(w_out)[:80]})"


def test_interrupt(wine_env, tmp_path):
    """Ctrl+C (wine hands the program a SIGINT as Windows would a Ctrl+C)
    during a verification, once the game says it plays the street: not
    verified past that pass, status 4."""
    screens = Screens(str(tmp_path / "screens"))
    game = subprocess.Popen(["wine", "kerbwick.exe", "--verify", os.path.join(REPLAYS, "win_with_credits.kwr")],
                            cwd=CROSS, env=dict(wine_env, KERBWICK_REPORT=windows_path(screens.path)),
                            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    try:
        # wine's script becomes the Windows program in the same process
        screens.wait("street", 300 * SLOW, alive=game)
        os.kill(game.pid, 2)
        out, _ = game.communicate(timeout=120 * SLOW)
    finally:
        if game.poll() is None:
            game.kill()
            game.communicate()
    line = last_line(plain(out))
    assert game.returncode == 4 and "interrupted at pass" in line, f"status {game.returncode}, {line[:100]}"


# --- package ----------------------------------------------------------------
# Windows' own DLLs: what a Windows installation always holds.
SYSTEM_DLLS = {"advapi32.dll", "cfgmgr32.dll", "gdi32.dll", "hid.dll", "imm32.dll", "kernel32.dll", "msvcrt.dll",
               "ole32.dll", "oleaut32.dll", "setupapi.dll", "shell32.dll", "user32.dll", "version.dll",
               "winmm.dll", "dinput8.dll", "ws2_32.dll", "api-ms-win-crt-runtime-l1-1-0.dll"}


def test_package(wine_env, tmp_path):
    zips = glob.glob(os.path.join(WINDOWS, "kerbwick-*-windows.zip"))
    assert len(zips) == 1, f"{len(zips)} zips beside the build (scripts/windows-build.sh writes one)"
    where = str(tmp_path / "unzipped")
    subprocess.run(["unzip", "-q", zips[0], "-d", where], check=True)
    game = os.path.join(where, "kerbwick")
    wanted = ["kerbwick.exe", "README.txt", "gfx/stats_bg.png", "gfx/icon_32.png", "fonts/DejaVuSans.ttf",
              "fonts/DejaVuSans-copyright.txt"] + [f"licences/{n}.txt" for n in (
                  "SDL2", "SDL2_image", "SDL2_ttf", "FreeType", "mingw-w64-runtime", "gcc-runtime")]
    missing = [f for f in wanted if not os.path.isfile(os.path.join(game, f))]
    assert not missing, f"{os.path.basename(zips[0])} misses {missing}"
    dump = subprocess.run(["x86_64-w64-mingw32-objdump", "-p", os.path.join(game, "kerbwick.exe")],
                          capture_output=True, text=True).stdout
    dlls = sorted({d.lower() for d in re.findall(r"DLL Name: (\S+)", dump)})
    assert dlls and not [d for d in dlls if d not in SYSTEM_DLLS], f"kerbwick.exe needs {dlls}"
    # Started from another folder: the game finds its data beside itself.
    elsewhere = str(tmp_path / "elsewhere")
    os.makedirs(elsewhere)
    status, out = wine(wine_env, [os.path.join(game, "kerbwick.exe"), "--verify",
                                  os.path.join(REPLAYS, "bag_offer.kwr")], timeout=600, cwd=elsewhere)
    assert status == 0 and "match" in out, f"unzipped, from another folder: status {status}, {last_line(out)}"


# --- paths in any script ----------------------------------------------------
@pytest.mark.parametrize("folder", ["Дмитрий", "日本語のフォルダ"])
def test_unicode_paths(wine_env, tmp_path, folder):
    """A player's folder named outside the system's code page: a replay there
    verifies and dumps, and the Windows scenario runner records into it
    (the file lands under its name and verifies natively)."""
    there = tmp_path / folder
    there.mkdir()
    replay = str(there / "bug.kwr")
    shutil.copy(os.path.join(REPLAYS, "bag_offer.kwr"), replay)
    for path in (replay, windows_path(replay)):
        status, out = wine(wine_env, ["kerbwick.exe", "--verify", path])
        assert status == 0 and "matches" in out, f"--verify {path}: status {status}, {last_line(out)}"
    status, out = wine(wine_env, ["kerbwick.exe", "--dump", windows_path(replay)])
    assert status == 0 and re.search(r"^seed 34$", out, re.M), f"--dump {replay}: status {status}, {out[:200]}"
    made = str(there / "made.kwr")
    status, out = wine(wine_env, ["kerbwick-scenario.exe", "--record", windows_path(made),
                                  os.path.join(REPLAYS, "short.script")])
    assert status == 0 and os.path.isfile(made), f"--record into {folder}: status {status}, {last_line(out)}"
    assert folder in out, f"the runner names the file it wrote: {last_line(out)}"
    n_status, n_line = native_verify(NATIVE, made)
    assert n_status == 0, f"the recording made in {folder} under wine, natively: {n_line}"


# --- a real display ---------------------------------------------------------
def saved_games_folder(env):
    """Where the game under wine keeps its saves (%APPDATA%\\Kerbwick in the prefix)."""
    return os.path.join(env["WINEPREFIX"], "drive_c", "users", getpass.getuser(), "AppData", "Roaming", "Kerbwick")


def start_game(env, args, screens, cwd=CROSS, stdout=subprocess.DEVNULL):
    """A real game with no saved game to offer: the native one keeps its saves
    beside the screens' file, the one under wine has the prefix's removed."""
    if args[0] == "wine":
        # wine's session started afresh, on this display (the one kept up
        # for the check's programs without a window has none).
        subprocess.run(["wineserver", "-k"], env=env, capture_output=True)
        subprocess.run(["wineserver", "-w"], env=env, capture_output=True, timeout=120)
        if not env.get("KERBWICK_KEEP_SAVES"):
            shutil.rmtree(saved_games_folder(env), ignore_errors=True)
    own = dict(env, KERBWICK_REPORT=windows_path(screens.path) if args[0] == "wine" else screens.path,
               XDG_DATA_HOME=os.path.join(os.path.dirname(screens.path), "data"),
               XDG_CONFIG_HOME=os.path.join(os.path.dirname(screens.path), "config"))
    return subprocess.Popen(args, cwd=cwd, env=own, stdout=stdout, stderr=subprocess.DEVNULL)


def end_game(game, env):
    if game.poll() is None:
        game.kill()
    game.wait()
    subprocess.run(["wineserver", "-k"], env=env, capture_output=True)


def find_window(env, alive):
    def found():
        if alive.poll() is not None:
            raise AssertionError(f"the game ended (status {alive.returncode}) before its window showed")
        return subprocess.run(["xdotool", "search", "--onlyvisible", "--name", WINDOW_NAME], env=env,
                              capture_output=True, text=True).stdout.split()
    return wait_for(found, 120 * SLOW, "the game's window")[-1]


def grab(env, window, png):
    subprocess.run(["import", "-window", window, png], env=env, capture_output=True, check=True)
    return png


def title_shot(cmd, cwd, size, png, env, work):
    """The game's window once it says the title shows; its id."""
    screens = Screens(os.path.join(work, os.path.basename(png) + ".screens"))
    with Xvfb(size, base_env=env) as x:
        game = start_game(x.env, cmd, screens, cwd=cwd)
        try:
            win = find_window(x.env, game)
            screens.wait("title", 120 * SLOW, alive=game)
            grab(x.env, win, png)
        finally:
            end_game(game, env)
    assert colours(png) > 8, f"the title in {png} shows {colours(png)} colours"
    return png


def test_title(wine_env, tmp_path):
    work = str(tmp_path)
    native = title_shot([os.path.join(NATIVE, "kerbwick")], NATIVE, "1024x768", os.path.join(work, "native.png"),
                        wine_env, work)
    under_wine = title_shot(["wine", os.path.join(CROSS, "kerbwick.exe")], CROSS, "1024x768",
                            os.path.join(work, "wine.png"), wine_env, work)
    n = differing_pixels(native, under_wine)
    assert n == 0, f"the title under wine against the native window: {n} pixels differ"
    # On a 1920x1080 desktop the window opens at 2x, every pixel a 2x2
    # square; F11 fills the screen with the same 2x picture, centred, black
    # around it.
    twice = os.path.join(work, "native_2x.png")
    Image.open(native).convert("RGB").resize((1280, 960), Image.NEAREST).save(twice)
    screens = Screens(os.path.join(work, "scale.screens"))
    with Xvfb("1920x1080", base_env=wine_env) as x:
        game = start_game(x.env, ["wine", os.path.join(CROSS, "kerbwick.exe")], screens)
        try:
            win = find_window(x.env, game)
            screens.wait("title", 120 * SLOW, alive=game)
            n = differing_pixels(grab(x.env, win, os.path.join(work, "wine_2x.png")), twice)
            assert n == 0, f"at 1920x1080 the window is not the native title enlarged 2x: {n} pixels differ"
            subprocess.run(["xdotool", "key", "--window", win, "F11"], env=x.env, capture_output=True)
            root_png = os.path.join(work, "fullscreen.png")

            def centred():
                grab(x.env, "root", root_png)
                screen = Image.open(root_png).convert("RGB")
                centre = screen.crop((320, 60, 1600, 1020))
                centre.save(os.path.join(work, "fullscreen_centre.png"))
                screen.paste((0, 0, 0), (320, 60, 1600, 1020))
                return differing_pixels(os.path.join(work, "fullscreen_centre.png"), twice) == 0 and \
                    screen.getbbox() is None
            wait_for(centred, 60 * SLOW, f"F11: the 2x picture centred on black (see {root_png})", every=0.2)
        finally:
            end_game(game, wine_env)


def test_session(wine_env, tmp_path):
    folder = tmp_path / "Дмитрий"
    folder.mkdir()
    path = str(folder / "session.kwr")
    screens = Screens(str(tmp_path / "session.screens"))
    with Xvfb("1024x768", base_env=wine_env) as x:
        game = start_game(x.env, ["wine", os.path.join(CROSS, "kerbwick.exe"), "--record", windows_path(path)],
                          screens, stdout=subprocess.PIPE)
        try:
            win = find_window(x.env, game)
            props = subprocess.run(["xprop", "-id", win, "_NET_WM_ICON", "_NET_WM_NAME"], env=x.env,
                                   capture_output=True, text=True).stdout
            caption = re.search(r'_NET_WM_NAME\(UTF8_STRING\) = "([^"]*)"', props)
            assert caption and caption.group(1).startswith(WINDOW_NAME), f"the window's caption: {caption}"
            assert "Icon (32 x 32)" in props, "the window has not the 32-pixel icon"
            key = lambda k: subprocess.run(["xdotool", "key", "--window", win, k], env=x.env, capture_output=True)
            screens.wait("title", 120 * SLOW, alive=game)
            key("Return")
            screens.wait("street", 120 * SLOW, alive=game)
            # Right, then P: once the plate shows, Right was taken (the keys
            # come in order).
            key("Right")
            key("p")
            screens.wait("paused", 120 * SLOW, alive=game)
            key("Escape")
            out, _ = game.communicate(timeout=120 * SLOW)
        finally:
            end_game(game, wine_env)
    assert game.returncode == 0, f"Return, Right, P, Escape ended the game with status {game.returncode}: " \
        f"{last_line(plain(out))}"
    assert os.path.isfile(path), f"no recording was written in {folder}: {last_line(plain(out))}"
    data = open(path, "rb").read()
    n_status, n_line = native_verify(NATIVE, path)
    assert n_status == 0, f"the recording made under wine, natively: {n_line}"
    rights, moved, n_line = key_walked_him(NATIVE, data, KEY_RIGHT, str(tmp_path / "without_right.kwr"))
    assert rights == 1 and moved, f"Right reached the game ({rights} in the recording) and walked him: " \
        f"without it, {n_line[:200]}"


def test_continue(wine_env, tmp_path):
    """A game quit by Escape under wine is kept in %APPDATA%\\Kerbwick and
    continues from the title with C: the same one file goes on."""
    folder = saved_games_folder(wine_env)
    shutil.rmtree(folder, ignore_errors=True)
    env = dict(wine_env, KERBWICK_KEEP_SAVES="1")
    for turn, keys in (("first", ["Return", "Left"]), ("again", ["c"])):
        screens = Screens(str(tmp_path / (turn + ".screens")))
        with Xvfb("1024x768", base_env=env) as x:
            game = start_game(x.env, ["wine", os.path.join(CROSS, "kerbwick.exe")], screens)
            try:
                win = find_window(x.env, game)
                screens.wait("title", 120 * SLOW, alive=game)
                for k in keys:
                    subprocess.run(["xdotool", "key", "--window", win, k], env=x.env, capture_output=True)
                screens.wait("street", 120 * SLOW, alive=game)
                subprocess.run(["xdotool", "key", "--window", win, "Escape"], env=x.env, capture_output=True)
                game.wait(timeout=120 * SLOW)
            finally:
                end_game(game, wine_env)
        saves = sorted(glob.glob(os.path.join(folder, "game-*.sav")))
        assert game.returncode == 0 and len(saves) == 1, f"{turn}: status {game.returncode}, saves {saves}"
        if turn == "first":
            before = open(saves[0], "rb").read()
        else:
            assert open(saves[0], "rb").read() != before, "the continued game was not saved again"
    # C continued the kept game (no black second before its street).
    assert "black" not in open(str(tmp_path / "again.screens")).read().split("street")[0], \
        "C did not go straight to the street"


# --- the language and the options, as the player left them --------------------
@pytest.mark.parametrize("code,locale", [("fi", "fi_FI.UTF-8"), ("sv", "sv_FI.UTF-8")])
def test_language(wine_env, tmp_path, code, locale):
    """The game under wine reads the user's language from Windows (wine takes
    it from LC_ALL): its title is the native title in that language."""
    work = str(tmp_path)
    env = dict(wine_env, LC_ALL=locale)
    english = title_shot([os.path.join(NATIVE, "kerbwick"), "--lang", "en"], NATIVE, "1024x768",
                         os.path.join(work, "english.png"), wine_env, work)
    native = title_shot([os.path.join(NATIVE, "kerbwick")], NATIVE, "1024x768",
                        os.path.join(work, f"native_{code}.png"), env, work)
    under_wine = title_shot(["wine", os.path.join(CROSS, "kerbwick.exe")], CROSS, "1024x768",
                            os.path.join(work, f"wine_{code}.png"), env, work)
    assert differing_pixels(native, english) > 0, f"{locale}: the native title is the English one"
    n = differing_pixels(native, under_wine)
    assert n == 0, f"{locale}: the title under wine against the native title in {code}: {n} pixels differ"


def test_options(wine_env, tmp_path):
    """Walk-left set to A on the options screen under wine (the keys' page is
    the last row; walk-left's first key the second row there), then the game
    again: the recording holds walk-left for A and no key of the game for
    Left."""
    folder = saved_games_folder(wine_env)
    shutil.rmtree(folder, ignore_errors=True)
    env = dict(wine_env, KERBWICK_KEEP_SAVES="1")
    ini = os.path.join(folder, "settings.ini")
    path = str(tmp_path / "game.kwr")
    runs = (("options", ["--options"], "options", [("Up Return", "options keys"), ("Down Return", "options key"),
                                                   ("a", "options keys"), ("Escape", None)]),
            ("game", ["--record", windows_path(path)], "title", [("Return", "street"), ("a Left Escape", None)]))
    for turn, args, first, steps in runs:
        screens = Screens(str(tmp_path / (turn + ".screens")))
        with Xvfb("1024x768", base_env=env) as x:
            game = start_game(x.env, ["wine", os.path.join(CROSS, "kerbwick.exe")] + args, screens)
            try:
                win = find_window(x.env, game)
                screens.wait(first, 120 * SLOW, alive=game)
                for keys, then in steps:
                    subprocess.run(["xdotool", "key", "--window", win, "--delay", "50"] + keys.split(), env=x.env,
                                   capture_output=True)
                    if then:
                        screens.wait(then, 120 * SLOW, alive=game)
                game.wait(timeout=120 * SLOW)
            finally:
                end_game(game, wine_env)
        assert game.returncode == 0, f"{turn}: status {game.returncode}; the game showed {screens.all()}"
        if turn == "options":
            text = open(ini, encoding="utf-8").read() if os.path.isfile(ini) else "(no file)"
            assert re.search(r"^walk_left = A$", text, re.M), f"{ini} does not say walk_left = A:\n{text}"
    keys = [v for _, kind, v, _ in replay_dump(path, NATIVE).items if kind == EVENT and v != EVENT_OTHER]
    assert "return left other-key escape" in " ".join(keys), \
        f"A is not walk-left and Left no key of the game under wine: {keys}"
    status, line = native_verify(NATIVE, path)
    assert status == 0, f"the recording made under wine with the player's keys, natively: {line}"
