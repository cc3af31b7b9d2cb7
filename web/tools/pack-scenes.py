#!/usr/bin/env python3
"""Writes the scene files without their layout blanks for the browser core's
data package: the same JSON values, a third of the bytes to download.

Usage: pack-scenes.py SOURCE_DIR OUT_DIR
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
    for name in names:
        with open(os.path.join(source, name), encoding="utf-8") as f:
            # Keys given twice stay an error the loader reports: keep them all.
            value = json.load(f, object_pairs_hook=lambda pairs: Pairs(pairs))
        text = json.dumps(value, ensure_ascii=False, separators=(",", ":"))
        with open(os.path.join(out, name), "w", encoding="utf-8") as f:
            f.write(text)


class Pairs(dict):
    """A JSON object kept as its list of pairs, in order, repeats included."""

    def __init__(self, pairs):
        super().__init__(pairs)
        self.pairs = pairs

    def items(self):
        return iter(self.pairs)


if __name__ == "__main__":
    main()
