#!/usr/bin/env python3
"""Runs every case of tests/web/parity/cases.txt through the native headless
player and through the browser build's core under node, and fails on any
difference in standard output, standard error or exit status.

    parity.py CLI CORE_DIR

A case is a line "[NAME=VALUE...] SCRIPT [player options...]" (shell
quoting): environment variables for the run (LANG, ...), the script and the
options. Files are relative to the cases' folder, and $TMP stands for a fresh
temporary folder of each run (so both players start from the same nothing).
"""
import difflib
import os
import shlex
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
CASES_DIR = os.path.join(HERE, "parity")
WEB_PLAYER = os.path.join(HERE, "..", "..", "tools", "web-player.cjs")


def read_cases(path):
    cases = []
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.strip()
            if line and not line.startswith("#"):
                cases.append((number, shlex.split(line)))
    return cases


def run(command, words):
    with tempfile.TemporaryDirectory() as tmp:
        args = [w.replace("$TMP", tmp) for w in words]
        env = {k: v for k, v in os.environ.items() if not k.startswith("LC_") and k != "LANG"}
        while args and "=" in args[0] and not args[0].startswith("-"):
            name, value = args.pop(0).split("=", 1)
            env[name] = value
        script, options = args[0], args[1:]
        done = subprocess.run(command + options + ["--script", script], cwd=CASES_DIR, env=env,
                              capture_output=True, timeout=300)
        # Temporary paths differ between the runs: compare without them.
        return [part.decode("utf-8", "replace").replace(tmp, "$TMP") for part in (done.stdout, done.stderr)] + [
            done.returncode]


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    cli, core = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    cases = read_cases(os.path.join(CASES_DIR, "cases.txt"))
    if not cases:
        print("parity: no cases", file=sys.stderr)
        return 1
    failures = 0
    for number, words in cases:
        native = run([cli], words)
        web = run(["node", WEB_PLAYER, "--core", core], words)
        name = " ".join(words)
        if native == web:
            lines = native[0].count("\n")
            print(f"same   {name} ({lines} lines)")
            continue
        failures += 1
        print(f"DIFFER {name} (cases.txt line {number})")
        for label, a, b in (("stdout", native[0], web[0]), ("stderr", native[1], web[1])):
            if a != b:
                diff = difflib.unified_diff(a.splitlines(), b.splitlines(), f"native {label}", f"web {label}",
                                            lineterm="", n=1)
                print("\n".join(list(diff)[:60]))
        if native[2] != web[2]:
            print(f"exit status: native {native[2]}, web {web[2]}")
    print(f"parity: {len(cases) - failures} of {len(cases)} cases the same")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
