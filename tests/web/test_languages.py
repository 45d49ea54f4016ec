# The page in the player's language: the page's own words (its bar, its
# notes, its questions) and the game's in the same one, as the game chooses
# it (the browser's languages, the first the game speaks, else English; the
# options screen's choice over them, and at once when its Language row
# changes), from the first words the page shows; and on a phone every
# translated word inside its button.
import json, os

import pytest

from browsers import Chromium, open_browser
from conftest import CHROMIUM, b64, differing_pixels, native_title
from page import Page

SAVES = "/home/web_user/.local/share/kerbwick"
# The game has said its language and shows its title; the saves' note is there.
READY = ("document.body.dataset.screen === 'title' && document.body.dataset.language"
         " && document.body.dataset.savesLoaded === '1' && document.getElementById('saves-note').textContent")
CANVAS = "document.getElementById('canvas').toDataURL('image/png')"
WORDS = """JSON.stringify({ lang: document.documentElement.lang, game: document.body.dataset.language,
  bar: Array.from(document.querySelectorAll('#bar button, #bar label')).map(function (e) { return e.textContent.trim(); }),
  tips: Array.from(document.querySelectorAll('[data-title]')).map(function (e) { return e.title; }),
  keys: document.getElementById('keys').textContent, note: document.getElementById('saves-note').textContent,
  pad: Array.from(document.querySelectorAll('[data-label]')).map(function (e) { return e.getAttribute('aria-label'); }) })"""

# The browser's languages; the language the page and the game speak; the
# page's first words, a word of its bar and the start of its note about the
# saved games.
CASES = [
    ("fi-FI,fi", "fi", "Ladataan\u2026", "Koko näyttö", "Tallennetut pelit"),
    ("sv-FI,sv", "sv", "Laddar\u2026", "Helskärm", "Sparade spel"),
    ("de-DE,sv-SE,en", "sv", "Laddar\u2026", "Helskärm", "Sparade spel"),  # the first of them the game speaks
    ("de-DE,de", "en", "Loading\u2026", "Full screen", "Saved games"),
    ("en-GB", "en", "Loading\u2026", "Full screen", "Saved games"),
]
BROWSERS = ["chromium", "firefox"]

# What the page says first, before any of the game's files arrived: its
# language, and the words on its screen (the status line's).
FIRST = """document.addEventListener("DOMContentLoaded", function () {
  window.kerbwickFirstWords = [document.documentElement.lang, document.getElementById("status-text").textContent];
});"""


@pytest.fixture(scope="module")
def english(site):
    """The page's words in English."""
    b = open_browser(site.url(), 1280, 900, kind="chromium")
    try:
        b.wait_for(READY, 180)
        return json.loads(b.js(WORDS))
    finally:
        b.close()


@pytest.fixture(scope="module")
def titles(work):
    return {code: native_title(work, ("--lang", code)) for code in ("en", "fi", "sv")}


@pytest.mark.parametrize("kind", BROWSERS)
@pytest.mark.parametrize("languages,code,loading,full_screen,note", CASES, ids=[c[0] for c in CASES])
def test_the_page_and_the_game_speak_the_browsers_language(site, work, english, titles, kind, languages, code,
                                                           loading, full_screen, note):
    # (Chromium is told to note the page's first words; Firefox has no such hook here.)
    b = (Chromium(None, 0, 0, page=Page(CHROMIUM, site.url(), 1280, 900, before=FIRST, languages=languages))
         if kind == "chromium" else open_browser(site.url(), 1280, 900, kind=kind, languages=languages))
    try:
        b.wait_for(READY, 180)
        words = json.loads(b.js(WORDS))
        title = b.js(CANVAS)
        first = b.js("window.kerbwickFirstWords || null")
    finally:
        b.close()
    if kind == "chromium":
        assert first == [code, loading], "the page's first words are in the game's language"
    shot = os.path.join(work, f"title_{kind}_{languages}.png")
    open(shot, "wb").write(b64(title))
    assert (words["lang"], words["game"]) == (code, code)
    assert full_screen in words["bar"], words["bar"]
    assert words["note"].startswith(note), words["note"]
    # The game's title, drawn in its language, exactly as the native game draws it.
    assert differing_pixels(titles[code], shot) == 0, f"the title is not the native game's title in {code}"
    if code != "en":
        # Not one of the page's own words is left in English.
        for part in ("bar", "tips", "pad"):
            same = [w for w, e in zip(words[part], english[part]) if w == e and w != "OK"]
            assert not same, f"{part}: still in English: {same}"
        assert words["keys"] != english["keys"]
        assert "Enter" in words["keys"] and "Esc" in words["keys"], "the keys stay the keys"


