#include "platform/engine.h"

#include <atomic>
#include <exception>

#include "platform/engine_error.h"
#include "platform/scene_loader.h"

namespace orv {

Engine::Engine(Services& services, const Registry& registry, std::string scenesDir)
    : services_(services), registry_(registry), scenesDir_(std::move(scenesDir)) {}

Engine::~Engine() { Unload(); }

std::size_t Engine::NextClassStateKey() {
    static std::atomic<std::size_t> next{0};
    return next++;
}

const Culture& Engine::culture() const { return services_.culture ? *services_.culture : InvariantCulture(); }

bool Engine::Guard(const std::string& what, const std::function<void()>& fn) {
    return Guard([&what] { return what; }, fn);
}

bool Engine::Guard(const std::function<std::string()>& what, const std::function<void()>& fn) {
    try {
        fn();
        return true;
    } catch (const EngineError& e) {
        log().Error(what() + ": " + e.text());
    } catch (const std::exception& e) {
        log().Error(what() + ": unexpected failure: " + e.what());
    } catch (...) {
        log().Error(what() + ": unexpected failure");
    }
    return false;
}

bool Engine::IsValidSceneName(const std::string& name) {
    if (name.empty() || name.size() > 64) return false;
    for (unsigned char ch : name)
        if (!(std::isalnum(ch) || ch == '-' || ch == '_')) return false;
    return true;
}

void Engine::LoadScene(const std::string& name) {
    if (!IsValidSceneName(name)) {
        log().Error("LoadScene: not a scene name: \"" + name + "\"");
        return;
    }
    pendingLoad_ = name;
}

std::unique_ptr<GameObject> Engine::NewObject(std::string name) {
    return std::make_unique<GameObject>(*this, std::move(name));
}

void Engine::AdoptScene(std::unique_ptr<GameObject> root, std::string name) {
    root_ = std::move(root);
    sceneName_ = std::move(name);
}

// A scene that cannot be loaded leaves the current one running: the app stays
// usable rather than turning blank.
bool Engine::LoadSceneNow(const std::string& name) {
    if (!IsValidSceneName(name)) {
        log().Error("LoadScene: not a scene name: \"" + name + "\"");
        return false;
    }
    std::string error;
    auto root = BuildSceneFromFile(*this, scenesDir_ + "/" + name + ".json", error);
    return Begin(std::move(root), name, error);
}

bool Engine::LoadSceneJson(const nlohmann::json& scene, const std::string& name) {
    std::string error;
    auto root = BuildScene(*this, scene, name, error);
    return Begin(std::move(root), name, error);
}

// Replaces the current scene; then Awake and OnEnable in scene order for
// everything active, then Start.
bool Engine::Begin(std::unique_ptr<GameObject> root, const std::string& name, const std::string& error) {
    if (!root) {
        log().Error(error);
        return false;
    }
    Unload();
    AdoptScene(std::move(root), name);
    Sync(*root_);
    RunPendingStarts();
    return true;
}

void Engine::Unload() {
    if (!root_) return;
    root_->active_ = false;
    ++activity_;
    Sync(*root_);
    startsPending_ = false;
    posted_.clear();
    root_.reset();
    sceneName_.clear();
}

// Lists of components per nesting level (a lifecycle call may show or hide
// objects, or walk the scene), kept for the next walk: showing a panel
// allocates nothing.
Engine::ListLease::ListLease(Engine& engine) : engine_(engine), list(engine.AcquireList()) {}
Engine::ListLease::~ListLease() {
    list.components.clear();
    list.active.clear();
    --engine_.syncDepth_;
}

Engine::SyncList& Engine::AcquireList() {
    if (syncDepth_ == syncLists_.size()) syncLists_.emplace_back();
    return syncLists_[syncDepth_++];
}

void Engine::SetActive(GameObject& o, bool active) {
    if (o.active_ == active) return;
    if (active)
        if (const std::string error = o.BuildPending(); !error.empty()) log().Error(error);
    o.active_ = active;
    ++activity_;
    Sync(o);
}

// Brings every component below o in line with its object's state. Each
// component's state is checked again right before its call, so a lifecycle
// call that shows or hides objects itself leaves everything consistent.
void Engine::Sync(GameObject& o) {
    const ListLease lease(*this);
    SyncList& level = lease.list;
    auto& list = level.components;
    if (&o == root_.get()) {
        list.reserve(componentCount_);
        level.active.reserve(componentCount_);
    }
    // Each component's place in the hierarchy, found on the way down; it
    // stands until a lifecycle call shows or hides something.
    CollectWithActivity(o, !o.parent_ || o.parent_->activeInHierarchy(), level);
    if (&o == root_.get()) componentCount_ = list.size();
    const std::uint64_t activity = activity_;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const auto& c = list[i];
        auto what = [&c](const char* call) {
            return [&c, call] { return c->class_->name + " on " + c->object_->Path() + ": " + call; };
        };
        const bool active = activity == activity_ ? level.active[i] != 0 : c->object_->activeInHierarchy();
        if (active && !c->enabled_) {
            if (!c->awoken_) {
                c->awoken_ = true;
                Guard(what("Awake"), [&] { c->Awake(); });
                if (!c->object_->activeInHierarchy() || c->enabled_) continue;
            }
            c->enabled_ = true;
            if (!c->started_) startsPending_ = true;
            Guard(what("OnEnable"), [&] { c->OnEnable(); });
        } else if (!active && c->enabled_) {
            c->enabled_ = false;
            Guard(what("OnDisable"), [&] { c->OnDisable(); });
        }
    }
}

