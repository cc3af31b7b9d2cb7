// The figures a solve can be kept or shared for: each figure's stable short
// id, the keys of the fields a user types into (the letters of its diagram,
// used as input names in the history and as keys in result links), the
// scene field each key fills, whether the screen has an angle unit and how
// it reads numbers.
// This table is the one place that lists them.
#pragma once

#include <span>
#include <string_view>

namespace orv::history {

struct FigureKey {
    std::string_view key;    // "a", "alpha", "A" (keys are case-sensitive)
    std::string_view field;  // the screen's input field: "ladoA", "anguloAlpha" ("" not yet known)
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

// The second of two triangles that ambiguous data fit, which the screen can
// show in place of the first: the screen's flag that it is shown, the
// handler that shows it, and its results where the first's are shown.
struct SecondView {
    std::string_view shown;                 // a bool of the screen: "verSegundoTriangulo"
    std::string_view show;                  // "VerSegundoTriangulo"
    std::span<const FigureResult> results;  // by the keys of FigureInfo::results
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
    std::string_view mainResult = {};
};

// Every figure, in the order of the figure menu (the ellipse last).
std::span<const FigureInfo> Figures();

// The figure with this id in `figures`, or nullptr.
const FigureInfo* FindFigure(std::string_view id, std::span<const FigureInfo> figures = Figures());

// The figure whose screen class is `screenClass`, or nullptr.
const FigureInfo* FigureOfScreen(std::string_view screenClass, std::span<const FigureInfo> figures = Figures());

// Whether `key` is one of the figure's keys.
bool HasKey(const FigureInfo& figure, std::string_view key);

// Whether a value named `name` (an input or a result) is an angle: the
// unit's mark goes after it when shown.
bool IsAngleName(std::string_view name);

}  // namespace orv::history
