/*
 * Fills a fixed set of scene rows with one page of the entries held by the Keeper, and turns
 * button calls into changes there. Refresh does the drawing: it reads the list, bounds pagina and
 * rewrites the rows, on enabling, on paging, on a language switch and from the listener set in
 * OnEnable. Handlers that delete or restore change the Keeper and leave the drawing to that
 * listener. A deletion also leaves a copy in deleted_, which CheckUndoTime watches frame by frame
 * until EndUndo drops it.
 */
#include "history/historial.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>

#include "history/figure_rows.h"
#include "history/history_rows.h"
#include "history/keeper.h"
#include "history/screen_solve.h"
#include "localization/multi_language_manager.h"
#include "localization/multi_language_text.h"
#include "platform/engine.h"
#include "platform/engine_error.h"

namespace orv {

const ClassInfo& Historial::Class() {
    using H = Historial;
    static const ClassInfo info =
        ClassBuilder<H>("Historial")
            ORV_FIELDS(H, lista, textoVacio, resumen, textoPagina, paginas, botonMasRecientes, botonMasAntiguas,
                       botonBorrarTodo, panelConfirmar, botonDeshacerBorrado, pagina)
                ORV_HANDLERS(H, AbrirEntrada, BorrarEntrada, AbrirFila, BorrarFila, BorrarTodo, PreguntarBorrarTodo,
                             CancelarBorrarTodo, VerMasRecientes, VerMasAntiguas, CerrarHistorial, DeshacerBorrado)
                    .Build();
    return info;
}

namespace {

// A row of the page: the button that opens the entry, that button's caption
// and the delete button.
struct Row {
    GameObject* open = nullptr;
    Text* caption = nullptr;
    GameObject* remove = nullptr;
};

// Roles follow from child order: the first child with a Button opens the entry, the second deletes
// it, later ones are passed over. Swapping the two in the scene would swap what they are taken
// for. Parts not found stay nullptr, which Refresh checks.
Row RowAt(GameObject& group) {
    Row r;
    for (const auto& c : group.children()) {
        if (!c->Get<Button>()) continue;
        if (!r.open)
            r.open = c.get();
        else if (!r.remove)
            r.remove = c.get();
    }
    if (r.open)
        for (const auto& c : r.open->children())
            if (Text* t = c->Get<Text>()) {
                r.caption = t;
                break;
            }
    return r;
}

void Walk(GameObject& o, const std::function<void(GameObject&)>& f) {
    f(o);
    for (const auto& c : o.children()) Walk(*c, f);
}

}  // namespace

void Historial::Start() {
    // The language switch retells every translatable text shown: one of the
    // screen's own changing means the rows are due too.
    Walk(gameObject(), [this](GameObject& o) {
        if (auto* t = o.Get<MultiLanguageText>())
            t->AddChangedListener([this](const std::string&) {
                // One switch can call this once per text. The first call redraws and Refresh
                // stores the new language, so the others find it equal and do nothing; a hidden
                // list waits for OnEnable.
                if (enabled() && *MultiLanguageManager::CurrentLanguage(engine()) != shownLanguage_) Refresh();
            });
    });
}

void Historial::OnEnable() {
    pagina = 0;
    panelConfirmar->SetActive(false);
    EndUndo();
    std::weak_ptr<Component> self = weak_from_this();
    // The listener holds a weak pointer, so it neither keeps this component alive nor calls into
    // one that is gone.
    history::Keeper::Of(engine()).SetListener([self] {
        if (auto c = self.lock()) static_cast<Historial&>(*c).Refresh();
    });
    // What other copies of the app solved since is listed too.
    history::Keeper::Of(engine()).Refresh();
    // The rows are drawn here in any case, whether or not the call above reached the listener.
    Refresh();
}

void Historial::OnDisable() {
    history::Keeper::Of(engine()).SetListener({});
    EndUndo();
}

void Historial::OfferUndo(history::Entry deleted) {
    deleted_ = std::move(deleted);
    // With Now() at 12000 the limit is 17000: a check at 16999 waits another frame, one at 17000
    // ends the offer.
    undoUntilMs_ = history::Keeper::Of(engine()).Now() + kUndoMs;
    // The new number stops a check still posted for an earlier deletion; without it two chains of
    // checks would run side by side.
    ++undoOffer_;
    botonDeshacerBorrado->SetActive(true);
    CheckUndoTime();
}

// Can be called with no offer standing. undoOffer_ stays as it is: a check already posted finds
// deleted_ empty and posts no more.
void Historial::EndUndo() {
    deleted_.reset();
    if (botonDeshacerBorrado) botonDeshacerBorrado->SetActive(false);
}

void Historial::CheckUndoTime() {
    if (!deleted_) return;
    if (history::Keeper::Of(engine()).Now() >= undoUntilMs_) {
        EndUndo();
        return;
    }
    // The engine has no timers: the check comes back on the next frame.
    std::weak_ptr<Component> self = weak_from_this();
    engine().Post([self, offer = undoOffer_] {
        auto c = self.lock();
        if (c && static_cast<Historial&>(*c).undoOffer_ == offer) static_cast<Historial&>(*c).CheckUndoTime();
    });
}

int Historial::RowCount() const { return static_cast<int>(lista->children().size()); }

void Historial::Refresh() {
    const auto& entries = history::Keeper::Of(engine()).Entries();
    const int count = static_cast<int>(entries.size());
    const int rows = std::max(1, RowCount());
    // Rounds up: 37 entries in 10 rows give (37 + 9) / 10 = 4 pages. rows is at least 1, so an
    // empty lista does not divide by zero.
    const int pages = std::max(1, (count + rows - 1) / rows);
    // Handlers may step pagina out of range and deletions may shorten the list; here it is brought
    // back. With 31 entries, 10 rows and pagina 3, deleting one leaves 3 pages and pagina becomes
    // 2.
    pagina = std::clamp(pagina, 0, pages - 1);
    const int language = *MultiLanguageManager::CurrentLanguage(engine());
    shownLanguage_ = language;

    textoVacio->SetActive(count == 0);
    resumen->SetActive(count > 0);
    lista->SetActive(count > 0);
    botonBorrarTodo->SetActive(count > 0);
    if (count == 0) panelConfirmar->SetActive(false);
    int k = 0;
    for (const auto& child : lista->children()) {
        // With pagina 3, 10 rows and 37 entries the indexes run from 30 to 39; the last three rows
        // fall beyond the list and are hidden.
        const int index = pagina * rows + k++;
        const Row row = RowAt(*child);
        if (index >= count || !row.open || !row.caption) {
            child->SetActive(false);
            continue;
        }
        const history::Entry& e = entries[static_cast<size_t>(index)];
        const history::RowTexts texts = history::RowOf(e, language, history::LocalTime(e.timeMs));
        // The figure named in words beside its icon, then what was typed.
        std::string caption = texts.figure + "\n" + texts.inputs;
        if (!texts.result.empty()) caption += "\n" + texts.result;
        caption += "\n" + texts.time;
        row.caption->SetText(caption);
        const history::FigureInfo* figure = history::FindFigure(e.figure);
        row.open->style["icon"] = figure ? std::string(figure->icon) : "";
        row.open->style["label"] = texts.name;
        if (row.remove)
            row.remove->style["label"] =
                history::FillIn(history::HistoryText("Delete: {entry}", language), {{"entry", texts.name}});
        child->SetActive(true);
    }
    const int first = pagina * rows + 1, last = std::min(count, (pagina + 1) * rows);
    const std::string total = std::to_string(count);
    textoPagina->SetText(
        count <= rows
            ? history::FillIn(history::HistoryText("Solved figures: {total}", language), {{"total", total}})
            : history::FillIn(history::HistoryText("{first}-{last} of {total}", language),
                              {{"first", std::to_string(first)}, {"last", std::to_string(last)}, {"total", total}}));
    paginas->SetActive(count > rows);
    botonMasRecientes->SetActive(pagina > 0);
    botonMasAntiguas->SetActive(pagina < pages - 1);
}

namespace {

// The handler boundary names the handler before these messages.
int EntryIndex(Engine& engine, const std::string& text, const char* handler) {
    const int index = IntArgument(handler, text);
    const auto& entries = history::Keeper::Of(engine).Entries();
    // Callers cast the result to size_t and index with it, so a negative number must not get
    // through.
    if (index < 0 || index >= static_cast<int>(entries.size()))
        throw EngineError("no entry " + text + " (the history holds " + std::to_string(entries.size()) + ")");
    return index;
}

}  // namespace

// With pagina 2 and ten rows, row 3 gives 23. On a part-filled page the result may lie past the
// last entry; EntryIndex then refuses it.
int Historial::IndexOfRow(const std::string& row, const char* handler) const {
    const int k = IntArgument(handler, row);
    if (k < 0 || k >= RowCount()) throw EngineError("no row " + row + " on the page");
    return pagina * RowCount() + k;
}

void Historial::AbrirEntrada(const std::string& index) {
    EndUndo();
    const int i = EntryIndex(engine(), index, "AbrirEntrada");
    // A copy: the calculation that follows keeps a solve, which changes the list.
    const history::Entry entry = history::Keeper::Of(engine()).Entries()[static_cast<size_t>(i)];
    const history::FigureInfo* figure = history::FindFigure(entry.figure);
    if (!figure) throw EngineError("no figure \"" + entry.figure + "\"");
    const std::string why =
        history::OpenSolve(engine(), *figure, entry.inputs, entry.unit, &gameObject(), entry.triangle);
    // An empty text means the figure was opened. A failure throws before the list is hidden, so
    // the user stays on it.
    if (!why.empty()) throw EngineError(why);
    gameObject().SetActive(false);
}

void Historial::BorrarEntrada(const std::string& index) {
    EndUndo();
    const int i = EntryIndex(engine(), index, "BorrarEntrada");
    auto& keeper = history::Keeper::Of(engine());
    // Copied before Remove, since the Undo offer needs the whole entry after the list has dropped
    // it.
    history::Entry deleted = keeper.Entries()[static_cast<size_t>(i)];
    if (keeper.Remove(deleted.id)) OfferUndo(std::move(deleted));
}

void Historial::AbrirFila(const std::string& row) { AbrirEntrada(std::to_string(IndexOfRow(row, "AbrirFila"))); }

void Historial::BorrarFila(const std::string& row) { BorrarEntrada(std::to_string(IndexOfRow(row, "BorrarFila"))); }

void Historial::BorrarTodo() {
    EndUndo();
    history::Keeper::Of(engine()).Clear();
    panelConfirmar->SetActive(false);
}

void Historial::PreguntarBorrarTodo() {
    EndUndo();
    panelConfirmar->SetActive(true);
}

void Historial::CancelarBorrarTodo() {
    EndUndo();
    panelConfirmar->SetActive(false);
}

void Historial::VerMasRecientes() {
    EndUndo();
    // May reach -1 for a moment; Refresh brings it back to 0 before using it.
    --pagina;
    Refresh();
}

void Historial::VerMasAntiguas() {
    EndUndo();
    ++pagina;
    Refresh();
}

void Historial::CerrarHistorial() { gameObject().SetActive(false); }

void Historial::DeshacerBorrado() {
    if (!deleted_) throw EngineError("no deleted entry to bring back");
    // Taken out before EndUndo, which empties deleted_.
    history::Entry entry = std::move(*deleted_);
    EndUndo();
    history::Keeper::Of(engine()).Restore(std::move(entry));
}

}  // namespace orv
