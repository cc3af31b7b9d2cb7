// The reflection table of a component class: its fields (name -> member) and
// handlers (name -> member function), declared once next to the class. The
// scene loader fills references and binds buttons from it; the headless
// player reads fields and calls handlers by name through it.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/object.h"
#include "platform/ref.h"
#include "platform/ui.h"

namespace orv {

// Json: any other type that converts to and from JSON (free to_json /
// from_json found by argument-dependent lookup, or nlohmann's own).
enum class FieldKind { Ref, Float, Bool, String, Int, NullableBool, IntList, Json };

struct FieldInfo {
    std::string name;
    FieldKind kind;
    bool classWide = false;
    // Address of the member in a component (ignored for class-wide fields).
    std::function<void*(Component*)> address;
    // Class-wide fields: the address of the state as seen by this engine (a
    // class may set its state up on first use by an engine).
    std::function<void*(Engine&)> classAddress;
    // Json fields: read from scene data (throws nlohmann::json::exception on
    // bad data) and write back.
    std::function<void(void*, const nlohmann::json&)> fromJson;
    std::function<nlohmann::json(const void*)> toJson;
    // Ref fields: the component of the referenced type on an object, or the
    // object itself for scene-object references; nullptr when it has none.
    std::function<Component*(GameObject&)> pick;
    bool refIsObject = false;
    std::string refType;  // "GameObject", "Text", "InputField", ...
};

struct HandlerInfo {
    std::string name;
    bool takesArgument = false;
    std::function<void(Component&, const std::string&)> invoke;
    // Class-wide operations run without an instance, in an engine.
    bool classWide = false;
    std::function<void(Engine&, const std::string&)> invokeClass;
};

// The argument of an operation that takes an integer; throws EngineError when
// the text is not a whole number.
int IntArgument(const std::string& handler, const std::string& text);

struct ClassInfo {
    std::string name;
    // Empty for classes that are never attached to an object (class-wide
    // state and operations only).
    std::function<std::shared_ptr<Component>()> create;
    std::function<Component*()> sharedInstance;  // empty when the class has none
    std::vector<FieldInfo> fields;
    std::vector<HandlerInfo> handlers;

    const FieldInfo* Field(const std::string& n) const;
    const HandlerInfo* Handler(const std::string& n) const;
};

namespace detail {
template <class T>
struct RefTarget {
    static constexpr bool isRef = false;
};
template <class T>
struct RefTarget<Ref<T>> {
    static constexpr bool isRef = true;
    using type = T;
};
template <class T>
constexpr const char* TypeName() {
    if constexpr (std::is_same_v<T, GameObject>) return "GameObject";
    else if constexpr (std::is_same_v<T, Text>) return "Text";
    else if constexpr (std::is_same_v<T, InputField>) return "InputField";
    else if constexpr (std::is_same_v<T, Dropdown>) return "Dropdown";
    else if constexpr (std::is_same_v<T, Button>) return "Button";
    else return "Component";
}

template <class T>
concept JsonConvertible = requires(const T& value, T& out, const nlohmann::json& j) {
    nlohmann::json(value);
    j.get_to(out);
};

template <class T>
void Describe(FieldInfo& f) {
    if constexpr (std::is_same_v<T, float>) f.kind = FieldKind::Float;
    else if constexpr (std::is_same_v<T, bool>) f.kind = FieldKind::Bool;
    else if constexpr (std::is_same_v<T, std::string>) f.kind = FieldKind::String;
    else if constexpr (std::is_same_v<T, int>) f.kind = FieldKind::Int;
    else if constexpr (std::is_same_v<T, std::optional<bool>>) f.kind = FieldKind::NullableBool;
    else if constexpr (std::is_same_v<T, std::vector<int>>) f.kind = FieldKind::IntList;
    else if constexpr (RefTarget<T>::isRef) {
        using Target = typename RefTarget<T>::type;
        f.kind = FieldKind::Ref;
        f.refType = TypeName<Target>();
        if constexpr (std::is_same_v<Target, GameObject>) {
            f.refIsObject = true;
        } else {
            f.pick = [](GameObject& o) -> Component* { return o.Get<Target>(); };
        }
    } else if constexpr (JsonConvertible<T>) {
        f.kind = FieldKind::Json;
        f.fromJson = [](void* addr, const nlohmann::json& j) { j.get_to(*static_cast<T*>(addr)); };
        f.toJson = [](const void* addr) { return nlohmann::json(*static_cast<const T*>(addr)); };
    } else {
        static_assert(sizeof(T) == 0, "field type without a reflection kind");
    }
}
}  // namespace detail

// One short declaration per class:
//   ClassBuilder<CALCULAR>("CALCULAR").Field("ladoA", &CALCULAR::ladoA)
//       .Handler("Limpiar", &CALCULAR::Limpiar).Shared(&CALCULAR::sharedInstance).Build();
// A class that is not a Component has class-wide members only.
template <class C>
class ClassBuilder {
public:
    explicit ClassBuilder(std::string name) {
        info_.name = std::move(name);
        if constexpr (std::is_base_of_v<Component, C>) info_.create = [] { return std::make_shared<C>(); };
    }

    template <class T>
    ClassBuilder& Field(std::string name, T C::*member) {
        FieldInfo f;
        f.name = std::move(name);
        detail::Describe<T>(f);
        f.address = [member](Component* c) -> void* { return &(static_cast<C*>(c)->*member); };
        info_.fields.push_back(std::move(f));
        return *this;
    }

