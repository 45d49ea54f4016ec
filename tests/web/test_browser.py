# The page in each browser (ctest runs this module once for Chromium, once
# for Firefox ESR: KERBWICK_BROWSER): the title pixel for pixel, every
# recorded game verifying, keys playing a game that verifies natively, a
# game saved on leaving the page, two tabs keeping both their games, uploads
# checked as the game checks a save, every fault of the files named with a
# retry, half-uploaded versions never taken, and one download a visit.
import json, os, re, shutil, struct, subprocess, time

import pytest

import check_tools
from browsers import KIND, open_browser
from check_tools import KEY_LEFT
from conftest import NATIVE, REPLAYS, WEB, b64, differing_pixels, native_title, native_verify

VERDICT = "document.title.indexOf('verify: ') === 0 && document.title !== 'verify: running' && document.title"
SAVES = "/home/web_user/.local/share/kerbwick"
TITLE = "document.body.dataset.screen === 'title'"
READY = "document.body.dataset.savesLoaded === '1' && " + TITLE
STREET = "document.body.dataset.screen === 'street'"
ENDED = "document.body.dataset.ended !== undefined"
RECORDING = "btoa(String.fromCharCode.apply(null, Module.FS.readFile('/kerbwick.kwr')))"
SAVE_FILES = f"Module.FS.readdir('{SAVES}').filter(function (n) {{ return /\\.sav$/.test(n); }}).sort()"
OPTIONS = "document.body.dataset.screen === 'options'"
CANVAS = "document.getElementById('canvas').toDataURL('image/png')"
SETTINGS = f"Module.FS.readFile('{SAVES}/settings.ini', {{encoding: 'utf8'}})"
SEAL = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "web-seal.py")
TEMPLATES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "src", "platform", "web")


def folder_url(site, name, query=""):
    return f"http://127.0.0.1:{site.port}/work/{name}/index.html" + ("?" + query if query else "")


def copy_site(work, name):
    """The web folder copied under /work/NAME (a site of its own)."""
    folder = os.path.join(work, name)
    shutil.rmtree(folder, ignore_errors=True)
    shutil.copytree(WEB, folder, ignore=shutil.ignore_patterns("art", "wasm", "*.zip"))
    return folder


def seal(folder):
    """Writes the folder's lists anew, as the build does for a new version."""
    subprocess.run(["/usr/bin/python3", SEAL, TEMPLATES, folder, "0.32"], check=True)


def next_version(folder):
    """Another version of the game in `folder`: its wasm, data and page all
    changed (a custom section more in the wasm, bytes past the pictures in
    the data), sealed as the build seals one."""
    with open(os.path.join(folder, "kerbwick.wasm"), "ab") as f:
        name, payload = b"kerbwick-next", b"\x01" * 8
        body = bytes([len(name)]) + name + payload
        f.write(b"\x00" + bytes([len(body)]) + body)
    with open(os.path.join(folder, "kerbwick.data"), "ab") as f:
        f.write(b"\x00" * 16)
    seal(folder)


