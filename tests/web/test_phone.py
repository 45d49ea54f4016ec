# The page on a phone, in Chromium's phone emulation (touch on): the whole
# game and the pad on the screen held either way, a game played by touch
# alone whose recording verifies natively, no pad on a desktop, controllers
# through the Gamepad API's standard layout, the offline copy, and a saved
# game kept over a reload.
import io, os, re, shutil, subprocess, time

import pytest
from PIL import Image

import check_tools
from check_tools import EVENT, EVENT_OTHER, replay_items
from conftest import ROOT, CHROMIUM, NATIVE, REPLAYS, WEB, b64, native_verify, wait_until
from page import Page

# The game's keys as the native game's --dump names them.
UP, DOWN, LEFT, RIGHT, N, PAUSE, ACCEPT, CONTINUE, MAP, OTHER, CLOSE = (
    "up", "down", "left", "right", "n", "pause", "accept", "continue", "map", "other-key", "close")
PAD_KEYS = {"up", "down", "left", "right", "enter", "y", "n", "escape", "p", "f1", "c", "m", "menu"}
PHONES = [(412, 915), (915, 412)]

GEOMETRY = """(function () {
  const r = function (e) { const b = e.getBoundingClientRect(); return [b.left, b.top, b.right, b.bottom]; };
  return { canvas: r(document.getElementById("screen")),
    keys: Array.from(document.querySelectorAll("#pad button")).map(function (e) {
      return [e.dataset.key || e.id, getComputedStyle(e).display !== "none"].concat(r(e)); }),
    scroll: [document.documentElement.scrollWidth, document.documentElement.scrollHeight],
    touch: document.body.classList.contains("touch"),
    pad: getComputedStyle(document.getElementById("pad")).display };
})()"""


def recording(page):
    return b64(page.eval("btoa(String.fromCharCode.apply(null, Module.FS.readFile('/kerbwick.kwr')))"))


def keys_of(data):
    """The game's keys in a recording, in order, and its close requests."""
    return [key for _, kind, key in replay_items(data) if kind == EVENT and key != EVENT_OTHER]


def overlaps(a, b):
    return a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3]


def tap_escape(page, at=None):
    """The pad's Esc asks first; Yes sends it."""
    page.tap(*(at or page.centre_of('#pad [data-key="escape"]')))
    page.wait_for("document.getElementById('ask').style.display === 'block'", 30)
    assert "kept" in page.eval("document.getElementById('ask-text').textContent")
    page.tap(*page.centre_of("#ask-yes"))


@pytest.mark.parametrize("width,height", PHONES)
def test_the_whole_game_and_the_pad_are_on_the_screen(site, work, width, height):
    page = Page(CHROMIUM, site.url(), width, height, phone=True)
    try:
        page.wait_for("document.body.dataset.screen === 'title'", 180)
        g = page.eval(GEOMETRY)
        shot = page.screenshot_png()
        canvas = Image.open(io.BytesIO(page.canvas_png())).convert("RGB")
        # The menu key opens the page's bar over the game, and closes it.
        bar = "getComputedStyle(document.getElementById('bar')).display"
        closed = page.eval(bar)
        page.tap(*page.centre_of("#menu"))
        opened = page.eval(bar)
        bar_box = page.eval("(function () { const b = document.getElementById('bar').getBoundingClientRect();"
                            " return [b.left, b.top, b.right, b.bottom]; })()")
        page.tap(*page.centre_of("#menu"))
        assert (closed, opened, page.eval(bar)) == ("none", "flex", "none")
    finally:
        page.close()
    open(os.path.join(work, f"phone_{width}x{height}.png"), "wb").write(shot)
    assert g["touch"] and g["pad"] != "none"
    left, top, right, bottom = g["canvas"]
    assert left >= 0 and top >= 0 and right <= width + 0.5 and bottom <= height + 0.5, g
    assert abs((right - left) * 3 - (bottom - top) * 4) < 4, "the canvas keeps 4:3"
    if width > height:
        assert bottom - top >= height - 2, "held sideways the game fills the height"
    else:
        assert top == 0 and right - left >= width - 1, "held upright the game stands at the top, full width"
    assert g["scroll"][0] <= width and g["scroll"][1] <= height, "nothing to scroll"
    assert {k[0] for k in g["keys"]} == PAD_KEYS
    for name, shown, l, t, r, b in g["keys"]:
        assert shown and r - l >= 48 and b - t >= 48, f"{name}: {r - l}x{b - t}"
        assert l >= 0 and t >= 0 and r <= width and b <= height, f"{name} is off the screen"
        assert not overlaps((l, t, r, b), g["canvas"]), f"{name} covers the game"
        assert not overlaps((l, t, r, b), bar_box), f"the open menu covers {name}"
    # The screenshot shows the canvas's picture where the canvas is: the
    # same colours on average (the page scales it down).
    seen = Image.open(io.BytesIO(shot)).convert("RGB").crop((round(left), round(top), round(right), round(bottom)))
    want = canvas.resize(seen.size, Image.BOX)
    mean = lambda im: [sum(c) / len(c) for c in zip(*im.getdata())]  # noqa: E731
    assert all(abs(a - b) < 6 for a, b in zip(mean(seen), mean(want))), (mean(seen), mean(want))


