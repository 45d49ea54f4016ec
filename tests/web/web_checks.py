#!/usr/bin/env python3
# The browser build against the native game, in headless Chromium:
#   title    the title screen, screenshot of the page (?bare=1), pixel for
#            pixel the native game's title in a real window under Xvfb
#   window   a game recorded natively in a real window (Xvfb, random keys)
#            verifies on the page
#   frames   recorded games run on the page (timedemo): the canvas after
#            chosen passes, pixel for pixel the native game's screen after
#            the same passes of the same script (kerbwick-scenario)
#   verify   every recorded replay verifies on the page: "verify: match"
#   faults   a file that is no replay says "verify: bad file", and a replay
#            altered so that play goes another way says "verify: differs at
#            pass N" with the pass the native --verify names
#   keys     keys sent to the page play a game: Enter leaves the title, Left
#            walks, Escape ends it; the page's recording of that game
#            verifies natively, and the same recording without its Left key
#            does not: the native game then finds the player elsewhere
#
#   web_checks.py NATIVE_BUILD WEB_BUILD [CHECK...]
# KERBWICK_WEB_KEEP=1 keeps the pictures compared (the folder is named).
# Exit status 1 when a check fails. Uses chromium, Xvfb, xdotool and
# ImageMagick (scripts/web-tests.sh installs them).
import base64, functools, http.server, os, re, shutil, socketserver, subprocess, sys, tempfile, threading, time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "lib"))
from page import Page, PageError  # noqa: E402
from check_tools import (Xvfb, differing_pixels, replay_items, shots_script, TICK, EMPTY, EVENT, PASS,  # noqa: E402,F401
                         CHECK, END, FINAL, KEY_LEFT, EVENT_OTHER)
import check_tools  # noqa: E402

native, web = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
root = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
replays = os.path.join(root, "tests", "replays")
chromium = shutil.which("chromium") or sys.exit("web_checks: chromium is not installed")
work = tempfile.mkdtemp(prefix="kerbwick-web-")
failures = 0
passes = 0


def report(ok, what):
    global failures, passes
    print(("ok   " if ok else "FAIL ") + what, flush=True)
    if ok:
        passes += 1
    else:
        failures += 1


# The page from a static server of the web build (and the work folder, for
# the test's own files, under /work/).
class Handler(http.server.SimpleHTTPRequestHandler):
    def translate_path(self, path):
        if path.startswith("/work/"):
            return os.path.join(work, path[len("/work/"):].split("?")[0])
        return super().translate_path(path)

    def log_message(self, *args):
        pass


Handler.extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, ".wasm": "application/wasm"}
server = socketserver.ThreadingTCPServer(("127.0.0.1", 0), functools.partial(Handler, directory=web))
server.daemon_threads = True
threading.Thread(target=server.serve_forever, daemon=True).start()
base = f"http://127.0.0.1:{server.server_address[1]}/index.html"


def dump_title(url, budget_ms):
    """The page's title once the page has run out of work (or its budget)."""
    r = subprocess.run([chromium, "--headless", "--no-sandbox", "--disable-gpu",
                        f"--virtual-time-budget={budget_ms}", "--dump-dom", url],
                       capture_output=True, text=True, timeout=900)
    m = re.search(r"<title>([^<]*)</title>", r.stdout)
    return m.group(1) if m else "(no title)"


def native_verify(path):
    return check_tools.native_verify(native, path)


