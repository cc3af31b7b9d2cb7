// The formula sheet renderer: a template with the symbols and with the numbers
// (invariant, the culture's where marked or where the sheet asks for it), and
// a formula's whole text with its result line.
#include "calculators/common/formula_sheet.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/culture.h"

namespace orv::calc {
namespace {

TEST(FormulaSheet, RendersATemplateWithSymbolsAndWithNumbers) {
    const Culture& fr = *FindCulture("fr-FR");
    const FormulaSheet invariant({{"a", 2.5f}, {"α", 30}, {"n", 4.5f}, {"ab", 7}}, fr);
    const FormulaSheet local({{"a", 2.5f}}, fr, SheetNumbers::Local);
    const struct {
        const FormulaSheet& sheet;
        const char* line;
        const char* symbols;
        const char* numbers;
    } rows[] = {
        {invariant, "x = ({a} * sin({α}))", "x = (a * sin(α))", "x = (2.5 * sin(30))"},
        {invariant, "{ab} + {a}", "ab + a", "7 + 2.5"},
        {invariant, "n = {~n} - {a}", "n = n - a", "n = 4,5 - 2.5"},
        {local, "A = {a}² + {~a}", "A = a² + a", "A = 2,5² + 2,5"},
        // A brace that names no value, or is never closed, stays as written.
        {invariant, "{b} + {a", "{b} + {a", "{b} + {a"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.line);
        EXPECT_EQ(row.sheet.Symbols(row.line), row.symbols);
        EXPECT_EQ(row.sheet.Numbers(row.line), row.numbers);
    }
}

TEST(FormulaSheet, TextIsTheSymbolsTheNumbersAndTheResult) {
    const FormulaSheet s({{"a", 2.5f}, {"A", 5}});
    EXPECT_EQ(s.Text({"A = {a} * 2", " \n\nA =  {A}"}), "A = a * 2\n\nA = 2.5 * 2 \n\nA =  5");
    EXPECT_EQ(s.Text({"A = a * 2 ", "A = ({a}) * 2", "\n\nA = {A}"}), "A = a * 2 \n\nA = (2.5) * 2\n\nA = 5");
}

}  // namespace
}  // namespace orv::calc
