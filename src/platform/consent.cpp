/*
 * Plays the part of a consent service and ad start-up from a profile read as JSON. FromFile reads
 * and parses, FromJson checks each key, and SimulatedConsent answers from the result. Its requests
 * report through Later, so `done` is not called inside the request itself. When a form is due,
 * ShowForm hands it to an active ConsentForm. A press there stores the answer under kAnswerKey,
 * which then outranks the profile in CanRequestAds and keeps the required form from being asked
 * again.
 */
#include "platform/consent.h"

#include "platform/engine.h"
#include "platform/json_text.h"

namespace orv {

// Any number but 1 reads as "NotReady".
const char* AdapterStateName(int state) { return state == 1 ? "Ready" : "NotReady"; }

namespace {

using nlohmann::json;

constexpr std::size_t kMaxConsentFile = 16 * 1024 * 1024;

// Null is a valid value and clears the text; false means the value is neither null nor a string.
bool OptionalText(const json& v, std::optional<std::string>& out) {
    if (v.is_null())
        out.reset();
    else if (v.is_string())
        out = v.get<std::string>();
    else
        return false;
    return true;
}

bool Adapters(const json& v, std::optional<std::vector<AdapterStatus>>& out) {
    if (v.is_null()) {
        out.reset();
        return true;
    }
    if (!v.is_array()) return false;
    std::vector<AdapterStatus> list;
    for (const json& a : v) {
        // Each adapter is a pair such as ["name", 1]: a string and a state of 0 or 1. One bad pair
        // rejects the whole list.
        if (!a.is_array() || a.size() != 2 || !a[0].is_string()) return false;
        const auto state = WholeNumber(a[1]);
        if (!state || (*state != 0 && *state != 1)) return false;
        list.push_back({a[0].get<std::string>(), static_cast<int>(*state)});
    }
    // Assigned only once every pair has passed, so a rejected list leaves `out` alone.
    out = std::move(list);
    return true;
}

}  // namespace

std::optional<ConsentProfile> ConsentProfile::FromJson(const json& j, std::string& error) {
    if (!j.is_object()) {
        error = "a consent profile is a JSON object";
        return std::nullopt;
    }
    // A key that is absent keeps the default of this fresh profile; an unknown key or a bad value
    // rejects the profile as a whole.
    ConsentProfile p;
    for (const auto& [key, v] : j.items()) {
        // The assignments below end in ", true" so that `ok` tells whether the value was valid,
        // not what it was: "canRequestAds": false is still ok.
        bool ok = true;
        if (key == "updateError")
            ok = OptionalText(v, p.updateError);
        else if (key == "formError")
            ok = OptionalText(v, p.formError);
        else if (key == "privacyFormError")
            ok = OptionalText(v, p.privacyFormError);
        else if (key == "formRequired")
            ok = v.is_boolean() && (p.formRequired = v.get<bool>(), true);
        else if (key == "canRequestAds")
            ok = v.is_boolean() && (p.canRequestAds = v.get<bool>(), true);
        else if (key == "privacyOptions") {
            const auto n = WholeNumber(v);
            // The range is tested before the assignment: 2 is stored, while 3 gives a bad value
            // error.
            ok = n && *n >= 0 && *n <= 2 && (p.privacyOptions = static_cast<int>(*n), true);
        } else if (key == "adsInit")
            ok = v.is_string() && (v == "ok" || v == "fail") && (p.adsInitOk = v == "ok", true);
        else if (key == "adapters")
            ok = Adapters(v, p.adapters);
        else {
            error = "unknown key \"" + key + "\"";
            return std::nullopt;
        }
        if (!ok) {
            error = "bad value for \"" + key + "\": " + ShownJson(v);
            return std::nullopt;
        }
    }
    return p;
}

std::optional<ConsentProfile> ConsentProfile::FromFile(const std::string& path, std::string& error) {
    const auto text = ReadLimitedFile(path, kMaxConsentFile, error);
    if (!text) return std::nullopt;
    const auto j = ParseCheckedJson(*text, error);
    if (!j) {
        // Parse and content errors get the path in front; a read error goes out as ReadLimitedFile
        // set it.
        error = path + ": " + error;
        return std::nullopt;
    }
    auto p = FromJson(*j, error);
    if (!p) error = path + ": " + error;
    return p;
}

// Each posted callback holds a ticket, so Pending() counts callbacks until
// they have run or were dropped with the scene.
void SimulatedConsent::Later(std::function<void()> fn) {
    ++*inFlight_;
    // The deleter frees nothing, it only counts down. Copies of the posted function share one
    // ticket, so the count drops once, when the last copy is gone. Two calls make it 2, and it is
    // 1 after the first callback has run and been destroyed.
    std::shared_ptr<int> ticket(inFlight_.get(), [count = inFlight_](int*) { --*count; });
    engine_.Post([ticket, fn = std::move(fn)] { fn(); });
}

void SimulatedConsent::RequestConsentInfoUpdate(ConsentDone done) {
    std::optional<ConsentError> error;
    if (profile_.updateError) error = ConsentError{*profile_.updateError};
    Later([done = std::move(done), error] { done(error); });
}

void SimulatedConsent::LoadAndShowConsentFormIfRequired(ConsentDone done) {
    // The error outranks the form: with both set in the profile, no form is shown.
    if (profile_.formError) {
        Later([done = std::move(done), error = ConsentError{*profile_.formError}] { done(error); });
        return;
    }
    // A form that was answered before is not asked again.
    if (profile_.formRequired && !engine_.prefs().Find(kAnswerKey)) {
        ShowForm(FormKind::Consent, std::move(done));
        return;
    }
    Later([done = std::move(done)] { done(std::nullopt); });
}

bool SimulatedConsent::CanRequestAds() const {
    // A stored 0 is an answer too: it gives false even where the profile says true.
    if (auto answer = engine_.prefs().Find(kAnswerKey)) return *answer != 0;
    return profile_.canRequestAds;
}

void SimulatedConsent::ShowPrivacyOptionsForm(ConsentDone done) {
    if (profile_.privacyFormError) {
        Later([done = std::move(done), error = ConsentError{*profile_.privacyFormError}] { done(error); });
        return;
    }
    ShowForm(FormKind::PrivacyOptions, std::move(done));
}

void SimulatedConsent::ShowForm(FormKind kind, ConsentDone done) {
    Later([this, kind, done = std::move(done)] {
        // Looked up when the posted call runs, so what counts is which forms are active then, not
        // at the time of the request.
        const auto forms = engine_.FindAllActive<ConsentForm>();
        // With no form to show, the request ends without an error and no answer is stored.
        if (forms.empty()) {
            done(std::nullopt);
            return;
        }
        for (ConsentForm* f : forms) {
            // One form showing anywhere refuses the request; otherwise Show would replace the
            // answer callback still waiting for a press.
            if (f->showing()) {
                done(ConsentError{"A consent form is already being shown."});
                return;
            }
        }
        forms.front()->Show(kind == FormKind::PrivacyOptions, [this, done](bool accepted) {
            // Stored before `done` is posted, so a caller that asks CanRequestAds from `done` gets
            // the new answer.
            engine_.prefs().SetInt(kAnswerKey, accepted ? 1 : 0);
            Later([done] { done(std::nullopt); });
        });
    });
}

void SimulatedConsent::Initialize(std::function<void(std::optional<InitializationStatus>)> done) {
    // Empty means that start-up failed. A status whose adapters are empty is still a success.
    std::optional<InitializationStatus> status;
    if (profile_.adsInitOk) status = InitializationStatus{profile_.adapters};
    Later([done = std::move(done), status] { done(status); });
}

ConsentPlatforms& PlatformsOf(Engine& engine) { return engine.ClassState<ConsentPlatforms>(); }

const ClassInfo& ConsentForm::Class() {
    using F = ConsentForm;
    static const ClassInfo info = ClassBuilder<F>("ConsentForm") ORV_FIELDS(F, panel, consentTitle, optionsTitle)
                                      ORV_HANDLERS(F, Accept, Decline)
                                          .Build();
    return info;
}

void ConsentForm::Show(bool privacyOptions, std::function<void(bool)> answer) {
    answer_ = std::move(answer);
    // The two titles share one panel, and exactly one of them is switched on.
    consentTitle->SetActive(!privacyOptions);
    optionsTitle->SetActive(privacyOptions);
    panel->SetActive(true);
}

void ConsentForm::Accept() { Answer(true); }
void ConsentForm::Decline() { Answer(false); }

// A press with no form asked for (a stray script call) only hides the panel.
void ConsentForm::Answer(bool accepted) {
    // Emptied before the call, so a second press finds no callback. The panel is hidden first too,
    // so a form that the callback opened would stay visible.
    auto answer = std::exchange(answer_, nullptr);
    panel->SetActive(false);
    if (answer) answer(accepted);
}

}  // namespace orv
