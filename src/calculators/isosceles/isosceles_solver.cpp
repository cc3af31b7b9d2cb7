// Isosceles-triangle case table, checks and arithmetic. Every value is a float
// and every step is written out so each operation rounds to float on its own,
// in the grouping the formulas use.
#include "calculators/isosceles/isosceles_solver.h"

#include "calculators/common/angles.h"
#include "calculators/common/case_table.h"
#include "platform/math32.h"

namespace orv::iso {

namespace {

using angles::kDegToRad;  // R
using angles::kHalfTurnDeg;
using angles::kHalfTurnRad;
using angles::kRadToDeg;  // D
using angles::kRightRad;

using CaseRow = calc::PairCase<Case, Field>;

// Table order; at most one row can match a pattern of filled fields.
constexpr calc::PairCaseTable<Case, Field, 9> kCases{{
    {Case::AB, "AB", Field::A, Field::B},
    {Case::AH, "AH", Field::A, Field::H},
    {Case::AAlpha, "AAlpha", Field::A, Field::Alpha},
    {Case::ABeta, "ABeta", Field::A, Field::Beta},
    {Case::BH, "BH", Field::B, Field::H},
    {Case::BAlpha, "BAlpha", Field::B, Field::Alpha},
    {Case::HAlpha, "HAlpha", Field::H, Field::Alpha},
    {Case::HBeta, "HBeta", Field::H, Field::Beta},
    {Case::BBeta, "BBeta", Field::B, Field::Beta},
}};

// Relies on kCases having a row for each enumerator, so a new Case needs its row there as well as
// its branches in Check and Solve.
const CaseRow& Row(Case c) { return calc::RowOf(kCases, c); }

// Called only with the first given field of a row, which is a, b or h and never an angle, so the
// default stands for h.
const char* NotPositiveCode(Field f) {
    switch (f) {
        case Field::A: return "ERR a <= 0 ";
        case Field::B: return "ERR b <= 0 ";
        default: return "ERR h <= 0 ";
    }
}

// A base angle must stay below the right angle of its unit, and not be negative.
std::optional<std::string> CheckAlpha(bool degrees, float alpha) {
    // At a right angle the two equal sides would be parallel and never meet, so the limit itself
    // is refused too.
    if (degrees && alpha >= 90.0f) return "ERR α >= 90º ";
    if (!degrees && alpha >= kRightRad) return "ERR α >= π/2 ";
    if (alpha < 0.0f) return "ERR α < 0 ";
    return std::nullopt;
}

// An apex angle must stay below the half turn of its unit, and not be
// negative. Case "HBeta" writes its radians code with the Greek β.
std::optional<std::string> CheckBeta(bool degrees, float beta, const char* radiansCode) {
    // At a half turn the triangle would be flat, with no height, so the limit itself is refused.
    if (degrees && beta >= kHalfTurnDeg) return "ERR ß >= 180º ";
    if (!degrees && beta >= kHalfTurnRad) return radiansCode;
    if (beta < 0.0f) return "ERR ß < 0 ";
    return std::nullopt;
}

// θ in radians for the trigonometric functions: the base angle itself, or
// half the apex angle.
float BaseTheta(bool degrees, float alpha) { return degrees ? alpha * kDegToRad : alpha; }
// The height bisects the apex angle and makes two right triangles. An apex angle of 60 degrees
// gives 30 degrees, about 0.5236 radians.
float HalfApexTheta(bool degrees, float beta) {
    const float r = degrees ? beta * kDegToRad : beta;
    return r * 0.5f;
}

// The sum of all three angles in the current unit, from which the cases with a given angle get the
// other one.
float HalfTurn(bool degrees) { return degrees ? kHalfTurnDeg : kHalfTurnRad; }

}  // namespace

const char* CaseKey(Case c) { return Row(c).key; }

// The array must follow the order of Field, as the rows of kCases name their given fields by
// enumerator.
std::optional<Case> ChooseCase(const bool filled[5]) { return calc::ChoosePairCase<5>(kCases, filled); }

GivenPair Given(Case c) {
    const CaseRow& row = Row(c);
    return GivenPair{row.first, row.second};
}

// The tests run in a fixed order and the first failure wins: with a = -1 and b = -1 only the code
// for a is returned. NaN fails none of the comparisons and comes through as passed, so the caller
// has to catch it separately.
std::optional<std::string> Check(Case c, bool degrees, float first, float second) {
    const CaseRow& row = Row(c);
    // The first given value is a length in each row of the table, so this one test serves all
    // cases.
    if (first <= 0.0f) return NotPositiveCode(row.first);
    switch (c) {
        case Case::AB:
            if (second <= 0.0f) return "ERR b <= 0 ";
            // Two sides must together be longer than the third. For a = 2 and b = 4 the triangle
            // is flat and refused as well; beyond that Solve would take the root of a negative
            // number.
            if (second >= first + first) return "ERR b >= 2 * a ";
            return std::nullopt;
        case Case::AH:
            if (second <= 0.0f) return "ERR h <= 0 ";
            // Equality has a code of its own, so it is tested apart from h > a. With h = a the
            // base would shrink to 0, and a longer h would put a negative number under the root.
            if (second == first) return "ERR a = h ";
            if (second > first) return "ERR h > a ";
            return std::nullopt;
        // Any two positive lengths make a triangle here, so no upper bound ties h to b.
        case Case::BH:
            if (second <= 0.0f) return "ERR h <= 0 ";
            return std::nullopt;
        case Case::AAlpha:
        case Case::BAlpha: return CheckAlpha(degrees, second);
        // From h and α, and from b and β, the angle's sine or tangent divides:
        // at 0 the lengths would be infinite.
        case Case::HAlpha:
            if (auto code = CheckAlpha(degrees, second)) return code;
            // Comes after CheckAlpha, so a negative angle gets its own code first. A negative zero
            // compares equal to 0 and is caught here.
            if (second == 0.0f) return "ERR α = 0 ";
            return std::nullopt;
        // Solve only multiplies by the sine and cosine in this case, so an angle of 0 causes no
        // division by 0.
        case Case::ABeta: return CheckBeta(degrees, second, "ERR ß >= π ");
        case Case::BBeta:
            if (auto code = CheckBeta(degrees, second, "ERR ß >= π ")) return code;
            if (second == 0.0f) return "ERR ß = 0 ";
            return std::nullopt;
        case Case::HBeta: return CheckBeta(degrees, second, "ERR β >= π ");
    }
    // Each enumerator returns inside the switch, so only a value outside Case gets here.
    return std::nullopt;
}

// Expects values that passed Check, since the roots and divisions below are not guarded again.
// Each branch fills all seven numbers, copying the given ones back unchanged. After the switch the
// angles are brought to the current unit, and the write plan is built last from the finished
// values.
Solution Solve(Case c, bool degrees, float first, float second) {
    Solution s{};
    switch (c) {
        case Case::AB: {
            const float a = first, b = second;
            const float aa = a * a;
            const float bb = b * b;
            // The negative factor turns the subtraction into a sum: for a = 5 and b = 6 this is
            // -9, and 25 - 9 = 16 gives h = 4.
            const float quarter = bb * -0.25f;
            s.h = orv::f32::Sqrt(aa + quarter);
            const float bh = b * s.h;
            s.area = bh * 0.5f;
            const float twoA = a + a;
            s.perimeter = b + twoA;
            // This is half the base over the side, the cosine of α and the sine of half β. For 5
            // and 6 it is 0.6, so α is about 53.13 and β about 2 * 36.87 = 73.74 degrees.
            const float q = b / twoA;
            s.alpha = orv::f32::Acos(q) * kRadToDeg;
            const float asinQ = orv::f32::Asin(q);
            s.beta = (asinQ + asinQ) * kRadToDeg;
            s.a = a;
            s.b = b;
            break;
        }
        case Case::AH: {
            const float a = first, h = second;
            const float aa = a * a;
            const float hh = h * h;
            // Half the base: a = 5 and h = 4 give 3, so the base is 6 and the area is 4 * 3 = 12
            // without halving.
            const float e = orv::f32::Sqrt(aa - hh);
            s.b = e + e;
            s.area = h * e;
            const float twoA = a + a;
            s.perimeter = twoA + s.b;
            // The height over the side is the sine of α and the cosine of half β; for 4 / 5 the
            // angles are again about 53.13 and 73.74 degrees.
            const float q = h / a;
            s.alpha = orv::f32::Asin(q) * kRadToDeg;
            const float acosQ = orv::f32::Acos(q);
            s.beta = (acosQ + acosQ) * kRadToDeg;
            s.a = a;
            s.h = h;
            break;
        }
        case Case::BH: {
            const float b = first, h = second;
            const float hh = h * h;
            const float bb = b * b;
            const float quarter = bb * 0.25f;
            // Height and half base are the legs: h = 4 and b = 6 give √(16 + 9) = 5.
            s.a = orv::f32::Sqrt(hh + quarter);
            const float hb = h * b;
            s.area = hb * 0.5f;
            const float twoA = s.a + s.a;
            s.perimeter = b + twoA;
            const float twoH = h + h;
            // Doubling h instead of halving b gives the same ratio of legs: 8 / 6 leads to about
            // 53.13 degrees, and the inverse ratio below to half of β.
            s.alpha = orv::f32::Atan(twoH / b) * kRadToDeg;
            const float t = orv::f32::Atan(b / twoH);
            s.beta = (t + t) * kRadToDeg;
            s.b = b;
            s.h = h;
            break;
        }
        case Case::AAlpha: {
            const float a = first, alpha = second;
            // Theta serves the trigonometric functions only. The angle stays in its own unit for β
            // and for the result.
            const float theta = BaseTheta(degrees, alpha);
            const float sn = orv::f32::Sin(theta), cs = orv::f32::Cos(theta);
            s.h = sn * a;
            const float twoA = a + a;
            s.b = cs * twoA;
            const float aa = a * a;
            // The area is h times half the base, that is a² * sin * cos. With a = 5 and α = 60
            // degrees it is 25 * 0.866 * 0.5, about 10.83.
            const float aas = aa * sn;
            s.area = cs * aas;
            s.perimeter = twoA + s.b;
            const float twoAlpha = alpha + alpha;
            if (degrees) {
                s.beta = kHalfTurnDeg - twoAlpha;
            } else {
                // In radians β goes over degrees and back.
                const float deg = twoAlpha * -kRadToDeg;
                // For α = 1 radian this is -114.59 + 180 = 65.41 degrees, which turns back into
                // about 1.1416, or π - 2. Subtracting directly in radians could round differently.
                const float rest = deg + kHalfTurnDeg;
                s.beta = rest * kDegToRad;
            }
            s.a = a;
            s.alpha = alpha;
            break;
        }
        case Case::ABeta: {
            const float a = first, beta = second;
            const float theta = HalfApexTheta(degrees, beta);
            const float sn = orv::f32::Sin(theta), cs = orv::f32::Cos(theta);
            // What the apex leaves of the half turn is shared equally by the base angles: β = 80
            // leaves 100, so α = 50 degrees.
            const float rest = HalfTurn(degrees) - beta;
            s.alpha = rest * 0.5f;
            // Theta sits at the apex here, so the height is the leg beside it and takes the
            // cosine, unlike in the case from a and α.
            s.h = a * cs;
            const float twoA = a + a;
            s.b = twoA * sn;
            const float aa = a * a;
            const float aas = aa * sn;
            s.area = cs * aas;
            s.perimeter = twoA + s.b;
            s.a = a;
            s.beta = beta;
            break;
        }
        case Case::BAlpha: {
            const float b = first, alpha = second;
            const float theta = BaseTheta(degrees, alpha);
            const float cs = orv::f32::Cos(theta), tn = orv::f32::Tan(theta);
            // The tangent is h over half the base, hence the halving for h: b = 6 and α = 45
            // degrees give h = 3 and area 36 / 4 = 9.
            const float bt = b * tn;
            s.h = bt * 0.5f;
            const float bb = b * b;
            const float bbt = bb * tn;
            s.area = bbt * 0.25f;
            s.a = b / (cs + cs);
            // b / cs equals both equal sides together, so the perimeter is not built from the
            // already rounded s.a. For b = 6 and α = 60 degrees it is 6 + 12 = 18.
            s.perimeter = b + (b / cs);
            s.beta = HalfTurn(degrees) - (alpha + alpha);
            s.b = b;
            s.alpha = alpha;
            break;
        }
        case Case::HAlpha: {
            const float h = first, alpha = second;
            const float theta = BaseTheta(degrees, alpha);
            const float sn = orv::f32::Sin(theta), tn = orv::f32::Tan(theta);
            const float twoH = h + h;
            s.b = twoH / tn;
            const float hh = h * h;
            // Half the base is h / tan, and times h that is the area.
            s.area = hh / tn;
            s.a = h / sn;
            // Both equal sides together, computed straight from h and not by doubling s.a.
            const float side = twoH / sn;
            s.perimeter = side + s.b;
            s.beta = HalfTurn(degrees) - (alpha + alpha);
            s.h = h;
            s.alpha = alpha;
            break;
        }
        case Case::HBeta: {
            const float h = first, beta = second;
            const float theta = HalfApexTheta(degrees, beta);
            const float cs = orv::f32::Cos(theta), tn = orv::f32::Tan(theta);
            const float twoH = h + h;
            // Twice the half base h * tan: h = 3 and β = 90 degrees give theta 45 degrees, a base
            // of 6 and an area of 9.
            s.b = twoH * tn;
            const float hh = h * h;
            s.area = hh * tn;
            s.a = h / cs;
            const float side = twoH / cs;
            s.perimeter = side + s.b;
            const float rest = HalfTurn(degrees) - beta;
            s.alpha = rest * 0.5f;
            s.h = h;
            s.beta = beta;
            break;
        }
        case Case::BBeta: {
            const float b = first, beta = second;
            const float theta = HalfApexTheta(degrees, beta);
            const float sn = orv::f32::Sin(theta), tn = orv::f32::Tan(theta);
            const float bb = b * b;
            // With b = 6 and β = 90 degrees the tangent of theta is 1, so the area is 36 / 4 = 9
            // and the height below 6 / 2 = 3.
            s.area = bb / (tn * 4.0f);
            s.h = b / (tn + tn);
            s.a = b / (sn + sn);
            // b / sn is again the two equal sides together: for b = 6 and β = 90 degrees about
            // 8.485, a perimeter of about 14.485.
            s.perimeter = b + (b / sn);
            const float rest = HalfTurn(degrees) - beta;
            s.alpha = rest * 0.5f;
            s.b = b;
            s.beta = beta;
            break;
        }
    }
    // The cases from two lengths find both angles in degrees, then convert.
    if (!degrees && (c == Case::AB || c == Case::AH || c == Case::BH)) {
        // Must run before the plan is filled, because the plan stores the values as they are at
        // that moment. In the other six cases the angles are already in the current unit.
        s.alpha = s.alpha * kDegToRad;
        s.beta = s.beta * kDegToRad;
    }
    const WrittenFields fields = Writes(c);
    for (Field f : fields.before) s.plan.before.push_back({f, ValueOf(s, f)});
    // The height result is always h, also where h was given.
    s.plan.results = {
        {calc::Result::Perimeter, s.perimeter}, {calc::Result::Area, s.area}, {calc::Result::Height, s.h}};
    for (Field f : fields.after) s.plan.after.push_back({f, ValueOf(s, f)});
    return s;
}

// The order inside the lists is the order of the screen's writes. AH leaves out a, and AAlpha
// leaves out a and α, so those keep their text; the other cases rewrite all five fields. In AH and
// BH the given h comes only after the derived texts.
WrittenFields Writes(Case c) {
    using F = Field;
    switch (c) {
        case Case::AH: return {{F::B, F::Beta, F::Alpha}, {F::H}};
        case Case::AAlpha: return {{F::H, F::B, F::Beta}, {}};
        case Case::BH: return {{F::A, F::B, F::Beta, F::Alpha}, {F::H}};
        default: return {{F::H, F::A, F::B, F::Beta, F::Alpha}, {}};
    }
}

float ValueOf(const Solution& s, Field f) {
    switch (f) {
        case Field::A: return s.a;
        case Field::B: return s.b;
        case Field::H: return s.h;
        case Field::Alpha: return s.alpha;
        case Field::Beta: return s.beta;
    }
    // Only a value outside Field gets here.
    return 0.0f;
}

}  // namespace orv::iso
