#!/usr/bin/env python3
"""Two players solving at once on one preferences folder, killed again and
again: no history file is ever damaged and no solve older than 100 ms is lost.

    python3 bench/history_soak.py build/orvandel-cli [ROUNDS]

Each round starts two copies of the player on the same folder, feeds each a
stream of right-triangle solves (a distinct first leg per solve, one every 5
to 25 ms, as a quick hand types, so the newest hundred span most of a round
and many of them are over 100 ms old), and notes when each copy answered for
each solve. After a random 300 to 1200 ms both are killed with SIGKILL.
The round then reads history.text: it must parse whole
(a header and entries only) and hold every solve either copy answered for
more than 100 ms before the kill, unless the hundred it keeps are all newer.
Prints one line per failing round and a summary; exits 1 on any.
"""

import json
import os
import random
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

GRACE_S = 0.100


def solves(copy, start):
    """Endless commands: solve, then ask for c, so each answer marks a solve."""
    n = start
    while True:
        leg = f"{copy}{n}"
        yield leg, f"call CALCULAR.Limpiar\nset CALCULAR.ladoA {leg}\nset CALCULAR.ladoB 7\npress BotonCalcular\nget CALCULAR.ladoC\n"
        n += 1


def stored_legs(path):
    """{first leg: solve time in ms} of every entry, or raises when the file is damaged."""
    with open(path, encoding="utf-8") as f:
        text = f.read()
    lines = text.split("\n")
    header = json.loads(lines[0])
    if header.get("history") != 1:
        raise ValueError(f"bad header {lines[0]!r}")
    if not text.endswith("\n"):
        raise ValueError("no final line end: cut short")
    legs = {}
    for line in lines[1:]:
        if line:
            entry = json.loads(line)
            legs[entry["inputs"][0][1]] = entry["time"]
    return legs


def run_round(cli, folder, rng, checked):
    prefs = os.path.join(folder, "prefs.txt")
    players, feeds, acked = [], [], []
    for copy in ("1", "2"):
        p = subprocess.Popen([cli, "--prefs", prefs], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                             stderr=subprocess.DEVNULL, bufsize=0)
        players.append(p)
        feeds.append(solves(copy, rng.randrange(10, 10_000) * 1000))
        acked.append([])
    pending = [None, None]
    deadline = time.monotonic() + rng.uniform(0.3, 1.2)
    next_at = [0.0, 0.0]
    buffers = [b"", b""]
    while time.monotonic() < deadline:
        for i, p in enumerate(players):
            if pending[i] is None and time.monotonic() >= next_at[i]:
                next_at[i] = time.monotonic() + rng.uniform(0.005, 0.025)
                leg, cmds = next(feeds[i])
                pending[i] = (leg, time.time() * 1000)
                try:
                    p.stdin.write(cmds.encode())
                except BrokenPipeError:
                    return f"copy {i + 1} ended early"
        ready, _, _ = select.select([p.stdout for p in players], [], [], 0.01)
        for i, p in enumerate(players):
            if p.stdout in ready:
                buffers[i] += os.read(p.stdout.fileno(), 4096)
                while b"\n" in buffers[i]:
                    _, buffers[i] = buffers[i].split(b"\n", 1)
                    acked[i].append((*pending[i], time.monotonic()))
                    pending[i] = None
    killed_at = time.monotonic()
    for p in players:
        p.send_signal(signal.SIGKILL)
    for p in players:
        p.wait()
    path = os.path.join(folder, "history.text")
    if not any(acked):
        return None
    if not os.path.exists(path):
        old = [leg for a in acked for leg, _, t in a if killed_at - t > GRACE_S]
        return f"no history file, {len(old)} solves lost" if old else None
    try:
        legs = stored_legs(path)
    except (ValueError, KeyError, IndexError) as e:
        return f"damaged history: {e}"
    # A solve is lost when it is missing though the history keeps room for
    # it: fewer than a hundred entries, or one solved before it was sent.
    oldest = min(legs.values()) if len(legs) >= 100 else float("-inf")
    every = [(t, leg, sent) for a in acked for leg, sent, t in a]
    lost = [(leg, killed_at - t) for t, leg, sent in every
            if killed_at - t > GRACE_S and leg not in legs and sent > oldest + 1]
    checked[0] += sum(1 for t, _, _ in every if killed_at - t > GRACE_S)
    if not lost:
        return None
    shown = ", ".join(f"{leg} ({age * 1000:.0f} ms)" for leg, age in lost[:5])
    return f"{len(lost)} solves older than 100 ms lost (of {len(every)}): {shown}"


def main():
    cli = sys.argv[1] if len(sys.argv) > 1 else "build/orvandel-cli"
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 200
    rng = random.Random(25)
    folder = tempfile.mkdtemp(prefix="orvandel-soak-")
    failures = 0
    try:
        checked = [0]  # solves answered over 100 ms before their kill
        for r in range(1, rounds + 1):
            problem = run_round(cli, folder, rng, checked)
            if problem:
                failures += 1
                print(f"round {r}: {problem}")
        temps = [n for n in os.listdir(folder) if ".tmp." in n]
        entries = len(stored_legs(os.path.join(folder, "history.text")))
        print(f"{rounds} rounds of two copies killed: {failures} failed; {checked[0]} solves checked; "
              f"{entries} entries kept, {len(temps)} temporary files left")
    finally:
        shutil.rmtree(folder, ignore_errors=True)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
