// What tests that go over every figure read from its row of the figure
// table: the screen driver's setup, its example and refused values by field,
// and the parameter name a row's id makes (`Screens/Behaviour.Clear/right`).
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "figure_table/figure_table.h"
#include "support/screen_driver.h"

namespace orv::calc {

// A row as gtest prints a parameter: its id.
inline void PrintTo(const FigureInfo* f, std::ostream* out) { *out << f->id; }

}  // namespace orv::calc

namespace orv::test {

// Field and text pairs, in the order the row gives them.
using FieldTexts = std::vector<std::pair<std::string, std::string>>;

// The field a key of the figure names.
inline std::string FieldOf(const calc::FigureInfo& f, std::string_view key) {
    for (const calc::FigureKey& k : f.keys)
        if (k.key == key) return std::string(k.field);
    throw std::logic_error("no key " + std::string(key) + " in " + std::string(f.id));
}

inline FieldTexts ByField(const calc::FigureInfo& f, std::span<const calc::FigureEntry> entries) {
    FieldTexts out;
    for (const calc::FigureEntry& e : entries) out.emplace_back(FieldOf(f, e.key), std::string(e.text));
    return out;
}

// Values the screen solves, and values it refuses, by field.
inline FieldTexts Example(const calc::FigureInfo& f) { return ByField(f, f.example); }
inline FieldTexts Refused(const calc::FigureInfo& f) { return ByField(f, f.refused); }

// The player's `set` commands that type `values` into the figure's screen.
inline std::vector<std::string> SetCommands(const calc::FigureInfo& f, const FieldTexts& values) {
    std::vector<std::string> out;
    for (const auto& [field, text] : values)
        out.push_back("set " + std::string(f.screen.screenClass) + "." + field + " " + text);
    return out;
}

inline ScreenSetup SetupOf(const calc::FigureInfo& f) {
    return {std::string(f.screen.screenClass), std::string(f.screen.show), std::string(f.buttons.calculate)};
}

// Every row, as the parameters of a test over every figure.
inline std::vector<const calc::FigureInfo*> EveryFigure() {
    std::vector<const calc::FigureInfo*> out;
    for (const calc::FigureInfo& f : calc::Figures()) out.push_back(&f);
    return out;
}

inline std::string IdOf(const ::testing::TestParamInfo<const calc::FigureInfo*>& info) {
    return std::string(info.param->id);
}

}  // namespace orv::test
