"""What a whole-text replace must make of a file: the same encoding and mark, the text replaced."""

MARKS = [
    (b"\xff\xfe\x00\x00", "utf-32-le"),
    (b"\x00\x00\xfe\xff", "utf-32-be"),
    (b"\xef\xbb\xbf", "utf-8"),
    (b"\xff\xfe", "utf-16-le"),
    (b"\xfe\xff", "utf-16-be"),
]


def split_mark(data: bytes):
    for mark, codec in MARKS:
        if data.startswith(mark):
            return mark, codec
    return b"", "cp1252"


def replaced(data: bytes, pairs) -> bytes:
    """data with each (find, replacement) applied in turn to its decoded text."""
    mark, codec = split_mark(data)
    text = data[len(mark):].decode(codec)
    for find, replacement in pairs:
        if find:
            text = text.replace(find, replacement)
    return mark + text.encode(codec)
