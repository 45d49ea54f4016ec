#!/usr/bin/env python3
# Drives the game's page in headless Chromium through the DevTools protocol
# on a pipe (--remote-debugging-pipe: JSON messages ended by a NUL byte on
# file descriptors 3 and 4), with nothing but Python's own library.
#
#   page = Page(chromium, url, width, height)
#   page.wait_for("document.body.dataset.firstFrameMs", 60)
#   page.key("ArrowRight"); page.canvas_png(); page.eval("...")
#   page.close()
# Page(..., phone=True) emulates a phone's screen of that size with touch;
# page.touch([(x, y), ...]) puts fingers there (none: all lifted).
# Page(..., languages="fi-FI,fi"): the browser's languages (English unless told).
import base64, json, os, select, subprocess, tempfile, time

KEYS = {  # key: (code, Windows virtual key code, text)
    "Enter": ("Enter", 13, "\r"),
    "Escape": ("Escape", 27, ""),
    "ArrowLeft": ("ArrowLeft", 37, ""),
    "ArrowUp": ("ArrowUp", 38, ""),
    "ArrowRight": ("ArrowRight", 39, ""),
    "ArrowDown": ("ArrowDown", 40, ""),
    "n": ("KeyN", 78, "n"),
    "y": ("KeyY", 89, "y"),
    "c": ("KeyC", 67, "c"),
    "a": ("KeyA", 65, "a"),
}


class PageError(Exception):
    pass


class Page:
    def __init__(self, chromium, url, width=640, height=480, before=None, phone=False, languages="en-US"):
        """`before`: a script run in the page before its own; `languages`: the
        browser's (navigator.languages), joined by commas."""
        self.profile = tempfile.mkdtemp(prefix="kerbwick-chromium-")
        to_chrome_r, self._to_chrome = os.pipe()
        self._from_chrome, from_chrome_w = os.pipe()
        # Chromium reads descriptor 3 and writes descriptor 4.
        def child():
            a, b = os.dup(to_chrome_r), os.dup(from_chrome_w)
            os.dup2(a, 3)
            os.dup2(b, 4)

        self.proc = subprocess.Popen(
            [chromium, "--headless", "--no-sandbox", "--disable-gpu", "--hide-scrollbars", "--mute-audio",
             "--no-first-run", "--remote-debugging-pipe", f"--user-data-dir={self.profile}",
             f"--window-size={width},{height}", f"--lang={languages.split(',')[0]}", f"--accept-lang={languages}",
             "about:blank"],
            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            pass_fds=(to_chrome_r, from_chrome_w, 3, 4), preexec_fn=child)
        os.close(to_chrome_r)
        os.close(from_chrome_w)
        self._buf = b""
        self._next = 0
        self.session = None
        target = self.call("Target.createTarget", {"url": "about:blank"})["targetId"]
        self.session = self.call("Target.attachToTarget", {"targetId": target, "flatten": True})["sessionId"]
        self.call("Page.enable")
        self.call("Runtime.enable")
        # The page's viewport exactly width x height (the window's is less).
        self.call("Emulation.setDeviceMetricsOverride", {"width": width, "height": height,
                                                          "deviceScaleFactor": 1, "mobile": phone})
        if phone:
            self.call("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})
        if before:
            self.call("Page.addScriptToEvaluateOnNewDocument", {"source": before})
        self.call("Page.navigate", {"url": url})

    def _read_message(self, deadline):
        while b"\0" not in self._buf:
            left = deadline - time.time()
            # (waited for with select: a Chromium that never answers is a failure, not a hang)
            if left <= 0 or not select.select([self._from_chrome], [], [], left)[0]:
                raise PageError("Chromium did not answer in time")
            chunk = os.read(self._from_chrome, 1 << 20)
            if not chunk:
                raise PageError("Chromium closed its pipe")
            self._buf += chunk
        raw, self._buf = self._buf.split(b"\0", 1)
        return json.loads(raw)

    def call(self, method, params=None, timeout=60):
        """A command to the page, or to the browser itself (Target.*, Browser.*)."""
        self._next += 1
        msg = {"id": self._next, "method": method, "params": params or {}}
        if self.session and not method.startswith(("Target.", "Browser.")):
            msg["sessionId"] = self.session
        os.write(self._to_chrome, json.dumps(msg).encode() + b"\0")
        deadline = time.time() + timeout
        while True:
            reply = self._read_message(deadline)
            if reply.get("id") == self._next:
                if "error" in reply:
                    raise PageError(f"{method}: {reply['error']}")
                return reply.get("result", {})

    def eval(self, expression, timeout=60):
        r = self.call("Runtime.evaluate", {"expression": expression, "returnByValue": True, "awaitPromise": True},
                      timeout)
        if "exceptionDetails" in r:
            raise PageError(f"{expression}: {r['exceptionDetails'].get('text')}")
        return r["result"].get("value")

    def wait_for(self, expression, seconds):
        """Polls until the expression is truthy; returns its value. An
        exception (the page not there yet) counts as not yet."""
        deadline = time.time() + seconds
        last = ""
        while time.time() < deadline:
            try:
                value = self.eval(expression)
                if value:
                    return value
            except PageError as e:
                last = f" (last: {e})"
            time.sleep(0.05)
        raise PageError(f"waited {seconds} s for {expression}{last}")

    def key(self, name, hold=0.05):
        code, vk, text = KEYS[name]
        down = {"type": "keyDown", "key": name, "code": code, "windowsVirtualKeyCode": vk,
                "nativeVirtualKeyCode": vk}
        if text:
            down["text"] = text
        self.call("Input.dispatchKeyEvent", down)
        time.sleep(hold)
        self.call("Input.dispatchKeyEvent", {"type": "keyUp", "key": name, "code": code,
                                              "windowsVirtualKeyCode": vk, "nativeVirtualKeyCode": vk})

    def navigate(self, url):
        self.call("Page.navigate", {"url": url})

    def touch(self, points):
        """The fingers now at `points` ((x, y) each, in CSS pixels; the n-th
        stays the same finger); an empty list lifts them all."""
        # Chromium works out which finger came, moved or went from the
        # points it had before.
        before = getattr(self, "_fingers", 0)
        kind = "touchEnd" if not points else "touchStart" if len(points) > before else "touchMove"
        self._fingers = len(points)
        self.call("Input.dispatchTouchEvent", {"type": kind, "touchPoints": [
            {"x": x, "y": y, "id": i, "radiusX": 4, "radiusY": 4, "force": 1} for i, (x, y) in enumerate(points)]})

    def tap(self, x, y, hold=0.1):
        self.touch([(x, y)])
        time.sleep(hold)
        self.touch([])

    def centre_of(self, selector):
        r = self.eval(f"(function () {{ const r = document.querySelector({selector!r}).getBoundingClientRect();"
                      " return [r.left + r.width / 2, r.top + r.height / 2]; })()")
        return r[0], r[1]

    def canvas_png(self):
        """The canvas's pixels as a PNG, read from the canvas itself."""
        url = self.eval("document.getElementById('canvas').toDataURL('image/png')")
        return base64.b64decode(url.split(",", 1)[1])

    def screenshot_png(self):
        """What the page shows, as the browser composes it."""
        return base64.b64decode(self.call("Page.captureScreenshot", {"format": "png"})["data"])

    def close(self):
        try:
            self.call("Browser.close", timeout=5)
        except Exception:
            pass
        try:
            self.proc.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            self.proc.wait()
        os.close(self._to_chrome)
        os.close(self._from_chrome)
        subprocess.run(["rm", "-rf", self.profile])
