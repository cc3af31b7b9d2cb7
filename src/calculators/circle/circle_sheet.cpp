#include "calculators/circle/circle_sheet.h"

#include "calculators/common/formula_sheet.h"

namespace orv::circle {

namespace {

using calc::Formula;

// The formulas of each case, from the given r, d or L. A result line names the
// float it shows: cases R and d show the solve's circumference and diameter
// (longitud, diametro), case L the diameter's field (d).
struct CaseSheet {
    const char* key;
    Formula formulas[3];
};
constexpr CaseSheet kCases[] = {
    {"R",
     {{"L = r * 2π ", "L = {r} * 2π", "\n\nL = {longitud}"},
      {"A = r² * π", "A = {r}² *  π", "\n\nA = {A}"},
      {"d = {r} * 2", " \n\nd = {diametro}"}}},
    {"d",
     {{"L = d * π ", "L = {d} * π", "\n\nL = {longitud}"},
      {"A = (d² * π)/4", "A = ({d}² *  π)/4", "\n\nA = {A}"},
      {"r = {d} / 2", " \n\nr = {r}"}}},
    {"L",
     {{"r = {L} / 2π", " \n\nr = {r}"},
      {"A = L²/4π", "A = {L}² / 4π", "\n\nA = {A}"},
      {"d = L / π ", "d = {L} / π", "\n\nd = {d}"}}},
};

}  // namespace

std::optional<std::array<std::string, 3>> FormulaTexts(const std::string& caseKey, const Floats& f,
                                                       const Culture& culture) {
    for (const CaseSheet& c : kCases) {
        if (caseKey != c.key) continue;
        const calc::FormulaSheet s({{"r", f.ladoR},
                                    {"d", f.ladoD},
                                    {"L", f.ladoL},
                                    {"A", f.area},
                                    {"longitud", f.longitud},
                                    {"diametro", f.diametro}},
                                   culture, calc::SheetNumbers::Local);
        return s.Texts(c.formulas);
    }
    return std::nullopt;
}

}  // namespace orv::circle
