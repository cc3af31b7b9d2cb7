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
// the solve as a whole, which is about every given field; one sentence per language, in
// which {name} stands for the label of field `name`, {n} for the limit that
// followed the code and {u} for the angle unit's sign after a number.
struct ErrorSentence {
    const char* code;
    const char* fields;
    const char* en;
    const char* fr;
    const char* pt;
    const char* es;
};

inline constexpr std::string_view kGivenFields = "*";

// The rows of one screen ("right", "compact", "equilateral", "isosceles",
// "scalene", "rectangle", "square", "circle", "ellipse"), the ones the figure
// screens share ("every figure" in the table) after its own; empty for any
// other name.
std::span<const ErrorSentence> SentencesFor(std::string_view screen);

// `fields` as the row names them; for a row of kGivenFields, none and
// `givenFields` set: the screen's fields that hold a value as the code is
// written (a refused solve writes none of the others).
struct Explanation {
    std::string sentence;
    std::vector<std::string> fields;
    bool givenFields = false;
};

// The explanation of an error line's text on `screen` in `language` (10,
// 14, 28, 34; others take English), with each field's label from `label`;
// nothing when the line is empty or holds no code of the screen's table.
std::optional<Explanation> Explain(std::string_view screen, const std::string& errorLine, int language,
                                   const std::function<std::string(const std::string&)>& label, bool degrees);

// "“4 cm” in Side a is not a number." in `language`.
std::string NotANumberSentence(const std::string& text, const std::string& label, int language);

}  // namespace orv::calc
