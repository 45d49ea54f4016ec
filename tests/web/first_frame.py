#!/usr/bin/env python3
# The time from the start of the page's navigation to the title's first
# picture on the canvas, cold (a new profile: nothing cached, no offline
# copy) and warm (the same browser's next visit, through its offline copy),
# in headless Chromium and Firefox, from a server on this machine; with the
# page's own marks of where the time went (the files here and checked, the
# game's script run, its runtime ready).
#
#   /usr/bin/python3 tests/web/first_frame.py WEB_BUILD [ROUNDS] [--loaded]
# --loaded: the browsers pinned to two cores (0 and 1) that two busy loops
# keep loaded as well. Prints each round, then the median and range.
import os, sys, tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
args = [a for a in sys.argv[1:] if a != "--loaded"]
loaded = "--loaded" in sys.argv
os.environ["KERBWICK_WEB_BUILD"] = os.path.abspath(args[0])
os.environ.setdefault("KERBWICK_NATIVE_BUILD", os.path.abspath(args[0]))
import conftest  # noqa: E402
from bench_rounds import run_rounds  # noqa: E402
from browsers import open_browser  # noqa: E402

rounds = int(args[1]) if len(args) > 1 else 5
work = tempfile.mkdtemp(prefix="kerbwick-first-frame-")
site = conftest.Site(work)
MARKS = "JSON.stringify(performance.getEntriesByType('mark').map(function (m) { return [m.name, Math.round(m.startTime)]; }))"
READY = "document.body.dataset.screen === 'title' && document.body.dataset.firstFrameMs"


def one_round(kind):
    b = open_browser(site.url(), 1280, 900, kind=kind)
    try:
        cold = float(b.wait_for(READY, 180))
        cold_marks = b.js(MARKS)
        b.wait_for("navigator.serviceWorker.controller !== null", 120)
        b.js("window.kerbwickOld = true")
        b.navigate(site.url())
        warm = float(b.wait_for("!window.kerbwickOld && " + READY, 180))
        return cold, warm, cold_marks
    finally:
        b.close()


def round_of_both(r, figures):
    for kind in ("chromium", "firefox"):
        cold, warm, marks = one_round(kind)
        figures.note(f"{kind} cold ms", cold)
        figures.note(f"{kind} warm ms", warm)
        print(f"round {r + 1} {kind}: cold {cold:.0f} ms, warm {warm:.0f} ms; marks {marks}", flush=True)


run_rounds(rounds, round_of_both, loaded, site, work)
