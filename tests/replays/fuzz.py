#!/usr/bin/env python3
# Mutated replays: records a short game, then verifies copies of it that are
# cut short, have bytes flipped, inserted or removed, or a header changed.
# Every run must end by itself within its deadline (never a crash or a
# sanitizer report) with the status its change deserves: the untouched file
# matches (0); a bad header is refused with status 2 and one line; a file
# cut inside its header or inside the game's end (its last checkpoint) is no
# replay (2), one cut between them matches as far as it goes (3); bytes flipped, inserted or removed make a file that is either
# no replay (2) or a game that went another way (1), never a match.
# Bounded: a fixed number of cases from a fixed seed, each with a deadline.
import os, random, subprocess, sys, tempfile

build, script = sys.argv[1], sys.argv[2]
game = os.path.join(build, 'kerbwick')
cases = int(os.environ.get('KERBWICK_FUZZ_CASES', '40'))
work = tempfile.mkdtemp(prefix='kerbwick-fuzz-')
base = os.path.join(work, 'base.kwr')
subprocess.run([os.path.join(build, 'kerbwick-scenario'), '--record', base, script], check=True,
               stdout=subprocess.DEVNULL, cwd=build)
data = open(base, 'rb').read()
failures = 0
# Where the header ends: the byte of the first item, as --dump shows it.
dump = subprocess.run([game, '--dump', base], capture_output=True, text=True, cwd=build).stdout.splitlines()
items = [int(line.split()[0]) for line in dump if line[:1].isdigit()]
if not items:
    sys.exit('no items in the dump of the recorded game')
header_end = items[0]
# The game's end is written whole or not at all: one cut is damaged, not cut short.
finals = [int(line.split()[0]) for line in dump if line[:1].isdigit() and line.split()[1] == 'final']
if len(finals) != 1:
    sys.exit('the recorded game has no end of its own in the dump')
final_at = finals[0]

def verify(name, blob, allowed, want_line=None):
    global failures
    path = os.path.join(work, name + '.kwr')
    open(path, 'wb').write(blob)
    try:
        r = subprocess.run([game, '--verify', path], capture_output=True, text=True, timeout=120, cwd=build)
    except subprocess.TimeoutExpired:
        print(f'{name}: no end within 120 s'); failures += 1; return
    out = r.stdout + r.stderr
    if r.returncode not in allowed or 'Sanitizer' in out or 'runtime error' in out:
        print(f'{name}: status {r.returncode} (wanted {sorted(allowed)}): {out.strip()[:300]}'); failures += 1
    elif want_line and want_line not in out:
        print(f'{name}: no "{want_line}" in: {out.strip()[:300]}'); failures += 1
    os.remove(path)

verify('untouched', data, {0}, 'matches')
verify('empty', b'', {2}, 'header')
verify('header_cut', data[:6], {2}, 'truncated header')
verify('other_magic', b'XXXX' + data[4:], {2}, 'bad header')
verify('format_99', data[:4] + bytes([99]) + data[5:], {2}, 'wrong version')
verify('huge_length', data[:5] + b'\xff\xff\xff\xff\x0f' + data[6:], {2}, 'bad header')

rng = random.Random(16)
for i in range(cases):
    b = bytearray(data)
    how = i % 4
    if how == 0:      # cut anywhere
        b = b[:rng.randrange(len(b))]
    elif how == 1:    # flip bytes in the items
        for _ in range(rng.randint(1, 4)):
            b[rng.randrange(20, len(b))] ^= 1 << rng.randrange(8)
    elif how == 2:    # random bytes inserted
        at = rng.randrange(20, len(b))
        b[at:at] = bytes(rng.randrange(256) for _ in range(rng.randint(1, 8)))
    else:             # a run removed
        at = rng.randrange(20, len(b))
        del b[at:at + rng.randint(1, 16)]
    if how == 0:
        verify(f'case{i}', bytes(b), {2} if len(b) < header_end or len(b) > final_at else {3})
    else:
        verify(f'case{i}', bytes(b), {1, 2})
print(f'{cases + 6} replays, {failures} failed')
sys.exit(1 if failures else 0)
