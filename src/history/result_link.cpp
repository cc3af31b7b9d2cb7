/*
 * Writes solves as query strings and reads such strings back. Going out, LinkFromEntry turns the
 * typed inputs into link numbers and FormatLink encodes and joins the parts. Coming back,
 * ParseLink splits at '&', decodes, finds the figure and then judges the other parts against it,
 * listing what it refuses in dropped. IsLinkNumber is the gate both ways: it decides which typed
 * digits may be kept as they are and which values a link may give.
 */
#include "history/result_link.h"

#include <cmath>
#include <optional>
#include <set>

#include "platform/float_chars.h"
#include "platform/numbers.h"

namespace orv::history {

bool IsLinkNumber(std::string_view t) {
    if (t.empty() || t.size() > kMaxLinkNumberBytes) return false;
    std::size_t i = 0;
    // Moves i past a run of digits and returns its length; the checks below share i, which only
    // moves forward.
    const auto digits = [&] {
        const std::size_t from = i;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i;
        return i - from;
    };
    if (t[i] == '+' || t[i] == '-') ++i;
    std::size_t mantissa = digits();
    if (i < t.size() && t[i] == '.') {
        ++i;
        mantissa += digits();
    }
    // Digits on one side of the point are enough: "5." and ".5" pass, while "." and "-e5" have
    // none and fail.
    if (mantissa == 0) return false;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        if (digits() == 0) return false;
    }
    // Leftover text refuses the whole: "0x10" stops at the x, "3 " at the blank.
    if (i != t.size()) return false;
    // The grammar holds no group marks, so the invariant parse reads exactly
    // this number; it fails beyond the float range (1e999).
    const std::optional<float> v = ParseNumber(t);
    return v && std::isfinite(*v);
}

namespace {

void PercentEncode(std::string_view text, std::string& out) {
    static const char hex[] = "0123456789ABCDEF";
    for (char ch : text) {
        // char may be signed; without the cast a byte such as 0xC3 could shift to a negative index
        // into hex.
        const auto c = static_cast<unsigned char>(ch);
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
            c == '_' || c == '~') {
            out += ch;
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 0xF];
        }
    }
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

std::optional<std::string> PercentDecode(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        // Both hex digits must be there: "%41" has size 3 and gives "A", while "%4" at the end is
        // refused.
        if (i + 2 >= text.size()) return std::nullopt;
        const int hi = HexValue(text[i + 1]), lo = HexValue(text[i + 2]);
        if (hi < 0 || lo < 0) return std::nullopt;
        out += static_cast<char>(hi * 16 + lo);
        i += 2;
    }
    return out;
}

std::string ShownKey(std::string_view key) {
    constexpr std::size_t kMost = 24;
    std::string out;
    for (char c : key.substr(0, kMost)) {
        const bool plain =
            (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
        out += plain ? c : '?';
    }
    return out;
}

// `typed` with only digits, signs and exponent letters kept and `decimal`
// made '.'; every other mark (groups, blanks) dropped.
std::string Normalized(std::string_view typed, char decimal) {
    std::string out;
    for (char c : typed) {
        if ((c >= '0' && c <= '9') || c == '+' || c == '-' || c == 'e' || c == 'E')
            out += c;
        else if (c == decimal)
            out += '.';
    }
    return out;
}

}  // namespace

// Encoding the keys and numbers keeps an '&' or '=' inside them from splitting a part, and turns
// the '+' of "1e+5" into "%2B". The numbers are not checked here; the caller passes link numbers.
std::string FormatLink(std::string_view figure, const NamedTexts& values, AngleUnit unit, int triangle) {
    std::string out = "f=";
    PercentEncode(figure, out);
    for (const auto& [key, number] : values) {
        out += '&';
        PercentEncode(key, out);
        out += '=';
        PercentEncode(number, out);
    }
    if (unit != AngleUnit::None) {
        out += "&u=";
        out += UnitText(unit);
    }
    if (triangle != 1) out += "&t=" + std::to_string(triangle);
    return out;
}

