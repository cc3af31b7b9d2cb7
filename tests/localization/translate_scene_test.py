#!/usr/bin/env python3
"""The scene converter tools/translate_scene.py: which texts become
translatable and how, what it adds for the side menu, that a second run
changes nothing, that missing translations stop it without writing, and that
the project's own scene converts cleanly with the project's table."""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SCRIPT = os.path.join(ROOT, "tools", "translate_scene.py")
TABLE = os.path.join(ROOT, "assets", "i18n", "translations.json")
SCENE = os.path.join(ROOT, "assets", "scenes", "main.json")


def text(name, value, **extra):
    return dict({"name": name, "kind": "text", "text": value}, **extra)


def button(name, on_click, caption):
    return {"name": name, "kind": "button", "onClick": on_click, "children": [text("Texto", caption)]}


def small_scene():
    return {
        "templates": {"ui": [
            {"name": "Scripts", "components": [
                {"class": "GestorCanvas", "fields": {
                    "canvasTrianguloRectangulo": "Home", "canvasMenu": "Menu",
                    "panelOpciones": "Menu/Opciones"}},
                {"class": "CALCULAR", "fields": {"shown": "Home/Value", "other": "nowhere"}},
            ]},
            {"name": "Home", "kind": "canvas", "children": [
                {"name": "Bar", "children": [button("BotonMenu", "GestorCanvas.ActivarCanvasMenu", "☰")]},
                text("Titulo", "Side"),
                text("Simbolo", "a ="),
                text("Vacio", ""),
                text("resultadoA", "Side"),
                text("Value", "Side"),
                text("anguloGamma", "90"),
            ]},
            {"name": "Menu", "kind": "canvas", "active": False, "children": [
                {"name": "Opciones", "kind": "panel", "children": [
                    text("Titulo", "Options"),
                    button("BotonCerrarOpciones", "GestorCanvas.CerrarPanelOpciones", "Close"),
                ]},
            ]},
        ]},
        "objects": [{"name": "copy", "instance": "ui"}],
    }


TABLE_DATA = {
    "Side": {"fr": "Côté", "pt": "Lado", "es": "Lado"},
    "Options": {"fr": "Options", "pt": "Opções", "es": "Opciones"},
    "Close": {"fr": "Fermer", "pt": "Fechar", "es": "Cerrar"},
    "Language": {"fr": "Langue", "pt": "Idioma", "es": "Idioma"},
}


def find(objects, path):
    obj = None
    for part in path.split("/"):
        obj = next(o for o in objects if o["name"] == part)
        objects = obj.get("children", [])
    return obj


class TranslateScene(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp(prefix="orv-translate-")
        self.scene = os.path.join(self.dir, "main.json")
        self.table = os.path.join(self.dir, "translations.json")

    def tearDown(self):
        shutil.rmtree(self.dir)

    def write(self, scene, table=TABLE_DATA):
        with open(self.scene, "w", encoding="utf-8") as f:
            json.dump(scene, f, indent=1, ensure_ascii=False)
        with open(self.table, "w", encoding="utf-8") as f:
            json.dump(table, f, ensure_ascii=False)

    def run_script(self, scene=None, table=None):
        return subprocess.run([sys.executable, SCRIPT, scene or self.scene, table or self.table],
                              capture_output=True, text=True)

    def read(self):
        with open(self.scene, encoding="utf-8") as f:
            return f.read()

    def test_fixed_texts_become_translatable_and_values_stay_plain(self):
        self.write(small_scene())
        r = self.run_script()
        self.assertEqual(r.returncode, 0, r.stderr)
        ui = json.loads(self.read())["templates"]["ui"]

        title = find(ui, "Home/Titulo")
        self.assertEqual(title["text"], "Side")
        self.assertEqual(title["components"], [{"class": "MultiLanguageText", "fields": {
            "currentTraduction": {"language": 10, "text": "Side"},
            "otherTraductions": [{"language": 14, "text": "Côté"}, {"language": 28, "text": "Lado"},
                                 {"language": 34, "text": "Lado"}]}}])
        for plain in ["Home/Simbolo", "Home/Vacio", "Home/resultadoA", "Home/Value", "Home/anguloGamma",
                      "Home/Bar/BotonMenu/Texto"]:
            self.assertNotIn("components", find(ui, plain), plain)
        self.assertIn("components", find(ui, "Menu/Opciones/BotonCerrarOpciones/Texto"))

    def test_side_menu_and_language_button_are_added(self):
        self.write(small_scene())
        self.assertEqual(self.run_script().returncode, 0)
        ui = json.loads(self.read())["templates"]["ui"]
        menu = next(c for c in find(ui, "Scripts")["components"] if c["class"] == "MenuManager")
        self.assertEqual(menu["fields"], {"mainMenuPanel": "Menu", "optionsPanel": "Menu/Opciones",
                                          "openMenuButton": "Home/Bar/BotonMenu",
                                          "languages": [10, 34, 14, 28], "currentLanguage": 0})
        panel = find(ui, "Menu/Opciones")
        self.assertEqual([c["name"] for c in panel["children"]], ["Titulo", "FilaIdioma", "BotonCerrarOpciones"])
        row = find(ui, "Menu/Opciones/FilaIdioma")
        self.assertEqual(row["children"][0]["components"][0]["fields"]["otherTraductions"][0]["text"], "Langue")
        btn = row["children"][1]
        self.assertEqual(btn["onClick"], "MenuManager.ChangeLanguage")
        names = btn["children"][0]["components"][0]["fields"]
        self.assertEqual(names["currentTraduction"], {"language": 10, "text": "English"})
        self.assertEqual(names["otherTraductions"], [{"language": 14, "text": "Français"},
                                                     {"language": 28, "text": "Português"},
                                                     {"language": 34, "text": "Español"}])

    def test_second_run_changes_nothing_and_an_edited_text_is_refreshed(self):
        self.write(small_scene())
        self.assertEqual(self.run_script().returncode, 0)
        first = self.read()
        self.assertEqual(self.run_script().returncode, 0)
        self.assertEqual(self.read(), first)

        scene = json.loads(first)
        find(scene["templates"]["ui"], "Home/Titulo")["text"] = "Close"
        self.write(scene)
        self.assertEqual(self.run_script().returncode, 0)
        title = find(json.loads(self.read())["templates"]["ui"], "Home/Titulo")
        self.assertEqual(len(title["components"]), 1)
        self.assertEqual(title["components"][0]["fields"]["otherTraductions"][0]["text"], "Fermer")

    def test_missing_translations_are_all_listed_and_nothing_is_written(self):
        scene = small_scene()
        home = find(scene["templates"]["ui"], "Home")
        home["children"] += [text("Nuevo", "Brand new"), text("Otro", "Another one")]
        self.write(scene)
        before = self.read()
        r = self.run_script()
        self.assertEqual(r.returncode, 1)
        self.assertIn('"Brand new"', r.stderr)
        self.assertIn('"Another one"', r.stderr)
        self.assertEqual(self.read(), before)

        table = dict(TABLE_DATA, Side={"fr": "Côté", "es": "Lado"})
        self.write(small_scene(), table)
        r = self.run_script()
        self.assertEqual(r.returncode, 1)
        self.assertIn('"Side"', r.stderr)

    def test_the_project_scene_converts_with_the_project_table(self):
        shutil.copy(SCENE, self.scene)
        r = self.run_script(table=TABLE)
        self.assertEqual(r.returncode, 0, r.stderr)
        first = self.read()
        self.assertEqual(self.run_script(table=TABLE).returncode, 0)
        self.assertEqual(self.read(), first)


if __name__ == "__main__":
    unittest.main()