void Engine::CollectWithActivity(GameObject& o, bool aboveActive, SyncList& out) {
    const bool active = aboveActive && o.active_;
    for (const auto& c : o.components_) {
        out.components.push_back(c);
        out.active.push_back(active ? 1 : 0);
    }
    for (const auto& ch : o.children_) CollectWithActivity(*ch, active, out);
}

// Start, once, for every enabled component that has not started, in scene
// order; a Start that shows further objects gets those started in this pass.
void Engine::RunPendingStarts() {
    if (!startsPending_) return;
    while (startsPending_) {
        startsPending_ = false;
        const ListLease lease(*this);
        auto& list = lease.list.components;
        list.reserve(componentCount_);
        if (root_) CollectComponents(*root_, list);
        componentCount_ = list.size();
        for (const auto& c : list) {
            if (!c->enabled_ || c->started_) continue;
            c->started_ = true;
            Guard([&c] { return c->class_->name + " on " + c->object_->Path() + ": Start"; }, [&] { c->Start(); });
        }
    }
}

void Engine::Post(std::function<void()> fn) { posted_.push_back(std::move(fn)); }

void Engine::Frame() {
    RunPendingStarts();
    // Only what was queued before this frame; new posts wait for the next.
    std::deque<std::function<void()>> now;
    now.swap(posted_);
    for (auto& fn : now) Guard("callback", fn);
    if (!pendingLoad_.empty()) {
        std::string name;
        name.swap(pendingLoad_);
        LoadSceneNow(name);
    }
}

void Engine::ForEachActive(GameObject* o, const std::function<void(Component&)>& fn) {
    if (!o || !o->active_) return;
    for (const auto& c : o->components_) fn(*c);
    for (const auto& ch : o->children_) ForEachActive(ch.get(), fn);
}

void Engine::ForEachComponent(const std::function<void(Component&)>& fn) {
    const ListLease lease(*this);
    auto& list = lease.list.components;
    list.reserve(componentCount_);
    if (root_) CollectComponents(*root_, list);
    componentCount_ = list.size();
    for (const auto& c : list) fn(*c);
}

// Components below o (o included) in scene order; shared so that a call made
// on one of them cannot free the others while the caller walks the list.
void Engine::CollectComponents(GameObject& o, std::vector<std::shared_ptr<Component>>& out) {
    for (const auto& c : o.components_) out.push_back(c);
    for (const auto& ch : o.children_) CollectComponents(*ch, out);
}

}  // namespace orv
