/*
 * Converts text and JSON into range-checked ints and floats, renders values and referenced objects
 * as text, and finds classes, fields and handlers by name. Bad input is reported in two ways: a
 * handler argument throws an EngineError, while the JSON checks return the problem as text, empty
 * on success. Registry holds pointers to class tables rather than copies, so a registered
 * ClassInfo must outlive it.
 */
#include "platform/reflection.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <set>

#include "platform/engine_error.h"
#include "platform/float_chars.h"
#include "platform/json_text.h"

namespace orv {

int IntArgument(const std::string& handler, const std::string& text) {
    int n = 0;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    // from_chars stops at the first character it cannot use, so the end check is what rejects
    // "12a", which parses as 12 with p left on the 'a'.
    if (text.empty() || ec != std::errc() || p != text.data() + text.size())
        throw EngineError(handler + " takes a whole number, not \"" + text + "\"");
    return n;
}

namespace detail {

std::string JsonText(const nlohmann::json& v) {
    // The replace handler swaps invalid UTF-8 for U+FFFD; the default one would throw.
    return v.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string FloatText(float v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    return ShortestText(v);
}

// The reference must be set, as its object is dereferenced unchecked. A component of another type,
// or one not found on the object, shows the object's active state.
std::string ShowReferenced(const RefBase& ref, bool isObject, const char* type) {
    GameObject& o = *ref.object();
    const std::string_view t = type;
    if (!isObject) {
        if (auto* tx = o.Get<Text>(); tx && t == "Text") return JsonText(tx->text());
        if (auto* in = o.Get<InputField>(); in && t == "InputField") return JsonText(in->text());
        if (auto* d = o.Get<Dropdown>(); d && t == "Dropdown") return std::to_string(d->value());
    }
    return o.activeSelf() ? "true" : "false";
}

std::string IntProblem(const nlohmann::json& v, int& out) {
    if (!v.is_number_integer()) return "must be an integer";
    const auto n = WholeNumber(v);
    // Compared before narrowing, so 2147483648 is refused instead of wrapping; out is written only
    // on success.
    if (!n || *n < std::numeric_limits<int>::min() || *n > std::numeric_limits<int>::max())
        return "must be an integer that fits in 32 bits, not " + ShownJson(v);
    out = static_cast<int>(*n);
    return {};
}

std::string FloatProblem(const nlohmann::json& v, float& out) {
    if (!v.is_number()) return "must be a number";
    const double d = v.get<double>();
    // Checked as a double: 1e39 is finite here but beyond float range.
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max())
        return "must be a finite number within float range, not " + ShownJson(v);
    out = static_cast<float>(d);
    return {};
}

}  // namespace detail

// Field and Handler return the first match, so a second entry of the same name could never be
// reached.
void CheckUniqueNames(const ClassInfo& info) {
    std::set<std::string_view> fields, handlers;
    for (const auto& f : info.fields)
        if (!fields.insert(f.name).second)
            throw std::logic_error("class " + info.name + " declares the field \"" + f.name + "\" twice");
    for (const auto& h : info.handlers)
        if (!handlers.insert(h.name).second)
            throw std::logic_error("class " + info.name + " declares the handler \"" + h.name + "\" twice");
}

void Registry::Add(const ClassInfo& info) {
    if (!classes_.emplace(info.name, &info).second)
        throw std::logic_error("the class " + info.name + " is registered twice");
}

std::vector<const ClassInfo*> Registry::All() const {
    std::vector<const ClassInfo*> all;
    all.reserve(classes_.size());
    for (const auto& [name, info] : classes_) all.push_back(info);
    return all;
}

const bool* BoolFieldOf(Component& c, const std::string& name) {
    const FieldInfo* f = c.classInfo().Field(name);
    // A null result covers an unknown name, a field of another kind and a class-wide one alike.
    if (!f || f->kind != FieldKind::Bool || f->classWide) return nullptr;
    return static_cast<const bool*>(f->address(&c));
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

namespace {
// The table of one of the engine's own classes: a name and nothing to reflect.
template <class T>
const ClassInfo& EngineClass(const char* name) {
    // One static per T, built on the first call, so later calls return the same address.
    static const ClassInfo info = ClassBuilder<T>(name).Build();
    return info;
}
}  // namespace

const ClassInfo& Text::Class() { return EngineClass<Text>("Text"); }
const ClassInfo& InputField::Class() { return EngineClass<InputField>("InputField"); }
const ClassInfo& Dropdown::Class() { return EngineClass<Dropdown>("Dropdown"); }
const ClassInfo& Button::Class() { return EngineClass<Button>("Button"); }

}  // namespace orv
