// The reflection table of a component class: its fields (name -> member) and
// handlers (name -> member function), declared once next to the class. The
// scene loader fills references and binds buttons from it; the headless
// player reads fields and calls handlers by name through it.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <new>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/json_text.h"
#include "platform/object.h"
#include "platform/ref.h"
#include "platform/ui.h"

namespace orv {

// A callable of the reflection tables: a function and its small, trivially
// copyable capture (a member pointer, a function and its argument) held in
// place. Each lambda stored becomes one plain function, where std::function
// would add a set of functions and a table for each (a third of the code the
// tables took in the browser's core).
template <class Sig>
class TableFn;
template <class R, class... A>
class TableFn<R(A...)> {
public:
    TableFn() = default;
    template <class F>
    requires(!std::is_same_v<std::decay_t<F>, TableFn> && std::is_invocable_r_v<R, const F&, A...>) TableFn(F f) {
        static_assert(std::is_trivially_copyable_v<F> && sizeof(F) <= sizeof(store_) && alignof(F) <= alignof(void*),
                      "a table's callable keeps a small, trivially copyable capture");
        ::new (static_cast<void*>(store_)) F(f);
        call_ = [](const void* store, A... a) -> R { return (*static_cast<const F*>(store))(std::forward<A>(a)...); };
    }
    R operator()(A... a) const { return call_(store_, std::forward<A>(a)...); }
    explicit operator bool() const { return call_ != nullptr; }

private:
    R (*call_)(const void*, A...) = nullptr;
    alignas(void*) unsigned char store_[3 * sizeof(void*)] = {};
};

// Json: any other type that converts to and from JSON (free to_json /
// from_json found by argument-dependent lookup, or nlohmann's own).
enum class FieldKind { Ref, Float, Bool, String, Int, NullableBool, IntList, Json };

struct FieldInfo {
    std::string name;
    FieldKind kind;
    bool classWide = false;
    // Address of the member in a component (ignored for class-wide fields).
    TableFn<void*(Component*)> address;
    // Class-wide fields: the address of the state as seen by this engine (a
    // class may set its state up on first use by an engine).
    TableFn<void*(Engine&)> classAddress;
    // Every kind but Ref: stores scene data in the member at `addr`, giving
    // "" or why the data does not fit the member (left unchanged then).
    std::string (*write)(void* addr, const nlohmann::json& v) = nullptr;
    // The member's value as JSON text; nullopt for a reference that is not
    // set. A reference shows its object's text, field text or choice when it
    // refers to one, else whether the object is shown.
    std::optional<std::string> (*show)(const void* addr) = nullptr;
    // Ref fields: the component of the referenced type on an object, or the
    // object itself for scene-object references; nullptr when it has none.
    TableFn<Component*(GameObject&)> pick;
    bool refIsObject = false;
    std::string refType;  // "GameObject", "Text", "InputField", ...
    // Ref fields: the object path the reference takes when the scene gives
    // it no value ("" for none); left unset when nothing is there.
    std::string defaultPath;
};

struct HandlerInfo {
    std::string name;
    bool takesArgument = false;
    TableFn<void(Component&, const std::string&)> invoke;
    // Class-wide operations run without an instance, in an engine.
    bool classWide = false;
    // A std::function: the operation that takes a number keeps its name.
    std::function<void(Engine&, const std::string&)> invokeClass;
};

// The argument of an operation that takes an integer; throws EngineError when
// the text is not a whole number.
int IntArgument(const std::string& handler, const std::string& text);

struct ClassInfo {
    std::string name;
    // Empty for classes that are never attached to an object (class-wide
    // state and operations only).
    TableFn<std::shared_ptr<Component>()> create;
    TableFn<Component*()> sharedInstance;  // empty when the class has none
    std::vector<FieldInfo> fields;
    std::vector<HandlerInfo> handlers;
    // The component class this one derives from, if any: its components are
    // found as components of that class too (GameObject::Get).
    const ClassInfo* base = nullptr;