std::string LinkNumberFromTyped(std::string_view typed, NumberReading reading, const Culture& culture) {
    if (reading == NumberReading::DecimalComma) {
        const std::string text = DecimalCommaRule(typed);
        const std::optional<float> value = ParseNumber(text);
        if (!value || !std::isfinite(*value)) return {};
        const std::string candidate = Normalized(text, '.');
        // After DecimalCommaRule '.' is the only decimal mark looked for, and the culture plays no
        // part. The digits are kept only if they still parse to the same float.
        return IsLinkNumber(candidate) && ParseNumber(candidate) == value ? candidate : ShortestText(*value);
    }
    const std::optional<float> value = ParseNumber(typed, culture);
    if (!value || !std::isfinite(*value)) return {};
    // The typed digits are kept when one reading of the marks gives the same
    // value: the culture's decimal mark, else the other one (which the
    // culture parse also takes as decimal when the text holds only it).
    const char own = culture.decimalSep.empty() ? '.' : culture.decimalSep[0];
    // With ',' as own, "1.234,5" becomes "1234.5" at the first try. Where own is '.' and "2,5" was
    // read as 2.5, the first try gives "25", which differs, and the second gives "2.5".
    for (const char decimal : {own, own == '.' ? ',' : '.'}) {
        const std::string candidate = Normalized(typed, decimal);
        if (IsLinkNumber(candidate) && ParseNumber(candidate) == value) return candidate;
    }
    return ShortestText(*value);
}

std::string LinkFromEntry(const Entry& entry, const Culture& culture) {
    const FigureInfo* figure = FindFigure(entry.figure);
    // An entry whose figure is not in the table is read by the decimal comma rule, and its link is
    // still written.
    const NumberReading reading = figure ? figure->reading : NumberReading::DecimalComma;
    NamedTexts numbers;
    for (const auto& [key, typed] : entry.inputs) {
        std::string number = LinkNumberFromTyped(typed, reading, culture);
        if (!number.empty()) numbers.emplace_back(key, std::move(number));
    }
    return FormatLink(entry.figure, numbers, entry.unit, entry.triangle);
}

// Puts back the mark that LinkNumberFromTyped made '.': with ',' as decimalSep, "1.5" becomes
// "1,5". Sign, digits and exponent pass unchanged.
std::string FieldTextFromLink(std::string_view number, NumberReading reading, const Culture& culture) {
    if (reading == NumberReading::DecimalComma) return std::string(number);
    std::string out;
    for (char c : number) {
        if (c == '.')
            out += culture.decimalSep;
        else
            out += c;
    }
    return out;
}

// LinkNotice takes its words from its own table, so a change here does not reach the notice.
std::string_view DropReasonText(DropReason reason) {
    switch (reason) {
        case DropReason::TooLong: return "the link is too long";
        case DropReason::TooManyParts: return "too many parts";
        case DropReason::BadEncoding: return "badly encoded";
        case DropReason::NoFigure: return "no known figure";
        case DropReason::UnknownFigure: return "unknown figure";
        case DropReason::UnknownKey: return "unknown key";
        case DropReason::Repeated: return "given twice";
        case DropReason::NotANumber: return "not a number";
        case DropReason::BadUnit: return "unknown unit";
        case DropReason::BadTriangle: return "no such triangle";
    }
    return "";
}

