#!/usr/bin/env python3
"""Writes the seed corpus of the fuzz targets into fuzz/seeds/<target>/.

The seeds are small files that reach each path once: every mark, the block boundary, broken
sequences, and each procedure with the texts of typical cases. Run it again after changing it;
the files it writes are committed.
"""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))

CARD = "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Ålvarez;Zoë\r\nTEL;TYPE=CELL:0100 2000\r\nNOTE:a:b €\r\nEND:VCARD\r\n"
MARKS = {
    "utf8": b"\xef\xbb\xbf",
    "utf16le": b"\xff\xfe",
    "utf16be": b"\xfe\xff",
    "utf32le": b"\xff\xfe\x00\x00",
    "utf32be": b"\x00\x00\xfe\xff",
}
CODECS = {"utf8": "utf-8", "utf16le": "utf-16-le", "utf16be": "utf-16-be",
          "utf32le": "utf-32-le", "utf32be": "utf-32-be"}
# File modes of FuzzInput.h: the mark to put before the data, with or without the filler.
MODE = {"raw": 0, "utf8": 1, "utf16le": 2, "utf16be": 3, "utf32le": 4, "utf32be": 5, "cp1252": 6}
FILLER = 8


def encoded(text, name):
    if name == "cp1252":
        return text.encode("cp1252")
    return MARKS[name] + text.encode(CODECS[name], "surrogatepass")


def files():
    """Whole files for the loaders, keyed by a short name."""
    out = {
        "empty": b"",
        "ff": b"\xff",
        "fffe": b"\xff\xfe",
        "bom8": b"\xef\xbb\xbf",
        "fffe0000": b"\xff\xfe\x00\x00",
        "lone-cr-lf": b"A\rB\nC\r\n\r\n",
        "cp1252-holes": bytes([0x80, 0x81, 0x8d, 0x8f, 0x90, 0x9d, 0x9f, 0xff]) + b"\r\n",
        "utf8-broken": b"\xef\xbb\xbfN:\xc3\r\n\xed\xa0\x80\xf4\x90\x80\x80",
        "utf8-double-mark": b"\xef\xbb\xbf\xef\xbb\xbfA\r\n",
        "utf16le-odd": b"\xff\xfeA\x00B",
        "utf16le-lone-surrogate": b"\xff\xfe\x3d\xd8A\x00",
        "utf16le-pair": b"\xff\xfe\x3d\xd8\x00\xdeA\x00",
        "utf32le-too-big": b"\xff\xfe\x00\x00\x00\x00\x11\x00",
    }
    for name in ["cp1252", *MARKS]:
        out["card-" + name] = encoded(CARD, name)
    return out


def replace_seed(procedure, flags, mode, find, replacement, data, utf16=False):
    enc = (lambda t: t.encode("utf-16-le", "surrogatepass")) if utf16 else (lambda t: t.encode("utf-8"))
    f, r = enc(find), enc(replacement)
    head = bytes([procedure | (4 if utf16 else 0) | flags, mode, len(f), len(r)])
    return head + f + r + data


def write(target, name, data):
    folder = os.path.join(HERE, "seeds", target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


def main():
    whole = files()
    for name, data in whole.items():
        write("fuzz_load", name, data)
        write("fuzz_roundtrip", name, bytes([MODE["raw"]]) + data)

    # The data begins one character before the block boundary: a surrogate pair, a CR LF.
    pair16 = "\U0001F600x".encode("utf-16-le")
    write("fuzz_roundtrip", "boundary-utf16le-pair", bytes([MODE["utf16le"] | FILLER | 0x10]) + pair16)
    write("fuzz_roundtrip", "boundary-utf16be-pair",
          bytes([MODE["utf16be"] | FILLER | 0x10]) + "\U0001F600x".encode("utf-16-be"))
    write("fuzz_roundtrip", "boundary-cp1252-crlf", bytes([MODE["cp1252"] | FILLER | 0x10]) + b"\r\nB")
    write("fuzz_roundtrip", "boundary-utf32le", bytes([MODE["utf32le"] | FILLER | 0x20]) + CARD.encode("utf-32-le"))
    write("fuzz_roundtrip", "utf8-filler", bytes([MODE["utf8"] | FILLER]) + CARD.encode("utf-8"))

    whole_p, sets_p, fields_p, values_p = 0, 1, 2, 3
    into, older = 8, 16
    card = lambda name: encoded(CARD, name)
    seeds = {
        "whole-two-lines-cp1252": replace_seed(whole_p, 0, 0, "TEL\r\nEND", "PHONE\r\nFIN", card("cp1252")),
        "whole-missing-line-utf8": replace_seed(whole_p, into, 0, "TEL\r\n", "PHONE", card("utf8")),
        "whole-remove-utf16le": replace_seed(whole_p, into | older, 0, "VCARD", "", card("utf16le")),
        "whole-outside-cp1252": replace_seed(whole_p, 0, 0, "Zoë", "Ζωή", card("cp1252")),
        "whole-euro-cp1252": replace_seed(whole_p, into, 0, "0100", "€ 0100", card("cp1252")),
        "whole-boundary-utf16be": replace_seed(
            whole_p, 0, MODE["utf16be"] | FILLER | 0x20, "AB", "x", b"\x00A\x00B\x00C"),
        "sets-chain-utf32be": replace_seed(sets_p, into, 0, "a\x01b", "b\x01c", card("utf32be")),
        "sets-lone-surrogate": replace_seed(sets_p, 0, 0, "\ud83d", "x", card("utf16le"), utf16=True),
        "fields-cell": replace_seed(fields_p, 0, 0, "CELL", "MOBILE", card("utf16be")),
        "values-cell": replace_seed(values_p, into, 0, "CELL", "MOBILE", card("utf32le")),
        "values-colons": replace_seed(values_p, 0, MODE["cp1252"], "00", "11", b"X-TIME:12:00:00"),
        "values-a-colon-b": replace_seed(values_p, into, 0, "a:b", "x", card("utf8")),
        "fields-empty-file": replace_seed(fields_p, 0, 0, "N", "M", b""),
        "values-broken-utf8": replace_seed(values_p, 0, 0, "A", "B", whole["utf8-broken"]),
    }
    for name, data in seeds.items():
        write("fuzz_replace", name, data)


if __name__ == "__main__":
    main()
