#include "figure_table/figure_table.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace orv::calc {

namespace {

// Built during static initialisation, from the rows' files: a function's
// static, so it exists before the first row is added whatever the order the
// files start in.
struct Table {
    std::vector<const FigureInfo*> rows;      // menu order
    std::vector<const FigureInfo*> switched;  // switcher order
};

// Moves the last of `rows` back before the rows of a later place; rows of
// the same place keep the order they came in.
void SettleLast(std::vector<const FigureInfo*>& rows, int FigurePlaces::*place) {
    for (size_t i = rows.size(); i > 1 && rows[i - 2]->place.*place > rows[i - 1]->place.*place; --i)
        std::swap(rows[i - 2], rows[i - 1]);
}

// The rows in the order of one of their places, rows of the same place in
// the menu's order.
std::vector<const FigureInfo*> InPlaces(FigureList rows, int FigurePlaces::*place) {
    std::vector<const FigureInfo*> out;
    for (const FigureInfo& f : rows) {
        out.push_back(&f);
        SettleLast(out, place);
    }
    return out;
}

Table& TheTable() {
    static Table table;
    return table;
}

}  // namespace

FigureRegistration::FigureRegistration(const FigureInfo& row) {
    Table& t = TheTable();
    for (const FigureInfo* f : t.rows)
        if (f->id == row.id || f->canvas == row.canvas || f->screen.screenClass == row.screen.screenClass ||
            f->screen.show == row.screen.show)
            throw std::logic_error("a figure's names are taken: " + std::string(row.id));
    for (const std::span<const FigureEntry> entries : {row.example, row.refused})
        for (const FigureEntry& e : entries)
            if (!HasKey(row, e.key))
                throw std::logic_error("a figure's example names no key of it: " + std::string(row.id));
    t.rows.push_back(&row);
    SettleLast(t.rows, &FigurePlaces::menu);
    t.switched.push_back(&row);
    SettleLast(t.switched, &FigurePlaces::switcher);
}

FigureList Figures() { return FigureList(TheTable().rows); }

std::span<const FigureInfo* const> FiguresInSwitchOrder() { return TheTable().switched; }

std::vector<const FigureInfo*> FiguresInSceneOrder() { return InPlaces(Figures(), &FigurePlaces::scene); }

const FigureInfo* FindFigure(std::string_view id, FigureList figures) {
    for (const FigureInfo& f : figures)
        if (f.id == id) return &f;
    return nullptr;
}

const FigureInfo* FigureOfScreen(std::string_view screenClass, FigureList figures) {
    for (const FigureInfo& f : figures)
        if (f.screen.screenClass == screenClass) return &f;
    return nullptr;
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
