"""The title's list of kept games in the page (headless Chromium), on the
page's own folder: six kept games made by the native scenario runner are
uploaded into it; from the list the third-newest is continued (and only its
file is written when the game ends); one is deleted, asked first, into
deleted/ byte for byte, and brought back from the deleted games, each kept
over a reload."""
import hashlib, os, subprocess

from conftest import CHROMIUM, NATIVE, wait_until
from page import Page

SAVES = "/home/web_user/.local/share/kerbwick"
# (day, city, money), oldest first; each saved five minutes after the one before
GAMES = [(7, 2, 77), (1, 0, 120), (2, 0, 3), (5, 1, 1234), (12, 2, 45000), (30, 3, 250000)]
T0 = 1767400000


def make_saves(work):
    """The games' files, oldest first."""
    folder = os.path.join(work, "kept-saves")
    os.makedirs(folder, exist_ok=True)
    names = []
    for i, (day, city, money) in enumerate(GAMES):
        script = os.path.join(work, "kept-make%d.txt" % i)
        lines = ["seed %d" % (i + 1), "set day_number %d" % day, "set money %d" % money]
        lines += ["city %d" % city] if city else []
        lines += ["pass 3", "save %s/ %d" % (folder, T0 + 300 * i)]
        open(script, "w").write("\n".join(lines) + "\n")
        before = set(os.listdir(folder))
        r = subprocess.run([os.path.join(NATIVE, "kerbwick-scenario"), script], cwd=NATIVE, capture_output=True,
                           text=True)
        assert r.returncode == 0, r.stdout
        made = set(os.listdir(folder)) - before
        assert len(made) == 1, made
        names += list(made)
    return folder, names


def files_in(page, folder):
    """{name: md5} of the page's folder (its .sav files)."""
    listing = page.eval(f"Module.FS.analyzePath('{folder}').exists ? Module.FS.readdir('{folder}')"
                        ".filter(function (n) {{ return /\\.sav$/.test(n); }}) : []")
    out = {}
    for name in listing:
        data = page.eval(f"Array.from(Module.FS.readFile('{folder}/{name}'))")
        out[name] = hashlib.md5(bytes(data)).hexdigest()
    return out


def at_title(page, site):
    page.navigate(site.url())
    page.wait_for("document.body.dataset.savesLoaded === '1' && document.body.dataset.screen === 'title'", 180)


def press(page, *keys):
    for k in keys:
        page.key(k)
        page.eval("new Promise(function (r) { setTimeout(r, 150); })")  # the title and the list look every 0.1 s


def test_the_list_continues_deletes_and_brings_back_in_the_page(site, work):
    folder, names = make_saves(work)
    md5 = {n: hashlib.md5(open(os.path.join(folder, n), "rb").read()).hexdigest() for n in names}
    page = Page(CHROMIUM, site.url(), 1280, 900)
    try:
        page.wait_for("document.body.dataset.savesLoaded === '1' && document.body.dataset.screen === 'title'", 180)
        chooser = page.call("Runtime.evaluate", {"expression": "document.getElementById('saves-up')"})["result"]
        page.call("DOM.setFileInputFiles", {"objectId": chooser["objectId"],
                                            "files": [os.path.join(folder, n) for n in names]})
        page.wait_for("Number(document.body.dataset.savesSynced || 0) > 0", 60)
        at_title(page, site)
        assert files_in(page, SAVES) == md5, "the six games are in the page's folder as they came"

        # the third-newest, continued from the list; the game ended by Esc saves it alone
        press(page, "ArrowDown", "Enter")
        page.wait_for("document.body.dataset.screen === 'kept games'", 60)
        press(page, "ArrowDown", "ArrowDown", "Enter")
        page.wait_for("document.body.dataset.screen === 'street'", 60)
        synced = int(page.eval("Number(document.body.dataset.savesSynced || 0)"))
        press(page, "Escape")
        page.wait_for(f"document.body.dataset.ended !== undefined && Number(document.body.dataset.savesSynced) > {synced}",
                      60)
        after = files_in(page, SAVES)
        changed = [n for n in names if after.get(n) != md5[n]]
        third_newest = names[-3]
        assert changed == [third_newest], f"only the third-newest game's file was saved again: {changed}"
        md5 = after

        # deleted after asking: No first, then Yes; the newest (the game just
        # played, saved last) goes into deleted/
        at_title(page, site)
        press(page, "ArrowDown", "Enter")
        page.wait_for("document.body.dataset.screen === 'kept games'", 60)
        press(page, "ArrowRight", "Enter")
        page.wait_for("document.body.dataset.screen === 'delete asked'", 60)
        press(page, "n")
        page.wait_for("document.body.dataset.screen === 'kept games'", 60)
        assert files_in(page, SAVES) == md5, "No keeps every game"
        synced = int(page.eval("Number(document.body.dataset.savesSynced || 0)"))
        press(page, "Enter", "ArrowRight", "Enter")
        page.wait_for(f"Number(document.body.dataset.savesSynced || 0) > {synced}", 60)
        newest = third_newest
        at_title(page, site)  # over a reload
        binned = files_in(page, SAVES + "/deleted")
        assert newest not in files_in(page, SAVES)
        assert list(binned.values()) == [md5[newest]] and list(binned)[0].endswith("-" + newest), binned

        # brought back from the deleted games
        press(page, "ArrowDown", "Enter")
        page.wait_for("document.body.dataset.screen === 'kept games'", 60)
        synced = int(page.eval("Number(document.body.dataset.savesSynced || 0)"))
        press(page, "ArrowRight", "ArrowRight", "Enter")
        page.wait_for("document.body.dataset.screen === 'deleted games'", 60)
        press(page, "Enter")
        page.wait_for(f"Number(document.body.dataset.savesSynced || 0) > {synced}", 60)
        at_title(page, site)
        assert files_in(page, SAVES) == md5, "every game is back as it was"
        assert files_in(page, SAVES + "/deleted") == {}
    finally:
        page.close()


