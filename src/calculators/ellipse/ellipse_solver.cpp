// Ellipse arithmetic. Every case first finds the semi-axes a, b and the focal
// distance c in doubles, each from the given pair by the formula that loses
// least (a - b as (a - c)(a + c) under a root, never as a difference of two
// near roots); e, A and P then follow from them unless given.
#include "calculators/ellipse/ellipse_solver.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace orv::ellipse {

namespace {

constexpr double kPi = 3.14159265358979323846;
// A circle's limit counts as met within this relative distance of it.
constexpr double kLimit = 1e-6;

bool Above(double x, double limit) { return x > limit * (1 + kLimit); }
bool Below(double x, double limit) { return x < limit * (1 - kLimit); }

// √(x² - y²) for x >= y >= 0, without the cancellation of x² - y².
double Leg(double x, double y) { return std::sqrt(std::max(0.0, (x - y) * (x + y))); }

// The root of an increasing f between lo and hi (f(lo) <= 0 <= f(hi)), by
// halving; the geometric middle while the bracket spans more than a factor 2,
// so that a root near 0 is reached in few steps. It stops once the bracket is
// narrower than 1e-11 of its upper end's distance from `origin`.
template <class F>
double Root(double lo, double hi, F f, double origin = 0) {
    for (int i = 0; i < 400 && hi - lo > 1e-11 * (hi - origin); ++i) {
        const double mid = lo > 0 && hi > 2 * lo ? std::sqrt(lo) * std::sqrt(hi) : lo + (hi - lo) / 2;
        if (!(mid > lo && mid < hi)) break;
        (f(mid) < 0 ? lo : hi) = mid;
    }
    return lo + (hi - lo) / 2;
}

const char* const kInfinite[] = {"ERR a ∞ ", "ERR b ∞ ", "ERR c ∞ ", "ERR e ∞ ", "ERR A ∞ ", "ERR P ∞ "};

std::optional<std::string> CheckGiven(Quantity q, float x) {
    if (!std::isfinite(x)) return kInfinite[static_cast<int>(q)];
    switch (q) {
        case Quantity::A:
            if (x <= 0) return "ERR a <= 0 ";
            break;
        case Quantity::B:
            if (x <= 0) return "ERR b <= 0 ";
            break;
        case Quantity::C:
            if (x < 0) return "ERR c < 0 ";
            break;
        case Quantity::E:
            if (x < 0) return "ERR e < 0 ";
            if (x >= 1) return "ERR e >= 1 ";
            break;
        case Quantity::Area:
            if (x <= 0) return "ERR A <= 0 ";
            break;
        case Quantity::Perimeter:
            if (x <= 0) return "ERR P <= 0 ";
            break;
    }
    return std::nullopt;
}

struct Axes {
    double a, b, c;
};

// The semi-axes and focal distance of the case's ellipse, or the code of the
// rule the pair breaks.
std::optional<std::string> FindAxes(Case k, const Values& v, Axes& x) {
    const double a = v.a, b = v.b, c = v.c, e = v.e, area = v.area, p = v.perimeter;
    const double s = std::sqrt((1 - e) * (1 + e));  // b / a for a given e
    switch (k) {
        case Case::AB:
            if (b > a) return "ERR b > a ";
            x = {a, b, Leg(a, b)};
            break;
        case Case::AC:
            if (c >= a) return "ERR c >= a ";
            x = {a, Leg(a, c), c};
            break;
        case Case::AE: x = {a, a * s, a * e}; break;
        case Case::BC: x = {std::hypot(b, c), b, c}; break;
        case Case::BE: x = {b / s, b, b / s * e}; break;
        case Case::CE:
            if (c == 0) return "ERR c = 0 ";
            if (e == 0) return "ERR e = 0 ";
            x = {c / e, c / e * s, c};
            break;
        case Case::AArea: {
            const double bb = area / (kPi * a);
            if (Above(bb, a)) return "ERR A > πa² ";
            const double b2 = Below(bb, a) ? bb : a;
            x = {a, b2, Leg(a, b2)};
            break;
        }
        case Case::APerimeter: {
            if (p <= 4 * a) return "ERR P <= 4a ";
            if (Above(p, 2 * kPi * a)) return "ERR P > 2πa ";
            const double bb = Below(p, 2 * kPi * a) ? Root(0, a, [&](double t) { return Perimeter(a, t) - p; }) : a;
            x = {a, bb, Leg(a, bb)};
            break;
        }
        case Case::BArea: {
            const double aa = area / (kPi * b);
            if (Below(aa, b)) return "ERR A < πb² ";
            const double a2 = Above(aa, b) ? aa : b;
            x = {a2, b, Leg(a2, b)};
            break;
        }
        case Case::BPerimeter: {
            if (Below(p, 2 * kPi * b)) return "ERR P < 2πb ";
            const double aa = Above(p, 2 * kPi * b) ? Root(b, p / 4, [&](double t) { return Perimeter(t, b) - p; }) : b;
            x = {aa, b, Leg(aa, b)};
            break;
        }
        case Case::CArea: {
            // a·b = A/π and a² - b² = c²: a² is the positive root of a⁴ - c²·a² - (A/π)² = 0.
            const double ab = area / kPi;
            const double aa = std::sqrt((c * c + std::sqrt(c * c * c * c + 4 * ab * ab)) / 2);
            x = {aa, ab / aa, c};
            break;
        }
        case Case::CPerimeter: {
            if (p <= 4 * c) return "ERR P <= 4c ";
            // b = √((a - c)(a + c)) magnifies an error in a by a / (a - c):
            // on a flat ellipse a is found to a width relative to a - c.
            const auto excess = [&](double t) { return Perimeter(t, Leg(t, c)) - p; };
            const double aa = c == 0 ? p / (2 * kPi) : Root(std::max(c, p / (2 * kPi)), p / 4, excess, c);
            x = {aa, Leg(aa, c), c};
            break;
        }
        case Case::EArea: {
            const double aa = std::sqrt(area / (kPi * s));
            x = {aa, aa * s, aa * e};
            break;
        }
        case Case::EPerimeter: {
            const double aa = p / (4 * CompleteE(e));
            x = {aa, aa * s, aa * e};
            break;
        }
        case Case::AreaPerimeter: {
            const double circle = 2 * std::sqrt(kPi * area);
            if (Below(p, circle)) return "ERR P < 2√(πA) ";
            // The ratio t = b/a: a = √(A/(π·t)), b = √(A·t/π), and P falls as
            // t grows to 1. P > 4a once t < 16·A/(π·P²), which brackets it.
            auto axes = [&](double t) { return std::pair{std::sqrt(area / (kPi * t)), std::sqrt(area * t / kPi)}; };
            const double t = !Above(p, circle) ? 1 : Root(16 * area / (kPi * p * p), 1, [&](double t) {
                const auto [aa, bb] = axes(t);
                return p - Perimeter(aa, bb);
            });
            const auto [aa, bb] = axes(t);
            x = {aa, std::min(aa, bb), Leg(aa, std::min(aa, bb))};
            break;
        }
    }
    return std::nullopt;
}

}  // namespace

