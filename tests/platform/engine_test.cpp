// Engine rules: lifecycle order, value-changed re-entrancy, unset references,
// single-instance records, queries and scene loading errors.
#include "platform/engine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/scene_loader.h"
#include "support/temp_dir.h"

namespace orv {
namespace {

using nlohmann::json;

// Loads small scenes into a real Engine and checks the order of events, the state of the objects
// and the logged errors. Probe components append their lifecycle calls to a list owned by the
// EngineTest fixture and reached through this pointer, which is set only while such a fixture
// lives. EngineTest mostly loads scenes from JSON values in memory; SceneIncludes writes scene
// files to a temporary folder and loads them by name. A failed load returns false and leaves its
// reason in the log, so tests check both.
std::vector<std::string>* g_calls = nullptr;

// Records its lifecycle calls as "name:Call".
class Probe : public Component {
public:
    // The names given here are the ones scenes use: field names as keys under "fields", handler
    // names after "Probe." in an onClick binding. The local static is built on the first call and
    // then reused.
    static const ClassInfo& Class() {
        static const ClassInfo info = ClassBuilder<Probe>("Probe")
                                          .Field("label", &Probe::label)
                                          .Field("target", &Probe::target)
                                          .Field("missing", &Probe::missing)
                                          .Field("field", &Probe::field)
                                          .Field("other", &Probe::other)
                                          .Handler("ShowTargetThenMissing", &Probe::ShowTargetThenMissing)
                                          .Handler("Take", &Probe::Take)
                                          .Shared(&Probe::sharedInstance)
                                          .Build();
        return info;
    }
    // Being weak, it does not keep the component alive, so it expires when the scene that holds
    // the component is dropped.
    static std::weak_ptr<Probe> sharedInstance;

    void Awake() override {
        // Recorded before the target is shown, so the calls of the target come after this Awake in
        // the list.
        Record("Awake");
        // The first claimant stays: a second Probe leaves the pointer unchanged and lives on
        // beside the first.
        ClaimSharedInstance(sharedInstance, this);
        // Like the layout selector: showing an object from Awake.
        if (target && label == "activator") target->SetActive(true);
    }
    void OnEnable() override { Record("OnEnable"); }
    void Start() override { Record("Start"); }
    void OnDisable() override { Record("OnDisable"); }

    // Built to fail halfway. The first step takes effect, the second fails when missing is unset,
    // and the label then shows whether the third step was reached.
    void ShowTargetThenMissing() {
        target->SetActive(true);
        missing->SetActive(true);
        label = "not reached";
    }
    void Take(const std::string& argument) { label = "took " + argument; }

    std::string label;
    Ref<GameObject> target;
    Ref<GameObject> missing;
    Ref<InputField> field;
    Ref<InputField> other;

private:
    void Record(const char* what) {
        // The label comes from the scene and is already filled in when Awake runs, which is why
        // even the first entry reads "a1:Awake".
        if (g_calls) g_calls->push_back(label + ":" + what);
    }
};
std::weak_ptr<Probe> Probe::sharedInstance;

class EngineTest : public ::testing::Test {
protected:
    // The members, engine_ included, are constructed before this body runs. The services and the
    // registry are therefore filled in after the engine received them, but before a test loads a
    // scene.
    EngineTest() : log_(Log::Sink::Buffer), prefs_("", log_) {
        services_.log = &log_;
        services_.prefs = &prefs_;
        registry_.Add(Probe::Class());
        g_calls = &calls_;
    }
    // calls_ is declared last and so is destroyed before engine_. Clearing the pointer here, ahead
    // of both, keeps a Probe that records during the engine's teardown from writing into a dead
    // list.
    ~EngineTest() override { g_calls = nullptr; }

