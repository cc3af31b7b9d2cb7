// The equilateral triangle: side a along the bottom, sides b and c up to the
// apex, the height h dashed from the apex to the base; angles α, β at the base
// and γ at the apex. Values [a, h]; the drawing takes the proportions of a and h.
#include "app/figures/figures.h"

namespace orv::figures {
namespace {

void DrawEquilateral(const FigureContext& f) {
    DrawApexTriangle(f, f.Value(0, 2), f.Value(1, 1.7320508f), ApexLabels{"α", "β", "γ", "a", "c", "b", "h"});
}

const FigureRegistration kEquilateral("equilateral-diagram", &DrawEquilateral);

}  // namespace
}  // namespace orv::figures
