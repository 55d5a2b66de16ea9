#!/usr/bin/env python3
"""Writes a corpus of invented vCard files for quorvane-bench.

Every contact is made up from syllables and street words; phone numbers use fictional ranges and
addresses end in .example or .test. The same seed always gives the same bytes.

  make_corpus.py --out DIR --kind mixed --count 2000   # realistic mix of encodings
  make_corpus.py --out DIR --kind ansi --count 5000    # windows-1252 only, the speed targets
  make_corpus.py --out DIR --kind big --megabytes 200  # one windows-1252 file, big.vcf
  make_corpus.py --out DIR --kind big --encoding utf-16le  # the same in UTF-16 LE with its mark
"""

import argparse
import base64
import os
import random
import sys
import unicodedata

CAP_BYTES = 200 * 1024  # no corpus file grows past this (the big file aside)

# Encodings of the mixed corpus: (name, mark, codec, share).
ENCODINGS = [
    ("cp1252", b"", "cp1252", 0.55),
    ("utf-8", b"\xef\xbb\xbf", "utf-8", 0.30),
    ("utf-16le", b"\xff\xfe", "utf-16-le", 0.10),
    ("utf-16be", b"\xfe\xff", "utf-16-be", 0.025),
    ("utf-32le", b"\xff\xfe\x00\x00", "utf-32-le", 0.0125),
    ("utf-32be", b"\x00\x00\xfe\xff", "utf-32-be", 0.0125),
]

# Syllables that make names no real person is known by; the latin ones fit windows-1252,
# and use the 0x80-0x9F range of that code page (Š, Ž, Œ) on purpose.
LATIN_SYLLABLES = [
    "ka", "ro", "vel", "mi", "dra", "sen", "tor", "li", "va", "qui", "bel", "nor", "za", "fen",
    "lé", "mö", "rü", "çe", "ño", "å", "ø", "ßa", "Še", "Žo", "Œl", "ði", "þo", "è", "ê", "ï",
]
WIDE_SYLLABLES = [
    "Κα", "λο", "Мир", "ан", "ин", "李", "明", "さ", "く", "ら", "한", "글", "ש", "ל", "ע",
    "नि", "ला", "😀", "🌍", "𝔸",  # the last three need surrogate pairs in UTF-16
]
STREET_WORDS = ["Street", "Road", "Lane", "Way", "Weg", "Straße", "Allee", "Avenue", "Gasse"]
CITY_PARTS = ["Nor", "Vel", "Kast", "Lumen", "Drav", "Ost", "Bre", "Hal", "Mar", "Tiv"]
ORG_WORDS = ["Quill", "Harbor", "Lantern", "Copper", "Maple", "Orbit", "Falcon", "Cedar"]
ORG_KINDS = ["Ltd.", "GmbH", "& Partner", "Studio", "Cooperative", "Works"]
TITLES = ["Engineer", "Buyer", "Head of Sales", "Gardener", "Teacher", "Pilot", "Cook"]
NOTE_WORDS = [
    "met", "at", "the", "fair", "call", "after", "lunch", "prefers", "e-mail", "owes", "a",
    "book", "–", "€", "„quoted“", "…", "™", "see", "also", "old", "number", "café", "déjà-vu",
]
WIDE_NOTE_WORDS = ["встреча", "会議", "σημείωση", "메모", "📞", "✓"]
TEL_TYPES = ["TYPE=CELL", "TYPE=HOME", "TYPE=WORK,VOICE", "TYPE=VOICE", "TYPE=CELL,PREF"]
DOMAINS = ["example.org", "example.net", "mail.example", "post.test", "invalid.example"]


class Contact:
    """One invented contact, drawn from the file's own generator."""

    def __init__(self, rng, wide):
        self.rng = rng
        self.wide = wide

    def word(self, parts=(2, 3)):
        syllables = LATIN_SYLLABLES + (WIDE_SYLLABLES if self.wide else [])
        text = "".join(self.rng.choice(syllables) for _ in range(self.rng.randint(*parts)))
        return text[:1].upper() + text[1:]

    def phone(self):
        return "+%d %d %07d" % (self.rng.choice([1, 44, 49, 33, 39]), self.rng.randint(100, 999),
                                self.rng.randint(0, 9999999))

    def note(self, words):
        pool = NOTE_WORDS + (WIDE_NOTE_WORDS if self.wide else [])
        return " ".join(self.rng.choice(pool) for _ in range(words))


