#include "calculators/figure_table.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace orv::calc {

namespace {

// Built during static initialisation, from the rows' files: a function's
// static, so it exists before the first row is added whatever the order the
// files start in.
struct Table {
    std::vector<FigureInfo> rows;             // menu order
    std::vector<const FigureInfo*> switched;  // switcher order, rebuilt after each row
};

Table& TheTable() {
    static Table table;
    return table;
}

}  // namespace

FigureRegistration::FigureRegistration(const FigureInfo& row) {
    Table& t = TheTable();
    for (const FigureInfo& f : t.rows)
        if (f.id == row.id || f.canvas == row.canvas || f.screen.screenClass == row.screen.screenClass ||
            f.screen.show == row.screen.show)
            throw std::logic_error("figure \"" + std::string(row.id) + "\" shares a name with \"" + std::string(f.id) +
                                   "\"");
    const auto at = std::upper_bound(t.rows.begin(), t.rows.end(), row.place.menu,
                                     [](int menu, const FigureInfo& f) { return menu < f.place.menu; });
    t.rows.insert(at, row);
    t.switched.clear();
    for (const FigureInfo& f : t.rows) t.switched.push_back(&f);
    std::stable_sort(t.switched.begin(), t.switched.end(),
                     [](const FigureInfo* a, const FigureInfo* b) { return a->place.switcher < b->place.switcher; });
}

std::span<const FigureInfo> Figures() { return TheTable().rows; }

std::span<const FigureInfo* const> FiguresInSwitchOrder() { return TheTable().switched; }

std::vector<const FigureInfo*> FiguresInSceneOrder() {
    std::vector<const FigureInfo*> out;
    for (const FigureInfo& f : Figures()) out.push_back(&f);
    std::stable_sort(out.begin(), out.end(),
                     [](const FigureInfo* a, const FigureInfo* b) { return a->place.scene < b->place.scene; });
    return out;
}

const FigureInfo* FindFigure(std::string_view id, std::span<const FigureInfo> figures) {
    const auto it = std::find_if(figures.begin(), figures.end(), [&](const FigureInfo& f) { return f.id == id; });
    return it == figures.end() ? nullptr : &*it;
}

const FigureInfo* FigureOfScreen(std::string_view screenClass, std::span<const FigureInfo> figures) {
    const auto it = std::find_if(figures.begin(), figures.end(),
                                 [&](const FigureInfo& f) { return f.screen.screenClass == screenClass; });
    return it == figures.end() ? nullptr : &*it;
}

std::string CanvasObjectOf(const FigureInfo& figure) {
    std::string name(figure.canvas);
    if (!name.empty() && name[0] >= 'a' && name[0] <= 'z') name[0] = static_cast<char>(name[0] - 'a' + 'A');
    return name;
}

std::string TileOf(const FigureInfo& figure) {
    constexpr std::string_view kCanvas = "canvas";
    std::string_view rest = figure.canvas;
    if (rest.substr(0, kCanvas.size()) == kCanvas) rest.remove_prefix(kCanvas.size());
    return "BotonFigura" + std::string(rest);
}

bool HasKey(const FigureInfo& figure, std::string_view key) {
    return std::any_of(figure.keys.begin(), figure.keys.end(), [&](const FigureKey& k) { return k.key == key; });
}

bool IsAngleName(std::string_view name) { return name == "alpha" || name == "beta" || name == "gamma"; }

}  // namespace orv::calc
