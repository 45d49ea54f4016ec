#!/usr/bin/env python3
# The browser build's figures, beside the native game's measured in the same
# rounds (interleaved, so a busy machine slows both alike):
#   sizes        kerbwick.wasm, .js, .data and index.html, raw and gzipped (-9)
#   first frame  a fresh headless Chromium: from the start of the page's
#                navigation (from a server on this machine) to the title's
#                first picture on the canvas
#   play         passes a second while the player stands on the street for
#                8 s, from the game's own clock readings in its recording
#                (the page's, and natively kerbwick --record under Xvfb)
#                The page also with SDL's own yield to the browser after every
#                present, which the game turns off (the environment variable
#                SDL_EMSCRIPTEN_ASYNCIFY=1 keeps SDL's hint on), to show what
#                that costs.
#   timedemo     four_cities flat out: the page (?mode=timedemo) and
#                kerbwick --timedemo under Xvfb
#
#   /usr/bin/python3 tests/web/web_figures.py NATIVE_BUILD WEB_BUILD [ROUNDS]
# Prints each round, then the median and the range of each figure.
import base64, gzip, os, re, statistics, subprocess, sys, time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
os.environ["KERBWICK_NATIVE_BUILD"], os.environ["KERBWICK_WEB_BUILD"] = sys.argv[1], sys.argv[2]
import tempfile, types  # noqa: E402
import conftest  # noqa: E402  (the server and the builds)
import check_tools  # noqa: E402  (Xvfb and the replay reader)
from page import Page  # noqa: E402

rounds = int(sys.argv[3]) if len(sys.argv) > 3 else 3
web = conftest.WEB
_work = tempfile.mkdtemp(prefix="kerbwick-figures-")
_site = conftest.Site(_work)
wc = types.SimpleNamespace(web=web, native=conftest.NATIVE, replays=conftest.REPLAYS, work=_work,
                           chromium=conftest.CHROMIUM, base=_site.url(), server=_site.server,
                           Xvfb=check_tools.Xvfb, replay_items=check_tools.replay_items,
                           TICK=check_tools.TICK, PASS=check_tools.PASS)


def sizes():
    total_raw = total_gz = 0
    for name in ("kerbwick.wasm", "kerbwick.js", "kerbwick.data", "index.html"):
        raw = open(os.path.join(web, name), "rb").read()
        gz = len(gzip.compress(raw, 9))
        total_raw += len(raw)
        total_gz += gz
        print(f"size {name}: {len(raw) / 1e6:.3f} MB raw, {gz / 1e6:.3f} MB gzipped")
    print(f"size all: {total_raw / 1e6:.3f} MB raw, {total_gz / 1e6:.3f} MB gzipped")


def passes_a_second(data, skip_ms=1500):
    """Passes a second by the recording's own clock, leaving out the title,
    the second of black and the first `skip_ms` of the street."""
    clock, marks = 0, []  # (clock at the end of a pass)
    for at, kind, small, value in wc.replay_items(data, values=True):
        if kind == wc.TICK:
            clock += value
        elif kind == wc.PASS:
            marks.append(clock)
    # The street starts after the longest gap between passes (the black second).
    gaps = [marks[i + 1] - marks[i] for i in range(len(marks) - 1)]
    start = gaps.index(max(gaps)) + 1
    marks = [m for m in marks[start:] if m >= marks[start] + skip_ms]
    if len(marks) < 2 or marks[-1] == marks[0]:
        return 0.0
    return (len(marks) - 1) * 1000.0 / (marks[-1] - marks[0])


# Sets SDL_EMSCRIPTEN_ASYNCIFY in the program's environment before it starts.
SDL_YIELD = """Object.defineProperty(window, "Module", {configurable: true, get() { return undefined; },
  set(m) { m.preRun = (m.preRun || []).concat([function () { ENV.SDL_EMSCRIPTEN_ASYNCIFY = "1"; }]);
           Object.defineProperty(window, "Module", {value: m, writable: true, configurable: true}); }});"""


def web_play(before=None):
    page = Page(wc.chromium, wc.base + "?bare=1", before=before)
    try:
        first = float(page.wait_for("document.body.dataset.firstFrameMs", 120))
        page.key("Enter")
        time.sleep(9.5)
        page.key("Escape")
        page.wait_for("document.body.dataset.ended !== undefined", 30)
        data = base64.b64decode(page.eval(
            "btoa(String.fromCharCode.apply(null, Module.FS.readFile('/kerbwick.kwr')))"))
    finally:
        page.close()
    return first, passes_a_second(data)


def native_play():
    path = os.path.join(wc.work, "native_play.kwr")
    with wc.Xvfb() as x:
        start = time.time()
        game = subprocess.Popen([os.path.join(wc.native, "kerbwick"), "--record", path], cwd=wc.work, env=x.env,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        win = []
        while not win and time.time() - start < 20:
            win = subprocess.run(["xdotool", "search", "--name", "Kerbwick - Rizidaduri"], env=x.env,
                                 capture_output=True, text=True).stdout.split()
        time.sleep(1.0)
        subprocess.run(["xdotool", "key", "--window", win[0], "Return"], env=x.env, capture_output=True)
        time.sleep(9.5)
        subprocess.run(["xdotool", "key", "--window", win[0], "Escape"], env=x.env, capture_output=True)
        game.wait(timeout=30)
    return passes_a_second(open(path, "rb").read())


def web_timedemo():
    page = Page(wc.chromium, wc.base + "?bare=1&replay=replays/four_cities.kwr&mode=timedemo")
    try:
        page.wait_for("document.body.dataset.ended !== undefined", 300)
        line = page.eval("document.getElementById('ended-text').textContent")
    finally:
        page.close()
    m = re.search(r"([\d.]+) passes a second", line)
    return float(m.group(1)) if m else 0.0


def native_timedemo():
    with wc.Xvfb() as x:
        r = subprocess.run([os.path.join(wc.native, "kerbwick"), "--timedemo",
                            os.path.join(wc.replays, "four_cities.kwr")], cwd=wc.native, env=x.env,
                           capture_output=True, text=True, timeout=300)
    m = re.search(r"([\d.]+) passes a second", r.stdout)
    return float(m.group(1)) if m else 0.0


sizes()
figures = {k: [] for k in ("web first frame ms", "web play passes/s", "native play passes/s",
                           "web play with SDL's yield passes/s",
                           "web timedemo passes/s", "native timedemo passes/s")}
for r in range(rounds):
    first, play = web_play()
    figures["web first frame ms"].append(first)
    figures["web play passes/s"].append(play)
    figures["native play passes/s"].append(native_play())
    figures["web play with SDL's yield passes/s"].append(web_play(SDL_YIELD)[1])
    figures["web timedemo passes/s"].append(web_timedemo())
    figures["native timedemo passes/s"].append(native_timedemo())
    print(f"round {r + 1}: " + ", ".join(f"{k} {v[-1]:.1f}" for k, v in figures.items()),
          f"(load {os.getloadavg()[0]:.1f})", flush=True)
for k, v in figures.items():
    print(f"{k}: median {statistics.median(v):.1f} (range {min(v):.1f}-{max(v):.1f})")
wc.server.shutdown()
subprocess.run(["rm", "-rf", wc.work])
