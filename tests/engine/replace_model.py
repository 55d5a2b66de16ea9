"""The replace rules on whole texts, written apart from the engine, to judge its output by.

expected(data, job) gives what one file's result must be: its bytes when it is written, that it
is left as it was (nothing replaced), or that it is refused (invalid input, unencodable output),
and how many reports the file gives.
"""

import codecs
import re
from dataclasses import dataclass

# The five bytes that windows-1252 leaves undefined stand for the control characters of their
# own value, so that every byte survives a round trip.
_UNDEFINED_1252 = (0x81, 0x8D, 0x8F, 0x90, 0x9D)
DECODE_1252 = []
for byte in range(256):
    DECODE_1252.append(chr(byte) if byte in _UNDEFINED_1252 else bytes([byte]).decode("cp1252"))
ENCODE_1252 = {ch: bytes([byte]) for byte, ch in enumerate(DECODE_1252)}
# The same table as translations around Latin-1, for files of many megabytes.
_FROM_LATIN1 = {byte: DECODE_1252[byte] for byte in range(0x80, 0xA0)}
_TO_LATIN1 = {ord(ch): byte for ch, b in ENCODE_1252.items() for byte in b if ord(ch) != byte}
_NOT_1252 = re.compile(
    "[" + "".join(chr(c) for c in range(0x80, 0xA0) if chr(c) not in ENCODE_1252) + "]")

# Marks in the order they are tried; a longer mark wins over its own prefix.
MARKS = [
    (b"\xff\xfe\x00\x00", "utf-32-le"),
    (b"\x00\x00\xfe\xff", "utf-32-be"),
    (b"\xef\xbb\xbf", "utf-8"),
    (b"\xff\xfe", "utf-16-le"),
    (b"\xfe\xff", "utf-16-be"),
]


# A UTF-16 file may hold a surrogate without its partner: it is kept as it stands, like any other
# code unit, so such a file survives unchanged (a UTF-32 surrogate value is refused).
ERRORS = {"utf-16-le": "surrogatepass", "utf-16-be": "surrogatepass"}


class Invalid(Exception):
    """The bytes are not valid in the encoding the file's mark (or its bytes) name."""


class Unencodable(Exception):
    """The result holds a character that the file's encoding cannot hold."""


@dataclass
class Decoded:
    encoding: str  # "windows-1252", "utf-8" or a codec name with its mark
    mark: bytes
    text: str


def decode(data):
    for mark, codec in MARKS:
        if data.startswith(mark):
            try:
                text = codecs.decode(data[len(mark) :], codec, ERRORS.get(codec, "strict"))
            except UnicodeDecodeError as error:
                raise Invalid(str(error)) from None
            return Decoded(codec, mark, text)
    if not data.isascii():
        try:
            return Decoded("utf-8", b"", data.decode("utf-8", "strict"))
        except UnicodeDecodeError:
            pass
    return Decoded("windows-1252", b"", data.decode("latin-1").translate(_FROM_LATIN1))


def encode(decoded, text):
    if decoded.encoding == "windows-1252":
        stray = _NOT_1252.search(text)
        if stray:
            raise Unencodable(repr(stray.group()))
        try:
            return text.translate(_TO_LATIN1).encode("latin-1")
        except UnicodeEncodeError as error:
            raise Unencodable(str(error)) from None
    try:
        return decoded.mark + text.encode(decoded.encoding, ERRORS.get(decoded.encoding, "strict"))
    except UnicodeEncodeError as error:
        raise Unencodable(str(error)) from None


def replace_all(text, find, replacement):
    """Left to right, no overlap, the inserted text never searched again."""
    if not find:
        return text, 0
    count = text.count(find)  # str.count counts exactly these occurrences
    return text.replace(find, replacement), count


def whole(text, find, replacement):
    """Returns the new text, the number of replacements and the missing-line reports."""
    find_lines = find.split("\r\n")
    replacement_lines = replacement.split("\r\n") if replacement else None
    replaced, reports = 0, 0
    for j, find_line in enumerate(find_lines):
        if replacement_lines is None:
            text, n = replace_all(text, find_line, "")
        elif j < len(replacement_lines):
            text, n = replace_all(text, find_line, replacement_lines[j])
        else:
            reports += 1
            continue
        replaced += n
    return text, replaced, reports


def sets(text, pairs):
    replaced = 0
    for find, replacement in pairs:
        text, n = replace_all(text, find, replacement)
        replaced += n
    return text, replaced


def split_lines(text):
    """Lines end at CR LF or a lone LF; a lone CR stays; a last line end opens no new line."""
    parts = re.split(r"\r?\n", text)
    if len(parts) > 1 and text.endswith("\n"):
        parts.pop()
    return parts


def by_lines(text, find, replacement, in_field):
    out, replaced = [], 0
    for line in split_lines(text):
        if ":" in line:
            field, value = line.split(":", 1)
            if in_field:
                field, n = replace_all(field, find, replacement)
            else:
                value, n = replace_all(value, find, replacement)
            replaced += n
            line = field + ":" + value
        out.append(line + "\r\n")
    return "".join(out), replaced


def parse_sets(text):
    """A set file's text as the set import reads it: find::replacement a line."""
    pairs = []
    for line in split_lines(text):
        parts = line.split("::")
        if line and len(parts) >= 2:
            pairs.append((parts[0], parts[1]))
    return pairs


@dataclass
class Job:
    mode: str  # whole, sets, fields, values
    find: str = ""
    replacement: str = ""
    pairs: tuple = ()


@dataclass
class Result:
    kind: str  # "written", "unchanged", "refused"
    data: bytes
    reports: int


def expected(data, job):
    try:
        decoded = decode(data)
    except Invalid:
        return Result("refused", b"", 1)
    reports = 0
    if job.mode == "whole":
        text, replaced, reports = whole(decoded.text, job.find, job.replacement)
    elif job.mode == "sets":
        text, replaced = sets(decoded.text, job.pairs)
    else:
        text, replaced = by_lines(decoded.text, job.find, job.replacement, job.mode == "fields")
    if not replaced:
        return Result("unchanged", data, reports)
    try:
        return Result("written", encode(decoded, text), reports)
    except Unencodable:
        return Result("refused", b"", reports + 1)
