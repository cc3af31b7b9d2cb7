// A short notice over the screen ("Copied", what a result link left out),
// laid out once for the window and the page like every other text: broken
// at blanks only, in the small size, in a dark rounded band at most the
// screen's width less its margins. It stands at the bottom unless that
// hides a value, a field, an error line or a notice panel; then at the
// nearest place that hides none (and, where it can, no field's label). It
// takes no input: it is no layer and no box of the frame.
#pragma once

#include <string>
#include <vector>

#include "app/layout/layout.h"

namespace orv::gui {

struct NoticeBox {
    Rect box;   // the band
    Rect text;  // where the lines go
    float px = 0;
    float radius = 0;
    std::vector<std::string> lines;
    bool fits = true;  // every line within the text rect
};

NoticeBox LayOutNotice(const Frame& f, const std::string& text, const LineWidth& width);

// How long a notice stays up: 2.5 s, longer for a longer text, 8 s at most.
int NoticeMs(const std::string& text);

}  // namespace orv::gui
