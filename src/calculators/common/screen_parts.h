// The behaviour the calculator screens share, written once: clear, clear on
// edit, the unit switch over the shown angles, the guard that keeps the solved
// flag clear while a handler writes fields, and opening the formula sheet.
// Each screen lists its parts in small tables (which fields, texts and
// objects, in which order) and its handlers call these in one line; what a
// screen does apart from the others is a row or a constant of its own tables.
//
// A screen class C has the public members these read: those of
// ORV_SCREEN_HANDLERS and ORV_SCREEN_PARTS (screen_class.h), and for the unit
// switch `bool formatoGrados`.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "calculators/common/common.h"
#include "calculators/common/non_numbers.h"
#include "history/entry.h"
#include "platform/ref.h"
#include "platform/reflection.h"
#include "platform/ui.h"

namespace orv {

class Engine;

namespace calc {

// Clears the solved flag for its lifetime and then puts back the value it
// had: every field write raises that field's clear-on-edit, which must leave
// alone a screen its own handler is writing.
class SolvedFlagClear {
public:
    explicit SolvedFlagClear(bool& flag) : flag_(flag), was_(flag) { flag_ = false; }
    ~SolvedFlagClear() { flag_ = was_; }
    SolvedFlagClear(const SolvedFlagClear&) = delete;
    SolvedFlagClear& operator=(const SolvedFlagClear&) = delete;

private:
    bool& flag_;
    bool was_;
};

// How a screen reads a typed number and writes a number text: the invariant
// parse after the decimal comma rule with NumberText, or the culture's parse
// with its local number text.
enum class Numbers { Invariant, Culture };
std::optional<float> ReadTyped(Numbers numbers, Engine& engine, const std::string& text);
std::string WriteNumber(Numbers numbers, Engine& engine, float value);

// What clear or clear-on-edit empties, in this order: the fields, then the
// texts, then the objects hidden (and after them the share button, which
// every screen hides); then the floats go to 0 (an empty list keeps them).
template <class C>
struct ClearParts {
    std::vector<Ref<InputField> C::*> fields;
    std::vector<Ref<Text> C::*> texts;
    std::vector<Ref<GameObject> C::*> hidden;
    std::vector<float C::*> floats;
};

// Clear. The solved flag drops after the texts: on a solved screen the first
// field write runs that field's clear-on-edit, as the user's edit would.
template <class C>
void ClearAll(C& screen, const ClearParts<C>& parts) {
    for (auto field : parts.fields) (screen.*field)->SetText("");
    for (auto text : parts.texts) (screen.*text)->SetText("");
    screen.calculado = false;
    for (auto object : parts.hidden) (screen.*object)->SetActive(false);
    screen.botonCompartirResultado->SetActive(false);
    for (auto value : parts.floats) screen.*value = 0;
}

// Clear-on-edit of the field `edited`: only on a solved screen, drops the
// solved flag and empties the parts, the edited field kept as typed. True
// when it cleared.
template <class C>
bool ClearOnEdit(C& screen, const ClearParts<C>& parts, Ref<InputField> C::*edited) {
    if (!screen.calculado) return false;
    screen.calculado = false;
    for (auto field : parts.fields)
        if (field != edited) (screen.*field)->SetText("");
    for (auto text : parts.texts) (screen.*text)->SetText("");
    for (auto object : parts.hidden) (screen.*object)->SetActive(false);
    screen.botonCompartirResultado->SetActive(false);
    for (auto value : parts.floats) screen.*value = 0;
    return true;
}

// One input field and the name of its clear-on-edit handler.
template <class C>
struct EditRow {
    const char* handler;
    Ref<InputField> C::*field;
};

// The screen's input fields with their clear-on-edit handlers, and what an
// edit does: the field's value-changed event and a call of the handler by
// name both run `onEdit` with the edited field. Made by Edits, as a constant.
template <class C, std::size_t N>
struct EditTable {
    void (*onEdit)(C&, Ref<InputField> C::*);
    std::array<EditRow<C>, N> rows;
};

template <class C, std::size_t N>
constexpr EditTable<C, N> Edits(void (*onEdit)(C&, Ref<InputField> C::*), const EditRow<C> (&rows)[N]) {
    EditTable<C, N> table{onEdit, {}};
    for (std::size_t i = 0; i < N; ++i) table.rows[i] = rows[i];
    return table;
}

// Listens to every field's value-changed event; at the screen's start.
template <class C, std::size_t N>
void ListenForEdits(C& screen, const EditTable<C, N>& edits) {
    for (const EditRow<C>& row : edits.rows)
        (screen.*row.field)->AddValueChangedListener([&screen, on = edits.onEdit, f = row.field](const std::string&) {
            on(screen, f);
        });
}

// The start of a screen's description: its name, the fields every screen has
// (ORV_SCREEN_SOLVE_PARTS, and the unit dropdown of ORV_SCREEN_PARTS on a
// screen that has it), the handlers every screen has (ORV_SCREEN_HANDLERS)
// and its clear-on-edit ones, and its single-instance record when it has
// one. The screen adds its other fields and its own handlers:
//   calc::DescribeScreen<C>("CALCULAR", kEdits) ORV_FIELDS(C, ...) ORV_HANDLERS(C, ...).Build()
template <class C, std::size_t N>
ClassBuilder<C> DescribeScreen(std::string name, const EditTable<C, N>& edits) {
    ClassBuilder<C> b(std::move(name));
    b ORV_FIELDS(C, textError, textErrorFaltaDatos, botonFormulas, botonCompartirResultado, panelAreaDiam, TipoFormula,
                 calculado);
    if constexpr (requires { &C::gradosORadianes; }) b ORV_FIELDS(C, gradosORadianes);
    b ORV_HANDLERS(C, Limpiar, RellenarCanvasConFormulas, SumarRating, CompartirResultado, CopiarFormulas);
    for (const EditRow<C>& row : edits.rows) b.Handler(row.handler, edits.onEdit, row.field);
    if constexpr (requires { C::sharedInstance; }) b.Shared(&C::sharedInstance);
    return b;
}

// The start of a screen with angles: its fields' edit listeners, the unit
// dropdown's (the screen's unit switch, RevisarGradosORadianes), and degrees.
template <class C, std::size_t N>
void StartWithUnits(C& screen, const EditTable<C, N>& edits) {
    ListenForEdits(screen, edits);
    screen.gradosORadianes->AddValueChangedListener([&screen](int) { screen.RevisarGradosORadianes(); });
    screen.formatoGrados = true;
}

// One angle of the unit switch: a typed field, or a label that shows an
// angle the screen computed; its float; the result texts that show the same
// number; whether the sheet is refilled right after the row whenever the
// field holds text (converted or not).
template <class C>
struct AngleRow {
    Ref<InputField> C::*typed = nullptr;
    Ref<Text> C::*shown = nullptr;
    float C::*value = nullptr;
    std::vector<Ref<Text> C::*> results;
    bool refillSheet = false;
};

template <class C>
struct AngleParts {
    Numbers numbers;
    std::vector<AngleRow<C>> rows;
};

// One row in the new unit (`factor` turns the old into it): a solved
// screen's stored angle, else the typed text when it reads as a number; a
// label's stored angle whenever it shows one. True when it converted.
template <class C>
bool ConvertAngle(C& screen, Numbers numbers, const AngleRow<C>& row, float factor) {
    float& value = screen.*row.value;
    if (row.typed) {
        const Ref<InputField>& field = screen.*row.typed;
        if (field->text().empty()) return false;
        if (screen.calculado) {
            value = value * factor;
        } else {
            const auto typed = ReadTyped(numbers, screen.engine(), field->text());
            if (!typed) return false;  // a text that does not read stays as typed
            value = *typed * factor;
        }
    } else {
        if ((screen.*row.shown)->text().empty()) return false;
        value = value * factor;
    }
    const std::string text = WriteNumber(numbers, screen.engine(), value);
    const SolvedFlagClear guard(screen.calculado);
    if (row.typed)
        (screen.*row.typed)->SetText(text);
    else
        (screen.*row.shown)->SetText(text);
    for (auto result : row.results) (screen.*result)->SetText(text);
    return true;
}

// The unit switch: takes the dropdown's unit and converts the rows in order.
// How many rows converted; nothing when the dropdown holds no unit (then
// nothing changes).
template <class C>
std::optional<int> SwitchUnit(C& screen, const AngleParts<C>& parts) {
    const auto unit = UnitForOption(screen.gradosORadianes->value());
    if (!unit) return std::nullopt;
    screen.formatoGrados = unit->degrees;
    int converted = 0;
    for (const AngleRow<C>& row : parts.rows) {
        const bool holdsText = row.typed && !(screen.*row.typed)->text().empty();
        if (ConvertAngle(screen, parts.numbers, row, unit->factor)) ++converted;
        if (row.refillSheet && holdsText) screen.RellenarCanvasConFormulas();
    }
    return converted;
}

// The presses of a figure's Calculate in this run of the app (a result link
// and a history entry press it too): how many, and on which screen the
// newest. The front-ends bring what a press showed into view; nothing else
// reads it.
struct CalculatePresses {
    explicit CalculatePresses(Engine&) {}
    std::uint64_t count = 0;
    std::weak_ptr<Component> screen;
};
CalculatePresses& CalculatePressesOf(Engine& engine);
void NoteCalculate(Component& screen);

// The start of a Calculate press: noted, the error line and the missing-data
// text cleared and the press counted for the rating. True when the screen is
// solved already: then the press does nothing more.
// `notices` are the screen's other notices, hidden after the missing-data one.
template <class C>
bool StartCalculate(C& screen, std::initializer_list<Ref<GameObject> C::*> notices = {}) {
    NoteCalculate(screen);
    screen.textError->SetText("");
    screen.textErrorFaltaDatos->SetActive(false);
    for (auto notice : notices) (screen.*notice)->SetActive(false);
    screen.SumarRating();
    return screen.calculado;
}

// The look at a solve's values before the screen writes any (non_numbers.h):
// when the plan would show one that is no number, its cause's code goes to
// the error line and the press ends there, so nothing is written and nothing
// is kept. `given` are the parsed given values, `plan` the solve's writes (each
// computed value the screen shows); `rule` is the screen's departure, when it
// has one. True when it refused.
template <class C, class Field>
bool RefuseNonNumbers(C& screen, std::initializer_list<float> given, const WritePlan<Field>& plan,
                      NonNumberRule rule = {}) {
    std::vector<float> shown;
    for (const auto& w : plan.before) shown.push_back(w.value);
    for (const auto& w : plan.results) shown.push_back(w.value);
    for (const auto& w : plan.after) shown.push_back(w.value);
    const auto code = NonNumberCode({given.begin(), given.size()}, shown, rule);
    if (!code) return false;
    screen.textError->SetText(*code);
    return true;
}

// A solve that went through: no error showing, the solved flag up, the
// formula-sheet and share buttons shown.
template <class C>
void ShowSolved(C& screen) {
    screen.textError->SetText("");
    screen.textErrorFaltaDatos->SetActive(false);
    screen.calculado = true;
    screen.botonFormulas->SetActive(true);
    screen.botonCompartirResultado->SetActive(true);
}

// A solve for the history: what the fields hold as a press starts, and the
// last step of a solve that went through, which keeps the solve the screen
// now shows with those inputs.
history::NamedTexts TypedInputs(Component& screen);
void KeepSolve(Component& screen, history::NamedTexts typed);
// The solved screen kept again with the inputs of the press that solved it,
// after it changed what it shows of that solve (another of its triangles):
// the newest entry, when it is that solve, takes what is shown now.
void KeepShown(Component& screen);

// The end of a solve that went through: the case's sheet key set, the sheet
// filled, the area panel shown (on screens that have one), the solve kept.
template <class C, class Key>
void FinishSolve(C& screen, const Key& caseKey, history::NamedTexts typed) {
    screen.TipoFormula = caseKey;
    screen.RellenarCanvasConFormulas();
    if constexpr (requires { screen.ActivarPanelArea(); }) screen.ActivarPanelArea();
    KeepSolve(screen, std::move(typed));
}

// Texts that show a float as a number text, written in the listed order.
template <class C>
struct NumberShown {
    Ref<Text> C::*text;
    float C::*value;
};
template <class C>
void ShowNumbers(C& screen, Numbers numbers, std::initializer_list<NumberShown<C>> rows) {
    for (const NumberShown<C>& row : rows)
        (screen.*row.text)->SetText(WriteNumber(numbers, screen.engine(), screen.*row.value));
}

// Result texts that repeat a field's text as it stands, in the listed order.
template <class C>
struct TextCopy {
    Ref<Text> C::*result;
    Ref<InputField> C::*field;
};
template <class C>
void CopyTexts(C& screen, std::initializer_list<TextCopy<C>> rows) {
    for (const TextCopy<C>& row : rows) (screen.*row.result)->SetText((screen.*row.field)->text());
}

// Shows the formula sheet in place of the figure's canvas, or the canvas
// again: the canvas changes first, then the sheet.
inline void ShowSheet(const Ref<GameObject>& figure, const Ref<GameObject>& sheet, bool open) {
    figure->SetActive(!open);
    sheet->SetActive(open);
}

}  // namespace calc
}  // namespace orv