# --- title ------------------------------------------------------------------
def check_title():
    web_png = os.path.join(work, "title_web.png")
    subprocess.run([chromium, "--headless", "--no-sandbox", "--disable-gpu", "--hide-scrollbars",
                    "--window-size=640,480", "--virtual-time-budget=20000", f"--screenshot={web_png}",
                    base + "?bare=1"], capture_output=True, timeout=300)
    native_png = os.path.join(work, "title_native.png")
    with Xvfb() as x:
        game = subprocess.Popen([os.path.join(native, "kerbwick")], cwd=work, env=x.env,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            # The title is still: wait until two pictures a moment apart
            # agree and show more than black.
            last = None
            for _ in range(100):
                time.sleep(0.3)
                shot = os.path.join(work, "root.png")
                subprocess.run(["import", "-window", "root", shot], env=x.env, capture_output=True)
                subprocess.run(["convert", shot, "-crop", "640x480+0+0", "+repage", native_png], capture_output=True)
                colours = subprocess.run(["convert", native_png, "-format", "%k", "info:"], capture_output=True,
                                         text=True).stdout.strip()
                if colours.isdigit() and int(colours) > 8 and last and differing_pixels(last, native_png) == 0:
                    break
                last = os.path.join(work, "title_last.png")
                shutil.copy(native_png, last)
        finally:
            game.kill()
            game.wait()
    n = differing_pixels(native_png, web_png)
    report(n == 0, f"title: the page's screenshot against the native window: {n} pixels differ")


# --- window -----------------------------------------------------------------
def check_window():
    """A game recorded natively in a real window verifies on the page."""
    path = os.path.join(work, "window.kwr")
    rng = __import__("random").Random(23)
    with Xvfb() as x:
        game = subprocess.Popen([os.path.join(native, "kerbwick"), "--record", path], cwd=work, env=x.env,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            win = ""
            for _ in range(200):
                win = subprocess.run(["xdotool", "search", "--name", "Kerbwick - Rizidaduri"], env=x.env,
                                     capture_output=True, text=True).stdout.split()
                if win:
                    break
                time.sleep(0.1)
            time.sleep(1.0)
            keys = ["Return"] + [rng.choice(["Left", "Left", "Right", "Down", "Up", "n", "y"]) for _ in range(25)]
            for k in keys:
                subprocess.run(["xdotool", "key", "--window", win[0], k] if win else ["true"], env=x.env, capture_output=True)
                time.sleep(rng.uniform(0.1, 0.6))
            subprocess.run(["xdotool", "key", "--window", win[0], "Escape"] if win else ["true"], env=x.env, capture_output=True)
            time.sleep(0.5)
            subprocess.run(["xdotool", "key", "--window", win[0], "Escape"] if win else ["true"], env=x.env, capture_output=True)
            game.wait(timeout=30)
        except subprocess.TimeoutExpired:
            pass
        finally:
            game.kill()
            game.wait()
    status, line = native_verify(path)
    title = dump_title(f"{base}?replay=/work/window.kwr&mode=verify", 600000)
    report(status == 0 and title == "verify: match",
           f"window: a game recorded natively in a window: on the page {title}; natively: {line}")


# --- frames -----------------------------------------------------------------
def native_shots(script, passes, out_dir):
    """Runs a replay's script natively with a screenshot after each of `passes`."""
    path = shots_script(script, passes, out_dir, "native")
    subprocess.run([os.path.join(native, "kerbwick-scenario"), path], cwd=native, capture_output=True, timeout=600)


def check_frames():
    cases = {"four_cities": [1, 2, 3, 60, 240, 265, 600, 900, 1400],
             "robbery_and_arrest": [1, 100, 400, 700],
             "bar_meeting": [5, 500, 1000, 2000]}
    for name, passes in cases.items():
        out_dir = os.path.join(work, "frames_" + name)
        os.makedirs(out_dir)
        native_shots(os.path.join(replays, name + ".txt"), passes, out_dir)
        page = Page(chromium, f"{base}?bare=1&replay=replays/{name}.kwr&mode=timedemo&shots="
                    + ",".join(map(str, passes)))
        try:
            page.wait_for("document.body.dataset.ended !== undefined", 300)
            shots = page.eval("window.kerbwickShots")
        except PageError as e:
            report(False, f"frames {name}: {e}")
            continue
        finally:
            page.close()
        bad = []
        for p in passes:
            mine = os.path.join(out_dir, f"native_{p}.png")
            if str(p) not in shots or not os.path.exists(mine):
                bad.append(f"pass {p}: no picture ({'web' if str(p) not in shots else 'native'})")
                continue
            theirs = os.path.join(out_dir, f"web_{p}.png")
            open(theirs, "wb").write(base64.b64decode(shots[str(p)].split(",", 1)[1]))
            n = differing_pixels(mine, theirs)
            if n != 0:
                bad.append(f"pass {p}: {n} pixels differ")
        report(not bad, f"frames {name}: passes {passes}" + ("" if not bad else ": " + "; ".join(bad)))


# --- verify -----------------------------------------------------------------
def check_verify():
    for kwr in sorted(os.listdir(os.path.join(web, "replays"))):
        start = time.time()
        title = dump_title(f"{base}?replay=replays/{kwr}&mode=verify", 3_600_000)
        report(title == "verify: match", f"verify {kwr}: {title} ({time.time() - start:.1f} s)")


# --- faults -----------------------------------------------------------------
def check_faults():
    garbage = os.path.join(work, "garbage.kwr")
    open(garbage, "wb").write(b"this is no replay\n")
    title = dump_title(f"{base}?replay=/work/garbage.kwr&mode=verify", 60000)
    status, _ = native_verify(garbage)
    report(title == "verify: bad file" and status == 2, f"faults: a text file: {title} (native status {status})")
    title = dump_title(f"{base}?replay=/work/missing.kwr&mode=verify", 60000)
    report(title == "verify: bad file", f"faults: a file the server does not have: {title}")

    # A clock reading changed in the middle of a recording: the first byte,
    # going on from the middle, whose change the native game sees as play
    # going another way.
    data = open(os.path.join(replays, "four_cities.kwr"), "rb").read()
    altered = os.path.join(work, "altered.kwr")
    for at in range(len(data) // 2, len(data)):
        blob = bytearray(data)
        blob[at] ^= 0x04
        open(altered, "wb").write(blob)
        status, line = native_verify(altered)
        m = re.search(r"differs at pass (\d+)", line)
        if status == 1 and m:
            want = f"verify: differs at pass {m.group(1)}"
            title = dump_title(f"{base}?replay=/work/altered.kwr&mode=verify", 600000)
            report(title == want, f"faults: byte {at} changed: {title} (native: {want})")
            return
    report(False, "faults: no changed byte made the native game differ")


# --- keys -------------------------------------------------------------------
def check_keys():
    page = Page(chromium, base + "?bare=1")
    try:
        page.wait_for("document.body.dataset.firstFrameMs", 120)
        page.key("Enter")
        time.sleep(2.0)  # the second of black, then the street
        page.key("ArrowLeft")
        time.sleep(1.5)
        page.key("Escape")
        page.wait_for("document.body.dataset.ended !== undefined", 30)
        recording = page.eval("btoa(String.fromCharCode.apply(null, Module.FS.readFile('/kerbwick.kwr')))")
    except PageError as e:
        report(False, f"keys: {e}")
        return
    finally:
        page.close()
    data = base64.b64decode(recording)
    path = os.path.join(work, "keys.kwr")
    open(path, "wb").write(data)
    status, line = native_verify(path)
    report(status == 0, f"keys: the page's recording of the game verifies natively: {line}")
    # The same game without the Left key (an event of no kind in its place):
    # the native game must find the player elsewhere.
    lefts, moved, line = check_tools.key_walked_him(native, data, KEY_LEFT,
                                                    os.path.join(work, "keys_without_left.kwr"))
    report(lefts == 1 and moved,
           f"keys: Left reached the game ({lefts} in the recording) and walked him: without it, {line[:200]}")


if __name__ == "__main__":
    wanted = sys.argv[3:] or ["title", "window", "frames", "verify", "faults", "keys"]
    checks = {"title": check_title, "window": check_window, "frames": check_frames, "verify": check_verify,
              "faults": check_faults, "keys": check_keys}
    for name in wanted:
        if name not in checks:
            sys.exit(f"web_checks: no check {name}; the checks: {' '.join(checks)}")
        checks[name]()
    server.shutdown()
    if os.environ.get("KERBWICK_WEB_KEEP"):
        print(f"web checks: the pictures are kept in {work}")
    else:
        shutil.rmtree(work, ignore_errors=True)
    print(f"web: {passes} passed, {failures} failed", flush=True)
    sys.exit(1 if failures else 0)
