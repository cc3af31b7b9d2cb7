// A figure's table of two-value cases: each row names a case, its key and its
// two given fields in parse order. A case is chosen by which fields hold text:
// the first row whose two fields are filled and every other field empty.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>

namespace orv::calc {

// The two given fields of a two-value case, in parse order.
template <class Field>
struct GivenPair {
    Field first;
    Field second;
};

template <class Case, class Field>
struct PairCase {
    Case id;
    const char* key;
    Field first;
    Field second;
};

template <class Case, class Field, std::size_t N>
using PairCaseTable = std::array<PairCase<Case, Field>, N>;

template <class Case, class Field, std::size_t N>
constexpr const PairCase<Case, Field>& RowOf(const PairCaseTable<Case, Field, N>& table, Case c) {
    for (const auto& row : table) {
        if (row.id == c) return row;
    }
    return table[0];  // unreachable while every enumerator has a row
}

template <class Case, class Field, std::size_t N>
std::optional<Case> CaseOfKey(const PairCaseTable<Case, Field, N>& table, const std::string& key) {
    for (const auto& row : table) {
        if (key == row.key) return row.id;
    }
    return std::nullopt;
}

// filled[i]: whether field i (in Field order) holds text.
template <int FieldCount, class Case, class Field, std::size_t N>
std::optional<Case> ChoosePairCase(const PairCaseTable<Case, Field, N>& table, const bool filled[FieldCount]) {
    for (const auto& row : table) {
        bool match = true;
        for (int i = 0; i < FieldCount; ++i) {
            const auto f = static_cast<Field>(i);
            if (filled[i] != (f == row.first || f == row.second)) {
                match = false;
                break;
            }
        }
        if (match) return row.id;
    }
    return std::nullopt;
}

}  // namespace orv::calc
