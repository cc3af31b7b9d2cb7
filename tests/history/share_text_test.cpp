// The one-line description of a solved figure, in the app's four languages.
#include "history/share_text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "history/figures.h"

namespace orv::history {
namespace {

Entry SolvedRight(AngleUnit unit, const char* alpha, const char* beta) {
    Entry e;
    e.figure = "right";
    e.inputs = {{"a", "3"}, {"b", "4"}};
    e.unit = unit;
    e.results = {{"a", "3"}, {"b", "4"}, {"c", "5"}, {"alpha", alpha}, {"beta", beta}};
    return e;
}

TEST(ShareText, InTheFourLanguages) {
    const Entry deg = SolvedRight(AngleUnit::Degrees, "36.8699", "53.1301");
    const Entry rad = SolvedRight(AngleUnit::Radians, "0,6435011", "0,9272952");
    const struct {
        const Entry& entry;
        int language;
        const char* text;
    } cases[] = {
        {deg, kEnglish, "Right triangle: a = 3, b = 4, c = 5, α = 36.8699°, β = 53.1301°"},
        {deg, kFrench, "Triangle rectangle\u00A0: a = 3; b = 4; c = 5; α = 36.8699°; β = 53.1301°"},
        {rad, kFrench, "Triangle rectangle\u00A0: a = 3; b = 4; c = 5; α = 0,6435011 rad; β = 0,9272952 rad"},
        {deg, kPortuguese, "Triângulo retângulo: a = 3; b = 4; c = 5; α = 36.8699°; β = 53.1301°"},
        {rad, kSpanish, "Triángulo rectángulo: a = 3; b = 4; c = 5; α = 0,6435011 rad; β = 0,9272952 rad"},
        {deg, 15, "Right triangle: a = 3, b = 4, c = 5, α = 36.8699°, β = 53.1301°"},  // German reads as English
    };
    for (const auto& c : cases) EXPECT_EQ(ShareText(c.entry, c.language), c.text) << c.language;

    Entry circle;
    circle.figure = "circle";
    circle.inputs = {{"r", "2"}};
    circle.results = {{"d", "4"}, {"L", "12.56637"}, {"A", "12.56637"}};
    EXPECT_EQ(ShareText(circle, kSpanish), "Círculo: d = 4; L = 12.56637; A = 12.56637");
    circle.results.clear();  // nothing shown yet: the inputs describe it
    EXPECT_EQ(ShareText(circle, kEnglish), "Circle: r = 2");
}

TEST(ShareText, AGivenNameTableAndItsFallbacks) {
    const FigureName names[] = {{"square", kEnglish, "Sq"}, {"square", kFrench, "Ca"}};
    Entry e;
    e.figure = "square";
    e.inputs = {{"a", "2"}};
    e.unit = AngleUnit::Degrees;
    e.results = {{"d", "2.828427"}, {"alpha", "90"}};
    EXPECT_EQ(ShareText(e, kFrench, names), "Ca\u00A0: d = 2.828427; α = 90°");
    EXPECT_EQ(ShareText(e, kSpanish, names), "Sq: d = 2.828427; α = 90°");
    e.figure = "rectangle";
    EXPECT_EQ(ShareText(e, kEnglish, names), "rectangle: d = 2.828427, α = 90°");
}

// Every figure has a name in each language, and the names are the ones the
// scene's figure menu and titles show.
TEST(ShareText, FigureNamesAreTheScenesTranslations) {
    std::map<std::string, std::map<int, std::string>> scene;  // English text -> language -> text
    const auto walk = [&](const auto& self, const nlohmann::json& j) -> void {
        if (j.is_object()) {
            if (j.value("class", "") == "MultiLanguageText" && j.contains("fields")) {
                const auto& f = j["fields"];
                if (f.contains("currentTraduction") && f.contains("otherTraductions")) {
                    auto& langs = scene[f["currentTraduction"].value("text", "")];
                    for (const auto& t : f["otherTraductions"]) langs[t.value("language", 0)] = t.value("text", "");
                }
            }
            for (const auto& [k, v] : j.items()) self(self, v);
        } else if (j.is_array()) {
            for (const auto& v : j) self(self, v);
        }
    };
    for (const auto& file : std::filesystem::directory_iterator(ORV_SCENES_DIR)) {
        if (file.path().extension() != ".json") continue;
        std::ifstream in(file.path());
        walk(walk, nlohmann::json::parse(in));
    }
    for (const FigureInfo& f : Figures()) {
        const std::string english(FigureNameIn(f.id, kEnglish, FigureNames()));
        ASSERT_NE(english, f.id) << f.id << " has no English name";
        ASSERT_TRUE(scene.count(english)) << english << " is not shown by the scene";
        for (int lang : {kFrench, kPortuguese, kSpanish})
            EXPECT_EQ(FigureNameIn(f.id, lang, FigureNames()), scene[english][lang]) << f.id << " " << lang;
    }
}

}  // namespace
}  // namespace orv::history
