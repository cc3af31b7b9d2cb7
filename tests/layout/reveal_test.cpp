// What a press of Calculate brings into view: the scroll it picks for the
// spans it shows, and on the real scene, as a front-end drives it (the
// host's count of presses handed to the layouter before each layout), that
// only a press moves the scroll, that a result link opens in view, and that
// a landscape form scrolls under a header and beside a diagram that stay put.
#include "app/layout/reveal.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "app/host.h"
#include "app/layout/input_map.h"
#include "support/app_fixture.h"
#include "support/screenshot.h"

namespace orv::gui {
namespace {

TEST(RevealScroll, MovesAsLittleAsItCanAndPutsTheFirstSpanFirst) {
    // A pane 100 px tall at the screen's top; margin 4.
    const struct {
        const char* name;
        float current;
        Span first, all;
        float want;
    } cases[] = {
        {"all in view: stays", 20, {40, 60}, {40, 110}, 20},
        {"below: its end at the pane's end", 0, {120, 150}, {120, 180}, 84},
        {"above: its top at the pane's top", 300, {200, 230}, {200, 260}, 196},
        {"rest below, too tall together: the first at the top", 0, {300, 360}, {300, 450}, 300},
        {"rest above, too tall together: the first at the end", 0, {400, 420}, {250, 420}, 320},
        {"the first alone too tall: its top", 50, {300, 500}, {300, 600}, 300},
    };
    for (const auto& c : cases) EXPECT_FLOAT_EQ(RevealScroll(c.current, c.first, c.all, 0, 100, 4), c.want) << c.name;
    EXPECT_FLOAT_EQ(RevealScroll(0, {150, 170}, {150, 170}, 60, 100, 4), 14) << "a pane below a header";
}

// The scalene screen on a phone, laid out as a front-end lays it out.
class RevealOnScreen : public ::testing::Test {
protected:
    explicit RevealOnScreen(int w = 720, int h = 1280)
        : width_(w),
          height_(h),
          host_(test::MemoryOptions(w, h), Host::Kind::Headless),
          player_(host_),
          layouter_(test::FakeMeasure) {
        Cmd("call CALCULAR.QuitarTutorialFinal");
        Cmd("call GestorCanvas.ActivarCanvasTrianguloEscaleno");
        canvas_ = Obj("CanvasTrianguloEscaleno");
        Layout();
    }

    void Cmd(const std::string& c) { test::RunCmd(player_, c); }
    GameObject* Obj(const std::string& path) { return host().ShownLayoutCopy()->Find(path); }
    Host& host() { return host_; }

    const Frame& Layout() {
        if (GameObject* c = host().CalculatedCanvas(heard_)) layouter_.Reveal(c);
        frame_ = layouter_.Compute(*host().ShownLayoutCopy(), width_, height_);
        return frame_;
    }
    // The screen's layer (empty when the screen is not shown).
    Layer CanvasLayer() const {
        for (const Layer& l : frame_.layers)
            if (l.object == canvas_) return l;
        return Layer{nullptr, false, {}, {}};
    }
    Rect RectOf(const std::string& name) {
        const Box* b = frame_.Find(Obj("CanvasTrianguloEscaleno/" + name));
        EXPECT_NE(b, nullptr) << name;
        return b ? b->rect : Rect{};
    }
    bool InPane(const std::string& name) {
        const Rect r = RectOf(name), p = CanvasLayer().pane;
        return r.h > 0 && r.y >= p.y - 0.5f && r.y + r.h <= p.y + p.h + 0.5f;
    }

