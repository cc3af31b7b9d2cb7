/*
 * Turns a formula sheet's object tree into plain text and hands a solved screen to the share
 * service. SheetText walks the tree with Collect, which gathers lines into cards, and only joins
 * them at the end, so empty cards can be opened freely on the way. Sharing goes by the history
 * entry read from the screen instead of the sheet.
 */
#include "calculators/common/result_share.h"

#include <vector>

#include "history/result_link.h"
#include "history/screen_solve.h"
#include "history/share_text.h"
#include "localization/multi_language_manager.h"
#include "platform/engine.h"
#include "platform/engine_error.h"
#include "platform/ui.h"

namespace orv::calc {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string TrimEnd(std::string s) {
    while (!s.empty() && IsBlank(s.back())) s.pop_back();
    return s;
}

std::string Trim(const std::string& s) {
    size_t from = 0;
    while (from < s.size() && IsBlank(s[from])) ++from;
    return TrimEnd(s.substr(from));
}

bool IsHeader(const GameObject& o) { return o.style.is_object() && o.style.value("role", std::string()) == "header"; }

// A group whose shown children are all texts: a label and its value, side
// by side.
bool IsTextGroup(const GameObject& o) {
    if (o.kind != "group") return false;
    bool any = false;
    for (const auto& c : o.children()) {
        if (!c->activeSelf()) continue;
        // Collect dereferences the Text of each active child without a test of its own and relies
        // on this check.
        if (c->kind != "text" || !c->Get<Text>()) return false;
        any = true;
    }
    // A group with nothing active is no text group; Collect then walks its children and adds
    // nothing.
    return any;
}

using Cards = std::vector<std::vector<std::string>>;

void AddText(const std::string& text, Cards& cards) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (true) {
        const size_t nl = text.find('\n', start);
        // Blank lines inside the text stay as empty strings: "A = a \n\nA = 2" gives "A = a", ""
        // and "A = 2". Only those at its two ends are dropped below.
        lines.push_back(TrimEnd(text.substr(start, nl == std::string::npos ? std::string::npos : nl - start)));
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    size_t first = 0;
    while (first < lines.size() && lines[first].empty()) ++first;
    if (first == lines.size()) return;
    // Text that stands before the first panel has no card yet, so one is opened for it.
    if (cards.empty()) cards.emplace_back();
    cards.back().insert(cards.back().end(), lines.begin() + static_cast<std::ptrdiff_t>(first), lines.end());
}

void Collect(const GameObject& o, Cards& cards) {
    // Returning here leaves out the whole subtree, so a button's label never reaches the text.
    if (!o.activeSelf() || o.kind == "button" || IsHeader(o)) return;
    if (o.kind == "text") {
        if (const Text* t = o.Get<Text>()) AddText(t->text(), cards);
        return;
    }
    if (IsTextGroup(o)) {
        // One line, and only when every part of it shows something: a label
        // without its value says nothing.
        std::string line;
        for (const auto& c : o.children()) {
            if (!c->activeSelf()) continue;
            const std::string part = Trim(c->Get<Text>()->text());
            // One empty or multi-line part drops the whole row, which is why the line is stored
            // only after the loop.
            if (part.empty() || part.find('\n') != std::string::npos) return;
            line += (line.empty() ? "" : " ") + part;
        }
        if (cards.empty()) cards.emplace_back();
        cards.back().push_back(line);
        return;
    }
    const bool card = o.kind == "panel";
    if (card) cards.emplace_back();
    for (const auto& c : o.children()) Collect(*c, cards);
    // A panel with nothing to show, or two panels in a row, leaves empty cards behind; SheetText
    // skips them, so no extra blank lines appear.
    if (card) cards.emplace_back();  // what follows is another card
}

}  // namespace

std::string SheetText(const GameObject& sheet) {
    Cards cards;
    for (const auto& c : sheet.children()) Collect(*c, cards);
    std::string out;
    for (const auto& lines : cards) {
        if (lines.empty()) continue;
        if (!out.empty()) out += "\n\n";
        for (size_t i = 0; i < lines.size(); ++i) out += (i ? "\n" : "") + lines[i];
    }
    return out;
}

void CopySheet(Engine& engine, const GameObject& sheet) {
    Clipboard* clipboard = engine.services().clipboard;
    // Checked before the text is built, so a missing clipboard throws even for an empty sheet.
    if (!clipboard) throw EngineError("no clipboard to copy the formula sheet to");
    const std::string text = SheetText(sheet);
    if (!text.empty()) clipboard->Copy(text);
}

void ShareResult(Component& screen) {
    Engine& engine = screen.engine();
    // Neither the text nor the link tells the time: none is read.
    const std::optional<history::Entry> entry = history::ReadSolve(screen, 0);
    // Without a solve this returns before the share service is looked up, so a platform without
    // one throws only when there is something to share.
    if (!entry) return;
    ShareSheet* share = engine.services().share;
    if (!share) throw EngineError("no share sheet to share the result with");
    share->ShareResult(history::ShareText(*entry, *MultiLanguageManager::CurrentLanguage(engine)),
                       history::LinkFromEntry(*entry, engine.culture()));
}

}  // namespace orv::calc
