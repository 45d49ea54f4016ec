# What the checks of the other builds against the native game share
# (tests/windows/test_windows.py, the browser's checks under tests/web):
#
#   differing_pixels(a, b)       how many pixels of two pictures differ
#   colours(png)                 how many colours a picture shows
#   Xvfb(size, base_env)         a virtual display (tests/lib/xvfb.sh), as a
#                                context: .env holds its DISPLAY
#   wait_for(test, seconds, what)  polls test() until true; an AssertionError
#                                naming `what` when the time runs out
#   Screens(path)                the screens a game says it shows (the file
#                                named by KERBWICK_REPORT): .now(), .wait(name)
#   replay_dump(path)            the native game's --dump of a replay: its
#                                header and items, read by the game itself
#   replay_items(data, values)   the items of a replay's bytes, from the dump
#   native_verify(native, path)  the native --verify: its status and line
#   shots_script(...)            a replay's script with screenshots
#   key_walked_him(...)          whether a recorded key walked the player
#
# Pictures are compared with Python's imaging library (Debian's python3-pil).
# The native build is $KERBWICK_NATIVE_BUILD, or build/ beside the sources.
import os, re, subprocess, tempfile, time

from PIL import Image, ImageChops

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.abspath(os.path.join(HERE, "..", ".."))
NATIVE = os.environ.get("KERBWICK_NATIVE_BUILD") or os.path.join(ROOT, "build")

# The kinds of a replay's items and the keys, as --dump names them.
TICK, EMPTY, EVENT, PASS, CHECK, END, FINAL = "tick", "empty", "event", "pass", "check", "end", "final"
KEY_LEFT, KEY_RIGHT, EVENT_OTHER = "left", "right", "other"


def differing_pixels(a, b):
    """How many pixels of two pictures differ (in any colour); -1 when they
    cannot be compared: another size, or not a picture."""
    try:
        pa, pb = Image.open(a).convert("RGB"), Image.open(b).convert("RGB")
    except OSError:
        return -1
    if pa.size != pb.size:
        return -1
    bands = [band.point(lambda v: 255 if v else 0) for band in ImageChops.difference(pa, pb).split()]
    return ImageChops.lighter(ImageChops.lighter(bands[0], bands[1]), bands[2]).histogram()[255]


def colours(png):
    """How many colours a picture shows (0 when it is none)."""
    try:
        return len(Image.open(png).convert("RGB").getcolors(1 << 24))
    except OSError:
        return 0


def wait_for(test, seconds, what, every=0.05):
    """Polls test() until it is true, at most `seconds`; its last value.
    The limit is generous: running out of it is a failure."""
    end = time.monotonic() + seconds
    while True:
        got = test()
        if got:
            return got
        if time.monotonic() > end:
            raise AssertionError(f"{what}: not within {seconds} s")
        time.sleep(every)


class Xvfb:
    """A virtual display of `size`, 24 bits, on a number it picks itself
    (tests/lib/xvfb.sh); env holds `base_env` (the process's own by
    default) with its DISPLAY."""
    def __init__(self, size="640x480", base_env=None):
        self.size, self.base_env = size, base_env

    def __enter__(self):
        self.proc = subprocess.Popen([os.path.join(HERE, "xvfb.sh"), self.size], stdout=subprocess.PIPE, text=True)
        number = self.proc.stdout.readline().strip()
        if not number.isdigit():
            self.proc.kill()
            raise AssertionError(f"Xvfb did not start ({number!r})")
        self.env = dict(self.base_env if self.base_env is not None else os.environ, DISPLAY=f":{number}")
        return self

    def __exit__(self, *exc):
        self.proc.terminate()
        self.proc.wait()


class Screens:
    """The screens a game says it shows, one a line, in the file that
    KERBWICK_REPORT names ("title", "street", "paused", "help", "window",
    "black", "game over")."""
    def __init__(self, path):
        self.path = path

    def all(self):
        try:
            return open(self.path).read().split("\n")[:-1]
        except OSError:
            return []

    def now(self):
        seen = self.all()
        return seen[-1] if seen else None

    def wait(self, name, seconds=120, alive=None):
        """Until the game shows `name` and has said so (the picture is on the
        screen then); `alive`, a Popen, must not end meanwhile."""
        def shown():
            if alive is not None and alive.poll() is not None:
                raise AssertionError(f"the game ended (status {alive.returncode}) before the {name}; "
                                     f"it showed {self.all()}")
            return self.now() == name
        wait_for(shown, seconds, f"the {name} (the game showed {self.all()})")


