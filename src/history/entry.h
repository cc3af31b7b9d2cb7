// One kept solve: the figure, the values as the user typed them, the angle
// unit, the main results as the screen showed them, and when it was solved.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orv::history {

enum class AngleUnit { None, Degrees, Radians };

// "deg", "rad", "none".
std::string_view UnitText(AngleUnit unit);
std::optional<AngleUnit> UnitFromText(std::string_view text);

// Ordered (name, text) pairs. Input names are the figure's keys (figure_rows.h);
// result names are diagram letters too ("c", "alpha", "A" for the area, "P"
// for the perimeter, "h" for the height).
using NamedTexts = std::vector<std::pair<std::string, std::string>>;

struct Entry {
    std::uint64_t id = 0;  // given by History for this run; 0 until added
    // The entry's name in every copy of the app that keeps it (16 hex
    // digits): what merges and deletions go by. Empty until added.
    std::string uid;
    std::string figure;  // a figure id of figure_rows.h
    NamedTexts inputs;
    AngleUnit unit = AngleUnit::None;
    NamedTexts results;
    std::int64_t timeMs = 0;  // UTC milliseconds since 1970
    // Which of the two triangles ambiguous data fit the results are of, and
    // is shown when the solve is opened again: 1, or 2 for a figure with a
    // second view (figure_rows.h). Like the results, not part of the solve.
    int triangle = 1;
};

// Limits every kept entry meets, so a stored history stays small and each
// text fits a history row.
constexpr std::size_t kMaxNamedTexts = 32;
constexpr std::size_t kMaxNameBytes = 16;
constexpr std::size_t kMaxTextBytes = 64;
constexpr std::int64_t kMaxTimeMs = 253402300799999;  // 9999-12-31T23:59:59.999Z

// A text an entry can hold as it is: within kMaxTextBytes, valid UTF-8
// without control characters.
bool StorableText(std::string_view text);

// The same solve: same figure, inputs (names, texts and order) and unit;
// the triangle shown is not part of it.
bool SameSolve(const Entry& a, const Entry& b);

// Why `e` cannot be kept, or empty when it can: a known figure, one to
// kMaxNamedTexts inputs named by distinct keys of that figure, a unit exactly
// when the figure has one, at most kMaxNamedTexts results with distinct
// non-empty names, every name and text within its limit, valid UTF-8 without
// control characters, a time in [0, kMaxTimeMs], and triangle 1 (or 2 when
// the figure has a second view).
std::string EntryProblem(const Entry& e);

}  // namespace orv::history
