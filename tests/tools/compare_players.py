#!/usr/bin/env python3
"""Runs the same random player scripts through two headless players and
reports every script whose output differs.

Each script shows one calculator screen and then types random texts (numbers,
decimal commas, negatives, empty, words) into its fields, switches the unit,
presses calculate and clear, opens and closes the formula sheet, changes the
language, and reads every text, float, flag and field of the screen after each
press. The scripts depend only on the seed, so two runs with the same seed
compare two builds on exactly the same input.

    tests/tools/compare_players.py BASE_PLAYER NEW_PLAYER [--scripts N] [--seed S]

The screens are the figures both players list in `figures` (the figure
table), each screen's buttons and values from its row and its sheet's
operations from its scene file. The fields read are taken from the screens'
headers under src/calculators (with those the shared macros of
screen_class.h declare), so a new figure or a screen's new field is covered
without a change here.

Before the random scripts it runs the project's own scripts the same way:
every case of tests/web/parity/cases.txt (with its options) and every
docs/*.txt script (which print nothing themselves, so the screen as text is
read after each).
"""
import argparse
import concurrent.futures
import json
import os
import random
import re
import shlex
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

SCENES = os.path.join(ROOT, "assets", "scenes")


def figure_rows(player):
    """The figure table as the player's `figures` prints it."""
    p = subprocess.run([player, "--prefs", ""], input=b"figures\n", capture_output=True, timeout=60)
    if p.returncode != 0:
        sys.exit("compare_players: %s answers no `figures`" % player)
    return json.loads(p.stdout.decode("utf-8").splitlines()[0])


def objects_named(node, name):
    """Every object named `name` anywhere in a scene file (its templates too)."""
    if isinstance(node, dict):
        if node.get("name") == name:
            yield node
        node = list(node.values())
    if isinstance(node, list):
        for child in node:
            yield from objects_named(child, name)


def button_handler(scene, cls, name):
    """The operation of `cls` that a button `name` of the scene file calls."""
    with open(os.path.join(SCENES, (scene or "main") + ".json"), encoding="utf-8") as f:
        scene_file = json.load(f)
    for button in objects_named(scene_file, name):
        target = button.get("onClick", "")
        if target.startswith(cls + "."):
            return target[len(cls) + 1:]
    sys.exit("compare_players: no button %s calls an operation of %s" % (name, cls))


def public_handlers(header):
    """The operations without arguments a screen header declares public."""
    names, public = [], False
    with open(os.path.join(ROOT, "src", "calculators", header), encoding="utf-8") as f:
        for line in f:
            stripped = line.strip()
            if stripped in ("public:", "private:", "protected:"):
                public = stripped == "public:"
            m = re.match(r"void (\w+)\(\);", stripped)
            if public and m:
                names.append(m.group(1))
    return names


def screens_of(base, new):
    """One screen for each figure both players know, from the newer player's
    rows: class, header, canvas handler, calculate and clear buttons, the
    sheet's open and close operations, its other operations, the fields a user
    types, and how many given values it solves from (its example's)."""
    known = {row["id"] for row in figure_rows(base)}
    screens = []
    for row in figure_rows(new):
        if row["id"] not in known:
            continue
        cls, buttons = row["screenClass"], row["buttons"]
        header = "%s/%s_screen.h" % (row["id"], row["id"])
        sheet_open = button_handler(row["scene"], cls, buttons["sheet"])
        sheet_close = button_handler(row["scene"], cls, buttons["closeSheet"])
        shared = {row["calculate"], row["clear"], sheet_open, sheet_close}
        extra = [h for h in public_handlers(header) if h not in shared]
        screens.append({"cls": cls, "header": header, "show": row["show"], "calc": buttons["calculate"],
                        "clear": buttons["clear"], "sheet_open": sheet_open, "sheet_close": sheet_close,
                        "extra": extra, "keys": [k["field"] for k in row["keys"]], "needs": len(row["example"])})
    return screens


CULTURES = ["invariant", "en-US", "fr-FR", "es-ES", "pt-BR", "de-DE"]
LANGUAGES = [10, 14, 28, 34]

DECL = re.compile(r"^\s*(Ref<(InputField|Text|GameObject|Dropdown)>|float|bool|std::string)\s+([^;(]+);")


def shared_declarations():
    """The declaration lines of each macro in screen_class.h, a macro named
    in another one expanded in its place."""
    with open(os.path.join(ROOT, "src", "calculators", "common", "screen_class.h"), encoding="utf-8") as f:
        text = f.read().replace("\\\n", " ")
    bodies = dict(re.findall(r"^#define (\w+)(?:\(\w*\))? (.*)$", text, re.M))

    def expand(name):
        lines = []
        for part in bodies[name].split(";"):
            part = part.strip()
            lines += expand(part) if part in bodies else [part + ";"]
        return lines

    return {name: expand(name) for name in bodies}


