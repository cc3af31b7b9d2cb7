#include "consent/gdpr.h"

#include <memory>

#include "orvandel_settings.h"
#include "platform/engine.h"

namespace orv {

namespace {
struct AdsState {
    explicit AdsState(Engine&) {}
    std::optional<bool> isInitialized;
};
}  // namespace

const ClassInfo& Gdpr::Class() {
    static const ClassInfo info =
        ClassBuilder<Gdpr>("Gdpr")
            .ClassField("_isInitialized", &Gdpr::IsInitialized) ORV_FIELDS(Gdpr, _privacyButton)
                ORV_HANDLERS(Gdpr, ActivarBotonGPDR, ShowPrivacyOptionsForm, EnviarMail, PedirATT)
            .Build();
    return info;
}

std::optional<bool>* Gdpr::IsInitialized(Engine& engine) { return &engine.ClassState<AdsState>().isInitialized; }

// Callbacks come on later frames; by then this object may be gone with its
// scene, so they hold it weakly.
void Gdpr::Start() {
    std::weak_ptr<Gdpr> self = std::static_pointer_cast<Gdpr>(shared_from_this());
    PlatformsOf(engine()).consent->RequestConsentInfoUpdate([self](std::optional<ConsentError> error) {
        if (auto g = self.lock()) g->OnConsentInfoUpdated(std::move(error));
    });
}

void Gdpr::OnConsentInfoUpdated(std::optional<ConsentError> error) {
    if (error) {
        engine().log().Error(error->message);
        return;
    }
    std::weak_ptr<Gdpr> self = std::static_pointer_cast<Gdpr>(shared_from_this());
    PlatformsOf(engine()).consent->LoadAndShowConsentFormIfRequired([self](std::optional<ConsentError> formError) {
        if (auto g = self.lock()) g->AfterConsentForm(std::move(formError));
    });
}

void Gdpr::AfterConsentForm(std::optional<ConsentError> error) {
    Engine& e = engine();
    if (error) {
        e.log().Error(error->message);
        return;
    }
    // The privacy options stay reachable whatever the answer: a user who
    // declined can still change it from the menu.
    ActivarBotonGPDR();
    StartAdsIfAllowed();
}

void Gdpr::StartAdsIfAllowed() {
    Engine& e = engine();
    ConsentPlatforms& platforms = PlatformsOf(e);
    if (!platforms.consent->CanRequestAds()) return;
    std::optional<bool>& initialized = *IsInitialized(e);
    // Done, or still running: never a second initialisation.
    if (initialized.has_value()) return;
    initialized = false;
    e.log().Info("Google Mobile Ads Initializing.");
    std::weak_ptr<Gdpr> self = std::static_pointer_cast<Gdpr>(shared_from_this());
    Engine* engine = &e;
    platforms.ads->Initialize([self, engine](std::optional<InitializationStatus> status) {
        std::optional<bool>& flag = *IsInitialized(*engine);
        if (!status) {
            engine->log().Error("Google Mobile Ads initialization failed.");
            flag.reset();
            return;
        }
        if (status->adapters)
            for (const AdapterStatus& a : *status->adapters)
                engine->log().Info("Adapter " + a.className + " is " + AdapterStateName(a.state));
        engine->log().Info("Google Mobile Ads initialization complete.");
        flag = true;
        // The class-wide state above is the run's; the button belongs to the
        // object that asked, if its scene is still there.
        if (auto g = self.lock()) g->ActivarBotonGPDR();
    });
}

void Gdpr::ActivarBotonGPDR() {
    if (!_privacyButton) return;
    _privacyButton->SetActive(PlatformsOf(engine()).consent->PrivacyOptionsRequirementStatus() == 2);
}

void Gdpr::ShowPrivacyOptionsForm() {
    Engine* e = &engine();
    e->log().Info("Showing privacy options form.");
    std::weak_ptr<Gdpr> self = std::static_pointer_cast<Gdpr>(shared_from_this());
    PlatformsOf(*e).consent->ShowPrivacyOptionsForm([e, self](std::optional<ConsentError> error) {
        if (error) {
            e->log().Error("Error showing privacy options form with error: " + error->message);
            return;
        }
        // An answer changed to "allow" starts the ads at once, not only at
        // the next start.
        if (auto g = self.lock()) g->StartAdsIfAllowed();
    });
}

void Gdpr::EnviarMail() {
    engine().services().urls->Open("mailto:" + std::string(settings::kSupportMail) +
                                   "?subject=" + MyEscapeURL("Orvandel"));
}

std::string Gdpr::MyEscapeURL(const std::string& text) {
    const std::string escaped = EscapeUrlData(text);
    std::string out;
    out.reserve(escaped.size());
    for (char c : escaped) {
        if (c == '+')
            out += "%20";
        else
            out += c;
    }
    return out;
}

void Gdpr::PedirATT() { engine().log().Warning("The App Tracking Transparency dialog can only be requested on iOS."); }

}  // namespace orv
