// The figure table: one row per figure, registered from the figure's own
// folder. Everything that lists figures reads it: the screen switcher's
// canvases and handlers, the class registry, the figure picker's tiles and the
// main scene's figure screens, the history, result links and share texts, and
// the player's `figures` command.
// Each row names its parts by their scene and reflection names only, so
// nothing here reaches into the drawing code.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orv {
struct ClassInfo;
}

namespace orv::calc {

// A key of the figure's fields: the letter of its diagram, used as the input's
// name in the history and as its key in result links. Read-only fields
// (results written into input boxes) have none: a link or a stored solve only
// ever fills what the user can type.
struct FigureKey {
    std::string_view key;    // "a", "alpha", "A" (keys are case-sensitive)
    std::string_view field;  // the screen's input field: "ladoA", "anguloAlpha"
};

// How a screen reads the number texts of its fields.
enum class NumberReading {
    DecimalComma,  // every ',' made '.', then the invariant parse
    Culture,       // the culture's parse (its decimal mark and groups)
};

// A main result and the scene text that shows it.
struct FigureResult {
    std::string_view key;   // a diagram letter, "A" for the area, "P" for the perimeter
    std::string_view text;  // the screen's result text or field: "resultadoC", "area", "ladoD"
};

// Where the figure lives in the scene: the screen class, its calculate and
// clear handlers and the screen switcher's handler that shows its canvas.
struct FigureScreen {
    std::string_view screenClass;  // "CALCULAR"
    std::string_view calculate;    // "CalcularTriangulo"
    std::string_view clear;        // "Limpiar"
    std::string_view show;         // a GestorCanvas handler: "ActivarCanvasTrianguloRectangulo"
};

// The buttons of the figure's screen, by object name.
struct FigureButtons {
    std::string_view calculate;   // "BotonCalcular"
    std::string_view clear;       // "BotonLimpiar"
    std::string_view sheet;       // opens the formula sheet: "botonFormulas"
    std::string_view closeSheet;  // closes it: "BotonCerrarFormulas"
};

// A value typed into a field, by the field's key: {"a", "3"}.
struct FigureEntry {
    std::string_view key;
    std::string_view text;
};

// The second of two triangles that ambiguous data fit, which the screen can
// show in place of the first: the screen's flag that it is shown, the
// handler that shows it, and its results where the first's are shown.
struct SecondView {
    std::string_view shown;                 // a bool of the screen: "verSegundoTriangulo"
    std::string_view show;                  // "VerSegundoTriangulo"
    std::span<const FigureResult> results;  // by the keys of FigureInfo::results
};

// A figure's place in each of the three orders figures come in (smaller
// first). They differ only for the figures the app began with; a new figure
// takes the last place in each.
struct FigurePlaces {
    int menu;      // the figure menu, the picker's tiles, the history and `figures`
    int switcher;  // the fixed order the screen switcher sets the canvases in
    int scene;     // where its screens stand among the main scene's objects
};

struct FigureInfo {
    std::string_view id;  // "right", "compact", ...
    std::span<const FigureKey> keys;
    bool hasUnit;  // degrees or radians apply to its angles
    NumberReading reading;
    std::span<const FigureResult> results;  // in the order they are shown and shared
    FigureScreen screen;
    std::string_view icon;     // the figure picker's icon shape: "right-triangle"
    const SecondView* second;  // nullptr for a figure with one solution
    // The key of the result a history row shows first; "" for the first
    // result that was not typed. The circle's radius, diameter and
    // circumference are one length told three ways, so it shows its area.
    std::string_view mainResult;
    FigurePlaces place;
    // The GestorCanvas field of its canvas: "canvasTrianguloRectangulo". The
    // canvas object is named the same with a capital: "CanvasTrianguloRectangulo".
    std::string_view canvas;
    FigureButtons buttons;
    // Its English name, the key of its translations in the history's texts
    // (assets/i18n/historial.json): "Right triangle".
    std::string_view name;
    // The scene file of its screens ("ui-circulo"); "" when the main scene
    // holds them itself.
    std::string_view scene;
    // The reflection table of its screen class.
    const ClassInfo& (*screenInfo)();
    // Values the screen solves, and values it refuses with an error line, by
    // key: what checks over every figure type to reach those two states.
    std::span<const FigureEntry> example;
    std::span<const FigureEntry> refused;
};

// Adds a figure's row at start-up, from a file of the figure's folder:
//   constexpr calc::FigureInfo kRow{.id = "circle", ...};
//   const calc::FigureRegistration kRegistration(kRow);
// The table keeps the row itself, which lives as long as the program. Those
// files are linked whole, so every registration is kept. Throws
// std::logic_error for a second row with the same id, canvas, screen class or
// show handler.
struct FigureRegistration {
    explicit FigureRegistration(const FigureInfo& row);
};

// Rows in an order, seen as the rows themselves: `for (const FigureInfo& f :
// Figures())`.
class FigureList {
public:
    class Iterator {
    public:
        explicit Iterator(const FigureInfo* const* at) : at_(at) {}
        const FigureInfo& operator*() const { return **at_; }
        const FigureInfo* operator->() const { return *at_; }
        Iterator& operator++() {
            ++at_;
            return *this;
        }
        bool operator==(const Iterator&) const = default;

    private:
        const FigureInfo* const* at_;
    };

    explicit FigureList(std::span<const FigureInfo* const> rows) : rows_(rows) {}
    Iterator begin() const { return Iterator(rows_.data()); }
    Iterator end() const { return Iterator(rows_.data() + rows_.size()); }
    size_t size() const { return rows_.size(); }
    bool empty() const { return rows_.empty(); }
    const FigureInfo& operator[](size_t i) const { return *rows_[i]; }
    const FigureInfo& front() const { return *rows_.front(); }
    const FigureInfo& back() const { return *rows_.back(); }

private:
    std::span<const FigureInfo* const> rows_;
};

// Every figure, in the order of the figure menu. Rows are all registered
// before main() starts, so the list holds for the program's run.
FigureList Figures();

// Every figure in the screen switcher's order.
std::span<const FigureInfo* const> FiguresInSwitchOrder();

// Every figure in the order its screens stand in the main scene.
std::vector<const FigureInfo*> FiguresInSceneOrder();

// The figure with this id in `figures`, or nullptr.
const FigureInfo* FindFigure(std::string_view id, FigureList figures = Figures());

// The figure whose screen class is `screenClass`, or nullptr.
const FigureInfo* FigureOfScreen(std::string_view screenClass, FigureList figures = Figures());

// The object names the row's canvas field implies: its canvas,
// "CanvasTrianguloRectangulo", and its tile in the figure picker,
// "BotonFiguraTrianguloRectangulo".
std::string CanvasObjectOf(const FigureInfo& figure);
std::string TileOf(const FigureInfo& figure);

// Whether `key` is one of the figure's keys.
bool HasKey(const FigureInfo& figure, std::string_view key);

// Whether a value named `name` (an input or a result) is an angle: the
// unit's mark goes after it when shown.
bool IsAngleName(std::string_view name);

}  // namespace orv::calc
