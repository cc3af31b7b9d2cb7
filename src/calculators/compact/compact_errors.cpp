// The compact right-triangle screen's error codes in words: it takes the two
// legs only, and refuses a negative one (a leg of 0 passes).
#include "calculators/common/error_tables.h"

namespace orv::calc {

std::span<const ErrorSentence> CompactErrors() {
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
    };
    return kRows;
}

}  // namespace orv::calc
