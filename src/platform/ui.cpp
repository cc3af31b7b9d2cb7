#include "platform/ui.h"

#include "platform/engine.h"

namespace orv {

void InputField::SetText(const std::string& t) {
    if (t == text_) return;
    text_ = t;
    // Index loop: a listener may register another one while we run.
    for (size_t i = 0; i < listeners_.size(); ++i) {
        Listener l = listeners_[i];
        const std::string now = text_;
        engine().Guard("value changed of " + gameObject().name(), [&] { l(now); });
    }
}

void Dropdown::SetValue(int v) {
    if (v == value_) return;
    value_ = v;
    for (size_t i = 0; i < listeners_.size(); ++i) {
        Listener l = listeners_[i];
        engine().Guard("value changed of " + gameObject().name(), [&] { l(value_); });
    }
}

void Button::Press() {
    if (!onClick) return;
    engine().Guard(binding, onClick);
}

}  // namespace orv
