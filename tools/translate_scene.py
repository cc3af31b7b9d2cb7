#!/usr/bin/env python3
"""Make the fixed texts of a scene translatable and add the side menu.

Usage: tools/translate_scene.py SCENE.json TRANSLATIONS.json [MORE_TRANSLATIONS.json ...]

Rewrites SCENE.json in place (same indentation, nothing else reordered):

1. Side menu. When no component of class MenuManager exists, one is added to
   the object that holds the GestorCanvas component, with
     mainMenuPanel  = GestorCanvas.canvasMenu,
     optionsPanel   = GestorCanvas.panelOpciones,
     openMenuButton = the button bound to GestorCanvas.ActivarCanvasMenu on
                      GestorCanvas.canvasTrianguloRectangulo,
     languages      = [10, 34, 14, 28] (English, Spanish, French, Portuguese),
     currentLanguage = 0.
   When no button is bound to MenuManager.ChangeLanguage, a row "FilaIdioma"
   is put into the options panel, before its close button: a label
   "Language" and the button "BotonIdioma", whose caption "Texto" is a
   translatable text holding each language's name in that language
   (English, Français, Português, Español), so it always names the current
   language.

2. Translations. Every object of kind "text" whose "text" is a fixed text
   becomes a MultiLanguageText: currentTraduction = English with that text,
   otherTraductions = French, Portuguese, Spanish in that order, from the
   table {"English text": {"fr": ..., "pt": ..., "es": ...}}. "text" stays as
   the label's initial text and is the key on every run, so editing it (or the
   table) and running again refreshes the translations. Texts stay plain when
   they are empty, have no word of two letters or more (symbols such as
   "a =", "90", the menu icon), belong to an object that code writes (names
   resultado*, formula*, textError, perimetro, area, altura, anguloGamma, or
   any text a component field references). A translatable text that already
   carries all four languages and is not in the table (the language names) is
   kept as it is.

A file that the main scene includes ({"objects": [...]}, no templates) gets
only the translations.

Running it twice changes nothing. When a fixed text has no translation, or a
table entry lacks a language, it lists every such text, writes nothing and
exits with status 1.
"""

import json
import os
import re
import sys

ENGLISH, FRENCH, PORTUGUESE, SPANISH = 10, 14, 28, 34
# The order of otherTraductions, with the table's key for each language.
OTHERS = [(FRENCH, "fr"), (PORTUGUESE, "pt"), (SPANISH, "es")]
MENU_LANGUAGES = [ENGLISH, SPANISH, FRENCH, PORTUGUESE]
LANGUAGE_NAMES = {ENGLISH: "English", FRENCH: "Français", PORTUGUESE: "Português", SPANISH: "Español"}

CODE_WRITTEN = re.compile(r"^(resultado.*|formula.*|textError|perimetro|area|altura|anguloGamma)$")
WORD = re.compile(r"[^\W\d_]{2,}")


class Failure(Exception):
    pass


def children(obj, templates):
    """An object's children as the loader builds them: template first."""
    out = []
    if "instance" in obj:
        out += templates.get(obj["instance"], [])
    return out + obj.get("children", [])


def walk(objects, templates, path=""):
    """(path, object) for every object below a list, template copies included once."""
    for obj in objects:
        p = path + "/" + obj.get("name", "") if path else obj.get("name", "")
        yield p, obj
        yield from walk(obj.get("children", []), templates, p)


def find_path(objects, templates, path):
    obj = None
    level = objects
    for part in [s for s in path.split("/") if s]:
        obj = next((o for o in level if o.get("name") == part), None)
        if obj is None:
            return None
        level = children(obj, templates)
    return obj


def scopes(scene):
    """Each list that references resolve in: every template, and the top level."""
    templates = scene.get("templates", {})
    return [(name, objs) for name, objs in templates.items()] + [(None, scene.get("objects", []))]


def referenced_objects(scene):
    """ids of the objects that some component field names by path."""
    templates = scene.get("templates", {})
    top = scene.get("objects", [])
    found = set()
    for _, objs in scopes(scene):
        for _, obj in walk(objs, templates):
            for comp in obj.get("components", []):
                for value in comp.get("fields", {}).values():
                    if not isinstance(value, str) or not value:
                        continue
                    target = find_path(top, templates, value[1:]) if value.startswith("/") \
                        else find_path(objs, templates, value)
                    if target is not None:
                        found.add(id(target))
    return found


def traductions(text, entry):
    return {
        "currentTraduction": {"language": ENGLISH, "text": text},
        "otherTraductions": [{"language": lang, "text": entry[key]} for lang, key in OTHERS],
    }


def mlt_component(obj):
    return next((c for c in obj.get("components", []) if c.get("class") == "MultiLanguageText"), None)


def complete(fields, text):
    """A translatable text that already holds all four languages, English = text."""
    current = fields.get("currentTraduction", {})
    records = [current] + list(fields.get("otherTraductions", []))
    langs = {r.get("language"): r.get("text") for r in records}
    return (current.get("language") == ENGLISH and current.get("text") == text
            and set(langs) == {ENGLISH, FRENCH, PORTUGUESE, SPANISH}
            and all(isinstance(t, str) and t for t in langs.values()))


def check_table(table):
    bad = []
    for english, entry in table.items():
        if not isinstance(entry, dict) or any(not isinstance(entry.get(k), str) or not entry.get(k).strip()
                                              for _, k in OTHERS):
            bad.append(english)
    if bad:
        raise Failure("translations without all of fr, pt, es:\n" + "\n".join("  " + json.dumps(b, ensure_ascii=False)
                                                                          for b in bad))