    // Builds the JSON of one component: Probe("p", {{"target", "T"}}) gives class Probe with the
    // fields target "T" and label "p". Inside the fixture this function hides the class of the
    // same name, so tests write "class Probe" where they need the type.
    static json Probe(const std::string& label, json fields = json::object()) {
        fields["label"] = label;
        return {{"class", "Probe"}, {"fields", fields}};
    }

    // The name "test" turns up in load errors as "Scene test", which the malformed scenes are
    // checked for.
    bool Load(const json& scene) { return engine_.LoadSceneJson(scene, "test"); }

    // Joins the errors of one Take, one per line. Entries of other levels in that batch are
    // dropped, so a test that needs them has to call Take itself.
    std::string Errors() {
        std::string s;
        for (const auto& l : log_.Take())
            if (l.level == LogLevel::Error) s += l.text + "\n";
        return s;
    }

    // The order matters: prefs_ is given log_, and engine_ is given services_ and registry_, so
    // these come first and are destroyed after their users.
    Log log_;
    Prefs prefs_;
    Services services_;
    Registry registry_;
    Engine engine_{services_, registry_, "/nonexistent"};
    std::vector<std::string> calls_;
};

TEST_F(EngineTest, LifecycleRunsAwakeEnableThenStartInSceneOrder) {
    ASSERT_TRUE(Load({{"objects",
                       {{{"name", "A"}, {"components", {Probe("a1"), Probe("a2")}}},
                        {{"name", "B"}, {"components", {Probe("b")}}},
                        {{"name", "Hidden"}, {"active", false}, {"components", {Probe("h")}}}}}}));
    // Awake and OnEnable run as a pair for one component before the next one wakes; the Start
    // calls follow once all are awake. All of this happens within the load, without a Frame, and
    // the hidden object adds nothing.
    EXPECT_EQ(calls_, (std::vector<std::string>{"a1:Awake", "a1:OnEnable", "a2:Awake", "a2:OnEnable", "b:Awake",
                                                "b:OnEnable", "a1:Start", "a2:Start", "b:Start"}));
}

// The component sits on a child whose own active flag is not turned off. It is the hidden parent
// that keeps it asleep, so showing the parent has to wake it.
TEST_F(EngineTest, ObjectShownLaterWakesInsideTheCallAndStartsNextFrame) {
    ASSERT_TRUE(Load({{"objects",
                       {{{"name", "Hidden"},
                         {"active", false},
                         {"children", {{{"name", "Child"}, {"components", {Probe("h")}}}}}}}}}));
    EXPECT_TRUE(calls_.empty()) << "a component that was never active has not woken";
    GameObject* hidden = engine_.Find("Hidden");
    hidden->SetActive(true);
    EXPECT_EQ(calls_, (std::vector<std::string>{"h:Awake", "h:OnEnable"}));
    engine_.Frame();
    EXPECT_EQ(calls_.back(), "h:Start");

    // Drops the first wake-up, so the list below holds just the effects of one hide and one show.
    calls_.clear();
    hidden->SetActive(false);
    hidden->SetActive(false);  // already hidden: nothing
    hidden->SetActive(true);
    engine_.Frame();
    EXPECT_EQ(calls_, (std::vector<std::string>{"h:OnDisable", "h:OnEnable"})) << "Awake and Start run once";
}

TEST_F(EngineTest, ObjectShownFromAwakeStartsBeforeTheFirstFrame) {
    ASSERT_TRUE(Load({{"objects",
                       {{{"name", "Selector"}, {"components", {Probe("activator", {{"target", "/Layout"}})}}},
                        {{"name", "Layout"}, {"active", false}, {"components", {Probe("screen")}}}}}}));
    // Showing Layout inside the activator's Awake nests the screen's Awake and OnEnable between
    // the activator's own two calls. Both Start calls still wait for the end of the wake-up and
    // run within the load.
    EXPECT_EQ(calls_, (std::vector<std::string>{"activator:Awake", "screen:Awake", "screen:OnEnable",
                                                "activator:OnEnable", "activator:Start", "screen:Start"}));
}

TEST_F(EngineTest, ValueChangedFiresInsideTheWriteAndReentersOtherFields) {
    ASSERT_TRUE(Load({{"objects",
                       {{{"name", "F1"}, {"kind", "input"}},
                        {{"name", "F2"}, {"kind", "input"}},
                        {{"name", "P"}, {"components", {Probe("p", {{"field", "F1"}, {"other", "F2"}})}}}}}}));
    auto* p = engine_.FindAllActive<class Probe>().at(0);
    std::vector<std::string> events;
    // Both listeners capture local variables by reference, so the writes that trigger them must
    // stay inside this test.
    p->field->AddValueChangedListener([&](const std::string& t) {
        events.push_back("f1=" + t);
        p->other->SetText("echo " + t);  // re-enters F2's listener before returning
        events.push_back("f1 done");
    });
    p->other->AddValueChangedListener([&](const std::string& t) { events.push_back("f2=" + t); });

    p->field->SetText("3");
    // "f2=echo 3" stands between the two f1 entries because F2's listener runs inside SetText, not
    // after F1's listener has returned.
    EXPECT_EQ(events, (std::vector<std::string>{"f1=3", "f2=echo 3", "f1 done"}));
    events.clear();
    p->field->SetText("3");
    EXPECT_TRUE(events.empty()) << "writing the same text raises nothing";
    p->other->SetText("echo 3");
    EXPECT_TRUE(events.empty());
}

TEST_F(EngineTest, UnsetReferenceIsLoggedAndEarlierChangesStay) {
    // The null for missing is a valid field value: the scene loads, and the reference fails only
    // when it is used.
    ASSERT_TRUE(Load({{"objects",
                       {{{"name", "T"}, {"active", false}},
                        {{"name", "P"}, {"components", {Probe("p", {{"target", "T"}, {"missing", nullptr}})}}},
                        {{"name", "Go"}, {"kind", "button"}, {"onClick", "Probe.ShowTargetThenMissing"}}}}}));
    // Discards what the load logged, so that the error checked below comes from the press.
    log_.Take();
    engine_.Find("Go")->Get<Button>()->Press();
    EXPECT_TRUE(engine_.Find("T")->activeSelf()) << "the change before the failure stays";
    EXPECT_NE(Errors().find("Probe.missing"), std::string::npos);
    // Still "p" and not "not reached": the handler ended at its second step.
    EXPECT_EQ(engine_.FindAllActive<class Probe>().at(0)->label, "p");
}

// A binding may name an argument for a handler that takes one: each of a
// list's rows passes its number.
TEST_F(EngineTest, AButtonPassesTheArgumentItsBindingNames) {
    ASSERT_TRUE(Load({{"objects",
                       {{{"name", "P"}, {"components", {Probe("p")}}},
                        {{"name", "Row3"}, {"kind", "button"}, {"onClick", "Probe.Take 3"}},
                        {{"name", "Named"}, {"kind", "button"}, {"onClick", "Probe.Take two words"}}}}}));
    auto* probe = engine_.FindAllActive<class Probe>().at(0);
    // The binding splits at its first space: "Probe.Take 3" runs Take with "3", and "Probe.Take
    // two words" runs it with "two words".
    engine_.Find("Row3")->Get<Button>()->Press();
    EXPECT_EQ(probe->label, "took 3");
    engine_.Find("Named")->Get<Button>()->Press();
    EXPECT_EQ(probe->label, "took two words") << "the rest of the binding is the argument";
    // The button keeps the binding as written, argument included.
    EXPECT_EQ(engine_.Find("Row3")->Get<Button>()->binding, "Probe.Take 3");
}

TEST_F(EngineTest, SharedInstanceKeepsTheFirstAndEmptiesAfterReload) {
    ASSERT_TRUE(Load({{"objects",
                       {{{"name", "First"}, {"components", {Probe("first")}}},
                        {{"name", "Second"}, {"components", {Probe("second")}}}}}}));
    ASSERT_FALSE(Probe::sharedInstance.expired());
    EXPECT_EQ(Probe::sharedInstance.lock()->label, "first");
    EXPECT_EQ(engine_.FindAllActive<class Probe>().size(), 2u) << "the second one is not destroyed";

    // Loading another scene drops the components of the former one. Nobody resets the shared
    // pointer; it expires because its target is gone.
    ASSERT_TRUE(Load({{"objects", json::array()}}));
    EXPECT_TRUE(Probe::sharedInstance.expired());
}

TEST_F(EngineTest, FindAllActiveSkipsHiddenObjects) {
    ASSERT_TRUE(Load({{"objects",
                       {{{"name", "A"}, {"kind", "text"}},
                        {{"name", "H"}, {"active", false}, {"children", {{{"name", "B"}, {"kind", "text"}}}}},
                        {{"name", "C"}, {"kind", "text"}}}}}));
    // A and C count. B is active itself but sits under the hidden H, so it joins only once H is
    // shown, making three.
    EXPECT_EQ(engine_.FindAllActive<Text>().size(), 2u);
    engine_.Find("H")->SetActive(true);
    EXPECT_EQ(engine_.FindAllActive<Text>().size(), 3u);
}

TEST_F(EngineTest, DropdownRaisesOnlyOnAChange) {
    ASSERT_TRUE(Load({{"objects", {{{"name", "D"}, {"kind", "dropdown"}, {"options", {"x", "y"}}}}}}));
    auto* d = engine_.Find("D")->Get<Dropdown>();
    std::vector<int> seen;
    d->AddValueChangedListener([&](int v) { seen.push_back(v); });
    d->SetValue(0);
    d->SetValue(1);
    d->SetValue(1);
    // The dropdown starts at 0, so the first write changes nothing; the second raises 1, and the
    // third repeats it without an event.
    EXPECT_EQ(seen, std::vector<int>{1});
}

TEST_F(EngineTest, TemplateInstancesResolveReferencesInTheirOwnCopy) {
    json tpl = {{{"name", "Canvas"}, {"active", false}},
                {{"name", "S"}, {"components", {Probe("s", {{"target", "Canvas"}})}}},
                {{"name", "Go"}, {"kind", "button"}, {"onClick", "Probe.ShowTargetThenMissing"}}};
    ASSERT_TRUE(Load({{"templates", {{"ui", tpl}}},
                      {"objects", {{{"name", "L1"}, {"instance", "ui"}}, {{"name", "L2"}, {"instance", "ui"}}}}}));
    // Both copies name their target just "Canvas". Had the reference or the binding been resolved
    // across the whole scene, this press could have shown the canvas of L1.
    engine_.Find("L2/Go")->Get<Button>()->Press();
    EXPECT_FALSE(engine_.Find("L1/Canvas")->activeSelf());
    EXPECT_TRUE(engine_.Find("L2/Canvas")->activeSelf());
    EXPECT_TRUE(engine_.Find("L1")->isLayoutCopy);
}

TEST_F(EngineTest, SceneNamesCannotLeaveTheScenesFolder) {
    for (const char* bad : {"../etc/passwd", "a/b", "", "main.json", "x y"}) {
        EXPECT_FALSE(Engine::IsValidSceneName(bad)) << bad;
        // A bad name is logged inside the call, with no Frame needed. A well-formed name is
        // accepted here and fails only when the scene is loaded, as with "absent" further down.
        engine_.LoadScene(bad);
        EXPECT_NE(Errors().find("not a scene name"), std::string::npos) << bad;
    }
    EXPECT_TRUE(Engine::IsValidSceneName("Main_2-b"));
}

TEST_F(EngineTest, PostedCallbacksRunOnTheNextFrame) {
    ASSERT_TRUE(Load({{"objects", json::array()}}));
    int runs = 0;
    engine_.Post([&] {
        ++runs;
        // A callback posted while callbacks run waits for the following frame. If it ran in the
        // same one, a callback that posts itself again would never let the frame end.
        engine_.Post([&] { ++runs; });
    });
    EXPECT_EQ(runs, 0);
    engine_.Frame();
    EXPECT_EQ(runs, 1);
    engine_.Frame();
    EXPECT_EQ(runs, 2);
}

// The name only labels a failing case in the test output; the check itself rests on the expected
// part of the message.
struct BadScene {
    const char* name;
    json scene;
    const char* expected;  // part of the error message
};

TEST_F(EngineTest, MalformedScenesGiveAClearErrorNamingThePlace) {
    // Each scene has one thing wrong, so the message can be tied to it. Three binding cases differ
    // only in the argument: "Probe.Take" without one matches no handler,
    // "Probe.ShowTargetThenMissing 1" gives one to a handler that takes none, and "Probe.Take "
    // has the space but nothing after it.
    const BadScene cases[] = {
        {"not an object", json::array(), "top level"},
        {"unknown class",
         {{"objects", {{{"name", "X"}, {"components", {{{"class", "Nope"}}}}}}}},
         "unknown class \"Nope\""},
        {"bad path",
         {{"objects", {{{"name", "X"}, {"components", {Probe("p", {{"target", "Nowhere"}})}}}}}},
         "no object at \"Nowhere\""},
        {"wrong kind",
         {{"objects", {{{"name", "T"}}, {{"name", "X"}, {"components", {Probe("p", {{"field", "T"}})}}}}}},
         "has no InputField"},
        {"unknown field",
         {{"objects", {{{"name", "X"}, {"components", {Probe("p", {{"bogus", 1}})}}}}}},
         "no field \"bogus\""},
        {"bad binding",
         {{"objects", {{{"name", "B"}, {"kind", "button"}, {"onClick", "Probe.Nope"}}}}},
         "onClick names no handler"},
        {"an argument missing",
         {{"objects", {{{"name", "B"}, {"kind", "button"}, {"onClick", "Probe.Take"}}}}},
         "onClick names no handler \"Probe.Take\""},
        {"an argument too many",
         {{"objects", {{{"name", "B"}, {"kind", "button"}, {"onClick", "Probe.ShowTargetThenMissing 1"}}}}},
         "Probe.ShowTargetThenMissing takes no argument"},
        {"an empty argument",
         {{"objects", {{{"name", "B"}, {"kind", "button"}, {"onClick", "Probe.Take "}}}}},
         "has an empty argument"},
        {"nameless", {{"objects", {{{"kind", "text"}}}}}, "objects[0]"},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(Load(c.scene)) << c.name;
        // Taken once into a variable, because both checks below need the same batch of log
        // entries.
        const std::string errors = Errors();
        EXPECT_NE(errors.find("Scene test"), std::string::npos) << c.name << ": " << errors;
        EXPECT_NE(errors.find(c.expected), std::string::npos) << c.name << ": " << errors;
        // No scene was loaded before these, so a failed load must leave no root, not even a
        // half-built one.
        EXPECT_EQ(engine_.root(), nullptr);
    }
}

// A scenes folder of its own, in a temporary folder, and an engine that reads
// its scenes from there.
class SceneIncludes : public ::testing::Test {
protected:
    SceneIncludes() : prefs_("", log_) {
        services_.log = &log_;
        services_.prefs = &prefs_;
    }