@pytest.mark.parametrize("width,height", PHONES)
def test_a_game_played_by_touch_alone_verifies_natively(site, work, width, height):
    page = Page(CHROMIUM, site.url(), width, height, phone=True)
    try:
        page.wait_for("document.body.dataset.screen === 'title'", 180)
        at = {k: page.centre_of(f'#pad [data-key="{k}"]') for k in ("enter", "left", "right", "down", "escape")}
        page.tap(*at["enter"])
        page.wait_for("document.body.dataset.screen === 'street'", 120)
        # One finger holds Left, then slides onto Right; a second finger
        # holds Down with it; then both let go.
        page.touch([at["left"]])
        page.wait_for("document.querySelector('[data-key=left]').classList.contains('held')", 10)
        time.sleep(1.0)
        page.touch([at["right"]])
        assert page.eval("document.querySelector('[data-key=left]').classList.contains('held')") is False
        time.sleep(1.0)
        page.touch([at["right"], at["down"]])
        held = page.eval("Array.from(document.querySelectorAll('#pad .held')).map(function (e) { return e.dataset.key; })")
        assert sorted(held) == ["down", "right"]
        time.sleep(0.3)
        page.touch([])
        assert page.eval("document.querySelectorAll('#pad .held').length") == 0
        tap_escape(page, at["escape"])
        page.wait_for("document.body.dataset.ended !== undefined", 60)
        ended = page.eval("document.getElementById('ended-text').textContent")
        data = recording(page)
    finally:
        page.close()
    assert "It is kept" in ended, ended
    path = os.path.join(work, f"touch_{width}x{height}.kwr")
    open(path, "wb").write(data)
    status, line = native_verify(path)
    assert status == 0, line
    keys = keys_of(data)
    assert [k for k in keys if k in (LEFT, RIGHT, DOWN)] == [LEFT, RIGHT, DOWN], keys
    lefts, moved, line = check_tools.key_walked_him(NATIVE, data, LEFT, path + ".without_left")
    assert lefts == 1 and moved, "without the touched Left the native game finds him where he was: " + line[:200]


RECORDED = ("Module.FS.readdir('/').filter(function (n) { return n.indexOf('kerbwick.kwr') === 0; })"
            ".reduce(function (size, n) { return Math.max(size, Module.FS.stat('/' + n).size); }, 0)")


def wait_for_passes(page):
    """Until the game has played on a while: its recording, written at every
    pass, has grown by more than a few passes' items."""
    before = int(page.eval(RECORDED))
    page.wait_for(f"{RECORDED} > {before + 40}", 60)


