#include "calculators/circle/circle_sheet.h"

#include "platform/cat.h"
#include "platform/numbers.h"

namespace orv::circle {

std::optional<std::array<std::string, 3>> FormulaTexts(const std::string& caseKey, const Floats& f,
                                                       const Culture& culture) {
    auto n = [&](float v) { return LocalNumberText(v, culture); };
    if (caseKey == "R") {
        const std::string r = n(f.ladoR);
        return std::array<std::string, 3>{Cat({"L = r * 2π \n\nL = ", r, " * 2π\n\nL = ", n(f.longitud)}),
                                          Cat({"A = r² * π\n\nA = ", r, "² *  π\n\nA = ", n(f.area)}),
                                          Cat({"d = r * 2\n\nd = ", r, " * 2 \n\nd = ", n(f.diametro)})};
    }
    if (caseKey == "d") {
        const std::string d = n(f.ladoD);
        return std::array<std::string, 3>{Cat({"L = d * π \n\nL = ", d, " * π\n\nL = ", n(f.longitud)}),
                                          Cat({"A = (d² * π)/4\n\nA = (", d, "² *  π)/4\n\nA = ", n(f.area)}),
                                          Cat({"r = d / 2\n\nr = ", d, " / 2 \n\nr = ", n(f.ladoR)})};
    }
    if (caseKey == "L") {
        const std::string l = n(f.ladoL);
        return std::array<std::string, 3>{Cat({"r = L / 2π\n\nr = ", l, " / 2π \n\nr = ", n(f.ladoR)}),
                                          Cat({"A = L²/4π\n\nA = ", l, "² / 4π\n\nA = ", n(f.area)}),
                                          Cat({"d = L / π \n\nd = ", l, " / π\n\nd = ", n(f.ladoD)})};
    }
    return std::nullopt;
}

}  // namespace orv::circle
