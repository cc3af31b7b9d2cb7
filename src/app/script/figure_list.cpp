/*
 * Writes the figure table as one JSON array with an object per figure, in table order.
 * FigureTableJson builds each row and calls Results and Entries for the nested lists. The ordered
 * JSON type keeps members in the order written here, so the same table gives the same text.
 */
#include "app/script/figure_list.h"

#include <nlohmann/json.hpp>
#include <string>

#include "figure_table/figure_table.h"

namespace orv {

namespace {

using nlohmann::ordered_json;

ordered_json Results(std::span<const calc::FigureResult> results) {
    // Made an array explicitly: a default JSON value is null, and an empty list would come out as
    // null, not [].
    ordered_json out = ordered_json::array();
    for (const calc::FigureResult& r : results) out.push_back({{"key", r.key}, {"text", r.text}});
    return out;
}

// Serves both the example and the refused inputs of a figure.
ordered_json Entries(std::span<const calc::FigureEntry> entries) {
    ordered_json out = ordered_json::array();
    for (const calc::FigureEntry& e : entries) out.push_back({{"key", e.key}, {"text", e.text}});
    return out;
}

}  // namespace

std::string FigureTableJson() {
    ordered_json rows = ordered_json::array();
    for (const calc::FigureInfo& f : calc::Figures()) {
        ordered_json keys = ordered_json::array();
        for (const calc::FigureKey& k : f.keys) keys.push_back({{"key", k.key}, {"field", k.field}});
        // The member names are what a reader of the JSON looks up, so renaming one breaks that
        // reader even though this still compiles.
        ordered_json row = {
            {"id", f.id},
            {"name", f.name},
            {"screenClass", f.screen.screenClass},
            {"canvas", f.canvas},
            {"canvasObject", calc::CanvasObjectOf(f)},
            {"tile", calc::TileOf(f)},
            {"show", f.screen.show},
            {"calculate", f.screen.calculate},
            {"clear", f.screen.clear},
            {"buttons",
             {{"calculate", f.buttons.calculate},
              {"clear", f.buttons.clear},
              {"sheet", f.buttons.sheet},
              {"closeSheet", f.buttons.closeSheet}}},
            {"keys", std::move(keys)},
            {"results", Results(f.results)},
            {"mainResult", f.mainResult},
            {"hasUnit", f.hasUnit},
            {"reading", f.reading == calc::NumberReading::Culture ? "culture" : "decimal-comma"},
            {"icon", f.icon},
            {"scene", f.scene},
            {"example", Entries(f.example)},
            {"refused", Entries(f.refused)},
        };
        // A figure without a second set of results has no "second" member at all, so a reader must
        // test for the member, not for null.
        if (f.second)
            row["second"] = {
                {"shown", f.second->shown}, {"show", f.second->show}, {"results", Results(f.second->results)}};
        rows.push_back(std::move(row));
    }
    // Without an indent argument the text is a single line; a string that is not valid UTF-8 makes
    // dump throw.
    return rows.dump();
}

}  // namespace orv