    // This class is `cls` or derives from it.
    bool Is(const ClassInfo& cls) const {
        for (const ClassInfo* k = this; k; k = k->base)
            if (k == &cls) return true;
        return false;
    }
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
    if constexpr (std::is_same_v<T, GameObject>)
        return "GameObject";
    else if constexpr (std::is_same_v<T, Text>)
        return "Text";
    else if constexpr (std::is_same_v<T, InputField>)
        return "InputField";
    else if constexpr (std::is_same_v<T, Dropdown>)
        return "Dropdown";
    else if constexpr (std::is_same_v<T, Button>)
        return "Button";
    else
        return "Component";
}

template <class T>
concept JsonConvertible = requires(const T& value, T& out, const nlohmann::json& j) {
    nlohmann::json(value);
    j.get_to(out);
};

// The JSON text of a string or any JSON value, bad UTF-8 replaced.
std::string JsonText(const nlohmann::json& v);
// Shortest text that reads back as the same 32-bit float; NaN and the
// infinities by name.
std::string FloatText(float v);
// What the player shows of a set reference (see FieldInfo::show).
std::string ShowReferenced(const RefBase& ref, bool isObject, const char* type);
// Why scene data is no int / no finite float in float range ("" when it is).
std::string IntProblem(const nlohmann::json& v, int& out);
std::string FloatProblem(const nlohmann::json& v, float& out);

// How each kind of member is read from scene data and shown: one routine
// per kind, used by the scene loader and the headless player alike.
template <class T>
struct Codec;

template <>
struct Codec<float> {
    static constexpr FieldKind kind = FieldKind::Float;
    static std::string Write(float& m, const nlohmann::json& v) { return FloatProblem(v, m); }
    static std::string Show(const float& m) { return FloatText(m); }
};
template <>
struct Codec<bool> {
    static constexpr FieldKind kind = FieldKind::Bool;
    static std::string Write(bool& m, const nlohmann::json& v) {
        if (!v.is_boolean()) return "must be true or false";
        m = v.get<bool>();
        return {};
    }
    static std::string Show(const bool& m) { return m ? "true" : "false"; }
};
template <>
struct Codec<std::string> {
    static constexpr FieldKind kind = FieldKind::String;
    static std::string Write(std::string& m, const nlohmann::json& v) {
        if (!v.is_string()) return "must be a string";
        m = v.get_ref<const std::string&>();
        return {};
    }
    static std::string Show(const std::string& m) { return JsonText(m); }
};
template <>
struct Codec<int> {
    static constexpr FieldKind kind = FieldKind::Int;
    static std::string Write(int& m, const nlohmann::json& v) { return IntProblem(v, m); }
    static std::string Show(const int& m) { return std::to_string(m); }
};
template <>
struct Codec<std::optional<bool>> {
    static constexpr FieldKind kind = FieldKind::NullableBool;
    static std::string Write(std::optional<bool>& m, const nlohmann::json& v) {
        if (!v.is_null() && !v.is_boolean()) return "must be true, false or null";
        m = v.is_null() ? std::optional<bool>() : std::optional<bool>(v.get<bool>());
        return {};
    }
    static std::string Show(const std::optional<bool>& m) { return !m ? "null" : (*m ? "true" : "false"); }
};
template <>
struct Codec<std::vector<int>> {
    static constexpr FieldKind kind = FieldKind::IntList;
    static std::string Write(std::vector<int>& m, const nlohmann::json& v) {
        if (!v.is_array()) return "must be an array of integers";
        std::vector<int> list;
        list.reserve(v.size());
        for (const auto& e : v) {
            int n = 0;
            if (!IntProblem(e, n).empty())
                return "must be an array of integers that fit in 32 bits, not " + ShownJson(e);
            list.push_back(n);
        }
        m = std::move(list);
        return {};
    }
    static std::string Show(const std::vector<int>& m) { return nlohmann::json(m).dump(); }
};
template <class T>
struct Codec<Ref<T>> {
    static constexpr FieldKind kind = FieldKind::Ref;
    static std::optional<std::string> Show(const Ref<T>& m) {
        if (!m.isSet()) return std::nullopt;
        return ShowReferenced(m, std::is_same_v<T, GameObject>, TypeName<T>());
    }
};
template <JsonConvertible T>
struct Codec<T> {
    static constexpr FieldKind kind = FieldKind::Json;
    static std::string Write(T& m, const nlohmann::json& v) {
        try {
            v.get_to(m);
        } catch (const nlohmann::json::exception& e) {
            // Without the library's "[json.exception.x.n] " prefix.
            std::string what = e.what();
            if (!what.empty() && what[0] == '[' && what.find("] ") != std::string::npos)
                what.erase(0, what.find("] ") + 2);
            return what;
        }
        return {};
    }
    static std::string Show(const T& m) { return JsonText(nlohmann::json(m)); }
};

template <class T>
concept HasCodec = requires {
    Codec<T>::kind;
};

template <class T>
void Describe(FieldInfo& f) {
    static_assert(HasCodec<T>, "field type without a reflection kind");
    f.kind = Codec<T>::kind;
    f.show = [](const void* addr) -> std::optional<std::string> {
        return Codec<T>::Show(*static_cast<const T*>(addr));
    };
    if constexpr (RefTarget<T>::isRef) {
        using Target = typename RefTarget<T>::type;
        f.refType = TypeName<Target>();
        if constexpr (std::is_same_v<Target, GameObject>) {
            f.refIsObject = true;
        } else {
            f.pick = [](GameObject& o) -> Component* { return o.Get<Target>(); };
        }
    } else {
        f.write = [](void* addr, const nlohmann::json& v) { return Codec<T>::Write(*static_cast<T*>(addr), v); };
    }
}
}  // namespace detail