def test_the_pad_walks_as_its_button_says_with_keys_of_the_players_own(site, work):
    """Walk left set to A in the options screen, reached and left by the pad
    itself; then in the same run a game: the pad's Left walks him left, the
    keyboard's Left (no longer walk left) is no key of the game, and A is
    walk left; the recording verifies natively."""
    page = Page(CHROMIUM, site.url(), 915, 412, phone=True)
    try:
        page.wait_for("document.body.dataset.savesLoaded === '1' && document.body.dataset.screen === 'title'", 180)
        at = {k: page.centre_of(f'#pad [data-key="{k}"]') for k in ("up", "down", "left", "enter", "escape")}
        # The title's menu: New game, Kept games, Options.
        for k in ("down", "down", "enter"):
            page.tap(*at[k])
        page.wait_for("document.body.dataset.screen === 'options'", 60)
        # From the first row up to the last (the keys' page), then walk left.
        for k in ("up", "enter"):
            page.tap(*at[k])
        page.wait_for("document.body.dataset.screen === 'options keys'", 60)
        for k in ("down", "enter"):
            page.tap(*at[k])
        page.wait_for("document.body.dataset.screen === 'options key'", 60)
        synced = int(page.eval("Number(document.body.dataset.savesSynced || 0)"))
        page.key("a")
        page.wait_for(f"Number(document.body.dataset.savesSynced || 0) > {synced}", 60)  # the settings written
        open(os.path.join(work, "options_keys_by_touch.png"), "wb").write(page.screenshot_png())
        settings = page.eval(f"Module.FS.readFile('{SAVES}/settings.ini', {{encoding: 'utf8'}})")
        page.tap(*at["escape"])  # back on the title, nothing asked
        page.wait_for("document.body.dataset.screen === 'title'", 60)
        page.tap(*at["enter"])
        page.wait_for("document.body.dataset.screen === 'street'", 120)
        page.tap(*at["left"])
        wait_for_passes(page)
        page.key("ArrowLeft")
        wait_for_passes(page)
        page.key("a")
        wait_for_passes(page)
        tap_escape(page, at["escape"])
        page.wait_for("document.body.dataset.ended !== undefined", 60)
        data = recording(page)
    finally:
        page.close()
    assert re.search(r"^walk_left = A$", settings, re.M), settings
    path = os.path.join(work, "touch_own_keys.kwr")
    open(path, "wb").write(data)
    status, line = native_verify(path)
    assert status == 0, line
    keys = keys_of(data)
    assert [k for k in keys if k in (LEFT, OTHER)] == [LEFT, OTHER, LEFT], keys
    lefts, moved, line = check_tools.key_walked_him(NATIVE, data, LEFT, path + ".without_the_pads_left", which={0})
    assert lefts == 2 and moved, "without the pad's Left the native game finds him elsewhere: " + line[:200]


def enlarged_alike(game, shown, k):
    """The screen's picture (a data URL) is the game's enlarged k times, pixel for pixel."""
    big = Image.open(io.BytesIO(b64(game))).convert("RGB").resize((640 * k, 480 * k), Image.NEAREST)
    return big.tobytes() == Image.open(io.BytesIO(b64(shown))).convert("RGB").tobytes()


SHOWN = """(function () {
  const r = function (id) { const b = document.getElementById(id).getBoundingClientRect(); return [b.left, b.top, b.right, b.bottom]; };
  return { screen: r("screen"), bar: [getComputedStyle(document.getElementById("bar")).display].concat(r("bar")),
    backing: [document.getElementById("screen").width, document.getElementById("screen").height],
    crisp: document.getElementById("screen").classList.contains("crisp"),
    touch: document.body.classList.contains("touch"), pad: getComputedStyle(document.getElementById("pad")).display,
    scroll: [document.documentElement.scrollWidth, document.documentElement.scrollHeight] };
})()"""
PICTURES = "[document.getElementById('canvas').toDataURL('image/png'), document.getElementById('screen').toDataURL('image/png')]"


# Screens with a mouse (and one tablet by touch): the game fills the space
# (the width or the height, whole), its pixels first enlarged by a whole
# multiple (the picture on the screen exactly the game's, each pixel a
# square of k by k), the bar under it; with the settings' whole pixels a
# whole multiple only.
@pytest.mark.parametrize("width,height,phone", [(1280, 900, False), (1400, 1100, False), (1920, 960, False),
                                                (500, 400, False), (1024, 1366, True)])
