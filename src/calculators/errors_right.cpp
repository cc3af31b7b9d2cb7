// The right-triangle screen's error codes in words.
#include "calculators/error_tables.h"

namespace orv::calc {

// Equality breaks the rule too: a leg of 5 with a hypotenuse of 5 falls under the >= codes.
std::span<const ErrorSentence> RightErrors() {
    // The second string lists both fields the rule compares, parted by a blank. The rows are
    // static so that the span outlives the call.
    static constexpr ErrorSentence kRows[] = {
        {"ERR A >= C", "ladoA ladoC",
         "The hypotenuse {ladoC} must be longer than {ladoA}.",
         "L'hypoténuse {ladoC} doit être plus longue que {ladoA}.",
         "A hipotenusa {ladoC} deve ser maior que {ladoA}.",
         "La hipotenusa {ladoC} debe ser más larga que {ladoA}."},
        {"ERR B >= C", "ladoB ladoC",
         "The hypotenuse {ladoC} must be longer than {ladoB}.",
         "L'hypoténuse {ladoC} doit être plus longue que {ladoB}.",
         "A hipotenusa {ladoC} deve ser maior que {ladoB}.",
         "La hipotenusa {ladoC} debe ser más larga que {ladoB}."},
    };
    return kRows;
}

}  // namespace orv::calc