ParsedLink ParseLink(std::string_view query, FigureList figures) {
    ParsedLink out;
    if (!query.empty() && query.front() == '?') query.remove_prefix(1);
    // The leading '?' is already off and does not count toward the limit. Returning here leaves
    // figure empty, with no part looked at.
    if (query.size() > kMaxLinkBytes) {
        out.dropped.push_back({"", DropReason::TooLong});
        return out;
    }

    struct Part {
        std::string key, value;
    };
    std::vector<Part> parts;
    bool tooMany = false;
    for (std::size_t pos = 0; pos <= query.size();) {
        std::size_t end = query.find('&', pos);
        if (end == std::string_view::npos) end = query.size();
        const std::string_view raw = query.substr(pos, end - pos);
        pos = end + 1;
        if (raw.empty()) continue;
        // Tested only when another non-empty part turns up, so exactly 32 parts raise nothing.
        // Badly encoded parts never enter parts and do not count.
        if (parts.size() == kMaxLinkParts) {
            tooMany = true;
            break;
        }
        const std::size_t eq = raw.find('=');
        const std::string_view rawKey = raw.substr(0, eq);
        const std::string_view rawValue = eq == std::string_view::npos ? std::string_view() : raw.substr(eq + 1);
        // Decoding comes after the split, so an encoded "%26" stays inside its key or value.
        std::optional<std::string> key = PercentDecode(rawKey), value = PercentDecode(rawValue);
        if (!key || !value) {
            out.dropped.push_back({ShownKey(key ? *key : rawKey), DropReason::BadEncoding});
            continue;
        }
        parts.push_back({std::move(*key), std::move(*value)});
    }

    const FigureInfo* figure = nullptr;
    const Part* figurePart = nullptr;
    // The figure may stand anywhere, as in "a=3&f=right", so it is found before other keys are
    // judged. The first "f" counts even when its figure is unknown. figurePart points into parts,
    // which must not grow from here on.
    for (const Part& p : parts) {
        if (p.key == "f") {
            figurePart = &p;
            figure = FindFigure(p.value, figures);
            if (figure == nullptr) out.dropped.push_back({"f", DropReason::UnknownFigure});
            break;
        }
    }
    if (figurePart == nullptr) out.dropped.push_back({"f", DropReason::NoFigure});
    if (figure != nullptr) out.figure = std::string(figure->id);

    // A key is entered before its value is checked: in "a=x&a=3" the first is NotANumber, the
    // second Repeated, and the key gets no value.
    std::set<std::string, std::less<>> seen;
    bool unitSeen = false, triangleSeen = false;
    for (const Part& p : parts) {
        // Compared by address, not by key, so a second "f" still reaches the Repeated branch.
        if (&p == figurePart) continue;
        const auto drop = [&](DropReason r) { out.dropped.push_back({ShownKey(p.key), r}); };
        if (p.key == "f")
            drop(DropReason::Repeated);
        else if (figure == nullptr)
            drop(DropReason::NoFigure);
        else if (p.key == "u") {
            if (!figure->hasUnit)
                drop(DropReason::UnknownKey);
            else if (unitSeen)
                drop(DropReason::Repeated);
            else {
                // Set even when the value proves bad, so a later "u" is Repeated and unit stays
                // None.
                unitSeen = true;
                const std::optional<AngleUnit> u = UnitFromText(p.value);
                if (u && *u != AngleUnit::None)
                    out.unit = *u;
                else
                    drop(DropReason::BadUnit);
            }
        } else if (p.key == "t") {
            if (!figure->second)
                drop(DropReason::UnknownKey);
            else if (triangleSeen)
                drop(DropReason::Repeated);
            else {
                triangleSeen = true;
                if (p.value == "1" || p.value == "2")
                    out.triangle = p.value == "2" ? 2 : 1;
                else
                    drop(DropReason::BadTriangle);
            }
        } else if (!HasKey(*figure, p.key))
            drop(DropReason::UnknownKey);
        else if (!seen.insert(p.key).second)
            drop(DropReason::Repeated);
        else if (!IsLinkNumber(p.value))
            drop(DropReason::NotANumber);
        else
            out.values.emplace_back(p.key, p.value);
    }
    // Added last, so in a notice with more than kNoticeParts drops it falls among the counted
    // rest. The parts read before the limit stay valid.
    if (tooMany) out.dropped.push_back({"", DropReason::TooManyParts});
    return out;
}

}  // namespace orv::history
