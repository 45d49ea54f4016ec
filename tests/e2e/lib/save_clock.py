#!/usr/bin/env python3
"""Rewrites the wall clock a saved game holds (save.saved_at), as a save
made on a machine whose clock was years behind would hold it: the named
value changed, the length and the CRC-32 made right again.
    save_clock.py FILE SECONDS_SINCE_1970"""
import struct
import sys
import zlib


def varint(data, pos):
    v = shift = 0
    while True:
        b = data[pos]
        pos += 1
        v |= (b & 0x7F) << shift
        if not b & 0x80:
            return v, pos
        shift += 7


def put_varint(v):
    out = bytearray()
    while v >= 0x80:
        out.append((v & 0x7F) | 0x80)
        v >>= 7
    out.append(v)
    return bytes(out)


def main(path, seconds):
    data = open(path, 'rb').read()
    assert data[:4] == b'KWSV', 'not a saved game'
    body = data[16:]
    out = bytearray()
    pos = 0
    found = False
    while pos < len(body):
        n, at = varint(body, pos)
        name = body[at:at + n]
        kind = body[at + n]
        at += n + 1
        if kind == 1:  # INT, zigzag
            value, end = varint(body, at)
            if name == b'save.saved_at':
                out += body[pos:at] + put_varint(seconds << 1)
                found = True
            else:
                out += body[pos:end]
            pos = end
        elif kind == 2:  # F32
            out += body[pos:at + 4]
            pos = at + 4
        else:  # TEXT, BLOB
            size, start = varint(body, at)
            out += body[pos:start + size]
            pos = start + size
    assert found, 'no save.saved_at in it'
    head = data[:8] + struct.pack('<II', len(out), zlib.crc32(bytes(out)) & 0xFFFFFFFF)
    open(path, 'wb').write(head + bytes(out))


if __name__ == '__main__':
    main(sys.argv[1], int(sys.argv[2]))
