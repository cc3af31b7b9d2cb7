#include "history/screen_solve.h"

#include <map>
#include <mutex>
#include <vector>

#include "history/result_link.h"
#include "platform/engine.h"
#include "platform/reflection.h"

namespace orv::history {

namespace {

// The figure's fields of a screen class, looked up once (a press reads them).
struct ScreenFields {
    const FigureInfo* figure = nullptr;
    std::vector<const FieldInfo*> keys;     // by figure->keys; nullptr where the class lacks one
    std::vector<const FieldInfo*> results;  // by figure->results
    // The second view's flag and results (by figure->second->results), when
    // the figure has one.
    const FieldInfo* secondShown = nullptr;
    std::vector<const FieldInfo*> secondResults;
    const FieldInfo* solved = nullptr;   // "calculado"
    const FieldInfo* degrees = nullptr;  // "formatoGrados"
};

// A field of the instance, of `kind`; nullptr when it is not one.
const FieldInfo* InstanceField(const ClassInfo& info, std::string_view name, FieldKind kind) {
    const FieldInfo* field = info.Field(std::string(name));
    return field && field->kind == kind && !field->classWide ? field : nullptr;
}

const ScreenFields& FieldsOf(const ClassInfo& info) {
    static std::mutex mu;
    static std::map<const ClassInfo*, ScreenFields> cache;
    const std::lock_guard<std::mutex> lock(mu);
    auto [it, made] = cache.try_emplace(&info);
    if (!made) return it->second;
    ScreenFields& f = it->second;
    f.figure = FigureOfScreen(info.name);
    if (!f.figure) return f;
    for (const FigureKey& key : f.figure->keys) f.keys.push_back(InstanceField(info, key.field, FieldKind::Ref));
    for (const FigureResult& r : f.figure->results) f.results.push_back(InstanceField(info, r.text, FieldKind::Ref));
    f.solved = InstanceField(info, "calculado", FieldKind::Bool);
    f.degrees = InstanceField(info, "formatoGrados", FieldKind::Bool);
    if (const SecondView* second = f.figure->second) {
        f.secondShown = InstanceField(info, second->shown, FieldKind::Bool);
        for (const FigureResult& r : second->results)
            f.secondResults.push_back(InstanceField(info, r.text, FieldKind::Ref));
    }
    return f;
}

// The text a label or field reference of the instance shows; nullptr when
// the reference is unset or refers to neither.
const std::string* Shown(Component& screen, const FieldInfo* field) {
    if (!field) return nullptr;
    if (field->refType == "Text") {
        const Text* text = static_cast<Ref<Text>*>(field->address(&screen))->get();
        return text ? &text->text() : nullptr;
    }
    if (field->refType == "InputField") {
        const InputField* input = static_cast<Ref<InputField>*>(field->address(&screen))->get();
        return input ? &input->text() : nullptr;
    }
    return nullptr;
}

bool Invoke(Component& component, std::string_view handler) {
    const HandlerInfo* h = component.classInfo().Handler(std::string(handler));
    if (!h || h->classWide || h->takesArgument) return false;
    h->invoke(component, "");
    return true;
}

// The instance of `info` in `copy` (any instance when `copy` is null), else
// the class's single instance.
Component* InstanceIn(Engine& engine, const ClassInfo& info, GameObject* copy) {
    Component* found = nullptr;
    if (copy)
        engine.ForEachComponent([&](Component& c) {
            if (!found && &c.classInfo() == &info && c.gameObject().LayoutCopy() == copy) found = &c;
        });
    if (!found && info.sharedInstance) found = info.sharedInstance();
    return found;
}

GameObject* CopyOf(Engine& engine, GameObject* near) {
    if (near) return near->LayoutCopy();
    GameObject* shown = nullptr;
    engine.ForEachComponent([&](Component& c) {
        GameObject* copy = c.gameObject().LayoutCopy();
        if (!shown && copy && copy->activeSelf()) shown = copy;
    });
    return shown;
}

// How many OpenSolve calls are running (one opens a screen, whose handlers
// might open another).
struct Opening {
    explicit Opening(Engine&) {}
    int depth = 0;
};

}  // namespace

bool OpeningSolve(Engine& engine) { return engine.ClassState<Opening>().depth > 0; }

int ShownTriangle(Component& screen) {
    const ScreenFields& f = FieldsOf(screen.classInfo());
    return f.secondShown && *static_cast<const bool*>(f.secondShown->address(&screen)) ? 2 : 1;
}

NamedTexts ReadTyped(Component& screen) {
    NamedTexts typed;
    const ScreenFields& f = FieldsOf(screen.classInfo());
    if (!f.figure) return typed;
    for (std::size_t i = 0; i < f.keys.size(); ++i)
        if (const std::string* text = Shown(screen, f.keys[i]); text && !text->empty())
            typed.emplace_back(std::string(f.figure->keys[i].key), *text);
    return typed;
}

std::optional<Entry> ReadSolve(Component& screen, NamedTexts typed, std::int64_t timeMs) {
    const ScreenFields& f = FieldsOf(screen.classInfo());
    if (!f.figure || !f.solved || !*static_cast<const bool*>(f.solved->address(&screen))) return std::nullopt;
    Entry e;
    e.figure = std::string(f.figure->id);
    e.inputs = std::move(typed);
    if (f.figure->hasUnit)
        e.unit = !f.degrees || *static_cast<const bool*>(f.degrees->address(&screen)) ? AngleUnit::Degrees
                                                                                      : AngleUnit::Radians;
    e.triangle = ShownTriangle(screen);
    const bool second = e.triangle == 2;
    const std::span<const FigureResult> results = second ? f.figure->second->results : f.figure->results;
    for (std::size_t i = 0; i < results.size(); ++i)
        if (const std::string* text = Shown(screen, (second ? f.secondResults : f.results)[i]); text && !text->empty())
            e.results.emplace_back(std::string(results[i].key), *text);
    e.timeMs = timeMs;
    // A value typed with a tab, or with digits past what an entry holds (a
    // given value shows among the results as typed too), is kept as the
    // number the screen read from it.
    for (NamedTexts* texts : {&e.inputs, &e.results})
        for (auto& [key, text] : *texts)
            if (!StorableText(text))
                if (const std::string number = LinkNumberFromTyped(text, f.figure->reading, screen.engine().culture());
                    !number.empty())
                    text = FieldTextFromLink(number, f.figure->reading, screen.engine().culture());
    return e;
}

Component* FigureScreenNear(Engine& engine, const FigureInfo& figure, GameObject* near) {
    const ClassInfo* info = engine.registry().Find(std::string(figure.screen.screenClass));
    return info ? InstanceIn(engine, *info, CopyOf(engine, near)) : nullptr;
}

std::string OpenSolve(Engine& engine, const FigureInfo& figure, const NamedTexts& inputs, AngleUnit unit,
                      GameObject* near, int triangle) {
    struct Scope {
        int& depth;
        explicit Scope(int& d) : depth(++d) {}
        ~Scope() { --depth; }
    } opening(engine.ClassState<Opening>().depth);
    GameObject* copy = CopyOf(engine, near);
    const ClassInfo* switcherInfo = engine.registry().Find("GestorCanvas");
    Component* switcher = switcherInfo ? InstanceIn(engine, *switcherInfo, copy) : nullptr;
    if (!switcher || !Invoke(*switcher, figure.screen.show))
        return "no screen switcher shows the " + std::string(figure.id);
    Component* screen = FigureScreenNear(engine, figure, near);
    if (!screen) return "no screen for the " + std::string(figure.id);
    if (!Invoke(*screen, figure.screen.clear)) return "the " + std::string(figure.id) + " screen cannot be cleared";
    if (figure.hasUnit && unit != AngleUnit::None)
        if (Dropdown* units = ReferencedBy<Dropdown>(*screen, "gradosORadianes"))
            units->SetValue(unit == AngleUnit::Degrees ? 0 : 1);
    for (const auto& [key, text] : inputs)
        for (const FigureKey& k : figure.keys)
            if (k.key == key)
                if (InputField* field = ReferencedBy<InputField>(*screen, std::string(k.field))) field->SetText(text);
    if (!Invoke(*screen, figure.screen.calculate)) return "the " + std::string(figure.id) + " screen cannot calculate";
    // Data that now fit one triangle leave the first shown.
    if (triangle == 2 && figure.second && !Invoke(*screen, figure.second->show))
        return "the " + std::string(figure.id) + " screen cannot show its second triangle";
    return "";
}

}  // namespace orv::history
