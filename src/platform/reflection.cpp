/*
 * Looks up fields, handlers and classes by exact name, giving null for an unknown one, and parses
 * integer handler arguments. It also holds the descriptions of the four built-in UI classes.
 */
#include "platform/reflection.h"

#include <charconv>

#include "platform/engine_error.h"

namespace orv {

int IntArgument(const std::string& handler, const std::string& text) {
    int n = 0;
    // from_chars skips no spaces and takes no plus sign: "-5" gives -5, while "+5", " 5" and "5x"
    // throw. A number too large for int sets ec and throws too.
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (text.empty() || ec != std::errc() || p != text.data() + text.size())
        throw EngineError(handler + " takes a whole number, not \"" + text + "\"");
    return n;
}

const FieldInfo* ClassInfo::Field(const std::string& n) const {
    for (const auto& f : fields)
        if (f.name == n) return &f;
    return nullptr;
}

const HandlerInfo* ClassInfo::Handler(const std::string& n) const {
    for (const auto& h : handlers)
        if (h.name == n) return &h;
    return nullptr;
}

const ClassInfo* Registry::Find(const std::string& name) const {
    auto it = classes_.find(name);
    return it == classes_.end() ? nullptr : it->second;
}

const ClassInfo& Registry::TextClass() {
    // Built on the first call and the same object afterwards, so its address can be kept and
    // compared.
    static const ClassInfo info = ClassBuilder<Text>("Text").Build();
    return info;
}
const ClassInfo& Registry::InputFieldClass() {
    static const ClassInfo info = ClassBuilder<InputField>("InputField").Build();
    return info;
}
const ClassInfo& Registry::DropdownClass() {
    static const ClassInfo info = ClassBuilder<Dropdown>("Dropdown").Build();
    return info;
}
const ClassInfo& Registry::ButtonClass() {
    static const ClassInfo info = ClassBuilder<Button>("Button").Build();
    return info;
}

}  // namespace orv
