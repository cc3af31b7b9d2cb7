// Scene files from an untrusted folder: each bad file is refused with one
// line naming the file and the place, without hanging, exhausting memory or
// the stack. Also: field values read and shown by one routine per kind, and
// duplicate names refused when classes are declared and registered.
#include "platform/scene_loader.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>

#include "app/layout/layout.h"
#include "app/options.h"
#include "app/registry.h"
#include "figure_table/figure_table.h"
#include "localization/traduction.h"
#include "platform/engine.h"
#include "support/temp_dir.h"

namespace orv {
namespace {

using nlohmann::json;

// Builds scenes from bad and good JSON and checks that a load gives either a tree or one line of
// error. Small helpers produce the JSON text, SceneDir puts it into a temporary folder, and
// SceneLoad wires an engine to that folder and returns just the outcome. Gauge is the component
// the made-up scenes fill, with one field for each kind of value under test. Later tests turn to
// the class records and to the app's real scenes, loaded first as they are and then with one name
// misspelt at a time.
class Gauge : public Component {
public:
    static const ClassInfo& Class() {
        // A function-local static is built once, on first use, so the record stays one object
        // however often Class() is called. The strings are the names scene files use.
        static const ClassInfo info = ClassBuilder<Gauge>("Gauge")
                                          .Field("level", &Gauge::level)
                                          .Field("count", &Gauge::count)
                                          .Field("steps", &Gauge::steps)
                                          .Field("names", &Gauge::names)
                                          .Handler("Reset", &Gauge::Reset)
                                          .Build();
        return info;
    }
    void Reset() { count = 0; }
    float level = 0;
    int count = 0;
    std::vector<int> steps;
    std::vector<Traduction> names;
};

std::string Repeat(const std::string& s, int n) {
    std::string out;
    out.reserve(s.size() * static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

// `levels` objects, each the only child of the one before.
std::string DeepChildren(int levels) {
    // One level gives an object "n" whose children hold just "leaf". Every opening part needs its
    // own closing "]}", so both repeat counts must stay equal.
    return R"({"objects": [)" + Repeat(R"({"name": "n", "children": [)", levels) + R"({"name": "leaf"})" +
           Repeat("]}", levels) + "]}";
}

// `fields` is pasted in as JSON text, unchecked, so a test can pass numbers that a json value
// could not hold, such as 1e400.
std::string WithGauge(const std::string& fields) {
    return R"({"objects": [{"name": "G", "components": [{"class": "Gauge", "fields": )" + fields + "}]}]}";
}

// Templates t0..t{n-1}: each instances the next `fan` times.
std::string TemplateChain(int n, int fan) {
    // TemplateChain(2, 2) gives t0 with c0 and c1, both instancing t1, and t1 with two leaves. The
    // file grows with n times fan, but the built tree grows by powers: 24 templates with a fan of
    // 2 stand for 2 + 4 + ... + 2^24, over 33 million objects.
    json templates = json::object();
    for (int i = 0; i < n; ++i) {
        json list = json::array();
        for (int k = 0; k < fan; ++k)
            list.push_back(i + 1 < n
                               ? json{{"name", "c" + std::to_string(k)}, {"instance", "t" + std::to_string(i + 1)}}
                               : json{{"name", "leaf"}});
        templates["t" + std::to_string(i)] = list;
    }
    // The extra pair of braces around Top makes an array with one object in it; without it
    // `objects` would itself become an object.
    return json{{"templates", templates}, {"objects", {{{"name", "Top"}, {"instance", "t0"}}}}}.dump();
}

class SceneDir {
public:
    const std::string& path() const { return dir_.path(); }
    std::string File(const std::string& name) const { return path() + "/" + name; }
    void Write(const std::string& name, const std::string& text) const { std::ofstream(File(name)) << text; }

private:
    test::TempDir dir_{"orvandel-hostile"};
};

struct Loaded {
    bool ok;
    std::string error;
};

// A bare engine on `dir` whose registry knows Gauge and checks roles.
class SceneLoad {
public:
    // Members are set up in the order of their declaration, not of this list. Wire and Own fill
    // services_ and own_ while engine_ is being set up, so both must be declared above it. Own()
    // runs only when no registry is passed, and so at most once per object.
    explicit SceneLoad(const std::string& dir, const Registry* registry = nullptr)
        : log_(Log::Sink::Buffer),
          prefs_("", log_),
          engine_(Wire(services_, log_, prefs_), registry ? *registry : Own(), dir) {}

    Loaded Build(const std::string& file) {
        std::string error;
        auto root = BuildSceneFromFile(engine_, file, error);
        return {root != nullptr, error};
    }
    Loaded BuildJson(const json& scene) {
        std::string error;
        // "memory" takes the place of a file name, so errors start with "Scene memory:".
        auto root = BuildScene(engine_, scene, "memory", error);
        return {root != nullptr, error};
    }
    Engine& engine() { return engine_; }

private:
    static Services& Wire(Services& s, Log& log, Prefs& prefs) {
        s.log = &log;
        s.prefs = &prefs;
        return s;
    }
    const Registry& Own() {
        own_.Add(Gauge::Class());
        own_.AddStyleCheck([](const json& style, const Registry&) { return gui::RoleError(style); });
        return own_;
    }
    // The engine is declared last and so destroyed first, while the log, preferences and services
    // it was given still exist.
    Log log_;
    Prefs prefs_;
    Services services_;
    Registry own_;
    Engine engine_;
};

// A null `expected` marks a row that must load; `names` is then not looked at. Rows whose fault
// lies in an include set `names` to that file, since an error naming main.json would send the
// reader to the wrong place.
struct HostileCase {
    const char* name;
    std::map<std::string, std::string> files;  // main.json and what it includes
    const char* expected;                      // part of the error
    const char* names = "main.json";           // the file the error must name
};

TEST(HostileSceneFiles, EachIsRefusedWithOneLineNamingFileAndPlace) {
    const std::string gauge = R"({"objects": [{"name": "G", "components": [{"class": "Gauge"}]}]})";
    // The numbers lie past a limit: 4294967296 is 2^32 and would become 0 if cut to 32 bits,
    // -2147483649 is one below the smallest int, and 1e39 exceeds the largest float, about 3.4e38,
    // though a double holds it. 1e400 is too large even for a double, so the parser refuses it
    // before a field is looked at. TemplateChain(70, 1) is shallow as a file and too deep only
    // once instanced; TemplateChain(24, 2) stays within 64 levels and can trip just the object
    // limit.
    const HostileCase cases[] = {
        {"template instancing itself",
         {{"main.json", R"({"templates": {"loop": [{"name": "a", "instance": "loop"}]},
                           "objects": [{"name": "L", "instance": "loop"}]})"}},
         R"(objects[0] "L" > templates.loop[0] "a": template "loop" instances itself (loop > loop))"},
        {"templates instancing each other",
         {{"main.json", R"({"templates": {"a": [{"name": "x", "instance": "b"}], "b": [{"name": "y", "instance": "a"}]},
                           "objects": [{"name": "T", "instance": "a"}]})"}},
         "template \"a\" instances itself (a > b > a)"},
        {"20,000 levels of children", {{"main.json", DeepChildren(20000)}}, "nested deeper than 64 levels at byte"},
        {"a style 100,000 deep",
         {{"main.json", R"({"objects": [{"name": "S", "style": )" + Repeat(R"({"a": )", 100000) + "1" +
                            Repeat("}", 100000) + "}]}"}},
         "nested deeper than 64 levels"},
        {"templates chained past the depth limit",
         {{"main.json", TemplateChain(70, 1)}},
         "objects nested deeper than 64 levels"},
        {"templates that double at each level", {{"main.json", TemplateChain(24, 2)}}, "more than 200000 objects"},
        {"dropdown value past 32 bits",
         {{"main.json", R"({"objects": [{"name": "D", "kind": "dropdown", "value": 4294967296}]})"}},
         R"(objects[0] "D": "value" must be an integer that fits in 32 bits, not 4294967296)"},
        {"float past float range",
         {{"main.json", WithGauge(R"({"level": 1e39})")}},
         "Gauge fields.level: must be a finite number within float range, not 1e+39"},
        {"number past a double", {{"main.json", WithGauge(R"({"level": 1e400})")}}, "not valid JSON"},
        {"int past 32 bits",
         {{"main.json", WithGauge(R"({"count": 4294967296})")}},
         "Gauge fields.count: must be an integer that fits in 32 bits"},
        {"int past 64 bits", {{"main.json", WithGauge(R"({"count": 18446744073709551615})")}}, "fits in 32 bits"},
        {"int written as a fraction", {{"main.json", WithGauge(R"({"count": 2.5})")}}, "must be an integer"},
        {"int list entry past 32 bits",
         {{"main.json", WithGauge(R"({"steps": [1, -2147483649]})")}},
         "must be an array of integers that fit in 32 bits, not -2147483649"},
        {"language number past 32 bits",
         {{"main.json", WithGauge(R"({"names": [{"language": 4294967296, "text": "x"}]})")}},
         "\"language\" must be a language number"},
        {"key given twice",
         {{"main.json", R"({"objects": [{"name": "a", "kind": "text", "kind": "button"}]})"}},
         "the key \"kind\" is given twice"},
        {"misspelt kind",
         {{"main.json", R"({"objects": [{"name": "B", "kind": "buton"}]})"}},
         R"(objects[0] "B": unknown kind "buton")"},
        {"misspelt role",
         {{"main.json", R"({"objects": [{"name": "P", "children": [{"name": "T", "style": {"role": "titel"}}]}]})"}},
         R"(objects[0] "P" > children[0] "T": unknown role "titel")"},
        {"role that is no text",
         {{"main.json", R"({"objects": [{"name": "T", "style": {"role": 3}}]})"}},
         "unknown role 3"},
        {"name with a line break in a refused object",
         {{"main.json", R"({"objects": [{"name": "two\nlines", "kind": "nope"}]})"}},
         "\"two\\nlines\""},
        {"include too deep",
         {{"main.json", R"({"objects": [{"include": "part"}]})"}, {"part.json", DeepChildren(100)}},
         "nested deeper than 64 levels",
         "part.json"},
        {"include with a key twice",
         {{"main.json", R"({"objects": [{"include": "part"}]})"}, {"part.json", R"({"objects": [], "objects": []})"}},
         "the key \"objects\" is given twice",
         "part.json"},
        {"include with a template loop",
         {{"main.json", R"({"templates": {"t": [{"include": "part"}]}, "objects": [{"name": "R", "instance": "t"}]})"},
          {"part.json", R"({"objects": [{"name": "again", "instance": "t"}]})"}},
         "template \"t\" instances itself",
         "part.json"},
        {"a metric that is no number",
         {{"main.json", R"({"templates": {"t": [{"name": "R", "style": {"w": ["$big", "$big"]}}]},
                           "objects": [{"name": "C", "metrics": {"big": [1, 2, 3]}, "instance": "t"}]})"}},
         R"(objects[0] "C" > templates.t[0] "R": "$big" names a metric that is no number)"},
        {"a sound file loads", {{"main.json", gauge}}, nullptr},
    };
    for (const auto& c : cases) {
        SceneDir dir;
        for (const auto& [name, text] : c.files) dir.Write(name, text);
        SceneLoad load(dir.path());
        const Loaded r = load.Build(dir.File("main.json"));
        // The row that must load guards against a loader that refuses everything.
        if (!c.expected) {
            EXPECT_TRUE(r.ok) << c.name << ": " << r.error;
            continue;
        }
        EXPECT_FALSE(r.ok) << c.name;
        EXPECT_NE(r.error.find(c.expected), std::string::npos) << c.name << ": " << r.error;
        EXPECT_NE(r.error.find(c.names), std::string::npos) << c.name << ": " << r.error;
        EXPECT_EQ(r.error.rfind("Scene ", 0), 0u) << c.name << ": " << r.error;
        // A name taken from the file may hold a line break; the message has to show it escaped, or
        // one error would look like two log lines.
        EXPECT_EQ(r.error.find('\n'), std::string::npos) << c.name << ": " << r.error;
        // Holds for the style 100,000 deep as well, so the message cannot quote a refused value in
        // full.
        EXPECT_LT(r.error.size(), 600u) << c.name;
    }
}

TEST(HostileSceneFiles, OnlyRegularFilesOfAtMost16MegabytesAreRead) {
    SceneDir dir;
    // Opening this pipe for reading would normally block, as nobody writes to it, so its type has
    // to be found out without waiting for a writer.
    ASSERT_EQ(mkfifo(dir.File("fifo.json").c_str(), 0600), 0);
    ASSERT_EQ(symlink("/dev/zero", dir.File("zero.json").c_str()), 0);
    std::filesystem::create_directory(dir.File("folder.json"));
    // Valid JSON padded with blanks: 14 + 16,777,216 + 1 bytes, 15 over the limit, so its size is
    // the one thing wrong with it.
    dir.Write("big.json", R"({"objects": [])" + std::string(16 * 1024 * 1024, ' ') + "}");
    // The include is written without .json. The error has to name fifo.json, the file refused, not
    // just the one that asks for it.
    dir.Write("main.json", R"({"objects": [{"include": "fifo"}]})");
    const struct {
        const char* file;
        const char* expected;
    } cases[] = {
        {"fifo.json", "fifo.json: is not a regular file"},
        {"zero.json", "zero.json: is not a regular file"},
        {"folder.json", "folder.json: is not a regular file"},
        {"big.json", "big.json: is larger than 16 MB"},
        {"absent.json", "absent.json: cannot be read"},
        {"main.json", "fifo.json: is not a regular file"},  // an include is held to the same
    };
    for (const auto& c : cases) {
        SceneLoad load(dir.path());
        const Loaded r = load.Build(dir.File(c.file));
        EXPECT_FALSE(r.ok) << c.file;
        EXPECT_NE(r.error.find(c.expected), std::string::npos) << c.file << ": " << r.error;
    }
}

TEST(HostileSceneFiles, ScenesBuiltInMemoryAreHeldToTheSameDepth) {
    json deep = 1;
    // Moving keeps each step from copying the whole nest built so far, which would take quadratic
    // time and recurse through all its levels.
    for (int i = 0; i < 100000; ++i) deep = json{{"a", std::move(deep)}};
    SceneDir dir;
    SceneLoad load(dir.path());
    // No parser sees this value, so the depth has to be checked on the json itself.
    const Loaded r = load.BuildJson({{"objects", {{{"name", "S"}, {"style", std::move(deep)}}}}});
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find("Scene memory: top level: nested deeper than 64 levels"), std::string::npos) << r.error;
    // 64 levels in all is still a scene.
    json ok = 1;
    // Three levels (the top object, the array, S) plus 60 nested objects plus the innermost value
    // make 64.
    for (int i = 0; i < 60; ++i) ok = json{{"a", std::move(ok)}};
    EXPECT_TRUE(load.BuildJson({{"objects", {{{"name", "S"}, {"style", std::move(ok)}}}}}).ok);
}

// Every kind's routine: scene data in, the text the player prints out.
TEST(FieldCodecs, SceneDataIsStoredAndShownByKind) {
    SceneDir dir;
    dir.Write("main.json", WithGauge(R"({"level": 0.1, "count": -2147483648, "steps": [3, 2147483647],
                                         "names": [{"language": 14, "text": "x\u00e9"}]})"));
    SceneLoad load(dir.path());
    std::string error;
    auto root = BuildSceneFromFile(load.engine(), dir.File("main.json"), error);
    ASSERT_NE(root, nullptr) << error;
    Component* g = root->Find("G")->Get<Gauge>();
    const ClassInfo& info = Gauge::Class();
    // Looks the field up by name, takes its address inside g and has the kind's routine print what
    // is stored there. The results are dereferenced unchecked, so `name` must be a declared field.
    const auto show = [&](const char* name) { return *info.Field(name)->show(info.Field(name)->address(g)); };
    // Shown with the digits a float needs, not as 0.10000000149, which is the same value widened
    // to a double.
    EXPECT_EQ(show("level"), "0.1");
    EXPECT_EQ(show("count"), "-2147483648");
    EXPECT_EQ(show("steps"), "[3,2147483647]");
    EXPECT_EQ(show("names"), R"([{"language":14,"text":"xé"}])");
    // A refused value leaves the member as it was.
    const FieldInfo& level = *info.Field("level");
    // write returns an error text, empty on success. The largest float is about 3.4028e38, so
    // -3.5e38 is refused while -3.4e38 further down still fits.
    EXPECT_NE(level.write(level.address(g), json(-3.5e38)), "");
    EXPECT_EQ(show("level"), "0.1");
    EXPECT_EQ(level.write(level.address(g), json(-3.4e38)), "");
    EXPECT_EQ(show("level"), "-3.4e+38");
    // JSON has no spelling for these two, so they are shown straight from local floats; show needs
    // just an address.
    float nan = std::numeric_limits<float>::quiet_NaN(), inf = -std::numeric_limits<float>::infinity();
    EXPECT_EQ(*level.show(&nan), "NaN");
    EXPECT_EQ(*level.show(&inf), "-Infinity");
}

TEST(CheckedBindings, NamesGivenTwiceAreRefusedWhenDeclaredOrRegistered) {
    struct Twice : Component {
        void A() {}
        float x = 0;
    };
    // The whole chain stands inside the check, so it does not matter whether the second Field or
    // Build throws.
    EXPECT_THROW(ClassBuilder<Twice>("Twice").Field("x", &Twice::x).Field("x", &Twice::x).Build(), std::logic_error);
    EXPECT_THROW(ClassBuilder<Twice>("Twice").Handler("A", &Twice::A).Handler("A", &Twice::A).Build(),
                 std::logic_error);
    // A field and an operation may share a name: get and call tell them apart.
    const ClassInfo both = ClassBuilder<Twice>("Twice").Field("A", &Twice::x).Handler("A", &Twice::A).Build();
    Registry r;
    r.Add(both);
    try {
        r.Add(both);
        ADD_FAILURE() << "a second class named Twice was taken";
    } catch (const std::logic_error& e) {
        EXPECT_NE(std::string(e.what()).find("Twice is registered twice"), std::string::npos) << e.what();
    }
}

TEST(CheckedBindings, EveryClassOfTheAppRegistersCleanly) {
    const Registry* app = nullptr;
    ASSERT_NO_THROW(app = &AppRegistry());
    const auto all = app->All();
    // With an empty registry the loop below would pass without checking anything.
    EXPECT_GE(all.size(), 18u);
    for (const ClassInfo* c : all) EXPECT_EQ(app->Find(c->name), c);
}

// Components are found by their class records: a class that derives from one
// of the engine's classes must say so in its record, or Get<Text>() and the
// language switch would pass its labels by.
TEST(CheckedBindings, EveryClassRecordNamesTheEngineClassItDerivesFrom) {
    struct Kind {
        const char* name;
        const ClassInfo& info;
        bool (*derives)(Component*);
    };
    const Kind engineClasses[] = {
        {"Text", Text::Class(), [](Component* c) { return dynamic_cast<Text*>(c) != nullptr; }},
        {"InputField", InputField::Class(), [](Component* c) { return dynamic_cast<InputField*>(c) != nullptr; }},
        {"Dropdown", Dropdown::Class(), [](Component* c) { return dynamic_cast<Dropdown*>(c) != nullptr; }},
        {"Button", Button::Class(), [](Component* c) { return dynamic_cast<Button*>(c) != nullptr; }},
    };
    int derived = 0;
    for (const ClassInfo* c : AppRegistry().All()) {
        if (!c->create) continue;
        const auto made = c->create();
        for (const Kind& e : engineClasses) {
            // Equality works both ways: a record that claims a base its class does not have fails
            // too.
            EXPECT_EQ(c->Is(e.info), e.derives(made.get())) << c->name << " and " << e.name;
            // A bool adds 0 or 1; the final count keeps the test from passing when no pair ever
            // matched.
            derived += e.derives(made.get());
        }
    }
    EXPECT_GE(derived, 1) << "MultiLanguageText derives from Text";
}

// The app's own scenes, built with the app's registry: every layout copy.
class RealScenes : public ::testing::Test {
protected:
    static void CopyScenes(const SceneDir& to) {
        for (const auto& e : std::filesystem::directory_iterator(ScenesDir()))
            std::filesystem::copy_file(e.path(), to.File(e.path().filename().string()));
    }
    static void Visit(GameObject& o, const std::function<void(GameObject&)>& f) {
        // Parent before children. Whatever a layout copy has not built yet is not there to visit,
        // so pending copies must be built first.
        f(o);
        for (const auto& c : o.children()) Visit(*c, f);
    }
};

TEST_F(RealScenes, EveryLayoutCopyLoadsWithEveryNameResolved) {
    SceneLoad load(ScenesDir(), &AppRegistry());
    std::string error;
    auto root = BuildSceneFromFile(load.engine(), ScenesDir() + "/main.json", error);
    ASSERT_NE(root, nullptr) << error;
    // References the scene leaves empty on purpose: a figure without angles may
    // have no unit dropdown, and no code reads the layout selector's fields
    // for per-device canvases.
    std::set<std::string> emptyOnPurpose = {"ControladorCanvas.canvasIpads", "ControladorCanvas.canvasIphones5to8",
                                            "ControladorCanvas.canvasIphonesNuevos"};
    for (const calc::FigureInfo& f : calc::Figures())
        if (!f.hasUnit) emptyOnPurpose.insert(std::string(f.screen.screenClass) + ".gradosORadianes");
    std::vector<std::string> unset, unbound;
    int copies = 0;
    // The copies after the first are built when first shown: build them all.
    for (const auto& top : root->children()) {
        if (top->isLayoutCopy) {
            // Returns an error text, empty when the copy was built. This has to come before the
            // visit, which would otherwise miss the references and buttons inside later copies.
            EXPECT_EQ(top->BuildPending(), "") << top->name();
        }
    }
    Visit(*root, [&](GameObject& o) {
        // Only copies that have children count, so one left unbuilt makes the total differ from
        // `instances`.
        copies += o.isLayoutCopy && !o.children().empty();
        for (const auto& c : o.components()) {
            if (auto* b = dynamic_cast<Button*>(c.get()); b && !b->binding.empty() && !b->onClick)
                unbound.push_back(o.Path());
            // The address is untyped, so the kind is tested first: the cast to RefBase holds only
            // for Ref fields.
            for (const FieldInfo& f : c->classInfo().fields)
                if (f.kind == FieldKind::Ref && !f.classWide && !static_cast<RefBase*>(f.address(c.get()))->isSet() &&
                    !emptyOnPurpose.count(c->classInfo().name + "." + f.name))
                    unset.push_back(o.Path() + " " + c->classInfo().name + "." + f.name);
        }
    });
    std::ifstream in(ScenesDir() + "/main.json");
    const json main = json::parse(in);
    int instances = 0;
    // Counted from the raw file, independently of the loader: each top-level object with an
    // `instance` must turn up as one layout copy.
    for (const auto& o : main["objects"]) instances += o.contains("instance");
    EXPECT_GE(instances, 2);
    EXPECT_EQ(copies, instances);
    EXPECT_TRUE(unbound.empty()) << unbound.front();
    for (const auto& u : unset) ADD_FAILURE() << "unset: " << u;
}

// Mends the first value `pick` accepts, depth first; false when none does.
bool MendFirst(json& j, const std::function<bool(json&)>& pick) {
    // `pick` both tests and changes a value, and the search stops at its first true, so just one
    // place is altered. A json object iterates by sorted key, so the first match need not be the
    // first one in the file.
    if (pick(j)) return true;
    if (j.is_structured())
        for (auto& e : j)
            if (MendFirst(e, pick)) return true;
    return false;
}

TEST_F(RealScenes, AMisspeltNameInAnySceneFileFailsTheLoad) {
    const auto member = [](const char* key, const std::function<void(json&)>& mend) {
        // Both are captured by value, because the parameters are gone by the time the returned
        // function runs.
        return [key, mend](json& j) {
            if (!j.is_object() || !j.contains(key)) return false;
            mend(j[key]);
            return true;
        };
    };
    const auto append = [](json& v) { v = v.get<std::string>() + "x"; };
    // Of the two `results` rows, one keeps the key A and misspells its field, while the other adds
    // a key, x, that is no result.
    const struct {
        const char* file;
        std::function<bool(json&)> mend;
        const char* expected;
    } cases[] = {
        {"ui-escaleno.json", member("role", [](json& v) { v = "valeu"; }), "unknown role \"valeu\""},
        {"ui-menu.json",
         [](json& j) {
             // is_object has to come first, as value() throws on anything but an object.
             if (!j.is_object() || j.value("kind", "") != "button") return false;
             j["kind"] = "buton";
             return true;
         },
         "unknown kind \"buton\""},
        {"ui-circulo.json", member("onClick", append), "onClick names no handler"},
        {"ui-circulo.json", member("values", [](json& v) { v[0] = v[0].get<std::string>() + "x"; }),
         "is no float field of CalcularCirculo"},
        {"ui-rectangulo.json", member("solver", append), "is no class"},
        {"ui-cuadrado.json", member("solved", append), "is no true/false field"},
        {"ui-escaleno.json", member("results", [](json& v) { v["A"] = "resultadoSegundoAreax"; }),
         "is no text field of CalcularEscaleno"},
        {"ui-escaleno.json", member("results", [](json& v) { v["x"] = "resultadoSegundoA"; }),
         "is no result of CalcularEscaleno"},
        {"ui-isosceles.json",
         [](json& j) {
             if (!j.is_string() || j.get<std::string>().find('/') == std::string::npos) return false;
             j = j.get<std::string>() + "x";
             return true;
         },
         "no object at"},
        {"ui-equilatero.json", member("class", append), "unknown class"},
        {"main.json", member("instance", append), "unknown template"},
    };
    for (const auto& c : cases) {
        SceneDir dir;
        // Each row gets a full copy, since main.json draws on the other files; the misspelling
        // goes into the copy and the real scenes stay as they are.
        CopyScenes(dir);
        json scene;
        {
            std::ifstream in(dir.File(c.file));
            scene = json::parse(in);
        }
        // Guards the test itself: once a scene has no such key left, its row would check nothing.
        ASSERT_TRUE(MendFirst(scene, c.mend)) << c.file << ": nothing to misspell";
        dir.Write(c.file, scene.dump(1));
        SceneLoad load(dir.path(), &AppRegistry());
        const Loaded r = load.Build(dir.File("main.json"));
        EXPECT_FALSE(r.ok) << c.file << " " << c.expected;
        EXPECT_NE(r.error.find(c.expected), std::string::npos) << r.error;
        // The load starts at main.json, yet the message must name the file that holds the
        // misspelling.
        EXPECT_NE(r.error.find(c.file), std::string::npos) << r.error;
    }
}

}  // namespace
}  // namespace orv