    // Writes the scene file `name` with these objects (a JSON list).
    void Write(const std::string& name, const char* objects) {
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete before the engine reads it.
        std::ofstream(tmp_.path() + "/" + name + ".json") << R"({"objects": )" << objects << "}";
    }
    // The loaded scene's top objects' names, in order.
    std::string TopNames() {
        // Joined without a separator, which stays readable because these tests use names of one
        // letter.
        std::string names;
        for (const auto& c : engine_.root()->children()) names += c->name();
        return names;
    }

    // Declared first because the engine takes its path, and destroyed last, so the folder outlives
    // the engine that reads from it.
    const test::TempDir tmp_{"orvandel-scenes"};
    Log log_;
    Prefs prefs_;
    Services services_;
    // Left empty: scenes in this fixture can use object kinds such as text, but not the Probe
    // component.
    Registry registry_;
    Engine engine_{services_, registry_, tmp_.path()};
};

TEST_F(SceneIncludes, IncludedFilesAddTheirObjectsInPlace) {
    Write("part", R"([{"name": "B", "kind": "text", "text": "from part"}, {"name": "C"}])");
    Write(
        "main",
        R"([{"name": "A"}, {"include": "part"}, {"name": "D"}, {"name": "E", "children": [{"include": "../part"}]}])");
    // The bad include sits in the children of E, yet the whole scene is refused, not just that
    // entry.
    EXPECT_FALSE(engine_.LoadSceneNow("main")) << "an include name cannot leave the folder";
    Write("main", R"([{"name": "A"}, {"include": "part"}, {"name": "D"}])");
    ASSERT_TRUE(engine_.LoadSceneNow("main"));
    // B and C take the place of the include entry, between A and D.
    EXPECT_EQ(TopNames(), "ABCD");
    EXPECT_EQ(engine_.Find("B")->Get<Text>()->text(), "from part");
}

nlohmann::json MadePart() {
    return {{"objects", {{{"name", "M"}}, {{"include", "part"}}, {{"name", "N"}, {"kind", "text"}, {"text", "made"}}}}};
}
// Registered during static initialization, before the tests run, and for the whole test program.
// The name is thereby taken, so registering it again throws.
const SceneFileRegistration kMadePart("made-part", &MadePart);

// A made scene file stands for a file of its name: it is included in place,
// includes files itself, and a file of the same name in the folder is not read.
TEST_F(SceneIncludes, AMadeFileIsIncludedAsAFileWouldBe) {
    Write("part", R"([{"name": "B"}])");
    Write("made-part", R"([{"name": "X"}])");
    Write("main", R"([{"name": "A"}, {"include": "made-part"}, {"name": "D"}])");
    ASSERT_TRUE(engine_.LoadSceneNow("main"));
    // A comes first, then the made file gives M, the B of its own include, and N, then D follows.
    // An X would mean that the file in the folder had been read.
    EXPECT_EQ(TopNames(), "AMBND");
    EXPECT_EQ(engine_.Find("N")->Get<Text>()->text(), "made");
    EXPECT_THROW(SceneFileRegistration("made-part", &MadePart), std::logic_error);
}

TEST_F(EngineTest, MissingOrBrokenSceneFileIsLoggedNotThrown) {
    EXPECT_FALSE(engine_.LoadSceneNow("absent"));
    EXPECT_NE(Errors().find("cannot be read"), std::string::npos);
}

TEST_F(EngineTest, ASceneThatCannotLoadLeavesTheCurrentOneRunning) {
    ASSERT_TRUE(Load({{"objects", {{{"name", "Kept"}, {"kind", "text"}}}}}));
    engine_.LoadScene("absent");
    // LoadScene only requests the change; the file is read during the frame, so the error appears
    // after this call.
    engine_.Frame();
    EXPECT_NE(Errors().find("cannot be read"), std::string::npos);
    ASSERT_NE(engine_.Find("Kept"), nullptr);
    EXPECT_TRUE(engine_.Find("Kept")->activeInHierarchy());
    // The same rule holds for a direct load whose JSON is readable but malformed: the running
    // scene is replaced only by one that loads.
    EXPECT_FALSE(engine_.LoadSceneJson({{"objects", "not a list"}}, "broken"));
    EXPECT_NE(engine_.Find("Kept"), nullptr);
}

}  // namespace
}  // namespace orv
