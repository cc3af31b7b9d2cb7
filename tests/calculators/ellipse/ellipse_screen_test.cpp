// The ellipse screen through the real scene: pairs typed with a point or a
// decimal comma fill the four other fields, their results and the sheet; a
// pair that fits no ellipse shows its code, its sentence and outlines its
// fields; fewer or more than two values show their notice; an edit of a
// computed value starts a new pair from it. Clear, clear-on-edit of a typed
// value and the rating counter are in the shared screen suite.
#include "calculators/ellipse/ellipse_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "support/screen_driver.h"

namespace orv {
namespace {

using test::MemoryOptions;

// Field, its result beside it and its copy on the sheet, in field order.
struct Value {
    // Also the stem of the number behind the field: the tests read it as this name plus "Float".
    const char* field;
    const char* result;
    const char* sheet;
};
// The order matters. The expected texts of the pair test are matched to these rows by index, with
// the area at 4 and the perimeter at 5.
const Value kValues[] = {
    {"semiejeA", "resultadoA", "resultadoAFormulas"},         {"semiejeB", "resultadoB", "resultadoBFormulas"},
    {"distanciaFocal", "resultadoC", "resultadoCFormulas"},   {"excentricidad", "resultadoE", "resultadoEFormulas"},
    {"areaElipse", "resultadoArea", "resultadoAreaFormulas"}, {"perimetroElipse", "resultadoP", "resultadoPFormulas"},
};

using Typed = std::vector<std::pair<const char*, const char*>>;
// Two overloads let one generic search run over plain lists of field names and over lists of typed
// pairs. Both must be declared before the lambda that calls them, since argument-dependent lookup
// would not find them for these types.
const char* Name(const char* field) { return field; }
const char* Name(const std::pair<const char*, const char*>& typed) { return typed.first; }

class Ellipse : public test::ScreenDriver {
public:
    explicit Ellipse(const Options& o = MemoryOptions())
        : ScreenDriver({"CalcularElipse", "ActivarCanvasElipse", "BotonCalcularElipse"}, o) {}
    // Types the values in the order given, without calculating, so a test can inspect or extend
    // the input before it presses the button.
    void Enter(const Typed& typed) {
        for (const auto& [field, text] : typed) Type(field, text);
    }
    // The screen must be alive when this is called, as the pointer is dereferenced whatever the
    // expectation finds. The caller gets a reference that does not share ownership, so it must not
    // be kept beyond the life of the scene.
    CalcularElipse& Screen() {
        auto screen = CalcularElipse::sharedInstance.lock();
        EXPECT_TRUE(screen);
        return *screen;
    }
    // Looks the field up by name in the class's field table and reads the outline style of the
    // object it refers to. The cast holds only for fields that are object references. An unknown
    // name, an empty reference or a missing style all read as not outlined, so a misspelt name
    // looks the same as a field without an outline.
    bool Outlined(const std::string& field) {
        const FieldInfo* f = CalcularElipse::Class().Field(field);
        GameObject* o = f ? static_cast<RefBase*>(f->address(&Screen()))->object() : nullptr;
        return o && o->style.is_object() && o->style.value("outline", false);
    }
    // The sentence under the error line, "" while it is hidden.
    std::string Sentence() {
        GameObject* o = Screen().gameObject().Find("textErrorExplicacion");
        // A missing object gives "" just like a hidden one.
        return o && o->activeSelf() ? o->Get<orv::Text>()->text() : "";
    }
};

TEST(EllipseScreen, AnyPairFillsTheOtherFourAndKeepsTheTypedTexts) {
    const struct Row {
        const char* name;
        Typed typed;
        // The expected TipoFormula, which names the solved pair by its two symbols.
        const char* key;
        // The first row follows from c = √(5² - 3²) = 4, e = 4 / 5 = 0.8 and A = π * 5 * 3 =
        // 47.12389. The searched pair ends at 5.000001 because its inputs are already rounded. In
        // the last row 12.56637 is 2π * 2, the circle of radius 2, so b equals a while c and e are
        // 0.
        std::vector<const char*> six;  // the six field texts after the solve
    } rows[] = {
        {"semi-axes, the typed 5.0 kept",
         {{"semiejeA", "5.0"}, {"semiejeB", "3"}},
         "ab",
         {"5.0", "3", "4", "0.8", "47.12389", "25.527"}},
        {"focal distance and a comma eccentricity",
         {{"distanciaFocal", "4"}, {"excentricidad", "0,8"}},
         "ce",
         {"5", "3", "4", "0.8", "47.12389", "25.527"}},
        {"semi-minor axis and a comma area",
         {{"semiejeB", "3"}, {"areaElipse", "47,12389"}},
         "bA",
         {"5", "3", "4", "0.8", "47.12389", "25.527"}},
        {"area and perimeter, found by search",
         {{"areaElipse", "47.12389"}, {"perimetroElipse", "25,527"}},
         "AP",
         {"5.000001", "3", "4.000001", "0.8000001", "47.12389", "25.527"}},
        {"a perimeter at the circle's limit",
         {{"semiejeA", "2"}, {"perimetroElipse", "12.56637"}},
         "aP",
         {"2", "2", "0", "0", "12.56637", "12.56637"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Ellipse s;
        s.Enter(row.typed);
        s.Calculate();
        ASSERT_TRUE(s.Flag("calculado"));
        EXPECT_EQ(s.Text("textError"), "");
        EXPECT_EQ(s.Text("TipoFormula"), row.key);
        // The field, its result and its sheet copy must all show the same text. For a typed value
        // that is the text as typed: 5.0 appears in all three places, not 5.
        for (size_t i = 0; i < std::size(kValues); ++i) {
            EXPECT_EQ(s.Text(kValues[i].field), row.six[i]) << kValues[i].field;
            EXPECT_EQ(s.Text(kValues[i].result), row.six[i]) << kValues[i].result;
            EXPECT_EQ(s.Text(kValues[i].sheet), row.six[i]) << kValues[i].sheet;
        }
        EXPECT_EQ(s.Text("area"), row.six[4]);
        EXPECT_EQ(s.Text("perimetro"), row.six[5]);
        EXPECT_TRUE(s.Flag("panelAreaDiam"));
        EXPECT_TRUE(s.Flag("botonFormulas"));
        EXPECT_NE(s.Text("formula4"), "");
        // The diagram's values: the solved semi-axes.
        EXPECT_FLOAT_EQ(s.Float("semiejeAFloat"), std::stof(row.six[0]));
        // The expected number comes from a text of about seven digits, which need not give back
        // the exact float, so the comparison allows a few units in the last place.
        EXPECT_FLOAT_EQ(s.Float("semiejeBFloat"), std::stof(row.six[1]));
    }
}

TEST(EllipseScreen, ThePairsSheetOpensInTheCulturesNumbersAndCloses) {
    Ellipse s(test::WithCulture("fr-FR"));
    s.Enter({{"semiejeA", "2,5"}, {"excentricidad", "0.6"}});
    s.Calculate();
    ASSERT_TRUE(s.Flag("calculado"));
    EXPECT_EQ(s.Text("semiejeA"), "2.5") << "the decimal comma rule rewrote the field";
    // b = 2.5 * √(1 - 0.6²) = 2.5 * 0.8 = 2.
    EXPECT_EQ(s.Text("semiejeB"), "2");
    // The sheet formats its numbers in the culture, so the same 2.5 that the field shows with a
    // point appears here as 2,5. The result is 2.5 * 0.6 = 1.5.
    EXPECT_EQ(s.Text("formula1"), "c = a * e\n\nc = 2,5 * 0,6\n\nc = 1,5");
    EXPECT_EQ(s.Text("formula2"), "b = a * √(1 - e²)\n\nb = 2,5 * √(1 - 0,6²)\n\nb = 2");
    // Opening the sheet swaps it with the main canvas, and closing swaps them back; exactly one of
    // the two is shown at each step.
    s.Press("botonFormulasElipse");
    EXPECT_FALSE(s.Flag("canvasElipse"));
    EXPECT_TRUE(s.Flag("canvasFormulasElipse"));
    s.Press("BotonCerrarFormulasElipse");
    EXPECT_TRUE(s.Flag("canvasElipse"));
    EXPECT_FALSE(s.Flag("canvasFormulasElipse"));
}

TEST(EllipseScreen, APairThatFitsNoEllipseShowsItsCodeAndSentenceAndOutlinesItsFields) {
    const struct Row {
        Typed typed;
        const char* code;
        // The first name is the field edited at the end of the round, so the list must not be
        // empty. The fields at fault can be fewer than the typed ones: e = 1 is wrong whatever a
        // is, so a gets no outline.
        std::vector<const char*> outlined;
        std::vector<const char*> labels;  // the fields' names in the English sentence
    } rows[] = {
        {{{"semiejeA", "3"}, {"semiejeB", "4"}},
         "ERR b > a ",
         {"semiejeB", "semiejeA"},
         {"semi-minor axis b", "semi-major axis a"}},
        {{{"areaElipse", "1"}, {"perimetroElipse", "3,54"}},
         "ERR P < 2√(πA) ",
         {"perimetroElipse", "areaElipse"},
         {"perimeter P", "area A"}},
        {{{"semiejeA", "5"}, {"excentricidad", "1"}}, "ERR e >= 1 ", {"excentricidad"}, {"eccentricity e"}},
    };
    // The area row sits just past the limit: a circle has the least perimeter for its area, here
    // 2√(π * 1) = 3.5449, and 3.54 is below it.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.code);
        Ellipse s;
        s.Enter(row.typed);
        s.Calculate();
        EXPECT_EQ(s.Text("textError"), row.code);
        EXPECT_FALSE(s.Flag("calculado"));
        EXPECT_FALSE(s.Flag("panelAreaDiam"));
        EXPECT_FALSE(s.Flag("botonFormulas"));
        const std::string sentence = s.Sentence();
        // Only the field names are looked for, which leaves the rest of the wording free to
        // change.
        for (const char* label : row.labels) EXPECT_NE(sentence.find(label), std::string::npos) << sentence;
        const auto among = [](const auto& list, const char* field) {
            return std::find_if(list.begin(), list.end(),
                                [&](const auto& f) { return std::string(Name(f)) == field; }) != list.end();
        };
        for (const Value& v : kValues) {
            // All six fields are compared, so an outline on a field that is not at fault fails as
            // well as a missing one.
            EXPECT_EQ(s.Outlined(v.field), among(row.outlined, v.field)) << v.field;
            // The typed fields are skipped because they keep their texts after a refusal.
            if (!among(row.typed, v.field)) {
                EXPECT_EQ(s.Text(v.field), "") << v.field << ": nothing written";
            }
        }
        // The next edit takes the outline and the sentence away.
        s.Type(row.outlined.front(), "2");
        EXPECT_FALSE(s.Outlined(row.outlined.front()));
        EXPECT_EQ(s.Sentence(), "");
    }
}

TEST(EllipseScreen, ATextThatIsNoNumberIsNamedAndNothingIsSolved) {
    Ellipse s;
    s.Enter({{"semiejeA", "5 cm"}, {"semiejeB", "3"}});
    s.Cmd("log");
    s.Calculate();
    const std::string log = s.Cmd("log");
    EXPECT_NE(log.find("CalcularElipse.semiejeA"), std::string::npos) << log;
    // The leading 5 is not taken as a value: the whole text has to be a number. The sentence
    // quotes it as typed.
    EXPECT_EQ(s.Sentence(), "“5 cm”, typed for the semi-major axis a, is not a number.");
    EXPECT_TRUE(s.Outlined("semiejeA"));
    EXPECT_FALSE(s.Flag("calculado"));
    // The valid 3 for b does not lead to a partial result.
    EXPECT_EQ(s.Text("distanciaFocal"), "");
}

TEST(EllipseScreen, FewerThanTwoValuesOrMoreShowTheirNoticeOnly) {
    const struct Row {
        const char* name;
        Typed typed;
        // Chooses which of the two notices is expected; one being shown means the other is not.
        bool tooMany;
    } rows[] = {
        {"nothing", {}, false},
        {"one value", {{"excentricidad", "0.5"}}, false},
        {"three values", {{"semiejeA", "5"}, {"semiejeB", "3"}, {"distanciaFocal", "4"}}, true},
        {"all six",
         {{"semiejeA", "5"},
          {"semiejeB", "3"},
          {"distanciaFocal", "4"},
          {"excentricidad", "0.8"},
          {"areaElipse", "47"},
          {"perimetroElipse", "25"}},
         true},
    };
    // The number of filled fields decides, not whether they agree. 5, 3 and 4 describe one and the
    // same ellipse and are still refused as too many.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Ellipse s;
        s.Enter(row.typed);
        s.Calculate();
        EXPECT_EQ(s.Flag("textoErrorDemasiadosDatos"), row.tooMany);
        EXPECT_EQ(s.Flag("textErrorFaltaDatos"), !row.tooMany);
        // The error line stays empty, since a wrong count is not a pair that fails its check.
        EXPECT_EQ(s.Text("textError"), "");
        EXPECT_FALSE(s.Flag("calculado"));
        for (const Value& v : kValues) EXPECT_EQ(s.Float(std::string(v.field) + "Float"), 0.0f) << v.field;
        // With two values the next press solves and hides the notice.
        for (const auto& [field, text] : row.typed) s.Type(field, "");
        s.Enter({{"semiejeA", "5"}, {"semiejeB", "3"}});
        s.Calculate();
        EXPECT_TRUE(s.Flag("calculado"));
        EXPECT_FALSE(s.Flag("textoErrorDemasiadosDatos"));
        EXPECT_FALSE(s.Flag("textErrorFaltaDatos"));
    }
}

TEST(EllipseScreen, EditingAComputedValueStartsANewPairFromIt) {
    Ellipse s;
    s.Enter({{"semiejeA", "5"}, {"semiejeB", "3"}});
    s.Calculate();
    ASSERT_TRUE(s.Flag("calculado"));
    // The solve had written 4 here. After the edit the field counts as typed and the other five
    // are emptied, the two typed semi-axes among them.
    s.Type("distanciaFocal", "3");
    EXPECT_FALSE(s.Flag("calculado"));
    for (const Value& v : kValues) {
        EXPECT_EQ(s.Text(v.field), std::string(v.field) == "distanciaFocal" ? "3" : "") << v.field;
        EXPECT_EQ(s.Text(v.result), "") << v.result;
        // The numbers are reset along with the texts, even that of the edited field, whose new 3
        // is not read until the next calculation.
        EXPECT_EQ(s.Float(std::string(v.field) + "Float"), 0.0f) << v.field;
    }
    EXPECT_EQ(s.Text("area"), "");
    EXPECT_EQ(s.Text("perimetro"), "");
    s.Type("semiejeA", "5");
    s.Calculate();
    ASSERT_TRUE(s.Flag("calculado"));
    // The key follows the order of the fields, not of typing: c was entered before a, and the pair
    // is still "ac".
    EXPECT_EQ(s.Text("TipoFormula"), "ac");
    // b = √(5² - 3²) = 4 and e = 3 / 5 = 0.6. The old b of 3 would show here if the edit had left
    // it in place.
    EXPECT_EQ(s.Text("semiejeB"), "4");
    EXPECT_EQ(s.Text("excentricidad"), "0.6");
}

}  // namespace
}  // namespace orv
