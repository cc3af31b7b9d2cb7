/*
 * The parts of the shared screen behaviour that need no screen type, kept out of the header's
 * templates. The press record lives in the engine's class state, so every screen of one engine
 * updates the same one.
 */
#include "calculators/common/screen_parts.h"

#include "history/keeper.h"
#include "history/screen_solve.h"
#include "platform/engine.h"
#include "platform/numbers.h"

namespace orv::calc {

CalculatePresses& CalculatePressesOf(Engine& engine) { return engine.ClassState<CalculatePresses>(); }

void NoteCalculate(Component& screen) {
    CalculatePresses& presses = CalculatePressesOf(screen.engine());
    ++presses.count;
    // Held weakly, so the record doesn't keep a closed screen alive.
    presses.screen = screen.weak_from_this();
}

history::NamedTexts TypedInputs(Component& screen) { return history::ReadTyped(screen); }
void KeepSolve(Component& screen, history::NamedTexts typed) {
    history::Keeper::Of(screen.engine()).Keep(screen, std::move(typed));
}
void KeepShown(Component& screen) {
    history::Keeper& keeper = history::Keeper::Of(screen.engine());
    // Uses the inputs stored at the solve, since the fields may have been rewritten since.
    keeper.Keep(screen, keeper.TypedAtSolve(screen));
}

std::optional<float> ReadTyped(Numbers numbers, Engine& engine, const std::string& text) {
    if (numbers == Numbers::Culture) return ParseNumber(text, engine.culture());
    // An empty optional means the text is no number; ConvertAngle then leaves the field as typed.
    return ParseNumber(DecimalCommaRule(text));
}

std::string WriteNumber(Numbers numbers, Engine& engine, float value) {
    if (numbers == Numbers::Culture) return LocalNumberText(value, engine.culture());
    return NumberText(value);
}

}  // namespace orv::calc
