/*
 * Carries out the writes and reads of the UI components that go beyond one field. Each setter
 * drops an equal value, stores a new one, then calls the listeners in the order they were added,
 * each through the engine's Guard with a label naming the object. Dropdown options and button
 * captions are read from the direct children at each call, so they follow the labels' current
 * texts.
 */
#include "platform/ui.h"

#include "platform/engine.h"

namespace orv {

void Text::SetText(std::string t) {
    if (t == text_) return;
    text_ = std::move(t);
    for (size_t i = 0; i < listeners_.size(); ++i) {
        // The copy keeps the function alive if the listener registers another and the vector
        // reallocates. The text is copied too, so a nested SetText cannot change the argument of a
        // running listener.
        Listener l = listeners_[i];
        const std::string now = text_;
        engine().Guard([this] { return "text changed of " + gameObject().name(); }, [&] { l(now); });
    }
}

void InputField::SetText(const std::string& t) {
    if (t == text_) return;
    text_ = t;
    // Index loop: a listener may register another one while we run.
    for (size_t i = 0; i < listeners_.size(); ++i) {
        Listener l = listeners_[i];
        const std::string now = text_;
        engine().Guard([this] { return "value changed of " + gameObject().name(); }, [&] { l(now); });
    }
}

void Dropdown::SetValue(int v) {
    if (v == value_) return;
    value_ = v;
    for (size_t i = 0; i < listeners_.size(); ++i) {
        Listener l = listeners_[i];
        // After a nested SetValue the remaining listeners get the newer index.
        engine().Guard([this] { return "value changed of " + gameObject().name(); }, [&] { l(value_); });
    }
}

namespace {
std::vector<const Text*> ChildTexts(const GameObject& o) {
    std::vector<const Text*> out;
    for (const auto& c : o.children())
        if (const Text* t = c->Get<Text>()) out.push_back(t);
    return out;
}
}  // namespace

std::vector<std::string> Dropdown::OptionTexts() const {
    auto texts = ChildTexts(gameObject());
    if (texts.empty()) return options;
    std::vector<std::string> out;
    for (const Text* t : texts) out.push_back(t->text());
    return out;
}

std::string Button::Caption() const {
    auto texts = ChildTexts(gameObject());
    return texts.empty() ? std::string() : texts.front()->text();
}

void Button::Press() {
    if (!onClick) return;
    engine().Guard(binding, onClick);
}

}  // namespace orv
