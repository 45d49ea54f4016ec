#!/usr/bin/env python3
# The page's pictures of docs/languages.md: the title with the page's bar in
# a desktop's window, and on a phone held upright with the pad's menu open,
# in each language the game speaks besides English (headless Chromium told
# the browser's language).
#   /usr/bin/python3 tests/web/language_shots.py [WEB_BUILD]   (default build-web)
import io, os, sys, tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.abspath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, HERE)
os.environ["KERBWICK_WEB_BUILD"] = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build-web"))
import conftest  # noqa: E402
from PIL import Image  # noqa: E402
from page import Page  # noqa: E402

READY = ("document.body.dataset.screen === 'title' && document.body.dataset.language"
         " && document.getElementById('saves-note').textContent")
OUT = os.path.join(ROOT, "docs", "languages")


def store(png, name):
    # Few colours but the game's scaled picture: a palette of 256 keeps it small.
    Image.open(io.BytesIO(png)).convert("RGB").quantize(256, dither=Image.Dither.NONE).save(
        os.path.join(OUT, name), optimize=True)
    print(f"{name}: {os.path.getsize(os.path.join(OUT, name))} bytes")


def main():
    site = conftest.Site(tempfile.mkdtemp(prefix="kerbwick-shots-"))
    codes = [l.strip() for l in open(os.path.join(ROOT, "po", "LINGUAS")) if l.strip().isalpha()]
    try:
        for code in codes:
            page = Page(conftest.CHROMIUM, site.url(), 1024, 640, languages=code)
            try:
                page.wait_for(READY, 180)
                store(page.screenshot_png(), f"web_{code}_desktop.png")
            finally:
                page.close()
            page = Page(conftest.CHROMIUM, site.url(), 360, 640, phone=True, languages=code)
            try:
                page.wait_for(READY, 180)
                page.tap(*page.centre_of("#menu"))
                page.wait_for("getComputedStyle(document.getElementById('bar')).display === 'flex'", 30)
                store(page.screenshot_png(), f"web_{code}_phone.png")
            finally:
                page.close()
    finally:
        site.stop()


main()
