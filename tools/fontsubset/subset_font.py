#!/usr/bin/env python3
"""Cuts the game's font down to the characters its texts use, under a family name of its own.

A whole CJK font has some 20,000 glyphs scattered over 15 MB; every glyph drawn maps the
pages around it, so a few hundred texts keep most of the file resident. The cut holds the
characters of every text and source file it is given, printable ASCII and Latin-1, the common punctuation
and full-width forms, and the characters the auto-hinter measures a CJK font by, so that its
glyphs are hinted exactly as the whole font's. Characters it lacks (a player's name) are drawn
from the whole font, which the program names as the family's fallback.

usage: subset_font.py --font FILE --family NAME --out FILE TEXT_FILE...
"""

import argparse
import io
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

# The characters FreeType's auto-hinter reads to find a CJK font's blue zones; without them
# in the cut it would hint every glyph differently from the whole font.
HINTER_CHARACTERS = (
    "田他们你來們到和地对對就席我时時會来為能舰說说这這齊军同已愿既星是景民照现現理用置要軍"
    "那配里開雷露面顾个为人以個大有主些因它想意生當看着者自著裡过还进進過道還"
)

RANGES = [
    (0x20, 0x7E),      # printable ASCII
    (0xA0, 0xFF),      # Latin-1
    (0x2010, 0x205E),  # general punctuation
    (0x3000, 0x303F),  # CJK symbols and punctuation
    (0xFF01, 0xFF65),  # full-width forms
]


def characters(paths):
    found = set(HINTER_CHARACTERS)
    for path in paths:
        with open(path, encoding="utf-8") as text:
            found.update(c for c in text.read() if ord(c) >= 0x20)
    for first, last in RANGES:
        found.update(chr(code) for code in range(first, last + 1))
    return {ord(c) for c in found}


def rename(font, family):
    postscript = family.replace(" ", "")
    names = font["name"]
    style = names.getDebugName(2) or "Regular"
    for record in names.names:
        if record.nameID in (1, 16):
            record.string = family
        elif record.nameID == 4:
            record.string = family if style == "Regular" else f"{family} {style}"
        elif record.nameID == 6:
            record.string = f"{postscript}-{style}"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--font", required=True)
    parser.add_argument("--family", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("texts", nargs="+")
    args = parser.parse_args()

    options = subset.Options()
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.name_legacy = True
    options.notdef_outline = True
    options.glyph_names = False
    font = TTFont(args.font)
    cutter = subset.Subsetter(options)
    cutter.populate(unicodes=characters(args.texts))
    cutter.subset(font)
    rename(font, args.family)
    cut = io.BytesIO()
    font.save(cut)
    # An unchanged cut keeps its file and time, so a source edit without new characters
    # rebuilds nothing after it.
    try:
        with open(args.out, "rb") as existing:
            if existing.read() == cut.getvalue():
                return 0
    except FileNotFoundError:
        pass
    with open(args.out, "wb") as out:
        out.write(cut.getvalue())
    return 0


if __name__ == "__main__":
    sys.exit(main())
