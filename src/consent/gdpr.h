// The privacy consent flow at scene start: consent-information update, the
// consent form when required, then the ads platform's initialisation once per
// run of the app, and the privacy-options button it shows when required. Also
// the support mail. The platforms themselves (and their forms) are reached
// through platform/consent.h; every outcome only goes to the log.
#pragma once

#include <optional>
#include <string>

#include "platform/consent.h"
#include "platform/reflection.h"

namespace orv {

class Gdpr : public Component {
public:
    static const ClassInfo& Class();

    // The ads initialisation state of this run of the app: empty = not
    // started or the last attempt failed, false = running, true = done.
    static std::optional<bool>* IsInitialized(Engine& engine);

    void Start() override;
    void OnConsentInfoUpdated(std::optional<ConsentError> error);
    void ActivarBotonGPDR();
    void ShowPrivacyOptionsForm();
    void EnviarMail();
    void PedirATT();

    // Form-data escaping with every "+" then written "%20", so blanks come out
    // as "%20" and a "+" of the text keeps its percent code.
    static std::string MyEscapeURL(const std::string& text);

    Ref<GameObject> _privacyButton;

private:
    void AfterConsentForm(std::optional<ConsentError> error);
    // Initialises the ads platform once per run, when consent allows it.
    void StartAdsIfAllowed();
};

}  // namespace orv
