"""The files and jobs that differential_replace.py runs: random ones, drawn so that find texts,
multi-byte characters, surrogate pairs and CR LF meet the 64 KiB and 1 MiB offsets, and fixed ones
for what random files meet too seldom."""

import replace_model as model

TOKENS = ["a", "aa", "b", ":", "\r", "\n", "\r\n", "x", "é", "€", "ÿ", "þ", "\u0081", "\x00",
          "😀", "𝄞", "中", "Ω", "TEL", ";", " "]
REPLACEMENTS = ["", "a", "b", "aa", "ab", "é", "😀", "Ω", "\r\n", ":", "x", "€", "TEL\r\nb"]
ENCODINGS = ["windows-1252", "utf-8", "utf-8-mark", "utf-16-le", "utf-16-be", "utf-32-le",
             "utf-32-be"]
MARK_OF = {"utf-8-mark": (b"\xef\xbb\xbf", "utf-8"), "utf-16-le": (b"\xff\xfe", "utf-16-le"),
           "utf-16-be": (b"\xfe\xff", "utf-16-be"), "utf-32-le": (b"\xff\xfe\x00\x00", "utf-32-le"),
           "utf-32-be": (b"\x00\x00\xfe\xff", "utf-32-be")}
WIDTH = {"windows-1252": 1, "utf-8": 1, "utf-8-mark": 1, "utf-16-le": 2, "utf-16-be": 2,
         "utf-32-le": 4, "utf-32-be": 4}


def encodable_1252(text):
    return all(ch in model.ENCODE_1252 for ch in text)


def to_bytes(text, encoding):
    if encoding == "windows-1252":
        return b"".join(model.ENCODE_1252.get(ch, b"?") for ch in text)
    if encoding == "utf-8":
        return text.encode("utf-8")
    mark, codec = MARK_OF[encoding]
    return mark + text.encode(codec)


def random_text(rng, pool, length):
    parts, size = [], 0
    while size < length:
        token = rng.choice(pool)
        parts.append(token)
        size += len(token)
    return "".join(parts)


def pieces_of(texts):
    """Find texts and their parts, so that near-matches and matches across a cut are common."""
    out = []
    for text in texts:
        for cut in range(1, len(text)):
            out += [text[:cut], text[cut:]]
        if text:
            out += [text] * 3
    return out


