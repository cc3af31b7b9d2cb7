// The words under a screen's error line: the rule an error code stands for,
// or the field whose text is not a number, with those fields outlined until
// the next edit, clear or calculation; on every screen, in the screen's
// current language, the handlers' own error line untouched.
#include <gtest/gtest.h>

#include <functional>

#include "app/layout/live_instance.h"
#include "figure_table/figure_table.h"
#include "support/figure_cases.h"
#include "support/screen_driver.h"

namespace orv {
namespace {

class Words : public ::testing::Test {
protected:
    std::string Cmd(const std::string& line) { return screen_.Cmd(line); }
    GameObject* Object(const std::string& path) { return gui::ShownLayoutCopy(screen_.engine())->Find(path); }
    bool Outlined(const std::string& path) {
        GameObject* o = Object(path);
        return o && o->style.is_object() && o->style.value("outline", false);
    }
    std::string Sentence(const std::string& canvas) {
        GameObject* o = Object(canvas + "/textErrorExplicacion");
        if (!o || !o->activeSelf()) return "";
        return o->Get<Text>()->text();
    }

    test::ScreenDriver screen_{{"CALCULAR", "", "BotonCalcular"}};
};

TEST_F(Words, AnErrorCodeGetsItsSentenceAndOutlinesTheFieldsUntilTheNextEdit) {
    const std::string canvas = "CanvasTrianguloRectangulo";
    Cmd("set CALCULAR.ladoA 5");
    Cmd("set CALCULAR.ladoC 3");
    Cmd("press BotonCalcular");
    EXPECT_EQ(Cmd("get CALCULAR.textError"), "\"ERR A >= C\"") << "the code stays as it is";
    EXPECT_EQ(Sentence(canvas), "The hypotenuse c must be longer than side a.");
    EXPECT_TRUE(Outlined(canvas + "/Entradas/FilaLadoA/ladoA"));
    EXPECT_TRUE(Outlined(canvas + "/Entradas/FilaLadoC/ladoC"));
    EXPECT_FALSE(Outlined(canvas + "/Entradas/FilaLadoB/ladoB"));

    Cmd("set CALCULAR.ladoB 1");  // any edit of the screen's fields
    EXPECT_EQ(Sentence(canvas), "");
    EXPECT_FALSE(Outlined(canvas + "/Entradas/FilaLadoA/ladoA"));
    EXPECT_FALSE(Outlined(canvas + "/Entradas/FilaLadoC/ladoC"));

    Cmd("press BotonLimpiar");
    Cmd("set CALCULAR.ladoA 5");
    Cmd("set CALCULAR.ladoC 3");
    Cmd("press BotonCalcular");
    ASSERT_NE(Sentence(canvas), "");
    Cmd("press BotonLimpiar");
    EXPECT_EQ(Sentence(canvas), "") << "a clear takes it away";
    EXPECT_FALSE(Outlined(canvas + "/Entradas/FilaLadoC/ladoC"));
}

TEST_F(Words, ATextThatIsNoNumberIsNamedWithItsFieldInTheScreensLanguage) {
    const std::string canvas = "CanvasTrianguloRectangulo";
    Cmd("call MultiLanguageManager.SetLanguage 14");
    Cmd("set CALCULAR.ladoA 4 cm");
    Cmd("set CALCULAR.ladoB 3");
    Cmd("press BotonCalcular");
    EXPECT_EQ(Cmd("get CALCULAR.textError"), "\"\"") << "the error line stays as the handler left it";
    EXPECT_EQ(Cmd("get CALCULAR.ladoC"), "\"\"") << "nothing further is written";
    EXPECT_EQ(Sentence(canvas), "«\u00a04 cm\u00a0», saisi pour le côté a, n'est pas un nombre.");
    EXPECT_TRUE(Outlined(canvas + "/Entradas/FilaLadoA/ladoA"));
    EXPECT_FALSE(Outlined(canvas + "/Entradas/FilaLadoB/ladoB"));
    EXPECT_NE(Cmd("log").find("is not a number"), std::string::npos) << "the failure still goes to the log";

    Cmd("set CALCULAR.ladoA 4");
    EXPECT_EQ(Sentence(canvas), "");
    EXPECT_FALSE(Outlined(canvas + "/Entradas/FilaLadoA/ladoA"));
    Cmd("press BotonCalcular");
    EXPECT_EQ(Cmd("get CALCULAR.ladoC"), "\"5\"");
    EXPECT_EQ(Sentence(canvas), "");
}

// The decimal comma rule rewrites the field before the parse; the sentence
// quotes what was typed. A number beyond what the arithmetic holds is called
// too large, not "no number".
TEST_F(Words, TheSentenceQuotesTheTypedTextAndCallsAHugeNumberTooLarge) {
    const std::string canvas = "CanvasTrianguloRectangulo";
    Cmd("call MultiLanguageManager.SetLanguage 14");
    Cmd("set CALCULAR.ladoA 1 234,5");
    Cmd("set CALCULAR.ladoB 3");
    Cmd("press BotonCalcular");
    EXPECT_EQ(Sentence(canvas), "«\u00a01 234,5\u00a0», saisi pour le côté a, n'est pas un nombre.");

    Cmd("set CALCULAR.ladoA 1e39");
    Cmd("press BotonCalcular");
    EXPECT_EQ(Cmd("get CALCULAR.textError"), "\"\"") << "the error line stays as the handler left it";
    EXPECT_EQ(Sentence(canvas), "Ces valeurs sont trop grandes pour effectuer le calcul.");
    EXPECT_TRUE(Outlined(canvas + "/Entradas/FilaLadoA/ladoA"));
    EXPECT_FALSE(Outlined(canvas + "/Entradas/FilaLadoB/ladoB"));

    Cmd("call GestorCanvas.ActivarCanvasElipse");
    Cmd("set CalcularElipse.semiejeA -4e38");
    Cmd("set CalcularElipse.semiejeB 1");
    Cmd("press BotonCalcularElipse");
    EXPECT_EQ(Sentence("CanvasElipse"), "Ces valeurs sont trop grandes pour effectuer le calcul.");
}

// c = 0 and e = 0 fit any circle: the sentence says they fix no size, where
// c = 0 with another e keeps the rule on c.
TEST_F(Words, TheEllipsesZeroFocalDistanceAndEccentricityFixNoSize) {
    Cmd("call GestorCanvas.ActivarCanvasElipse");
    Cmd("set CalcularElipse.distanciaFocal 0");
    Cmd("set CalcularElipse.excentricidad 0");
    Cmd("press BotonCalcularElipse");
    EXPECT_EQ(Cmd("get CalcularElipse.textError"), "\"ERR c = 0 \"");
    EXPECT_EQ(Sentence("CanvasElipse").rfind("With c = 0 and e = 0 any circle fits", 0), 0u)
        << Sentence("CanvasElipse");
    Cmd("set CalcularElipse.excentricidad 0,5");
    Cmd("press BotonCalcularElipse");
    EXPECT_EQ(Cmd("get CalcularElipse.textError"), "\"ERR c = 0 \"");
    EXPECT_EQ(Sentence("CanvasElipse"), "With an eccentricity e above 0, the focal distance c must be greater than 0.");
}

TEST_F(Words, EveryScreenNamesAFieldThatIsNoNumber) {
    // The path under `o` of its descendant named `name`.
    const std::function<std::string(GameObject&, const std::string&)> pathTo = [&](GameObject& o,
                                                                                   const std::string& name) {
        for (const auto& child : o.children()) {
            if (child->name() == name) return name;
            if (std::string below = pathTo(*child, name); !below.empty()) return child->name() + "/" + below;
        }
        return std::string();
    };
    for (const calc::FigureInfo& f : calc::Figures()) {
        const std::string canvas = calc::CanvasObjectOf(f);
        SCOPED_TRACE(canvas);
        const std::string cls(f.screen.screenClass);
        Cmd("call GestorCanvas." + std::string(f.screen.show));
        // The example's values, so the parse is reached, then one of them not a number.
        const test::FieldTexts example = test::Example(f);
        for (const std::string& c : test::SetCommands(f, example)) Cmd(c);
        const std::string field = example.front().first;
        Cmd("set " + cls + "." + field + " abc");
        Cmd("press " + std::string(f.buttons.calculate));
        const std::string sentence = Sentence(canvas);
        EXPECT_EQ(sentence.rfind("“abc”, typed for ", 0), 0u) << sentence;
        GameObject* shown = Object(canvas);
        ASSERT_NE(shown, nullptr);
        const std::string path = pathTo(*shown, field);
        ASSERT_FALSE(path.empty()) << field;
        EXPECT_TRUE(Outlined(canvas + "/" + path));
    }
}

}  // namespace
}  // namespace orv
