/*
 * Puts together the log, the preference store, the platform services and the engine, loads the
 * main scene, and holds them all for a front-end. Both constructors first listen for problems,
 * then fill one service record, and hand over to a shared start routine that builds the engine and
 * loads the scene. The second half is independent of that: on exit signals, a handler passes the
 * signal's number through a pipe to a thread, which flushes the stores on disk before the process
 * dies.
 */
#include "app/host.h"

#include <atomic>
#include <cerrno>
#include <utility>

#ifndef __EMSCRIPTEN__
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>
#endif

#include "app/layout/live_instance.h"
#include "app/registry.h"
#include "calculators/common/screen_parts.h"
#include "history/keeper.h"
#include "history/open_link.h"
#include "history/text_store.h"
#include "platform/consent.h"
#include "platform/prefs.h"

namespace orv {

Host::Host(const Options& options, Kind kind) : log_(kind == Kind::Desktop ? Log::Sink::StdErr : Log::Sink::Buffer) {
    // Comes before the store is made, because the store gets setupLog_ and what it reports while
    // being set up would otherwise go unheard.
    ListenForProblems();
    const std::string prefsPath = options.prefsPath ? *options.prefsPath : Prefs::DefaultPath();
    prefs_ = std::make_unique<Prefs>(prefsPath, setupLog_);
    services_.log = &log_;
    services_.prefs = prefs_.get();
    if (kind == Kind::Desktop) {
        systemUrls_ = std::make_unique<SystemUrlOpener>(log_);
        services_.urls = systemUrls_.get();
    } else {
        services_.urls = &recordedUrls_;
    }
    // Desktop hosts start with the recorders too; SetShareSheet and SetClipboard swap in the real
    // ones later.
    services_.share = &recordedShares_;
    services_.clipboard = &recordedCopies_;
    services_.systemLanguage = options.systemLanguage ? *options.systemLanguage : LanguageFromEnvironment();
    services_.culture = &CultureFromEnvironment();
    if (options.culture) {
        if (const Culture* c = FindCulture(*options.culture))
            services_.culture = c;
        else
            setupLog_.Warning("Unknown culture \"" + *options.culture + "\"; using the invariant culture");
    }
    // The history is kept in the preferences' folder, written behind the
    // presses; no preferences file in use (none, or one refused), no
    // history file.
    Start(options, [&](Engine& engine) {
        // Runs inside Start, while prefsPath is still alive, so capturing it by reference is
        // enough.
        if (!prefs_->Persists()) return;
        const std::string dir = history::FileTextStore::DirectoryOf(prefsPath);
        history::Keeper::Of(engine).UseStore(
            [&](Log& log) { return std::make_unique<history::FileTextStore>(dir, log); }, true);
    });
}

Host::Host(const Options& options, const OwnServices& own) : log_(Log::Sink::Buffer) {
    ListenForProblems();
    prefs_ = own.makePrefs(setupLog_);
    services_.log = &log_;
    services_.prefs = prefs_.get();
    // A null service falls back to the host's own recorder, so the engine gets a non-null pointer
    // either way.
    services_.urls = own.urls ? own.urls : &recordedUrls_;
    services_.share = own.share ? own.share : &recordedShares_;
    services_.clipboard = own.clipboard ? own.clipboard : &recordedCopies_;
    services_.systemLanguage = own.systemLanguage;
    services_.culture = own.culture ? own.culture : &InvariantCulture();
    Start(options, own.beforeLoad);
}

void Host::Start(const Options& options, const std::function<void(Engine&)>& beforeLoad) {
    services_.screenWidth = options.screenWidth;
    services_.screenHeight = options.screenHeight;
    engine_ = std::make_unique<Engine>(services_, AppRegistry(), ScenesDir());
    // The keeper gets its problem log before beforeLoad can give it a store.
    history::Keeper::Of(*engine_).SetProblemLog(setupLog_);
    history::Keeper::Of(*engine_).WatchSettings(*prefs_);
    if (options.consentFile) {
        // A refused profile is reported as an error, but the start goes on without it.
        std::string error;
        if (auto profile = ConsentProfile::FromFile(*options.consentFile, error))
            PlatformsOf(*engine_).simulated.SetProfile(std::move(*profile));
        else
            setupLog_.Error("Consent profile not used: " + error);
    }
    if (beforeLoad) beforeLoad(*engine_);
    if (options.linkVisit) history::MarkLinkVisit(*engine_);
    engine_->LoadSceneNow("main");
    // The platforms answer within moments of the start: by the time a
    // front-end takes over, the start-up flow is through (a bounded number of
    // frames, since every answer may ask for another).
    for (int i = 0; i < 16 && CallbacksPending(); ++i) engine_->Frame();
}

void Host::ListenForProblems() {
    setupLog_.SetListener([this](const LogLine& line) {
        if (line.level == LogLevel::Info) return;
        if (problemListener_)
            problemListener_(line);
        else if (earlyProblems_.size() < 64)
            earlyProblems_.push_back(line);  // no listener may ever come
    });
}

void Host::SetProblemListener(Log::Listener listener) {
    problemListener_ = std::move(listener);
    if (!problemListener_) return;
    // The exchange empties the list before the first call, so each early problem is handed over
    // once. A problem raised during the replay goes straight to the listener, which is already in
    // place.
    for (const LogLine& line : std::exchange(earlyProblems_, {})) problemListener_(line);
}

bool Host::CallbacksPending() { return PlatformsOf(*engine_).simulated.Pending() > 0; }

// Members die in reverse order of declaration: engine_ is declared last and goes first, while the
// services, store and logs it was given still exist.
Host::~Host() = default;

GameObject* Host::ShownLayoutCopy() { return gui::ShownLayoutCopy(*engine_); }

Component* Host::LiveInstance(const ClassInfo& info) { return gui::LiveInstance(*engine_, info); }

GameObject* Host::CalculatedCanvas(std::uint64_t& heard) {
    const calc::CalculatePresses& presses = calc::CalculatePressesOf(*engine_);
    if (presses.count == heard) return nullptr;
    // Moved on even when nullptr follows, so a press whose screen is gone is not looked up again.
    // With heard at 2 and a count of 5, one call answers for the newest press and skips the two
    // before it.
    heard = presses.count;
    const auto screen = presses.screen.lock();
    const Text* line = screen ? ReferencedBy<Text>(*screen, "textError") : nullptr;
    GameObject* o = line ? &line->gameObject() : nullptr;
    while (o && o->kind != "canvas") o = o->parent();
    return o;
}

#ifndef __EMSCRIPTEN__

namespace {

constexpr int kExitSignals[] = {SIGINT, SIGTERM};
// The pipe's write end, for the handler; -1 when no ExitSignals lives.
std::atomic<int> signalPipe{-1};
struct sigaction previous[2];

// Only async-signal-safe work here: one byte, the signal's number, down the pipe.
void OnExitSignal(int sig) {
    // The handler can interrupt code that is about to read errno, so write must not leave its own
    // value there.
    const int savedErrno = errno;
    const int fd = signalPipe.load();
    if (fd >= 0) {
        const unsigned char b = static_cast<unsigned char>(sig);
        [[maybe_unused]] const ssize_t n = ::write(fd, &b, 1);
    }
    errno = savedErrno;
}

}  // namespace

ExitSignals::ExitSignals() {
    // On failure pipe_ keeps its -1 values, no thread starts and no handler is installed; the
    // destructor checks for this.
    if (::pipe2(pipe_, O_CLOEXEC) != 0) return;
    ::fcntl(pipe_[1], F_SETFL, O_NONBLOCK);  // the handler never blocks
    thread_ = std::thread([fd = pipe_[0]] {
        for (;;) {
            unsigned char b = 0;
            const ssize_t n = ::read(fd, &b, 1);
            if (n < 0 && errno == EINTR) continue;
            // Zero is free to mean the end, since no signal has that number.
            if (n != 1 || b == 0) return;  // closed, or the owner ends
            // Flushing happens on this ordinary thread, as locks and file writes are not allowed
            // in a handler.
            Prefs::FlushAll();
            history::Keeper::FlushAll();
            // The signal's own ending: default action, delivered to this
            // thread, which does not block it.
            const int sig = b;
            // The default action has to be back before the raise, or the handler would just queue
            // another byte. Should the raise return, the exit status still tells the signal: 128 +
            // 15 = 143 for SIGTERM.
            struct sigaction dfl {};
            dfl.sa_handler = SIG_DFL;
            sigemptyset(&dfl.sa_mask);
            ::sigaction(sig, &dfl, nullptr);
            sigset_t set;
            sigemptyset(&set);
            sigaddset(&set, sig);
            ::pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
            ::raise(sig);
            ::_exit(128 + sig);
        }
    });
    // Published before the handlers go in, so the first signal already finds the pipe.
    signalPipe.store(pipe_[1]);
    struct sigaction action {};
    action.sa_handler = OnExitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int i = 0; i < 2; ++i) ::sigaction(kExitSignals[i], &action, &previous[i]);
}

ExitSignals::~ExitSignals() {
    if (pipe_[1] < 0) return;
    // Teardown order matters: the old handlers return first, then the descriptor is withdrawn,
    // then the thread is told to end and joined, and the pipe closes last, when nobody reads it.
    for (int i = 0; i < 2; ++i) ::sigaction(kExitSignals[i], &previous[i], nullptr);
    signalPipe.store(-1);
    const unsigned char end = 0;
    while (::write(pipe_[1], &end, 1) < 0 && errno == EINTR) {
    }
    thread_.join();
    ::close(pipe_[0]);
    ::close(pipe_[1]);
}

#else

ExitSignals::ExitSignals() = default;
ExitSignals::~ExitSignals() = default;

#endif

}  // namespace orv
