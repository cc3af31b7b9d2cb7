// The engine: owns the scene tree, runs the lifecycle (Awake, OnEnable, Start,
// OnDisable) in a fixed order, steps frames, guards every handler, and answers
// the queries components need. It knows nothing of the app's classes; they come
// in through the Registry.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/culture.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/prefs.h"
#include "platform/reflection.h"
#include "platform/system.h"

namespace orv {

// What the platform offers the app; owned by the front-end.
struct Services {
    Log* log = nullptr;
    Prefs* prefs = nullptr;
    UrlOpener* urls = nullptr;
    ShareSheet* share = nullptr;
    Clipboard* clipboard = nullptr;
    int systemLanguage = lang::English;
    const Culture* culture = nullptr;  // nullptr: invariant
    int screenWidth = 1080;
    int screenHeight = 1920;
    int sleepTimeout = -2;  // -2: the system's setting; -1: never sleep
};

class Engine {
public:
    Engine(Services& services, const Registry& registry, std::string scenesDir);
    ~Engine();

    Services& services() { return services_; }
    Log& log() { return *services_.log; }
    Prefs& prefs() { return *services_.prefs; }
    const Culture& culture() const;
    const Registry& registry() const { return registry_; }
    const std::string& scenesDir() const { return scenesDir_; }

    // Loads a scene file now, replacing the current scene, and runs its
    // lifecycle up to Start. Returns false (and logs why) when the file is
    // missing or malformed; the current scene then stays as it is.
    bool LoadSceneNow(const std::string& name);
    // Loads a scene at the end of the current frame. Only bare names (letters,
    // digits, '-', '_') are accepted; anything else is logged and ignored.
    void LoadScene(const std::string& name);
    static bool IsValidSceneName(const std::string& name);
    // Builds a scene from JSON data (tests, tools) and starts it like a file.
    bool LoadSceneJson(const nlohmann::json& scene, const std::string& name);
    const std::string& sceneName() const { return sceneName_; }
    // A scene load was asked for and waits for the next frame.
    bool loadPending() const { return !pendingLoad_.empty(); }

    // One frame: pending Starts, queued input and callbacks, pending load.
    void Frame();
    // Delivered on the next frame (platform callbacks, queued input).
    void Post(std::function<void()> fn);

    // The handler boundary: runs fn, logging any error instead of throwing.
    // Returns false when fn failed.
    bool Guard(const std::string& what, const std::function<void()>& fn);
    // The same, with the label made only when something fails (hot paths).
    bool Guard(const std::function<std::string()>& what, const std::function<void()>& fn);

    GameObject* root() { return root_.get(); }
    // Resolves "a/b/c" from the scene root.
    GameObject* Find(const std::string& path) { return root_ ? root_->Find(path) : nullptr; }

    // Lifecycle: called by GameObject::SetActive.
    void SetActive(GameObject& o, bool active);

    // Components of class T (or a class derived from it) on objects active
    // in the hierarchy, in scene order.
    template <class T>
    std::vector<T*> FindAllActive() {
        std::vector<T*> out;
        const ClassInfo& cls = T::Class();
        ForEachActive(root_.get(), [&](Component& c) {
            if (c.Is(cls)) out.push_back(static_cast<T*>(&c));
        });
        return out;
    }
    // Every component in scene order (active or not).
    void ForEachComponent(const std::function<void(Component&)>& fn);

    // Class-wide state of an app class for this run of the app: made from the
    // engine on first use (T(Engine&)) and kept across scene loads until the
    // engine goes, so a new engine is a fresh start.
    template <class T>
    T& ClassState() {
        const std::size_t key = ClassStateKey<T>();
        if (key >= classState_.size() || !classState_[key]) {
            auto made = std::make_shared<T>(*this);  // may make other states: the list may grow
            if (key >= classState_.size()) classState_.resize(key + 1);
            classState_[key] = std::move(made);
        }
        return *static_cast<T*>(classState_[key].get());
    }

    // Set by the scene builder.
    void AdoptScene(std::unique_ptr<GameObject> root, std::string name);
    std::unique_ptr<GameObject> NewObject(std::string name);

private:
    bool Begin(std::unique_ptr<GameObject> root, const std::string& name, const std::string& error);
    void Sync(GameObject& o);
    static void CollectComponents(GameObject& o, std::vector<std::shared_ptr<Component>>& out);
    void RunPendingStarts();
    void Unload();
    void ForEachActive(GameObject* o, const std::function<void(Component&)>& fn);

    Services& services_;
    const Registry& registry_;
    std::string scenesDir_;
    std::unique_ptr<GameObject> root_;
    std::string sceneName_;
    bool startsPending_ = false;
    std::deque<std::function<void()>> posted_;
    std::string pendingLoad_;
    // Class-wide states by a number each class gets on its first use (a
    // lookup by type would compare type names on every text shown).
    static std::size_t NextClassStateKey();
    template <class T>
    static std::size_t ClassStateKey() {
        static const std::size_t key = NextClassStateKey();
        return key;
    }
    std::vector<std::shared_ptr<void>> classState_;
    std::size_t componentCount_ = 0;  // of the last walk of the whole scene: room to reserve
    // Sync's lists, one per nesting level: the components below an object and
    // whether each was active in the hierarchy when listed.
    struct SyncList {
        std::vector<std::shared_ptr<Component>> components;
        std::vector<char> active;
    };
    static void CollectWithActivity(GameObject& o, bool aboveActive, SyncList& out);
    SyncList& AcquireList();
    struct ListLease {
        explicit ListLease(Engine& engine);
        ~ListLease();
        ListLease(const ListLease&) = delete;
        ListLease& operator=(const ListLease&) = delete;
        Engine& engine_;
        SyncList& list;
    };
    std::deque<SyncList> syncLists_;
    std::size_t syncDepth_ = 0;
    std::uint64_t activity_ = 0;  // counts changes of any object's own active flag
};

}  // namespace orv
