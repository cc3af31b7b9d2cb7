// What an error code on a calculator screen means, in words: a table per
// screen of the codes the screen writes in its error line, each with one
// sentence in every language and the fields the broken rule is about. The
// tables are data (assets/i18n/errors.json, compiled in); the screen's own
// error line keeps its code as it is.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orv::calc {

// One row: `code` as the screen writes it, without the limit that may follow
// it (blanks at either end do not count); `fields`, the screen's field names
// (as its class names them) blank-separated, or kGivenFields for a code about
// the solve as a whole, which is about every given field; `zero`, fields that
// must all hold 0 for the row to be the one meant (empty: any values); one
// sentence per language, in which {name} stands for field `name` as a
// sentence names it (the screen's table of names: "le côté a"), {n} for the
// limit that followed the code and {u} for the angle unit's sign after a
// number.
struct ErrorSentence {
    const char* code;
    const char* fields;
    const char* zero;
    const char* en;
    const char* fr;
    const char* pt;
    const char* es;
};

inline constexpr std::string_view kGivenFields = "*";

// The rows of one screen ("right", "compact", "equilateral", "isosceles",
// "scalene", "rectangle", "square", "circle", "ellipse"), the ones the figure
// screens share ("every figure" in the table, which names them alone too)
// after its own; empty for any other name.
std::span<const ErrorSentence> SentencesFor(std::string_view screen);

// Field `field` of `screen` as a sentence in `language` names it, with its
// article ("the height h", "la hauteur h"); empty when the table has no name
// for it.
std::string FieldNameIn(std::string_view screen, const std::string& field, int language);

// `fields` as the row names them; for a row of kGivenFields, none and
// `givenFields` set: the screen's fields that hold a value as the code is
// written (a refused solve writes none of the others).
struct Explanation {
    std::string sentence;
    std::vector<std::string> fields;
    bool givenFields = false;
};

// Whether a field of the screen holds 0 now.
using ZeroTest = std::function<bool(const std::string&)>;

// The explanation of an error line's text on `screen` in `language` (10,
// 14, 28, 34; others take English); nothing when the line is empty or holds
// no code of the screen's table. Of two rows for one code, the one whose
// `zero` fields all hold 0 (by `isZero`) is meant over the one without.
std::optional<Explanation> Explain(std::string_view screen, const std::string& errorLine, int language, bool degrees,
                                   const ZeroTest& isZero = {});

// "“4 cm”, typed for side a, is not a number." in `language`, `text` as the
// user typed it and `field` one of `screen`'s.
std::string NotANumberSentence(const std::string& text, std::string_view screen, const std::string& field,
                               int language);

}  // namespace orv::calc
