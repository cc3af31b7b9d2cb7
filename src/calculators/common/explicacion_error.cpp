/*
 * Turns a calculator screen's failures into a visible sentence and outlined fields. Two paths lead
 * to Show: a change of the error line runs Explain, which looks the code up in the sentence
 * tables, and a failed field parse calls the static NotANumber, which searches the engine's
 * registered explainers for the one owning the field. The screen's fields are reached through
 * reflection by class and field name, so renaming either breaks the link without a compile error.
 * Start has to run first, since it attaches the listeners and registers the explainer.
 */
#include "calculators/common/explicacion_error.h"

#include <algorithm>
#include <map>
#include <utility>

#include "calculators/common/error_sentences.h"
#include "localization/multi_language_manager.h"
#include "platform/engine.h"
#include "platform/numbers.h"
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
    // Weak pointers, so the list keeps no explainer alive; expired entries stay in it and are
    // skipped by NotANumber.
    std::vector<std::weak_ptr<ExplicacionError>> all;
    // Per field: the text it was given by a rewrite, and the one typed before.
    std::map<const GameObject*, std::pair<std::string, std::string>> typed;
};

int Language(Engine& engine) { return *MultiLanguageManager::CurrentLanguage(engine); }

}  // namespace

// Matches by class name among the components of this same object; with no match, the field lookups
// return nothing and no field gets outlined.
Component* ExplicacionError::Screen() const {
    for (const auto& c : gameObject().components())
        if (c->classInfo().name == calculadora) return c.get();
    return nullptr;
}

GameObject* ExplicacionError::FieldObject(const std::string& name) const {
    Component* screen = Screen();
    const FieldInfo* f = screen ? screen->classInfo().Field(name) : nullptr;
    // The kind and type test has to precede the cast below, which is valid only for a reference
    // field.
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

// The screen class's name for a field object.
std::string ExplicacionError::FieldName(const GameObject* field) const {
    Component* screen = Screen();
    if (!screen) return "";
    for (const FieldInfo& f : screen->classInfo().fields)
        if (f.kind == FieldKind::Ref && f.refType == "InputField" &&
            static_cast<RefBase*>(f.address(screen))->object() == field)
            return f.name;
    return "";
}

void ExplicacionError::Start() {
    textError->AddChangedListener([this](const std::string&) { Explain(); });
    // A rewrite by the decimal comma rule also fires this listener, but it happens before the
    // parse, so a sentence from a failed parse is shown afterwards and stays.
    for (GameObject* f : Fields())
        if (InputField* in = f->Get<InputField>()) in->AddValueChangedListener([this](const std::string&) { Clear(); });
    engine().ClassState<Explainers>().all.push_back(std::static_pointer_cast<ExplicacionError>(shared_from_this()));
    listening_ = true;
    Clear();
}

void ExplicacionError::OnEnable() {
    // Back on the screen, perhaps in another language.
    if (listening_ && !textError->text().empty()) Explain();
}

void ExplicacionError::Explain() {
    // A screen without a formatoGrados field counts as working in degrees.
    const bool degrees = [&] {
        Component* screen = Screen();
        const bool* f = screen ? BoolFieldOf(*screen, "formatoGrados") : nullptr;
        return !f || *f;
    }();
    // An empty or unreadable field is not zero, so a row that requires zeros is not chosen because
    // of a blank.
    const auto isZero = [&](const std::string& name) {
        const GameObject* o = FieldObject(name);
        const InputField* in = o ? o->Get<InputField>() : nullptr;
        const auto v = in ? ParseNumber(in->text()) : std::nullopt;
        return v && *v == 0.0f;
    };
    const auto e = calc::Explain(pantalla, textError->text(), Language(engine()), degrees, isZero);
    // An emptied error line or an unknown code lands here and removes the previous sentence.
    if (!e) return Clear();
    std::vector<GameObject*> fields;
    for (const std::string& name : e->fields)
        if (GameObject* o = FieldObject(name)) fields.push_back(o);
    // The row names no fields in this case, so the outlined ones are those holding text now.
    if (e->givenFields)
        for (GameObject* o : Fields())
            if (const InputField* in = o->Get<InputField>(); in && !in->text().empty()) fields.push_back(o);
    Show(e->sentence, fields);
}

void ExplicacionError::Show(const std::string& sentence, const std::vector<GameObject*>& fields) {
    // Clearing first removes outlines of the previous error that the new one does not concern.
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
    // Checked after the outlines are removed, so they go even when no sentence text is assigned.
    if (!explicacion.isSet()) return;
    explicacion->SetText("");
    explicacion->gameObject().SetActive(false);
}

void ExplicacionError::NotANumber(Engine& engine, GameObject& field, bool beyondRange) {
    Explainers& state = engine.ClassState<Explainers>();
    for (const auto& weak : state.all) {
        const auto self = weak.lock();
        if (!self) continue;
        const std::vector<GameObject*> fields = self->Fields();
        if (std::find(fields.begin(), fields.end(), &field) == fields.end()) continue;
        const int language = Language(engine);
        // If the table yields no sentence for this code, control falls through to the ordinary
        // not-a-number wording.
        if (beyondRange) {
            // The figure screens' own sentence for values too large to compute.
            if (const auto e = calc::Explain("every figure", "ERR ∞ ", language, true))
                return self->Show(e->sentence, {&field});
        }
        const InputField* in = field.Get<InputField>();
        std::string text = in ? in->text() : "";
        // The recorded text is used only while the field still holds the rewrite: with "1.5x"
        // stored for "1,5x", the quote is "1,5x", but after an edit to "2x" it is "2x".
        if (const auto it = state.typed.find(&field); it != state.typed.end() && it->second.first == text)
            text = it->second.second;
        self->Show(calc::NotANumberSentence(text, self->pantalla, self->FieldName(&field), language), {&field});
        return;
    }
}

void ExplicacionError::Typed(Engine& engine, GameObject& field, const std::string& typed) {
    const InputField* in = field.Get<InputField>();
    if (!in) return;
    // Reads the field after its rewrite and replaces any earlier record for it.
    engine.ClassState<Explainers>().typed[&field] = {in->text(), typed};
}

}  // namespace orv
