#!/usr/bin/env python3
"""The size map of the page's core: what its WebAssembly module is made of.

Reads the module's sections and the size of every function body, names the
functions from the symbol map the build writes beside the module
(orvandel-core.js.symbols) and puts each in a group: a folder of src/ (by the
first of the app's classes, namespaces or functions its name mentions), the
C++ standard library, the JSON reader, the JavaScript bindings, or the C
runtime. Writes a Markdown section with the groups, the module's sections and
its largest functions. A core split in two (--rest) is mapped part by part:
each part's functions are named through wasm-split's map beside it
(CORE.wasm.symbols, REST.wasm.symbols). Usage:
  core_size.py CORE.wasm CORE.js.symbols SRC_DIR [--rest REST.wasm] [--out FILE] [--top N]
"""
import argparse
import collections
import os
import re
import sys
import zlib

SECTION_NAMES = {0: "custom", 1: "type", 2: "import", 3: "function", 4: "table", 5: "memory", 6: "global",
                 7: "export", 8: "start", 9: "element", 10: "code", 11: "data", 12: "data count", 13: "tag"}


def leb(data, at):
    value = shift = 0
    while True:
        byte = data[at]
        at += 1
        value |= (byte & 0x7F) << shift
        shift += 7
        if byte < 0x80:
            return value, at


def sections(data):
    if data[:4] != b"\0asm":
        raise ValueError("not a WebAssembly module")
    at = 8
    while at < len(data):
        kind = data[at]
        size, body = leb(data, at + 1)
        yield kind, data[body:body + size], body + size - at
        at = body + size


def imported_functions(body):
    count, at = leb(body, 0)
    functions = 0
    for _ in range(count):
        for _ in range(2):  # module and field names
            length, at = leb(body, at)
            at += length
        kind = body[at]
        at += 1
        if kind == 0:  # function: a type index
            _, at = leb(body, at)
            functions += 1
        elif kind == 1:  # table: element type and limits
            at += 1
            flags, at = leb(body, at)
            _, at = leb(body, at)
            if flags & 1:
                _, at = leb(body, at)
        elif kind == 2:  # memory: limits
            flags, at = leb(body, at)
            _, at = leb(body, at)
            if flags & 1:
                _, at = leb(body, at)
        elif kind == 3:  # global: value type and mutability
            at += 2
        elif kind == 4:  # tag: attribute and type index
            at += 1
            _, at = leb(body, at)
    return functions


def function_sizes(body):
    count, at = leb(body, 0)
    sizes = []
    for _ in range(count):
        size, start = leb(body, at)
        sizes.append(start + size - at)
        at = start + size
    return sizes


def data_segments(body):
    count, at = leb(body, 0)
    out = []
    for _ in range(count):
        flag = body[at]
        at += 1
        if flag in (0, 2):  # active: (a memory index,) an offset expression
            if flag == 2:
                _, at = leb(body, at)
            _, at = leb(body, at + 1)  # i32.const N
            at += 1  # end
        size, at = leb(body, at)
        out.append(body[at:at + size])
        at += size
    return out


# The type names of the C++ run-time type information (std::function's and
# shared_ptr's targets, exceptions): mangled names that end in a 0.
TYPE_NAME = re.compile(rb"(?<![\x21-\x7e])(?:N|Z|P|F|S)[\x21-\x7e]{15,}(?=\x00)")
# A JSON text compiled in: an object that opens a line.
JSON_TEXT = re.compile(rb"\{\n[\x09-\x0d\x20-\x7e\x80-\xff]{500,}")


def data_parts(segments):
    blob = b"\0".join(segments)
    texts = sum(len(m) for m in JSON_TEXT.findall(blob))
    types = sum(len(m) + 1 for m in TYPE_NAME.findall(blob) if re.search(rb"\d[A-Za-z_]", m))
    whole = sum(len(s) for s in segments)
    return [("JSON texts compiled in", texts), ("C++ type names (run-time type information)", types),
            ("other constants and the state made at build time", whole - texts - types)]


def unescape(name):
    return re.sub(r"\\([0-9a-f]{2})", lambda m: chr(int(m.group(1), 16)), name)


def read_symbols(path):
    names = {}
    for line in open(path, encoding="utf-8", errors="replace"):
        index, _, name = line.rstrip("\n").partition(":")
        if index.isdigit():
            names[int(index)] = unescape(name)
    return names


