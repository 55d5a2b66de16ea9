"""Turns an xwd screen dump (24 or 32 bits a pixel, as Xvfb makes them) into a PNG, with no extra packages."""
import struct
import sys
import zlib


def read_rgb(xwd_path: str):
    """(width, height, rows): rows hold 3 bytes a pixel, red, green, blue."""
    data = open(xwd_path, "rb").read()
    header = struct.unpack(">25I", data[:100])
    header_size, width, height = header[0], header[4], header[5]
    byte_order, bits_per_pixel, bytes_per_line, ncolors = header[7], header[11], header[12], header[19]
    if bits_per_pixel not in (24, 32):
        raise ValueError(f"only dumps of 24 or 32 bits a pixel are handled, not {bits_per_pixel}")
    step = bits_per_pixel // 8
    pixels = data[header_size + ncolors * 12:]
    rows = []
    for y in range(height):
        line = pixels[y * bytes_per_line:y * bytes_per_line + width * step]
        out = bytearray(width * 3)
        if byte_order == 0:  # blue, green, red, (pad)
            out[0::3], out[1::3], out[2::3] = line[2::step], line[1::step], line[0::step]
        else:  # (pad), red, green, blue
            out[0::3], out[1::3], out[2::3] = line[step - 3::step], line[step - 2::step], line[step - 1::step]
        rows.append(bytes(out))
    return width, height, rows


def convert(xwd_path: str, png_path: str) -> None:
    width, height, rows = read_rgb(xwd_path)

    def chunk(kind: bytes, body: bytes) -> bytes:
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(b"".join(b"\x00" + row for row in rows), 6)) + chunk(b"IEND", b"")
    open(png_path, "wb").write(png)


if __name__ == "__main__":
    convert(sys.argv[1], sys.argv[2])
