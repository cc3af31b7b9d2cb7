// Speed of what a user waits for: loading the scene, a calculate press of
// every figure's example and one of each screen in its most expensive case
// (every text write and the formula sheet included), a unit switch, and number text / parse per call.
// The browser page's side: a view and a keystroke. `make bench` runs them and
// writes bench/RESULTS.md next to the targets.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/script/player.h"
#include "app/web/web_app.h"
#include "figure_table/figure_table.h"
#include "platform/numbers.h"
#include "platform/ui.h"
#include "support/quiet_page.h"

namespace {

using namespace orv;

Options MemoryStore() {
    Options o;
    o.prefsPath = "";
    o.systemLanguage = 10;
    return o;
}

void Run(Player& p, const std::string& line) {
    std::ostringstream out, err;
    p.Run(line, out, err);
}

// A calculate press: the command that shows the screen, the commands that
// fill it, the button that calculates, and its screen class (cleared before
// each press).
struct Press {
    std::string name;
    std::string cls;
    std::string show;
    std::vector<std::string> setup;
    std::string button;
    std::string clear;
};

// Every figure's press of its row's example, then the most expensive case of
// each screen that has one beyond it (every text write and the sheet
// included).
const std::vector<Press>& Presses() {
    static const std::vector<Press> presses = [] {
        std::vector<Press> out;
        for (const calc::FigureInfo& f : calc::Figures()) {
            const std::string cls(f.screen.screenClass);
            Press p{std::string(f.id) + " example",
                    cls,
                    "call GestorCanvas." + std::string(f.screen.show),
                    {},
                    std::string(f.buttons.calculate),
                    std::string(f.screen.clear)};
            for (const calc::FigureEntry& e : f.example)
                for (const calc::FigureKey& k : f.keys)
                    if (k.key == e.key)
                        p.setup.push_back("set " + cls + "." + std::string(k.field) + " " + std::string(e.text));
            out.push_back(std::move(p));
        }
        const std::vector<Press> heavy = {
            // "BC" computes both angles from the sides and writes beta twice.
            {"right triangle BC",
             "CALCULAR",
             "call GestorCanvas.ActivarCanvasTrianguloRectangulo",
             {"set CALCULAR.ladoB 3", "set CALCULAR.ladoC 5"},
             "BotonCalcular",
             "Limpiar"},
            // Three sides: three laws of cosines, the height and the whole sheet.
            {"scalene ABC",
             "CalcularEscaleno",
             "call GestorCanvas.ActivarCanvasTrianguloEscaleno",
             {"set CalcularEscaleno.ladoA 4", "set CalcularEscaleno.ladoB 5", "set CalcularEscaleno.ladoC 6"},
             "BotonCalcularEscaleno",
             "Limpiar"},
            {"isosceles AB",
             "calcularIsosceles",
             "call GestorCanvas.ActivarCanvasTrianguloIsosceles",
             {"set calcularIsosceles.ladoA 5", "set calcularIsosceles.ladoB 6"},
             "BotonCalcularIsosceles",
             "Limpiar"},
            {"equilateral h",
             "CalcularTrianguloEquilatero",
             "call GestorCanvas.ActivarCanvasTrianguloEquilatero",
             {"set CalcularTrianguloEquilatero.ladoh 3"},
             "BotonCalcularEquilatero",
             "Limpiar"},
            {"circle R",
             "CalcularCirculo",
             "call GestorCanvas.ActivarCanvasCirculo",
             {"set CalcularCirculo.ladoR 2.5"},
             "BotonCalcularCirculo",
             "Limpiar"},
            {"square A",
             "Cuadrado",
             "call GestorCanvas.ActivarCanvasCuadrado",
             {"set Cuadrado.ladoA 2.5"},
             "BotonCalcularCuadrado",
             "Limpiar"},
            {"rectangle AB",
             "CalcularNoTrianRectangulo",
             "call GestorCanvas.ActivarCanvasRectangulo",
             {"set CalcularNoTrianRectangulo.ladoA 3", "set CalcularNoTrianRectangulo.ladoB 4"},
             "BotonCalcularRectangulo",
             "Limpiar"},
            {"compact right triangle",
             "CalcularRectangulo",
             "call GestorCanvas.ActivarCanvasTrianguloRectanguloCompacto",
             {"set CalcularRectangulo.ladoA 3", "set CalcularRectangulo.ladoB 4"},
             "BotonCalcularCompacto",
             "Limpiar"},
            // Area and perimeter: two root searches over the exact perimeter.
            {"ellipse A P",
             "CalcularElipse",
             "call GestorCanvas.ActivarCanvasElipse",
             {"set CalcularElipse.areaElipse 6.283185", "set CalcularElipse.perimetroElipse 9.688448"},
             "BotonCalcularElipse",
             "Limpiar"},
        };
        out.insert(out.end(), heavy.begin(), heavy.end());
        return out;
    }();
    return presses;
}

// The press named `name`.
const Press& PressNamed(const std::string& name) {
    for (const Press& p : Presses())
        if (p.name == name) return p;
    std::abort();
}

Button* FindButton(GameObject& o, const std::string& name) {
    if (!o.activeSelf()) return nullptr;
    if (o.name() == name)
        if (auto* b = o.Get<Button>()) return b;
    for (const auto& c : o.children())
        if (Button* b = FindButton(*c, name)) return b;
    return nullptr;
}

// The press's screen shown and its calculate button, or nullptr (the
// benchmark then ends with an error).
Button* ShowScreen(Player& player, const Press& press, benchmark::State& state) {
    Run(player, "call CALCULAR.QuitarTutorialFinal");
    Run(player, press.show);
    Button* button = FindButton(*player.engine().root(), press.button);
    if (!button) state.SkipWithError("no such button");
    return button;
}

// The screen cleared and the press's values typed, outside the timing.
void TypeValues(Player& player, const Press& press, benchmark::State& state) {
    state.PauseTiming();
    Run(player, "call " + press.cls + "." + press.clear);
    for (const auto& cmd : press.setup) Run(player, cmd);
    state.ResumeTiming();
}

void BM_CalculatePress(benchmark::State& state, const Press& press) {
    Player player(MemoryStore());
    Button* button = ShowScreen(player, press, state);
    if (!button) return;
    for (auto _ : state) {
        TypeValues(player, press, state);
        button->Press();
    }
    // A press that did not solve measured the wrong thing.
    std::ostringstream out, err;
    player.Run("get " + press.cls + ".calculado", out, err);
    if (out.str() != "true\n") state.SkipWithError("the press did not solve the screen");
}

// The scalene press with a preferences file on disk: the rating counter's
// write goes to the store's writer thread, so the press does not wait for the
// disk. Each press's wall time is taken; the median is the figure.
void BM_CalculatePressPrefsFile(benchmark::State& state) {
    char dir[] = "/tmp/orvandel-bench-XXXXXX";
    if (!mkdtemp(dir)) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const Press& press = PressNamed("scalene ABC");
    std::vector<double> walls;
    {
        Options options = MemoryStore();
        options.prefsPath = std::string(dir) + "/prefs.txt";
        Player player(options);
        Button* button = ShowScreen(player, press, state);
        if (!button) return;
        for (auto _ : state) {
            TypeValues(player, press, state);
            const auto start = std::chrono::steady_clock::now();
            button->Press();
            walls.push_back(std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count());
        }
        std::ostringstream out, err;
        player.Run("get CalcularEscaleno.calculado", out, err);
        if (out.str() != "true\n") state.SkipWithError("the press did not solve the screen");
        player.engine().prefs().Flush();
        if (player.engine().prefs().Path().empty() || !std::filesystem::exists(player.engine().prefs().Path()))
            state.SkipWithError("the preferences file was not written");
    }
    std::filesystem::remove_all(dir);
    if (walls.empty()) return;
    std::nth_element(walls.begin(), walls.begin() + static_cast<long>(walls.size() / 2), walls.end());
    state.counters["median_ns"] = walls[walls.size() / 2];
}
BENCHMARK(BM_CalculatePressPrefsFile)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_UnitSwitch(benchmark::State& state) {
    Player player(MemoryStore());
    for (const char* cmd : {"set CALCULAR.ladoA 3", "set CALCULAR.ladoB 4", "press BotonCalcular"}) Run(player, cmd);
    Dropdown* d = nullptr;
    player.engine().ForEachComponent([&](Component& c) {
        if (!d && c.gameObject().name() == "gradosORadianes" && c.gameObject().activeInHierarchy())
            d = dynamic_cast<Dropdown*>(&c);
    });
    int option = 0;
    for (auto _ : state) {
        option = 1 - option;
        d->SetValue(option);
    }
}
BENCHMARK(BM_UnitSwitch);

void BM_SceneLoad(benchmark::State& state) {
    Player player(MemoryStore());
    for (auto _ : state) benchmark::DoNotOptimize(player.engine().LoadSceneNow("main"));
}
BENCHMARK(BM_SceneLoad)->Unit(benchmark::kMillisecond);

// A conversion each call: NumberText keeps its latest texts (a press writes
// the same values many times), so the values here are 4096 different ones.
void BM_NumberText(benchmark::State& state) {
    const float base[] = {5, 36.8699f, 0.1f, 1.5707964f, 12345678, 0.00001f, 2.5f, 1 / 3.0f};
    std::vector<float> values;
    for (int i = 0; i < 4096; ++i) values.push_back(base[i % 8] * (1.0f + static_cast<float>(i) * 1e-4f));
    size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(NumberText(values[i++ % values.size()]));
}
BENCHMARK(BM_NumberText);

void BM_NumberParse(benchmark::State& state) {
    const char* texts[] = {"3", " 36.8699 ", "1,234.5", "1.234568E+07", "abc"};
    size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(ParseNumber(texts[i++ % 5]));
}
BENCHMARK(BM_NumberParse);

// The figure table's rows are registered before main(), in an order between
// files that is not fixed: the presses are read from it in main().
void RegisterPresses() {
    for (const Press& p : Presses())
        benchmark::RegisterBenchmark(("BM_CalculatePress/" + p.name).c_str(), BM_CalculatePress, p)
            ->Unit(benchmark::kMicrosecond);
}

}  // namespace

