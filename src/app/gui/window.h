// The desktop window: SDL2 with Dear ImGui's SDL_Renderer backend. Runs the
// app's scene in a phone-shaped window, or, in screenshot mode, runs a player
// script, draws one frame and saves it as a PNG.
#pragma once

#include "app/options.h"

namespace orv::gui {

// Returns the process exit status. firstFrameOnly: open, draw one frame and
// end (how start-up time and memory are measured).
int RunWindow(const Options& options, const std::string& layoutDump, bool firstFrameOnly);

}  // namespace orv::gui
