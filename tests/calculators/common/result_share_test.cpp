// Handing a solve on, over every figure of the figure table through the real
// scene: the Share result button is there exactly while the screen is solved
// and shares what it shows, a tap copies a result as shown, and the formula
// sheet's Copy button copies the whole sheet. Then the exact texts, in the
// four languages and in radians.
#include "calculators/common/result_share.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "history/figure_rows.h"
#include "history/share_text.h"
#include "platform/engine.h"
#include "platform/reflection.h"
#include "support/figure_cases.h"
#include "support/screen_driver.h"

namespace orv {
namespace {

using nlohmann::json;

// What the checks need of a screen, from its row of the figure table.
struct Screen {
    test::ScreenSetup setup;
    std::string clear;
    std::string sheetButton;  // opens the formula sheet
    // The field and text pairs are typed in this order. The first one is also the field the tests
    // edit after a solve, so the list must not be empty.
    test::FieldTexts solve;
    std::string result;  // a result text the solve writes: the last, never typed
};

// Copies what it needs from a figure's row into owned strings. The row must list at least one
// result, because the last one is taken unconditionally.
Screen ScreenOf(const calc::FigureInfo& f) {
    return {test::SetupOf(f), std::string(f.buttons.clear), std::string(f.buttons.sheet), test::Example(f),
            std::string(f.results.back().text)};
}

// Built on the first call rather than at program start, so it does not depend on the figure table
// being initialised before this file's statics. The id must exist in the table, since the lookup's
// pointer is dereferenced at once.
const Screen& Right() {
    static const Screen s = ScreenOf(*calc::FindFigure("right"));
    return s;
}
const Screen& Compact() {
    static const Screen s = ScreenOf(*calc::FindFigure("compact"));
    return s;
}

// The JSON string lines a `shared` or `copied` command printed.
std::vector<std::string> Lines(const std::string& out) {
    // A line break inside a shared text is escaped in JSON, so a whole multi-line sheet still
    // arrives as one line here and counts as one entry. Empty output gives an empty vector.
    std::vector<std::string> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) {
        // With exceptions off, a malformed line parses to a discarded value that is not a string.
        // It then becomes a visible placeholder in the failed comparison instead of aborting the
        // test.
        const json j = json::parse(line, nullptr, false);
        lines.push_back(j.is_string() ? j.get<std::string>() : "<not a JSON string: " + line + ">");
    }
    return lines;
}

class EveryFigure : public ::testing::TestWithParam<const calc::FigureInfo*> {
protected:
    static Screen Param() { return ScreenOf(*GetParam()); }
    // A failed assertion here leaves only this helper; the calling test carries on with whatever
    // state the screen has.
    static void Solve(test::ScreenDriver& s) {
        // The range binds directly to a member of the temporary Screen, which keeps that temporary
        // alive for the whole loop. Going through a function that returns a reference to the pairs
        // would not.
        for (const auto& [field, text] : Param().solve) s.Type(field, text);
        s.Calculate();
        ASSERT_TRUE(s.Flag("calculado"));
    }
};

TEST_P(EveryFigure, TheShareButtonIsShownExactlyWhileTheScreenIsSolved) {
    const Screen p = Param();
    test::ScreenDriver s(p.setup);
    EXPECT_FALSE(s.Flag("botonCompartirResultado"));
    s.Calculate();
    EXPECT_FALSE(s.Flag("botonCompartirResultado")) << "missing data";
    Solve(s);
    EXPECT_TRUE(s.Flag("botonCompartirResultado"));
    EXPECT_TRUE(s.Flag("botonFormulas")) << "beside the formula-sheet button";
    // The typed text has to differ from the example's first value, because retyping a field's own
    // text changes nothing and would leave the solve standing.
    s.Type(p.solve.front().first, "71");
    EXPECT_FALSE(s.Flag("botonCompartirResultado")) << "an edit clears the solve";
    Solve(s);
    s.Press(p.clear);
    EXPECT_FALSE(s.Flag("botonCompartirResultado")) << "clear";
}

TEST_P(EveryFigure, ShareResultSharesTheShownSolveOnce) {
    const Screen p = Param();
    test::ScreenDriver s(p.setup);
    // The button is hidden before a solve, so the handler is called by name to show that it
    // refuses by itself and does not rely on the button's visibility.
    s.Cmd("call " + p.setup.cls + ".CompartirResultado");
    EXPECT_EQ(s.Cmd("shared"), "") << "nothing solved, nothing shared";
    Solve(s);
    s.Press("BotonCompartirResultado");
    const std::vector<std::string> shared = Lines(s.Cmd("shared"));
    // Exactly one entry shows both that the early call left nothing behind and that one press
    // shares once.
    ASSERT_EQ(shared.size(), 1u);
    const history::FigureInfo* figure = history::FigureOfScreen(p.setup.cls);
    ASSERT_NE(figure, nullptr);
    // Searching backwards from position 0 is a starts-with test. The name is asked for in language
    // 10, the one whose expected text in the table below is English.
    EXPECT_EQ(shared[0].rfind(history::FigureNameIn(figure->id, 10) + ": ", 0), 0u) << shared[0];
    EXPECT_NE(shared[0].find(" = " + s.Text(p.result)), std::string::npos) << shared[0];
}

TEST_P(EveryFigure, ATapCopiesAResultAsShownAndCopyTheWholeSheet) {
    const Screen p = Param();
    test::ScreenDriver s(p.setup);
    Solve(s);
    s.Cmd("tap " + p.result);
    // Reading the copied texts also empties them, so the later read holds the sheet alone.
    EXPECT_EQ(Lines(s.Cmd("copied")), std::vector<std::string>{s.Text(p.result)});

    s.Press(p.sheetButton);
    s.Press("BotonCopiarFormulas");
    const std::vector<std::string> copied = Lines(s.Cmd("copied"));
    ASSERT_EQ(copied.size(), 1u);
    const std::string& sheet = copied[0];
    // Every line of every formula, in order, and no header or button.
    const ClassInfo* info = s.engine().registry().Find(p.setup.cls);
    ASSERT_NE(info, nullptr);
    // The search resumes after each match, so lines must appear in formula order and a line that
    // occurs twice must be in the sheet twice.
    size_t at = 0;
    int formulas = 0;
    // The fields are numbered from 1 and the loop stops at the first missing number, so a gap in
    // the numbering would leave the later formulas unchecked.
    for (int i = 1; info->Field("formula" + std::to_string(i)); ++i) {
        std::istringstream lines(s.Text("formula" + std::to_string(i)));
        for (std::string line; std::getline(lines, line);) {
            while (!line.empty() && line.back() == ' ') line.pop_back();
            if (line.empty()) continue;
            const size_t found = sheet.find(line, at);
            ASSERT_NE(found, std::string::npos) << "formula" << i << ": \"" << line << "\" in\n" << sheet;
            at = found + line.size();
            ++formulas;
        }
    }
    // Without this, a screen whose formulas were all empty would pass with nothing compared.
    EXPECT_GT(formulas, 0);
    EXPECT_EQ(sheet.find("Formulas"), std::string::npos) << "the header's title is left out";
    EXPECT_EQ(sheet.find("Copy formulas"), std::string::npos);
    EXPECT_EQ(sheet.back() != '\n' && sheet.front() != '\n', true);
}

INSTANTIATE_TEST_SUITE_P(Screens, EveryFigure, ::testing::ValuesIn(test::EveryFigure()), test::IdOf);

Options InLanguage(int language) {
    Options o = test::MemoryOptions();
    o.systemLanguage = language;
    return o;
}

// Legs 3 and 4 give round figures: c = √(9 + 16) = 5, the area 3 * 4 / 2 = 6, the perimeter 3 + 4
// + 5 = 12, and α = arctan(3 / 4) = 36.8699°.
void SolveRight(test::ScreenDriver& s) {
    s.Type("ladoA", "3");
    s.Type("ladoB", "4");
    s.Calculate();
}

TEST(ShareResult, TheTextIsInTheScreensLanguageWithTheUnitOfItsAngles) {
    // English separates the values with commas and the other three with semicolons; French also
    // puts a no-break space before the colon. The decimal point stays the same in all four.
    const struct {
        int language;
        const char* text;
    } rows[] = {
        {10, "Right triangle: a = 3, b = 4, c = 5, α = 36.8699°, β = 53.1301°, h = 3, A = 6, P = 12"},
        {14, "Triangle rectangle\u00A0: a = 3; b = 4; c = 5; α = 36.8699°; β = 53.1301°; h = 3; A = 6; P = 12"},
        {28, "Triângulo retângulo: a = 3; b = 4; c = 5; α = 36.8699°; β = 53.1301°; h = 3; A = 6; P = 12"},
        {34, "Triángulo rectángulo: a = 3; b = 4; c = 5; α = 36.8699°; β = 53.1301°; h = 3; A = 6; P = 12"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.language);
        test::ScreenDriver s(Right().setup, InLanguage(row.language));
        SolveRight(s);
        s.Press("BotonCompartirResultado");
        EXPECT_EQ(Lines(s.Cmd("shared")), std::vector<std::string>{row.text});
    }
    test::ScreenDriver s(Right().setup);
    SolveRight(s);
    // The switch comes after the solve, so the share must follow the converted angles: 36.8699 * π
    // / 180 = 0.6435 rad, with the unit's name in place of the degree sign.
    s.Unit(1);
    s.Press("BotonCompartirResultado");
    EXPECT_EQ(Lines(s.Cmd("shared")),
              std::vector<std::string>{
                  "Right triangle: a = 3, b = 4, c = 5, α = 0.6435011 rad, β = 0.9272953 rad, h = 3, A = 6, P = 12"});
    // A language chosen later holds for the next share.
    s.Cmd("call MultiLanguageManager.SetLanguage 34");
    // No new solve is made: the values stay in radians, and only the figure's name and the
    // separators change.
    s.Press("BotonCompartirResultado");
    EXPECT_EQ(Lines(s.Cmd("shared")), std::vector<std::string>{"Triángulo rectángulo: a = 3; b = 4; c = 5; α = "
                                                               "0.6435011 rad; β = 0.9272953 rad; h = 3; A = 6; P = "
                                                               "12"});
}

// The culture sets the decimal comma while the language stays English, so commas serve both as
// decimal mark and as separator. The legs give c = √(40.96 + 23.04) = √64 = 8.
TEST(ShareResult, ValuesTypedWithTheCulturesCommaAreSharedAsTyped) {
    test::ScreenDriver s(Compact().setup, test::WithCulture("fr-FR"));
    s.Type("ladoA", "6,4");
    s.Type("ladoB", "4,8");
    s.Calculate();
    s.Press("BotonCompartirResultado");
    const std::vector<std::string> shared = Lines(s.Cmd("shared"));
    ASSERT_EQ(shared.size(), 1u);
    // Only the start of the text is fixed here; the values after c are left open.
    EXPECT_EQ(shared[0].rfind("Right triangle, legs only: a = 6,4, b = 4,8, c = 8", 0), 0u) << shared[0];
}

TEST(CopySheet, TheRightTrianglesSheetAsPlainText) {
    test::ScreenDriver s(Right().setup);
    SolveRight(s);
    s.Press("botonFormulas");
    s.Press("BotonCopiarFormulas");
    // Cards are parted by a blank line, while the rows of the last card follow each other
    // directly. The double space before 53.1301 stays, as spaces inside a line are kept.
    EXPECT_EQ(Lines(s.Cmd("copied")),
              std::vector<std::string>{"c = √(b² + a²)\n\nc = √(4² + 3²)\n\nc = 5\n\n"
                                       "A = (b * a) / 2\n\nA = (4 * 3) / 2\n\nA = 6\n\n"
                                       "P = a + b + c\n\nP = 3 + 4 + 5\n\nP = 12\n\n"
                                       "ß = arctan(b / a)\n\nß = arctan(4 / 3)\n\nß =  53.1301\n\n"
                                       "α = arctan(a / b)\n\nα = arctan(3 / 4)\n\nα = 36.8699\n\n"
                                       "a = 3\nb = 4\nc = 5\nα = 36.8699\nβ = 53.1301\nγ = 90"});
}

// The plain text of a small sheet: cards apart, label and value on one
// line, a hidden card, an empty value and the buttons left out.
TEST(CopySheet, CardsLinesAndWhatIsLeftOut) {
    // The log and the registry are declared before the engine that uses them, so they are
    // destroyed after it.
    Services services;
    Log log(Log::Sink::Buffer);
    services.log = &log;
    Registry registry;
    Engine engine(services, registry, "");
    const json scene = json::parse(R"({"objects": [{"name": "Hoja", "kind": "canvas", "children": [
        {"name": "Cabecera", "kind": "panel", "style": {"role": "header"},
         "children": [{"name": "Titulo", "kind": "text", "text": "Formulas"}]},
        {"name": "Tarjeta1", "kind": "panel", "children": [{"name": "f1", "kind": "text", "text": "A = 6  \n\nA = 2 * 3\n"}]},
        {"name": "Tarjeta2", "kind": "panel", "active": false, "children": [{"name": "f2", "kind": "text", "text": "hidden"}]},
        {"name": "Resultados", "kind": "panel", "children": [{"name": "Fila", "kind": "group", "children": [
            {"name": "A", "kind": "group", "children": [{"name": "l", "kind": "text", "text": "a ="},
                                                       {"name": "v", "kind": "text", "text": "3"}]},
            {"name": "B", "kind": "group", "children": [{"name": "l", "kind": "text", "text": "b ="},
                                                       {"name": "v", "kind": "text", "text": ""}]}]}]},
        {"name": "Copiar", "kind": "button", "children": [{"name": "Texto", "kind": "text", "text": "Copy"}]}]}]})");
    ASSERT_TRUE(engine.LoadSceneJson(scene, "sheet"));
    // The first card loses its trailing spaces and final line break but keeps its inner blank
    // line. "a =" and "3" join with one space, while "b =" disappears along with its empty value.
    EXPECT_EQ(calc::SheetText(*engine.Find("Hoja")), "A = 6\n\nA = 2 * 3\n\na = 3");
}

}  // namespace
}  // namespace orv
