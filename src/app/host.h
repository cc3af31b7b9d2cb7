// Hosts the app: the platform services chosen for a front-end (headless ones
// that record, or desktop ones), the consent and ads platforms' profile, the
// engine with the app's classes, and the loaded scene. Front-ends drive it; it
// draws nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/options.h"
#include "platform/engine.h"

namespace orv {

class Host {
public:
    enum class Kind { Headless, Desktop };

    // Sets up the services from the options, loads the scene and runs the
    // frames that deliver the start-up answers of the consent and ads
    // platforms (a required consent form stays open for the user).
    Host(const Options& options, Kind kind);

    // Services that a front-end brings itself (the browser page): its
    // preference store (made with the host's log), URL opener, share sheet,
    // clipboard, language and culture. The log is buffered for the front-end to take.
    struct OwnServices {
        std::function<std::unique_ptr<Prefs>(Log&)> makePrefs;
        UrlOpener* urls = nullptr;
        ShareSheet* share = nullptr;
        Clipboard* clipboard = nullptr;
        int systemLanguage = 10;
        const Culture* culture = nullptr;
        // Runs once the engine exists, before the scene loads.
        std::function<void(Engine&)> beforeLoad;
    };
    Host(const Options& options, const OwnServices& own);
    ~Host();

    Engine& engine() { return *engine_; }
    Log& log() { return log_; }
    Prefs& prefs() { return *prefs_; }
    bool sceneLoaded() { return engine_->root() != nullptr; }

    // What the headless services recorded (empty on the desktop).
    RecordingUrlOpener& recordedUrls() { return recordedUrls_; }
    RecordingShareSheet& recordedShares() { return recordedShares_; }
    RecordingClipboard& recordedCopies() { return recordedCopies_; }
    // The desktop share sheet, set by the window (clipboard + notice).
    void SetShareSheet(ShareSheet* share) { services_.share = share ? share : &recordedShares_; }
    // The desktop clipboard, set by the window (clipboard + notice).
    void SetClipboard(Clipboard* clipboard) { services_.clipboard = clipboard ? clipboard : &recordedCopies_; }

    // Platform callbacks are waiting for a frame: a front-end that sleeps
    // between events runs another frame first.
    bool CallbacksPending();

    // The live instance of a class: its single-instance record when that holds
    // a live object, else the first instance in scene order in the shown
    // layout copy (or outside every copy).
    Component* LiveInstance(const ClassInfo& info);
    // The layout copy whose own flag is on, if any.
    GameObject* ShownLayoutCopy();
    // The canvas of the newest press of a figure's Calculate since `heard` (a
    // front-end's count of the presses, moved on): the front-end brings what
    // the press showed into view there. nullptr when there was none since,
    // or its screen is gone.
    GameObject* CalculatedCanvas(std::uint64_t& heard);

    // Problems of the set-up, as they happen: an option the host could not
    // use (an unknown culture, a refused consent profile) and every warning
    // or error of the preference store and the history's keeping (a file it
    // could not read, a write that failed). They are in the log as well. Those from before a
    // listener was set are handed to it at once; an empty function removes it.
    void SetProblemListener(Log::Listener listener);

private:
    void Start(const Options& options, const std::function<void(Engine&)>& beforeLoad = {});
    void ListenForProblems();

    Log log_;
    // The set-up's and the store's own view of the log: what it hears is a problem.
    Log setupLog_{log_};
    Log::Listener problemListener_;
    std::vector<LogLine> earlyProblems_;
    std::unique_ptr<Prefs> prefs_;
    RecordingUrlOpener recordedUrls_;
    RecordingShareSheet recordedShares_;
    RecordingClipboard recordedCopies_;
    std::unique_ptr<UrlOpener> systemUrls_;
    Services services_;
    std::unique_ptr<Engine> engine_;
};

// While it lives, SIGINT and SIGTERM end the process only after every
// preference store has written its newest state: the handler just passes the
// signal through a pipe to a thread, which waits for the stores
// (Prefs::FlushAll) and then ends the process by the signal's own default
// action. A front-end's main makes one before anything else and keeps it to
// the end. Nothing happens in the browser build.
class ExitSignals {
public:
    ExitSignals();
    ~ExitSignals();
    ExitSignals(const ExitSignals&) = delete;
    ExitSignals& operator=(const ExitSignals&) = delete;

private:
    [[maybe_unused]] int pipe_[2] = {-1, -1};  // unused in the browser build
    std::thread thread_;
};

}  // namespace orv
