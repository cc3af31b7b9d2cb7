/*
 * Puts a figure screen's state into words by reading its scene objects, without changing them.
 * Both public texts rest on history::ReadSolve: when it gives a solve, ShareText words it, and
 * otherwise the functions fall back to a shorter text. CalculatedScreen links a button to the
 * screen that CalculateAnnouncement is then asked about, so it has to run while the button still
 * exists.
 */
#include "app/web/spoken.h"

#include <optional>
#include <string_view>

#include "app/layout/layout.h"
#include "calculators/common/explicacion_error.h"
#include "history/figure_rows.h"
#include "history/screen_solve.h"
#include "history/share_text.h"
#include "platform/reflection.h"
#include "platform/ui.h"

namespace orv::web {

namespace {

// A null flag counts as not set, so a style naming a field that BoolFieldOf cannot find gets the
// figure's name alone.
bool IsSet(const bool* flag) { return flag && *flag; }

std::string FigureName(const history::FigureInfo& figure, int language) {
    return history::FigureNameIn(figure.id, language);
}

// The texts below `o` that are shown, blank-separated.
void ShownTexts(const GameObject& o, std::string& out) {
    // The walk stops at a hidden object, so activeSelf is enough for what lies below it; an
    // object's own text comes before its children's.
    if (!o.activeSelf()) return;
    if (const Text* t = o.Get<Text>(); t && !t->text().empty()) {
        if (!out.empty()) out += ' ';
        out += t->text();
    }
    for (const auto& c : o.children()) ShownTexts(*c, out);
}

}  // namespace

std::string DiagramLabel(Engine& engine, GameObject& shape, int language) {
    const history::FigureInfo* figure = history::FigureOfScreen(gui::StyleText(shape, "solver"));
    if (!figure) return "";
    Component* screen = history::FigureScreenNear(engine, *figure, &shape);
    std::optional<history::Entry> solve = screen ? history::ReadSolve(*screen, 0) : std::nullopt;
    const std::string flag = gui::StyleText(shape, "solved");
    // A solve exists only when screen is not null, and this test returns first without one, so
    // *screen can be used here and below.
    if (!solve || (!flag.empty() && !IsSet(BoolFieldOf(*screen, flag)))) return FigureName(*figure, language);
    if (const auto results = shape.style.find("results"); results != shape.style.end() && results->is_object()) {
        // The main results are dropped even if no named field has a text; the new ones follow the
        // figure's result order, not the style's.
        solve->results.clear();
        for (const history::FigureResult& r : figure->results) {
            const auto field = results->find(std::string(r.key));
            if (field == results->end() || !field->is_string()) continue;
            if (const Text* t = ReferencedBy<Text>(*screen, field->get<std::string>()); t && !t->text().empty())
                solve->results.emplace_back(std::string(r.key), t->text());
        }
    }
    return history::ShareText(*solve, language);
}

Component* CalculatedScreen(Engine& engine, GameObject& button) {
    const Button* b = button.Get<Button>();
    if (!b) return nullptr;
    const std::string_view binding = b->binding;
    // The binding is split at its first dot: "A.B" looks up the figure of screen "A" and compares
    // its Calculate handler with "B".
    const size_t dot = binding.find('.');
    if (dot == std::string_view::npos) return nullptr;
    const history::FigureInfo* figure = history::FigureOfScreen(binding.substr(0, dot));
    if (!figure || figure->screen.calculate != binding.substr(dot + 1)) return nullptr;
    return history::FigureScreenNear(engine, *figure, &button);
}

std::string CalculateAnnouncement(Component& screen, int language) {
    if (const auto solve = history::ReadSolve(screen, 0)) return history::ShareText(*solve, language);
    if (const ExplicacionError* explainer = screen.gameObject().Get<ExplicacionError>())
        if (const Text* sentence = explainer->explicacion.get();
            sentence && sentence->gameObject().activeInHierarchy() && !sentence->text().empty())
            return sentence->text();
    if (const Text* line = ReferencedBy<Text>(screen, "textError"); line && !line->text().empty()) return line->text();
    // The notices are the error line's neighbours.
    std::string notices;
    if (const GameObject* missing = ReferencedBy<GameObject>(screen, "textErrorFaltaDatos");
        missing && missing->parent())
        for (const auto& o : missing->parent()->children())
            if (gui::Role(*o) == "notice") ShownTexts(*o, notices);
    return notices;
}

}  // namespace orv::web