def fold(line, width=75):
    """Folds a content line: CR LF and one space before each further piece."""
    if len(line) <= width:
        return [line]
    pieces = [line[:width]]
    rest = line[width:]
    while rest:
        pieces.append(" " + rest[: width - 1])
        rest = rest[width - 1 :]
    return pieces


def qp_encode(text):
    """Quoted-printable of the UTF-8 bytes, with soft breaks, as vCard 2.1 writers do."""
    out, line = [], ""
    for byte in text.encode("utf-8"):
        piece = chr(byte) if 33 <= byte <= 126 and byte != 61 else "=%02X" % byte
        if len(line) + len(piece) > 73:
            out.append(line + "=")
            line = ""
        line += piece
    out.append(line)
    return out


def photo_lines(rng, raw_bytes, version):
    """A base64 photo whose data begins like a JPEG file."""
    data = b"\xff\xd8\xff\xe0\x00\x10JFIF\x00" + rng.randbytes(max(0, raw_bytes - 11))
    encoded = base64.b64encode(data).decode("ascii")
    if version == "2.1":
        head = "PHOTO;ENCODING=BASE64;TYPE=JPEG:"
        chunks = [encoded[i : i + 72] for i in range(0, len(encoded), 72)]
        return [head + chunks[0]] + ["    " + c for c in chunks[1:]] + [""]
    return fold("PHOTO;ENCODING=b;TYPE=JPEG:" + encoded)


def card_lines(rng, wide, photo_bytes, index):
    """The lines of one vCard (without line ends)."""
    c = Contact(rng, wide)
    version = rng.choice(["2.1", "3.0", "3.0", "4.0"])
    first, last = c.word(), c.word((2, 4))
    lines = ["BEGIN:VCARD", "VERSION:" + version]
    if version == "2.1" and wide and rng.random() < 0.5:
        qp = qp_encode("%s;%s;;;" % (last, first))
        lines.append("N;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:" + qp[0])
        lines.extend(qp[1:])
    else:
        lines.append("N:%s;%s;;;" % (last, first))
    lines.append("FN:%s %s" % (first, last))
    if rng.random() < 0.6:
        org = "%s %s" % (rng.choice(ORG_WORDS), rng.choice(ORG_KINDS))
        lines.append("ORG:%s;%s" % (org, c.word()))
        lines.append("TITLE:" + rng.choice(TITLES))
    for _ in range(rng.randint(1, 3)):
        lines.append("TEL;%s:%s" % (rng.choice(TEL_TYPES), c.phone()))
    local = unicodedata.normalize("NFKD", "%s.%s" % (first, last)).lower()
    local = "".join(ch for ch in local if ch.isascii() and (ch.isalnum() or ch == ".")) or "x"
    email = "%s@%s" % (local, rng.choice(DOMAINS))
    lines.append("EMAIL;TYPE=INTERNET:" + email)
    if rng.random() < 0.7:
        street = "%d %s %s" % (rng.randint(1, 240), c.word(), rng.choice(STREET_WORDS))
        city = rng.choice(CITY_PARTS) + c.word((1, 2)).lower()
        lines.append("ADR;TYPE=HOME:;;%s;%s;;%05d;%s" % (street, city, rng.randint(0, 99999),
                                                          c.word()))
    if rng.random() < 0.4:
        lines.append("BDAY:%04d-%02d-%02d" % (rng.randint(1940, 2010), rng.randint(1, 12),
                                             rng.randint(1, 28)))
    if rng.random() < 0.5:
        lines.extend(fold("NOTE:" + c.note(rng.randint(4, 60))))
    if rng.random() < 0.3:
        lines.append("URL:https://www.%s.example/" % rng.choice(ORG_WORDS).lower())
        lines.append("item1.X-ABLabel:_$!<HomePage>!$_")
    if rng.random() < 0.2:
        lines.append("X-TIME:%02d:%02d:00" % (rng.randint(0, 23), rng.randint(0, 59)))
    if photo_bytes:
        lines.extend(photo_lines(rng, photo_bytes, version))
    lines.append("REV:2021-08-31T%02d:%02d:00Z" % (rng.randint(0, 23), rng.randint(0, 59)))
    lines.append("UID:urn:uuid:%08x-0000-4000-8000-%012x" % (index, rng.getrandbits(48)))
    lines.append("END:VCARD")
    return lines


