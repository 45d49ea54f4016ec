#!/usr/bin/env python3
# Mutated replays: records a short game, then verifies copies of it that are
# cut short, have bytes flipped, inserted or removed, or a header changed.
# Every run must end by itself within its deadline with status 0, 1, 2 or 3
# (never a crash or a sanitizer report), a bad header must be refused with
# status 2 and one line, a cut file is no match (3), and the untouched file
# must match.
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
    verify(f'case{i}', bytes(b), {0, 1, 2, 3} if how else {2, 3})
print(f'{cases + 6} replays, {failures} failed')
sys.exit(1 if failures else 0)
