// The user-consent and mobile-ads platforms as the consent flow uses them, and
// a simulated implementation of both whose answers come from a JSON profile;
// every callback arrives on a later frame (Engine::Post), as a real platform's
// would. The simulated consent form is a scene panel run by ConsentForm; the
// flow itself (what to ask when, what to log) is the app's.
#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/reflection.h"

namespace orv {

class Engine;

struct ConsentError {
    std::string message;
};
// Called once with the error, or with none.
using ConsentDone = std::function<void(std::optional<ConsentError>)>;

class ConsentPlatform {
public:
    virtual ~ConsentPlatform() = default;
    // Refreshes the user's consent information (default request parameters).
    virtual void RequestConsentInfoUpdate(ConsentDone done) = 0;
    // Shows the consent form when the platform deems it required; `done`
    // when it is closed or was not needed.
    virtual void LoadAndShowConsentFormIfRequired(ConsentDone done) = 0;
    // Whether the current consent state allows requests to the ads platform.
    virtual bool CanRequestAds() const = 0;
    // 0 = not yet known, 1 = not required, 2 = required.
    virtual int PrivacyOptionsRequirementStatus() const = 0;
    virtual void ShowPrivacyOptionsForm(ConsentDone done) = 0;
};

struct AdapterStatus {
    std::string className;
    int state = 0;  // 0 = not ready, 1 = ready
};
// What initialisation reports; the adapter map in the platform's order.
struct InitializationStatus {
    std::optional<std::vector<AdapterStatus>> adapters;
};
// The name of an adapter state: "NotReady" or "Ready".
const char* AdapterStateName(int state);

class AdsPlatform {
public:
    virtual ~AdsPlatform() = default;
    // `done` once, with the status, or with none when initialisation failed.
    virtual void Initialize(std::function<void(std::optional<InitializationStatus>)> done) = 0;
};

// How the simulated platforms answer. The defaults are the desktop's: no
// errors, no form, requests allowed, privacy options not required (1),
// initialisation succeeds with no adapters.
struct ConsentProfile {
    std::optional<std::string> updateError;
    bool formRequired = false;
    std::optional<std::string> formError;
    bool canRequestAds = true;
    int privacyOptions = 1;
    std::optional<std::string> privacyFormError;
    bool adsInitOk = true;
    std::optional<std::vector<AdapterStatus>> adapters;

    // Keys as the player documents them; a missing key keeps its default.
    // Unknown keys and wrong types are refused with `error` naming the key.
    static std::optional<ConsentProfile> FromJson(const nlohmann::json& j, std::string& error);
    static std::optional<ConsentProfile> FromFile(const std::string& path, std::string& error);
};

class ConsentForm;

// Both platforms, simulated. The user's answer to a consent or privacy
// options form is kept in the preference store under kAnswerKey (1 allowed,
// 0 declined); once there, the consent form is no longer required and the
// answer decides whether requests are allowed. Without a form panel in the
// scene a required form closes at once and the profile's value stands.
class SimulatedConsent : public ConsentPlatform, public AdsPlatform {
public:
    static constexpr const char* kAnswerKey = "ConsentAdsAllowed";

    explicit SimulatedConsent(Engine& engine) : engine_(engine) {}

    void SetProfile(ConsentProfile profile) { profile_ = std::move(profile); }
    const ConsentProfile& profile() const { return profile_; }
    // Callbacks posted and not yet delivered (or dropped by a scene load).
    int Pending() const { return *inFlight_; }

    void RequestConsentInfoUpdate(ConsentDone done) override;
    void LoadAndShowConsentFormIfRequired(ConsentDone done) override;
    bool CanRequestAds() const override;
    int PrivacyOptionsRequirementStatus() const override { return profile_.privacyOptions; }
    void ShowPrivacyOptionsForm(ConsentDone done) override;
    void Initialize(std::function<void(std::optional<InitializationStatus>)> done) override;

private:
    enum class FormKind { Consent, PrivacyOptions };
    void Later(std::function<void()> fn);
    // Shows the form panel on a later frame and calls `done` after the answer.
    void ShowForm(FormKind kind, ConsentDone done);

    Engine& engine_;
    ConsentProfile profile_;
    std::shared_ptr<int> inFlight_ = std::make_shared<int>(0);
};

// The platforms an engine's app talks to: made on first use, holding the
// simulated ones on the desktop profile. A front-end sets the profile before
// the scene starts.
struct ConsentPlatforms {
    explicit ConsentPlatforms(Engine& engine) : simulated(engine) {}
    SimulatedConsent simulated;
    ConsentPlatform* consent = &simulated;
    AdsPlatform* ads = &simulated;
};
ConsentPlatforms& PlatformsOf(Engine& engine);

// The simulated consent form's panel in the scene: shows what is asked with
// an accept and a decline button, and reports the answer. One title is shown
// for the first-run consent form, the other for the privacy-options form.
class ConsentForm : public Component {
public:
    static const ClassInfo& Class();

    void Accept();
    void Decline();

    // Shows the panel; `answer` gets true for accept, false for decline.
    void Show(bool privacyOptions, std::function<void(bool)> answer);
    bool showing() const { return static_cast<bool>(answer_); }

    Ref<GameObject> panel;
    Ref<GameObject> consentTitle;
    Ref<GameObject> optionsTitle;

private:
    void Answer(bool accepted);
    std::function<void(bool)> answer_;
};

}  // namespace orv
