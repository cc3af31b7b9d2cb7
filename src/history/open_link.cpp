/*
 * Parses a query, has OpenSolve type its values into the figure's screen and solve them, and
 * builds the notice of what was dropped. NamesFigure is the gate on the raw text: when it fails,
 * OpenLink returns an empty result, so an address with other keys brings no notice. Past it
 * ParseLink decides what is kept, and a drop found after solving rebuilds the notice. The
 * link-visit mark is separate state that OpenLink neither reads nor sets.
 */
#include "history/open_link.h"

#include <algorithm>

#include "history/history_rows.h"
#include "history/screen_solve.h"
#include "platform/engine.h"

namespace orv::history {

namespace {

// The reasons' English words, by DropReason in its order: the keys of their
// translations.
constexpr std::string_view kReasons[] = {"the link is too long", "too many parts",  "badly encoded", "no known figure",
                                         "unknown figure",       "unknown",         "given twice",   "not a number",
                                         "unknown unit",         "no such triangle"};

struct LinkVisit {
    explicit LinkVisit(Engine&) {}
    bool marked = false;
};

}  // namespace

bool OpensFigure(std::string_view query) {
    if (!NamesFigure(query)) return false;
    const ParsedLink link = ParseLink(query);
    return !link.figure.empty() && FindFigure(link.figure);
}

void MarkLinkVisit(Engine& engine) { engine.ClassState<LinkVisit>().marked = true; }

bool IsLinkVisit(Engine& engine) { return engine.ClassState<LinkVisit>().marked; }

bool NamesFigure(std::string_view query) {
    if (!query.empty() && query.front() == '?') query.remove_prefix(1);
    for (std::size_t pos = 0; pos <= query.size();) {
        std::size_t end = query.find('&', pos);
        if (end == std::string_view::npos) end = query.size();
        const std::string_view part = query.substr(pos, end - pos);
        // For a bare "f" find gives npos, so substr takes the whole part and it counts too. The
        // key is compared before percent-decoding.
        if (part.substr(0, part.find('=')) == "f") return true;
        pos = end + 1;
    }
    return false;
}

std::string LinkNotice(const std::vector<Dropped>& dropped, int language) {
    if (dropped.empty()) return "";
    std::string parts;
    const std::size_t named = std::min(dropped.size(), kNoticeParts);
    for (std::size_t i = 0; i < named; ++i) {
        if (i) parts += ", ";
        const std::string reason = HistoryText(kReasons[static_cast<int>(dropped[i].reason)], language);
        // TooLong and TooManyParts come with an empty key, as they concern no single part, and
        // show the reason alone.
        parts += dropped[i].key.empty() ? reason : dropped[i].key + " (" + reason + ")";
    }
    // With 8 dropped, six are named and the count is 2.
    if (dropped.size() > named)
        parts += " " +
                 FillIn(HistoryText("and {count} more", language), {{"count", std::to_string(dropped.size() - named)}});
    return FillIn(HistoryText("Some parts of the link were left out: {parts}", language), {{"parts", parts}});
}

OpenedLink OpenLink(Engine& engine, std::string_view query, int language, GameObject* near) {
    OpenedLink out;
    if (!NamesFigure(query)) return out;
    ParsedLink link = ParseLink(query);
    // Set before the figure check, so a link with an unknown figure still tells why nothing
    // opened.
    out.notice = LinkNotice(link.dropped, language);
    const FigureInfo* figure = link.figure.empty() ? nullptr : FindFigure(link.figure);
    if (!figure) return out;
    NamedTexts inputs;
    for (const auto& [key, number] : link.values)
        inputs.emplace_back(key, FieldTextFromLink(number, figure->reading, engine.culture()));
    std::string problem;
    const bool ran = engine.Guard("opening a result link", [&] {
        problem = OpenSolve(engine, *figure, inputs, link.unit, near, link.triangle);
        // A second triangle the values do not fit (or that they fit no
        // solve at all) is named with the parts left out.
        if (problem.empty() && link.triangle == 2)
            if (Component* screen = FigureScreenNear(engine, *figure, near); screen && ShownTriangle(*screen) != 2) {
                link.dropped.push_back({"t", DropReason::BadTriangle});
                // Rebuilt from the whole list, as the new part may push it past kNoticeParts.
                out.notice = LinkNotice(link.dropped, language);
            }
    });
    if (ran && !problem.empty()) engine.log().Error("Could not open the link: " + problem);
    // problem is also empty when the guarded body stopped before assigning it, so ran must be
    // tested as well.
    out.opened = ran && problem.empty();
    return out;
}

}  // namespace orv::history
