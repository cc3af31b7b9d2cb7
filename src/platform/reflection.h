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

#include "platform/object.h"
#include "platform/ref.h"
#include "platform/ui.h"

namespace orv {

enum class FieldKind { Ref, Float, Bool, String, Int, NullableBool, IntList };

struct FieldInfo {
    std::string name;
    FieldKind kind;
    bool classWide = false;
    // Address of the member in a component (ignored for class-wide fields).
    std::function<void*(Component*)> address;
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
};

struct ClassInfo {
    std::string name;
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
    } else {
        static_assert(sizeof(T) == 0, "field type without a reflection kind");
    }
}
}  // namespace detail

// One short declaration per class:
//   ClassBuilder<CALCULAR>("CALCULAR").Field("ladoA", &CALCULAR::ladoA)
//       .Handler("Limpiar", &CALCULAR::Limpiar).Shared(&CALCULAR::sharedInstance).Build();
template <class C>
class ClassBuilder {
public:
    explicit ClassBuilder(std::string name) {
        info_.name = std::move(name);
        info_.create = [] { return std::make_shared<C>(); };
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
        info_.fields.push_back(std::move(f));
        return *this;
    }

    ClassBuilder& Handler(std::string name, void (C::*fn)()) {
        info_.handlers.push_back(
            {std::move(name), false, [fn](Component& c, const std::string&) { (static_cast<C&>(c).*fn)(); }});
        return *this;
    }

    ClassBuilder& Handler(std::string name, void (C::*fn)(const std::string&)) {
        info_.handlers.push_back(
            {std::move(name), true, [fn](Component& c, const std::string& a) { (static_cast<C&>(c).*fn)(a); }});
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
