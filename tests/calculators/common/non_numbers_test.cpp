// Values that are no number to show: the rule on plain floats, then every
// figure screen driven through the real scene with inputs whose solve
// overflows, underflows, meets a typed NaN or an angle of 0. Each ends in its
// cause's code on the error line, nothing written, solved or kept in the
// history, and the given fields outlined; ordinary solves (flat triangles and
// zero legs included) go through as before.
#include "calculators/common/non_numbers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "calculators/circle/circle_screen.h"
#include "calculators/common/explicacion_error.h"
#include "calculators/compact/compact_screen.h"
#include "calculators/equilateral/equilateral_screen.h"
#include "calculators/isosceles/isosceles_screen.h"
#include "calculators/rectangle/rectangle_screen.h"
#include "calculators/right/right_screen.h"
#include "calculators/scalene/scalene_screen.h"
#include "calculators/square/square_screen.h"
#include "history/keeper.h"
#include "platform/engine.h"
#include "support/screen_driver.h"

namespace orv {
namespace {

using calc::NonNumberCode;
using calc::NonNumberRule;

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kSubnormal = 1e-40f;

// One call of the rule without a screen: the typed values, the results a solve would give for
// them, and the options of the calling screen. An empty rule leaves both options, noTriangleNotice
// and zerosOnPurpose, at their defaults.
struct RuleCase {
    const char* name;
    std::vector<float> given;
    std::vector<float> results;
    NonNumberRule rule;
    const char* code;  // nullptr: the results can be shown
};

TEST(NonNumberRule, NamesTheCauseOrLetsTheResultsThrough) {
    // The rows fix which cause wins when several apply. A typed NaN beats an infinite result, and
    // a typed zero beats the no-triangle notice. A NaN result is traced back to the inputs: 1e20
    // squared is 1e40, past the float maximum of about 3.4e38, so it counts as too large, while
    // 1e-23 squared is 1e-46, which rounds to 0, so it counts as too small. A zero result passes
    // when a given value is zero or the rule marks zeros as intended; a subnormal does not pass
    // under that mark.
    const RuleCase cases[] = {
        {"ordinary results", {3, 4}, {5, 36.87f, 53.13f, 6, 12}, {}, nullptr},
        {"a typed NaN comes first", {kNaN, 1}, {kInf}, {}, calc::kNotFiniteCode},
        {"a typed infinity", {1, -kInf}, {1}, {}, calc::kNotFiniteCode},
        {"an infinite result", {3, 1e-30f}, {1.7e32f, kInf}, {}, calc::kTooLargeCode},
        {"NaN from values whose squares overflow", {1e20f, 2e20f}, {kNaN, 30, 60}, {}, calc::kTooLargeCode},
        {"NaN from values whose squares underflow", {1e-23f, 1e-23f, 1e-23f}, {kNaN}, {}, calc::kTooSmallCode},
        {"NaN of ordinary values, left to the notice", {1, 2, 30}, {kNaN}, {.noTriangleNotice = true}, nullptr},
        {"NaN of ordinary values without a notice", {1e-10f, 2}, {kNaN}, {}, calc::kTooSmallCode},
        {"a zero result", {1e-23f, 1e-23f}, {0, 45, 45}, {}, calc::kTooSmallCode},
        {"a negative zero result", {1e-23f}, {-0.0f}, {}, calc::kTooSmallCode},
        {"a subnormal result", {1e38f, 1e-10f}, {kSubnormal, 90}, {}, calc::kTooSmallCode},
        {"a zero on purpose", {1, 2, 3}, {0, 0, 180}, {.zerosOnPurpose = true}, nullptr},
        {"a subnormal is never on purpose", {1, 2, 3}, {kSubnormal}, {.zerosOnPurpose = true}, calc::kTooSmallCode},
        {"a zero from a zero given", {0, 4}, {4, 0, 90, 0}, {}, nullptr},
        {"an infinity from a zero given", {0, 4}, {kInf}, {}, calc::kZeroCode},
        {"NaN from a zero given", {5, 4, 0}, {kNaN}, {.noTriangleNotice = true}, calc::kZeroCode},
    };
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto code = NonNumberCode(c.given, c.results, c.rule);
        // The two outcomes need separate checks because a null expectation means no code at all.
        // Dereferencing code in the failure message is fine, since gtest evaluates the message
        // just when the check fails, and then code holds a value.
        if (c.code)
            EXPECT_EQ(code.value_or("<none>"), c.code);
        else
            EXPECT_FALSE(code) << *code;
    }
}

// One figure screen: how the driver reaches it, its live instance and its
// input fields.
struct Screen {
    test::ScreenSetup setup;
    // Name of the clear button, pressed through the driver to reset the screen between rows or to
    // check that outlines go away.
    const char* clear;
    // A plain function pointer, so screens with unrelated component classes fit in one table; each
    // entry is an instantiation of Live, which hands the instance back as the base Component.
    Component* (*live)(Engine&);
    // Fields walked after a refusal, the untouched ones included, so that a value written into a
    // field nobody typed in is noticed too.
    std::vector<const char*> fields;
};

// The screen's instance on the shown canvas.
template <class C>
Component* Live(Engine& engine) {
    // Takes the first active instance and gives nullptr when none is active, so callers need the
    // canvas to be showing before they dereference the result.
    const std::vector<C*> shown = engine.FindAllActive<C>();
    return shown.empty() ? nullptr : shown.front();
}

// The case tables below store the addresses of these screen objects, so they live at namespace
// scope and stand before the tables that point at them.
const Screen kRight{{"CALCULAR", "ActivarCanvasTrianguloRectangulo", "BotonCalcular"},
                    "BotonLimpiar",
                    &Live<CALCULAR>,
                    {"ladoA", "ladoB", "ladoC", "anguloAlpha", "anguloBeta"}};
const Screen kCompact{{"CalcularRectangulo", "ActivarCanvasTrianguloRectanguloCompacto", "BotonCalcularCompacto"},
                      "BotonLimpiarCompacto",
                      &Live<CalcularRectangulo>,
                      {"ladoA", "ladoB", "ladoD", "anguloAlpha", "anguloBeta"}};
const Screen kEquilateral{
    {"CalcularTrianguloEquilatero", "ActivarCanvasTrianguloEquilatero", "BotonCalcularEquilatero", false},
    "BotonLimpiarEquilatero",
    &Live<CalcularTrianguloEquilatero>,
    {"ladoA", "ladoh"}};
const Screen kIsosceles{{"calcularIsosceles", "ActivarCanvasTrianguloIsosceles", "BotonCalcularIsosceles", false},
                        "BotonLimpiarIsosceles",
                        &Live<calcularIsosceles>,
                        {"ladoA", "ladoB", "ladoh", "anguloAlpha", "anguloBeta"}};
const Screen kScalene{{"CalcularEscaleno", "ActivarCanvasTrianguloEscaleno", "BotonCalcularEscaleno"},
                      "BotonLimpiarEscaleno",
                      &Live<CalcularEscaleno>,
                      {"ladoA", "ladoB", "ladoC", "ladoH", "anguloAlpha", "anguloBeta", "anguloGamma"}};
const Screen kRectangle{{"CalcularNoTrianRectangulo", "ActivarCanvasRectangulo", "BotonCalcularRectangulo"},
                        "BotonLimpiarRectangulo",
                        &Live<CalcularNoTrianRectangulo>,
                        {"ladoA", "ladoB", "ladoD", "anguloAlpha"}};
const Screen kSquare{{"Cuadrado", "ActivarCanvasCuadrado", "BotonCalcularCuadrado"},
                     "BotonLimpiarCuadrado",
                     &Live<Cuadrado>,
                     {"ladoA", "ladoD"}};
const Screen kCircle{{"CalcularCirculo", "ActivarCanvasCirculo", "BotonCalcularCirculo"},
                     "BotonLimpiarCirculo",
                     &Live<CalcularCirculo>,
                     {"ladoR", "ladoD", "ladoL"}};

using Typed = std::vector<std::pair<const char*, const char*>>;

// One input set that must be refused. The same typed pairs drive the input and serve as the
// expected field contents afterwards.
struct Refused {
    const char* name;
    const Screen* screen;
    // When set, the driver switches the angle unit before anything is typed, so the angles are
    // entered in that unit from the start.
    bool radians;
    // Typed in this order as raw text, which lets a row enter words such as NaN or a signed zero
    // such as -0.
    Typed given;
    // Compared with the error line exactly, so the trailing space in codes such as "ERR ∞ "
    // counts.
    const char* code;
    // The outlined fields when the code names its own; else the given ones.
    std::vector<const char*> outlined = {};
};

// The values sit just past the float range once multiplied. 2e19 squared is 4e38, above about
// 3.4e38, and 1e-23 squared is 1e-46, which becomes 0. With a = 3 and α = 1e-30 degrees the other
// leg, about 1.7e32, still fits, but its square does not. Isosceles rows with a zero angle list
// that angle alone as outlined; the scalene rows with a zero angle leave the list empty, so all
// their given fields are expected to be outlined.
const Refused kRefused[] = {
    {"right: legs whose squares overflow", &kRight, false, {{"ladoA", "2e19"}, {"ladoB", "2e19"}}, "ERR ∞ "},
    {"right: legs whose squares underflow", &kRight, false, {{"ladoA", "1e-23"}, {"ladoB", "1e-23"}}, "ERR 1/∞ "},
    {"right: a tiny angle", &kRight, false, {{"ladoA", "3"}, {"anguloAlpha", "1e-30"}}, "ERR ∞ "},
    {"right: a leg and hypotenuse past the squares' range",
     &kRight,
     false,
     {{"ladoA", "1e20"}, {"ladoC", "2e20"}},
     "ERR ∞ "},
    {"right: a typed infinity", &kRight, false, {{"ladoA", "Infinity"}, {"ladoB", "1"}}, "ERR NaN "},
    {"compact: legs whose squares overflow", &kCompact, false, {{"ladoA", "2e19"}, {"ladoB", "2e19"}}, "ERR ∞ "},
    {"compact: legs whose squares underflow", &kCompact, false, {{"ladoA", "1e-23"}, {"ladoB", "1e-23"}}, "ERR 1/∞ "},
    {"equilateral: a side whose area overflows", &kEquilateral, false, {{"ladoA", "1e20"}}, "ERR ∞ "},
    {"equilateral: a height whose area underflows", &kEquilateral, false, {{"ladoh", "1e-23"}}, "ERR 1/∞ "},
    {"equilateral: a typed NaN", &kEquilateral, false, {{"ladoA", "NaN"}}, "ERR NaN "},
    {"isosceles: h and a base angle of 0",
     &kIsosceles,
     false,
     {{"ladoh", "2"}, {"anguloAlpha", "0"}},
     "ERR α = 0 ",
     {"anguloAlpha"}},
    {"isosceles: the same in radians",
     &kIsosceles,
     true,
     {{"ladoh", "2"}, {"anguloAlpha", "0"}},
     "ERR α = 0 ",
     {"anguloAlpha"}},
    {"isosceles: b and an apex angle of 0",
     &kIsosceles,
     false,
     {{"ladoB", "2"}, {"anguloBeta", "-0"}},
     "ERR ß = 0 ",
     {"anguloBeta"}},
    {"isosceles: sides whose squares overflow", &kIsosceles, false, {{"ladoA", "2e19"}, {"ladoB", "2e19"}}, "ERR ∞ "},
    {"isosceles: sides whose squares underflow",
     &kIsosceles,
     false,
     {{"ladoA", "1e-23"}, {"ladoB", "1e-23"}},
     "ERR 1/∞ "},
    {"scalene: sides whose squares overflow (not 'no triangle')",
     &kScalene,
     false,
     {{"ladoA", "1e38"}, {"ladoB", "1e38"}, {"ladoC", "1e38"}},
     "ERR ∞ "},
    {"scalene: sides whose squares underflow",
     &kScalene,
     false,
     {{"ladoA", "1e-23"}, {"ladoB", "1e-23"}, {"ladoC", "1e-23"}},
     "ERR 1/∞ "},
    {"scalene: h and an angle of 0",
     &kScalene,
     false,
     {{"ladoH", "3"}, {"anguloAlpha", "0"}, {"anguloBeta", "60"}},
     "ERR = 0 "},
    {"scalene: two sides and an angle of 0",
     &kScalene,
     false,
     {{"ladoA", "5"}, {"ladoB", "4"}, {"anguloAlpha", "0"}},
     "ERR = 0 "},
    {"scalene: a typed NaN (not 'no triangle')",
     &kScalene,
     false,
     {{"ladoA", "NaN"}, {"ladoB", "1"}, {"ladoC", "1"}},
     "ERR NaN "},
    {"rectangle: sides whose area overflows", &kRectangle, false, {{"ladoA", "2e19"}, {"ladoB", "2e19"}}, "ERR ∞ "},
    {"rectangle: sides whose area underflows",
     &kRectangle,
     false,
     {{"ladoA", "1e-23"}, {"ladoB", "1e-23"}},
     "ERR 1/∞ "},
    {"square: a side whose area overflows", &kSquare, false, {{"ladoA", "2e19"}}, "ERR ∞ "},
    {"square: a diagonal whose area underflows", &kSquare, false, {{"ladoD", "1e-23"}}, "ERR 1/∞ "},
    {"circle: a radius whose area overflows", &kCircle, false, {{"ladoR", "2e19"}}, "ERR ∞ "},
    {"circle: a radius whose area underflows", &kCircle, false, {{"ladoR", "1e-23"}}, "ERR 1/∞ "},
    {"circle: a typed NaN", &kCircle, false, {{"ladoL", "NaN"}}, "ERR NaN "},
};

// Finds the member by name through the class's field table and reads it as a RefBase, so the name
// must belong to a reference field. An unknown name gives nullptr.
GameObject* FieldObject(Component& screen, const std::string& name) {
    const FieldInfo* f = screen.classInfo().Field(name);
    return f ? static_cast<RefBase*>(f->address(&screen))->object() : nullptr;
}

// A missing object, a style that is not a JSON object and an absent outline key all read as false.
// The is_object test has to come first, because value() works on JSON objects alone.
bool Outlined(Component& screen, const std::string& name) {
    const GameObject* o = FieldObject(screen, name);
    return o && o->style.is_object() && o->style.value("outline", false);
}

// The explainer sits on the same game object as the screen component, so it is found by trying
// each sibling's type.
std::string Explanation(Component& screen) {
    for (const auto& c : screen.gameObject().components())
        if (auto* x = dynamic_cast<ExplicacionError*>(c.get())) return x->explicacion->text();
    // Distinct from the empty text, so a missing component is not mistaken for an explainer with
    // nothing to say.
    return "<no explainer>";
}

// Counts the entries in this driver's own engine. The callers start from a new driver, so a
// refused solve must leave 0 and an accepted one exactly 1.
std::size_t Kept(test::ScreenDriver& s) { return history::Keeper::Of(s.engine()).Entries().size(); }

TEST(NonNumbers, EveryScreenRefusesWhatItCannotShowAndKeepsNothing) {
    for (const Refused& r : kRefused) {
        SCOPED_TRACE(r.name);
        // A new driver for each row keeps typed text, outlines and history entries from leaking
        // into the next one.
        test::ScreenDriver s(r.screen->setup);
        if (r.radians) s.Unit(1);
        for (const auto& [field, text] : r.given) s.Type(field, text);
        s.Calculate();

        EXPECT_EQ(s.Text("textError"), r.code);
        // A refusal must also leave the screen unsolved: the solved flag stays off, and so do the
        // flags for sharing the result and for the formulas.
        EXPECT_FALSE(s.Flag("calculado"));
        EXPECT_FALSE(s.Flag("botonCompartirResultado"));
        EXPECT_FALSE(s.Flag("botonFormulas"));
        EXPECT_EQ(Kept(s), 0u) << "a refused solve is not kept";
        Component* screen = r.screen->live(s.engine());
        // An assertion rather than an expectation, since the pointer is dereferenced right after
        // and for the rest of the row.
        ASSERT_NE(screen, nullptr);
        EXPECT_NE(Explanation(*screen), "");
        for (const char* field : r.screen->fields) {
            // Looks up whether this row typed into the field; the end iterator means it did not.
            // Names are compared as strings because comparing the char pointers would compare
            // addresses.
            const auto typed = std::find_if(r.given.begin(), r.given.end(),
                                            [&](const auto& g) { return std::string(g.first) == field; });
            const bool given = typed != r.given.end();
            const bool named = std::any_of(r.outlined.begin(), r.outlined.end(),
                                           [&](const char* o) { return std::string(o) == field; });
            // An empty list means the given fields are the outlined ones; otherwise the list
            // decides alone. For isosceles h = 2 and α = 0, anguloAlpha must be outlined and ladoh
            // must not, although both were typed.
            EXPECT_EQ(Outlined(*screen, field), r.outlined.empty() ? given : named) << field;
            // The typed text must survive unchanged and untouched fields must stay empty. The
            // iterator is read just when given is true, as it points past the end otherwise.
            EXPECT_EQ(s.Text(field), given ? typed->second : "") << field << ": nothing is written";
        }

        // A clear takes the outlines away.
        s.Press(r.screen->clear);
        for (const char* field : r.screen->fields) EXPECT_FALSE(Outlined(*screen, field)) << field;
    }
}

// Checks exact wording for three causes on one screen: overflow, underflow and a typed NaN.
TEST(NonNumbers, TheSentencesNameTheCause) {
    test::ScreenDriver s(kRight.setup);
    const struct {
        Typed given;
        const char* sentence;
    } rows[] = {
        {{{"ladoA", "2e19"}, {"ladoB", "2e19"}}, "These values are too large to compute."},
        {{{"ladoA", "1e-23"}, {"ladoB", "1e-23"}}, "These values are too small to compute."},
        {{{"ladoA", "NaN"}, {"ladoB", "1"}}, "Each value must be a finite number."},
    };
    for (const auto& row : rows) {
        // The rows share one driver, so each begins with a clear that removes the previous row's
        // input and error state.
        s.Press(kRight.clear);
        for (const auto& [field, text] : row.given) s.Type(field, text);
        s.Calculate();
        EXPECT_EQ(Explanation(*kRight.live(s.engine())), row.sentence);
    }
}

// Matches part of the sentence, leaving the words around it free. Height and base angle are used
// because dividing the height by the sine of 0 gives no finite side.
TEST(NonNumbers, AnAngleOf0IsNamed) {
    test::ScreenDriver iso(kIsosceles.setup);
    iso.Type("ladoh", "2");
    iso.Type("anguloAlpha", "0");
    iso.Calculate();
    EXPECT_NE(Explanation(*kIsosceles.live(iso.engine())).find("an angle of 0 makes no triangle"), std::string::npos);
}

// Solves at the edges the rule leaves alone: zero legs and the flat
// triangles the checks let pass on purpose, and values large or small yet
// within the arithmetic's range.
struct Solved {
    // The counterpart to a refused row: input that must go through, with one written value as
    // evidence that the solve ran.
    const char* name;
    const Screen* screen;
    Typed given;
    // Read by name through the driver's Text, which serves input fields such as ladoC and result
    // texts such as area alike.
    const char* field;  // a field or result text the solve writes
    // The exact displayed string, rounding and exponent form included, as in 1.414214E+19.
    const char* text;   // its text
};

// Large legs of 1e19 have squares that add up to 2e38, still under the float maximum, and legs of
// 1e-18 give an area near 5e-37, still a normal float. An isosceles base angle of 0 is fine when
// side a is given, as b = 2 · 2 · cos 0 = 4, though it is refused with the height. Sides 1, 2 and
// 3 make a flat triangle, whose area of 0 is a valid result.
const Solved kSolved[] = {
    {"right: ordinary legs", &kRight, {{"ladoA", "3"}, {"ladoB", "4"}}, "ladoC", "5"},
    {"right: a leg of 0", &kRight, {{"ladoA", "0"}, {"ladoB", "4"}}, "anguloAlpha", "0"},
    {"right: large legs within range", &kRight, {{"ladoA", "1e19"}, {"ladoB", "1e19"}}, "ladoC", "1.414214E+19"},
    {"right: small legs within range", &kRight, {{"ladoA", "1e-18"}, {"ladoB", "1e-18"}}, "area", "5.000001E-37"},
    {"compact: zero legs", &kCompact, {{"ladoA", "0"}, {"ladoB", "0"}}, "ladoD", "0"},
    {"equilateral: a side of 0", &kEquilateral, {{"ladoA", "0"}}, "area", "0"},
    {"isosceles: a base angle of 0 from a", &kIsosceles, {{"ladoA", "2"}, {"anguloAlpha", "0"}}, "ladoB", "4"},
    {"isosceles: h and a small angle", &kIsosceles, {{"ladoh", "2"}, {"anguloAlpha", "1"}}, "ladoA", "114.5974"},
    {"scalene: a flat triangle", &kScalene, {{"ladoA", "1"}, {"ladoB", "2"}, {"ladoC", "3"}}, "area", "0"},
    {"scalene: ordinary sides", &kScalene, {{"ladoA", "3"}, {"ladoB", "4"}, {"ladoC", "5"}}, "area", "6"},
    {"circle: the unit circle", &kCircle, {{"ladoR", "1"}}, "area", "3.141593"},
    {"square: a large side within range", &kSquare, {{"ladoA", "1e19"}}, "area", "1E+38"},
    {"rectangle: ordinary sides", &kRectangle, {{"ladoA", "3"}, {"ladoB", "4"}}, "area", "12"},
};

// Guards against the rule refusing too much: the error line stays empty, the solved flag is set,
// the listed text appears and one history entry is kept.
TEST(NonNumbers, SolvesWithinRangeAndOnPurposeZerosAreUnchanged) {
    for (const Solved& c : kSolved) {
        SCOPED_TRACE(c.name);
        test::ScreenDriver s(c.screen->setup);
        for (const auto& [field, text] : c.given) s.Type(field, text);
        s.Calculate();
        EXPECT_EQ(s.Text("textError"), "");
        EXPECT_TRUE(s.Flag("calculado"));
        EXPECT_EQ(s.Text(c.field), c.text);
        EXPECT_EQ(Kept(s), 1u);
    }
}

// Uses the values 1, 2 and 30 from the rule row that yields no code for a NaN result when the
// screen has its own notice. The error line therefore stays empty and the notice appears instead,
// while the solve still counts as failed and leaves no history entry.
TEST(NonNumbers, ScaleneValuesThatFitNoTriangleStillGetTheNotice) {
    test::ScreenDriver s(kScalene.setup);
    s.Type("ladoB", "1");
    s.Type("ladoH", "2");
    s.Type("anguloAlpha", "30");
    s.Calculate();
    EXPECT_EQ(s.Text("textError"), "");
    EXPECT_TRUE(s.Flag("textErrorIrresoluble"));
    EXPECT_FALSE(s.Flag("calculado"));
    EXPECT_EQ(Kept(s), 0u);
}

}  // namespace
}  // namespace orv
