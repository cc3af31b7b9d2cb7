// The equilateral-triangle screen's error codes in words: a negative side (a
// side of 0 passes), or a height that is not above 0.
#include "calculators/common/error_tables.h"

namespace orv::calc {

std::span<const ErrorSentence> EquilateralErrors() {
    static constexpr ErrorSentence kRows[] = {
        {"ERR A < 0 ", "ladoA",
         "{ladoA} can't be negative.",
         "{ladoA} ne peut pas être négatif.",
         "{ladoA} não pode ser negativo.",
         "{ladoA} no puede ser negativo."},
        {"ERR h <= 0 ", "ladoh",
         "{ladoh} must be greater than 0.",
         "{ladoh} doit être supérieure à 0.",
         "{ladoh} deve ser maior que 0.",
         "{ladoh} debe ser mayor que 0."},
    };
    return kRows;
}

}  // namespace orv::calc
