#include "history/screen_solve.h"

#include "platform/engine.h"
#include "platform/reflection.h"

namespace orv::history {

namespace {

template <class T>
T* RefField(Component& screen, std::string_view name) {
    const FieldInfo* field = screen.classInfo().Field(std::string(name));
    if (!field || field->kind != FieldKind::Ref || field->classWide) return nullptr;
    return static_cast<Ref<T>*>(field->address(&screen))->get();
}

const bool* BoolField(Component& screen, const char* name) {
    const FieldInfo* field = screen.classInfo().Field(name);
    if (!field || field->kind != FieldKind::Bool || field->classWide) return nullptr;
    return static_cast<const bool*>(field->address(&screen));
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

}  // namespace

NamedTexts ReadTyped(Component& screen) {
    NamedTexts typed;
    if (const FigureInfo* figure = FigureOfScreen(screen.classInfo().name))
        for (const FigureKey& key : figure->keys)
            if (const InputField* field = RefField<InputField>(screen, key.field); field && !field->text().empty())
                typed.emplace_back(std::string(key.key), field->text());
    return typed;
}

std::optional<Entry> ReadSolve(Component& screen, NamedTexts typed, std::int64_t timeMs) {
    const FigureInfo* figure = FigureOfScreen(screen.classInfo().name);
    if (!figure) return std::nullopt;
    const bool* solved = BoolField(screen, "calculado");
    if (!solved || !*solved) return std::nullopt;
    Entry e;
    e.figure = std::string(figure->id);
    e.inputs = std::move(typed);
    if (figure->hasUnit) {
        const bool* degrees = BoolField(screen, "formatoGrados");
        e.unit = !degrees || *degrees ? AngleUnit::Degrees : AngleUnit::Radians;
    }
    for (const FigureResult& result : figure->results) {
        const FieldInfo* field = screen.classInfo().Field(std::string(result.text));
        const std::string* shown = nullptr;
        if (field && field->refType == "Text")
            if (const Text* text = RefField<Text>(screen, result.text)) shown = &text->text();
        if (field && field->refType == "InputField")
            if (const InputField* input = RefField<InputField>(screen, result.text)) shown = &input->text();
        if (shown && !shown->empty()) e.results.emplace_back(std::string(result.key), *shown);
    }
    e.timeMs = timeMs;
    return e;
}

Component* FigureScreenNear(Engine& engine, const FigureInfo& figure, GameObject* near) {
    const ClassInfo* info = engine.registry().Find(std::string(figure.screen.screenClass));
    return info ? InstanceIn(engine, *info, CopyOf(engine, near)) : nullptr;
}

std::string OpenSolve(Engine& engine, const FigureInfo& figure, const NamedTexts& inputs, AngleUnit unit,
                      GameObject* near) {
    GameObject* copy = CopyOf(engine, near);
    const ClassInfo* switcherInfo = engine.registry().Find("GestorCanvas");
    Component* switcher = switcherInfo ? InstanceIn(engine, *switcherInfo, copy) : nullptr;
    if (!switcher || !Invoke(*switcher, figure.screen.show))
        return "no screen switcher shows the " + std::string(figure.id);
    Component* screen = FigureScreenNear(engine, figure, near);
    if (!screen) return "no screen for the " + std::string(figure.id);
    if (!Invoke(*screen, figure.screen.clear)) return "the " + std::string(figure.id) + " screen cannot be cleared";
    if (figure.hasUnit && unit != AngleUnit::None)
        if (Dropdown* units = RefField<Dropdown>(*screen, "gradosORadianes"))
            units->SetValue(unit == AngleUnit::Degrees ? 0 : 1);
    for (const auto& [key, text] : inputs)
        for (const FigureKey& k : figure.keys)
            if (k.key == key)
                if (InputField* field = RefField<InputField>(*screen, k.field)) field->SetText(text);
    if (!Invoke(*screen, figure.screen.calculate)) return "the " + std::string(figure.id) + " screen cannot calculate";
    return "";
}

}  // namespace orv::history
