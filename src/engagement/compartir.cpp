/*
 * Handles the buttons that lead out of the app and the answers to the rating prompt. Handlers pass
 * a link or text to an engine service, and the prompt's answers hide the rating canvas through
 * GestorCanvas. Two of the three answers also set the "Rateado" preference to 1.
 */
#include "engagement/compartir.h"

#include "orvandel_settings.h"
#include "platform/engine.h"
#include "platform/engine_error.h"
#include "shell/gestor_canvas.h"

namespace orv {

const ClassInfo& compartir::Class() {
    using C = compartir;
    static const ClassInfo info = ClassBuilder<C>("compartir")
                                      ORV_HANDLERS(C, Compartir, RatearApp, NoRatear, RatearMasTarde, AbrirPromocion1,
                                                   AbrirPromocion2, AbrirPromocion3, AbrirPromocion4)
                                          .Build();
    return info;
}

std::string compartir::ShareText() {
    return "Orvandel Android: \n " + std::string(settings::kStoreAndroid) + " \n \n Orvandel IOS: \n " +
           std::string(settings::kStoreIos);
}

void compartir::Open(std::string_view url) { engine().services().urls->Open(std::string(url)); }

void compartir::HideRating() {
    auto gestor = GestorCanvas::sharedInstance.lock();
    if (!gestor) throw EngineError("GestorCanvas.sharedInstance is empty");
    gestor->Show(&GestorCanvas::canvasRating, false);
}

void compartir::Compartir() { engine().services().share->Share(ShareText()); }

// Rate now: the Android store page on every platform, then prompting ends.
void compartir::RatearApp() {
    Open(settings::kStoreAndroid);
    // Saved before HideRating, which throws when there is no GestorCanvas, so the answer is kept
    // even then.
    engine().prefs().SetInt("Rateado", 1);
    HideRating();
}

void compartir::NoRatear() {
    HideRating();
    engine().prefs().SetInt("Rateado", 1);
}

// Leaves "Rateado" untouched, which sets this answer apart from the other two.
void compartir::RatearMasTarde() { HideRating(); }

// Handler numbers start at 1 and the list at 0, so kPromotedApps needs at least four entries.
void compartir::AbrirPromocion1() { Open(settings::kPromotedApps[0]); }
void compartir::AbrirPromocion2() { Open(settings::kPromotedApps[1]); }
void compartir::AbrirPromocion3() { Open(settings::kPromotedApps[2]); }
void compartir::AbrirPromocion4() { Open(settings::kPromotedApps[3]); }

}  // namespace orv