    template <class T>
    ClassBuilder& ClassField(std::string name, T* global) {
        FieldInfo f;
        f.name = std::move(name);
        f.classWide = true;
        detail::Describe<T>(f);
        f.address = [global](Component*) -> void* { return global; };
        f.classAddress = [global](Engine&) -> void* { return global; };
        info_.fields.push_back(std::move(f));
        return *this;
    }

    // A class-wide field whose state the class sets up per engine on access.
    template <class T>
    ClassBuilder& ClassField(std::string name, T* (*access)(Engine&)) {
        FieldInfo f;
        f.name = std::move(name);
        f.classWide = true;
        detail::Describe<T>(f);
        f.address = [](Component*) -> void* { return nullptr; };
        f.classAddress = [access](Engine& e) -> void* { return access(e); };
        info_.fields.push_back(std::move(f));
        return *this;
    }

    ClassBuilder& Handler(std::string name, void (C::*fn)()) {
        HandlerInfo h{std::move(name), false, {}, false, {}};
        h.invoke = [fn](Component& c, const std::string&) { (static_cast<C&>(c).*fn)(); };
        info_.handlers.push_back(std::move(h));
        return *this;
    }

    ClassBuilder& Handler(std::string name, void (C::*fn)(const std::string&)) {
        HandlerInfo h{std::move(name), true, {}, false, {}};
        h.invoke = [fn](Component& c, const std::string& a) { (static_cast<C&>(c).*fn)(a); };
        info_.handlers.push_back(std::move(h));
        return *this;
    }

    ClassBuilder& ClassHandler(std::string name, void (*fn)(Engine&)) {
        HandlerInfo h{std::move(name), false, {}, true, {}};
        h.invokeClass = [fn](Engine& e, const std::string&) { fn(e); };
        info_.handlers.push_back(std::move(h));
        return *this;
    }

    ClassBuilder& ClassHandler(std::string name, void (*fn)(Engine&, int)) {
        HandlerInfo h{name, true, {}, true, {}};
        h.invokeClass = [fn, name](Engine& e, const std::string& a) { fn(e, IntArgument(name, a)); };
        info_.handlers.push_back(std::move(h));
        return *this;
    }

    ClassBuilder& Shared(std::weak_ptr<C>* record) {
        info_.sharedInstance = [record]() -> Component* { return record->lock().get(); };
        return *this;
    }

    ClassInfo Build() { return std::move(info_); }

private:
    ClassInfo info_;
};

// Member lists that take each name from the member itself, so a table cannot
// spell a name apart from its member:
//   ClassBuilder<C>("C") ORV_FIELDS(C, ladoA, ladoB) ORV_HANDLERS(C, Limpiar).Build();
// stands for .Field("ladoA", &C::ladoA).Field("ladoB", &C::ladoB).Handler("Limpiar", &C::Limpiar).
#define ORV_FIELDS(C, ...) ORV_REFLECT_EACH(ORV_REFLECT_FIELD, C, __VA_ARGS__)
#define ORV_HANDLERS(C, ...) ORV_REFLECT_EACH(ORV_REFLECT_HANDLER, C, __VA_ARGS__)
#define ORV_REFLECT_FIELD(C, m) .Field(#m, &C::m)
#define ORV_REFLECT_HANDLER(C, m) .Handler(#m, &C::m)
// One expansion of `step(C, m)` per member (up to 256 members).
#define ORV_REFLECT_EACH(step, C, ...) __VA_OPT__(ORV_REFLECT_EXPAND(ORV_REFLECT_EACH_STEP(step, C, __VA_ARGS__)))
#define ORV_REFLECT_EACH_STEP(step, C, m, ...) \
    step(C, m) __VA_OPT__(ORV_REFLECT_EACH_AGAIN ORV_REFLECT_PARENS(step, C, __VA_ARGS__))
#define ORV_REFLECT_PARENS ()
#define ORV_REFLECT_EACH_AGAIN() ORV_REFLECT_EACH_STEP
#define ORV_REFLECT_EXPAND(...) ORV_REFLECT_EXPAND3(ORV_REFLECT_EXPAND3(ORV_REFLECT_EXPAND3(ORV_REFLECT_EXPAND3(__VA_ARGS__))))
#define ORV_REFLECT_EXPAND3(...) ORV_REFLECT_EXPAND2(ORV_REFLECT_EXPAND2(ORV_REFLECT_EXPAND2(ORV_REFLECT_EXPAND2(__VA_ARGS__))))
#define ORV_REFLECT_EXPAND2(...) ORV_REFLECT_EXPAND1(ORV_REFLECT_EXPAND1(ORV_REFLECT_EXPAND1(ORV_REFLECT_EXPAND1(__VA_ARGS__))))
#define ORV_REFLECT_EXPAND1(...) ORV_REFLECT_EXPAND0(ORV_REFLECT_EXPAND0(ORV_REFLECT_EXPAND0(ORV_REFLECT_EXPAND0(__VA_ARGS__))))
#define ORV_REFLECT_EXPAND0(...) __VA_ARGS__

// Every component class the scene may name, by class name.
class Registry {
public:
    void Add(const ClassInfo& info) { classes_[info.name] = &info; }
    const ClassInfo* Find(const std::string& name) const;

    // The engine's own classes: Text, InputField, Dropdown, Button.
    static const ClassInfo& TextClass();
    static const ClassInfo& InputFieldClass();
    static const ClassInfo& DropdownClass();
    static const ClassInfo& ButtonClass();

private:
    std::map<std::string, const ClassInfo*> classes_;
};

}  // namespace orv
