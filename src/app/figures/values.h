// Reads a diagram's values from the screen that solves it: a "shape" object's
// style names the solver class ("solver"), its float fields in drawing order
// ("values") and its solved flag ("solved"); the texts its accessible name
// reads, when they are not the screen's main results, are "results".
#pragma once

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "app/figures/drawings.h"
#include "history/figure_rows.h"
#include "platform/json_text.h"
#include "platform/reflection.h"

namespace orv {
class Engine;
class GameObject;
}  // namespace orv

namespace orv::figures {

// The values of `shapeObject`'s diagram from the live instance of its solver;
// unsolved (the neutral drawing) when the style names no solver, the solver
// or a field is missing, the flag is off, or a value is not a finite positive
// number.
DiagramValues ValuesFor(Engine& engine, const GameObject& shapeObject);
// The same through whatever holds the engine (the app's host).
template <class Owner>
DiagramValues ValuesFor(Owner& owner, const GameObject& shapeObject) {
    return ValuesFor(owner.engine(), shapeObject);
}

// The solver's member that a diagram value names: a float field of each
// instance; nullptr for any other name.
inline const FieldInfo* DiagramValueField(const ClassInfo* solver, const std::string& name) {
    const FieldInfo* f = solver ? solver->Field(name) : nullptr;
    return f && !f->classWide && f->kind == FieldKind::Float ? f : nullptr;
}

// "" when a style names its diagram's solver, values and solved flag as the
// registry knows them (or names no diagram), else why it is refused: a
// misspelt name would draw the neutral figure for good.
inline std::string DiagramStyleError(const nlohmann::json& style, const Registry& registry) {
    if (!style.is_object() || (!style.contains("solver") && !style.contains("values"))) return {};
    const auto solverIt = style.find("solver");
    if (solverIt == style.end() || !solverIt->is_string()) return "a diagram's \"solver\" must be a class name";
    const ClassInfo* solver = registry.Find(solverIt->get_ref<const std::string&>());
    if (!solver) return "the diagram's solver " + ShownJson(*solverIt) + " is no class";
    const auto values = style.find("values");
    if (values == style.end() || !values->is_array()) return "a diagram's \"values\" must be an array of field names";
    for (const auto& v : *values)
        if (!v.is_string() || !DiagramValueField(solver, v.get_ref<const std::string&>()))
            return "diagram value " + ShownJson(v) + " is no float field of " + solver->name;
    if (const auto flag = style.find("solved"); flag != style.end()) {
        const FieldInfo* f = flag->is_string() ? solver->Field(flag->get_ref<const std::string&>()) : nullptr;
        if (!f || f->classWide || f->kind != FieldKind::Bool)
            return "the diagram's \"solved\" " + ShownJson(*flag) + " is no true/false field of " + solver->name;
    }
    // A diagram of other values than its screen's main results (the scalene's
    // second triangle) names the texts that show them, by result key.
    if (const auto results = style.find("results"); results != style.end()) {
        if (!results->is_object()) return "a diagram's \"results\" must map result keys to text fields";
        const history::FigureInfo* figure = history::FigureOfScreen(solver->name);
        for (const auto& item : results->items()) {
            const std::string& key = item.key();
            const nlohmann::json& field = item.value();
            const bool known = figure && std::any_of(figure->results.begin(), figure->results.end(),
                                                     [&](const history::FigureResult& r) { return r.key == key; });
            if (!known) return "the diagram's result key " + ShownJson(key) + " is no result of " + solver->name;
            const FieldInfo* f = field.is_string() ? solver->Field(field.get_ref<const std::string&>()) : nullptr;
            if (!f || f->classWide || f->kind != FieldKind::Ref || f->refType != "Text")
                return "the diagram's result " + ShownJson(field) + " is no text field of " + solver->name;
        }
    }
    return {};
}

}  // namespace orv::figures
