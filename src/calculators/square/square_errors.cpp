// The square screen's error codes in words: the side a or the diagonal d,
// neither negative nor 0.
#include "calculators/common/error_tables.h"

namespace orv::calc {

// Each row pairs an exact code, trailing blank included, with a label key and the sentence in four
// languages. Side and diagonal need separate rows because the adjective agrees in gender, as in
// "negativo" and "negativa".
std::span<const ErrorSentence> SquareErrors() {
    static constexpr ErrorSentence kRows[] = {
        {"ERR a < 0 ", "ladoA",
         "{ladoA} can't be negative.",
         "{ladoA} ne peut pas être négatif.",
         "{ladoA} não pode ser negativo.",
         "{ladoA} no puede ser negativo."},
        {"ERR d < 0 ", "ladoD",
         "{ladoD} can't be negative.",
         "{ladoD} ne peut pas être négative.",
         "{ladoD} não pode ser negativa.",
         "{ladoD} no puede ser negativa."},
        {"ERR a = 0 ", "ladoA",
         "{ladoA} can't be 0.",
         "{ladoA} ne peut pas valoir 0.",
         "{ladoA} não pode ser 0.",
         "{ladoA} no puede ser 0."},
        {"ERR d = 0 ", "ladoD",
         "{ladoD} can't be 0.",
         "{ladoD} ne peut pas valoir 0.",
         "{ladoD} não pode ser 0.",
         "{ladoD} no puede ser 0."},
    };
    // The rows have static storage, so the returned span stays valid after the call.
    return kRows;
}

}  // namespace orv::calc
