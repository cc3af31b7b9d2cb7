// A figure screen and a kept solve, one into the other, by the names of the
// figure table (figure_rows.h) through the screens' reflection: what a solved
// screen shows becomes a history entry, and an entry (or a result link) is
// typed back into its screen and solved.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "history/entry.h"
#include "history/figure_rows.h"
#include "platform/scene_fwd.h"

namespace orv::history {

// What a figure screen's input fields hold, the empty ones left out; read as
// a press starts, before the screen makes ',' '.' or fills in what it solved.
NamedTexts ReadTyped(Component& screen);

// Which triangle a figure screen shows: 2 while its second view is shown
// (figure_rows.h), else 1.
int ShownTriangle(Component& screen);

// The solve a figure screen shows: its figure, `typed` (ReadTyped as the
// press started), the unit (for a figure with one), the triangle shown and
// every result text of it that is not empty, and `timeMs`. nullopt when the screen is no figure screen or is
// not solved.
std::optional<Entry> ReadSolve(Component& screen, NamedTexts typed, std::int64_t timeMs);

// The same with the inputs typed at the press that solved the screen (the
// run's Keeper remembers them): what Share and the diagram's name describe.
std::optional<Entry> ReadSolve(Component& screen, std::int64_t timeMs);

// The figure screen of `figure` that a front-end shows in the layout copy of
// `near` (the shown copy when `near` is null): the instance in that copy, else
// the class's single instance. nullptr when there is none.
Component* FigureScreenNear(Engine& engine, const FigureInfo& figure, GameObject* near);

// Shows the figure's canvas, clears its screen, sets the unit, types each
// input into its field and presses Calculate; for `triangle` 2 it then shows
// the second view (where the solve has one). `inputs` are (key, field text)
// pairs; keys the figure lacks are skipped. "" when done, else why not.
std::string OpenSolve(Engine& engine, const FigureInfo& figure, const NamedTexts& inputs, AngleUnit unit,
                      GameObject* near, int triangle = 1);

// Whether OpenSolve is typing a solve into a screen now: the handlers it
// runs (the screen's clear) are then no press of the user's.
bool OpeningSolve(Engine& engine);

}  // namespace orv::history
