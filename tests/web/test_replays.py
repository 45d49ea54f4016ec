# Replays on the page in headless Chromium: a game recorded natively in a
# window verifying, the page's pictures after chosen passes the native
# game's, an altered replay differing where the native game says, a bad
# replay named as such, dropped replays, and the zip for a game host.
import os, random, re, shutil, subprocess, time

import pytest

import check_tools
from check_tools import KEY_LEFT, Xvfb, shots_script
from conftest import CHROMIUM, NATIVE, REPLAYS, WEB, b64, differing_pixels, native_title, own_folders, native_verify
from page import Page

VERDICT = "document.title.indexOf('verify: ') === 0 && document.title !== 'verify: running' && document.title"


def verdict(url, seconds=1800):
    page = Page(CHROMIUM, url)
    try:
        return page.wait_for(VERDICT, seconds)
    finally:
        page.close()


def test_a_game_recorded_natively_in_a_window_verifies_on_the_page(site, work):
    path = os.path.join(work, "window.kwr")
    report = os.path.join(work, "window.report")
    rng = random.Random(23)
    with Xvfb() as x:
        env = dict(x.env, KERBWICK_REPORT=report, **own_folders(work))
        game = subprocess.Popen([os.path.join(NATIVE, "kerbwick"), "--record", path], cwd=work, env=env,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            deadline = time.time() + 120
            while time.time() < deadline and not (os.path.exists(report) and "title" in open(report).read()):
                time.sleep(0.05)
            win = subprocess.run(["xdotool", "search", "--name", "Kerbwick - Rizidaduri"], env=x.env,
                                 capture_output=True, text=True).stdout.split()
            assert win, "no window"
            keys = ["Return"] + [rng.choice(["Left", "Left", "Right", "Down", "Up", "n", "y"]) for _ in range(25)]
            for k in keys + ["Escape", "Escape"]:
                subprocess.run(["xdotool", "key", "--window", win[0], k], env=x.env, capture_output=True)
                time.sleep(rng.uniform(0.1, 0.6))
            game.wait(timeout=60)
        finally:
            game.kill()
            game.wait()
    status, line = native_verify(path)
    assert status == 0, line
    assert verdict(site.url("replay=/work/window.kwr&mode=verify")) == "verify: match"


FRAMES = {"four_cities": [1, 2, 3, 60, 240, 265, 600, 900, 1400],
          "robbery_and_arrest": [1, 100, 400, 700],
          "bar_meeting": [5, 500, 1000, 2000]}


@pytest.mark.parametrize("name", sorted(FRAMES))
def test_the_pictures_after_chosen_passes_are_the_native_games(site, work, name):
    passes = FRAMES[name]
    out = os.path.join(work, "frames_" + name)
    os.makedirs(out, exist_ok=True)
    script = shots_script(os.path.join(REPLAYS, name + ".txt"), passes, out, "native")
    subprocess.run([os.path.join(NATIVE, "kerbwick-scenario"), script], cwd=NATIVE, capture_output=True, timeout=900)
    page = Page(CHROMIUM, site.url(f"bare=1&replay=replays/{name}.kwr&mode=timedemo&shots="
                                   + ",".join(map(str, passes))))
    try:
        page.wait_for("document.body.dataset.ended !== undefined", 900)
        shots = page.eval("window.kerbwickShots")
    finally:
        page.close()
    bad = []
    for p in passes:
        mine = os.path.join(out, f"native_{p}.png")
        if str(p) not in shots or not os.path.exists(mine):
            bad.append(f"pass {p}: no picture ({'web' if str(p) not in shots else 'native'})")
            continue
        n = differing_pixels(mine, b64(shots[str(p)]))
        if n:
            bad.append(f"pass {p}: {n} pixels differ")
    assert not bad


def test_a_replay_altered_differs_at_the_pass_the_native_game_names(site, work):
    # A clock reading changed in the middle of a recording: the first byte,
    # going on from the middle, whose change the native game sees as play
    # going another way.
    data = open(os.path.join(REPLAYS, "four_cities.kwr"), "rb").read()
    altered = os.path.join(work, "altered.kwr")
    for at in range(len(data) // 2, len(data)):
        blob = bytearray(data)
        blob[at] ^= 0x04
        open(altered, "wb").write(blob)
        status, line = native_verify(altered)
        m = re.search(r"differs at pass (\d+)", line)
        if status == 1 and m:
            assert verdict(site.url("replay=/work/altered.kwr&mode=verify")) == f"verify: differs at pass {m.group(1)}"
            return
    pytest.fail("no changed byte made the native game differ")


def test_a_bad_replay_played_says_why(site, work):
    open(os.path.join(work, "garbage.kwr"), "w").write("this is no replay\n")
    page = Page(CHROMIUM, site.url("replay=/work/garbage.kwr"))
    try:
        page.wait_for("document.body.dataset.ended !== undefined", 120)
        text = page.eval("document.getElementById('ended-text').textContent")
    finally:
        page.close()
    assert "not a replay" in text and "status" not in text, text


def drop(page, what):
    """Drops a file onto the page as a file manager would: `what` is a
    script giving its bytes (a promise of an ArrayBuffer or a typed array)."""
    page.eval(f"""Promise.resolve({what}).then(function (bytes) {{
        const data = new DataTransfer();
        data.items.add(new File([bytes], "dropped.kwr"));
        window.dispatchEvent(new DragEvent("drop", {{ dataTransfer: data, bubbles: true, cancelable: true }}));
      }})""")


FOUR_CITIES = "fetch('replays/four_cities.kwr').then(function (r) { return r.arrayBuffer(); })"
ENDED = "document.getElementById('ended').style.display === 'block' && document.getElementById('ended-text').textContent"


def test_a_dropped_replay_plays_and_a_game_under_way_asks_first(site):
    page = Page(CHROMIUM, site.url())
    try:
        page.wait_for("document.body.dataset.screen === 'title'", 180)
        page.key("Enter")
        page.wait_for("document.body.dataset.screen === 'street'", 120)
        drop(page, FOUR_CITIES)
        page.wait_for("document.getElementById('ask').style.display === 'block'", 30)
        page.eval("document.getElementById('ask-no').click()")
        assert page.eval("location.search") == "" and page.eval("document.body.dataset.ended") is None
        drop(page, FOUR_CITIES)
        page.wait_for("document.getElementById('ask').style.display === 'block'", 30)
        page.eval("document.getElementById('ask-yes').click()")
        page.wait_for("location.search === '?replay=dropped' && document.body.dataset.screen === 'street'", 120)
        # Watched at its recorded speed: Escape stops it.
        page.key("Escape")
        assert "The replay has ended." in page.wait_for(ENDED, 60)
    finally:
        page.close()


def test_a_dropped_file_up_to_16_mb_is_kept_and_read(site):
    page = Page(CHROMIUM, site.url())
    try:
        page.wait_for("document.body.dataset.screen === 'title'", 180)
        # Over 16 MB: refused at once, nothing kept.
        drop(page, "new Uint8Array(16 * 1024 * 1024 + 1)")
        assert "over 16 MB" in page.wait_for(ENDED, 30)
        # 12 MB of no replay: kept for the reload (more than a tab's session
        # storage holds), then read by the game, which says what is wrong.
        drop(page, "new Uint8Array(12 * 1024 * 1024).fill(120)")
        page.wait_for("location.search === '?replay=dropped'", 60)
        text = page.wait_for(ENDED, 120)
    finally:
        page.close()
    assert "not a replay" in text, text


def test_the_zip_for_a_game_host_plays_as_it_is(site, work):
    """kerbwick-VERSION-web.zip: index.html at its root, relative paths only,
    few files and short paths; unzipped as it is, the page plays."""
    import zipfile
    zips = [f for f in os.listdir(WEB) if re.fullmatch(r"kerbwick-[0-9.]+-web\.zip", f)]
    assert len(zips) == 1, zips
    with zipfile.ZipFile(os.path.join(WEB, zips[0])) as z:
        names = z.namelist()
        assert "index.html" in names and len(names) < 1000
        for n in names:
            assert not n.startswith("/") and ".." not in n.split("/") and len(n) < 240, n
        for n in ("page.js", "kerbwick.js", "kerbwick.wasm", "kerbwick.data", "sw.js", "manifest.webmanifest",
                  "icon-192.png", "icon-512.png"):
            assert n in names, n
        z.extractall(os.path.join(work, "host"))
    page = Page(CHROMIUM, f"http://127.0.0.1:{site.port}/work/host/index.html?replay=replays/bag_offer.kwr&mode=verify")
    try:
        assert page.wait_for(VERDICT, 600) == "verify: match"
    finally:
        page.close()
