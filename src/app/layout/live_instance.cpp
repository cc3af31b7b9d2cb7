/*
 * Looks the scene up afresh on each call and keeps no pointer between calls, so an answer follows
 * whichever layout copy is switched on at that moment.
 */
#include "app/layout/live_instance.h"

#include "platform/engine.h"

namespace orv::gui {

GameObject* ShownLayoutCopy(Engine& engine) {
    if (!engine.root()) return nullptr;
    for (const auto& c : engine.root()->children())
        if (c->isLayoutCopy && c->activeSelf()) return c.get();
    return nullptr;
}

Component* LiveInstance(Engine& engine, const ClassInfo& info) {
    if (info.sharedInstance)
        if (Component* c = info.sharedInstance()) return c;
    Component* found = nullptr;
    engine.ForEachComponent([&](Component& c) {
        // The class record is compared by address, and later matches are passed over.
        if (found || &c.classInfo() != &info) return;
        GameObject* copy = c.gameObject().LayoutCopy();
        if (!copy || copy->activeSelf()) found = &c;
    });
    return found;
}

}  // namespace orv::gui
