// Helpers shared by the language and side-menu tests: a small engine on JSON
// scenes with the app's classes, a translatable label for such scenes, a
// preference file that outlives one start of the app, and the check that every
// shown translatable text is in one language. The player command runner,
// RunCmd, comes from support/app_fixture.h.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/registry.h"
#include "app/script/player.h"
#include "localization/multi_language_text.h"
#include "platform/engine.h"
#include "support/app_fixture.h"
#include "support/temp_dir.h"

namespace orv::test {

using nlohmann::json;

// The four languages with the texts a test label carries.
inline json Records(const std::string& stem, std::vector<int> languages) {
    json out = json::array();
    for (int l : languages) out.push_back({{"language", l}, {"text", stem + "-" + std::to_string(l)}});
    return out;
}

// A "text" object whose label holds `languages` (the first is current); the
// label's text is "stem-N" for language N.
inline json Label(const std::string& name, const std::string& stem, std::vector<int> languages = {10, 14, 28, 34}) {
    json records = Records(stem, languages);
    json current = records.at(0);
    records.erase(records.begin());
    return {{"name", name},
            {"kind", "text"},
            {"text", current["text"]},
            {"components",
             {{{"class", "MultiLanguageText"},
               {"fields", {{"currentTraduction", current}, {"otherTraductions", records}}}}}}};
}

// An engine with the app's classes, a memory preference store and a chosen
// system language; scenes come from JSON.
struct SmallApp {
    explicit SmallApp(int systemLanguage, std::vector<std::pair<std::string, int>> stored = {})
        : log(Log::Sink::Buffer), prefs("", log) {
        services.log = &log;
        services.prefs = &prefs;
        services.systemLanguage = systemLanguage;
        for (const auto& [k, v] : stored) prefs.SetInt(k, v);
    }
    bool Load(const json& objects) { return engine.LoadSceneJson({{"objects", objects}}, "test"); }
    Text& TextAt(const std::string& path) {
        GameObject* o = engine.Find(path);
        EXPECT_NE(o, nullptr) << path;
        return *o->Get<Text>();
    }
    MultiLanguageText& LabelAt(const std::string& path) {
        auto* t = dynamic_cast<MultiLanguageText*>(&TextAt(path));
        EXPECT_NE(t, nullptr) << path << " is not translatable";
        return *t;
    }
    std::vector<std::string> Warnings() {
        std::vector<std::string> out;
        for (const auto& l : log.Take())
            if (l.level == LogLevel::Warning) out.push_back(l.text);
        return out;
    }
    std::string Errors() {
        std::string out;
        for (const auto& l : log.Take())
            if (l.level == LogLevel::Error) out += l.text + "\n";
        return out;
    }

    Log log;
    Prefs prefs;
    Services services;
    Engine engine{services, AppRegistry(), "/nonexistent"};
};

// The lines of a `log` answer that are warnings or errors (start-up
// information, such as the ads platform's, left out).
inline std::string WarningsAndErrors(const std::string& log) {
    std::string out;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("info ", 0) != 0) out += line + "\n";
    return out;
}

inline Options SystemOptions(int systemLanguage) {
    Options o = MemoryOptions();
    o.systemLanguage = systemLanguage;
    return o;
}

// The first object named `name` that is active in the hierarchy.
inline GameObject* FindShown(GameObject& o, const std::string& name) {
    if (!o.activeSelf()) return nullptr;
    if (o.name() == name) return &o;
    for (const auto& c : o.children())
        if (GameObject* f = FindShown(*c, name)) return f;
    return nullptr;
}

// The caption of the shown button named `name`.
inline std::string CaptionOf(Engine& engine, const std::string& name) {
    GameObject* o = engine.root() ? FindShown(*engine.root(), name) : nullptr;
    EXPECT_TRUE(o && o->Get<Button>()) << "no shown button " << name;
    return o && o->Get<Button>() ? o->Get<Button>()->Caption() : std::string("<none>");
}

// Every translatable text on an active object shows its record of `language`.
inline void ExpectEveryShownTextIn(Engine& engine, int language) {
    auto texts = engine.FindAllActive<MultiLanguageText>();
    ASSERT_FALSE(texts.empty()) << "no translatable text is shown";
    for (MultiLanguageText* t : texts) {
        const std::string where = t->gameObject().Path();
        EXPECT_EQ(t->currentTraduction.language, language) << where;
        EXPECT_EQ(t->text(), t->currentTraduction.text) << where;
        EXPECT_FALSE(t->text().empty()) << where;
    }
}

// A preference store file in its own temporary folder, removed afterwards.
class PrefsFile {
public:
    Options options(int systemLanguage) const {
        Options o = SystemOptions(systemLanguage);
        o.prefsPath = dir_.path() + "/prefs.txt";
        return o;
    }

private:
    TempDir dir_{"orv-language"};
};

}  // namespace orv::test
