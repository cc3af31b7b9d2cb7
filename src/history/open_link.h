// A result link opened the way the page opens the address it was started
// with: the figure it names is shown with its valid values typed in and
// solved, and a notice in the interface's language names what was left out
// and why. What it shows of the link is the plain keys ParseLink kept safe;
// values reach the fields only as link numbers.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "history/result_link.h"
#include "platform/scene_fwd.h"

namespace orv::history {

struct OpenedLink {
    bool opened = false;  // a figure was shown and its Calculate pressed
    std::string notice;   // "" when nothing was left out
};

// Whether a query string is meant as a result link: one of its parts has
// the key "f". Anything else (empty, other keys) is left alone.
bool NamesFigure(std::string_view query);

// Whether OpenLink would show a figure for `query`: it names one that the
// figure table knows.
bool OpensFigure(std::string_view query);

// A visit that opens a result link before anything else: marked before its
// scene loads, it lasts as long as the engine. The right-triangle screen's
// start-up then leaves its first-start tip for the first Clear of the
// visit, so the solve the visitor came for is what shows.
void MarkLinkVisit(Engine& engine);
bool IsLinkVisit(Engine& engine);

// Opens `query` (a leading '?' is skipped) in the layout copy of `near`
// (the shown one when null). A query that names no figure does nothing.
OpenedLink OpenLink(Engine& engine, std::string_view query, int language, GameObject* near = nullptr);

// "Some parts of the link were left out: x (unknown), b (not a number)" in
// `language` (English outside the four); at most kNoticeParts parts are
// named, the rest counted. "" when nothing was dropped.
constexpr std::size_t kNoticeParts = 6;
std::string LinkNotice(const std::vector<Dropped>& dropped, int language);

}  // namespace orv::history
