// Each calculator screen's table of error codes in words, one file per
// screen (errors_<screen>.cpp): the rows ErrorSentence describes.
#pragma once

#include <span>

#include "calculators/common/error_sentences.h"

namespace orv::calc {

std::span<const ErrorSentence> RightErrors();
std::span<const ErrorSentence> CompactErrors();
std::span<const ErrorSentence> EquilateralErrors();
std::span<const ErrorSentence> IsoscelesErrors();
std::span<const ErrorSentence> ScaleneErrors();
std::span<const ErrorSentence> RectangleErrors();
std::span<const ErrorSentence> SquareErrors();
std::span<const ErrorSentence> CircleErrors();

}  // namespace orv::calc

// The ellipse keeps its rows beside its solver (ellipse_errors.cpp).
namespace orv::ellipse {
std::span<const calc::ErrorSentence> Errors();
}  // namespace orv::ellipse

namespace orv::calc {

struct ScreenSentences {
    const char* screen;
    std::span<const ErrorSentence> (*rows)();
};

inline constexpr ScreenSentences kScreenSentences[] = {
    {"right", &RightErrors},         {"compact", &CompactErrors},     {"equilateral", &EquilateralErrors},
    {"isosceles", &IsoscelesErrors}, {"scalene", &ScaleneErrors},     {"rectangle", &RectangleErrors},
    {"square", &SquareErrors},       {"circle", &CircleErrors},       {"ellipse", &ellipse::Errors},
};

}  // namespace orv::calc
