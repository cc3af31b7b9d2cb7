// Ellipse formula sheet texts, built from a few shared lines: every case
// reaches c, e, A and P by the same formulas once it has a and b.
#include "calculators/ellipse/ellipse_sheet.h"

#include "platform/numbers.h"

namespace orv::ellipse {

namespace {

using Texts = std::array<std::string, 4>;

// The solved values as number texts, and the lines built from them.
struct Sheet {
    Sheet(const Values& v, const Culture& culture)
        : v_(v), culture_(culture), a(N(v.a)), b(N(v.b)), c(N(v.c)), e(N(v.e)), A(N(v.area)), P(N(v.perimeter)) {}

    const Values& v_;
    const Culture& culture_;
    const std::string a, b, c, e, A, P;

    std::string N(float x) const { return LocalNumberText(x, culture_); }
    std::string EValue() const { return N(static_cast<float>(CompleteE(v_.e))); }

    // "x = formula", "x = with the numbers", "x = value".
    static std::string Line(const char* x, const std::string& formula, const std::string& numbers,
                            const std::string& value) {
        const std::string name(x);
        return name + " = " + formula + "\n\n" + name + " = " + numbers + "\n\n" + name + " = " + value;
    }
    // A value found by a root search: "x: equation", the equation with the numbers, "x = value".
    static std::string Search(const char* x, const std::string& equation, const std::string& numbers,
                              const std::string& value) {
        const std::string name(x);
        return name + ": " + equation + "\n\n" + name + ": " + numbers + "\n\n" + name + " = " + value;
    }

    std::string AFromBC() const { return Line("a", "√(b² + c²)", "√(" + b + "² + " + c + "²)", a); }
    std::string AFromBE() const { return Line("a", "b / √(1 - e²)", b + " / √(1 - " + e + "²)", a); }
    std::string AFromCE() const { return Line("a", "c / e", c + " / " + e, a); }
    std::string AFromBArea() const { return Line("a", "A / (π * b)", A + " / (π * " + b + ")", a); }
    std::string AFromCArea() const {
        return Line("a", "√((c² + √(c⁴ + 4 * (A / π)²)) / 2)",
                    "√((" + c + "² + √(" + c + "⁴ + 4 * (" + A + " / π)²)) / 2)", a);
    }
    std::string AFromEArea() const {
        return Line("a", "√(A / (π * √(1 - e²)))", "√(" + A + " / (π * √(1 - " + e + "²)))", a);
    }
    std::string AFromEP() const {
        return Line("a", "P / (4 * E(e))", P + " / (4 * E(" + e + ")) = " + P + " / (4 * " + EValue() + ")", a);
    }
    std::string BFromAC() const { return Line("b", "√(a² - c²)", "√(" + a + "² - " + c + "²)", b); }
    std::string BFromAE() const { return Line("b", "a * √(1 - e²)", a + " * √(1 - " + e + "²)", b); }
    std::string BFromAArea() const { return Line("b", "A / (π * a)", A + " / (π * " + a + ")", b); }
    std::string CFromAB() const { return Line("c", "√(a² - b²)", "√(" + a + "² - " + b + "²)", c); }
    std::string CFromAE() const { return Line("c", "a * e", a + " * " + e, c); }
    std::string EFromCA() const { return Line("e", "c / a", c + " / " + a, e); }
    std::string Area() const { return Line("A", "π * a * b", "π * " + a + " * " + b, A); }
    std::string Perimeter() const {
        return Line("P", "4 * a * E(e)", "4 * " + a + " * E(" + e + ") = 4 * " + a + " * " + EValue(), P);
    }

    std::string BFromAP() const {
        return Search("b", "4 * a * E(√(1 - b²/a²)) = P", "4 * " + a + " * E(√(1 - b²/" + a + "²)) = " + P, b);
    }
    std::string AFromBP() const {
        return Search("a", "4 * a * E(√(1 - b²/a²)) = P", "4 * a * E(√(1 - " + b + "²/a²)) = " + P, a);
    }
    std::string AFromCP() const { return Search("a", "4 * a * E(c / a) = P", "4 * a * E(" + c + " / a) = " + P, a); }
    std::string EFromAreaP() const {
        return Search("e", "4 * E(e) * √(A / (π * √(1 - e²))) = P", "4 * E(e) * √(" + A + " / (π * √(1 - e²))) = " + P,
                      e);
    }
};

}  // namespace

std::optional<Texts> FormulaTexts(const std::string& key, const Values& v, const Culture& culture) {
    const std::optional<Case> k = CaseFromKey(key);
    if (!k) return std::nullopt;
    const Sheet s(v, culture);
    switch (*k) {
        case Case::AB: return Texts{s.CFromAB(), s.EFromCA(), s.Area(), s.Perimeter()};
        case Case::AC: return Texts{s.BFromAC(), s.EFromCA(), s.Area(), s.Perimeter()};
        case Case::AE: return Texts{s.CFromAE(), s.BFromAE(), s.Area(), s.Perimeter()};
        case Case::BC: return Texts{s.AFromBC(), s.EFromCA(), s.Area(), s.Perimeter()};
        case Case::BE: return Texts{s.AFromBE(), s.CFromAE(), s.Area(), s.Perimeter()};
        case Case::CE: return Texts{s.AFromCE(), s.BFromAC(), s.Area(), s.Perimeter()};
        case Case::AArea: return Texts{s.BFromAArea(), s.CFromAB(), s.EFromCA(), s.Perimeter()};
        case Case::APerimeter: return Texts{s.BFromAP(), s.CFromAB(), s.EFromCA(), s.Area()};
        case Case::BArea: return Texts{s.AFromBArea(), s.CFromAB(), s.EFromCA(), s.Perimeter()};
        case Case::BPerimeter: return Texts{s.AFromBP(), s.CFromAB(), s.EFromCA(), s.Area()};
        case Case::CArea: return Texts{s.AFromCArea(), s.BFromAArea(), s.EFromCA(), s.Perimeter()};
        case Case::CPerimeter: return Texts{s.AFromCP(), s.BFromAC(), s.EFromCA(), s.Area()};
        case Case::EArea: return Texts{s.AFromEArea(), s.BFromAE(), s.CFromAE(), s.Perimeter()};
        case Case::EPerimeter: return Texts{s.AFromEP(), s.BFromAE(), s.CFromAE(), s.Area()};
        case Case::AreaPerimeter: return Texts{s.EFromAreaP(), s.AFromEArea(), s.BFromAArea(), s.CFromAE()};
    }
    return std::nullopt;
}

}  // namespace orv::ellipse
