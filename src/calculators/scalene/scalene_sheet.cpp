// Scalene formula sheet texts. The literals carry their blanks exactly as the
// sheet shows them (a blank before some line breaks, none after some "=").
// Only the angle lines differ between degrees (180) and radians (π).
#include "calculators/scalene/scalene_sheet.h"

#include "platform/cat.h"
#include "platform/numbers.h"

namespace orv::scalene {

namespace {

using Texts = std::array<std::string, 6>;

std::string N(float x) { return NumberText(x); }

std::string AreaLine(const Values& v) {
    return Cat({"A = (a * h) / 2\n\nA = (", N(v.a), " * ", N(v.h), ") / 2 \n\nA =  ", N(v.area)});
}

std::string PerimeterLine(const Values& v) {
    return Cat({"P = a + b + c\n\nP = ", N(v.a), " + ", N(v.b), " + ", N(v.c), " \n\nP = ", N(v.perimeter)});
}

// "x = 180 - y - z" (or π): the angle x from the two angles y and z.
std::string AngleLine(bool degrees, const char* x, const char* y, const char* z, float yv, float zv, float xv) {
    const std::string half = degrees ? "180" : "π";
    return Cat({std::string(x), " = ", half, " - ", y, " - ", z, "\n\n", x, " = ", half, " - ", N(yv), " - ", N(zv),
                " \n\n", x, " = ", N(xv)});
}

std::string AlphaFromBetaGamma(bool d, const Values& v) {
    return AngleLine(d, "α", "β", "γ", v.beta, v.gamma, v.alpha);
}
std::string BetaFromAlphaGamma(bool d, const Values& v) {
    return AngleLine(d, "β", "α", "γ", v.alpha, v.gamma, v.beta);
}
std::string BetaFromGammaAlpha(bool d, const Values& v) {
    return AngleLine(d, "β", "γ", "α", v.gamma, v.alpha, v.beta);
}
std::string GammaFromAlphaBeta(bool d, const Values& v) {
    return AngleLine(d, "γ", "α", "β", v.alpha, v.beta, v.gamma);
}
std::string GammaFromBetaAlpha(bool d, const Values& v) {
    return AngleLine(d, "γ", "β", "α", v.beta, v.alpha, v.gamma);
}

}  // namespace

std::optional<Texts> FormulaTexts(const std::string& key, bool deg, const Values& v, const Culture& culture) {
    const std::string a = N(v.a), b = N(v.b), c = N(v.c), h = N(v.h);
    const std::string al = N(v.alpha), be = N(v.beta), ga = N(v.gamma), ar = N(v.area), n = N(v.n);
    const auto L = [&culture](float x) { return LocalNumberText(x, culture); };
    if (key == "ABC")
        return Texts{
            Cat({"A = √(n * (n-a) * (n - b) * (n - c))\n\nn = (a + b + c)/2\n\nn = (",
                 a,
                 " + ",
                 b,
                 " + ",
                 c,
                 ")/2\n\nn = ",
                 L(v.n),
                 " \n\nA = √(",
                 L(v.n),
                 " * (",
                 L(v.n),
                 "- ",
                 a,
                 ") * (",
                 L(v.n),
                 " - ",
                 b,
                 ") * (",
                 L(v.n),
                 " - ",
                 c,
                 ")) \n\nA = ",
                 ar}),
            PerimeterLine(v),
            Cat({"α = arccos( (a² + c² - b²) / (2 * a * c) )\n\nα = arccos( (", a, "² + ", c, "² - ", b, "²) / (2 * ",
                 a, " * ", c, ") ) \n\nα = ", al}),
            Cat({"β = arccos( (a² + b² - c²) / (2 * a * b) )\n\nβ = arccos( (", a, "² + ", b, "² - ", c, "²) / (2 * ",
                 a, " * ", b, ") ) \n\nβ = ", be}),
            Cat({"γ = arccos( (b² + c² - a²) / (2 * b * c) )\n\nγ = arccos( (", b, "² + ", c, "² - ", a, "²) / (2 * ",
                 b, " * ", c, ") ) \n\nγ = ", ga}),
            Cat({"h = (2 / a) * √(n * (n-a) * (n - b) * (n - c))\n\nh = (2 / ", a, ") * √(", n, " * (", n, "- ", a,
                 ") * (", L(v.n), " - ", b, ") * (", n, " - ", c, "))\n\nh = ", h}),
        };
    if (key == "ABH")
        return Texts{
            Cat({"β = arcsin( h / b )\n\nβ = arcsin( ", h, " / ", b, " ) \n\nβ =", be}),
            Cat({"c = √( a² + b² - (2 * a * b * cos(β)))\n\nc = √( ", a, "² + ", b, "² - (2 * ", a, " * ", b, " * cos(",
                 be, "))) \n\nc = ", c}),
            Cat({"α = arccos( (a² + c² - b²) / (2 * a * c) )\n\nα = arccos( (", a, "² + ", c, "² - ", b, "²) / (2 * ",
                 a, " * ", c, ") ) \n\nα = ", al}),
            GammaFromAlphaBeta(deg, v),
            AreaLine(v),
            PerimeterLine(v),
        };
    if (key == "ABAlpha")
        return Texts{
            Cat({"γ = arcsin((a * sin(α)) / b)\n\nγ = arcsin((", a, " * sin(", al, ")) / ", b, ") \n\nγ =", ga}),
            BetaFromAlphaGamma(deg, v),
            Cat({"c = sin(β) * (b / sin(α))\n\nc = sin(", be, ") * (", b, " / sin(", al, ")) \n\nc = ", c}),
            Cat({"h = b * sin(β)\n\nh = ", b, " * sin(", be, ")\n\nh = ", h}),
            AreaLine(v),
            PerimeterLine(v),
        };
    if (key == "ABBeta")
        return Texts{
            Cat({"c = √( a² + b² - (2 * a * b * cos(β)))\n\nc = √( ", a, "² + ", b, "² - (2 * ", a, " * ", b, " * cos(",
                 be, "))) \n\nc = ", c}),
            Cat({"γ = arccos( (b² + c² - a²) / (2 * b * c) )\n\nγ = arccos( (", b, "² + ", c, "² - ", a, "²) / (2 * ",
                 b, " * ", c, ") ) \n\nγ = ", ga}),
            AlphaFromBetaGamma(deg, v),
            Cat({"h = b * sin(β)\n\nh = ", b, " * sin(", be, ")\n\nh = ", h}),
            AreaLine(v),
            PerimeterLine(v),
        };
    if (key == "ABGamma")
        return Texts{
            Cat({"α = arcsin((b * sin(γ)) / a)\n\nα = arcsin((", b, " * sin(", ga, ")) / ", a, ") \n\nα =", al}),
            BetaFromAlphaGamma(deg, v),
            Cat({"c = (a * sin(β)) / (sin(γ))\n\nc = (", a, " * sin(", be, ")) / (sin(", L(v.gamma), ")) \n\nc = ", c}),
            Cat({"h = b * sin(β)\n\nh = ", b, " * sin(", be, ")\n\nh = ", h}),
            AreaLine(v),
            PerimeterLine(v),
        };
    if (key == "ACH")
        return Texts{
            Cat({"α = arcsin( h / c )\n\nα = arcsin( ", h, " / ", c, " ) \n\nα =", al}),
            Cat({"b = √( a² + c² - (2 * a * c * cos(α)))\n\nb = √( ", a, "² + ", c, "² - (2 * ", a, " * ", c, " * cos(",
                 al, "))) \n\nb = ", b}),
            Cat({"β = arccos( (a² + b² - c²) / (2 * a * b) )\n\nβ = arccos( (", a, "² + ", b, "² - ", c, "²) / (2 * ",
                 a, " * ", b, ") ) \n\nβ = ", be}),
            GammaFromAlphaBeta(deg, v),
            AreaLine(v),
            PerimeterLine(v),
        };
    if (key == "ACAlpha")
        return Texts{
            Cat({"b = √( a² + c² - (2 * a * c * cos(α)))\n\nb = √( ", a, "² + ", c, "² - (2 * ", a, " * ", c, " * cos(",
                 al, "))) \n\nb = ", b}),
            Cat({"β = arccos( (a² + b² - c²) / (2 * a * b) )\n\nβ = arccos( (", a, "² + ", b, "² - ", c, "²) / (2 * ",
                 a, " * ", b, ") ) \n\nβ = ", be}),
            GammaFromBetaAlpha(deg, v),
            Cat({"h = c * sin(α)\n\nh = ", c, " * sin(", al, ")\n\nh = ", h}),
            AreaLine(v),
            PerimeterLine(v),
        };
    if (key == "ACBeta")
        return Texts{
            Cat({"γ = arcsin((a * sin(β)) / c)\n\nγ = arcsin((", a, " * sin(", L(v.beta), ")) / ", c,
                 ") \n\nγ = ", ga}),
            AlphaFromBetaGamma(deg, v),
            Cat({"b = (c * sin(α)) / (sin(β))\n\nb = (", c, " * sin(", al, ")) / (sin(", be, ")) \n\nb = ", b}),
            Cat({"h = c * sin(α)\n\nh = ", c, " * sin(", al, ")\n\nh = ", h}),
            AreaLine(v),
            PerimeterLine(v),
        };
    if (key == "ACGamma")
        return Texts{
            Cat({"β = arcsin((c * sin(γ)) / a)\n\nβ = arcsin((", c, " * sin(", ga, ")) / ", a, ") \n\nβ = ", be}),
            AlphaFromBetaGamma(deg, v),
            Cat({"b = (a * sin(α)) / (sin(γ))\n\nb = (", a, " * sin(", al, ")) / (sin(", ga, ")) \n\nb = ", b}),
            Cat({"h = c * sin(α)\n\nh = ", c, " * sin(", al, ")\n\nh = ", h}),
            AreaLine(v),
            PerimeterLine(v),
        };
    if (key == "AHAlpha")
        return Texts{
            Cat({"c = h / sin(α)\n\nc = ", h, " / sin(", al, ")\n\nc = ", c}),
            Cat({"b = √( a² + c² - (2 * a * c * cos(α)))\n\nb = √( ", a, "² + ", c, "² - (2 * ", a, " * ", c, " * cos(",
                 al, "))) \n\nb = ", b}),
            Cat({"γ = arccos( (b² + c² - a²) / (2 * b * c) )\n\nγ = arccos( (", b, "² + ", c, "² - ", a, "²) / (2 * ",
                 b, " * ", c, ") ) \n\nγ = ", ga}),
            BetaFromGammaAlpha(deg, v),
            AreaLine(v),
            PerimeterLine(v),
        };
    if (key == "AHBeta")
        return Texts{
            Cat({"b = h / sin(β)\n\nb = ", h, " / sin(", be, ")\n\nb = ", b}),
            Cat({"c = √( a² + b² - (2 * a * b * cos(β)))\n\nc = √( ", a, "² + ", b, "² - (2 * ", a, " * ", b, " * cos(",
                 be, "))) \n\nc = ", c}),
            Cat({"γ = arccos( (b² + c² - a²) / (2 * b * c) )\n\nγ = arccos( (", b, "² + ", c, "² - ", a, "²) / (2 * ",
                 b, " * ", c, ") ) \n\nγ = ", ga}),
            AlphaFromBetaGamma(deg, v),
            AreaLine(v),
            PerimeterLine(v),
        };
    if (key == "BCH")
        return Texts{
            Cat({"α = arcsin( h / c )\n\nα = arcsin( ", h, " / ", c, " ) \n\nα =", al}),
            Cat({"β = arcsin( h / b )\n\nβ = arcsin( ", h, " / ", b, " ) \n\nβ = ", be}),
            GammaFromAlphaBeta(deg, v),
            Cat({"a = c * sin(γ) / sin(β)\n\na = ", c, " * sin(", ga, ") / sin(", be, ") \n\na = ", a}),
            AreaLine(v),
            PerimeterLine(v),
        };
    if (key == "BCAlpha")
        return Texts{
            Cat({"β = arcsin((c * sin(α)) / b)\n\nβ = arcsin((", c, " * sin(", al, ")) / ", b, ") \n\nβ = ", be}),
            GammaFromBetaAlpha(deg, v),
            Cat({"a = √( b² + c² - (2 * b * c * cos(γ)))\n\na = √( ", b, "² + ", c, "² - (2 * ", b, " * ", c, " * cos(",
                 ga, ")))\n\na = ", a}),
            Cat({"h = c * sin(α)\n\nh = ", c, " * sin(", al, ")\n\nh = ", h}),
            AreaLine(v),
            PerimeterLine(v),
        };
    if (key == "BCBeta")
        return Texts{
            Cat({"α = arcsin((b * sin(β)) / c)\n\nα = arcsin((", L(v.b), " * sin(", be, ")) / ", c, ") \n\nα = ", al}),
            GammaFromBetaAlpha(deg, v),
            Cat({"a = √( b² + c² - (2 * b * c * cos(γ)))\n\na = √( ", b, "² + ", c, "² - (2 * ", b, " * ", c, " * cos(",
                 ga, ")))\n\na = ", a}),
            Cat({"h = c * sin(α)\n\nh = ", c, " * sin(", al, ")\n\nh = ", h}),
            AreaLine(v),
            PerimeterLine(v),
        };
    if (key == "BCGamma")
        return Texts{
            Cat({"a = √( b² + c² - (2 * b * c * cos(γ)))\n\na = √( ", b, "² + ", c, "² - (2 * ", b, " * ", c, " * cos(",
                 ga, ")))\n\na = ", a}),
            Cat({"α = arccos( (a² + c² - b²) / (2 * a * c) )\n\nα = arccos( (", a, "² + ", c, "² - ", b, "²) / (2 * ",
                 a, " * ", c, ") ) \n\nα = ", al}),
            BetaFromGammaAlpha(deg, v),
            Cat({"h = c * sin(α)\n\nh = ", c, " * sin(", al, ")\n\nh = ", h}),
            AreaLine(v),
            PerimeterLine(v),
        };
    if (key == "AAlphaBeta")
        return Texts{
            GammaFromBetaAlpha(deg, v),
            Cat({"b = (a * sin(α)) / (sin(γ))\n\nb = (", a, " * sin(", al, ")) / (sin(", L(v.gamma), ")) \n\nb = ", b}),
            Cat({"c = (a * sin(β)) / (sin(γ))\n\nc = (", a, " * sin(", be, ")) / (sin(", L(v.gamma), ")) \n\nc = ", c}),
            Cat({"h = c * sin(α)\n\nh = ", c, " * sin(", al, ")\n\nh = ", h}),
            AreaLine(v),
            PerimeterLine(v),
        };
    if (key == "AAlphaGamma")
        return Texts{
            BetaFromGammaAlpha(deg, v),
            Cat({"b = (a * sin(α)) / (sin(γ))\n\nb = (", a, " * sin(", al, ")) / (sin(", ga, ")) \n\nb = ", b}),
            Cat({"c = (a * sin(β)) / (sin(γ))\n\nc = (", a, " * sin(", be, ")) / (sin(", ga, ")) \n\nc = ", c}),
            Cat({"h = c * sin(α)\n\nh = ", c, " * sin(", al, ")\n\nh = ", h}),
            AreaLine(v),
            PerimeterLine(v),
        };
    if (key == "ABetaGamma")
        return Texts{
            AlphaFromBetaGamma(deg, v),
            Cat({"b = (a * sin(α)) / (sin(γ))\n\nb = (", a, " * sin(", al, ")) / (sin(", ga, ")) \n\nb = ", b}),
            Cat({"c = (a * sin(β)) / (sin(γ))\n\nc = (", a, " * sin(", be, ")) / (sin(", ga, ")) \n\nc = ", c}),
            Cat({"h = c * sin(α)\n\nh = ", c, " * sin(", al, ")\n\nh = ", h}),
            AreaLine(v),
            PerimeterLine(v),
        };
    if (key == "BHAlpha")
        return Texts{
            Cat({"c = h / sin(α)\n\nc = ", h, " / sin(", al, ")\n\nc = ", c}),
            Cat({"β = arcsin((c * sin(α)) / b)\n\nβ = arcsin((", c, " * sin(", al, ")) / ", b, ") \n\nβ = ", be}),
            GammaFromBetaAlpha(deg, v),
            Cat({"a = b * sin(γ) / sin(α)\n\na = ", b, " * sin(", ga, ") / sin(", L(v.alpha), ") \n\na = ", a}),
            AreaLine(v),
            PerimeterLine(v),
        };
    if (key == "BHGamma")
        return Texts{
            Cat({"β = arcsin( h / b )\n\nβ = arcsin( ", h, " / ", b, " ) \n\nβ = ", be}),
            AlphaFromBetaGamma(deg, v),
            Cat({"a = b * sin(γ) / sin(α)\n\na = ", b, " * sin(", ga, ") / sin(", al, ") \n\na = ", a}),
            Cat({"c = (b * sin(β)) / (sin(α))\n\nc = (", b, " * sin(", be, ")) / (sin(", al, ")) \n\nc = ", c}),
            AreaLine(v),
            PerimeterLine(v),
        };
    if (key == "BAlphaBeta")
        return Texts{
            GammaFromBetaAlpha(deg, v),
            Cat({"a = (b * sin(γ)) / (sin(α))\n\na = (", b, " * sin(", ga, ")) / (sin(", L(v.alpha), ")) \n\na = ", a}),
            Cat({"c = (b * sin(β)) / (sin(α))\n\nc = (", b, " * sin(", be, ")) / (sin(", L(v.alpha), ")) \n\nc = ", c}),
            Cat({"h = b * sin(β)\n\nh = ", b, " * sin(", be, ")\n\nh = ", h}),
            AreaLine(v),
            PerimeterLine(v),
        };
    if (key == "BAlphaGamma")
        return Texts{
            BetaFromGammaAlpha(deg, v),
            Cat({"a = (b * sin(γ)) / (sin(α))\n\na = (", b, " * sin(", ga, ")) / (sin(", al, ")) \n\na = ", a}),
            Cat({"c = (b * sin(β)) / (sin(α))\n\nc = (", b, " * sin(", be, ")) / (sin(", al, ")) \n\nc = ", c}),
            Cat({"h = b * sin(β)\n\nh = ", b, " * sin(", be, ")\n\nh = ", h}),
            AreaLine(v),
            PerimeterLine(v),
        };
    if (key == "BBetaGamma")
        return Texts{
            AlphaFromBetaGamma(deg, v),
            Cat({"a = (b * sin(γ)) / (sin(α))\n\na = (", b, " * sin(", ga, ")) / (sin(", al, ")) \n\na = ", a}),
            Cat({"c = (b * sin(β)) / (sin(α))\n\nc = (", b, " * sin(", be, ")) / (sin(", al, ")) \n\nc = ", c}),
            Cat({"h = b * sin(β)\n\nh = ", b, " * sin(", be, ")\n\nh = ", h}),
            AreaLine(v),
            PerimeterLine(v),
        };
    if (key == "CHBeta")
        return Texts{
            Cat({"α = arcsin( h / c )\n\nα = arcsin( ", h, " / ", c, " ) \n\nα =", al}),
            GammaFromAlphaBeta(deg, v),
            Cat({"a = c * sin(γ) / sin(β)\n\na = ", c, " * sin(", ga, ") / sin(", be, ") \n\na = ", a}),
            Cat({"b = c * sin(α) / sin(β)\n\nb = ", c, " * sin(", al, ") / sin(", be, ") \n\nb = ", b}),
            AreaLine(v),
            PerimeterLine(v),
        };
    if (key == "CHGamma")
        return Texts{
            Cat({"α = arcsin( h / c )\n\nα = arcsin( ", h, " / ", c, " ) \n\nα =", al}),
            BetaFromGammaAlpha(deg, v),
            Cat({"a = c * sin(γ) / sin(β)\n\na = ", c, " * sin(", ga, ") / sin(", be, ") \n\na = ", a}),
            Cat({"b = c * sin(α) / sin(β)\n\nb = ", c, " * sin(", al, ") / sin(", be, ") \n\nb = ", b}),
            AreaLine(v),
            PerimeterLine(v),
        };
    if (key == "CAlphaBeta")
        return Texts{
            GammaFromBetaAlpha(deg, v),
            Cat({"a = (c * sin(γ)) / (sin(β))\n\na = (", c, " * sin(", ga, ")) / (sin(", be, ")) \n\na = ", a}),
            Cat({"b = (c * sin(α)) / (sin(β))\n\nb = (", c, " * sin(", al, ")) / (sin(", be, ")) \n\nb = ", b}),
            Cat({"h = c * sin(α)\n\nh = ", c, " * sin(", L(v.alpha), ")\n\nh = ", h}),
            AreaLine(v),
            PerimeterLine(v),
        };
    if (key == "CAlphaGamma")
        return Texts{
            BetaFromGammaAlpha(deg, v),
            Cat({"a = c * sin(γ) / sin(β)\n\na = ", c, " * sin(", ga, ") / sin(", be, ") \n\na = ", a}),
            Cat({"b = c * sin(α) / sin(β)\n\nb = ", c, " * sin(", al, ") / sin(", L(v.beta), ") \n\nb = ", b}),
            Cat({"h = c * sin(α)\n\nh = ", c, " * sin(", al, ")\n\nh = ", h}),
            AreaLine(v),
            PerimeterLine(v),
        };
    if (key == "CBetaGamma")
        return Texts{
            AlphaFromBetaGamma(deg, v),
            Cat({"a = c * sin(γ) / sin(β)\n\na = ", c, " * sin(", ga, ") / sin(", be, ") \n\na = ", a}),
            Cat({"b = c * sin(α) / sin(β)\n\nb = ", c, " * sin(", al, ") / sin(", be, ") \n\nb = ", b}),
            Cat({"h = c * sin(α)\n\nh = ", c, " * sin(", al, ")\n\nh = ", h}),
            AreaLine(v),
            PerimeterLine(v),
        };
    if (key == "HAlphaBeta")
        return Texts{
            GammaFromBetaAlpha(deg, v),
            Cat({"c = h / sin(α)\n\nc = ", h, " / sin(", al, ")\n\nc = ", c}),
            Cat({"a = c * sin(γ) / sin(β)\n\na = ", c, " * sin(", ga, ") / sin(", be, ") \n\na = ", a}),
            Cat({"b = h / sin(β)\n\nb = ", h, " / sin(", be, ")\n\nb = ", b}),
            AreaLine(v),
            PerimeterLine(v),
        };
    if (key == "HAlphaGamma")
        return Texts{
            BetaFromGammaAlpha(deg, v),
            Cat({"c = h / sin(α)\n\nc = ", h, " / sin(", al, ")\n\nc = ", c}),
            Cat({"a = c * sin(γ) / sin(β)\n\na = ", c, " * sin(", ga, ") / sin(", be, ") \n\na = ", a}),
            Cat({"b = h / sin(β)\n\nb = ", h, " / sin(", be, ")\n\nb = ", b}),
            AreaLine(v),
            PerimeterLine(v),
        };
    if (key == "HBetaGamma")
        return Texts{
            AlphaFromBetaGamma(deg, v),
            Cat({"c = h / sin(α)\n\nc = ", h, " / sin(", al, ")\n\nc = ", c}),
            Cat({"a = c * sin(γ) / sin(β)\n\na = ", c, " * sin(", ga, ") / sin(", be, ") \n\na = ", a}),
            Cat({"b = h / sin(β)\n\nb = ", h, " / sin(", be, ")\n\nb = ", b}),
            AreaLine(v),
            PerimeterLine(v),
        };
    return std::nullopt;
}

}  // namespace orv::scalene