void CheckUniqueNames(const ClassInfo& info);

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

    // A field kept at run time rather than as a member (one of the rows of a
    // table the class reads): `address` gives it in an instance from `arg`. A
    // reference may name the path it takes when the scene leaves it out.
    template <class T, class A>
    ClassBuilder& FieldAt(std::string name, T* (*address)(C&, A), A arg, std::string defaultPath = {}) {
        FieldInfo f;
        f.name = std::move(name);
        f.defaultPath = std::move(defaultPath);
        detail::Describe<T>(f);
        f.address = [address, arg](Component* c) -> void* { return address(*static_cast<C*>(c), arg); };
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

    // A handler that calls `fn` with the instance and `arg`: one of a table of
    // handlers that share a routine, each with an argument of its own.
    template <class A>
    ClassBuilder& Handler(std::string name, void (*fn)(C&, A), A arg) {
        HandlerInfo h{std::move(name), false, {}, false, {}};
        h.invoke = [fn, arg](Component& c, const std::string&) { fn(static_cast<C&>(c), arg); };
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

    // The component class C derives from (B::Class() is its record).
    template <class B>
    ClassBuilder& Derives() {
        static_assert(std::is_base_of_v<B, C> && !std::is_same_v<B, C>, "not a base of the class");
        info_.base = &B::Class();
        return *this;
    }

    ClassBuilder& Shared(std::weak_ptr<C>* record) {
        info_.sharedInstance = [record]() -> Component* { return record->lock().get(); };
        return *this;
    }

    // Throws std::logic_error for a field or handler name given twice: the
    // scene and the player reach members by name alone.
    ClassInfo Build() {
        CheckUniqueNames(info_);
        return std::move(info_);
    }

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
#define ORV_REFLECT_EXPAND(...) \
    ORV_REFLECT_EXPAND3(ORV_REFLECT_EXPAND3(ORV_REFLECT_EXPAND3(ORV_REFLECT_EXPAND3(__VA_ARGS__))))
#define ORV_REFLECT_EXPAND3(...) \
    ORV_REFLECT_EXPAND2(ORV_REFLECT_EXPAND2(ORV_REFLECT_EXPAND2(ORV_REFLECT_EXPAND2(__VA_ARGS__))))
#define ORV_REFLECT_EXPAND2(...) \
    ORV_REFLECT_EXPAND1(ORV_REFLECT_EXPAND1(ORV_REFLECT_EXPAND1(ORV_REFLECT_EXPAND1(__VA_ARGS__))))
#define ORV_REFLECT_EXPAND1(...) \
    ORV_REFLECT_EXPAND0(ORV_REFLECT_EXPAND0(ORV_REFLECT_EXPAND0(ORV_REFLECT_EXPAND0(__VA_ARGS__))))
#define ORV_REFLECT_EXPAND0(...) __VA_ARGS__

// What a reference field `name` of the instance `c` refers to, when the field
// is a reference to a T; nullptr when it is not one or is unset.
template <class T>
T* ReferencedBy(Component& c, const std::string& name) {
    const FieldInfo* f = c.classInfo().Field(name);
    if (!f || f->kind != FieldKind::Ref || f->classWide || f->refType != detail::TypeName<T>()) return nullptr;
    return static_cast<Ref<T>*>(f->address(&c))->get();
}

// The bool field `name` of the instance `c`; nullptr when it has none.
const bool* BoolFieldOf(Component& c, const std::string& name);

// Every component class the scene may name, by class name, and the checks
// the app makes of each object's style when a scene loads.
class Registry {
public:
    // Why a style does not fit the app (an unknown role, a diagram value the
    // solver lacks, ...); "" when it fits.
    using StyleCheck = std::function<std::string(const nlohmann::json& style, const Registry& registry)>;

    // Throws std::logic_error when a class of the same name is registered.
    void Add(const ClassInfo& info);
    const ClassInfo* Find(const std::string& name) const;
    std::vector<const ClassInfo*> All() const;

    void AddStyleCheck(StyleCheck check) { styleChecks_.push_back(std::move(check)); }
    const std::vector<StyleCheck>& styleChecks() const { return styleChecks_; }

private:
    std::map<std::string, const ClassInfo*> classes_;
    std::vector<StyleCheck> styleChecks_;
};

}  // namespace orv
