# Drives the game's page in headless Firefox through its Marionette
# protocol (Firefox's own remote control: JSON messages, each preceded by
# its length and a colon, on a local TCP port it writes into the profile),
# with nothing but Python's own library.
#
#   page = Firefox(firefox, url, width, height)
#   page.wait_for("document.body.dataset.screen === 'title'", 60)
#   page.key("ArrowLeft"); page.element_png("#canvas"); page.eval("...")
#   page.close()
import base64, json, os, socket, subprocess, tempfile, time

KEYS = {"Enter": "\ue007", "Escape": "\ue00c", "ArrowLeft": "\ue012", "ArrowUp": "\ue013",
        "ArrowRight": "\ue014", "ArrowDown": "\ue015", "n": "n", "y": "y", "c": "c"}
PREFS = {
    "marionette.port": 0,  # a free port, written to the profile's MarionetteActivePort
    "browser.shell.checkDefaultBrowser": False,
    "browser.startup.homepage_override.mstone": "ignore",
    "browser.aboutwelcome.enabled": False,
    "datareporting.policy.dataSubmissionEnabled": False,
    "toolkit.telemetry.reportingpolicy.firstRun": False,
    "app.update.disabledForTesting": True,
    "browser.safebrowsing.malware.enabled": False,
    "browser.safebrowsing.phishing.enabled": False,
    "network.captive-portal-service.enabled": False,
    "media.autoplay.default": 0,
}


class FirefoxError(Exception):
    pass


class Firefox:
    def __init__(self, firefox, url, width=640, height=480, languages="en-US"):
        """`languages`: the browser's (navigator.languages), joined by commas."""
        self.profile = tempfile.mkdtemp(prefix="kerbwick-firefox-")
        with open(os.path.join(self.profile, "user.js"), "w") as f:
            for k, v in dict(PREFS, **{"intl.accept_languages": languages}).items():
                f.write(f"user_pref({json.dumps(k)}, {json.dumps(v)});\n")
        env = dict(os.environ, MOZ_HEADLESS="1", MOZ_HEADLESS_WIDTH=str(width), MOZ_HEADLESS_HEIGHT=str(height))
        self.proc = subprocess.Popen([firefox, "--headless", "--marionette", "--no-remote", "--profile", self.profile,
                                      "about:blank"], env=env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                     stderr=subprocess.DEVNULL)
        port_file = os.path.join(self.profile, "MarionetteActivePort")
        deadline = time.time() + 120
        while not (os.path.exists(port_file) and open(port_file).read().strip()):
            if time.time() > deadline or self.proc.poll() is not None:
                self.close()
                raise FirefoxError("Firefox did not start its remote control")
            time.sleep(0.1)
        port = int(open(port_file).read().strip())
        self.sock = socket.create_connection(("127.0.0.1", port), timeout=120)
        self._buf = b""
        self._next = 0
        self._read()  # its greeting
        self.call("WebDriver:NewSession", {"capabilities": {"alwaysMatch": {"pageLoadStrategy": "none"}}})
        self.call("WebDriver:SetWindowRect", {"width": width, "height": height})
        # The viewport exactly width x height: the window less what it keeps.
        inner = self.eval("return [window.innerWidth, window.innerHeight]")
        self.call("WebDriver:SetWindowRect", {"width": 2 * width - inner[0], "height": 2 * height - inner[1]})
        self.navigate(url)

    def _read(self):
        while b":" not in self._buf:
            self._recv()
        length, rest = self._buf.split(b":", 1)
        while len(rest) < int(length):
            self._buf = length + b":" + rest
            self._recv()
            length, rest = self._buf.split(b":", 1)
        self._buf = rest[int(length):]
        return json.loads(rest[:int(length)])

    def _recv(self):
        chunk = self.sock.recv(1 << 20)
        if not chunk:
            raise FirefoxError("Firefox closed its remote control")
        self._buf += chunk

    def call(self, command, params=None, timeout=120):
        self._next += 1
        data = json.dumps([0, self._next, command, params or {}]).encode()
        self.sock.settimeout(timeout)
        self.sock.sendall(str(len(data)).encode() + b":" + data)
        while True:
            reply = self._read()
            if reply[0] == 1 and reply[1] == self._next:
                if reply[2]:
                    raise FirefoxError(f"{command}: {reply[2]}")
                return reply[3]

    def navigate(self, url):
        self.call("WebDriver:Navigate", {"url": url})

    def eval(self, script, timeout=120):
        """Runs `script` (a function body: `return ...`) in the page; a
        promise returned is waited for."""
        return self.call("WebDriver:ExecuteScript", {"script": script, "args": [], "scriptTimeout": timeout * 1000},
                         timeout)["value"]

    def wait_for(self, expression, seconds):
        deadline = time.time() + seconds
        last = ""
        while time.time() < deadline:
            try:
                value = self.eval(f"return ({expression})")
                if value:
                    return value
            except FirefoxError as e:
                last = f" (last: {e})"
            time.sleep(0.05)
        raise FirefoxError(f"waited {seconds} s for {expression}{last}")

    def key(self, name, hold=0.05):
        k = KEYS[name]
        self.call("WebDriver:PerformActions", {"actions": [{"type": "key", "id": "keyboard", "actions": [
            {"type": "keyDown", "value": k}, {"type": "pause", "duration": int(hold * 1000)},
            {"type": "keyUp", "value": k}]}]})
        self.call("WebDriver:ReleaseActions")

    def element_png(self, selector):
        """What the page shows of an element, as Firefox composes it."""
        ref = self.call("WebDriver:FindElement", {"using": "css selector", "value": selector})["value"]
        element = next(iter(ref.values())) if isinstance(ref, dict) else ref
        shot = self.call("WebDriver:TakeScreenshot", {"id": element, "full": False, "hash": False, "scroll": False})
        return base64.b64decode(shot["value"])

    def close(self):
        try:
            self.call("Marionette:Quit", {"flags": ["eForceQuit"]}, timeout=10)
        except Exception:
            pass
        try:
            self.proc.wait(timeout=20)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            self.proc.wait()
        try:
            self.sock.close()
        except Exception:
            pass
        subprocess.run(["rm", "-rf", self.profile])
