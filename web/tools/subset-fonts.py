#!/usr/bin/python3
"""Writes the page's fonts: DejaVu Sans and DejaVu Sans Bold cut down to the
characters the app can show, as WOFF2.

    subset-fonts.py OUT_DIR [--font-dir DIR] [--root CHECKOUT] [--list]

The characters: every text of the scenes and translation tables
(assets/scenes/*.json, assets/i18n/*.json), every character beyond ASCII in
the sources (formula sheets, number texts), Basic Latin, Latin-1, the Greek
alphabet and the punctuation, super- and subscripts and signs that numbers and
formulas use. Advance widths and the layout tables (kerning and all) are kept as they
are, so a text measures the same in the cut font as in the whole one; the
hinting instructions are dropped (the page's text is not grid-fitted by
them, and they are most of a glyph's bytes). --list prints the characters'
code points instead of writing the fonts.
"""
import argparse
import json
import os
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

FONTS = ("DejaVuSans", "DejaVuSans-Bold")
HERE = os.path.dirname(os.path.abspath(__file__))

RANGES = (
    (0x0020, 0x007E),  # Basic Latin
    (0x00A0, 0x00FF),  # Latin-1: no-break space, ° ² º ß and the accented letters
    # The Greek alphabet, capitals and small letters; the rest of the block
    # (tonos, archaic and Coptic letters, symbol forms) falls back to the
    # system's fonts, as any other character the app does not show itself.
    (0x0391, 0x03A9),
    (0x03B1, 0x03C9),
    (0x2010, 0x2027),  # dashes, quotes, bullet, ellipsis
    (0x202F, 0x202F),  # narrow no-break space (French group separator)
    (0x2030, 0x203A),  # per mille, primes, angle quotes
    (0x2070, 0x209F),  # superscripts and subscripts
    (0x20AC, 0x20AC),  # euro sign
    (0x2212, 0x2212),  # minus sign
)
SIGNS = "×÷±√∞≈≠≤≥∠△⊥∥·°′″☰"
SOURCE_EXTENSIONS = (".cpp", ".h", ".hpp")


def strings(value):
    """Every string in a JSON value, keys included."""
    if isinstance(value, str):
        yield value
    elif isinstance(value, dict):
        for k, v in value.items():
            yield k
            yield from strings(v)
    elif isinstance(value, list):
        for v in value:
            yield from strings(v)


def characters(root):
    chars = set()
    for lo, hi in RANGES:
        chars.update(range(lo, hi + 1))
    chars.update(ord(c) for c in SIGNS)
    for folder in ("assets/scenes", "assets/i18n"):
        d = os.path.join(root, folder)
        for name in sorted(os.listdir(d)):
            if name.endswith(".json"):
                with open(os.path.join(d, name), encoding="utf-8") as f:
                    for s in strings(json.load(f)):
                        chars.update(ord(c) for c in s)
    for top, _, files in os.walk(os.path.join(root, "src")):
        for name in files:
            if name.endswith(SOURCE_EXTENSIONS):
                with open(os.path.join(top, name), encoding="utf-8", errors="ignore") as f:
                    chars.update(ord(c) for c in f.read() if ord(c) > 0x7E)
    # Line ends and tabs are never drawn.
    return sorted(c for c in chars if c >= 0x20 and not 0x7F <= c <= 0x9F)


def options():
    o = subset.Options()
    o.flavor = "woff2"
    o.layout_features = ["*"]  # every feature, so shaping and kerning stay as they were
    o.hinting = False
    o.notdef_outline = True
    o.recalc_bounds = False
    o.recalc_timestamp = False
    o.name_IDs = ["*"]
    o.name_languages = ["*"]
    o.drop_tables += ["FFTM"]  # the font editor's time stamps
    return o


def subset_font(source, out, chars):
    font = TTFont(source, recalcBBoxes=False, recalcTimestamp=False)
    s = subset.Subsetter(options())
    s.populate(unicodes=[c for c in chars if c in font.getBestCmap()])
    s.subset(font)
    font.flavor = "woff2"
    font.save(out, reorderTables=False)


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("out_dir", nargs="?")
    ap.add_argument("--font-dir", default=os.environ.get("ORVANDEL_FONT_DIR", "/usr/share/fonts/truetype/dejavu"))
    ap.add_argument("--root", default=os.path.join(HERE, "..", ".."))
    ap.add_argument("--list", action="store_true")
    a = ap.parse_args()
    chars = characters(a.root)
    if a.list:
        print(" ".join("%04X" % c for c in chars))
        return 0
    if not a.out_dir:
        ap.error("OUT_DIR is needed unless --list")
    os.makedirs(a.out_dir, exist_ok=True)
    for name in FONTS:
        source = os.path.join(a.font_dir, name + ".ttf")
        if not os.path.exists(source):
            print("subset-fonts: missing %s (install fonts-dejavu-core)" % source, file=sys.stderr)
            return 1
        subset_font(source, os.path.join(a.out_dir, name + ".woff2"), chars)
    return 0


if __name__ == "__main__":
    sys.exit(main())
