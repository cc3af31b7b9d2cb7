#include "calculators/common/explicacion_error.h"

#include <algorithm>

#include "calculators/common/error_sentences.h"
#include "localization/multi_language_manager.h"
#include "platform/engine.h"
#include "platform/ui.h"

namespace orv {

const ClassInfo& ExplicacionError::Class() {
    using C = ExplicacionError;
    static const ClassInfo info =
        ClassBuilder<C>("ExplicacionError") ORV_FIELDS(C, pantalla, calculadora, textError, explicacion).Build();
    return info;
}

namespace {

// The explainers that have started, per engine, to find a field's screen.
struct Explainers {
    explicit Explainers(Engine&) {}
    std::vector<std::weak_ptr<Component>> all;
};

int Language(Engine& engine) { return *MultiLanguageManager::CurrentLanguage(engine); }

}  // namespace

Component* ExplicacionError::Screen() const {
    for (const auto& c : gameObject().components())
        if (c->classInfo().name == calculadora) return c.get();
    return nullptr;
}

GameObject* ExplicacionError::FieldObject(const std::string& name) const {
    Component* screen = Screen();
    const FieldInfo* f = screen ? screen->classInfo().Field(name) : nullptr;
    if (!f || f->kind != FieldKind::Ref || f->refType != "InputField") return nullptr;
    return static_cast<RefBase*>(f->address(screen))->object();
}

std::vector<GameObject*> ExplicacionError::Fields() const {
    std::vector<GameObject*> out;
    Component* screen = Screen();
    if (!screen) return out;
    for (const FieldInfo& f : screen->classInfo().fields)
        if (f.kind == FieldKind::Ref && f.refType == "InputField")
            if (GameObject* o = static_cast<RefBase*>(f.address(screen))->object()) out.push_back(o);
    return out;
}

// The label of a field's row as the screen shows it now.
std::string ExplicacionError::LabelOf(GameObject* field) const {
    if (!field || !field->parent()) return "";
    for (const auto& sibling : field->parent()->children())
        if (sibling.get() != field && sibling->kind == "text")
            if (const Text* t = sibling->Get<Text>()) return t->text();
    return field->name();
}

void ExplicacionError::Start() {
    textError->AddChangedListener([this](const std::string&) { Explain(); });
    for (GameObject* f : Fields())
        if (InputField* in = f->Get<InputField>()) in->AddValueChangedListener([this](const std::string&) { Clear(); });
    engine().ClassState<Explainers>().all.push_back(weak_from_this());
    listening_ = true;
    Clear();
}

void ExplicacionError::OnEnable() {
    // Back on the screen, perhaps in another language.
    if (listening_ && !textError->text().empty()) Explain();
}

void ExplicacionError::Explain() {
    const bool degrees = [&] {
        Component* screen = Screen();
        const bool* f = screen ? BoolFieldOf(*screen, "formatoGrados") : nullptr;
        return !f || *f;
    }();
    const auto e = calc::Explain(
        pantalla, textError->text(), Language(engine()),
        [&](const std::string& name) { return LabelOf(FieldObject(name)); }, degrees);
    if (!e) return Clear();
    std::vector<GameObject*> fields;
    for (const std::string& name : e->fields)
        if (GameObject* o = FieldObject(name)) fields.push_back(o);
    if (e->givenFields)
        for (GameObject* o : Fields())
            if (const InputField* in = o->Get<InputField>(); in && !in->text().empty()) fields.push_back(o);
    Show(e->sentence, fields);
}

void ExplicacionError::Show(const std::string& sentence, const std::vector<GameObject*>& fields) {
    Clear();
    explicacion->SetText(sentence);
    explicacion->gameObject().SetActive(true);
    for (GameObject* f : fields) {
        f->style["outline"] = true;
        marked_.push_back(f);
    }
}

void ExplicacionError::Clear() {
    for (GameObject* f : marked_)
        if (f->style.is_object()) f->style.erase("outline");
    marked_.clear();
    if (!explicacion.isSet()) return;
    explicacion->SetText("");
    explicacion->gameObject().SetActive(false);
}

void ExplicacionError::NotANumber(Engine& engine, GameObject& field) {
    for (const auto& weak : engine.ClassState<Explainers>().all) {
        auto c = weak.lock();
        auto* self = dynamic_cast<ExplicacionError*>(c.get());
        if (!self) continue;
        const std::vector<GameObject*> fields = self->Fields();
        if (std::find(fields.begin(), fields.end(), &field) == fields.end()) continue;
        const InputField* in = field.Get<InputField>();
        self->Show(calc::NotANumberSentence(in ? in->text() : "", self->LabelOf(&field), Language(engine)), {&field});
        return;
    }
}

}  // namespace orv
