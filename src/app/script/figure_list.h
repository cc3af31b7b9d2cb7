// The figure table as the player's `figures` command prints it: one JSON
// array on one line, a row per figure in the order of the figure menu, so
// scripts take their list of figures from the app itself.
#pragma once

#include <string>

namespace orv {

std::string FigureTableJson();

}  // namespace orv
