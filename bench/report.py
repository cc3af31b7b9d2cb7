#!/usr/bin/env python3
"""Writes bench/RESULTS.md from a Google Benchmark JSON file and the
`/usr/bin/time -v` outputs of the player (20 commands), of the window's first
frame and of the player's 10,000 scalene solves with a preferences file (with
that run's output and the file it left, which must both count every press),
and, when given, the page load figures of bench/page_load.mjs, each figure
next to its target. Usage:
  report.py BENCH.json PLAYER_TIME.txt WINDOW_TIME.txt SOLVES_TIME.txt SOLVES_OUT.txt SOLVES_PREFS.txt OUT.md [PAGE_LOAD.json]
"""
import json
import platform
import re
import sys

TARGETS_NS = {  # benchmark name prefix -> target in nanoseconds (the first prefix that fits)
    "BM_SceneLoad": 10e6,
    "BM_CalculatePressPrefsFile": 20e3,  # its median press, not the mean
    "BM_CalculatePress/": 5e3,
    "BM_UnitSwitch": 20e3,
    "BM_NumberText": 200,
    "BM_NumberParse": 200,
    "BM_WebView": 4e6,  # a quarter of a 60 Hz frame, text measuring aside
    "BM_WebKeystroke": 4e6,
}
UNIT_NS = {"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}
# bench/page_load.mjs's figures: key, label, target, unit.
PAGE_TARGETS = (
    ("firstWireBytes", "page, first visit: bytes on the wire (page and service worker)", 300e3, "bytes"),
    ("firstPageBytes", "page, first visit: bytes of the page's own requests", None, "bytes"),
    ("slowReadyMs", "page, first visit, slow connection + CPU 4x: to ready", 1600, "ms"),
    ("goodReadyMs", "page, first visit, good connection + CPU 4x: to ready", 600, "ms"),
    ("repeatReadyMs", "page, repeat visit (service worker), CPU 4x: to ready", 300, "ms"),
    ("slowPaintMs", "page, first visit, slow: first contentful paint (the start screen)", 400, "ms"),
    ("slowPaintBytes", "page, first visit, slow: bytes before the first paint", None, "bytes"),
    ("slowReadyBytes", "page, first visit, slow: bytes before ready (the rest of the core comes after)", None, "bytes"),
    ("slowFieldMs", "page, first visit, slow: first field in view", None, "ms"),
    ("slowShift", "page, first visit, slow: layout shift", 0.02, "shift"),
    ("goodPaintMs", "page, first visit, good: first contentful paint", None, "ms"),
    ("goodFieldMs", "page, first visit, good: first field in view", None, "ms"),
    ("goodShift", "page, first visit, good: layout shift", 0.02, "shift"),
)


def time_v(path):
    text = open(path).read()
    wall = re.search(r"Elapsed \(wall clock\) time.*: (?:(\d+):)?(\d+)\.(\d+)", text)
    seconds = (int(wall.group(1) or 0) * 60 + int(wall.group(2)) + float("0." + wall.group(3))) if wall else None
    rss = re.search(r"Maximum resident set size \(kbytes\): (\d+)", text)
    return seconds, (int(rss.group(1)) / 1024 if rss else None)


def fmt_ns(ns):
    for unit, scale in (("ms", 1e6), ("µs", 1e3)):
        if ns >= scale:
            return "%.2f %s" % (ns / scale, unit)
    return "%.0f ns" % ns


def machine():
    model = "unknown CPU"
    try:
        for line in open("/proc/cpuinfo"):
            if line.startswith("model name"):
                model = line.split(":", 1)[1].strip()
                break
    except OSError:
        pass
    return "%s, %s, %s" % (model, platform.system(), platform.release())


def fmt_page(value, unit):
    if unit == "shift":
        return "%.3f" % value
    if unit == "bytes":
        return "%.0f KB" % (value / 1e3) if value < 1e6 else "%.2f MB" % (value / 1e6)
    return "%.2f s" % (value / 1e3)


def page_rows(page_json):
    data = json.load(open(page_json))
    rows, ok = [], True
    for key, label, target, unit in PAGE_TARGETS:
        value = data.get(key)
        held = value is not None and (target is None or value <= target)
        ok &= held
        rows.append((label, fmt_page(value, unit) if value is not None else "?",
                     fmt_page(target, unit) if target is not None else "-", "yes" if held else "NO"))
    return rows, ok


SOLVES = 10000  # presses in the generated scalene script


def solves_counted(out_path, prefs_path):
    """The run solved its last triangle, and the player and the file it left both count every press."""
    try:
        out = open(out_path).read().split()
        prefs = open(prefs_path).read().splitlines()
    except OSError:
        return False
    return out[-2:] == ["true", str(SOLVES)] and ("Rating=%d" % SOLVES) in prefs


def main(bench_json, player_time, window_time, solves_time, solves_out, solves_prefs, out_path, page_json=None):
    data = json.load(open(bench_json))
    rows, ok = [], True
    for b in data["benchmarks"]:
        ns = b["real_time"] * UNIT_NS[b.get("time_unit", "ns")]
        name = b["name"]
        if "median_ns" in b:
            ns = b["median_ns"]
            name += " (median press)"
        target = next((t for prefix, t in TARGETS_NS.items() if b["name"].startswith(prefix)), None)
        held = target is None or ns <= target
        ok &= held
        rows.append((name, fmt_ns(ns), fmt_ns(target) if target else "-", "yes" if held else "NO"))
    for label, path, wall_target, rss_target in (("player, 20-command script", player_time, 0.050, 20),
                                                  ("window, start to first frame (offscreen)", window_time, 0.300, 80)):
        wall, rss = time_v(path)
        held = wall is not None and rss is not None and wall <= wall_target and rss <= rss_target
        ok &= held
        rows.append((label + ": wall", "%.0f ms" % (wall * 1000) if wall is not None else "?",
                     "%.0f ms" % (wall_target * 1000), "yes" if wall is not None and wall <= wall_target else "NO"))
        rows.append((label + ": peak RSS", "%.1f MB" % rss if rss is not None else "?", "%d MB" % rss_target,
                     "yes" if rss is not None and rss <= rss_target else "NO"))
    wall, _ = time_v(solves_time)
    counted = solves_counted(solves_out, solves_prefs)
    held = wall is not None and wall <= 0.150 and counted
    ok &= held
    rows.append(("player, %d scalene solves, preferences file: wall" % SOLVES,
                 ("%.0f ms" % (wall * 1000) if wall is not None else "?") + ("" if counted else " (presses not all counted)"),
                 "150 ms", "yes" if held else "NO"))
    note = []
    if page_json:
        page, page_ok = page_rows(page_json)
        rows += page
        ok &= page_ok
        note = ["", "Page rows: headless Chromium at 390 x 844, CPU slowed 4x; slow connection 150 ms round trip and "
                "1.44 Mbit/s down, good 60 ms and 9 Mbit/s; the median of three runs, each first visit in a fresh "
                "browser context (bench/page_load.mjs)."]
    lines = ["# Benchmark results", "", "Machine: " + machine() + ", one core per benchmark.", "",
             "| measure | figure | target | held |", "|---|---|---|---|"]
    lines += ["| %s | %s | %s | %s |" % r for r in rows]
    lines += note
    lines += ["", "All targets hold." if ok else "Some targets are missed: see the rows marked NO.", ""]
    open(out_path, "w").write("\n".join(lines))
    print("\n".join(lines))
    return 0 if ok else 1


if __name__ == "__main__":
    if len(sys.argv) not in (8, 9):
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    sys.exit(main(*sys.argv[1:]))
