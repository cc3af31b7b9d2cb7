// What every calculator screen does alike, run over every figure of the
// figure table through the real scene: clear, clear on edit, the unit switch,
// the rating counter, the missing-data notice and the decimal comma rule; then
// one test for each place where a screen does it its own way.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "calculators/right/right_screen.h"
#include "calculators/scalene/scalene_screen.h"
#include "calculators/square/square_screen.h"
#include "platform/engine.h"
#include "platform/reflection.h"
#include "support/figure_cases.h"
#include "support/screen_driver.h"

namespace orv {
namespace {

// What the checks need of a screen, from its row of the figure table and its
// class.
struct Screen {
    std::string name;
    test::ScreenSetup setup;
    std::string clear;          // its clear button
    test::FieldTexts solvable;  // the row's example
    std::string computed;       // a field the solve fills
    std::string result;         // a result text the solve writes
    std::string angle;          // an angle field the unit switch converts; "" when none
    bool culture;               // reads with the culture's number format
};

bool Typed(const calc::FigureInfo& f, std::string_view key) {
    for (const calc::FigureEntry& e : f.example)
        if (e.key == key) return true;
    return false;
}

Screen ScreenOf(const calc::FigureInfo& f) {
    Screen s{std::string(f.id),
             test::SetupOf(f),
             std::string(f.buttons.clear),
             test::Example(f),
             "",
             "",
             "",
             f.reading == calc::NumberReading::Culture};
    // The last result (the area or the perimeter) is never typed.
    s.result = f.results.back().text;
    // The first field the example leaves to the solve, or that result when it
    // types every field.
    for (const calc::FigureKey& k : f.keys)
        if (s.computed.empty() && !Typed(f, k.key)) s.computed = k.field;
    if (s.computed.empty()) s.computed = s.result;
    // An angle of the screen: a field "angulo..." with its float beside it.
    if (f.hasUnit)
        for (const FieldInfo& field : f.screenInfo().fields) {
            const FieldInfo* value = f.screenInfo().Field(field.name + "Float");
            if (field.kind == FieldKind::Ref && field.name.rfind("angulo", 0) == 0 && value &&
                value->kind == FieldKind::Float) {
                s.angle = field.name;
                break;
            }
        }
    return s;
}

// A text other than `text`: a typed text equal to the field's own changes nothing.
std::string Other(const std::string& text) { return text + "1"; }

const Screen& ByName(const std::string& name) {
    static std::vector<Screen> screens;
    for (const Screen& s : screens)
        if (s.name == name) return s;
    const calc::FigureInfo* f = calc::FindFigure(name);
    if (!f) throw std::runtime_error(name);
    return screens.emplace_back(ScreenOf(*f));
}

class EveryScreen : public ::testing::TestWithParam<const calc::FigureInfo*> {
protected:
    test::ScreenDriver Open(const Options& options = test::MemoryOptions()) {
        return test::ScreenDriver(Param().setup, options);
    }
    static const Screen& Param() { return ByName(std::string(GetParam()->id)); }
    static void Solve(test::ScreenDriver& s) {
        for (const auto& [field, text] : Param().solvable) s.Type(field, text);
        s.Calculate();
        ASSERT_TRUE(s.Flag("calculado"));
    }
};

TEST_P(EveryScreen, ClearEmptiesFieldsResultsAndHidesTheSolve) {
    const Screen& p = Param();
    auto s = Open();
    Solve(s);
    ASSERT_NE(s.Text(p.computed), "");
    s.Press(p.clear);
    for (const auto& [field, text] : p.solvable) EXPECT_EQ(s.Text(field), "") << field;
    EXPECT_EQ(s.Text(p.result), "");
    EXPECT_EQ(s.Text("textError"), "");
    EXPECT_FALSE(s.Flag("calculado"));
    EXPECT_FALSE(s.Flag("botonFormulas"));
    EXPECT_FALSE(s.Flag("panelAreaDiam"));
    EXPECT_FALSE(s.Flag("textErrorFaltaDatos"));
    // A second solve after the clear works as the first did.
    Solve(s);
}

TEST_P(EveryScreen, AnEditOfASolvedScreenEmptiesTheOtherFieldsAndKeepsTheEdit) {
    const Screen& p = Param();
    auto s = Open();
    Solve(s);
    const auto& [edited, example] = p.solvable.front();
    const std::string edit = Other(example);
    s.Type(edited, edit);
    EXPECT_EQ(s.Text(edited), edit);
    for (size_t i = 1; i < p.solvable.size(); ++i) EXPECT_EQ(s.Text(p.solvable[i].first), "");
    EXPECT_EQ(s.Text(p.computed), "");
    EXPECT_EQ(s.Text(p.result), "");
    EXPECT_FALSE(s.Flag("calculado"));
    EXPECT_FALSE(s.Flag("botonFormulas"));
    EXPECT_FALSE(s.Flag("panelAreaDiam"));
    // Unsolved, edits change nothing else.
    for (size_t i = 1; i < p.solvable.size(); ++i) s.Type(p.solvable[i].first, p.solvable[i].second);
    EXPECT_EQ(s.Text(edited), edit);
}

// The clear-on-edit handlers are also reached by name (the scene and the
// player call handlers so): at most one per input field (the rectangle's α
// has none), each clearing the solve as an edit of its own field does, which
// keeps that field's text alone.
TEST_P(EveryScreen, EachInputFieldHasAClearOnEditHandlerThatWorksByName) {
    const Screen& p = Param();
    std::vector<std::string> handlers;
    size_t inputs = 0;
    {
        auto s = Open();
        const ClassInfo* info = s.engine().registry().Find(p.setup.cls);
        ASSERT_NE(info, nullptr);
        for (const FieldInfo& f : info->fields) inputs += f.refType == "InputField";
        for (const HandlerInfo& h : info->handlers)
            if (h.name.rfind("LimpiadorCambio", 0) == 0) handlers.push_back(h.name);
    }
    EXPECT_FALSE(handlers.empty());
    EXPECT_LE(handlers.size(), inputs);

    const std::string typed = p.solvable.front().first;
    int keepers = 0;
    for (const std::string& h : handlers) {
        auto s = Open();
        Solve(s);
        s.Cmd("call " + p.setup.cls + "." + h);
        EXPECT_FALSE(s.Flag("calculado")) << h;
        EXPECT_EQ(s.Text(p.result), "") << h;
        keepers += s.Text(typed) != "";
    }
    EXPECT_EQ(keepers, 1) << "the handler of " << typed << " alone keeps its text";
}

TEST_P(EveryScreen, TheUnitSwitchConvertsTheSolvedAngleAndBack) {
    const Screen& p = Param();
    if (p.angle.empty()) GTEST_SKIP() << "no converted angle";
    auto s = Open();
    Solve(s);
    const float degrees = s.Float(p.angle + "Float");
    ASSERT_GT(degrees, 0.0f) << "the solve gives the angle";
    s.Unit(1);
    EXPECT_FALSE(s.Flag("formatoGrados"));
    EXPECT_NEAR(s.Float(p.angle + "Float"), degrees * 0.017453292f, 1e-4f);
    EXPECT_TRUE(s.Flag("calculado")) << "the switch's own writes keep the solve";
    EXPECT_NE(s.Text(p.angle), "");
    s.Unit(0);
    EXPECT_TRUE(s.Flag("formatoGrados"));
    EXPECT_NEAR(s.Float(p.angle + "Float"), degrees, 1e-3f);
}

TEST_P(EveryScreen, EveryCalculatePressCountsAndThe19thShowsTheRatingCanvas) {
    auto s = Open();
    for (int press = 1; press <= 19; ++press) {
        s.Calculate();
        EXPECT_EQ(s.Cmd("pref Rating"), std::to_string(press));
        EXPECT_EQ(s.Cmd("get GestorCanvas.canvasRating") == "true", press == 19) << "press " << press;
        if (press == 19) break;
    }
}

TEST_P(EveryScreen, OnceRatedThePressesCountButTheCanvasStaysHidden) {
    auto s = Open();
    s.engine().prefs().SetInt("Rateado", 1);
    for (int press = 1; press <= 20; ++press) s.Calculate();
    EXPECT_EQ(s.Cmd("pref Rating"), "20");
    EXPECT_EQ(s.Cmd("get GestorCanvas.canvasRating"), "false");
}

TEST_P(EveryScreen, CalculateWithNothingTypedShowsTheMissingDataNoticeOnly) {
    const Screen& p = Param();
    auto s = Open();
    s.Calculate();
    EXPECT_TRUE(s.Flag("textErrorFaltaDatos"));
    EXPECT_FALSE(s.Flag("calculado"));
    EXPECT_EQ(s.Text("textError"), "");
    EXPECT_EQ(s.Text(p.computed), "");
    // The next press hides it again before it looks.
    Solve(s);
    EXPECT_FALSE(s.Flag("textErrorFaltaDatos"));
}

TEST_P(EveryScreen, ADecimalCommaReadsAsAPointInTheScreensOwnWay) {
    const Screen& p = Param();
    // Invariant screens turn the comma into a point in the field; culture
    // screens read the comma of a comma culture and leave the text alone.
    auto s = Open(p.culture ? test::WithCulture("fr-FR") : test::MemoryOptions());
    const auto& [field, example] = p.solvable.front();
    // The example's value with a decimal comma: its own, or ",5" put after it.
    std::string withComma = example, withPoint = example;
    if (const size_t point = example.find('.'); point != std::string::npos)
        withComma[point] = ',';
    else
        withComma += ",5", withPoint += ".5";
    for (const auto& [f, text] : p.solvable) s.Type(f, text);
    s.Type(field, withComma);
    s.Calculate();
    ASSERT_TRUE(s.Flag("calculado"));
    EXPECT_EQ(s.Text(field), p.culture ? withComma : withPoint);
    EXPECT_FLOAT_EQ(s.Float(field + "Float"), std::stof(withPoint));
}

// Records the order in which the objects it sits on are hidden.
class HideProbe : public Component {
public:
    static const ClassInfo& Class() {
        static const ClassInfo info = ClassBuilder<HideProbe>("HideProbe").Build();
        return info;
    }
    void OnDisable() override { hidden->push_back(label); }
    std::vector<std::string>* hidden = nullptr;
    std::string label;
};

// Puts a probe on each of `objects` (fields of the live screen instance).
template <class C>
void Probe(const std::vector<std::pair<Ref<GameObject> C::*, const char*>>& objects, std::vector<std::string>& hidden) {
    auto screen = C::sharedInstance.lock();
    ASSERT_TRUE(screen);
    for (auto [o, label] : objects) {
        auto probe = std::make_shared<HideProbe>();
        probe->hidden = &hidden;
        probe->label = label;
        ((*screen).*o)->AddComponent(probe, HideProbe::Class());
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, EveryScreen, ::testing::ValuesIn(test::EveryFigure()), test::IdOf);

// The order an edit hides the formulas button and the area panel in.
template <class C>
std::vector<std::string> EditHides(const char* screen, const std::string& edited) {
    const Screen& p = ByName(screen);
    test::ScreenDriver s(p.setup);
    std::vector<std::string> hidden;
    Probe<C>({{&C::botonFormulas, "button"}, {&C::panelAreaDiam, "panel"}}, hidden);
    for (const auto& [field, text] : p.solvable) s.Type(field, text);
    s.Calculate();
    s.Type(edited, Other(s.Text(edited)));
    return hidden;
}

TEST(ScreenDepartures, TheRightScreensBetaEditAloneHidesTheButtonFirst) {
    const std::vector<std::string> buttonFirst{"button", "panel"};
    const std::vector<std::string> panelFirst{"panel", "button"};
    const auto names = [](std::vector<std::string> v) { return v; };
    EXPECT_EQ(names(EditHides<CALCULAR>("right", "anguloBeta")), buttonFirst);
    EXPECT_EQ(names(EditHides<CALCULAR>("right", "anguloAlpha")), panelFirst);
    EXPECT_EQ(names(EditHides<CALCULAR>("right", "ladoB")), panelFirst);
    EXPECT_EQ(names(EditHides<CalcularEscaleno>("scalene", "ladoA")), panelFirst);
    EXPECT_EQ(names(EditHides<Cuadrado>("square", "ladoA")), panelFirst);
}

// Which screens' edits reset the floats (the others keep the solve's).
TEST(ScreenDepartures, EditsOfCircleEllipseEquilateralAndIsoscelesResetTheFloats) {
    const struct {
        const char* screen;
        const char* floatName;
        bool reset;
    } rows[] = {{"circle", "diametroFloat", true},     {"ellipse", "distanciaFocalFloat", true},
                {"equilateral", "ladohfloat", true},   {"isosceles", "ladohFloat", true},
                {"right", "ladoCFloat", false},        {"compact", "ladoDFloat", false},
                {"square", "ladoDFloat", false},       {"rectangle", "areaFloat", false},
                {"scalene", "anguloGammaFloat", false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.screen);
        const Screen& p = ByName(row.screen);
        test::ScreenDriver s(p.setup);
        for (const auto& [field, text] : p.solvable) s.Type(field, text);
        s.Calculate();
        const float solved = s.Float(row.floatName);
        ASSERT_NE(solved, 0.0f);
        s.Type(p.solvable.front().first, Other(p.solvable.front().second));
        EXPECT_EQ(s.Float(row.floatName), row.reset ? 0.0f : solved);
    }
}

// Clear leaves the fixed right angle's result alone; an edit empties it.
TEST(ScreenDepartures, ClearLeavesTheRightAnglesResultAndAnEditEmptiesIt) {
    for (const auto& [screen, result] : {std::pair{"right", "resultadoGamma"}, std::pair{"compact", "resultadoGamma"},
                                         std::pair{"square", "resultadoAlpha"}}) {
        SCOPED_TRACE(screen);
        const Screen& p = ByName(screen);
        test::ScreenDriver s(p.setup);
        for (const auto& [field, text] : p.solvable) s.Type(field, text);
        s.Press(p.clear);
        EXPECT_EQ(s.Text(result), "90");
        for (const auto& [field, text] : p.solvable) s.Type(field, text);
        s.Calculate();
        s.Type(p.solvable.front().first, Other(p.solvable.front().second));
        EXPECT_EQ(s.Text(result), "");
    }
}

TEST(ScreenDepartures, TheRectanglesClearLeavesTheDField) {
    const Screen& p = ByName("rectangle");
    test::ScreenDriver s(p.setup);
    s.Type("ladoD", "9");
    s.Press(p.clear);
    EXPECT_EQ(s.Text("ladoD"), "9");
    EXPECT_EQ(s.Text("ladoA"), "");
}

// Isosceles refills the sheet after each angle that holds text, read or not;
// equilateral after its shown angle converted; the others after every switch.
TEST(ScreenDepartures, WhenTheUnitSwitchRefillsTheSheet) {
    {
        test::ScreenDriver s(ByName("isosceles").setup);
        const std::string before = s.Text("resultadohFormulas");
        s.Unit(1);
        EXPECT_EQ(s.Text("resultadohFormulas"), before) << "no angle text, no refill";
        s.Type("anguloAlpha", "abc");
        s.Unit(0);
        EXPECT_EQ(s.Text("anguloAlpha"), "abc");
        EXPECT_EQ(s.Text("resultadohFormulas"), "0") << "refilled from the floats";
    }
    {
        // The scene's γ label always shows an angle, so the switch converts it.
        test::ScreenDriver s(ByName("equilateral").setup);
        s.Type("ladoA", "2");
        s.Calculate();
        s.Unit(0);
        EXPECT_EQ(s.Text("resultadoGammaFormulas"), "60");
    }
    {
        test::ScreenDriver s(ByName("right").setup);
        s.Unit(1);
        EXPECT_EQ(s.Text("resultadoGammaFormulas"), "1.570796") << "refilled though nothing was solved";
    }
}

}  // namespace
}  // namespace orv
