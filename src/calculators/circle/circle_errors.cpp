// The circle screen's error codes in words: the radius r, the diameter d or
// the circumference L, none negative nor 0.
#include "calculators/common/error_tables.h"

namespace orv::calc {

// The codes are spelled letter for letter as circle::Check returns them, trailing space included,
// so a change on one side needs the same change on the other. Each row goes on with the field its
// sentences name, then the sentence in English, French, Portuguese and Spanish. The L rows take
// the feminine where an adjective agrees with the circumference.
std::span<const ErrorSentence> CircleErrors() {
    static constexpr ErrorSentence kRows[] = {
        {"ERR r < 0 ", "ladoR",
         "{ladoR} can't be negative.",
         "{ladoR} ne peut pas être négatif.",
         "{ladoR} não pode ser negativo.",
         "{ladoR} no puede ser negativo."},
        {"ERR d < 0 ", "ladoD",
         "{ladoD} can't be negative.",
         "{ladoD} ne peut pas être négatif.",
         "{ladoD} não pode ser negativo.",
         "{ladoD} no puede ser negativo."},
        {"ERR L < 0 ", "ladoL",
         "{ladoL} can't be negative.",
         "{ladoL} ne peut pas être négative.",
         "{ladoL} não pode ser negativa.",
         "{ladoL} no puede ser negativa."},
        {"ERR r = 0 ", "ladoR",
         "{ladoR} can't be 0.",
         "{ladoR} ne peut pas valoir 0.",
         "{ladoR} não pode ser 0.",
         "{ladoR} no puede ser 0."},
        {"ERR d = 0 ", "ladoD",
         "{ladoD} can't be 0.",
         "{ladoD} ne peut pas valoir 0.",
         "{ladoD} não pode ser 0.",
         "{ladoD} no puede ser 0."},
        {"ERR L = 0 ", "ladoL",
         "{ladoL} can't be 0.",
         "{ladoL} ne peut pas valoir 0.",
         "{ladoL} não pode ser 0.",
         "{ladoL} no puede ser 0."},
    };
    // The span only points at kRows, which outlives the call because the array is static.
    return kRows;
}

}  // namespace orv::calc
