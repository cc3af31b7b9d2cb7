#include "app/host.h"

#include "app/registry.h"
#include "platform/consent.h"

namespace orv {

Host::Host(const Options& options, Kind kind)
    : log_(kind == Kind::Desktop ? Log::Sink::StdErr : Log::Sink::Buffer) {
    prefs_ = std::make_unique<Prefs>(options.prefsPath ? *options.prefsPath : Prefs::DefaultPath(), log_);
    services_.log = &log_;
    services_.prefs = prefs_.get();
    if (kind == Kind::Desktop) {
        systemUrls_ = std::make_unique<SystemUrlOpener>(log_);
        services_.urls = systemUrls_.get();
    } else {
        services_.urls = &recordedUrls_;
    }
    services_.share = &recordedShares_;
    services_.systemLanguage = options.systemLanguage ? *options.systemLanguage : LanguageFromEnvironment();
    services_.culture = &CultureFromEnvironment();
    if (options.culture) {
        if (const Culture* c = FindCulture(*options.culture)) services_.culture = c;
        else log_.Warning("Unknown culture \"" + *options.culture + "\"; using the invariant culture");
    }
    Start(options);
}

Host::Host(const Options& options, const OwnServices& own) : log_(Log::Sink::Buffer) {
    prefs_ = own.makePrefs(log_);
    services_.log = &log_;
    services_.prefs = prefs_.get();
    services_.urls = own.urls ? own.urls : &recordedUrls_;
    services_.share = own.share ? own.share : &recordedShares_;
    services_.systemLanguage = own.systemLanguage;
    services_.culture = own.culture ? own.culture : &InvariantCulture();
    Start(options, own.beforeLoad);
}

void Host::Start(const Options& options, const std::function<void(Engine&)>& beforeLoad) {
    services_.screenWidth = options.screenWidth;
    services_.screenHeight = options.screenHeight;
    engine_ = std::make_unique<Engine>(services_, AppRegistry(), ScenesDir());
    if (options.consentFile) {
        std::string error;
        if (auto profile = ConsentProfile::FromFile(*options.consentFile, error))
            PlatformsOf(*engine_).simulated.SetProfile(std::move(*profile));
        else
            log_.Error("Consent profile not used: " + error);
    }
    if (beforeLoad) beforeLoad(*engine_);
    engine_->LoadSceneNow("main");
    // The platforms answer within moments of the start: by the time a
    // front-end takes over, the start-up flow is through (a bounded number of
    // frames, since every answer may ask for another).
    for (int i = 0; i < 16 && CallbacksPending(); ++i) engine_->Frame();
}

bool Host::CallbacksPending() { return PlatformsOf(*engine_).simulated.Pending() > 0; }

Host::~Host() = default;

GameObject* Host::ShownLayoutCopy() {
    if (!engine_->root()) return nullptr;
    for (const auto& c : engine_->root()->children())
        if (c->isLayoutCopy && c->activeSelf()) return c.get();
    return nullptr;
}

Component* Host::LiveInstance(const ClassInfo& info) {
    if (info.sharedInstance)
        if (Component* c = info.sharedInstance()) return c;
    Component* found = nullptr;
    engine_->ForEachComponent([&](Component& c) {
        if (found || &c.classInfo() != &info) return;
        GameObject* copy = c.gameObject().LayoutCopy();
        if (!copy || copy->activeSelf()) found = &c;
    });
    return found;
}

}  // namespace orv
