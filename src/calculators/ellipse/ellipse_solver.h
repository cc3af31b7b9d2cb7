// The ellipse's pairs, checks and arithmetic as plain functions: any two of
// the semi-major axis a, the semi-minor axis b, the focal distance c (centre
// to a focus), the eccentricity e, the area A and the perimeter P give the
// other four. a >= b > 0, 0 <= e < 1, c² = a² - b², e = c / a, A = π·a·b and
// P = 4·a·E(e), E the complete elliptic integral of the second kind.
//
// The screen's numbers are 32-bit floats; the solver works in doubles and
// rounds only its results. Reading fields, writing texts and their order are
// the screen's job (CalcularElipse): ChooseCase on which fields hold text,
// the decimal comma rule and the field parse on the two Given fields, Solve,
// the code into the error line or the four other values into their fields,
// then FormulaTexts (ellipse_sheet.h) for CaseKey; the diagram
// ("ellipse-diagram") draws from the screen's floats [a, b].
//
// Perimeter: E(e) by the arithmetic-geometric mean in a few iterations, to a
// relative 1e-15, or about ln(a/b) times that for a nearly flat ellipse (the
// series then cancels); either is far below the 7 digits shown. A pair that
// holds P is solved by bisection on the one unknown that P grows or shrinks
// with monotonically (b for a, P; a for b, P and c, P; b/a for A, P), from a
// bracket that holds the root; it stops when the bracket is narrower than
// 1e-11 of its upper end (for c, P: of its distance from c, since b then
// follows from a - c), or after 400 halvings, far below the 7 digits shown.
//
// A limit that a circle reaches (A = π·a², A = π·b², P = 2π·a, P = 2π·b,
// P = 2√(π·A)) counts as met within a relative 1e-6 of it, on either side:
// such a pair gives the circle. The rounded numbers a solve shows can so be
// typed back, and so near the limit the 7 digits shown could not tell an
// ellipse (e below about 0.002, or 0.06 for A with P) from the circle.
#pragma once

#include <array>
#include <optional>
#include <string>

namespace orv::ellipse {

// The six values, in field order.
enum class Quantity { A, B, C, E, Area, Perimeter };
constexpr int kQuantityCount = 6;

// The screen's input field of each value, as its class names them (the error
// rows name these): "semiejeA", "semiejeB", "distanciaFocal", "excentricidad",
// "areaElipse", "perimetroElipse".
const char* FieldName(Quantity q);

// The 15 pairs, in table order.
enum class Case {
    AB,
    AC,
    AE,
    BC,
    BE,
    CE,
    AArea,
    APerimeter,
    BArea,
    BPerimeter,
    CArea,
    CPerimeter,
    EArea,
    EPerimeter,
    AreaPerimeter
};
constexpr int kCaseCount = 15;

// "ab", "ac", "ae", "bc", "be", "ce", "aA", "aP", "bA", "bP", "cA", "cP",
// "eA", "eP", "AP".
const char* CaseKey(Case c);
std::optional<Case> CaseFromKey(const std::string& key);

// The two given values of a case, in the order of its key.
std::array<Quantity, 2> Given(Case c);

// The case whose two given fields hold text; nullopt for fewer or more than two.
// filled[i]: whether the field of Quantity i holds text.
std::optional<Case> ChooseCase(const bool filled[kQuantityCount]);

struct Values {
    float a = 0, b = 0, c = 0, e = 0, area = 0, perimeter = 0;

    float& Of(Quantity q);
    float Of(Quantity q) const;
};

// Checks the case's two given values (in `v` on entry) and, when they fit an
// ellipse, writes the other four. On a failed check returns its error code and
// leaves `v` as it was. A result that a float cannot hold (beyond its range,
// or a positive value that would round to 0) is refused with that value's
// code, so no solve shows an infinity, a NaN or a negative number.
std::optional<std::string> Solve(Case c, Values& v);

// E(e) for 0 <= e <= 1 (E(1) = 1); NaN outside.
double CompleteE(double e);

// The perimeter of the ellipse of semi-axes a and b (either order), a, b >= 0.
double Perimeter(double a, double b);

}  // namespace orv::ellipse
