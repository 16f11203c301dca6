#!/usr/bin/env python3
"""Reduces an RGBA PNG to at most 256 colours with on/off transparency.

A palette image in an ICO file has one bit of transparency and up to 256 colours, so the
anti-aliased renderings are cut down here before icotool packs them. Standard library only.
"""
import struct
import sys
import zlib


def read_rgba(path):
    data = open(path, "rb").read()
    pos, chunks = 8, {}
    idat = b""
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IDAT":
            idat += body
        else:
            chunks.setdefault(kind, body)
        pos += 12 + length
    width, height, depth, colour = struct.unpack(">IIBB", chunks[b"IHDR"][:10])
    if depth != 8 or colour != 6:
        sys.exit(f"{path}: expected 8-bit RGBA")
    raw, stride, rows, prev = zlib.decompress(idat), width * 4, [], bytearray(width * 4)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - 4] if i >= 4 else 0
            b = prev[i]
            c = prev[i - 4] if i >= 4 else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                pred = a if pa <= pb and pa <= pc else (b if pb <= pc else c)
                line[i] = (line[i] + pred) & 255
        rows.append(line)
        prev = line
    return width, height, rows


def reduce(rows):
    # 6 x 7 x 6 levels: 252 colours plus the transparent one.
    levels = (6, 7, 6)
    for line in rows:
        for i in range(0, len(line), 4):
            if line[i + 3] < 128:
                line[i:i + 4] = b"\0\0\0\0"
                continue
            for k, n in enumerate(levels):
                step = 255 / (n - 1)
                line[i + k] = round(round(line[i + k] / step) * step)
            line[i + 3] = 255


def write_rgba(path, width, height, rows):
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(
            ">I", zlib.crc32(kind + body) & 0xFFFFFFFF)

    raw = b"".join(b"\0" + bytes(line) for line in rows)
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    open(path, "wb").write(png)


if __name__ == "__main__":
    w, h, image = read_rgba(sys.argv[1])
    reduce(image)
    write_rgba(sys.argv[2], w, h, image)
