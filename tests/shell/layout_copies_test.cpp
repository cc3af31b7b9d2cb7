// The layout copies of the interface: the first is built with the scene, a
// hidden later one when it is first shown, and either way the copy is the
// same, object for object and value for value.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "app/registry.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/ref.h"
#include "platform/ui.h"

namespace orv {
namespace {

using nlohmann::json;

const char* const kCopies[] = {"canvas1coma3", "canvas1coma6", "canvas1coma8", "canvas2coma07"};

// One field of a component as text: references by the path of what they
// name, the rest as the player shows them.
std::string FieldText(Component& c, const FieldInfo& f) {
    void* at = f.address(&c);
    if (f.kind == FieldKind::Ref) {
        const GameObject* o = static_cast<RefBase*>(at)->object();
        return o ? o->Path() : "null";
    }
    return f.show(at).value_or("unset");
}

// Everything a copy holds, one line per object and component.
void Dump(GameObject& o, std::string& out) {
    out += o.Path() + " " + o.kind + (o.activeSelf() ? " on " : " off ") + o.rect.dump() + o.style.dump() +
           o.metrics.dump() + "\n";
    for (const auto& c : o.components()) {
        out += "  " + c->classInfo().name + (c->awoken() ? " awoken" : "") + (c->enabled() ? " enabled" : "");
        for (const FieldInfo& f : c->classInfo().fields)
            if (!f.classWide) out += " " + f.name + "=" + FieldText(*c, f);
        if (const auto* t = dynamic_cast<Text*>(c.get())) out += " text=" + json(t->text()).dump();
        if (const auto* i = dynamic_cast<InputField*>(c.get())) out += " input=" + json(i->text()).dump();
        if (const auto* d = dynamic_cast<Dropdown*>(c.get()))
            out += " options=" + json(d->OptionTexts()).dump() + " value=" + std::to_string(d->value());
        if (const auto* b = dynamic_cast<Button*>(c.get()))
            out += " binding=" + b->binding + (b->onClick ? " bound" : " unbound");
        out += "\n";
    }
    for (const auto& child : o.children()) Dump(*child, out);
}

struct RealScene {
    explicit RealScene(const json& scene) : log(Log::Sink::Buffer), prefs("", log) {
        services.log = &log;
        services.prefs = &prefs;
        services.systemLanguage = 10;
        services.screenWidth = 1080;
        services.screenHeight = 1920;
        EXPECT_TRUE(engine.LoadSceneJson(scene, "main"));
    }
    std::string Shown(const char* copy) {
        GameObject* o = engine.Find(copy);
        o->SetActive(true);
        std::string out;
        Dump(*o, out);
        return out;
    }
    Log log;
    Prefs prefs;
    Services services;
    Engine engine{services, AppRegistry(), ORV_SCENES_DIR};
};

json MainScene() {
    std::ifstream in(std::string(ORV_SCENES_DIR) + "/main.json");
    return json::parse(in);
}

// The scene with `copy` moved to the front of the copies, so that it is the
// one built with the scene.
json WithCopyFirst(json scene, const std::string& copy) {
    json& objects = scene["objects"];
    for (size_t i = 0; i < objects.size(); ++i)
        if (objects[i]["name"] == copy) {
            json moved = objects[i];
            objects.erase(objects.begin() + static_cast<std::ptrdiff_t>(i));
            objects.insert(objects.begin() + 1, moved);  // after the layout selector
            break;
        }
    return scene;
}

TEST(LayoutCopies, OnlyTheFirstCopyAndTheShownOneAreBuilt) {
    RealScene app(MainScene());
    // A 1080 x 1920 screen shows the 16:9 copy.
    for (const char* copy : kCopies) {
        const GameObject* o = app.engine.Find(copy);
        ASSERT_NE(o, nullptr) << copy;
        const bool built = std::string(copy) == "canvas1coma3" || std::string(copy) == "canvas1coma8";
        EXPECT_EQ(o->buildPending(), !built) << copy;
        EXPECT_EQ(o->children().empty(), !built) << copy;
    }
}

TEST(LayoutCopies, ACopyBuiltWhenFirstShownEqualsOneBuiltWithTheScene) {
    const json scene = MainScene();
    for (const char* copy : kCopies) {
        RealScene later(scene);
        RealScene atLoad(WithCopyFirst(scene, copy));
        EXPECT_EQ(later.Shown(copy), atLoad.Shown(copy)) << copy;
        EXPECT_EQ(later.engine.Find(copy)->children().size(), atLoad.engine.Find(copy)->children().size());
        for (const RealScene* app : {&later, &atLoad})
            for (const LogLine& line : app->log.Pending()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
    }
}

}  // namespace
}  // namespace orv
