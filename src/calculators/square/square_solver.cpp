// Square arithmetic: √2 is the written constant 1.4142135; each operation
// rounds to float on its own line.
#include "calculators/square/square_solver.h"

#include "platform/numbers.h"

namespace orv::square {

namespace {
constexpr float kSqrt2 = 1.4142135f;
}

const char* CaseKey(Case c) { return c == Case::A ? "A" : "D"; }

std::optional<Case> ChooseCase(bool aFilled, bool dFilled) {
    if (aFilled && !dFilled) return Case::A;
    if (!aFilled && dFilled) return Case::D;
    return std::nullopt;
}

std::optional<std::string> Check(Case c, float given) {
    if (given < 0.0f) return c == Case::A ? "ERR a < 0 " : "ERR d < 0 ";
    if (given == 0.0f) return c == Case::A ? "ERR a = 0 " : "ERR d = 0 ";
    return std::nullopt;
}

Values Solve(Case c, float given) {
    Values v{};
    if (c == Case::A) {
        v.a = given;
        v.d = given * kSqrt2;
        v.perimeter = given * 4.0f;
        v.area = given * given;
    } else {
        v.d = given;
        v.a = given / kSqrt2;
        const float fourD = given * 4.0f;
        v.perimeter = fourD / kSqrt2;
        v.area = v.a * v.a;
    }
    return v;
}

std::optional<std::array<std::string, 3>> FormulaTexts(const std::string& caseKey, const Values& v) {
    const std::string a = NumberText(v.a), d = NumberText(v.d);
    if (caseKey == "A") {
        return std::array<std::string, 3>{"d = a * √2\n\nd = " + a + " * √2\n\nd = " + d,
                                          "A = a²\n\nA = (" + a + ")²\n\nA = " + NumberText(v.area),
                                          "P = 4 * a\n\nP = 4 * (" + a + ") \n\nP = " + NumberText(v.perimeter)};
    }
    if (caseKey == "D") {
        return std::array<std::string, 3>{"a = d / √2\n\na = " + d + " / √2\n\na = " + a,
                                          "A = d²/2\n\nA = (" + d + ")² / 2\n\nA = " + NumberText(v.area),
                                          "P = 4d / √2\n\nP = 4 * (" + d + ") / √2 \n\nP = " +
                                              NumberText(v.perimeter)};
    }
    return std::nullopt;
}

}  // namespace orv::square
