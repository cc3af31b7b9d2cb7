// The rectangle screen's error codes in words: sides a and b, neither
// negative nor 0.
#include "calculators/common/error_tables.h"

namespace orv::calc {

// Each row holds the code, the field it concerns, then the sentence in English, French, Portuguese
// and Spanish, and this order must be kept. The codes include their trailing blank. The braces
// repeat the field name from the second column, so the two have to change together.
std::span<const ErrorSentence> RectangleErrors() {
    static constexpr ErrorSentence kRows[] = {
        {"ERR A < 0 ", "ladoA",
         "{ladoA} can't be negative.",
         "{ladoA} ne peut pas être négatif.",
         "{ladoA} não pode ser negativo.",
         "{ladoA} no puede ser negativo."},
        {"ERR B < 0 ", "ladoB",
         "{ladoB} can't be negative.",
         "{ladoB} ne peut pas être négatif.",
         "{ladoB} não pode ser negativo.",
         "{ladoB} no puede ser negativo."},
        {"ERR A = 0 ", "ladoA",
         "{ladoA} can't be 0.",
         "{ladoA} ne peut pas valoir 0.",
         "{ladoA} não pode ser 0.",
         "{ladoA} no puede ser 0."},
        {"ERR B = 0 ", "ladoB",
         "{ladoB} can't be 0.",
         "{ladoB} ne peut pas valoir 0.",
         "{ladoB} não pode ser 0.",
         "{ladoB} no puede ser 0."},
    };
    // The array is static, so the returned span stays valid after the call.
    return kRows;
}

}  // namespace orv::calc
