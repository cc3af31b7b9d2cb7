// Formula sheet texts from templates. A template is a formula as the sheet
// shows it, with each value it names in braces: "A = ({a} * {h}) / 2". The
// sheet shows it once with the symbols ("A = (a * h) / 2"), once with the
// numbers put in ("A = (2 * 2.5) / 2"), then the result line ("A = 2.5").
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/culture.h"

namespace orv::calc {

// A value the templates name: the symbol between its braces and its number.
struct SheetValue {
    std::string_view symbol;
    float value;
};

// How "{x}" writes its number: as invariant text or in the user's culture.
// "{~x}" is always in the user's culture.
enum class SheetNumbers { Invariant, Local };

// One formula of a sheet. `line` is shown with the symbols, then (after a
// line break) with the numbers; `result` follows the numbers as written, from
// the break on, so it carries any blank the numbers line ends with:
// " \n\nA =  {A}". Where the blanks of the two lines differ, the numbers line
// has a template of its own.
struct Formula {
    constexpr Formula(std::string_view line, std::string_view result) : symbols(line), numbers(line), result(result) {}
    constexpr Formula(std::string_view symbols, std::string_view numbers, std::string_view result)
        : symbols(symbols), numbers(numbers), result(result) {}

    std::string_view symbols, numbers, result;
};

class FormulaSheet {
public:
    explicit FormulaSheet(std::initializer_list<SheetValue> values, const Culture& culture = InvariantCulture(),
                          SheetNumbers numbers = SheetNumbers::Invariant);

    // The template with the symbols, and with the numbers put in. A brace
    // that names no value stays as written.
    std::string Symbols(std::string_view line) const;
    std::string Numbers(std::string_view line) const;

    // The formula's text: symbols, "\n\n", numbers, result.
    std::string Text(const Formula& f) const;

    // The texts of a sheet's formulas, in order.
    template <std::size_t N>
    std::array<std::string, N> Texts(const Formula (&formulas)[N]) const {
        std::array<std::string, N> out;
        for (std::size_t i = 0; i < N; ++i) out[i] = Text(formulas[i]);
        return out;
    }

private:
    std::string Render(std::string_view line, bool numbers) const;

    std::vector<SheetValue> values_;
    const Culture& culture_;
    SheetNumbers numbers_;
};

}  // namespace orv::calc
