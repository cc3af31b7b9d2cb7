// The scene's objects and the base of their components. An object has a name,
// its own active flag, children and components; lifecycle calls are made by the
// Engine, which every object knows. Objects never own other objects' components.
#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace orv {

class Engine;
class GameObject;
struct ClassInfo;

// What an object is to the front-ends: a scene may name no other kind.
inline constexpr std::string_view kObjectKinds[] = {"canvas",   "panel",  "text",  "input",
                                                    "dropdown", "button", "shape", "group"};
bool IsObjectKind(std::string_view kind);

class Component : public std::enable_shared_from_this<Component> {
public:
    virtual ~Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void OnDisable() {}

    GameObject& gameObject() const { return *object_; }
    Engine& engine() const;
    const ClassInfo& classInfo() const { return *class_; }
    // The component's class is `cls` or derives from it.
    bool Is(const ClassInfo& cls) const;

    bool awoken() const { return awoken_; }
    bool started() const { return started_; }
    bool enabled() const { return enabled_; }

private:
    friend class Engine;
    friend class SceneBuilder;
    friend class GameObject;
    GameObject* object_ = nullptr;
    const ClassInfo* class_ = nullptr;
    bool awoken_ = false;
    bool enabled_ = false;  // OnEnable called and OnDisable not since
    bool started_ = false;
};

class GameObject {
public:
    GameObject(Engine& engine, std::string name) : engine_(&engine), name_(std::move(name)) {}
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& name() const { return name_; }
    Engine& engine() const { return *engine_; }
    GameObject* parent() const { return parent_; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    const std::vector<std::shared_ptr<Component>>& components() const { return components_; }

    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const;
    // Shows or hides the object; lifecycle calls happen inside this call.
    void SetActive(bool active);

    // "a/b/c" below this object; nullptr when a name is missing.
    GameObject* Find(const std::string& path);
    // Names from the scene root down to this object, '/'-joined.
    std::string Path() const;

    // The first component of class T or of a class derived from it, found by
    // T's class record (T::Class()); nullptr when there is none.
    template <class T>
    T* Get() const {
        return static_cast<T*>(GetComponent(T::Class()));
    }
    // The first component whose class is `cls` or derives from it.
    Component* GetComponent(const ClassInfo& cls) const;

    // The nearest ancestor (or itself) that is a layout copy; nullptr if none.
    GameObject* LayoutCopy();

    // Presentation data from the scene, kept for the front-ends.
    std::string kind = "group";  // one of kObjectKinds
    nlohmann::json rect;         // layout: as the scene gives it
    nlohmann::json style;        // look: as the scene gives it
    bool isLayoutCopy = false;   // root of one instance of the interface template
    nlohmann::json metrics;      // a layout copy's sizes, as the scene gives them

    // Sets the own flag without lifecycle calls: only while building a scene.
    void InitActive(bool active) { active_ = active; }
    GameObject* AddChild(std::unique_ptr<GameObject> child);
    void AddComponent(std::shared_ptr<Component> c, const ClassInfo& info);

    // A hidden object whose children are built when it is first shown (a
    // layout copy other than the first): returns an error text, empty when
    // the build went well. Only while building a scene.
    using PendingBuild = std::function<std::string(GameObject&)>;
    void SetPendingBuild(PendingBuild build) { pendingBuild_ = std::move(build); }
    bool buildPending() const { return static_cast<bool>(pendingBuild_); }
    // Builds the children now if their build is pending (Engine::SetActive
    // does so before showing the object): the error text, empty when the
    // build went well or there was none.
    std::string BuildPending();

private:
    friend class Engine;
    Engine* engine_;
    std::string name_;
    GameObject* parent_ = nullptr;
    bool active_ = true;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::shared_ptr<Component>> components_;
    PendingBuild pendingBuild_;
};

// Claims a class-wide single-instance record: the component records itself
// unless a live object is already recorded.
template <class T>
void ClaimSharedInstance(std::weak_ptr<T>& record, T* self) {
    if (record.expired()) record = std::static_pointer_cast<T>(self->shared_from_this());
}

}  // namespace orv