def add_menu(scene):
    templates = scene.get("templates", {})
    holder = scope = None
    for _, objs in scopes(scene):
        for _, obj in walk(objs, templates):
            if any(c.get("class") == "GestorCanvas" for c in obj.get("components", [])):
                holder, scope = obj, objs
                break
        if holder:
            break
    if holder is None:
        if "templates" not in scene:
            return  # a file of screens that the main scene includes: no menu of its own
        raise Failure("no GestorCanvas component in the scene: nowhere to put the side menu")
    gestor = next(c for c in holder["components"] if c.get("class") == "GestorCanvas")["fields"]

    def resolve(path):
        return find_path(scene.get("objects", []), templates, path[1:]) if path.startswith("/") \
            else find_path(scope, templates, path)

    has_manager = any(c.get("class") == "MenuManager"
                      for _, objs in scopes(scene) for _, o in walk(objs, templates)
                      for c in o.get("components", []))
    if not has_manager:
        home_path = gestor.get("canvasTrianguloRectangulo")
        home = resolve(home_path) if home_path else None
        if home is None:
            raise Failure("GestorCanvas.canvasTrianguloRectangulo does not name an object")
        button = next((p for p, o in walk(home.get("children", []), templates)
                       if o.get("kind") == "button" and o.get("onClick") == "GestorCanvas.ActivarCanvasMenu"), None)
        if button is None:
            raise Failure("no button bound to GestorCanvas.ActivarCanvasMenu on " + home_path)
        holder["components"].append({
            "class": "MenuManager",
            "fields": {
                "mainMenuPanel": gestor["canvasMenu"],
                "optionsPanel": gestor["panelOpciones"],
                "openMenuButton": home_path + "/" + button,
                "languages": MENU_LANGUAGES,
                "currentLanguage": 0,
            },
        })

    # The language button comes with the menu object: once a MenuManager
    # exists, its button may live in an included file this script does not read.
    has_button = any(o.get("onClick") == "MenuManager.ChangeLanguage"
                     for _, objs in scopes(scene) for _, o in walk(objs, templates))
    if not has_button and not has_manager:
        panel = resolve(gestor.get("panelOpciones", ""))
        if panel is None:
            raise Failure("GestorCanvas.panelOpciones does not name an object")
        names = [{"language": lang, "text": LANGUAGE_NAMES[lang]} for lang in (FRENCH, PORTUGUESE, SPANISH)]
        row = {
            "name": "FilaIdioma",
            "kind": "group",
            "style": {"role": "row"},
            "children": [
                {"name": "Etiqueta", "kind": "text", "text": "Language", "style": {"role": "label"}},
                {
                    "name": "BotonIdioma",
                    "kind": "button",
                    "onClick": "MenuManager.ChangeLanguage",
                    "style": {"role": "item"},
                    "children": [{
                        "name": "Texto",
                        "kind": "text",
                        "text": LANGUAGE_NAMES[ENGLISH],
                        "style": {"role": "caption"},
                        "components": [{
                            "class": "MultiLanguageText",
                            "fields": {
                                "currentTraduction": {"language": ENGLISH, "text": LANGUAGE_NAMES[ENGLISH]},
                                "otherTraductions": names,
                            },
                        }],
                    }],
                },
            ],
        }
        kids = panel.setdefault("children", [])
        close = next((i for i, o in enumerate(kids) if o.get("onClick") == "GestorCanvas.CerrarPanelOpciones"),
                     len(kids))
        kids.insert(close, row)


def translate(scene, table):
    templates = scene.get("templates", {})
    written_by_code = referenced_objects(scene)
    missing = []
    for scope, objs in scopes(scene):
        for path, obj in walk(objs, templates):
            if scope is not None:
                path = "templates." + scope + ": " + path
            text = obj.get("text", "")
            if obj.get("kind") != "text" or not isinstance(text, str) or not text:
                continue
            if CODE_WRITTEN.match(obj.get("name", "")) or id(obj) in written_by_code or not WORD.search(text):
                continue
            existing = mlt_component(obj)
            if text in table:
                fields = traductions(text, table[text])
                if existing is None:
                    obj.setdefault("components", []).append({"class": "MultiLanguageText", "fields": fields})
                else:
                    existing["fields"] = fields
            elif existing is None or not complete(existing.get("fields", {}), text):
                missing.append((path, text))
    if missing:
        seen = []
        for _, text in missing:
            if text not in seen:
                seen.append(text)
        first_place = {t: next(p for p, x in missing if x == t) for t in seen}
        raise Failure("fixed texts without a translation (%d):\n" % len(seen)
                      + "\n".join("  %s   (%s)" % (json.dumps(t, ensure_ascii=False), first_place[t]) for t in seen))


def indentation(raw):
    m = re.search(r"\n( +)\S", raw)
    return len(m.group(1)) if m else 1


def main(argv):
    if len(argv) < 3:
        print(__doc__.split("\n\n")[1], file=sys.stderr)
        return 2
    scene_path = argv[1]
    with open(scene_path, encoding="utf-8") as f:
        raw = f.read()
    table = {}
    for table_path in argv[2:]:  # several tables: one per screen, merged
        with open(table_path, encoding="utf-8") as f:
            table.update(json.load(f))
    scene = json.loads(raw)
    try:
        check_table(table)
        add_menu(scene)
        translate(scene, table)
    except Failure as e:
        print("translate_scene: " + scene_path + ": " + str(e), file=sys.stderr)
        return 1
    out = json.dumps(scene, indent=indentation(raw), ensure_ascii=False)
    if raw.endswith("\n"):
        out += "\n"
    if out != raw:
        with open(scene_path + ".tmp", "w", encoding="utf-8") as f:
            f.write(out)
        os.replace(scene_path + ".tmp", scene_path)
        print("translate_scene: " + scene_path + " updated")
    else:
        print("translate_scene: " + scene_path + " already up to date")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