def cut(path):
    data = open(path, "rb").read()
    open(path, "wb").write(data[:len(data) // 2])


def flip(path, at):
    data = bytearray(open(path, "rb").read())
    data[at] ^= 0x55
    open(path, "wb").write(data)


def play_and_leave(b, walk=1.0):
    """A new game from the title: a walk, then Escape; its recording."""
    b.wait_for(READY, 180)
    b.key("Enter")
    b.wait_for(STREET, 120)
    b.key("ArrowRight", hold=walk)
    b.key("Escape")
    b.wait_for(ENDED, 60)
    b.wait_for("Number(document.body.dataset.savesSynced || 0) > 0", 60)
    return b64(b.js(RECORDING))


def continue_saved(b):
    """C on the title continues the kept game onto its street (paused, when
    it was saved paused: a game in a tab behind pauses itself)."""
    b.wait_for(READY, 180)
    screens = int(b.js("Number(document.body.dataset.screens)"))
    b.key("c")
    b.wait_for(f"Number(document.body.dataset.screens) > {screens} && ({STREET} ||"
               " document.body.dataset.screen === 'paused')", 60)


def test_title_pixel_for_pixel(site, work):
    b = open_browser(site.url("bare=1"))
    try:
        b.wait_for(TITLE, 180)
        shown = b.canvas_png()
        title = b.js("document.title")
    finally:
        b.close()
    open(os.path.join(work, f"title_{KIND}.png"), "wb").write(shown)
    assert differing_pixels(native_title(work), shown) == 0
    assert title == "Kerbwick: Rizidaduri"


@pytest.mark.parametrize("kwr", sorted(f for f in os.listdir(REPLAYS) if f.endswith(".kwr")))
def test_every_recorded_game_verifies_on_the_page(site, kwr):
    b = open_browser(site.url(f"replay=replays/{kwr}&mode=verify"))
    try:
        assert b.wait_for(VERDICT, 1800) == "verify: match"
    finally:
        b.close()


def test_keys_play_a_game_whose_recording_verifies_natively(site, work):
    b = open_browser(site.url("bare=1"))
    try:
        b.wait_for(TITLE, 180)
        b.key("Enter")
        b.wait_for(STREET, 120)
        b.key("ArrowLeft", hold=1.0)
        title = b.js("document.title")
        b.key("Escape")
        b.wait_for(ENDED, 60)
        data = b64(b.js(RECORDING))
    finally:
        b.close()
    assert title == "Kerbwick: Rizidaduri", "the page's title while playing"
    path = os.path.join(work, f"keys_{KIND}.kwr")
    open(path, "wb").write(data)
    status, line = native_verify(path)
    assert status == 0, line
    # The same game without its Left key: the native game finds him elsewhere.
    lefts, moved, line = check_tools.key_walked_him(NATIVE, data, KEY_LEFT, path + ".without_left")
    assert lefts == 1 and moved, line[:200]


def test_a_reload_four_seconds_into_a_new_game_continues_it(site, work):
    """No hour of the game has passed (no save of its own yet): the page's
    reload saves it, and C continues it; the continued game's recording
    holds that save and verifies natively."""
    b = open_browser(site.url(), 1280, 900)
    try:
        b.wait_for(READY, 180)
        assert b.js(SAVE_FILES) == []
        b.key("Enter")
        b.wait_for(STREET, 120)
        b.key("ArrowRight", hold=4.0)
        b.navigate(site.url())
        continue_saved(b)
        b.key("Escape")
        b.wait_for(ENDED, 60)
        data = b64(b.js(RECORDING))
        files = b.js(SAVE_FILES)
    finally:
        b.close()
    assert len(files) == 1, files
    path = os.path.join(work, f"reloaded_{KIND}.kwr")
    open(path, "wb").write(data)
    status, line = native_verify(path)
    assert status == 0, line
    assert "saved_game" in check_tools.replay_dump(path, NATIVE).header


def test_two_tabs_keep_both_games(site, work):
    """A game in each of two tabs at once, left in either order: both are
    kept, and a reload finds them both."""
    first = open_browser(site.url(), 1280, 900)
    try:
        first.wait_for(READY, 180)
        first.key("Enter")
        first.wait_for(STREET, 120)
        second = first.new_tab(site.url())
        second.wait_for(READY, 180)
        second.key("Enter")
        second.wait_for(STREET, 120)
        second.key("ArrowLeft", hold=0.5)
        second.key("Escape")
        second.wait_for(ENDED + " && Number(document.body.dataset.savesSynced || 0) > 0", 60)
        second.close()
        first.key("ArrowRight", hold=0.5)
        first.key("Escape")
        first.wait_for(ENDED + " && Number(document.body.dataset.savesSynced || 0) > 0", 60)
        first.navigate(site.url())
        first.wait_for(READY, 180)
        files = first.js(SAVE_FILES)
    finally:
        first.close()
    assert len(files) == 2, files


def test_a_game_open_in_one_tab_is_not_offered_in_another_until_it_is_left(site, work):
    """Tab one continues the kept game; tab two sees it held (its title
    offers it not, and says so); once tab one leaves it, tab two's folder
    has tab one's last save of it at once, its title offers it without a
    reload, and tab two continues it from there."""
    first = open_browser(site.url(), 1280, 900)
    try:
        play_and_leave(first)
        name = first.js(SAVE_FILES)[0]
        lock = f"{SAVES}/.game-{name[len('game-'):-len('.sav')]}.lock"
        held = f"Module.kerbwickHold({lock!r}, 2)"
        first.navigate(site.url())
        continue_saved(first)
        second = first.new_tab(site.url())
        second.wait_for(READY, 180)
        assert second.js(held) == 1, "the other tab's game is held"
        offering_none = second.js(CANVAS)
        first.key("ArrowRight", hold=0.5)
        first.key("Escape")
        first.wait_for(ENDED + " && Number(document.body.dataset.savesSynced || 0) > 0", 60)
        last = first.js(f"btoa(String.fromCharCode.apply(null, Module.FS.readFile('{SAVES}/{name}')))")
        second.wait_for(f"{held} === 0 && btoa(String.fromCharCode.apply(null, Module.FS.readFile('{SAVES}/{name}')))"
                        f" === {last!r}", 60)
        # The title takes its offer again once the game is let go.
        offering = second.wait_for(f"document.body.dataset.screen === 'title' && {CANVAS} !== {offering_none!r}"
                                   f" && {CANVAS}", 60)
        open(os.path.join(work, f"second_tab_offers_{KIND}.png"), "wb").write(b64(offering))
        continue_saved(second)
        second.key("Escape")
        second.wait_for(ENDED, 60)
        data = b64(second.js(RECORDING))
        second.close()
    finally:
        first.close()
    path = os.path.join(work, f"second_tab_{KIND}.kwr")
    open(path, "wb").write(data)
    status, line = native_verify(path)
    assert status == 0, line
    assert b64(last) in data, "tab two continued tab one's last save"


def stage_uploads(work, save):
    """The files an upload check is given: name, bytes, what the page says."""
    png = open(os.path.join(WEB, "icon.png"), "rb").read()
    cases = [
        ("game-0000000000000001.sav", save, r"kept$"),
        ("a copy of my game.sav", save, r"here already"),
        ("cut.sav", save[:len(save) // 2], r"not kept, .*cut"),
        ("damaged.sav", save[:100] + bytes([save[100] ^ 0x40]) + save[101:], r"not kept, .*(damaged|CRC|checksum)"),
        ("empty.sav", b"", r"not kept, .*empty"),
        ("picture.sav", png, r"not kept, .*(not a save|not a saved)"),
        ("huge.sav", b"\x00" * (2 * 1024 * 1024), r"not kept, it is over 1 MB"),
    ]
    os.makedirs(os.path.join(work, "uploads"), exist_ok=True)
    for name, data, _ in cases:
        open(os.path.join(work, "uploads", name), "wb").write(data)
    return cases


UPLOAD = """Promise.all(%s.map(function (n) {
    return fetch('/work/uploads/' + encodeURIComponent(n)).then(function (r) { return r.arrayBuffer(); })
      .then(function (b) { return new File([b], n); }); })).then(function (files) {
    const data = new DataTransfer();
    files.forEach(function (f) { data.items.add(f); });
    const input = document.getElementById('saves-up');
    input.files = data.files;
    input.dispatchEvent(new Event('change'));
    return true; })"""
STORED = """new Promise(function (resolve) { const o = indexedDB.open('kerbwick-files');
    o.onsuccess = function () { const r = o.result.transaction('files').objectStore('files').getAllKeys();
      r.onsuccess = function () { o.result.close(); resolve(r.result.sort()); }; }; })"""


def test_uploads_are_checked_as_the_game_checks_a_save(site, work):
    b = open_browser(site.url(), 1280, 900)
    try:
        play_and_leave(b)
        own = b.js(SAVE_FILES)
        save = b64(b.js(f"btoa(String.fromCharCode.apply(null, Module.FS.readFile('{SAVES}/{own[0]}')))"))
        # The same game as another's: its bytes under another name are the game itself.
        other = bytearray(save)
        b.navigate(site.url())
        b.wait_for(READY, 180)
        b.js(f"Module.FS.unlink('{SAVES}/{own[0]}'), Module.kerbwickSaved(), true")
        b.wait_for(f"({SAVE_FILES}).length === 0 && Number(document.body.dataset.savesSynced || 0) > 0", 60)
        cases = stage_uploads(work, bytes(other))
        b.js(UPLOAD % json.dumps([c[0] for c in cases]))
        b.wait_for("document.body.dataset.uploaded === '1'", 60)
        lines = b.js("Array.from(document.querySelectorAll('#notice-text div')).map(function (d) { return d.textContent; })")
        shown = b.js("document.getElementById('notice').style.display")
        b.wait_for("Number(document.body.dataset.savesSynced || 0) > 1", 60)
        b.navigate(site.url())
        b.wait_for(READY, 180)
        files = b.js(SAVE_FILES)
        stored = b.js(STORED)
    finally:
        b.close()
    assert shown == "block"
    for name, _, says in cases:
        line = next((l for l in lines if l.startswith(name + ":")), None)
        assert line and re.search(says, line, re.I), (name, line, lines)
    assert files == ["game-0000000000000001.sav"], files
    assert [k for k in stored if k.endswith(".sav")] == files, stored


# How the page fails when its files do (a first visit: no offline copy):
# the file named, with the reason, and a retry.
FAULTS = [
    ("cut_wasm", lambda f: cut(os.path.join(f, "kerbwick.wasm")), None, r"kerbwick\.wasm came short"),
    ("cut_data", lambda f: cut(os.path.join(f, "kerbwick.data")), None, r"kerbwick\.data came short"),
    ("damaged_data", lambda f: flip(os.path.join(f, "kerbwick.data"), 5000), None,
     r"kerbwick\.data is not the file this version"),
    ("no_js", lambda f: os.remove(os.path.join(f, "kerbwick.js")), None, r"kerbwick\.js could not be fetched: 404"),
    ("no_data", lambda f: os.remove(os.path.join(f, "kerbwick.data")), None, r"kerbwick\.data could not be fetched: 404"),
    ("stalled_data", None, "kerbwick.data", r"kerbwick\.data stopped coming"),
    ("old_data_new_page", lambda f: (next_version(f), shutil.copy(os.path.join(WEB, "kerbwick.data"), f)), None,
     r"kerbwick\.data came short .* another version's"),
]


@pytest.mark.parametrize("name,spoil,stall,says", FAULTS, ids=[f[0] for f in FAULTS])
def test_a_fault_of_the_files_is_named_with_a_retry(site, work, name, spoil, stall, says):
    folder = copy_site(work, f"fault_{KIND}_{name}")
    if spoil:
        spoil(folder)
    if stall:
        site.stalls.add(f"/work/fault_{KIND}_{name}/{stall}")
    b = open_browser(folder_url(site, os.path.basename(folder)))
    try:
        text = b.wait_for("document.getElementById('status').className === 'error'"
                          " && document.getElementById('status-text').textContent", 90)
        retry = b.js("getComputedStyle(document.getElementById('retry')).display")
    finally:
        b.close()
        site.stalls.clear()
    assert re.search(says, text), text
    assert retry != "none"


def test_a_picture_that_does_not_decode_is_named_and_the_game_goes_on(site, work):
    folder = copy_site(work, f"picture_{KIND}")
    js = open(os.path.join(folder, "kerbwick.js")).read()
    m = re.search(r'"filename":"/gfx/title2\.png","start":(\d+)', js)
    flip(os.path.join(folder, "kerbwick.data"), int(m.group(1)) + 40)  # inside the PNG's picture data
    seal(folder)
    b = open_browser(folder_url(site, os.path.basename(folder)))
    try:
        b.wait_for(TITLE, 180)
        note = b.wait_for("document.getElementById('notice').style.display === 'block'"
                          " && document.getElementById('notice-text').textContent", 60)
        retry = b.js("getComputedStyle(document.getElementById('notice-retry')).display")
        b.js("document.getElementById('notice-ok').click(), true")
        b.key("Enter")
        b.wait_for(STREET, 120)  # the game goes on
    finally:
        b.close()
    assert "could not be read" in note and "title2.png" in note, note
    assert retry != "none"


@pytest.mark.parametrize("replay", ["http://127.0.0.2:9/four_cities.kwr", "data:application/octet-stream;base64,S1dSUA=="])
def test_a_replay_of_another_site_is_never_played(site, replay):
    from urllib.parse import quote
    b = open_browser(site.url(f"replay={quote(replay, safe='')}&mode=verify"))
    try:
        assert re.match(r"^verify: error the replay .* is not a file of this site", b.wait_for(VERDICT, 60))
    finally:
        b.close()


CONTROLLED = "navigator.serviceWorker.controller !== null"
KEPT_VERSION = """caches.keys().then(function (k) { return k.filter(function (n) { return n.indexOf('kerbwick-') === 0; }); })"""


def test_a_half_uploaded_version_is_never_taken(site, work):
    """A returning player's page while a new version is being uploaded, in
    any order (the wasm cut, the data cut, the new page beside the old
    data): the old version keeps playing and its saved game continues; once
    the upload is whole the new version is offered, and runs."""
    name = f"deploy_{KIND}"
    live = copy_site(work, name)
    new = copy_site(work, name + "_next")
    next_version(new)
    b = open_browser(folder_url(site, name), 1280, 900)
    try:
        b.wait_for(CONTROLLED + " && " + READY, 180)
        old = b.js("document.body.dataset.version")
        play_and_leave(b)
        partial = [
            ("cut wasm", ["index.html", "page.js", "sw.js"], "kerbwick.wasm"),
            ("cut data", ["index.html", "page.js", "sw.js", "kerbwick.wasm"], "kerbwick.data"),
            ("new page with the old data", ["index.html", "page.js", "sw.js", "kerbwick.wasm", "kerbwick.js"], None),
        ]
        for refused, (what, whole, halved) in enumerate(partial, 1):
            for f in whole:
                shutil.copy(os.path.join(new, f), live)
            if halved:
                shutil.copy(os.path.join(new, halved), live)
                cut(os.path.join(live, halved))
            b.navigate(folder_url(site, name))
            b.wait_for(READY, 180)
            b.js("navigator.serviceWorker.getRegistration().then(function (r) { return r.update(); }).then("
                 "function () { return true; }, function () { return true; })")
            b.wait_for(f"Number(document.body.dataset.updateRefused || 0) >= 1", 120)
            assert b.js("document.body.dataset.version") == old, what
            assert b.js("document.getElementById('update').style.display") != "block", what
            assert len(b.js(KEPT_VERSION)) == 1, what
            continue_saved(b)
            b.key("Escape")
            b.wait_for(ENDED, 60)
        # The upload done: the next visit offers the new version, and it runs.
        for f in os.listdir(new):
            if os.path.isfile(os.path.join(new, f)):
                shutil.copy(os.path.join(new, f), live)
        b.navigate(folder_url(site, name))
        b.wait_for("document.body.dataset.update === 'offered'", 180)
        b.js("document.getElementById('update-now').click(), true")
        b.wait_for(f"document.body.dataset.version !== '{old}' && " + READY, 180)
        kept = b.js(KEPT_VERSION)
        continue_saved(b)
    finally:
        b.close()
    assert len(kept) == 1 and kept[0] != "kerbwick-" + old, kept


def test_a_first_visit_downloads_each_file_once(site, work):
    name = f"once_{KIND}"
    copy_site(work, name)
    site.requests.clear()
    b = open_browser(folder_url(site, name), 1280, 900)
    try:
        b.wait_for(CONTROLLED + " && " + READY, 180)
        cached = b.js(KEPT_VERSION + ".then(function (k) { return caches.open(k[0]); })"
                      ".then(function (c) { return c.keys(); }).then(function (r) { return r.length; })")
    finally:
        b.close()
    asked = [r.rsplit("/", 1)[1] for r in site.requests if r.startswith(f"/work/{name}/")]
    counts = {f: asked.count(f) for f in set(asked)}
    assert cached == 9
    assert all(n == 1 for n in counts.values()), counts
    for f in ("index.html", "page.js", "kerbwick.js", "kerbwick.wasm", "kerbwick.data", "sw.js"):
        assert counts.get(f) == 1, (f, counts)



def options_as_shown(b, keys=()):
    """The options screen from the title's menu (New game, Kept games,
    Options), its picture as it opens; then `keys` pressed there and Esc
    back to the title. The picture and the settings file after."""
    b.wait_for(READY, 180)
    screens = int(b.js("Number(document.body.dataset.screens)"))
    for k in ("ArrowDown", "ArrowDown", "Enter"):
        b.key(k)
    b.wait_for(f"Number(document.body.dataset.screens) > {screens} && {OPTIONS}", 60)
    shown = b.js(CANVAS)
    synced = int(b.js("Number(document.body.dataset.savesSynced || 0)"))
    for k in list(keys) + ["Escape"]:
        b.key(k)
    b.wait_for(TITLE, 60)
    if keys:
        b.wait_for(f"Number(document.body.dataset.savesSynced || 0) > {synced}", 60)  # the settings written back
    return b64(shown), b.js(f"Module.FS.analyzePath('{SAVES}/settings.ini').exists ? {SETTINGS} : ''")


def test_settings_are_as_set_after_a_reload_and_an_offline_start(site, work):
    """Whole pixels and a game speed of 50 % set on the options screen: after
    a reload, and after a start with the site off the network (the offline
    copy), the page shows whole pixels, the options screen opens showing
    both as set, and the settings file holds them."""
    b = open_browser(site.url(), 1280, 900)
    seen = {}
    try:
        # Scale, Fullscreen, Whole pixels only (Right: yes), Language, Game speed (Left five times: 50 %).
        default, written = options_as_shown(b, ["ArrowDown", "ArrowDown", "ArrowRight", "ArrowDown", "ArrowDown"]
                                            + ["ArrowLeft"] * 5)
        b.wait_for("navigator.serviceWorker.controller !== null", 120)
        b.navigate(site.url())
        b.wait_for(READY + " && document.body.dataset.wholePixels === 'yes'", 180)
        seen["reload"] = options_as_shown(b)
        site.stop()
        try:
            b.navigate(site.url())
            b.wait_for(READY + " && document.body.dataset.wholePixels === 'yes'", 180)
            seen["offline"] = options_as_shown(b)
        finally:
            site.start()
    finally:
        b.close()
    assert re.search(r"^whole_pixels = yes$", written, re.M) and re.search(r"^speed = 50$", written, re.M), written
    for when, (shown, settings) in seen.items():
        open(os.path.join(work, f"options_{when}_{KIND}.png"), "wb").write(shown)
        assert settings == written, f"{when}: the settings file as the options screen wrote it"
        assert differing_pixels(shown, default) > 0, f"{when}: the options screen shows what was set"
    assert differing_pixels(seen["reload"][0], seen["offline"][0]) == 0, "the same settings shown offline"