// The browser page's side, with a page whose text measuring costs nothing:
// what the core adds to each keystroke (type, frame, view) and to a redraw.
using test::QuietPage;

// A solved right triangle on a tall phone, tutorial closed.
std::string BoxId(const std::string& view, const std::string& name) {
    const size_t at = view.find("\"name\":\"" + name + "\"");
    const size_t id = view.rfind("\"id\":\"", at);
    const size_t from = id + 6;
    return view.substr(from, view.find('"', from) - from);
}

void BM_WebView(benchmark::State& state) {
    QuietPage page;
    web::WebApp app(R"({"language": "en-US", "screen": [1170, 2532]})", page);
    std::string v = app.View();
    app.Press(BoxId(v, "BotonCerrarTutorial"));
    app.TypeText(BoxId(app.View(), "ladoA"), "3");
    app.TypeText(BoxId(app.View(), "ladoB"), "4");
    app.Press(BoxId(app.View(), "BotonCalcular"));
    app.Frame();
    for (auto _ : state) benchmark::DoNotOptimize(app.View());
}
BENCHMARK(BM_WebView)->Unit(benchmark::kMicrosecond);

void BM_WebKeystroke(benchmark::State& state) {
    QuietPage page;
    web::WebApp app(R"({"language": "en-US", "screen": [1170, 2532]})", page);
    app.Press(BoxId(app.View(), "BotonCerrarTutorial"));
    app.Frame();
    const std::string field = BoxId(app.View(), "ladoA");
    bool odd = false;
    for (auto _ : state) {
        app.TypeText(field, (odd = !odd) ? "3" : "34");
        app.Frame();
        benchmark::DoNotOptimize(app.View());
    }
}
BENCHMARK(BM_WebKeystroke)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    RegisterPresses();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
