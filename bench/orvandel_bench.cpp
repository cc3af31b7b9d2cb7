// Speed of the hot paths: number texts, number parsing, and a whole
// calculate press on the real scene (write two fields, solve, fill the sheet).
#include <benchmark/benchmark.h>

#include <sstream>

#include "app/cli/player.h"
#include "platform/numbers.h"

namespace {

void BM_NumberText(benchmark::State& state) {
    float v = 0.1234567f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(orv::NumberText(v));
        v = v * 1.0001f + 0.5f;
    }
}
BENCHMARK(BM_NumberText);

void BM_ParseNumber(benchmark::State& state) {
    const char* texts[] = {"3", " 36.8699 ", "1,234.5", "1.234568E+07", "abc"};
    size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(orv::ParseNumber(texts[i++ % 5]));
}
BENCHMARK(BM_ParseNumber);

void BM_CalculatePress(benchmark::State& state) {
    orv::Options o;
    o.prefsPath = "";
    orv::Player player(o);
    std::ostringstream out, err;
    int n = 0;
    for (auto _ : state) {
        player.Run("call CALCULAR.Limpiar", out, err);
        player.Run("set CALCULAR.ladoA " + std::to_string(3 + (n++ % 50)), out, err);
        player.Run("set CALCULAR.ladoB 4", out, err);
        player.Run("press BotonCalcular", out, err);
        out.str("");
    }
}
BENCHMARK(BM_CalculatePress);

void BM_LoadScene(benchmark::State& state) {
    orv::Options o;
    o.prefsPath = "";
    orv::Player player(o);
    for (auto _ : state) benchmark::DoNotOptimize(player.engine().LoadSceneNow("main"));
}
BENCHMARK(BM_LoadScene);

}  // namespace

BENCHMARK_MAIN();
