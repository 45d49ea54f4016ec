# The page in a second browser, headless Firefox ESR: the title pixel for
# pixel the native game's, a recorded game verifying, and keys playing a
# game whose recording verifies natively.
import os

import check_tools
from check_tools import KEY_LEFT
from conftest import FIREFOX, NATIVE, b64, differing_pixels, native_title, native_verify
from firefox import Firefox

VERDICT = "document.title.indexOf('verify: ') === 0 && document.title !== 'verify: running' && document.title"


def test_title_pixel_for_pixel(site, work):
    page = Firefox(FIREFOX, site.url("bare=1"))
    try:
        page.wait_for("document.body.dataset.screen === 'title'", 180)
        shown = page.element_png("#canvas")
    finally:
        page.close()
    open(os.path.join(work, "title_firefox.png"), "wb").write(shown)
    assert differing_pixels(native_title(work), shown) == 0


def test_a_recorded_game_verifies(site):
    page = Firefox(FIREFOX, site.url("replay=replays/four_cities.kwr&mode=verify"))
    try:
        assert page.wait_for(VERDICT, 1800) == "verify: match"
    finally:
        page.close()


def test_keys_play_a_game_whose_recording_verifies_natively(site, work):
    page = Firefox(FIREFOX, site.url("bare=1"))
    try:
        page.wait_for("document.body.dataset.screen === 'title'", 180)
        page.key("Enter")
        page.wait_for("document.body.dataset.screen === 'street'", 120)
        page.key("ArrowLeft", hold=1.0)
        title = page.eval("return document.title")
        page.key("Escape")
        page.wait_for("document.body.dataset.ended !== undefined", 60)
        data = b64(page.eval("return btoa(String.fromCharCode.apply(null, Module.FS.readFile('/kerbwick.kwr')))"))
    finally:
        page.close()
    assert title == "Kerbwick: Rizidaduri"
    path = os.path.join(work, "firefox_keys.kwr")
    open(path, "wb").write(data)
    status, line = native_verify(path)
    assert status == 0, line
    lefts, moved, line = check_tools.key_walked_him(NATIVE, data, KEY_LEFT, path + ".without_left")
    assert lefts == 1 and moved, line[:200]
