// What a screen writes after a solve, in order: input fields ahead of the
// result texts, the result texts, input fields behind them; each with the
// value whose number text it shows. The solver makes the plan so that the
// order is decided in one place; the screen only maps targets to its texts.
#pragma once

#include <vector>

namespace orv::calc {

// The result texts outside the input fields.
enum class Result { Height, Area, Perimeter, Diameter, Length };

template <class Target>
struct Write {
    Target target;
    float value;
    bool operator==(const Write&) const = default;
};

template <class Field>
struct WritePlan {
    std::vector<Write<Field>> before;
    std::vector<Write<Result>> results;
    std::vector<Write<Field>> after;
    bool operator==(const WritePlan&) const = default;
};

// Runs the plan: field(target, value) for each input field, result(target,
// value) for each result text, in plan order.
template <class Field, class FieldWriter, class ResultWriter>
void ApplyPlan(const WritePlan<Field>& plan, FieldWriter&& field, ResultWriter&& result) {
    for (const Write<Field>& w : plan.before) field(w.target, w.value);
    for (const Write<Result>& w : plan.results) result(w.target, w.value);
    for (const Write<Field>& w : plan.after) field(w.target, w.value);
}

}  // namespace orv::calc