def screen_fields(header):
    """Input fields and every readable field declared in a screen header."""
    inputs, readable = [], []
    shared = shared_declarations()
    with open(os.path.join(ROOT, "src", "calculators", header), encoding="utf-8") as f:
        lines = []
        for line in f:
            line = line.split("//")[0]
            macro = line.strip().rstrip(";").split("(")[0]
            lines += shared.get(macro, [line])
        for line in lines:
            m = DECL.match(line)
            if not m:
                continue
            for part in m.group(3).split(","):
                name = part.split("=")[0].strip()
                if not re.fullmatch(r"[A-Za-z_]\w*", name):
                    continue
                readable.append(name)
                if m.group(2) == "InputField":
                    inputs.append(name)
    return inputs, readable


def random_text(rng):
    kind = rng.random()
    if kind < 0.35:
        return str(rng.randint(0, 20))
    if kind < 0.55:
        return str(rng.choice([15, 30, 36.87, 45, 53.13, 60, 75, 89.9, 90, 100, 120, 179, 180, 270]))
    if kind < 0.70:
        v = round(rng.uniform(0, 30), rng.randint(1, 4))
        s = str(v)
        return s.replace(".", ",") if rng.random() < 0.5 else s
    if kind < 0.78:
        return "-" + str(round(rng.uniform(0, 10), rng.randint(0, 2)))
    if kind < 0.84:
        return rng.choice(["0.5", "0,5", "1.2", "0.785", "1,0471976", "3.14159", "1.5707964", "2,1"])
    return rng.choice(["", "", "abc", "1e3", " 7", "7 ", "nan", "inf", "-0", "0,0", "1.2.3", "1,2,3", ".5",
                       ",5", "5.", "1e30", "0.0001", "+3", "٣", "1 000"])


def readable_fields(player, screen):
    """The header's fields that the player can read (a header also declares
    members that are not reflected), and whether its unit dropdown is set in
    its scene."""
    cls = screen["cls"]
    inputs, names = screen_fields(screen["header"])
    script = "".join("get %s.%s\n" % (cls, n) for n in names + ["gradosORadianes"])
    p = subprocess.run([player, "--prefs", ""], input=script.encode(), capture_output=True, timeout=60)
    errors = p.stderr.decode("utf-8", "replace")
    missing = set(re.findall(r"error: no field %s\.(\w+)" % cls, errors))
    unit = "%s.gradosORadianes" % cls not in errors
    return [n for n in inputs if n not in missing], [n for n in names if n not in missing], unit


def plausible_text(rng, field):
    """A value a user would type: a side of a few units, an angle of a corner."""
    if field.startswith("angulo"):
        v = rng.choice([rng.randint(1, 89), rng.randint(1, 179), round(rng.uniform(0.1, 1.5), 3)])
    else:
        v = rng.choice([rng.randint(1, 12), round(rng.uniform(0.5, 20), rng.randint(1, 3))])
    text = str(v)
    return text.replace(".", ",") if rng.random() < 0.2 else text


def make_script(rng, screen, fields):
    cls, show, calc, clear, extra = screen["cls"], screen["show"], screen["calc"], screen["clear"], screen["extra"]
    inputs, readable, unit = fields
    lines = []
    if rng.random() < 0.8:
        lines.append("call CALCULAR.QuitarTutorialFinal")
    if rng.random() < 0.3:
        lines.append("call MultiLanguageManager.SetLanguage %d" % rng.choice(LANGUAGES))
    lines.append("call GestorCanvas." + show)

    def dump():
        for name in readable:
            lines.append("get %s.%s" % (cls, name))
        lines.append("log")

    for _ in range(rng.randint(4, 14)):
        r = rng.random()
        if r < 0.3:
            # A fresh set of as many given values as the screen solves from
            # (now and then one more or one less), mostly plausible ones.
            lines.append("press " + clear)
            count = screen["needs"] + rng.choice([0, 0, 0, 0, 1, -1])
            # Mostly the fields a user types; now and then the read-only ones too.
            pool = screen["keys"] if rng.random() < 0.8 else inputs
            for field in rng.sample(pool, max(1, min(len(pool), count))):
                text = plausible_text(rng, field) if rng.random() < 0.8 else random_text(rng)
                lines.append("set %s.%s %s" % (cls, field, json.dumps(text, ensure_ascii=False)))
            if rng.random() < 0.7:
                lines.append("press " + calc)
                dump()
        elif r < 0.5:
            field = rng.choice(inputs)
            lines.append("set %s.%s %s" % (cls, field, json.dumps(random_text(rng), ensure_ascii=False)))
        elif r < 0.62 and unit:
            lines.append("select %s.gradosORadianes %d" % (cls, rng.randint(0, 1)))
            if rng.random() < 0.5:
                dump()
        elif r < 0.80:
            lines.append("press " + calc)
            dump()
        elif r < 0.86:
            lines.append("press " + clear)
            if rng.random() < 0.5:
                dump()
        elif r < 0.92:
            lines.append("call %s.%s" % (cls, screen["sheet_open"]))
            lines.append("call %s.%s" % (cls, screen["sheet_close"]))
        elif r < 0.95:
            lines.append("call MultiLanguageManager.SetLanguage %d" % rng.choice(LANGUAGES))
            if rng.random() < 0.5:
                dump()
        elif extra:
            lines.append("call %s.%s" % (cls, rng.choice(extra)))
            dump()
        else:
            lines.append("press " + calc)
            dump()
    lines.append("press " + calc)
    dump()
    lines.append("screen")
    return "\n".join(lines) + "\n"


