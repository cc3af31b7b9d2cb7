/*
 * Holds the scene as a tree in which parents own their children and children point back up.
 * Questions about activity, path and layout copy climb the parent links, while Find descends by
 * name. AddChild and AddComponent set the back links that those walks and the component accessors
 * depend on.
 */
#include "platform/object.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/reflection.h"

namespace orv {

bool IsObjectKind(std::string_view kind) {
    return std::find(std::begin(kObjectKinds), std::end(kObjectKinds), kind) != std::end(kObjectKinds);
}

Engine& Component::engine() const { return object_->engine(); }

bool Component::Is(const ClassInfo& cls) const { return class_->Is(cls); }

Component* GameObject::GetComponent(const ClassInfo& cls) const {
    for (const auto& c : components_)
        if (c->class_->Is(cls)) return c.get();
    return nullptr;
}

bool GameObject::activeInHierarchy() const {
    // One inactive ancestor is enough to hide the object, whatever its own flag says.
    for (const GameObject* o = this; o; o = o->parent_)
        if (!o->active_) return false;
    return true;
}

void GameObject::SetActive(bool active) { engine_->SetActive(*this, active); }

std::string GameObject::BuildPending() {
    if (!pendingBuild_) return {};
    const PendingBuild build = std::move(pendingBuild_);
    // Cleared before the call, so buildPending() is already false while the build runs, and a
    // build that returns an error is not run again.
    pendingBuild_ = nullptr;
    return build(*this);
}

GameObject* GameObject::Find(const std::string& path) {
    GameObject* cur = this;
    size_t pos = 0;
    while (cur && pos <= path.size()) {
        size_t slash = path.find('/', pos);
        std::string part = path.substr(pos, slash == std::string::npos ? std::string::npos : slash - pos);
        // Empty parts are skipped: "a//b" and "a/b/" both find "a/b", and "" gives this object.
        // Among children of the same name the first wins.
        if (!part.empty()) {
            GameObject* next = nullptr;
            for (const auto& c : cur->children_)
                if (c->name_ == part) {
                    next = c.get();
                    break;
                }
            cur = next;
        }
        if (slash == std::string::npos) break;
        pos = slash + 1;
    }
    return cur;
}

std::string GameObject::Path() const {
    // The root contributes no name, so the result can be passed to Find on the root.
    if (!parent_) return "";
    std::string up = parent_->Path();
    return up.empty() ? name_ : up + "/" + name_;
}

GameObject* GameObject::LayoutCopy() {
    for (GameObject* o = this; o; o = o->parent_)
        if (o->isLayoutCopy) return o;
    return nullptr;
}

GameObject* GameObject::AddChild(std::unique_ptr<GameObject> child) {
    child->parent_ = this;
    children_.push_back(std::move(child));
    // The pointer stays valid when children_ grows, since only the owning pointers move.
    return children_.back().get();
}

void GameObject::AddComponent(std::shared_ptr<Component> c, const ClassInfo& info) {
    c->object_ = this;
    // Keeps the address, so `info` must outlive the component.
    c->class_ = &info;
    components_.push_back(std::move(c));
}

}  // namespace orv
