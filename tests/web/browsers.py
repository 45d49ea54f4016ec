# One way to drive either browser from the checks that run in both
# (test_browser.py): headless Chromium through page.py, headless Firefox
# through firefox.py, behind the same few calls.
#
#   b = open_browser(url, width, height, kind, languages)   kind "chromium" | "firefox"; languages "fi-FI,fi"
#   b.js("document.body.dataset.screen")   an expression's value (a promise waited for)
#   b.wait_for(expression, seconds); b.key("Enter", hold); b.navigate(url)
#   b.canvas_png()   the game's canvas as the browser composes it (the bare page)
#   b.new_tab(url)   another tab of the same browser (the same site's storage)
#   b.close()
import base64, os, time

from firefox import Firefox
from page import Page

CHROMIUM = "/usr/bin/chromium"
FIREFOX = "/usr/bin/firefox-esr"
KIND = os.environ.get("KERBWICK_BROWSER", "chromium")


class Chromium:
    def __init__(self, url, width, height, page=None, languages="en-US"):
        self.page = page or Page(CHROMIUM, url, width, height, languages=languages)

    def js(self, expression, timeout=60):
        return self.page.eval(expression, timeout)

    def wait_for(self, expression, seconds):
        return self.page.wait_for(expression, seconds)

    def key(self, name, hold=0.05):
        self.front()
        self.page.key(name, hold)

    def front(self):
        """This tab in front (a game in a tab behind pauses itself)."""
        self.page.call("Page.bringToFront") if isinstance(self.page, Page) else self.page.front()

    def navigate(self, url):
        self.page.navigate(url)

    def canvas_png(self):
        return self.page.screenshot_png()

    def new_tab(self, url):
        return ChromiumTab(self.page, url)

    def close(self):
        self.page.close()


class ChromiumTab(Chromium):
    """A second target of the same Chromium, with its own session."""
    def __init__(self, page, url):
        self.page = _SecondTarget(page, url)

    def close(self):
        self.page.close_target()


class _SecondTarget:
    def __init__(self, page, url):
        self.owner = page
        self.target = page.call("Target.createTarget", {"url": "about:blank"})["targetId"]
        self.session = page.call("Target.attachToTarget", {"targetId": self.target, "flatten": True})["sessionId"]
        self._call("Page.enable")
        self._call("Runtime.enable")
        self._call("Emulation.setDeviceMetricsOverride", {"width": 640, "height": 600, "deviceScaleFactor": 1,
                                                           "mobile": False})
        self._call("Page.navigate", {"url": url})

    def _call(self, method, params=None, timeout=60):
        saved = self.owner.session
        self.owner.session = self.session
        try:
            return self.owner.call(method, params, timeout)
        finally:
            self.owner.session = saved

    def front(self):
        self._call("Page.bringToFront")

    def eval(self, expression, timeout=60):
        saved = self.owner.session
        self.owner.session = self.session
        try:
            return self.owner.eval(expression, timeout)
        finally:
            self.owner.session = saved

    def wait_for(self, expression, seconds):
        saved = self.owner.session
        self.owner.session = self.session
        try:
            return self.owner.wait_for(expression, seconds)
        finally:
            self.owner.session = saved

    def key(self, name, hold=0.05):
        saved = self.owner.session
        self.owner.session = self.session
        try:
            self.owner.key(name, hold)
        finally:
            self.owner.session = saved

    def navigate(self, url):
        self._call("Page.navigate", {"url": url})

    def screenshot_png(self):
        return base64.b64decode(self._call("Page.captureScreenshot", {"format": "png"})["data"])

    def close_target(self):
        self.owner.call("Target.closeTarget", {"targetId": self.target})


class FirefoxBrowser:
    def __init__(self, url, width, height, languages="en-US"):
        self.page = Firefox(FIREFOX, url, width, height, languages=languages)
        self.handle = None

    def _here(self):
        if self.handle:
            self.page.call("WebDriver:SwitchToWindow", {"handle": self.handle, "focus": True})

    def js(self, expression, timeout=120):
        self._here()
        return self.page.eval(f"return ({expression})", timeout)

    def wait_for(self, expression, seconds):
        self._here()
        return self.page.wait_for(expression, seconds)

    def key(self, name, hold=0.05):
        self._here()
        self.page.key(name, hold)

    def navigate(self, url):
        self._here()
        self.page.navigate(url)

    def canvas_png(self):
        self._here()
        return self.page.element_png("#canvas")

    def new_tab(self, url):
        return FirefoxTab(self, url)

    def close(self):
        self.page.close()


class FirefoxTab(FirefoxBrowser):
    def __init__(self, owner, url):
        self.page = owner.page
        self.owner = owner
        if owner.handle is None:
            owner.handle = self.page.call("WebDriver:GetWindowHandle")["value"]
        self.handle = self.page.call("WebDriver:NewWindow", {"type": "tab", "focus": True})["handle"]
        self._here()
        self.page.navigate(url)

    def close(self):
        self._here()
        self.page.call("WebDriver:CloseWindow")
        self.handle = None
        self.owner._here()


def open_browser(url, width=640, height=480, kind=KIND, languages="en-US"):
    """`languages`: the browser's (navigator.languages), joined by commas."""
    return (Chromium(url, width, height, languages=languages) if kind == "chromium"
            else FirefoxBrowser(url, width, height, languages=languages))
