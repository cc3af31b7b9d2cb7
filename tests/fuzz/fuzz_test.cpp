// Bounded random inputs against the parsers and the player: nothing may crash,
// hang or break the invariants below. Seeds are fixed so a failure repeats.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/registry.h"
#include "app/script/player.h"
#include "figure_table/figure_table.h"
#include "platform/numbers.h"
#include "platform/scene_loader.h"
#include "support/app_fixture.h"

namespace orv {
namespace {

// Feeds random text, random float bits, damaged scene files and random command lines to the number
// parser, the scene engine and the player. Each test seeds its own generator, so its inputs do not
// depend on which other tests ran. The number tests also compare values after a round trip, and
// the player test ends with a known calculation to show that the state is still usable.
std::string RandomText(std::mt19937& rng, const std::string& alphabet, size_t maxLen) {
    // Both bounds are inclusive, so empty text is possible. The alphabet must not be empty, or its
    // size minus one would wrap round.
    std::uniform_int_distribution<size_t> len(0, maxLen), pick(0, alphabet.size() - 1);
    std::string s(len(rng), ' ');
    for (char& c : s) c = alphabet[pick(rng)];
    return s;
}

TEST(Fuzz, NumberParseNeverCrashesAndRoundTrips) {
    std::mt19937 rng(12345);
    // The letters can spell NaN and Infinity. The last two bytes are a UTF-8 no-break space, but
    // they are picked one at a time, so broken sequences turn up as well.
    const std::string alphabet = "0123456789.,eE+- \tNaIfinty\xc2\xa0";
    for (int i = 0; i < 20000; ++i) {
        const std::string text = RandomText(rng, alphabet, 14);
        auto v = ParseNumber(text);
        // Only has to return; the value is not compared.
        auto local = ParseNumber(text, *FindCulture("fr-FR"));
        (void)local;
        if (v && std::isfinite(*v)) {
            // The number text is 7 digits: it reads back within one part in 10^6.
            auto back = ParseNumber(NumberText(*v));
            ASSERT_TRUE(back) << text;
            // The relative part allows 0.001 at 1000. For a value such as 1e-40 it underflows to
            // zero, so the small constant keeps some tolerance there.
            EXPECT_NEAR(*back, *v, std::fabs(*v) * 1e-6f + 1e-38f) << text;
        }
    }
}

TEST(Fuzz, FloatBitsFormatAndParseBack) {
    std::mt19937 rng(777);
    for (int i = 0; i < 20000; ++i) {
        // Any 32-bit pattern is a float, so this reaches subnormals, infinities, NaNs and both
        // signs.
        uint32_t bits = rng();
        float v;
        std::memcpy(&v, &bits, sizeof v);
        const std::string text = NumberText(v);
        auto back = ParseNumber(text);
        ASSERT_TRUE(back) << text;
        // NaN equals nothing, itself included, and infinity minus infinity is NaN, so neither
        // could pass the nearness check.
        if (std::isnan(v))
            EXPECT_TRUE(std::isnan(*back));
        else if (std::isinf(v))
            EXPECT_EQ(*back, v);
        else
            EXPECT_NEAR(*back, v, std::fabs(v) * 1e-6f) << text;
    }
}

TEST(Fuzz, MutatedScenesLoadOrFailCleanly) {
    std::ifstream in(ScenesDir() + "/main.json");
    std::stringstream ss;
    ss << in.rdbuf();
    const std::string original = ss.str();
    // An unreadable file would leave this empty, and the position range below would then wrap
    // round.
    ASSERT_FALSE(original.empty());
    Log log;
    Prefs prefs("", log);
    Services services;
    services.log = &log;
    services.prefs = &prefs;
    // One engine serves all rounds, so each load starts from whatever the previous scene left. The
    // log and prefs are declared earlier and so outlive it.
    Engine engine(services, AppRegistry(), ScenesDir());
    std::mt19937 rng(99);
    const std::string junk = "{}[]\",:/0a -";
    for (int i = 0; i < 150; ++i) {
        std::string s = original;
        // Overwrites up to three bytes and keeps the length, so a fair share of the text can still
        // parse.
        for (int k = 0; k < 3; ++k) {
            size_t pos = std::uniform_int_distribution<size_t>(0, s.size() - 1)(rng);
            s[pos] = junk[std::uniform_int_distribution<size_t>(0, junk.size() - 1)(rng)];
        }
        // With exceptions turned off, a syntax error gives a discarded value, and only well-formed
        // JSON goes on to the engine.
        auto j = nlohmann::json::parse(s, nullptr, false);
        if (j.is_discarded()) continue;
        engine.LoadSceneJson(j, "mutated");  // loads or logs; must not throw
        engine.Frame();
        log.Take();
    }
}

TEST(Fuzz, RandomCommandsNeverCrashThePlayer) {
    Player player(test::MemoryOptions());
    std::mt19937 rng(4242);
    const char* verbs[] = {"set", "select", "call", "press", "get", "pref", "frames", "log", "screen"};
    // Every figure's fields, unit, handlers and buttons, from its row.
    std::vector<std::string> targets{"GestorCanvas.ActivarCanvasMenu", "GestorCanvas.CerrarCanvasMenu", "Rating"};
    for (const calc::FigureInfo& f : calc::Figures()) {
        const std::string cls(f.screen.screenClass);
        for (const calc::FigureKey& k : f.keys) targets.push_back(cls + "." + std::string(k.field));
        // The first name is wrapped explicitly because a braced list in a range loop needs one
        // common type.
        for (std::string_view name : {std::string_view("gradosORadianes"), f.screen.calculate, f.screen.clear})
            targets.push_back(cls + "." + std::string(name));
        targets.push_back("GestorCanvas." + std::string(f.screen.show));
        for (std::string_view b : {f.buttons.calculate, f.buttons.clear, f.buttons.sheet, f.buttons.closeSheet})
            targets.emplace_back(b);
    }
    const std::string values = "0123456789.,-eE \"";
    std::ostringstream out, err;
    // As many lines for each figure as the test once gave the right triangle alone.
    const size_t lines = 3000 * calc::Figures().size();
    // The count grows with the table: four figures would give 12000 lines.
    for (size_t i = 0; i < lines; ++i) {
        // The 9 is the number of verbs above and must change with that list.
        std::string line = verbs[rng() % 9];
        line += " ";
        line += targets[rng() % targets.size()];
        // The text may hold spaces and quotes, so a line can have extra arguments or an unclosed
        // quote.
        line += " " + RandomText(rng, values, 6);
        player.Run(line, out, err);
        out.str("");
        err.str("");
    }
    // Still answering and consistent.
    player.Run("call CALCULAR.Limpiar", out, err);
    player.Run("set CALCULAR.ladoA 3", out, err);
    player.Run("set CALCULAR.ladoB 4", out, err);
    // The random lines may have changed the unit, so it is set again before solving.
    player.Run("select CALCULAR.gradosORadianes 0", out, err);
    player.Run("call CALCULAR.CalcularTriangulo", out, err);
    // Drops the output of the setup commands, so that only the answer to `get` is compared: sides
    // 3 and 4 give √(9 + 16) = 5.
    out.str("");
    player.Run("get CALCULAR.ladoC", out, err);
    EXPECT_EQ(out.str(), "\"5\"\n");
}

}  // namespace
}  // namespace orv