def test_the_game_fills_the_screen_with_even_pixels(site, width, height, phone):
    page = Page(CHROMIUM, site.url(), width, height, phone=phone)
    try:
        page.wait_for("document.body.dataset.screen === 'title' && document.body.dataset.savesLoaded === '1'", 180)
        g = page.eval(SHOWN)
        # The screen copies the canvas at each frame the browser paints: until it has.
        check_tools.wait_for(lambda: enlarged_alike(*page.eval(PICTURES), g["backing"][0] // 640), 120,
                             "the screen's copy of the game's picture")
        game, shown = page.eval(PICTURES)
        # "Whole pixels only" as the options screen writes it, kept over a reload.
        page.eval(f"Module.FS.writeFile('{SAVES}/settings.ini', '[window]\\nwhole_pixels = yes\\n'),"
                  " Module.kerbwickSaved(), true")
        page.wait_for("Number(document.body.dataset.savesSynced || 0) > 0", 60)
        page.navigate(site.url())
        page.wait_for("document.body.dataset.screen === 'title' && document.body.dataset.wholePixels === 'yes'", 180)
        whole = page.eval(SHOWN)
    finally:
        page.close()
    left, top, right, bottom = g["screen"]
    w, h = right - left, bottom - top
    assert g["touch"] == phone and (g["pad"] == "none") != phone
    assert abs(w * 3 - h * 4) < 4, "4:3"
    assert left >= 0 and top >= 0 and right <= width + 0.5 and bottom <= height + 0.5, "never cut"
    if not phone:
        assert g["bar"][0] != "none" and g["bar"][2] >= bottom - 0.5 and g["scroll"][1] <= height, "the bar under it"
        room = g["bar"][4] - g["bar"][2]
        assert w >= width - 1 or h >= height - room - 8 - 1, ("the space filled", g)
    else:
        assert w >= width - 1, ("upright the tablet's width filled", g)
    k = g["backing"][0] // 640
    assert g["backing"] == [640 * k, 480 * k] and k == max(1, -(-int(w * 1000) // 640000)), g
    assert enlarged_alike(game, shown, k), "even pixels"
    wl, wt, wr, wb = whole["screen"]
    if w >= 640:
        assert (wr - wl) % 640 == 0 and (wr - wl) == 640 * int(w // 640) and whole["crisp"], whole
    else:
        assert (wr - wl) == w, "below 640x480 it is scaled down all the same"


# A scripted Gamepad API: pads plugged, pulled and pressed by the check.
FAKE_PADS = """
(function () {
  const pads = [null, null, null, null];
  let clock = 1;
  function make(index) {
    const buttons = [];
    for (let i = 0; i < 17; ++i) buttons.push({ pressed: false, touched: false, value: 0 });
    return { id: "Scripted pad (STANDARD GAMEPAD)", index: index, connected: true, mapping: "standard",
      timestamp: clock++, axes: [0, 0, 0, 0], buttons: buttons };
  }
  function tell(type, pad) {
    const e = new Event(type);
    Object.defineProperty(e, "gamepad", { value: pad });
    window.dispatchEvent(e);
  }
  // The game's looks at its pads (the page's own, page.js, are not counted):
  // a press is held, and let go, for looks of the game's, not for a time.
  let looks = 0;
  navigator.getGamepads = function () {
    if (!/page\.js/.test(String(new Error().stack))) ++looks;
    return pads.slice();
  };
  window.scriptedPads = {
    looks: function () { return looks; },
    plug: function (i) { pads[i] = make(i); tell("gamepadconnected", pads[i]); },
    pull: function (i) { const p = pads[i]; p.connected = false; pads[i] = null; tell("gamepaddisconnected", p); },
    button: function (i, b, down) {
      pads[i].buttons[b] = { pressed: down, touched: down, value: down ? 1 : 0 };
      pads[i].timestamp = clock++;
    },
    axis: function (i, a, v) { pads[i].axes[a] = v; pads[i].timestamp = clock++; },
  };
})();
"""


def test_a_controller_plugged_late_replugged_and_every_button(site, work):
    page = Page(CHROMIUM, site.url(), 915, 412, before=FAKE_PADS, phone=True)

    def looked(n):
        """Until the game has looked at its pads n times more."""
        at = page.eval("scriptedPads.looks()")
        page.wait_for(f"scriptedPads.looks() >= {at + n}", 60)

    def press(b, looks=3):
        page.eval(f"scriptedPads.button(0, {b}, true)")
        looked(looks)  # held for a few of the game's looks at the pad
        page.eval(f"scriptedPads.button(0, {b}, false)")
        looked(2)

    def press_until(b, screen):
        """Presses until the game shows `screen`: a pad just plugged in is
        opened at the game's next look at its queue, and a button already
        down then is no press."""
        shown = f"document.body.dataset.screen === '{screen}'"
        for _ in range(20):
            press(b)
            at = page.eval("scriptedPads.looks()")
            # A hundred looks of the game's (two seconds of its passes) for
            # the screen to come, however slowly the game runs.
            page.wait_for(f"{shown} || scriptedPads.looks() >= {at + 100}", 120)
            if page.eval(shown):
                return
        raise AssertionError(f"button {b} never brought the {screen} screen")

    try:
        page.wait_for("document.body.dataset.screen === 'title'", 180)
        # Browsers show a pad only at its first press: long after the title.
        page.wait_for("Number(document.body.dataset.screens) >= 1 && performance.now() > "
                      "Number(document.body.dataset.firstFrameMs) + 1500", 60)
        page.eval("scriptedPads.plug(0)")
        page.wait_for("!document.body.classList.contains('touch')", 10)  # the pad on the screen gives way
        press_until(0, "black")  # A: Enter starts the game
        page.wait_for("document.body.dataset.screen === 'street'", 120)
        press(14, 20)  # d-pad left walks
        # Pulled out and plugged in again before the game next counts its pads.
        page.eval("scriptedPads.pull(0); scriptedPads.plug(0)")
        press_until(9, "paused")  # Start pauses: the replugged pad still works
        for b in (12, 1, 2, 3, 4, 5, 6, 7, 10, 11, 16):  # d-pad up, B, X, Y (the map), then buttons with no meaning here
            press(b)
        press_until(9, "street")  # Start plays on
        press(15, 20)  # d-pad right
        page.eval("scriptedPads.axis(0, 0, -1)")  # the left stick left
        looked(3)
        page.eval("scriptedPads.axis(0, 0, 0)")
        looked(2)
        press(13)  # d-pad down: he stoops
        page.eval("scriptedPads.button(0, 8, true)")  # Back and Start together quit
        looked(2)
        page.eval("scriptedPads.button(0, 9, true)")
        page.wait_for("document.body.dataset.ended !== undefined", 60)
        page.eval("scriptedPads.pull(0)")
        page.wait_for("document.body.classList.contains('touch')", 10)  # the pad on the screen is back
        data = recording(page)
    finally:
        page.close()
    path = os.path.join(work, "gamepad.kwr")
    open(path, "wb").write(data)
    status, line = native_verify(path)
    assert status == 0, line
    keys = keys_of(data)
    # The triggers are axes in the standard layout: no key at all.
    # X continues a saved game on the title and Y opens the map: keys of
    # their own everywhere.
    assert keys == [ACCEPT, LEFT, PAUSE, UP, N, CONTINUE, MAP] + [OTHER] * 5 + [PAUSE, RIGHT, LEFT, DOWN, OTHER, CLOSE], keys


def test_installable_and_offline(site, work):
    page = Page(CHROMIUM, site.url(), 915, 412, phone=True)
    try:
        page.wait_for("document.body.dataset.screen === 'title'", 180)
        page.wait_for("navigator.serviceWorker.controller !== null", 60)
        cached = page.eval("caches.keys().then(function (k) { return Promise.all(k.map(function (n) {"
                           " return caches.open(n).then(function (c) { return c.keys(); }).then(function (r) {"
                           " return [n, r.length]; }); })); })")
        errors = page.call("Page.getInstallabilityErrors")["installabilityErrors"]
        manifest = page.call("Page.getAppManifest")
        assert manifest.get("errors") == [], manifest.get("errors")
        assert errors == [], errors
        assert len(cached) == 1 and cached[0][0].startswith("kerbwick-") and cached[0][1] >= 9, cached
        # A game played and left (saved)...
        page.wait_for("document.body.dataset.savesLoaded === '1'", 60)
        page.tap(*page.centre_of('#pad [data-key="enter"]'))
        page.wait_for("document.body.dataset.screen === 'street'", 120)
        tap_escape(page)
        page.wait_for("document.body.dataset.ended !== undefined && Number(document.body.dataset.savesSynced) > 0", 60)
        # ...then no network: the game still starts, and continues it.
        site.stop()
        try:
            page.navigate(site.url())
            page.wait_for("document.body.dataset.savesLoaded === '1' && document.body.dataset.screen === 'title'", 180)
            page.tap(*page.centre_of('#pad [data-key="c"]'))
            page.wait_for("document.body.dataset.screen === 'street'", 60)
        finally:
            site.start()
    finally:
        page.close()


SAVES = "/home/web_user/.local/share/kerbwick"


def test_a_reload_keeps_what_the_game_saved(site, work):
    """The saved games' folder as the game writes it: a file written there
    and announced as the game announces a save is there after a reload, and
    one removed there is gone after the next."""
    page = Page(CHROMIUM, site.url(), 1280, 900)
    try:
        page.wait_for("document.body.dataset.savesLoaded === '1' && document.body.dataset.screen === 'title'", 180)
        page.eval(f"Module.FS.writeFile('{SAVES}/game-00112233445566ff.sav', 'a saved game');"
                  "Module.kerbwickSaved()")
        page.wait_for("Number(document.body.dataset.savesSynced || 0) > 0", 60)
        page.navigate(site.url())
        page.wait_for("document.body.dataset.savesLoaded === '1'", 180)
        assert page.eval(f"Module.FS.readFile('{SAVES}/game-00112233445566ff.sav', {{encoding: 'utf8'}})") \
            == "a saved game"
        note = page.eval("document.getElementById('saves-note').textContent")
        assert "may delete" in note or "agreed to keep" in note, note
        # An old game the game removes is gone after a reload too.
        page.eval(f"Module.FS.unlink('{SAVES}/game-00112233445566ff.sav'); Module.kerbwickSaved()")
        page.wait_for("Number(document.body.dataset.savesSynced || 0) > 0", 60)
        page.navigate(site.url())
        page.wait_for("document.body.dataset.savesLoaded === '1'", 180)
        assert page.eval(f"Module.FS.readdir('{SAVES}').indexOf('game-00112233445566ff.sav')") == -1
    finally:
        page.close()


def test_saves_uploaded_are_kept_and_downloaded_as_they_came(site, work):
    mine = os.path.join(work, "game-0123456789abcdef.sav")
    shutil.copy(os.path.join(REPLAYS, "continued_game.sav"), mine)  # a save of version 0.32
    downloads = os.path.join(work, "downloads")
    os.makedirs(downloads, exist_ok=True)
    page = Page(CHROMIUM, site.url(), 1280, 900)
    try:
        page.call("Browser.setDownloadBehavior", {"behavior": "allow", "downloadPath": downloads})
        page.wait_for("document.body.dataset.savesLoaded === '1' && document.body.dataset.screen === 'title'", 180)
        chooser = page.call("Runtime.evaluate", {"expression": "document.getElementById('saves-up')"})["result"]
        page.call("DOM.setFileInputFiles", {"objectId": chooser["objectId"], "files": [mine]})
        page.wait_for("Number(document.body.dataset.savesSynced || 0) > 0", 60)
        page.navigate(site.url())
        page.wait_for("document.body.dataset.savesLoaded === '1'", 180)
        page.eval("document.getElementById('saves-down').click()")
        got = os.path.join(downloads, os.path.basename(mine))
        wait_until(lambda: os.path.exists(got) and os.path.getsize(got) == os.path.getsize(mine), 60)
    finally:
        page.close()
    assert open(got, "rb").read() == open(mine, "rb").read()


def test_a_new_version_replaces_the_whole_offline_copy(site, work):
    """A page of the old version runs on the old files only until the player
    starts the new one; then the new cache is the only one."""
    folder = os.path.join(work, "versions")
    shutil.copytree(WEB, folder, ignore=shutil.ignore_patterns("art", "wasm", "*.zip"))
    url = f"http://127.0.0.1:{site.port}/work/versions/index.html"
    cache_names = "caches.keys().then(function (k) { return k.filter(function (n) { return n.indexOf('kerbwick-') === 0; }); })"
    page = Page(CHROMIUM, url, 915, 412, phone=True)
    try:
        page.wait_for("navigator.serviceWorker.controller !== null && document.body.dataset.screen === 'title'", 180)
        old = page.eval(cache_names)
        # The next version: another page script, sealed as the build seals one.
        templates = os.path.join(work, "versions_templates")
        shutil.copytree(os.path.join(ROOT, "src", "platform", "web"), templates, dirs_exist_ok=True)
        with open(os.path.join(templates, "page.js"), "a") as f:
            f.write("\nwindow.kerbwickNext = true;\n")
        subprocess.run(["/usr/bin/python3", os.path.join(ROOT, "scripts", "web-seal.py"), templates, folder, "0.32"],
                       check=True)
        page.navigate(url)
        page.wait_for("document.getElementById('update').style.display === 'block'", 120)
        assert page.eval("window.kerbwickNext === undefined"), "the old version's page runs on a new file"
        assert page.eval("document.body.dataset.screen") is not None
        page.eval("document.getElementById('update-now').click()")
        page.wait_for("window.kerbwickNext === true && document.body.dataset.screen === 'title'", 180)
        new = page.eval(cache_names)
    finally:
        page.close()
    assert len(old) == 1 and len(new) == 1 and new != old, (old, new)


def test_a_game_left_is_continued_after_a_reload_by_touch(site, work):
    """A game ended with Esc is saved; after a reload (the page loads the
    saved games before the game starts) the pad's C continues it, and the
    recording of the continued game verifies natively."""
    page = Page(CHROMIUM, site.url(), 915, 412, phone=True)
    try:
        page.wait_for("document.body.dataset.savesLoaded === '1' && document.body.dataset.screen === 'title'", 180)
        at = {k: page.centre_of(f'#pad [data-key="{k}"]') for k in ("enter", "right", "escape", "c")}
        page.tap(*at["enter"])
        page.wait_for("document.body.dataset.screen === 'street'", 120)
        page.tap(*at["right"], hold=1.0)
        synced = int(page.eval("Number(document.body.dataset.savesSynced || 0)"))
        tap_escape(page, at["escape"])
        page.wait_for("document.body.dataset.ended !== undefined", 60)
        page.wait_for(f"Number(document.body.dataset.savesSynced || 0) > {synced}", 60)  # written back
        page.navigate(site.url())
        page.wait_for("document.body.dataset.savesLoaded === '1' && document.body.dataset.screen === 'title'", 180)
        screens = int(page.eval("Number(document.body.dataset.screens)"))
        page.tap(*at["c"])
        page.wait_for(f"Number(document.body.dataset.screens) > {screens} && document.body.dataset.screen === 'street'",
                      60)
        tap_escape(page, at["escape"])
        page.wait_for("document.body.dataset.ended !== undefined", 60)
        data = recording(page)
    finally:
        page.close()
    path = os.path.join(work, "continued.kwr")
    open(path, "wb").write(data)
    status, line = native_verify(path)
    assert status == 0, line
    # It continued the saved game: the recording holds the save it started from.
    assert "saved_game" in check_tools.replay_dump(path, NATIVE).header and "continue" in keys_of(data)
