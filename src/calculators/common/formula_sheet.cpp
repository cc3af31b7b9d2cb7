/*
 * Expands formula lines by replacing each {name} with either the symbol itself or its value as
 * text. Text joins the symbolic line, a blank line, the line with numbers and the result; nothing
 * is put between the last two, so any separator must come from the formula's own strings.
 */
#include "calculators/common/formula_sheet.h"

#include "platform/numbers.h"

namespace orv::calc {

FormulaSheet::FormulaSheet(std::initializer_list<SheetValue> values, const Culture& culture, SheetNumbers numbers)
    : values_(values), culture_(culture), numbers_(numbers) {}

std::string FormulaSheet::Symbols(std::string_view line) const { return Render(line, false); }

std::string FormulaSheet::Numbers(std::string_view line) const { return Render(line, true); }

std::string FormulaSheet::Text(const Formula& f) const {
    std::string out = Symbols(f.symbols);
    out += "\n\n";
    out += Numbers(f.numbers);
    out += Numbers(f.result);
    return out;
}

std::string FormulaSheet::Render(std::string_view line, bool numbers) const {
    std::string out;
    out.reserve(line.size() + 32);
    std::size_t at = 0;
    while (at < line.size()) {
        const std::size_t open = line.find('{', at);
        const std::size_t close = open == std::string_view::npos ? open : line.find('}', open);
        // An unclosed brace ends the loop, and the rest of the line is copied unchanged.
        if (close == std::string_view::npos) break;
        out.append(line.substr(at, open - at));
        std::string_view name = line.substr(open + 1, close - open - 1);
        const bool local = !name.empty() && name.front() == '~';
        // The "~" forces the culture's number format for this one value and is dropped from the
        // symbol: "{~a}" gives "a" in symbols.
        if (local) name.remove_prefix(1);
        const SheetValue* value = nullptr;
        for (const SheetValue& v : values_) {
            if (v.symbol == name) {
                value = &v;
                break;
            }
        }
        // Unknown names are copied with their braces, including any "~".
        if (!value)
            out.append(line.substr(open, close + 1 - open));
        else if (!numbers)
            out.append(name);
        else if (local || numbers_ == SheetNumbers::Local)
            out += LocalNumberText(value->value, culture_);
        else
            out += NumberText(value->value);
        at = close + 1;
    }
    out.append(line.substr(at));
    return out;
}

}  // namespace orv::calc
