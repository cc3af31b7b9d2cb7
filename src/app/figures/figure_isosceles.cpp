// The isosceles triangle: base b along the bottom, the two equal sides a up to
// the apex, the height h dashed from the apex to the base; base angles α at
// both ends of the base, apex angle β. Values [a, b, h]; the drawing takes the
// proportions of b and h (a follows from them).
#include "app/figures/figures.h"

namespace orv::figures {
namespace {

void DrawIsosceles(const FigureContext& f) {
    DrawApexTriangle(f, f.Value(1, 6), f.Value(2, 4), ApexLabels{"α", "α", "β", "b", "a", "a", "h"});
}

const FigureRegistration kIsosceles("isosceles-diagram", &DrawIsosceles);

}  // namespace
}  // namespace orv::figures
