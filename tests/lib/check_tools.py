# What the checks of the other builds against the native game share
# (tests/web/web_checks.py, tests/windows/windows_checks.py): comparing
# pictures, a virtual display, reading a replay's items, a replay's script
# with screenshots, and the native game's verdict on a replay.
import os, re, subprocess, time


def differing_pixels(a, b):
    """How many pixels of two pictures differ (ImageMagick's AE); -1 when
    they cannot be compared: another size, or not a picture."""
    r = subprocess.run(["compare", "-metric", "AE", a, b, "null:"], capture_output=True, text=True)
    try:
        return int(float(r.stderr.split()[0]))
    except (ValueError, IndexError):
        return -1


class Xvfb:
    """A virtual display of `size`, 24 bits; env holds `base_env` (the
    process's own by default) with its DISPLAY. Displays from `first` on."""
    def __init__(self, size="640x480", base_env=None, first=300):
        self.size, self.base_env, self.first = size, base_env, first

    def __enter__(self):
        n = self.first + os.getpid() % 300
        while os.path.exists(f"/tmp/.X{n}-lock"):
            n += 1
        display = f":{n}"
        self.proc = subprocess.Popen(["Xvfb", display, "-screen", "0", f"{self.size}x24", "-nolisten", "tcp"],
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.env = dict(self.base_env if self.base_env is not None else os.environ, DISPLAY=display)
        for _ in range(100):
            if subprocess.run(["xdotool", "getdisplaygeometry"], env=self.env, capture_output=True).returncode == 0:
                break
            time.sleep(0.1)
        return self

    def __exit__(self, *exc):
        self.proc.terminate()
        self.proc.wait()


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


# A replay's items (src/platform/replay.h): a tag byte each, the kind in its top
# three bits and a small value in the low five, some followed by varints. An
# event's small value is the key (GameKey's number), or 17 for an event of no
# kind.
TICK, EMPTY, EVENT, PASS, CHECK, END, FINAL = range(7)
KEY_LEFT, KEY_RIGHT, EVENT_OTHER = 3, 4, 17


def replay_items(data, values=False):
    """(offset, kind, small) of every item of a replay's bytes; with values,
    (offset, kind, small, value), the value a TICK's clock difference."""
    pos = 4  # the magic
    def varint():
        nonlocal pos
        v, shift = 0, 0
        while True:
            b = data[pos]
            pos += 1
            v |= (b & 0x7F) << shift
            shift += 7
            if b < 0x80:
                return v
    varint()  # format
    pos += varint()  # the game's version
    varint()  # seed
    varint()  # fields
    varint(), varint()  # field hash, checkpoint interval
    items = []
    while pos < len(data):
        at, tag = pos, data[pos]
        pos += 1
        kind, small = tag >> 5, tag & 31
        value = small if kind == TICK else 0
        if kind == TICK and small == 31:
            value = 31 + varint()
        elif kind == END:
            varint()
        elif kind in (CHECK, FINAL):
            varint(), varint()
            for _ in range(varint()):
                varint(), varint()
        items.append((at, kind, small, value) if values else (at, kind, small))
    return items


def key_walked_him(native, data, key, path):
    """Whether a recorded key walked the player: the recording `data` with
    every press of `key` turned into an event of no kind, written to `path`,
    must no longer verify natively, the player found elsewhere. The presses
    counted, whether he walked, and the native game's line."""
    presses = [at for at, kind, small in replay_items(data) if kind == EVENT and small == key]
    altered = bytearray(data)
    for at in presses:
        altered[at] = EVENT << 5 | EVENT_OTHER
    open(path, "wb").write(altered)
    status, line = native_verify(native, path)
    moved = status == 1 and re.search(r"\b(player_x|speed_x|moving)\b", line) is not None
    return len(presses), moved, line
