#!/usr/bin/env python3
# The browser build's figures, beside the native game's measured in the same
# rounds (interleaved, so a busy machine slows all alike):
#   sizes        the files a visit loads, raw and gzipped (-9)
#   first frame  from the start of the page's navigation (from a server on
#                this machine) to the title's first picture on the canvas,
#                on a warm load (the same browser's second visit)
#   play         passes a second while the player stands on the street, and
#                while he walks (Right held), for 8 s each, from the game's
#                own clock readings in its recording: in headless Chromium,
#                in headless Firefox, and natively (kerbwick --record in a
#                window under Xvfb)
#
#   /usr/bin/python3 tests/web/web_figures.py NATIVE_BUILD WEB_BUILD [ROUNDS] [--loaded]
# --loaded: everything pinned to two cores (0 and 1) that two busy loops
# keep loaded as well. Prints each round, then the median and the range of
# each figure, and each browser's play as a share of the native game's.
import gzip, os, subprocess, sys, tempfile, time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
args = [a for a in sys.argv[1:] if a != "--loaded"]
loaded = "--loaded" in sys.argv
os.environ["KERBWICK_NATIVE_BUILD"], os.environ["KERBWICK_WEB_BUILD"] = os.path.abspath(args[0]), os.path.abspath(args[1])
import conftest  # noqa: E402  (first: it finds tests/lib)
import check_tools  # noqa: E402
from bench_rounds import run_rounds  # noqa: E402
from firefox import Firefox  # noqa: E402
from page import Page  # noqa: E402

rounds = int(args[2]) if len(args) > 2 else 3
work = tempfile.mkdtemp(prefix="kerbwick-figures-")
site = conftest.Site(work)
HOLD = 8.0


def sizes():
    total_raw = total_gz = 0
    for name in ("kerbwick.wasm", "kerbwick.js", "kerbwick.data", "index.html", "page.js", "sw.js",
                 "manifest.webmanifest", "icon.png", "icon-192.png", "icon-512.png"):
        raw = open(os.path.join(conftest.WEB, name), "rb").read()
        gz = len(gzip.compress(raw, 9))
        total_raw += len(raw)
        total_gz += gz
        print(f"size {name}: {len(raw) / 1e6:.3f} MB raw, {gz / 1e6:.3f} MB gzipped")
    print(f"size all: {total_raw / 1e6:.3f} MB raw, {total_gz / 1e6:.3f} MB gzipped")


def clock_marks(data):
    """The recording's clock (ms from its first reading) at the end of each
    pass, and at each key by name (its last press)."""
    clock, passes, keys = None, [], {}
    for _, kind, key, value in check_tools.replay_items(data, values=True):
        if kind == check_tools.TICK:
            clock = value if clock is None else clock + value
        elif kind == check_tools.PASS and clock is not None:
            passes.append(clock)
        elif kind == check_tools.EVENT and clock is not None:
            keys[key] = clock
    return passes, keys


def passes_a_second(passes, since, until):
    marks = [m for m in passes if since <= m <= until]
    if len(marks) < 2 or marks[-1] == marks[0]:
        return 0.0
    return (len(marks) - 1) * 1000.0 / (marks[-1] - marks[0])


def figures_of(data):
    """Standing: the last HOLD - 1 s before Right was pressed; walking: from
    a second after it until Escape."""
    passes, keys = clock_marks(data)
    right, escape = keys["right"], keys["escape"]
    return (passes_a_second(passes, right - (HOLD - 1) * 1000, right),
            passes_a_second(passes, right + 1000, escape))


def browser_round(kind):
    url = site.url("bare=1")
    page = Page(conftest.CHROMIUM, url) if kind == "chromium" else Firefox(conftest.FIREFOX, url)
    js = (lambda e: page.eval(e)) if kind == "chromium" else (lambda e: page.eval("return " + e))
    try:
        page.wait_for("document.body.dataset.screen === 'title'", 180)
        page.navigate(url)  # the warm load
        page.wait_for("document.body.dataset.screen === 'title'", 180)
        first = float(js("document.body.dataset.firstFrameMs"))
        page.key("Enter")
        page.wait_for("document.body.dataset.screen === 'street'", 120)
        time.sleep(HOLD + 0.5)
        page.key("ArrowRight", hold=HOLD + 0.5)
        page.key("Escape")
        page.wait_for("document.body.dataset.ended !== undefined", 60)
        data = conftest.b64(js("btoa(String.fromCharCode.apply(null, Module.FS.readFile('/kerbwick.kwr')))"))
    finally:
        page.close()
    return (first,) + figures_of(data)


def native_round():
    path = os.path.join(work, "native_play.kwr")
    report = os.path.join(work, "native.report")
    screens = check_tools.Screens(report)
    with check_tools.Xvfb() as x:
        env = dict(x.env, KERBWICK_REPORT=report, **conftest.own_folders(work))
        game = subprocess.Popen([os.path.join(conftest.NATIVE, "kerbwick"), "--record", path], cwd=work, env=env,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        screens.wait("title", 120, game)
        win = subprocess.run(["xdotool", "search", "--name", "Kerbwick - Rizidaduri"], env=x.env,
                             capture_output=True, text=True).stdout.split()[0]
        subprocess.run(["xdotool", "key", "--window", win, "Return"], env=x.env)
        screens.wait("street", 120, game)
        time.sleep(HOLD + 0.5)
        subprocess.run(["xdotool", "keydown", "--window", win, "Right"], env=x.env)
        time.sleep(HOLD + 0.5)
        subprocess.run(["xdotool", "keyup", "--window", win, "Right"], env=x.env)
        subprocess.run(["xdotool", "key", "--window", win, "Escape"], env=x.env)
        game.wait(timeout=60)
    return figures_of(open(path, "rb").read())


def one_round(r, figures):
    for kind in ("chromium", "firefox"):
        first, stand, walk = browser_round(kind)
        figures.note(f"{kind} first frame ms (warm)", first)
        figures.note(f"{kind} standing passes/s", stand)
        figures.note(f"{kind} walking passes/s", walk)
    stand, walk = native_round()
    figures.note("native standing passes/s", stand)
    figures.note("native walking passes/s", walk)
    for kind in ("chromium", "firefox"):
        for how in ("standing", "walking"):
            figures.note(f"{kind} {how} share of native %",
                         100 * figures[f"{kind} {how} passes/s"][-1] / figures[f"native {how} passes/s"][-1])
    print(f"round {r + 1}: " + ", ".join(f"{k} {v[-1]:.1f}" for k, v in figures.items()),
          f"(load {os.getloadavg()[0]:.1f})", flush=True)


run_rounds(rounds, one_round, loaded, site, work, digits=1, first=sizes)