    int width_, height_;
    Host host_;
    Player player_;
    Layouter layouter_;
    Frame frame_;
    GameObject* canvas_ = nullptr;
    std::uint64_t heard_ = 0;
};

TEST_F(RevealOnScreen, OnlyAPressOfCalculateMovesTheScroll) {
    for (const char* c :
         {"set CalcularEscaleno.ladoA 7", "set CalcularEscaleno.ladoB 5", "set CalcularEscaleno.ladoC 9"})
        Cmd(c);
    Layout();
    EXPECT_EQ(CanvasLayer().scroll, 0) << "typing scrolls nothing";
    Cmd("press BotonCalcularEscaleno");
    {
        Layouter unmoved(test::FakeMeasure);
        const Frame f = unmoved.Compute(*host().ShownLayoutCopy(), width_, height_);
        const Box* area = f.Find(Obj("CanvasTrianguloEscaleno/FilaResultados/CeldasPrimerTriangulo/panelAreaDiam"));
        ASSERT_NE(area, nullptr);
        EXPECT_GT(area->rect.y + area->rect.h, f.height) << "unscrolled, the area card stands below the fold";
    }
    Layout();
    EXPECT_TRUE(InPane("Entradas") && InPane("FilaResultados/CeldasPrimerTriangulo/panelAreaDiam"));
    EXPECT_GT(CanvasLayer().scroll, 0);
    const int reveal = CanvasLayer().reveal;
    EXPECT_GT(reveal, 0);

    // The user's own scroll stays, through the unit switch and the sheet.
    layouter_.ScrollTo(canvas_, 10);
    for (const char* c :
         {"select CalcularEscaleno.gradosORadianes 1", "press botonFormulas", "press BotonCerrarFormulasEscaleno"}) {
        Cmd(c);
        Layout();
        if (!CanvasLayer().object) continue;  // the sheet in its place
        EXPECT_FLOAT_EQ(CanvasLayer().scroll, 10) << c;
        EXPECT_EQ(CanvasLayer().reveal, reveal) << c;
    }

    // An error: its line, its sentence and the outlined fields in view.
    for (const char* c :
         {"press BotonLimpiarEscaleno", "set CalcularEscaleno.ladoA 5", "set CalcularEscaleno.anguloAlpha 100",
          "set CalcularEscaleno.anguloBeta 100", "press BotonCalcularEscaleno"})
        Cmd(c);
    Layout();
    EXPECT_GT(CanvasLayer().reveal, reveal);
    for (const char* name : {"textError", "textErrorExplicacion", "Entradas/FilaAnguloAlpha/anguloAlpha",
                             "Entradas/FilaAnguloBeta/anguloBeta"})
        EXPECT_TRUE(InPane(name)) << name;
    EXPECT_TRUE(StyleFlag(*Obj("CanvasTrianguloEscaleno/Entradas/FilaAnguloAlpha/anguloAlpha"), "outline"));

    // A result link opens solved, its results in view.
    layouter_.ScrollTo(canvas_, 0);
    Cmd("link ?f=scalene&a=7&b=5&c=9");
    Layout();
    EXPECT_TRUE(InPane("Entradas") && InPane("FilaResultados/CeldasPrimerTriangulo/panelAreaDiam"));
}

class RevealOnItsSide : public RevealOnScreen {
protected:
    RevealOnItsSide() : RevealOnScreen(1688, 780) {}
};

TEST_F(RevealOnItsSide, TheFormScrollsUnderAHeaderAndBesideADiagramThatStayPut) {
    for (const char* c : {"set CalcularEscaleno.ladoA 5", "set CalcularEscaleno.anguloAlpha 100",
                          "set CalcularEscaleno.anguloBeta 100", "press BotonCalcularEscaleno"})
        Cmd(c);
    Layout();
    const Layer l = CanvasLayer();
    ASSERT_GT(l.content, l.pane.h) << "a form taller than its pane";
    EXPECT_GT(l.scroll, 0);
    EXPECT_TRUE(InPane("textError") && InPane("textErrorExplicacion"));
    const Rect header = RectOf("Cabecera"), diagram = RectOf("Diagrama");
    EXPECT_NEAR(l.pane.y, header.y + header.h, 0.5f) << "the pane starts below the header";
    EXPECT_GE(l.pane.x, diagram.x + diagram.w) << "and right of the diagram";

    for (float to : {0.0f, 1e6f}) {
        layouter_.ScrollTo(canvas_, to);
        Layout();
        EXPECT_FLOAT_EQ(CanvasLayer().scroll, to == 0 ? 0 : l.content - l.pane.h);
        for (const auto& [name, was] : {std::pair{"Cabecera", header}, std::pair{"Diagrama", diagram}}) {
            const Rect now = RectOf(name);
            EXPECT_FLOAT_EQ(now.y, was.y) << name << " at scroll " << to;
            EXPECT_FLOAT_EQ(now.h, was.h) << name;
        }
    }
    // Scrolled to its end, the form lies under the header: a tap there
    // reaches nothing of it, a tap in the pane does.
    const Box* under = nullptr;
    for (const Box& b : frame_.boxes)
        if (!b.fixed && b.object->Get<InputField>() && b.rect.y < l.pane.y - 2 && b.rect.y + b.rect.h > l.pane.y + 2)
            under = &b;
    ASSERT_NE(under, nullptr) << "a field half under the header";
    const float x = under->rect.x + under->rect.w / 2;
    EXPECT_EQ(frame_.HitTest(x, l.pane.y - 1), nullptr);
    EXPECT_EQ(frame_.HitTest(x, l.pane.y + 1), under->object);
}

// The menu's Options and About cards open below its list: each comes into
// view as it opens, on a small phone, and again when it opens next time.
TEST(RevealOnOpening, TheMenusCardsComeIntoViewAsTheyOpen) {
    const int w = 540, h = 960;
    Host host(test::MemoryOptions(w, h), Host::Kind::Headless);
    Player player(host);
    Layouter layouter(test::FakeMeasure);
    for (const char* c : {"call CALCULAR.QuitarTutorialFinal", "call GestorCanvas.ActivarCanvasMenu"})
        test::RunCmd(player, c);
    auto layout = [&] { return layouter.Compute(*host.ShownLayoutCopy(), w, h); };
    layout();
    for (const auto& [open, close, card] : {std::tuple{"AbrirPanelOpciones", "CerrarPanelOpciones", "panelOpciones"},
                                            std::tuple{"AbrirPanelInfoMenu", "CerrarPanelInfoMenu", "panelInfoMenu"}})
        for (int time = 0; time < 2; ++time) {
            SCOPED_TRACE(std::string(card) + (time ? ", opened again" : ""));
            test::RunCmd(player, std::string("call GestorCanvas.") + open);
            const Frame f = layout();
            const Box* b = f.Find(host.ShownLayoutCopy()->Find(std::string("CanvasMenu/") + card));
            ASSERT_NE(b, nullptr);
            EXPECT_GE(b->rect.y, -0.5f);
            EXPECT_LE(b->rect.y + b->rect.h, h + 0.5f) << "the card's end in view";
            EXPECT_GT(f.layers.back().reveal, 0);
            // The user scrolls back up; the card stays where the user put it.
            layouter.ScrollTo(f.layers.back().object, 0);
            EXPECT_FLOAT_EQ(layout().layers.back().scroll, 0);
            test::RunCmd(player, std::string("call GestorCanvas.") + close);
            layout();
        }
}

}  // namespace
}  // namespace orv::gui
