/*
 * Collects the numbers a diagram is drawn from by reading the fields its style names out of the
 * solver's live instance, and counts them as solved only if the flag and every value agree.
 */
#include "app/figures/values.h"

#include <cmath>
#include <string>

#include "app/layout/layout.h"
#include "app/layout/live_instance.h"
#include "platform/engine.h"

namespace orv::figures {

DiagramValues ValuesFor(Engine& engine, const GameObject& o) {
    DiagramValues dv;
    const std::string solver = gui::StyleText(o, "solver");
    if (solver.empty() || !o.style.contains("values") || !o.style["values"].is_array()) return dv;
    const ClassInfo* info = engine.registry().Find(solver);
    Component* c = info ? gui::LiveInstance(engine, *info) : nullptr;
    auto floatField = [&](const std::string& name, float& out) {
        const FieldInfo* fi = DiagramValueField(info, name);
        if (!c || !fi) return false;
        out = *static_cast<float*>(fi->address(c));
        return true;
    };
    const bool* flag = c ? BoolFieldOf(*c, gui::StyleText(o, "solved")) : nullptr;
    bool solved = flag && *flag;
    const auto& names = o.style["values"];
    // Sized to the list up front, so value i keeps its place even when an earlier name fails and
    // stays 0. The flag can only be turned off in the loop: values 3 and -1 are both stored, but
    // the result is unsolved.
    dv.values.assign(names.size(), 0.0f);
    for (size_t i = 0; i < names.size(); ++i) {
        if (!names[i].is_string() || !floatField(names[i].get<std::string>(), dv.values[i]))
            solved = false;
        else if (!(std::isfinite(dv.values[i]) && dv.values[i] > 0))
            solved = false;
    }
    dv.solved = solved;
    return dv;
}

}  // namespace orv::figures
