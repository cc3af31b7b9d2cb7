#!/usr/bin/env python3
"""Writes the scene files without their layout blanks for the browser build:
the same JSON values, a third of the bytes to download. OUT_DIR gets them as
files (the node player's data package); BUNDLE, when given, gets them as one
file the page's core reads them from: a line with the JSON list of
[name, byte length] of each file, then their bytes one after another.

Usage: pack-scenes.py SOURCE_DIR OUT_DIR [BUNDLE]
"""
import json
import os
import sys


def main():
    source, out = sys.argv[1], sys.argv[2]
    os.makedirs(out, exist_ok=True)
    names = sorted(n for n in os.listdir(source) if n.endswith(".json"))
    for stale in set(os.listdir(out)) - set(names):
        os.remove(os.path.join(out, stale))
    packed = []
    for name in names:
        with open(os.path.join(source, name), encoding="utf-8") as f:
            # Keys given twice stay an error the loader reports: keep them all.
            value = json.load(f, object_pairs_hook=lambda pairs: Pairs(pairs))
        text = json.dumps(value, ensure_ascii=False, separators=(",", ":")).encode("utf-8")
        with open(os.path.join(out, name), "wb") as f:
            f.write(text)
        packed.append((name, text))
    if len(sys.argv) > 3:
        index = json.dumps([[name, len(text)] for name, text in packed], ensure_ascii=False, separators=(",", ":"))
        with open(sys.argv[3], "wb") as f:
            f.write(index.encode("utf-8") + b"\n" + b"".join(text for _, text in packed))


class Pairs(dict):
    """A JSON object kept as its list of pairs, in order, repeats included."""

    def __init__(self, pairs):
        super().__init__(pairs)
        self.pairs = pairs

    def items(self):
        return iter(self.pairs)


if __name__ == "__main__":
    main()
