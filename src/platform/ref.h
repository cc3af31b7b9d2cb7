// References from a component to scene objects, filled by the scene loader and
// never replaced by the code. Using an unset reference throws an EngineError
// that names the field; the handler boundary logs it.
#pragma once

#include <string>

#include "platform/engine_error.h"
#include "platform/object.h"

namespace orv {

class RefBase {
public:
    bool isSet() const { return object_ != nullptr; }
    GameObject* object() const { return object_; }
    const std::string& label() const { return label_; }

protected:
    friend struct RefAccess;
    [[noreturn]] void ThrowUnset() const {
        throw EngineError("Unset reference: " + (label_.empty() ? std::string("?") : label_));
    }
    GameObject* object_ = nullptr;
    Component* component_ = nullptr;
    std::string label_;
};

// T is GameObject (a scene object) or a component type found on the object.
template <class T>
class Ref : public RefBase {
public:
    T* get() const {
        if constexpr (std::is_same_v<T, GameObject>)
            return object_;
        else
            return static_cast<T*>(component_);
    }
    T* operator->() const {
        T* p = get();
        if (!p) ThrowUnset();
        return p;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return get() != nullptr; }
};

// Used by the loader (and tests) to fill references.
struct RefAccess {
    static void SetLabel(RefBase& r, std::string label) { r.label_ = std::move(label); }
    static void Set(RefBase& r, GameObject* o, Component* c) {
        r.object_ = o;
        r.component_ = c;
    }
};

}  // namespace orv