def run(player, script, culture):
    p = subprocess.run([player, "--prefs", "", "--system-language", "10", "--culture", culture],
                       input=script.encode("utf-8"), capture_output=True, timeout=120)
    return p.returncode, p.stdout, p.stderr


def compare(args_tuple):
    index, base, new, script, culture = args_tuple
    a, b = run(base, script, culture), run(new, script, culture)
    return index, a == b, a, b


def fixed_cases():
    """(name, folder, script, options, environment, last command) of the
    project's own scripts; the last command is run after the script's own."""
    cases = []
    parity = os.path.join(ROOT, "tests", "web", "parity")
    with open(os.path.join(parity, "cases.txt"), encoding="utf-8") as f:
        for line in f:
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            words = shlex.split(line)
            env = {}
            while words and "=" in words[0] and not words[0].startswith("-"):
                name, value = words.pop(0).split("=", 1)
                env[name] = value
            cases.append((line, parity, words[0], words[1:], env, None))
    docs = os.path.join(ROOT, "docs")
    for name in sorted(os.listdir(docs)):
        if name.endswith(".txt"):
            cases.append(("docs/" + name, docs, name, ["--prefs", "", "--system-language", "10"], {}, "screen"))
    return cases


def run_fixed(player, case):
    _, folder, script, options, extra, last = case
    with tempfile.TemporaryDirectory() as tmp:
        env = {k: v for k, v in os.environ.items() if not k.startswith("LC_") and k != "LANG"}
        env.update(extra)
        args = [w.replace("$TMP", tmp) for w in options]
        if last:  # the script and the last command through standard input
            with open(os.path.join(folder, script), encoding="utf-8") as f:
                text = f.read().rstrip("\n") + "\n" + last + "\n"
            p = subprocess.run([player] + args, cwd=folder, env=env, input=text.encode("utf-8"),
                               capture_output=True, timeout=300)
        else:
            p = subprocess.run([player] + args + ["--script", script], cwd=folder, env=env, capture_output=True,
                               timeout=300)
        return p.returncode, p.stdout.replace(tmp.encode(), b"$TMP"), p.stderr.replace(tmp.encode(), b"$TMP")


def first_difference(a, b):
    la, lb = a.decode("utf-8", "replace").split("\n"), b.decode("utf-8", "replace").split("\n")
    for i, (x, y) in enumerate(zip(la, lb)):
        if x != y:
            return i, x, y
    return min(len(la), len(lb)), "<%d lines>" % len(la), "<%d lines>" % len(lb)


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("base")
    ap.add_argument("new")
    ap.add_argument("--scripts", type=int, default=2000)
    ap.add_argument("--seed", type=int, default=20240)
    ap.add_argument("--jobs", type=int, default=3)
    ap.add_argument("--keep", help="folder to write the differing scripts into")
    args = ap.parse_args()

    base, new = os.path.abspath(args.base), os.path.abspath(args.new)
    fixed_differ = 0
    fixed = fixed_cases()
    for case in fixed:
        a, b = run_fixed(base, case), run_fixed(new, case)
        if a != b:
            fixed_differ += 1
            print("DIFFER %s" % case[0])
    print("%d of the project's own scripts, %d differ" % (len(fixed), fixed_differ))

    screens = screens_of(base, new)
    fields = {s["cls"]: readable_fields(args.base, s) for s in screens}
    rng = random.Random(args.seed)
    work = []
    for i in range(args.scripts):
        screen = screens[i % len(screens)]
        culture = rng.choice(CULTURES)
        work.append((i, args.base, args.new, make_script(rng, screen, fields[screen["cls"]]), culture))

    differ, commands, per_screen = [], 0, {s["cls"]: [0, 0] for s in screens}
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        for index, same, a, b in pool.map(compare, work):
            script, culture = work[index][3], work[index][4]
            commands += script.count("\n")
            cls = screens[index % len(screens)]["cls"]
            per_screen[cls][0] += 1
            if not same:
                per_screen[cls][1] += 1
                differ.append(index)
                where = "exit status" if a[0] != b[0] else ("stdout" if a[1] != b[1] else "stderr")
                line, x, y = first_difference(a[1] if where != "stderr" else a[2],
                                              b[1] if where != "stderr" else b[2])
                print("script %d (%s, %s): %s differs at line %d\n  base: %s\n  new:  %s" %
                      (index, cls, culture, where, line + 1, x, y))
                if args.keep:
                    os.makedirs(args.keep, exist_ok=True)
                    with open(os.path.join(args.keep, "script-%d-%s.txt" % (index, culture)), "w",
                              encoding="utf-8") as f:
                        f.write(script)
    for cls, (n, d) in per_screen.items():
        print("%-28s %5d scripts, %d differ" % (cls, n, d))
    print("%d scripts, %d commands, seed %d: %d differ" % (args.scripts, commands, args.seed, len(differ)))
    return 1 if differ or fixed_differ else 0


if __name__ == "__main__":
    sys.exit(main())