def folder_of(path, src):
    rel = os.path.relpath(os.path.dirname(path), src)
    parts = rel.split(os.sep)
    if parts[0] == "calculators" and len(parts) > 1:
        return "calculators/" + parts[1]
    if parts[0] == "app" and len(parts) > 1:
        return "app/" + parts[1]
    return parts[0]


DECLARED = re.compile(r"\b(?:class|struct|enum class|enum)\s+([A-Z_a-z]\w*)\s*(?:final\s*)?[:{]")
NAMESPACE = re.compile(r"\bnamespace\s+orv::(\w+)")
FUNCTION = re.compile(r"^[\w:<>,&*\s]+?\b([A-Za-z_]\w*)\s*\(", re.M)


def app_names(src):
    """Each class and function the app declares, with its folder (a class
    before a function of the same name, a header's function before one a
    source file names), and each namespace with the folder where most of its
    files are."""
    classes, functions = {}, {}
    spaces = collections.defaultdict(collections.Counter)
    for root, _, files in sorted(os.walk(src)):
        for file in sorted(files, key=lambda f: not f.endswith(".h")):
            if not file.endswith((".h", ".cpp")):
                continue
            path = os.path.join(root, file)
            text = open(path, encoding="utf-8").read()
            folder = folder_of(path, src)
            for space in NAMESPACE.findall(text):
                spaces[space][folder] += 1
            for name in DECLARED.findall(text):
                classes.setdefault(name, folder)
            if file.endswith(".h"):
                for name in FUNCTION.findall(text):
                    functions.setdefault(name, folder)
    namespaces = {space: counts.most_common(1)[0][0] for space, counts in spaces.items()}
    return classes, functions, namespaces


ORV_NAME = re.compile(r"\borv::((?:\w+::)*\w+)")


def group_of(name, names):
    classes, functions, namespaces = names
    for match in ORV_NAME.finditer(name):
        # From the outside in: a namespace says little (calc spans every
        # calculator), the first class or function in it says whose it is.
        parts = match.group(1).split("::")
        for part in parts:
            if part in classes:
                return classes[part]
            if part in functions and part not in namespaces:
                return functions[part]
        for part in parts:
            if part in namespaces:
                return namespaces[part]
        return "app, not placed"
    # The page core's own C functions (src/app/web/bindings.cpp), which the
    # app's calls are inlined into.
    if name.startswith("orv_"):
        return "app/web"
    if "nlohmann" in name:
        return "JSON reader"
    if "emscripten" in name or name.startswith(("_embind", "_emval", "embind")):
        return "JavaScript bindings"
    if "std::" in name or name.startswith("__cxx") or "__cxa" in name:
        return "C++ standard library"
    return "C runtime and other"


def read_part_symbols(path):
    """A part's names after wasm-split: its map gives each function the
    number it had in the module before the cut (a defined function's index;
    imports are fimport$N and placeholders placeholder_N), which the whole
    module's map names."""
    numbers = {}
    for line in open(path, encoding="utf-8", errors="replace"):
        index, _, name = line.rstrip("\n").partition(":")
        if index.isdigit():
            numbers[int(index)] = name
    return numbers


def whole_imports(numbers):
    return sum(1 for n in numbers.values() if n.startswith("fimport$"))


def read_module(path, names, app):
    data = open(path, "rb").read()
    section_sizes = collections.Counter()
    imports = 0
    bodies, data_rows = [], []
    for kind, body, total in sections(data):
        section_sizes[SECTION_NAMES.get(kind, str(kind))] += total
        if kind == 2:
            imports = imported_functions(body)
        elif kind == 10:
            bodies = function_sizes(body)
        elif kind == 11:
            data_rows = data_parts(data_segments(body))
    functions = []
    for i, size in enumerate(bodies):
        name = names(imports + i)
        functions.append((size, name, group_of(name, app)))
    return {"file": os.path.basename(path), "data": data, "sections": section_sizes, "data_rows": data_rows,
            "functions": functions}


