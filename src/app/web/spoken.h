// The words the page gives assistive technology: a figure diagram's
// accessible name and what a press of Calculate announces, both made of the
// texts the figure's screen shows now, in the current language. Only reads
// the scene; where the words go (an attribute, a live region) is the page's.
#pragma once

#include <string>

#include "platform/scene_fwd.h"

namespace orv::web {

// The accessible name of a figure's diagram (a "shape" whose style names its
// screen as "solver"): on a solved screen whose diagram is drawn with values
// (its style's "solved" flag), the figure's name and the values shown, as
// history::ShareText writes them; otherwise the figure's name alone. A style's
// "results" (result key -> text field) takes the place of the screen's main
// result texts. "" for a shape of no figure screen.
std::string DiagramLabel(Engine& engine, GameObject& shape, int language);

// The figure screen, in the button's layout copy, that `button` runs the
// Calculate handler of; nullptr for any other button.
Component* CalculatedScreen(Engine& engine, GameObject& button);

// What a press of Calculate on `screen` has shown: on a solved screen its
// results (as DiagramLabel says them); else the error sentence under the
// error line (the line itself when no sentence explains it); else the
// notices shown (missing data, too many values, no such triangle); else "".
std::string CalculateAnnouncement(Component& screen, int language);

}  // namespace orv::web
