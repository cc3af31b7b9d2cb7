#!/usr/bin/env python3
"""Runs every case of tests/web/parity/cases.txt through the native headless
player and through the browser build's core under node, and fails on any
difference in standard output, standard error or exit status.

    parity.py CLI CORE_DIR

A case is a line "[NAME=VALUE...] SCRIPT [player options...]" (shell
quoting): environment variables for the run (LANG, ...), the script and the
options. Files are relative to the cases' folder, and $TMP stands for a fresh
temporary folder of each run (so both players start from the same nothing).

Then one case more for every figure the native player lists in `figures`: its
screen opened from the picker, its example solved, its sheet opened and
closed, its refused values calculated, with its results read after each
press, so a new figure is compared with no script of its own.
"""
import difflib
import json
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


def figure_script(row):
    """The commands of a figure's own case, from its row of the figure table."""
    cls, buttons = row["screenClass"], row["buttons"]
    field = {k["key"]: k["field"] for k in row["keys"]}
    lines = ["call CALCULAR.QuitarTutorialFinal", "press BotonFiguras", "press " + row["tile"]]

    def calculate(values):
        lines.append("press " + buttons["clear"])
        lines.extend("set %s.%s %s" % (cls, field[v["key"]], json.dumps(v["text"])) for v in values)
        lines.append("press " + buttons["calculate"])
        lines.extend("get %s.%s" % (cls, r["text"]) for r in row["results"])
        lines.extend("get %s.%s" % (cls, f) for f in ("textError", "calculado"))

    calculate(row["example"])
    lines.extend(["press " + buttons["sheet"], "screen", "press " + buttons["closeSheet"]])
    calculate(row["refused"])
    lines.append("screen")
    return "\n".join(lines) + "\n"


def figure_cases(cli, folder):
    """(name, words) of every figure's case, its script written into `folder`."""
    done = subprocess.run([cli, "--prefs", ""], input=b"figures\n", capture_output=True, timeout=60)
    cases = []
    for row in json.loads(done.stdout.decode("utf-8").splitlines()[0]):
        script = os.path.join(folder, "figure-%s.txt" % row["id"])
        with open(script, "w", encoding="utf-8") as f:
            f.write(figure_script(row))
        cases.append(("figure " + row["id"], [script, "--prefs", "", "--system-language", "10", "--culture", "en-US"]))
    return cases


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    cli, core = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    cases = read_cases(os.path.join(CASES_DIR, "cases.txt"))
    if not cases:
        print("parity: no cases", file=sys.stderr)
        return 1
    scripts = tempfile.TemporaryDirectory()
    cases = [(f"cases.txt line {number}", " ".join(words), words) for number, words in cases]
    cases += [(name, name, words) for name, words in figure_cases(cli, scripts.name)]
    failures = 0
    for where, name, words in cases:
        native = run([cli], words)
        web = run(["node", WEB_PLAYER, "--core", core], words)
        if native == web:
            lines = native[0].count("\n")
            print(f"same   {name} ({lines} lines)")
            continue
        failures += 1
        print(f"DIFFER {name} ({where})")
        for label, a, b in (("stdout", native[0], web[0]), ("stderr", native[1], web[1])):
            if a != b:
                diff = difflib.unified_diff(a.splitlines(), b.splitlines(), f"native {label}", f"web {label}",
                                            lineterm="", n=1)
                print("\n".join(list(diff)[:60]))
        if native[2] != web[2]:
            print(f"exit status: native {native[2]}, web {web[2]}")
    print(f"parity: {len(cases) - failures} of {len(cases)} cases the same")
    scripts.cleanup()
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