def packed_sizes(data):
    sizes = "%s deflated" % format(len(zlib.compress(data, 9)), ",")
    try:
        import brotli
    except ImportError:
        return sizes
    return "%s as brotli, %s" % (format(len(brotli.compress(data, quality=11)), ","), sizes)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("wasm")
    parser.add_argument("symbols")
    parser.add_argument("src")
    parser.add_argument("--rest", help="the rest of a split core (wasm-split's maps beside both parts)")
    parser.add_argument("--out")
    parser.add_argument("--top", type=int, default=15)
    args = parser.parse_args()
    whole = read_symbols(args.symbols)
    app = app_names(args.src)

    if args.rest:
        first = read_part_symbols(args.wasm + ".symbols")
        offset = whole_imports(first)

        def namer(numbers):
            def name(i):
                n = numbers.get(i, "")
                return whole.get(offset + int(n), "function " + n) if n.isdigit() else "function %d" % i
            return name
        parts = [read_module(args.wasm, namer(first), app),
                 read_module(args.rest, namer(read_part_symbols(args.rest + ".symbols")), app)]
    else:
        parts = [read_module(args.wasm, lambda i: whole.get(i, "function %d" % i), app)]

    lines = ["## The core's size map", ""]
    for part, what in zip(parts, ["", " (the rest, fetched once the core is up)"] if args.rest else [""]):
        code = sum(f[0] for f in part["functions"])
        lines.append("`%s`%s: %s bytes (%s); its code %s bytes in %d functions." % (
            part["file"], what, format(len(part["data"]), ","), packed_sizes(part["data"]), format(code, ","),
            len(part["functions"])))
    lines.append("")
    code = sum(f[0] for part in parts for f in part["functions"])
    groups = [collections.Counter() for _ in parts]
    counts = [collections.Counter() for _ in parts]
    for k, part in enumerate(parts):
        for size, _, group in part["functions"]:
            groups[k][group] += size
            counts[k][group] += 1
    total = sum(groups, collections.Counter())
    if args.rest:
        lines += ["By group (the function bodies of each; bench/core_size.py), in the part the page loads first "
                  "and in the rest:", "",
                  "| group | bytes | share of the code | first part | functions | the rest | functions |",
                  "|---|---|---|---|---|---|---|"]
        for group, size in total.most_common():
            lines.append("| %s | %s | %.1f %% | %s | %d | %s | %d |" % (
                group, format(size, ","), 100.0 * size / code, format(groups[0][group], ","), counts[0][group],
                format(groups[1][group], ","), counts[1][group]))
    else:
        lines += ["By group (the function bodies of each; bench/core_size.py):", "",
                  "| group | bytes | share of the code | functions |", "|---|---|---|---|"]
        for group, size in total.most_common():
            lines.append("| %s | %s | %.1f %% | %d |" % (group, format(size, ","), 100.0 * size / code,
                                                        counts[0][group]))
    lines += ["", "The module's sections:" if not args.rest else "The parts' sections:", ""]
    if args.rest:
        lines += ["| section | first part | the rest |", "|---|---|---|"]
        for section, size in parts[0]["sections"].most_common():
            lines.append("| %s | %s | %s |" % (section, format(size, ","), format(parts[1]["sections"][section], ",")))
        for section, size in parts[1]["sections"].most_common():
            if section not in parts[0]["sections"]:
                lines.append("| %s | 0 | %s |" % (section, format(size, ",")))
    else:
        lines += ["| section | bytes |", "|---|---|"]
        for section, size in parts[0]["sections"].most_common():
            lines.append("| %s | %s |" % (section, format(size, ",")))
    lines += ["", "Its data section:" if not args.rest else "The first part's data section:", "",
              "| part | bytes |", "|---|---|"]
    for part, size in parts[0]["data_rows"]:
        lines.append("| %s | %s |" % (part, format(size, ",")))
    lines += ["", "%s %d largest functions (merged bodies keep one of their names):" % (
        "The first part's" if args.rest else "Its", args.top), "", "| bytes | function | group |", "|---|---|---|"]
    for size, name, group in sorted(parts[0]["functions"], reverse=True)[:args.top]:
        shown = name if len(name) <= 110 else name[:107] + "..."
        lines.append("| %s | `%s` | %s |" % (format(size, ","), shown.replace("|", "\\|"), group))
    text = "\n".join(lines) + "\n"
    if args.out:
        open(args.out, "w").write(text)
    sys.stdout.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main())