const char* FieldName(Quantity q) {
    static const char* const kNames[] = {"semiejeA",      "semiejeB",   "distanciaFocal",
                                         "excentricidad", "areaElipse", "perimetroElipse"};
    return kNames[static_cast<int>(q)];
}

namespace {
struct CaseRow {
    Case c;
    const char* key;
    Quantity first, second;
};
constexpr CaseRow kCases[] = {
    {Case::AB, "ab", Quantity::A, Quantity::B},
    {Case::AC, "ac", Quantity::A, Quantity::C},
    {Case::AE, "ae", Quantity::A, Quantity::E},
    {Case::BC, "bc", Quantity::B, Quantity::C},
    {Case::BE, "be", Quantity::B, Quantity::E},
    {Case::CE, "ce", Quantity::C, Quantity::E},
    {Case::AArea, "aA", Quantity::A, Quantity::Area},
    {Case::APerimeter, "aP", Quantity::A, Quantity::Perimeter},
    {Case::BArea, "bA", Quantity::B, Quantity::Area},
    {Case::BPerimeter, "bP", Quantity::B, Quantity::Perimeter},
    {Case::CArea, "cA", Quantity::C, Quantity::Area},
    {Case::CPerimeter, "cP", Quantity::C, Quantity::Perimeter},
    {Case::EArea, "eA", Quantity::E, Quantity::Area},
    {Case::EPerimeter, "eP", Quantity::E, Quantity::Perimeter},
    {Case::AreaPerimeter, "AP", Quantity::Area, Quantity::Perimeter},
};
}  // namespace

