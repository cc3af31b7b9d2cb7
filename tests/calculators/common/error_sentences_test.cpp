// The error codes of every calculator screen in words. Each screen is driven
// through the real scene to write each of its codes; the line it writes must
// find its row, whose sentences name the fields the rule is about. Every row
// must be reached by such a line, every code literal in a screen's sources
// must have a row, and every sentence in every language must name its fields
// (by their names in the screen's table, or in full by their letters), the
// limit when its code has one, and nothing else, with every placeholder
// filled. The rows every figure screen shares are reached on each of them.
#include "calculators/common/error_sentences.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "figure_table/figure_table.h"
#include "platform/system.h"
#include "support/figure_cases.h"
#include "support/screen_driver.h"

namespace orv {
namespace {

using calc::ErrorSentence;

// One figure's screen as these tests need it: enough to start it, empty it between cases, look up
// its fields and read its source files. The name doubles as the key under which the sentence table
// is searched.
struct Screen {
    std::string name;
    // A function that gives the screen's class description, called when a field name has to be
    // checked against the real class.
    const ClassInfo& (*info)();
    test::ScreenSetup setup;
    // The name of the button that empties the screen, pressed before each case of the driven test.
    std::string clear;
    // The sources whose "ERR ..." literals the screen can write: its folder's.
    std::vector<std::filesystem::path> sources;
};

// Two levels above the scenes folder. The folder paths below start from it, so they depend on
// where ORV_SCENES_DIR points and not on the working directory.
const std::filesystem::path kRoot = std::filesystem::path(ORV_SCENES_DIR) / ".." / "..";

// The folder of a figure of the app; empty for a figure of the tests alone.
std::filesystem::path AppFolderOf(const calc::FigureInfo& f) {
    // Whether a figure belongs to the app is read from the disk: its id must be the name of a
    // folder under src/calculators. Renaming that folder without the id would turn the figure into
    // one of the tests' own.
    const std::filesystem::path app = kRoot / "src" / "calculators" / f.id;
    return std::filesystem::is_directory(app) ? app : std::filesystem::path();
}

// The folder of a figure: the app's, or the tests' own.
std::filesystem::path FolderOf(const calc::FigureInfo& f) {
    // The fallback path is returned unchecked. A figure found in neither place yields a folder
    // that doesn't exist, and the directory listing in Screens() would then throw.
    const std::filesystem::path app = AppFolderOf(f);
    return app.empty() ? kRoot / "tests" / "calculators" / f.id : app;
}

// Every figure whose error codes have sentences (the table of
// assets/i18n/errors.json; a figure of the tests alone has none there).
const std::vector<Screen>& Screens() {
    // Built on the first call and kept for the rest of the run, so the tests share one list and
    // may hold references into it.
    static const std::vector<Screen> screens = [] {
        std::vector<Screen> out;
        for (const calc::FigureInfo& f : calc::Figures()) {
            // A figure without rows is reported and left out, not failed.
            // EveryFigureOfTheAppHasItsSentences is what keeps a figure of the app from slipping
            // out of all the other tests this way.
            if (calc::SentencesFor(f.id).empty()) {
                std::cout << "no error sentences for " << f.id << "\n";
                continue;
            }
            std::vector<std::filesystem::path> sources;
            // Lists the folder itself, without its subfolders, and keeps .cpp and .h files. A code
            // literal placed in a nested folder would not be looked at.
            for (const auto& file : std::filesystem::directory_iterator(FolderOf(f)))
                if (file.path().extension() == ".cpp" || file.path().extension() == ".h") sources.push_back(file);
            // A directory listing comes in no fixed order; sorting makes failures appear in the
            // same order on every machine.
            std::sort(sources.begin(), sources.end());
            out.push_back(
                {std::string(f.id), f.screenInfo, test::SetupOf(f), std::string(f.buttons.clear), std::move(sources)});
        }
        return out;
    }();
    return screens;
}

// Strips spaces at both ends and nothing else. Codes often end in a space on the screen, so "ERR A
// < 0 " and "ERR A < 0" must count as the same code. Spaces inside stay, as do tabs and line
// breaks.
std::string Trim(std::string s) {
    while (!s.empty() && s.front() == ' ') s.erase(s.begin());
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

// Splits at white space. Runs of spaces give no empty words, and an empty text gives an empty
// list, which is how a row without zero fields reads later on.
std::vector<std::string> Words(const std::string& s) {
    std::istringstream in(s);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// The first row whose trimmed code equals `code`, or null. `code` is not trimmed here, so the
// caller must pass it without outer spaces. Two rows may share a code and differ in their zero
// fields, as the ellipse's "ERR c = 0" does; this finds the earlier one, whatever the values are.
const ErrorSentence* RowOf(std::string_view screen, const std::string& code) {
    for (const ErrorSentence& row : calc::SentencesFor(screen))
        if (Trim(row.code) == code) return &row;
    return nullptr;
}

// One value the screen refuses. `line` is the error line exactly as the
// screen writes it; `code` the row it belongs to and `limit` the number that
// follows the code ("" for none); `fields` the fields the rule is about.
struct Refused {
    const char* screen;
    // The angle unit the case is typed in: true for radians, false for degrees. It also decides
    // which unit the sentence must show after a limit.
    bool radians;
    // Field and text pairs, typed in this order after the screen has been cleared. The texts are
    // what a user would type, so "NaN" and "Infinity" are allowed.
    std::vector<std::pair<const char*, const char*>> given;
    // Compared with the screen's text exactly, so trailing and doubled spaces count: "ERR α >=
    // 30" has two before the number.
    const char* line;
    const char* code;
    const char* limit;
    // Names separated by spaces, compared in order with those of the row, so "ladoC ladoA ladoB"
    // and "ladoC ladoB ladoA" are different answers. A "*" means the rule is about whatever fields
    // were given.
    const char* fields;
};

// Where two values are wrong, the expected line also fixes which check comes first. The right
// triangle with A = -1 and C = 0 reports C, and the rectangle with both sides 0 reports B.
// Reordering the checks in a solver changes these lines. A new code needs a case here, or the test
// that looks for unreached rows fails.
const std::vector<Refused>& Cases() {
    // The values sit close to their limits. With a = 1 the ellipse's area may reach π = 3.14159,
    // so 3.15 is too much, and with b = 1 an area of 3.13 is too little. Likewise 6.29 and 6.28
    // lie on either side of 2π = 6.28319. For the overflow code, 2e19 squared is 4e38, above the
    // float maximum of about 3.4e38; for the underflow code, 1e-23 squared is 1e-46, below the
    // smallest float, about 1.4e-45.
    static const std::vector<Refused> cases = {
        // The right triangle: the leg against the hypotenuse, then the
        // values one by one; the angle codes in each of their spellings.
        {"right", false, {{"ladoA", "5"}, {"ladoC", "3"}}, "ERR A >= C", "ERR A >= C", "", "ladoA ladoC"},
        {"right", false, {{"ladoB", "5"}, {"ladoC", "3"}}, "ERR B >= C", "ERR B >= C", "", "ladoB ladoC"},
        {"right", false, {{"ladoA", "0"}, {"ladoC", "3"}}, "ERR A = 0 ", "ERR A = 0", "", "ladoA"},
        {"right", false, {{"ladoB", "0"}, {"anguloBeta", "30"}}, "ERR B = 0 ", "ERR B = 0", "", "ladoB"},
        {"right", false, {{"ladoA", "-1"}, {"ladoC", "0"}}, "ERR C = 0 ", "ERR C = 0", "", "ladoC"},
        {"right", false, {{"ladoA", "-3"}, {"ladoB", "4"}}, "ERR A < 0 ", "ERR A < 0", "", "ladoA"},
        {"right", false, {{"ladoA", "3"}, {"ladoB", "-4"}}, "ERR B < 0 ", "ERR B < 0", "", "ladoB"},
        {"right", false, {{"ladoC", "-5"}, {"anguloAlpha", "30"}}, "ERR C < 0 ", "ERR C < 0", "", "ladoC"},
        {"right", false, {{"ladoA", "3"}, {"anguloAlpha", "0"}}, "ERR α <= 0º", "ERR α <= 0º", "", "anguloAlpha"},
        {"right", false, {{"ladoA", "3"}, {"anguloAlpha", "90"}}, "ERR α >= 90º", "ERR α >= 90º", "", "anguloAlpha"},
        {"right", true, {{"ladoA", "3"}, {"anguloAlpha", "0"}}, "ERR α <= 0", "ERR α <= 0", "", "anguloAlpha"},
        {"right", false, {{"ladoB", "3"}, {"anguloAlpha", "-5"}}, "ERR α <= 0", "ERR α <= 0", "", "anguloAlpha"},
        {"right", false, {{"ladoB", "3"}, {"anguloAlpha", "95"}}, "ERR α >= 90", "ERR α >= 90", "", "anguloAlpha"},
        {"right", true, {{"ladoC", "5"}, {"anguloAlpha", "2"}}, "ERR α >= (π/2)", "ERR α >= (π/2)", "", "anguloAlpha"},
        {"right", false, {{"ladoA", "3"}, {"anguloBeta", "0"}}, "ERR ß <= 0", "ERR ß <= 0", "", "anguloBeta"},
        {"right", false, {{"ladoA", "3"}, {"anguloBeta", "90"}}, "ERR ß >= 90", "ERR ß >= 90", "", "anguloBeta"},
        {"right", true, {{"ladoB", "3"}, {"anguloBeta", "1.6"}}, "ERR ß >= (π/2)", "ERR ß >= (π/2)", "", "anguloBeta"},

        // The compact screen: a negative leg (a leg of 0 passes).
        {"compact", false, {{"ladoA", "-1"}, {"ladoB", "2"}}, "ERR A < 0 ", "ERR A < 0", "", "ladoA"},
        {"compact", false, {{"ladoA", "1"}, {"ladoB", "-2"}}, "ERR B < 0 ", "ERR B < 0", "", "ladoB"},

        {"equilateral", false, {{"ladoA", "-1"}}, "ERR A < 0 ", "ERR A < 0", "", "ladoA"},
        {"equilateral", false, {{"ladoh", "0"}}, "ERR h <= 0 ", "ERR h <= 0", "", "ladoh"},

        {"isosceles", false, {{"ladoA", "0"}, {"ladoB", "2"}}, "ERR a <= 0 ", "ERR a <= 0", "", "ladoA"},
        {"isosceles", false, {{"ladoA", "2"}, {"ladoB", "0"}}, "ERR b <= 0 ", "ERR b <= 0", "", "ladoB"},
        {"isosceles", false, {{"ladoh", "-1"}, {"anguloAlpha", "30"}}, "ERR h <= 0 ", "ERR h <= 0", "", "ladoh"},
        {"isosceles", false, {{"ladoA", "2"}, {"ladoB", "4"}}, "ERR b >= 2 * a ", "ERR b >= 2 * a", "", "ladoB ladoA"},
        {"isosceles", false, {{"ladoA", "2"}, {"ladoh", "2"}}, "ERR a = h ", "ERR a = h", "", "ladoh ladoA"},
        {"isosceles", false, {{"ladoA", "2"}, {"ladoh", "3"}}, "ERR h > a ", "ERR h > a", "", "ladoh ladoA"},
        {"isosceles",
         false,
         {{"ladoA", "2"}, {"anguloAlpha", "90"}},
         "ERR α >= 90º ",
         "ERR α >= 90º",
         "",
         "anguloAlpha"},
        {"isosceles",
         true,
         {{"ladoA", "2"}, {"anguloAlpha", "1.6"}},
         "ERR α >= π/2 ",
         "ERR α >= π/2",
         "",
         "anguloAlpha"},
        {"isosceles", false, {{"ladoB", "2"}, {"anguloAlpha", "-1"}}, "ERR α < 0 ", "ERR α < 0", "", "anguloAlpha"},
        {"isosceles",
         false,
         {{"ladoA", "2"}, {"anguloBeta", "180"}},
         "ERR ß >= 180º ",
         "ERR ß >= 180º",
         "",
         "anguloBeta"},
        {"isosceles", true, {{"ladoB", "2"}, {"anguloBeta", "3.2"}}, "ERR ß >= π ", "ERR ß >= π", "", "anguloBeta"},
        {"isosceles", true, {{"ladoh", "2"}, {"anguloBeta", "3.2"}}, "ERR β >= π ", "ERR β >= π", "", "anguloBeta"},
        {"isosceles", false, {{"ladoA", "2"}, {"anguloBeta", "-1"}}, "ERR ß < 0 ", "ERR ß < 0", "", "anguloBeta"},
        {"isosceles", false, {{"ladoh", "2"}, {"anguloAlpha", "0"}}, "ERR α = 0 ", "ERR α = 0", "", "anguloAlpha"},
        {"isosceles", false, {{"ladoB", "2"}, {"anguloBeta", "0"}}, "ERR ß = 0 ", "ERR ß = 0", "", "anguloBeta"},

        // The scalene triangle: sides and height in both spellings, the three
        // sides, the height against its sides, angles and sums of angles at a
        // half turn, and the limit angles the other values set.
        {"scalene", false, {{"ladoA", "0"}, {"ladoB", "1"}, {"ladoC", "1"}}, "ERR a <= 0 ", "ERR a <= 0", "", "ladoA"},
        {"scalene", false, {{"ladoA", "1"}, {"ladoB", "0"}, {"ladoC", "1"}}, "ERR b <= 0 ", "ERR b <= 0", "", "ladoB"},
        {"scalene", false, {{"ladoA", "1"}, {"ladoB", "1"}, {"ladoC", "0"}}, "ERR c <= 0 ", "ERR c <= 0", "", "ladoC"},
        {"scalene", false, {{"ladoA", "1"}, {"ladoB", "1"}, {"ladoH", "0"}}, "ERR h <= 0 ", "ERR h <= 0", "", "ladoH"},
        {"scalene",
         false,
         {{"ladoA", "0"}, {"ladoB", "1"}, {"anguloGamma", "30"}},
         "ERR A <= 0 ",
         "ERR A <= 0",
         "",
         "ladoA"},
        {"scalene",
         false,
         {{"ladoA", "1"}, {"ladoB", "-1"}, {"anguloGamma", "30"}},
         "ERR B <= 0 ",
         "ERR B <= 0",
         "",
         "ladoB"},
        {"scalene",
         false,
         {{"ladoA", "1"}, {"ladoC", "0"}, {"anguloGamma", "30"}},
         "ERR C <= 0 ",
         "ERR C <= 0",
         "",
         "ladoC"},
        {"scalene",
         false,
         {{"ladoA", "1"}, {"ladoH", "0"}, {"anguloBeta", "30"}},
         "ERR H <= 0 ",
         "ERR H <= 0",
         "",
         "ladoH"},
        {"scalene",
         false,
         {{"ladoA", "5"}, {"ladoB", "1"}, {"ladoC", "2"}},
         "ERR c < a - b ",
         "ERR c < a - b",
         "",
         "ladoC ladoA ladoB"},
        {"scalene",
         false,
         {{"ladoA", "1"}, {"ladoB", "5"}, {"ladoC", "2"}},
         "ERR c < b - a ",
         "ERR c < b - a",
         "",
         "ladoC ladoB ladoA"},
        {"scalene",
         false,
         {{"ladoA", "5"}, {"ladoB", "1"}, {"ladoC", "7"}},
         "ERR c > a + b ",
         "ERR c > a + b",
         "",
         "ladoC ladoA ladoB"},
        {"scalene",
         false,
         {{"ladoA", "2"}, {"ladoB", "2"}, {"ladoC", "5"}},
         "ERR c > a + b ",
         "ERR c > a + b",
         "",
         "ladoC ladoA ladoB"},
        {"scalene",
         false,
         {{"ladoA", "1"}, {"ladoB", "5"}, {"ladoC", "7"}},
         "ERR c > b + a ",
         "ERR c > b + a",
         "",
         "ladoC ladoB ladoA"},
        {"scalene",
         false,
         {{"ladoA", "1"}, {"ladoB", "1"}, {"ladoH", "2"}},
         "ERR h > b ",
         "ERR h > b",
         "",
         "ladoH ladoB"},
        {"scalene",
         false,
         {{"ladoA", "1"}, {"ladoC", "1"}, {"ladoH", "2"}},
         "ERR h > c ",
         "ERR h > c",
         "",
         "ladoH ladoC"},
        {"scalene",
         false,
         {{"ladoB", "1"}, {"ladoH", "2"}, {"anguloGamma", "30"}},
         "ERR b < h ",
         "ERR b < h",
         "",
         "ladoB ladoH"},
        {"scalene",
         false,
         {{"ladoA", "1"}, {"ladoB", "1"}, {"anguloAlpha", "180"}},
         "ERR α >= 180 ",
         "ERR α >= 180",
         "",
         "anguloAlpha"},
        {"scalene",
         true,
         {{"ladoA", "1"}, {"ladoB", "1"}, {"anguloAlpha", "3.2"}},
         "ERR α >= π ",
         "ERR α >= π",
         "",
         "anguloAlpha"},
        {"scalene",
         false,
         {{"ladoA", "1"}, {"ladoB", "1"}, {"anguloBeta", "180"}},
         "ERR β >= 180 ",
         "ERR β >= 180",
         "",
         "anguloBeta"},
        {"scalene",
         true,
         {{"ladoA", "1"}, {"ladoB", "1"}, {"anguloBeta", "3.2"}},
         "ERR β >= π ",
         "ERR β >= π",
         "",
         "anguloBeta"},
        {"scalene",
         false,
         {{"ladoA", "1"}, {"ladoB", "1"}, {"anguloGamma", "180"}},
         "ERR γ >= 180 ",
         "ERR γ >= 180",
         "",
         "anguloGamma"},
        {"scalene",
         true,
         {{"ladoA", "1"}, {"ladoB", "1"}, {"anguloGamma", "3.2"}},
         "ERR γ >= π ",
         "ERR γ >= π",
         "",
         "anguloGamma"},
        {"scalene",
         true,
         {{"ladoA", "1"}, {"anguloBeta", "0.5"}, {"anguloGamma", "3.2"}},
         "ERR γ >= π",
         "ERR γ >= π",
         "",
         "anguloGamma"},
        {"scalene",
         false,
         {{"ladoA", "1"}, {"anguloAlpha", "100"}, {"anguloBeta", "80"}},
         "ERR β + α >= 180 ",
         "ERR β + α >= 180",
         "",
         "anguloBeta anguloAlpha"},
        {"scalene",
         true,
         {{"ladoA", "1"}, {"anguloAlpha", "2"}, {"anguloBeta", "2"}},
         "ERR β + α >= π ",
         "ERR β + α >= π",
         "",
         "anguloBeta anguloAlpha"},
        {"scalene",
         false,
         {{"ladoA", "1"}, {"anguloAlpha", "100"}, {"anguloGamma", "80"}},
         "ERR γ + α >= 180 ",
         "ERR γ + α >= 180",
         "",
         "anguloGamma anguloAlpha"},
        {"scalene",
         true,
         {{"ladoC", "1"}, {"anguloAlpha", "2"}, {"anguloGamma", "2"}},
         "ERR γ + α >= π ",
         "ERR γ + α >= π",
         "",
         "anguloGamma anguloAlpha"},
        {"scalene",
         false,
         {{"ladoB", "1"}, {"anguloBeta", "100"}, {"anguloGamma", "80"}},
         "ERR β + γ >= 180 ",
         "ERR β + γ >= 180",
         "",
         "anguloBeta anguloGamma"},
        {"scalene",
         true,
         {{"ladoH", "1"}, {"anguloBeta", "2"}, {"anguloGamma", "2"}},
         "ERR β + γ >= π ",
         "ERR β + γ >= π",
         "",
         "anguloBeta anguloGamma"},
        // Limits: asin(1/5) with a, b, α; asin(1/2) beside the other side;
        // a half turn less the angle the height makes.
        {"scalene",
         false,
         {{"ladoA", "5"}, {"ladoB", "1"}, {"anguloAlpha", "30"}},
         "ERR α >= 11.53696",
         "ERR α >=",
         "11.53696",
         "anguloAlpha"},
        {"scalene",
         false,
         {{"ladoB", "1"}, {"ladoC", "2"}, {"anguloAlpha", "60"}},
         "ERR α >=  30",
         "ERR α >=",
         "30",
         "anguloAlpha"},
        {"scalene",
         true,
         {{"ladoB", "1"}, {"ladoC", "2"}, {"anguloAlpha", "1"}},
         "ERR α >=  0.5235988",
         "ERR α >=",
         "0.5235988",
         "anguloAlpha"},
        {"scalene",
         false,
         {{"ladoA", "2"}, {"ladoC", "1"}, {"anguloBeta", "60"}},
         "ERR β >=  30",
         "ERR β >=",
         "30",
         "anguloBeta"},
        {"scalene",
         false,
         {{"ladoC", "2"}, {"ladoH", "1"}, {"anguloBeta", "170"}},
         "ERR β >= 150",
         "ERR β >=",
         "150",
         "anguloBeta"},
        {"scalene",
         true,
         {{"ladoC", "2"}, {"ladoH", "1"}, {"anguloBeta", "3"}},
         "ERR β >= n 2.617994",
         "ERR β >= n",
         "2.617994",
         "anguloBeta"},
        {"scalene",
         false,
         {{"ladoA", "1"}, {"ladoB", "2"}, {"anguloGamma", "60"}},
         "ERR γ >=  30",
         "ERR γ >=",
         "30",
         "anguloGamma"},
        {"scalene",
         false,
         {{"ladoB", "2"}, {"ladoH", "1"}, {"anguloGamma", "170"}},
         "ERR γ >= 150",
         "ERR γ >=",
         "150",
         "anguloGamma"},

        {"rectangle", false, {{"ladoA", "-1"}, {"ladoB", "1"}}, "ERR A < 0 ", "ERR A < 0", "", "ladoA"},
        {"rectangle", false, {{"ladoA", "1"}, {"ladoB", "-1"}}, "ERR B < 0 ", "ERR B < 0", "", "ladoB"},
        {"rectangle", false, {{"ladoA", "0"}, {"ladoB", "1"}}, "ERR A = 0 ", "ERR A = 0", "", "ladoA"},
        {"rectangle", false, {{"ladoA", "0"}, {"ladoB", "0"}}, "ERR B = 0 ", "ERR B = 0", "", "ladoB"},

        {"square", false, {{"ladoA", "-1"}}, "ERR a < 0 ", "ERR a < 0", "", "ladoA"},
        {"square", false, {{"ladoA", "0"}}, "ERR a = 0 ", "ERR a = 0", "", "ladoA"},
        {"square", false, {{"ladoD", "-1"}}, "ERR d < 0 ", "ERR d < 0", "", "ladoD"},
        {"square", false, {{"ladoD", "0"}}, "ERR d = 0 ", "ERR d = 0", "", "ladoD"},

        {"circle", false, {{"ladoR", "-1"}}, "ERR r < 0 ", "ERR r < 0", "", "ladoR"},
        {"circle", false, {{"ladoR", "0"}}, "ERR r = 0 ", "ERR r = 0", "", "ladoR"},
        {"circle", false, {{"ladoD", "-1"}}, "ERR d < 0 ", "ERR d < 0", "", "ladoD"},
        {"circle", false, {{"ladoD", "0"}}, "ERR d = 0 ", "ERR d = 0", "", "ladoD"},
        {"circle", false, {{"ladoL", "-1"}}, "ERR L < 0 ", "ERR L < 0", "", "ladoL"},
        {"circle", false, {{"ladoL", "0"}}, "ERR L = 0 ", "ERR L = 0", "", "ladoL"},

        // The ellipse: each value on its own, a value that is not finite (typed
        // or a result), then the pairs that fit no ellipse.
        // The codes every figure screen shares, about the solve as a whole:
        // a given value that is no finite number, values too large and too
        // small for the arithmetic. They are about the given fields.
        {"right", false, {{"ladoA", "NaN"}, {"ladoB", "1"}}, "ERR NaN ", "ERR NaN", "", "*"},
        {"right", false, {{"ladoA", "2e19"}, {"ladoB", "2e19"}}, "ERR ∞ ", "ERR ∞", "", "*"},
        {"right", false, {{"ladoA", "1e-23"}, {"ladoB", "1e-23"}}, "ERR 1/∞ ", "ERR 1/∞", "", "*"},
        {"compact", false, {{"ladoA", "1"}, {"ladoB", "Infinity"}}, "ERR NaN ", "ERR NaN", "", "*"},
        {"compact", false, {{"ladoA", "2e19"}, {"ladoB", "2e19"}}, "ERR ∞ ", "ERR ∞", "", "*"},
        {"compact", false, {{"ladoA", "1e-23"}, {"ladoB", "1e-23"}}, "ERR 1/∞ ", "ERR 1/∞", "", "*"},
        {"equilateral", false, {{"ladoh", "Infinity"}}, "ERR NaN ", "ERR NaN", "", "*"},
        {"equilateral", false, {{"ladoA", "1e20"}}, "ERR ∞ ", "ERR ∞", "", "*"},
        {"equilateral", false, {{"ladoA", "1e-23"}}, "ERR 1/∞ ", "ERR 1/∞", "", "*"},
        {"isosceles", false, {{"ladoA", "NaN"}, {"ladoB", "1"}}, "ERR NaN ", "ERR NaN", "", "*"},
        {"isosceles", false, {{"ladoA", "2e19"}, {"ladoB", "2e19"}}, "ERR ∞ ", "ERR ∞", "", "*"},
        {"isosceles", false, {{"ladoA", "1e-23"}, {"ladoB", "1e-23"}}, "ERR 1/∞ ", "ERR 1/∞", "", "*"},
        {"scalene", false, {{"ladoA", "NaN"}, {"ladoB", "1"}, {"ladoC", "1"}}, "ERR NaN ", "ERR NaN", "", "*"},
        {"scalene",
         false,
         {{"ladoH", "3"}, {"anguloAlpha", "0"}, {"anguloBeta", "60"}},
         "ERR = 0 ",
         "ERR = 0",
         "",
         "*"},
        {"scalene", false, {{"ladoA", "1e38"}, {"ladoB", "1e38"}, {"ladoC", "1e38"}}, "ERR ∞ ", "ERR ∞", "", "*"},
        {"scalene",
         false,
         {{"ladoA", "1e-23"}, {"ladoB", "1e-23"}, {"ladoC", "1e-23"}},
         "ERR 1/∞ ",
         "ERR 1/∞",
         "",
         "*"},
        {"rectangle", false, {{"ladoA", "NaN"}, {"ladoB", "1"}}, "ERR NaN ", "ERR NaN", "", "*"},
        {"rectangle", false, {{"ladoA", "2e19"}, {"ladoB", "2e19"}}, "ERR ∞ ", "ERR ∞", "", "*"},
        {"rectangle", false, {{"ladoA", "1e-23"}, {"ladoB", "1e-23"}}, "ERR 1/∞ ", "ERR 1/∞", "", "*"},
        {"square", false, {{"ladoD", "Infinity"}}, "ERR NaN ", "ERR NaN", "", "*"},
        {"square", false, {{"ladoA", "2e19"}}, "ERR ∞ ", "ERR ∞", "", "*"},
        {"square", false, {{"ladoA", "1e-23"}}, "ERR 1/∞ ", "ERR 1/∞", "", "*"},
        {"circle", false, {{"ladoR", "NaN"}}, "ERR NaN ", "ERR NaN", "", "*"},
        {"circle", false, {{"ladoR", "2e19"}}, "ERR ∞ ", "ERR ∞", "", "*"},
        {"circle", false, {{"ladoR", "1e-23"}}, "ERR 1/∞ ", "ERR 1/∞", "", "*"},

        {"ellipse", false, {{"semiejeA", "0"}, {"semiejeB", "1"}}, "ERR a <= 0 ", "ERR a <= 0", "", "semiejeA"},
        {"ellipse", false, {{"semiejeA", "5"}, {"semiejeB", "0"}}, "ERR b <= 0 ", "ERR b <= 0", "", "semiejeB"},
        {"ellipse",
         false,
         {{"semiejeA", "5"}, {"distanciaFocal", "-1"}},
         "ERR c < 0 ",
         "ERR c < 0",
         "",
         "distanciaFocal"},
        {"ellipse",
         false,
         {{"semiejeA", "5"}, {"excentricidad", "-0.1"}},
         "ERR e < 0 ",
         "ERR e < 0",
         "",
         "excentricidad"},
        {"ellipse",
         false,
         {{"semiejeA", "5"}, {"excentricidad", "1"}},
         "ERR e >= 1 ",
         "ERR e >= 1",
         "",
         "excentricidad"},
        {"ellipse",
         false,
         {{"excentricidad", "0.5"}, {"areaElipse", "0"}},
         "ERR A <= 0 ",
         "ERR A <= 0",
         "",
         "areaElipse"},
        {"ellipse",
         false,
         {{"distanciaFocal", "1"}, {"perimetroElipse", "-4"}},
         "ERR P <= 0 ",
         "ERR P <= 0",
         "",
         "perimetroElipse"},
        {"ellipse", false, {{"semiejeA", "NaN"}, {"semiejeB", "1"}}, "ERR a ∞ ", "ERR a ∞", "", "semiejeA"},
        {"ellipse", false, {{"semiejeB", "Infinity"}, {"distanciaFocal", "1"}}, "ERR b ∞ ", "ERR b ∞", "", "semiejeB"},
        {"ellipse",
         false,
         {{"semiejeB", "1"}, {"distanciaFocal", "Infinity"}},
         "ERR c ∞ ",
         "ERR c ∞",
         "",
         "distanciaFocal"},
        {"ellipse",
         false,
         {{"excentricidad", "NaN"}, {"perimetroElipse", "2"}},
         "ERR e ∞ ",
         "ERR e ∞",
         "",
         "excentricidad"},
        {"ellipse",
         false,
         {{"areaElipse", "Infinity"}, {"perimetroElipse", "2"}},
         "ERR A ∞ ",
         "ERR A ∞",
         "",
         "areaElipse"},
        {"ellipse",
         false,
         {{"excentricidad", "0.5"}, {"perimetroElipse", "-Infinity"}},
         "ERR P ∞ ",
         "ERR P ∞",
         "",
         "perimetroElipse"},
        {"ellipse", false, {{"semiejeA", "3"}, {"semiejeB", "4"}}, "ERR b > a ", "ERR b > a", "", "semiejeB semiejeA"},
        {"ellipse",
         false,
         {{"semiejeA", "3"}, {"distanciaFocal", "3"}},
         "ERR c >= a ",
         "ERR c >= a",
         "",
         "distanciaFocal semiejeA"},
        {"ellipse",
         false,
         {{"distanciaFocal", "0"}, {"excentricidad", "0.5"}},
         "ERR c = 0 ",
         "ERR c = 0",
         "",
         "distanciaFocal excentricidad"},
        // Both 0: any circle fits, the row that says so.
        {"ellipse",
         false,
         {{"distanciaFocal", "0"}, {"excentricidad", "0"}},
         "ERR c = 0 ",
         "ERR c = 0",
         "",
         "distanciaFocal excentricidad"},
        {"ellipse",
         false,
         {{"distanciaFocal", "2"}, {"excentricidad", "0"}},
         "ERR e = 0 ",
         "ERR e = 0",
         "",
         "excentricidad distanciaFocal"},
        {"ellipse",
         false,
         {{"semiejeA", "1"}, {"areaElipse", "3.15"}},
         "ERR A > πa² ",
         "ERR A > πa²",
         "",
         "areaElipse semiejeA"},
        {"ellipse",
         false,
         {{"semiejeB", "1"}, {"areaElipse", "3.13"}},
         "ERR A < πb² ",
         "ERR A < πb²",
         "",
         "areaElipse semiejeB"},
        {"ellipse",
         false,
         {{"semiejeA", "1"}, {"perimetroElipse", "4"}},
         "ERR P <= 4a ",
         "ERR P <= 4a",
         "",
         "perimetroElipse semiejeA"},
        {"ellipse",
         false,
         {{"semiejeA", "1"}, {"perimetroElipse", "6.29"}},
         "ERR P > 2πa ",
         "ERR P > 2πa",
         "",
         "perimetroElipse semiejeA"},
        {"ellipse",
         false,
         {{"semiejeB", "1"}, {"perimetroElipse", "6.28"}},
         "ERR P < 2πb ",
         "ERR P < 2πb",
         "",
         "perimetroElipse semiejeB"},
        {"ellipse",
         false,
         {{"distanciaFocal", "1"}, {"perimetroElipse", "4"}},
         "ERR P <= 4c ",
         "ERR P <= 4c",
         "",
         "perimetroElipse distanciaFocal"},
        {"ellipse",
         false,
         {{"areaElipse", "1"}, {"perimetroElipse", "3.54"}},
         "ERR P < 2√(πA) ",
         "ERR P < 2√(πA)",
         "",
         "perimetroElipse areaElipse"},
    };
    return cases;
}

// True when the class has a field of this name and it is a reference to an InputField. An unknown
// name gives a null description and so false, which catches a misspelt field in the table.
bool IsInputField(const ClassInfo& info, const std::string& name) {
    const FieldInfo* f = info.Field(name);
    return f && f->kind == FieldKind::Ref && f->refType == "InputField";
}

// The languages every sentence is tried in. A language added here also needs its branch where the
// driven test picks the row's pattern, since that choice falls back to English, and its text in
// the loop over a row's sentences.
const int kLanguages[] = {lang::English, lang::French, lang::Portuguese, lang::Spanish};

// The letter a field's name ends with ("a" of "le côté a").
std::string Letter(std::string_view screen, const std::string& field) {
    // The English name serves for all languages, because the letter is the same in each: "side a"
    // and "le côté a" both end in "a".
    const std::string name = calc::FieldNameIn(screen, field, lang::English);
    // The part after the last space. If the name has no space, rfind gives npos, and adding 1
    // wraps to 0, so the whole name is returned.
    return name.substr(name.rfind(' ') + 1);
}

// Whether `letter` stands in `s` as a word of its own (a digit may lead it:
// "4a"); a byte outside ASCII counts as a letter, but for a no-break space.
bool NamesLetter(const std::string& s, const std::string& letter) {
    // The argument is an unsigned char because isalpha is undefined for negative values, which
    // bytes of UTF-8 text can be as plain char. Counting bytes from 0x80 up as letters keeps "c"
    // from being found at the start of "côté", where the next byte belongs to the ô.
    const auto isLetter = [](unsigned char c) { return std::isalpha(c) || c >= 0x80; };
    // Tries each place where the letter occurs, moving on by one byte after a miss. In "la hauteur
    // h" the first h begins a word and fails the test on its right, and the last one, at the end
    // of the text, passes.
    for (size_t at = s.find(letter); at != std::string::npos; at = s.find(letter, at + 1)) {
        // Good at the start of the text or after a non-letter. A digit is a non-letter, which is
        // what lets "4a" count. A letter outside ASCII, such as α, skips the test on both sides:
        // the sentences use it as a symbol, not as part of a word.
        const bool before = at == 0 || !isLetter(static_cast<unsigned char>(s[at - 1])) ||
                            static_cast<unsigned char>(letter[0]) >= 0x80;
        const size_t end = at + letter.size();
        // The same test on the right side. A no-break space is two bytes in UTF-8, the first above
        // 0x80, so it would pass for a letter; comparing both bytes lets "côté a" count when
        // French puts that space before a colon. The end of the text is tested first, so s[end] is
        // read just when there is a byte there.
        const bool after = end == s.size() || !isLetter(static_cast<unsigned char>(s[end])) ||
                           s.compare(end, 2, "\u00a0") == 0 || static_cast<unsigned char>(letter[0]) >= 0x80;
        // Both sides must hold at the same place; a free left side here and a free right side
        // elsewhere don't add up to a word.
        if (before && after) return true;
    }
    return false;
}

// A row's fields that must hold 0 for it, as a zero test.
calc::ZeroTest ZeroOf(const std::vector<std::pair<const char*, const char*>>& given) {
    // The list is captured by value, so the test returned can outlive the argument. A field counts
    // as zero when its typed text is exactly "0"; "0.0" would not, nor does a field that was not
    // given. With distanciaFocal and excentricidad both "0" it answers true for both, which leads
    // Explain to the row about any circle.
    return [given](const std::string& f) {
        for (const auto& [field, text] : given)
            if (f == field) return std::string(text) == "0";
        return false;
    };
}

// A figure of the app keeps its sentences in the app's table: only a figure
// of the tests alone may go without.
TEST(ErrorSentences, EveryFigureOfTheAppHasItsSentences) {
    // Goes over the figures themselves and not over Screens(), which has already dropped those
    // without rows.
    for (const calc::FigureInfo& f : calc::Figures()) {
        if (AppFolderOf(f).empty()) continue;
        EXPECT_FALSE(calc::SentencesFor(f.id).empty()) << f.id << " has no rows in assets/i18n/errors.json";
    }
}

// Drives each screen through its refused values, then follows the line it wrote: first to the row
// of the table, then through Explain in the four languages. The screen's text, the row's fields
// and the finished sentence are checked in one pass, so a change in any of them shows up here.
TEST(ErrorSentences, EachCodeAScreenWritesFindsTheRowOfItsRule) {
    for (const Screen& screen : Screens()) {
        SCOPED_TRACE(screen.name);
        // One driver for all cases of a screen. What one case leaves behind reaches the next,
        // which is why the fields are cleared and the unit is tracked below.
        test::ScreenDriver s(screen.setup);
        // The unit the screen is in now. It starts as degrees, so the cases rely on a fresh screen
        // starting in degrees too.
        bool radians = false;
        for (const Refused& r : Cases()) {
            if (r.screen != std::string(screen.name)) continue;
            SCOPED_TRACE(r.line);
            // Without this, fields from the case before would still be filled and the screen would
            // choose another case, or report missing data.
            s.Press(screen.clear);
            // The unit is set when it differs from the last case's and left alone otherwise, so a
            // screen whose cases are all in degrees never receives the command.
            if (r.radians != radians) s.Unit(r.radians ? 1 : 0);
            radians = r.radians;
            for (const auto& [field, text] : r.given) s.Type(field, text);
            s.Calculate();
            const std::string line = s.Text("textError");
            // Stops the test at the first wrong line, since the row and the sentences below would
            // be looked up for a code that was not written.
            ASSERT_EQ(line, r.line);

            const ErrorSentence* row = RowOf(r.screen, r.code);
            ASSERT_NE(row, nullptr) << "no row for the code";
            // Compared as word lists, so extra spaces in the table don't matter, but the order of
            // the fields does.
            EXPECT_EQ(Words(row->fields), Words(r.fields));
            for (int language : kLanguages) {
                // Explain takes the line as the screen wrote it, number and trailing spaces
                // included, and has to find the code in it by itself. The zero test matters where
                // two rows share a code: "ERR c = 0" has one row for e = 0 and another for any e.
                auto e = calc::Explain(r.screen, line, language, !r.radians, ZeroOf(r.given));
                ASSERT_TRUE(e) << language;
                // Rows about the given fields set a flag in the result and leave its field list
                // empty, so the two expectations below go together.
                const bool given = r.fields == calc::kGivenFields;
                EXPECT_EQ(e->givenFields, given) << language;
                EXPECT_EQ(e->fields, given ? std::vector<std::string>{} : Words(r.fields)) << language;
                for (const std::string& f : e->fields) {
                    // Each field must exist on the screen's class, and the sentence must contain
                    // its letter as a word. For "ERR b > a" that means both b and a.
                    EXPECT_TRUE(IsInputField(screen.info(), f)) << f;
                    EXPECT_TRUE(NamesLetter(e->sentence, Letter(r.screen, f))) << f << ": " << e->sentence;
                }
                EXPECT_EQ(e->sentence.find_first_of("{}"), std::string::npos) << e->sentence;
                // The row's raw text for this language, before its placeholders are filled. It is
                // needed because the finished sentence no longer shows whether a limit was meant
                // to be there.
                const std::string pattern = language == lang::French       ? row->fr
                                            : language == lang::Portuguese ? row->pt
                                            : language == lang::Spanish    ? row->es
                                                                           : row->en;
                // A limit in the case and "{n}" in the row must come together. A row without "{n}"
                // would silently drop the number, and one with it would have none to show.
                const bool hasLimit = *r.limit != '\0';
                EXPECT_EQ(pattern.find("{n}") != std::string::npos, hasLimit) << pattern;
                if (hasLimit) {
                    // The number must appear as the screen wrote it, followed directly by its
                    // unit: "30°" for a case in degrees, "0.5235988 rad" for one in radians.
                    EXPECT_NE(e->sentence.find(std::string(r.limit) + (r.radians ? " rad" : "°")), std::string::npos)
                        << e->sentence;
                }
            }
        }
    }
}

// The other direction: no row may stand in the table that no case leads to. It trusts the case
// list without running the screens; the driven test is what shows those lines are really written.
TEST(ErrorSentences, EveryRowIsReachedByALineTheScreenWrites) {
    for (const Screen& screen : Screens()) {
        std::set<std::string> reached;
        for (const Refused& r : Cases())
            if (r.screen == std::string(screen.name)) reached.insert(r.code);
        std::set<std::string> codes;
        for (const ErrorSentence& row : calc::SentencesFor(screen.name)) {
            // Uniqueness is judged on code and zero fields together. The ellipse's two rows for
            // "ERR c = 0" differ in the second part and pass; two rows with the same pair would
            // leave one of them out of reach.
            EXPECT_TRUE(codes.insert(Trim(row.code) + " | " + row.zero).second)
                << screen.name << ": two rows for " << row.code;
            // Only the code is compared here, so one case is enough to mark every row that shares
            // it.
            EXPECT_TRUE(reached.count(Trim(row.code))) << screen.name << ": no screen line reaches " << row.code;
        }
    }
}

// Reads the source text itself, so a code added to a screen without a row fails here even when no
// case drives it yet.
TEST(ErrorSentences, EveryCodeLiteralInAScreensSourcesHasARow) {
    // A literal that starts a code; "ERR " alone starts one built from parts,
    // which the screens are driven to write instead.
    const std::regex literal("\"(ERR [^\"]+)\"");
    for (const Screen& screen : Screens()) {
        // An empty list would let the test pass without having read anything.
        ASSERT_FALSE(screen.sources.empty()) << screen.name;
        for (const std::filesystem::path& source : screen.sources) {
            std::ifstream in(source);
            ASSERT_TRUE(in) << source;
            // The whole file is kept in a named string because the match iterators point into it.
            // The extra parentheses around the first argument stop the line from being read as a
            // function declaration.
            const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            for (std::sregex_iterator m(text.begin(), text.end(), literal), end; m != end; ++m) {
                // Trimmed as the rows are, so a literal such as "ERR α >= ", to which a number is
                // appended, finds the row "ERR α >=".
                const std::string code = Trim((*m)[1]);
                EXPECT_NE(RowOf(screen.name, code), nullptr) << screen.name << ": " << source << ": " << code;
            }
        }
    }
}

// Checks the table's texts as written, before Explain fills them, so a wrong placeholder is
// reported by name and in the language where it stands.
TEST(ErrorSentences, EverySentenceNamesItsFieldsAndNothingElse) {
    // Matches a pair of braces with anything but braces between them, even nothing. An empty "{}"
    // is therefore found, and fails as an unknown name.
    const std::regex placeholder("\\{([^{}]*)\\}");
    for (const Screen& screen : Screens()) {
        ASSERT_FALSE(calc::SentencesFor(screen.name).empty()) << screen.name;
        for (const ErrorSentence& row : calc::SentencesFor(screen.name)) {
            SCOPED_TRACE(std::string(screen.name) + ": " + row.code);
            // A row about the given fields names none of them.
            const bool given = Trim(row.fields) == calc::kGivenFields;
            const std::vector<std::string> fields = given ? std::vector<std::string>{} : Words(row.fields);
            // A row must say what it is about, either by naming fields or by the mark for the
            // given ones.
            ASSERT_TRUE(given || !fields.empty());
            for (const std::string& f : fields) EXPECT_TRUE(IsInputField(screen.info(), f)) << f;
            for (const char* sentence : {row.en, row.fr, row.pt, row.es}) {
                // Copied into a string that lives through the whole pass, because the regex
                // iterators keep pointing into it.
                const std::string s = sentence;
                std::set<std::string> named;
                for (std::sregex_iterator m(s.begin(), s.end(), placeholder), end; m != end; ++m) {
                    const std::string name = (*m)[1];
                    named.insert(name);
                    // A placeholder may be "n", the limit, "u", its unit, or one of this row's own
                    // fields. A field of the screen that the row doesn't list is refused, since
                    // the sentence would then talk about a value the rule is not about.
                    const bool known =
                        name == "n" || name == "u" || std::find(fields.begin(), fields.end(), name) != fields.end();
                    EXPECT_TRUE(known) << "{" << name << "} in " << s;
                }
                // A field may be named by its placeholder or by its bare letter, which serves for
                // sentences that write out an expression.
                for (const std::string& f : fields)
                    EXPECT_TRUE(named.count(f) || NamesLetter(s, Letter(screen.name, f))) << f << " not in " << s;
                // `named` is a set, so each count is 0 or 1 however often a placeholder is
                // repeated. Equal counts mean both are there or neither is.
                EXPECT_EQ(named.count("n"), named.count("u")) << "a limit and its unit go together: " << s;
                // With the well-formed placeholders taken out, any brace left over is unpaired or
                // nested and would reach the user as it is.
                EXPECT_EQ(std::regex_replace(s, placeholder, "").find_first_of("{}"), std::string::npos) << s;
                // Must stop the test when empty, because back() on an empty string is undefined.
                ASSERT_FALSE(s.empty());
                EXPECT_EQ(s.back(), '.') << s;
                EXPECT_EQ(s.find("’"), std::string::npos) << "the app's texts use plain apostrophes: " << s;
            }
        }
    }
    // A screen the table doesn't know gives an empty list and no failure, which is what Screens()
    // relies on to skip figures.
    EXPECT_TRUE(calc::SentencesFor("hexagon").empty());
}

// Every row of every screen, in every language, filled in: each field the
// sentence names has its name in the screen's table, nothing is left in braces.
TEST(ErrorSentences, EveryPlaceholderIsFilledOnEveryRowInEveryLanguage) {
    // Covers both units for all rows, including pairs of row and unit that no screen case
    // produces.
    for (const Screen& screen : Screens()) {
        for (const ErrorSentence& row : calc::SentencesFor(screen.name)) {
            // The fields that must hold 0 for this row to apply; an empty list for a row that sets
            // no such condition.
            const std::vector<std::string> zero = Words(row.zero);
            // Answers as if exactly the fields the row asks for were 0, so that Explain can pick
            // this row and not the one that shares its code. It refers to `zero` by reference and
            // must stay within this turn of the loop.
            const calc::ZeroTest isZero = [&](const std::string& f) {
                return std::find(zero.begin(), zero.end(), f) != zero.end();
            };
            for (int language : kLanguages) {
                for (bool degrees : {true, false}) {
                    const auto e =
                        calc::Explain(screen.name, std::string(row.code) + " 12.5", language, degrees, isZero);
                    ASSERT_TRUE(e) << screen.name << ": " << row.code;
                    EXPECT_EQ(e->sentence.find_first_of("{}"), std::string::npos)
                        << screen.name << " " << language << ": " << e->sentence;
                }
            }
        }
    }
}

// Full sentences, letter for letter, where the other tests look at parts. They fix the grammar
// around a field's name: the article, its joining with a preposition, and the plural when two
// sides are merged. The limit keeps the decimal sign of the line, so "11,53696" stays with its
// comma.
TEST(ErrorSentences, ExplainWritesTheFieldsAsASentenceNamesThem) {
    struct Example {
        const char* screen;
        const char* line;
        int language;
        bool degrees;
        const char* sentence;
    };
    const Example examples[] = {
        {"right", "ERR A >= C", lang::English, true, "The hypotenuse c must be longer than side a."},
        {"right", "ERR A >= C", lang::French, true, "L'hypoténuse c doit être plus longue que le côté a."},
        {"right", "ERR B >= C", lang::Spanish, true, "La hipotenusa c debe ser más larga que el cateto b."},
        {"right", "ERR A = 0 ", lang::English, true, "Side a can't be 0."},
        {"right", "ERR C < 0 ", lang::Portuguese, true, "A hipotenusa c não pode ser negativa."},
        {"scalene", "ERR α >= 11.53696", lang::English, true,
         "With these values, angle α must be less than 11.53696°."},
        {"scalene", "ERR α >=  0.5235988", lang::English, false,
         "With these values, angle α must be less than 0.5235988 rad."},
        {"scalene", "ERR α >= 11,53696", lang::French, true,
         "Avec ces valeurs, l'angle α doit être inférieur à 11,53696°."},
        // Two sides merge into one phrase.
        {"scalene", "ERR c > b + a ", lang::French, true, "Le côté c ne peut pas dépasser la somme des côtés a et b."},
        {"scalene", "ERR c > b + a ", lang::Spanish, true,
         "El lado c no puede ser mayor que la suma de los lados a y b."},
        {"scalene", "ERR β + α >= 180 ", lang::Portuguese, true, "A soma dos ângulos α e β deve ser menor que 180°."},
        // A preposition joined with the article: du, au; del, al; do, ao.
        {"isosceles", "ERR b >= 2 * a ", lang::French, true, "La base b doit être inférieure au double du côté a."},
        {"isosceles", "ERR b >= 2 * a ", lang::Spanish, true, "La base b debe ser menor que el doble del lado a."},
        {"isosceles", "ERR b >= 2 * a ", lang::Portuguese, true, "A base b deve ser menor que o dobro do lado a."},
        {"isosceles", "ERR a = h ", lang::French, true,
         "La hauteur h ne peut pas être égale au côté a\u00a0: elle doit être plus petite."},
        {"isosceles", "ERR a = h ", lang::Spanish, true,
         "La altura h no puede ser igual al lado a: tiene que ser menor."},
        {"isosceles", "ERR a = h ", lang::Portuguese, true,
         "A altura h não pode ser igual ao lado a: ela precisa ser menor."},
        {"ellipse", "ERR c >= a ", lang::French, true,
         "La demi-distance focale c doit être inférieure au demi-grand axe a."},
        {"circle", "ERR L < 0 ", lang::Spanish, true, "La longitud de la circunferencia L no puede ser negativa."},
        {"square", "ERR d = 0 ", lang::French, true, "La diagonale d ne peut pas être nulle."},
    };
    for (const Example& x : examples) {
        // No zero test is passed, so a code with two rows would give its general one. None of
        // these examples has such a code.
        auto e = calc::Explain(x.screen, x.line, x.language, x.degrees);
        ASSERT_TRUE(e) << x.line;
        EXPECT_EQ(e->sentence, x.sentence);
    }
    // The compact screen takes only the legs-only checks of the right triangle.
    EXPECT_FALSE(calc::Explain("compact", "ERR A >= C", lang::English, true));
}

// c = 0 with e = 0 fixes no size; c = 0 with another e is the rule on c.
TEST(ErrorSentences, ARowForValuesThatHoldIsMeantOverTheRowForAny) {
    const auto both = [](const std::string&) { return true; };
    const auto focalOnly = [](const std::string& f) { return f == "distanciaFocal"; };
    const auto fits = calc::Explain("ellipse", "ERR c = 0 ", lang::English, true, both);
    const auto rule = calc::Explain("ellipse", "ERR c = 0 ", lang::English, true, focalOnly);
    // Both results are opened below, so the test must end here if either is empty.
    ASSERT_TRUE(fits && rule);
    EXPECT_NE(fits->sentence.find("any circle fits"), std::string::npos) << fits->sentence;
    EXPECT_NE(rule->sentence.find("must be greater than 0"), std::string::npos) << rule->sentence;
    EXPECT_EQ(calc::Explain("ellipse", "ERR c = 0 ", lang::English, true)->sentence, rule->sentence)
        << "without values, the row for any";
}

// The typed text is quoted as it was entered, inner spaces and comma included. The quotation marks
// follow the language, with no-break spaces inside the French ones, and the field's name joins the
// preposition before it, as in "pour le côté a" and "para o comprimento".
TEST(ErrorSentences, NotANumberNamesTheFieldAsASentenceDoes) {
    EXPECT_EQ(calc::NotANumberSentence("4 cm", "right", "ladoC", lang::English),
              "“4 cm”, typed for the hypotenuse c, is not a number.");
    EXPECT_EQ(calc::NotANumberSentence("1 234,5", "scalene", "ladoA", lang::French),
              "«\u00a01 234,5\u00a0», saisi pour le côté a, n'est pas un nombre.");
    EXPECT_EQ(calc::NotANumberSentence("x", "ellipse", "excentricidad", lang::Spanish),
              "«x», escrito para la excentricidad e, no es un número.");
    EXPECT_EQ(calc::NotANumberSentence("x", "circle", "ladoL", lang::Portuguese),
              "“x”, digitado para o comprimento da circunferência L, não é um número.");
}

}  // namespace
}  // namespace orv
