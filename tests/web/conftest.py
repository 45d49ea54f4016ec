# What the browser checks share: the builds, a static server of the web
# folder, the browsers, the native game's verdict and pictures compared
# with Python's imaging library.
#   KERBWICK_NATIVE_BUILD  a native build with its tests (kerbwick, kerbwick-scenario)
#   KERBWICK_WEB_BUILD     the web folder of scripts/web-build.sh
# ctest sets both (tests/CMakeLists.txt, label web); scripts/web-tests.sh
# builds the web folder and runs them.
import base64, functools, http.server, io, os, socketserver, subprocess, sys, tempfile, threading, time, urllib.parse

import pytest
from PIL import Image, ImageChops

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.abspath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(ROOT, "tests", "lib"))
import check_tools  # noqa: E402

NATIVE = os.path.abspath(os.environ.get("KERBWICK_NATIVE_BUILD", os.path.join(ROOT, "build")))
WEB = os.path.abspath(os.environ.get("KERBWICK_WEB_BUILD", os.path.join(ROOT, "build-web")))
REPLAYS = os.path.join(ROOT, "tests", "replays")
CHROMIUM = "/usr/bin/chromium"
FIREFOX = "/usr/bin/firefox-esr"


def pytest_configure(config):
    missing = [p for p in (os.path.join(WEB, "kerbwick.wasm"), os.path.join(NATIVE, "kerbwick"),
                           os.path.join(NATIVE, "kerbwick-scenario")) if not os.path.exists(p)]
    if missing:
        # ctest's "skipped": the builds these checks need are not there.
        print("web checks: not built: " + ", ".join(missing) + " (scripts/web-tests.sh builds them)")
        pytest.exit("builds missing", returncode=77)


def differing_pixels(a, b):
    """How many pixels of two pictures (paths or PNG bytes) differ; -1 when
    they are of different sizes."""
    def load(x):
        return Image.open(io.BytesIO(x) if isinstance(x, (bytes, bytearray)) else x).convert("RGB")
    ia, ib = load(a), load(b)
    if ia.size != ib.size:
        return -1
    diff = ImageChops.difference(ia, ib).convert("L").point(lambda v: 255 if v else 0)
    return diff.histogram()[255]


def native_verify(path):
    return check_tools.native_verify(NATIVE, path)


def native_last_frame(path, out_png):
    """The native game's verification of a replay, writing its last frame."""
    env = dict(os.environ, KERBWICK_LAST_FRAME=out_png, SDL_VIDEODRIVER="dummy")
    r = subprocess.run([os.path.join(NATIVE, "kerbwick"), "--verify", path], capture_output=True, text=True,
                       cwd=NATIVE, env=env, timeout=600)
    return r.returncode, r.stdout.strip()


def empty_data_folder(work):
    """A data folder with no saved game, as a new browser's: the title
    offers none."""
    path = tempfile.mkdtemp(prefix="data-", dir=work)
    return path


def own_folders(work):
    """The native game's folders, of this check's own: no saved game, as a
    new browser's (the title offers none), and no settings (the defaults),
    never the player's."""
    return {"XDG_DATA_HOME": empty_data_folder(work),
            "XDG_CONFIG_HOME": tempfile.mkdtemp(prefix="config-", dir=work)}


def native_title(work, args=("--lang", "en")):
    """The native game's title in a real window, once the game says it shows
    it; `args` the game's: English, as the browsers the checks start speak,
    whatever this machine's language."""
    name = "_".join(["title_native"] + [a.strip("-") for a in args])
    report = os.path.join(work, name + ".report")
    with check_tools.Xvfb() as x:
        env = dict(x.env, KERBWICK_REPORT=report, **own_folders(work))
        game = subprocess.Popen([os.path.join(NATIVE, "kerbwick")] + list(args), cwd=work, env=env,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            deadline = time.time() + 120
            while time.time() < deadline and not (os.path.exists(report) and "title" in open(report).read()):
                time.sleep(0.05)
            # Said once handed to the display: wait until the display shows
            # it (the same picture twice, more than black).
            from PIL import ImageGrab
            last = [None]

            def shown():
                shot = ImageGrab.grab(xdisplay=x.env["DISPLAY"]).crop((0, 0, 640, 480))
                same = last[0] is not None and shot.tobytes() == last[0].tobytes()
                last[0] = shot
                return same and len(shot.getcolors(1 << 16) or []) > 8 and shot
            shot = wait_until(shown, 60)
        finally:
            game.kill()
            game.wait()
    path = os.path.join(work, name + ".png")
    shot.save(path)
    return path


class Site:
    """The web folder served on this machine (and the test's own files under
    /work/); stop() takes it off the network, start() brings it back on the
    same port. `requests` lists the paths asked for. A file named in
    `stalls` is sent in part, then nothing more until the site stops."""
    def __init__(self, work):
        self.work = work
        self.port = 0
        self.server = None
        self.requests = []
        self.stalls = set()
        self.stopping = threading.Event()
        self.start()

    def start(self):
        work, site = self.work, self
        self.stopping.clear()

        class Handler(http.server.SimpleHTTPRequestHandler):
            def translate_path(self, path):
                if path.startswith("/work/"):
                    return os.path.join(work, urllib.parse.unquote(path[len("/work/"):].split("?")[0]))
                return super().translate_path(path)

            def do_GET(self):
                path = self.path.split("?")[0]
                site.requests.append(path)
                if path in site.stalls:
                    data = open(self.translate_path(path), "rb").read()
                    self.send_response(200)
                    self.send_header("Content-Length", str(len(data)))
                    self.end_headers()
                    self.wfile.write(data[:len(data) // 3])
                    self.wfile.flush()
                    site.stopping.wait(120)
                    return
                super().do_GET()

            def log_message(self, *args):
                pass

        Handler.extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, ".wasm": "application/wasm",
                                  ".webmanifest": "application/manifest+json"}
        socketserver.ThreadingTCPServer.allow_reuse_address = True
        self.server = socketserver.ThreadingTCPServer(("127.0.0.1", self.port), functools.partial(Handler, directory=WEB))
        self.server.daemon_threads = True
        self.port = self.server.server_address[1]
        threading.Thread(target=self.server.serve_forever, daemon=True).start()

    def stop(self):
        self.stopping.set()
        self.server.shutdown()
        self.server.server_close()

    def url(self, query=""):
        return f"http://127.0.0.1:{self.port}/index.html" + (("?" + query) if query else "")


@pytest.fixture(scope="session")
def work():
    path = tempfile.mkdtemp(prefix="kerbwick-web-")
    yield path
    if os.environ.get("KERBWICK_WEB_KEEP"):
        print(f"web checks: the files are kept in {path}")
    else:
        subprocess.run(["rm", "-rf", path])


@pytest.fixture(scope="session")
def site(work):
    s = Site(work)
    yield s
    s.stop()


def wait_until(what, seconds, step=0.05):
    """Polls `what()` until it is truthy (a failure after `seconds`)."""
    deadline = time.time() + seconds
    while time.time() < deadline:
        got = what()
        if got:
            return got
        time.sleep(step)
    raise AssertionError(f"waited {seconds} s for {getattr(what, '__name__', what)}")


def b64(text):
    return base64.b64decode(text.split(",", 1)[1] if text.startswith("data:") else text)