class Draw:
    def __init__(self, rng, big):
        self.rng = rng
        self.big = big

    def job(self):
        rng = self.rng
        mode = rng.choice(["whole", "whole", "sets", "sets", "fields", "values"])
        if mode == "sets":
            return model.Job("sets", pairs=tuple(self.pairs()))
        find = random_text(rng, TOKENS, rng.choice([1, 1, 2, 3, 5]))
        roll = rng.random()
        if roll < 0.05:
            find = ""
        elif roll < 0.12:
            find = rng.choice("xa") * rng.randint(2, 40)  # longer than a small piece
        if mode != "whole":
            find = find.replace("\n", "")  # no line of a file holds one
        replacement = rng.choice(REPLACEMENTS + [find + find, find[::-1],
                                                 random_text(rng, TOKENS, 2)])
        return model.Job(mode, find.replace("\x00", "a"), replacement.replace("\x00", "b"))

    def pairs(self):
        rng = self.rng
        # No line end, no colon: a set file line holds one set and "::" parts it.
        pool = [t for t in TOKENS if t not in "\n\r\n\x00:"]
        pairs = []
        for _ in range(rng.randint(1, 4)):
            if pairs and rng.random() < 0.5:
                # The replacement of the set before makes this set's find text, alone or with a
                # neighbour of it.
                previous = pairs[-1][1] or "a"
                find = rng.choice([previous, previous[-1] + "a", "a" + previous[:1], previous[-1:]])
            else:
                find = random_text(rng, pool, rng.randint(1, 3))
            replacement = random_text(rng, pool, rng.randint(0, 2))
            pairs.append((find, replacement))
        return pairs

    def length(self):
        rng = self.rng
        roll = rng.random()
        if roll < 0.3:
            return rng.choice([0, 1, 2, 3, rng.randint(0, 40), rng.randint(0, 400)]), []
        if roll < 0.5:
            return rng.randint(400, 20000), []
        # Around the 64 KiB and 1 MiB offsets, in characters and in bytes.
        unit = rng.choice([65536, 65536, 131072, 1 << 20] if self.big else [65536, 131072])
        return unit + rng.randint(-300, 300), [unit]

    def file(self, job):
        rng = self.rng
        encoding = rng.choice(ENCODINGS)
        texts = [job.find, job.replacement] + [t for pair in job.pairs for t in pair]
        pool = TOKENS + pieces_of(texts) + ["BEGIN:VCARD\r\n", "N:", "\r\n"]
        if encoding == "windows-1252":
            pool = [t for t in pool if encodable_1252(t)]
        length, boundaries = self.length()
        if not boundaries:
            text = random_text(rng, pool, length)
        else:
            # A filler of the job's own texts (so matches cross every offset), then a window of
            # random tokens placed at the offset counted in characters or in bytes.
            unit = boundaries[0]
            width = WIDTH[encoding] if rng.random() < 0.5 else 1
            at = unit // width + rng.randint(-40, 40)
            chunk = random_text(rng, pool, 700)
            filler = (chunk * (at // len(chunk) + 2))[: max(0, at - 60)]
            if rng.random() < 0.5:
                filler = rng.choice("xa") * len(filler)
            text = filler + random_text(rng, pool, 120) + chunk[: rng.randint(0, 700)]
        data = to_bytes(text, encoding)
        roll = rng.random()
        if roll < 0.04 and data:
            i = rng.randrange(len(data))
            data = data[:i] + bytes([data[i] ^ rng.choice([0x80, 0x40, 0xFF])]) + data[i + 1 :]
        elif roll < 0.06 and data:
            data = data[:-1]
        return data


def directed(big):
    """Fixed cases: (job, files) rounds for what random files meet too seldom."""
    W = model.Job
    rounds = []
    # Where the 1 MiB and 64 KiB offsets (in characters and in bytes) cut a multi-byte character,
    # a surrogate pair or a CR LF, in every encoding.
    units = [65536, 1 << 20] if big else [65536]
    for job in (W("whole", "😀é", "Ω\r\n"), W("values", "\r", "x"), W("fields", "a", "é")):
        files = []
        for unit in units:
            for encoding in ENCODINGS:
                for width in sorted({1, WIDTH[encoding]}):
                    for shift in range(-4, 2):
                        text = "a:" + "x" * (unit // width + shift - 2) + "😀é\r\na😀é:\r"
                        files.append(to_bytes(text, encoding))
        rounds.append((job, files))
    # An unmarked file is UTF-8 or windows-1252 by all its bytes, the last ones too.
    far = b"x" * ((2 << 20) if big else 70000)
    unmarked = [b"N:\xc3\xa9" + far + b"\xe9", far + "é".encode(), b"N:\xc3\xa9" + far + b"\xc3"]
    rounds += [(W("whole", "é", "e"), unmarked), (W("whole", "Ã", "A"), unmarked)]
    # A refusal met late in a large file leaves every target as it was.
    late = [far + b"\r\nA:a", b"\xef\xbb\xbfA:a" + far + b"\xff",
            b"\xff\xfeA\x00:\x00a\x00" + far + b"a"]
    rounds += [(W(mode, "a", "Ω"), late) for mode in ("whole", "values")]
    # Line ends: a lone CR stays in its line, also at the very end; CR LF and LF end a line.
    lines = [b"", b"\r", b"\n", b"\r\n", b"A:a\r", b"A:a\r\r\n", b"A:a\n\rB:a", b"A:a\r\n\r\n",
             b"a:b\rc:a\n", b"A:a\n", b"A:a", b":", b"a", "A:é\r".encode(),
             b"\xff\xfeA\x00:\x00a\x00\r\x00", b"\xfe\xff\x00A\x00:\x00a\x00\n\x00\r"]
    rounds += [(W(mode, find, "\r\n"), lines) for mode in ("values", "fields")
               for find in ("a", "\r", "A")]
    # The mark test on files shorter than the marks.
    short = [b"\xff", b"\xfe", b"\xff\xfe", b"\xfe\xff", b"\xff\xfe\x00", b"\xff\xfe\x00\x00",
             b"\x00\x00\xfe\xff", b"\x00\x00\xfe", b"\xef\xbb\xbf", b"\xef\xbb", b"\xef\xbb\xbfa",
             b"\xff\xfea\x00", b"\xfe\xff\x00a", b"\xff\xfe\x00\x00a\x00\x00\x00",
             b"\xef\xbb\xbf\xef\xbb\xbfa"]
    rounds += [(W("whole", "a", "b"), short), (W("sets", pairs=(("\ufeff", "c"),)), short)]
    # Chains: a find line's or a set's replacement makes the next one's find text, also across
    # the seam of two replacements; an empty find text of a set changes nothing.
    chain = [b"x" * n + b"y" * m for n, m in ((1, 1), (2, 0), (70001, 3), (3, 70001))]
    rounds += [(W("whole", "x\r\nyy\r\nzy", "y\r\nz\r\nQ"), chain),
               (W("whole", "\r\n", "Z"), chain), (W("whole", "x\r\n", "b"), chain),
               (W("sets", pairs=(("x", "y"), ("yy", "z"), ("zy", "Q"), ("", "x"))), chain)]
    # A line's first colon far behind its start, and lines longer than any piece.
    long_line = [b"x" * n + b":xx\r\n" + b"x" * n for n in (0, 1, 65535, 65536, 70001)]
    rounds += [(W(mode, "xx", "y"), long_line) for mode in ("fields", "values")]
    # What counts as valid UTF-8, without a mark and after one: an encoded surrogate, an
    # overlong form, a value beyond U+10FFFF and a character cut off at the end are not.
    doubtful = [b"A:\xed\xa0\x80", b"A:\xc0\x80", b"A:\xf4\x90\x80\x80", b"A:\xf0\x9f\x98",
                b"A:\xe2\x82\xac", b"A:\xf4\x8f\xbf\xbf"]
    rounds.append((W("whole", "A", "é"), doubtful + [b"\xef\xbb\xbf" + d for d in doubtful]))
    # UTF-16 and UTF-32 values that are no characters: lone surrogates, beyond U+10FFFF.
    odd = [b"\xff\xfeA\x00\x00\xd8", b"\xff\xfeA\x00\x00\xdc", b"\xff\xfe\x00\xdcA\x00",
           b"\xfe\xff\x00A\xd8\x00", b"\xff\xfe\x00\x00A\x00\x00\x00\x00\x00\x11\x00",
           b"\xff\xfe\x00\x00A\x00\x00\x00\x00\xd8\x00\x00",
           b"\x00\x00\xfe\xff\x00\x00\x00A\x00\x11\x00\x00",
           b"\xff\xfeA\x00=\xd8\x00\xde", b"\x00\x00\xfe\xff\x00\x00\x00A\x00\x01\xf6\x00"]
    rounds.append((W("whole", "A", "é"), odd))
    # windows-1252 both ways: every byte read as its character and every character written back,
    # U+0080 to U+009F refused but for the five that stand for undefined bytes.
    every_byte = b"x" + bytes(range(256)) + b"x"
    high = [(model.DECODE_1252[b], "<%02x>" % b) for b in range(0x80, 0x100)]
    rounds.append((W("sets", pairs=tuple(high)), [every_byte]))
    names = b"".join(b"<%02x>" % b for b in range(0x80, 0x100))
    rounds.append((W("sets", pairs=tuple((n, c) for c, n in high)), [names, b"x" + names]))
    controls = [("<%02x>" % code, chr(code)) for code in range(0x80, 0xA0)]
    tags = [tag.encode() for tag, _ in controls]
    rounds.append((W("sets", pairs=tuple(controls)), tags + [b"\xe9" + tag for tag in tags]))
    return rounds


def set_file_bytes(rng, pairs):
    text = "".join(f + "::" + r + rng.choice(["\r\n", "\n"]) for f, r in pairs)
    encoding = rng.choice(["utf-8", "utf-8-mark", "utf-16-le", "windows-1252"])
    if encoding == "windows-1252" and not encodable_1252(text):
        encoding = "utf-8"
    return to_bytes(text, encoding)

