#include "calculators/circle/circle_sheet.h"

#include "calculators/common/formula_sheet.h"

namespace orv::circle {

std::optional<std::array<std::string, 3>> FormulaTexts(const std::string& caseKey, const Floats& f,
                                                       const Culture& culture) {
    using calc::FormulaSheet;
    constexpr calc::SheetNumbers kLocal = calc::SheetNumbers::Local;
    if (caseKey == "R") {
        const FormulaSheet s({{"r", f.ladoR}, {"L", f.longitud}, {"A", f.area}, {"d", f.diametro}}, culture, kLocal);
        return s.Texts({
            {"L = r * 2π ", "L = {r} * 2π", "\n\nL = {L}"},
            {"A = r² * π", "A = {r}² *  π", "\n\nA = {A}"},
            {"d = {r} * 2", " \n\nd = {d}"},
        });
    }
    if (caseKey == "d") {
        const FormulaSheet s({{"d", f.ladoD}, {"L", f.longitud}, {"A", f.area}, {"r", f.ladoR}}, culture, kLocal);
        return s.Texts({
            {"L = d * π ", "L = {d} * π", "\n\nL = {L}"},
            {"A = (d² * π)/4", "A = ({d}² *  π)/4", "\n\nA = {A}"},
            {"r = {d} / 2", " \n\nr = {r}"},
        });
    }
    if (caseKey == "L") {
        const FormulaSheet s({{"L", f.ladoL}, {"r", f.ladoR}, {"A", f.area}, {"d", f.ladoD}}, culture, kLocal);
        return s.Texts({
            {"r = {L} / 2π", " \n\nr = {r}"},
            {"A = L²/4π", "A = {L}² / 4π", "\n\nA = {A}"},
            {"d = L / π ", "d = {L} / π", "\n\nd = {d}"},
        });
    }
    return std::nullopt;
}

}  // namespace orv::circle