def test_the_options_screens_language_wins_and_is_the_first_said_after(site, work):
    """The player chose Swedish in a Finnish browser: the game speaks it,
    the page with it, and from the first word of the next visit on."""
    page = Page(CHROMIUM, site.url(), 1280, 900, before=FIRST, languages="fi-FI,fi")
    try:
        page.wait_for(READY, 180)
        assert page.eval("window.kerbwickFirstWords") == ["fi", "Ladataan\u2026"]
        # The options screen's Language row, as it writes it.
        page.eval(f"Module.FS.writeFile('{SAVES}/settings.ini', '[window]\\nlanguage = sv\\n')")
        synced = int(page.eval("Number(document.body.dataset.savesSynced || 0)"))
        page.eval("Module.kerbwickSaved()")
        page.wait_for(f"Number(document.body.dataset.savesSynced || 0) > {synced}", 60)
        for visit in ("the first after", "the next"):
            page.eval("window.kerbwickOld = true")
            page.navigate(site.url())
            page.wait_for("!window.kerbwickOld && " + READY, 180)
            said = page.eval("[document.body.dataset.language, document.documentElement.lang,"
                             " document.getElementById('fullscreen').textContent,"
                             " document.getElementById('saves-note').textContent.slice(0, 12),"
                             " document.getElementById('status-text').textContent]")
            first = page.eval("window.kerbwickFirstWords")
            # The words said before the game spoke are said again in its
            # language (the status line's, hidden since the first frame).
            assert said == ["sv", "sv", "Helskärm", "Sparade spel", "Laddar\u2026"], (visit, said)
            if visit == "the next":
                assert first == ["sv", "Laddar\u2026"], first
        # Back to the system's: the browser's Finnish again.
        page.eval(f"Module.FS.writeFile('{SAVES}/settings.ini', '[window]\\nlanguage =\\n')")
        synced = int(page.eval("Number(document.body.dataset.savesSynced || 0)"))
        page.eval("Module.kerbwickSaved()")
        page.wait_for(f"Number(document.body.dataset.savesSynced || 0) > {synced}", 60)
        for _ in range(2):
            page.eval("window.kerbwickOld = true")
            page.navigate(site.url())
            page.wait_for("!window.kerbwickOld && " + READY, 180)
        assert page.eval("window.kerbwickFirstWords") == ["fi", "Ladataan\u2026"]
        assert page.eval("document.body.dataset.language") == "fi"
    finally:
        page.close()


# Every element shown that is wider inside than its box (its words spill
# out) or that reaches past the screen's edges.
SPILLS = """(function () {
  const out = [];
  document.querySelectorAll(%s).forEach(function (e) {
    if (!e.getClientRects().length || getComputedStyle(e).visibility === "hidden") return;
    const r = e.getBoundingClientRect();
    const name = (e.id || e.dataset.text || e.tagName) + " " + JSON.stringify(e.textContent.trim().slice(0, 40));
    if (e.scrollWidth > e.clientWidth + 1 && e.clientWidth > 0) out.push(name + ": " + e.scrollWidth + " > " + e.clientWidth);
    if (r.left < -0.5 || r.right > innerWidth + 0.5) out.push(name + ": off the screen " + r.left + ".." + r.right);
  });
  return out;
})()"""
BAR = json.dumps("#bar, #bar *")
DIALOG = json.dumps("#ask, #ask *, #update, #update *")


@pytest.mark.parametrize("languages", ["fi-FI,fi", "sv-FI,sv", "en-US"])
def test_on_a_phone_every_word_stays_inside_its_button(site, work, languages):
    page = Page(CHROMIUM, site.url(), 360, 640, phone=True, languages=languages)
    try:
        page.wait_for(READY, 180)
        page.tap(*page.centre_of("#menu"))
        page.wait_for("getComputedStyle(document.getElementById('bar')).display === 'flex'", 30)
        bar = page.eval(SPILLS % BAR)
        open(os.path.join(work, f"phone_menu_{languages}.png"), "wb").write(page.screenshot_png())
        page.tap(*page.centre_of("#menu"))
        # The pad's Esc on the title asks; the offer of a new version has its
        # own two buttons (shown beside it here: it comes only with one).
        page.tap(*page.centre_of('#pad [data-key="escape"]'))
        page.wait_for("document.getElementById('ask').style.display === 'block'", 30)
        page.eval("document.getElementById('update').style.display = 'block'")
        dialogs = page.eval(SPILLS % DIALOG)
        open(os.path.join(work, f"phone_ask_{languages}.png"), "wb").write(page.screenshot_png())
        page.tap(*page.centre_of("#ask-no"))
    finally:
        page.close()
    assert not bar, bar
    assert not dialogs, dialogs


def test_the_options_screens_language_row_changes_the_pages_words_at_once(site):
    """In a Finnish browser, the Language row stepped from the system's
    through each language: the page's words follow the game's at each step,
    on the options screen, and stay after it."""
    b = open_browser(site.url(), 1280, 900, kind="chromium", languages="fi-FI,fi")
    steps = [("en", "Full screen"), ("fi", "Koko näyttö"), ("sv", "Helskärm")]  # after the system's
    try:
        b.wait_for(READY, 180)
        assert b.js("document.documentElement.lang") == "fi"
        screens = int(b.js("Number(document.body.dataset.screens)"))
        for k in ("ArrowDown", "ArrowDown", "Enter"):  # New game, Kept games, Options
            b.key(k)
        b.wait_for(f"Number(document.body.dataset.screens) > {screens} && document.body.dataset.screen === 'options'", 60)
        for k in ("ArrowDown",) * 3:  # Scale, Full screen, Whole pixels only, Language
            b.key(k)
        seen = []
        for code, word in steps:
            b.key("ArrowRight")
            b.wait_for(f"document.body.dataset.language === '{code}' && document.documentElement.lang === '{code}'", 60)
            seen.append((code, b.js("document.getElementById('fullscreen').textContent"),
                         b.js("document.body.dataset.screen")))
        b.key("Escape")
        b.wait_for("document.body.dataset.screen === 'title'", 60)
        after = b.js("[document.documentElement.lang, document.getElementById('saves-note').textContent.slice(0, 12)]")
    finally:
        b.close()
    assert seen == [(code, word, "options") for code, word in steps]
    assert after == ["sv", "Sparade spel"]