const char* CaseKey(Case c) { return kCases[static_cast<int>(c)].key; }

std::optional<Case> CaseFromKey(const std::string& key) {
    for (const CaseRow& row : kCases)
        if (key == row.key) return row.c;
    return std::nullopt;
}

std::array<Quantity, 2> Given(Case c) {
    const CaseRow& row = kCases[static_cast<int>(c)];
    return {row.first, row.second};
}

std::optional<Case> ChooseCase(const bool filled[kQuantityCount]) {
    if (std::count(filled, filled + kQuantityCount, true) != 2) return std::nullopt;
    for (const CaseRow& row : kCases)
        if (filled[static_cast<int>(row.first)] && filled[static_cast<int>(row.second)]) return row.c;
    return std::nullopt;
}

float& Values::Of(Quantity q) {
    switch (q) {
        case Quantity::A: return a;
        case Quantity::B: return b;
        case Quantity::C: return c;
        case Quantity::E: return e;
        case Quantity::Area: return area;
        default: return perimeter;
    }
}

float Values::Of(Quantity q) const { return const_cast<Values&>(*this).Of(q); }

std::optional<std::string> Solve(Case k, Values& v) {
    const std::array<Quantity, 2> given = Given(k);
    for (Quantity q : given)
        if (auto code = CheckGiven(q, v.Of(q))) return code;
    Axes x{};
    if (auto code = FindAxes(k, v, x)) return code;

    const double results[] = {x.a, x.b, x.c, x.c / x.a, kPi * x.a * x.b, Perimeter(x.a, x.b)};
    Values out = v;
    for (int i = 0; i < kQuantityCount; ++i) {
        const Quantity q = static_cast<Quantity>(i);
        if (q == given[0] || q == given[1]) continue;
        // Checked before the conversion, which a double beyond the float range would overflow.
        if (!(std::abs(results[i]) <= std::numeric_limits<float>::max())) return kInfinite[i];
        const float f = static_cast<float>(results[i]);
        // c and e are 0 for a circle; every other value is positive.
        const bool zeroAllowed = q == Quantity::C || q == Quantity::E;
        if (f < 0 || (f == 0 && !zeroAllowed)) return kInfinite[i];
        out.Of(q) = f;
    }
    v = out;
    return std::nullopt;
}

double Perimeter(double a, double b) {
    if (a < b) std::swap(a, b);
    if (!(b >= 0)) return std::numeric_limits<double>::quiet_NaN();
    if (b == 0) return 4 * a;
    // P = 2π/M(a, b) · (a² - Σ 2^(n-1)·cₙ²), M the arithmetic-geometric mean,
    // c₀² = a² - b² and cₙ₊₁ = (aₙ - bₙ)/2 along the mean's sequence.
    // The means meet quadratically: once they differ by 1e-15 the next term
    // is below 1e-30, and going on would add rounding noise at growing weight.
    double x = a, y = b, weight = 0.5, sum = 0.5 * (a - b) * (a + b);
    for (int i = 0; i < 64 && x - y > 1e-15 * x; ++i) {
        const double half = (x - y) / 2;
        const double mean = x - half;
        y = std::sqrt(x * y);
        x = mean;
        weight *= 2;
        sum += weight * half * half;
    }
    return 2 * kPi / (x + y) * (a * a - sum) * 2;
}

double CompleteE(double e) {
    if (!(e >= 0 && e <= 1)) return std::numeric_limits<double>::quiet_NaN();
    return Perimeter(1, std::sqrt((1 - e) * (1 + e))) / 4;
}

}  // namespace orv::ellipse
