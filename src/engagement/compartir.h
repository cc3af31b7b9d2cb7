// The rating canvas's three answers, sharing the app and the cross-promotion
// links. Links and the share text go to the platform's URL opener and share
// sheet without waiting for an outcome; the rating canvas itself is shown and
// hidden by the screen switcher, and the store links are release settings.
#pragma once

#include <string>

#include "platform/reflection.h"

namespace orv {

class compartir : public Component {
public:
    static const ClassInfo& Class();

    void Compartir();
    void RatearApp();
    void NoRatear();
    void RatearMasTarde();
    void AbrirPromocion1();
    void AbrirPromocion2();
    void AbrirPromocion3();
    void AbrirPromocion4();

    // The text handed to the share sheet: both store pages on lines of their own.
    static std::string ShareText();

private:
    void Open(std::string_view url);
    void HideRating();
};

}  // namespace orv
