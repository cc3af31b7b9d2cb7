// The history list screen: the kept solves, newest first, a page of rows at
// a time. Each row shows the figure's icon and name, the values as typed,
// the main result and when it was solved, in the current language; choosing
// it opens the figure with those values typed and solved; its delete button
// drops that entry, and Undo brings it back in its place until the next
// action on the list or for kUndoMs, whichever ends first. "Delete all" asks
// first. The rows are the scene's (one page of them under `lista`, each a
// row group holding the open button and the delete button); what they show
// comes from the run's Keeper.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "history/entry.h"
#include "platform/reflection.h"

namespace orv {

class Historial : public Component {
public:
    static const ClassInfo& Class();

    // Shown: the newest page, filled now and after every change of the history.
    void OnEnable() override;
    void OnDisable() override;
    // Listens for the language switch: the rows follow it while shown.
    void Start() override;

    // An entry by its place in the whole list (0 the newest). An argument
    // that is no whole number or no entry is logged as an error.
    void AbrirEntrada(const std::string& index);
    void BorrarEntrada(const std::string& index);
    // The same by the row of the page shown (the scene's buttons).
    void AbrirFila(const std::string& row);
    void BorrarFila(const std::string& row);
    // Clears the history (and closes the question).
    void BorrarTodo();
    // "Delete all": asks in a card first; the card's buttons answer.
    void PreguntarBorrarTodo();
    void CancelarBorrarTodo();
    void VerMasRecientes();
    void VerMasAntiguas();
    // Hides the history canvas (this component's object).
    void CerrarHistorial();
    // Brings back the entry deleted last, while its Undo button is shown.
    void DeshacerBorrado();

    // How long Undo is offered after a deletion, by the keeper's clock.
    static constexpr std::int64_t kUndoMs = 5000;

    Ref<GameObject> lista;       // the rows of one page
    Ref<GameObject> textoVacio;  // shown when the history is empty
    Ref<GameObject> resumen;     // over the rows: how many, and "Delete all"
    Ref<Text> textoPagina;       // "Solved figures: 7", with pages "11-20 of 37"
    Ref<GameObject> paginas;     // shown when there is more than one page
    Ref<GameObject> botonMasRecientes;
    Ref<GameObject> botonMasAntiguas;
    Ref<GameObject> botonBorrarTodo;
    Ref<GameObject> panelConfirmar;        // the question before clearing
    Ref<GameObject> botonDeshacerBorrado;  // Undo, shown after one row is deleted
    int pagina = 0;                        // the page shown, 0 the newest

private:
    void Refresh();
    int RowCount() const;
    int IndexOfRow(const std::string& row, const char* handler) const;
    // Undo's offer: made by a deletion, ended by any other action, by leaving
    // the list or when its time is up (checked on every frame while it lasts).
    void OfferUndo(history::Entry deleted);
    void EndUndo();
    void CheckUndoTime();
    int shownLanguage_ = -1;
    std::optional<history::Entry> deleted_;
    std::int64_t undoUntilMs_ = 0;
    int undoOffer_ = 0;  // counts the offers: a check left from an earlier one stops
};

}  // namespace orv
