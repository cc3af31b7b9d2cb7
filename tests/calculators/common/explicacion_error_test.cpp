// The words under a screen's error line: the rule an error code stands for,
// or the field whose text is not a number, with those fields outlined until
// the next edit, clear or calculation; on every screen, in the screen's
// current language, the handlers' own error line untouched.
#include <gtest/gtest.h>

#include "app/layout/live_instance.h"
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
    struct Screen {
        const char* show;
        const char* canvas;
        const char* set;  // a field and its path under the canvas
        const char* path;
        const char* calculate;
    };
    const Screen screens[] = {
        {"ActivarCanvasTrianguloRectangulo", "CanvasTrianguloRectangulo", "CALCULAR.ladoB", "Entradas/FilaLadoB/ladoB",
         "BotonCalcular"},
        {"ActivarCanvasTrianguloRectanguloCompacto", "CanvasTrianguloRectanguloCompacto", "CalcularRectangulo.ladoA",
         "Entradas/FilaLadoA/ladoA", "BotonCalcularCompacto"},
        {"ActivarCanvasTrianguloEquilatero", "CanvasTrianguloEquilatero", "CalcularTrianguloEquilatero.ladoA",
         "Entradas/FilaLadoA/ladoA", "BotonCalcularEquilatero"},
        {"ActivarCanvasTrianguloIsosceles", "CanvasTrianguloIsosceles", "calcularIsosceles.ladoA",
         "Entradas/FilaLadoA/ladoA", "BotonCalcularIsosceles"},
        {"ActivarCanvasTrianguloEscaleno", "CanvasTrianguloEscaleno", "CalcularEscaleno.ladoA",
         "Entradas/FilaLadoA/ladoA", "BotonCalcularEscaleno"},
        {"ActivarCanvasRectangulo", "CanvasRectangulo", "CalcularNoTrianRectangulo.ladoA", "Entradas/FilaLadoA/ladoA",
         "BotonCalcularRectangulo"},
        {"ActivarCanvasCuadrado", "CanvasCuadrado", "Cuadrado.ladoA", "Entradas/FilaLadoA/ladoA",
         "BotonCalcularCuadrado"},
        {"ActivarCanvasCirculo", "CanvasCirculo", "CalcularCirculo.ladoR", "Entradas/FilaLadoR/ladoR",
         "BotonCalcularCirculo"},
    };
    for (const Screen& s : screens) {
        SCOPED_TRACE(s.canvas);
        Cmd(std::string("call GestorCanvas.") + s.show);
        // A second field where the screen needs two, so the parse is reached.
        if (std::string(s.canvas) == "CanvasTrianguloRectangulo") Cmd("set CALCULAR.ladoA 3");
        if (std::string(s.canvas) == "CanvasTrianguloRectanguloCompacto") Cmd("set CalcularRectangulo.ladoB 3");
        if (std::string(s.canvas) == "CanvasTrianguloIsosceles") Cmd("set calcularIsosceles.ladoB 3");
        if (std::string(s.canvas) == "CanvasTrianguloEscaleno") {
            Cmd("set CalcularEscaleno.ladoB 3");
            Cmd("set CalcularEscaleno.ladoC 4");
        }
        if (std::string(s.canvas) == "CanvasRectangulo") Cmd("set CalcularNoTrianRectangulo.ladoB 3");
        Cmd(std::string("set ") + s.set + " abc");
        Cmd(std::string("press ") + s.calculate);
        const std::string sentence = Sentence(s.canvas);
        EXPECT_EQ(sentence.rfind("“abc”, typed for ", 0), 0u) << sentence;
        EXPECT_TRUE(Outlined(std::string(s.canvas) + "/" + s.path));
    }
}

}  // namespace
}  // namespace orv