def photo_size(rng, room, unit):
    """Raw bytes of a photo between 2 KB and 60 KB that still fits room bytes of the file."""
    fits = int((room / unit - 3_000) / 1.4)
    return max(0, min(int(2_000 * (30 ** rng.random())), fits))


def card_bytes(rng, wide, photo, index, shape, codec):
    return (shape.join(card_lines(rng, wide, photo, index)) + shape).encode(codec)


def file_bytes(rng, codec, unit, shape, room):
    """The encoded text of one file: one contact, one with a photo, or an export of several."""
    wide = codec != "cp1252"
    kind = rng.choices(["single", "photo", "multi"], [0.55, 0.25, 0.20])[0]
    if kind != "multi":
        photo = photo_size(rng, room, unit) if kind == "photo" else 0
        return card_bytes(rng, wide, photo, 0, shape, codec)
    target = min(room, int(10_000 * (20 ** rng.random())))
    cards, size = [], 0
    while True:
        photo = photo_size(rng, target - size, unit) if rng.random() < 0.1 else 0
        data = card_bytes(rng, wide, photo, len(cards), shape, codec)
        if cards and size + len(data) > target:
            return b"".join(cards)
        cards.append(data)
        size += len(data)


def make_files(out, count, seed, mixed):
    encodings = ENCODINGS if mixed else ENCODINGS[:1]
    weights = [e[3] for e in encodings]
    for n in range(count):
        rng = random.Random("%d/%d" % (seed, n))
        name, mark, codec, _ = rng.choices(encodings, weights)[0]
        unit = {"utf-16le": 2, "utf-16be": 2, "utf-32le": 4, "utf-32be": 4}.get(name, 1)
        shape = "\r\n"
        if mixed and rng.random() < 0.03:
            shape = "\n"  # some exporters write bare line feeds
        data = file_bytes(rng, codec, unit, shape, CAP_BYTES - len(mark))
        if mixed and rng.random() < 0.05:
            data = data[: -len(shape.encode(codec))]  # and some leave the last line open
        with open(os.path.join(out, "c%05d.vcf" % n), "wb") as f:
            f.write(mark + data)


# Encodings of the big file: (mark, codec). UTF-8 comes without a mark, as Linux programs write it.
BIG_ENCODINGS = {
    "cp1252": (b"", "cp1252"),
    "utf-8": (b"", "utf-8"),
    "utf-16le": (b"\xff\xfe", "utf-16-le"),
}


def make_big(out, megabytes, seed, encoding):
    """Whole contacts, some with photos, until the file holds at least that many megabytes."""
    limit = megabytes * 1_000_000
    mark, codec = BIG_ENCODINGS[encoding]
    unit = 2 if codec == "utf-16-le" else 1
    rng = random.Random("%d/big" % seed)
    size, index = len(mark), 0
    with open(os.path.join(out, "big.vcf"), "wb") as big:
        big.write(mark)
        while size < limit:
            photo = photo_size(rng, CAP_BYTES, unit) if rng.random() < 0.1 else 0
            data = card_bytes(rng, False, photo, index, "\r\n", codec)
            big.write(data)
            size += len(data)
            index += 1


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", required=True, help="folder to write into (created)")
    parser.add_argument("--kind", choices=["mixed", "ansi", "big"], default="mixed")
    parser.add_argument("--count", type=int, default=2000, help="files of mixed/ansi")
    parser.add_argument("--megabytes", type=int, default=200, help="size of the big file")
    parser.add_argument("--encoding", choices=sorted(BIG_ENCODINGS), default="cp1252",
                        help="encoding of the big file")
    parser.add_argument("--seed", type=int, default=2021)
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    if args.kind == "big":
        make_big(args.out, args.megabytes, args.seed, args.encoding)
    else:
        make_files(args.out, args.count, args.seed, args.kind == "mixed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