class Dump:
    """A replay as the native game reads it: header (name to text) and items
    (at, kind, value, tag): value a number, a key's name or None."""
    def __init__(self, text):
        self.header, self.items = {}, []
        for line in text.splitlines():
            m = re.match(r"(\d+) (\w+)(?: (\S+))? tag=0x([0-9a-f]{2})$", line)
            if m:
                value = m.group(3)
                self.items.append((int(m.group(1)), m.group(2), int(value) if value and value.isdigit() else value,
                                   int(m.group(4), 16)))
            elif " " in line:
                name, value = line.split(" ", 1)
                self.header[name] = value

    def tag_of(self, kind, value):
        """The tag byte of an item of that kind and value in this replay, or None."""
        return next((tag for _, k, v, tag in self.items if k == kind and v == value), None)


def replay_dump(path, native=None):
    """The native game's --dump of the replay at `path`: a Dump; an
    AssertionError when the game reads no replay there."""
    r = subprocess.run([os.path.join(native or NATIVE, "kerbwick"), "--dump", path], capture_output=True,
                       text=True, timeout=600)
    if r.returncode != 0:
        raise AssertionError(f"--dump {path}: status {r.returncode}: {r.stdout.strip()}")
    return Dump(r.stdout)


def replay_items(data, values=False, native=None):
    """(offset, kind, key) of every item of a replay's bytes, as the native
    game reads them (key: an event's key name, else None); with values,
    (offset, kind, key, value), the value a TICK's clock difference."""
    with tempfile.NamedTemporaryFile(suffix=".kwr") as f:
        f.write(data)
        f.flush()
        dump = replay_dump(f.name, native)
    out = []
    for at, kind, value, _ in dump.items:
        key = value if kind == EVENT else None
        number = value if isinstance(value, int) else 0
        out.append((at, kind, key, number) if values else (at, kind, key))
    return out


def native_verify(native, path):
    """The native game's --verify of a replay: its status and its line."""
    r = subprocess.run([os.path.join(native, "kerbwick"), "--verify", path], capture_output=True, text=True,
                       cwd=native, timeout=600)
    return r.returncode, r.stdout.strip()


def shots_script(script, passes, out_dir, prefix):
    """A replay's script with a screenshot OUT_DIR/PREFIX_N.png after each
    pass N of `passes`, written as OUT_DIR/PREFIX.txt; its path."""
    out, done, todo = [], 0, sorted(passes)
    for line in open(script).read().splitlines():
        m = re.match(r"\s*pass\s+(\d+)\s*$", line)
        if not m:
            out.append(line)
            continue
        n = int(m.group(1))
        while n:
            step = n if not todo or todo[0] > done + n else todo[0] - done
            if step:
                out.append(f"pass {step}")
                done += step
                n -= step
            if todo and todo[0] == done:
                out.append(f"screenshot {out_dir}/{prefix}_{done}.png")
                todo.pop(0)
    path = os.path.join(out_dir, prefix + ".txt")
    open(path, "w").write("\n".join(out) + "\n")
    return path


def key_walked_him(native, data, key, path, which=None):
    """Whether a recorded key walked the player: the recording `data` with
    every press of `key` ("left", "right") turned into an event of no kind,
    written to `path`, must no longer verify natively, the player found
    elsewhere. `which`: only those presses (0 the first). The presses
    counted, whether he walked, and the native game's line."""
    open(path, "wb").write(data)
    dump = replay_dump(path, native)
    presses = [at for at, kind, value, _ in dump.items if kind == EVENT and value == key]
    other = dump.tag_of(EVENT, EVENT_OTHER)
    if other is None:
        return len(presses), False, "the recording holds no event of no kind to put in the key's place"
    altered = bytearray(data)
    for i, at in enumerate(presses):
        if which is None or i in which:
            altered[at] = other
    open(path, "wb").write(altered)
    status, line = native_verify(native, path)
    moved = status == 1 and re.search(r"\b(player_x|speed_x|moving)\b", line) is not None
    return len(presses), moved, line
