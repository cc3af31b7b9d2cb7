#include "history/keeper.h"

#include <chrono>

#include "history/history_codec.h"
#include "history/screen_solve.h"
#include "platform/engine.h"

namespace orv::history {

namespace {

std::int64_t NowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// Every live keeper, for FlushAll.
struct LiveKeepers {
    std::mutex mutex;
    std::vector<Keeper*> keepers;
};
LiveKeepers& Live() {
    static LiveKeepers live;
    return live;
}

}  // namespace

Keeper::Keeper(Engine& engine) : engine_(engine), clock_(NowMs) {
    const std::lock_guard<std::mutex> lock(Live().mutex);
    Live().keepers.push_back(this);
}

Keeper::~Keeper() {
    {
        const std::lock_guard<std::mutex> lock(Live().mutex);
        std::erase(Live().keepers, this);
    }
    if (thread_.joinable()) {
        WaitWritten();
        StopWriter();
    } else if (writePosted_ && store_) {
        SaveHistory(history_, *store_);
    }
}

Keeper& Keeper::Of(Engine& engine) { return engine.ClassState<Keeper>(); }

void Keeper::UseStore(const StoreMaker& make, bool background) {
    if (thread_.joinable()) {
        WaitWritten();
        StopWriter();
    }
    store_ = make(engine_.log());
    History loaded = LoadHistory(*store_, engine_.log());
    {
        const std::lock_guard<std::mutex> lock(mu_);
        history_ = std::move(loaded);
        dirty_ = false;
    }
    if (listener_) listener_();
    if (!background) return;
    writerStore_ = make(writerLog_);
    stop_ = false;
    try {
        thread_ = std::thread([this] { WriterLoop(); });
    } catch (const std::system_error&) {
        writerStore_.reset();  // no thread: writes run on the next frame
    }
}

std::uint64_t Keeper::Keep(Component& screen, NamedTexts typed) {
    std::optional<Entry> e = ReadSolve(screen, typed, clock_());
    if (!e) return 0;
    typedAtSolve_[&screen] = std::move(typed);
    return Add(std::move(*e));
}

NamedTexts Keeper::TypedAtSolve(const Component& screen) const {
    const auto it = typedAtSolve_.find(&screen);
    return it == typedAtSolve_.end() ? NamedTexts{} : it->second;
}

std::optional<Entry> ReadSolve(Component& screen, std::int64_t timeMs) {
    return ReadSolve(screen, Keeper::Of(screen.engine()).TypedAtSolve(screen), timeMs);
}

std::uint64_t Keeper::Add(Entry entry) {
    std::uint64_t id;
    {
        const std::lock_guard<std::mutex> lock(mu_);
        id = history_.Add(std::move(entry));
    }
    if (id) Changed();
    return id;
}

bool Keeper::Remove(std::uint64_t id) {
    bool removed;
    {
        const std::lock_guard<std::mutex> lock(mu_);
        removed = history_.RemoveById(id);
    }
    if (removed) Changed();
    return removed;
}

void Keeper::Clear() {
    {
        const std::lock_guard<std::mutex> lock(mu_);
        history_.Clear();
    }
    Changed();
}

void Keeper::Changed() {
    LogFailures();
    if (thread_.joinable()) {
        {
            const std::lock_guard<std::mutex> lock(mu_);
            dirty_ = true;
        }
        wake_.notify_one();
    } else if (store_ && !writePosted_) {
        writePosted_ = true;
        engine_.Post([this] {
            if (!writePosted_) return;  // a Flush wrote it already
            writePosted_ = false;
            SaveHistory(history_, *store_);
        });
    }
    if (listener_) listener_();
}

void Keeper::WriterLoop() {
    std::unique_lock<std::mutex> lock(mu_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || dirty_; });
        if (!dirty_) return;  // stopping with nothing left to write
        const std::string text = EncodeHistory(history_);
        dirty_ = false;
        writing_ = true;
        lock.unlock();
        writerStore_->Set(kHistoryStoreName, text);
        std::vector<LogLine> lines = writerLog_.Take();
        lock.lock();
        for (LogLine& line : lines) failures_.push_back(std::move(line));
        writing_ = false;
        written_.notify_all();
    }
}

void Keeper::WaitWritten() {
    std::unique_lock<std::mutex> lock(mu_);
    written_.wait(lock, [this] { return !dirty_ && !writing_; });
}

void Keeper::StopWriter() {
    {
        const std::lock_guard<std::mutex> lock(mu_);
        stop_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void Keeper::Flush() {
    if (thread_.joinable()) {
        WaitWritten();
    } else if (writePosted_ && store_) {
        SaveHistory(history_, *store_);
        writePosted_ = false;  // the posted write then finds nothing to do
    }
    LogFailures();
}

void Keeper::FlushAll() {
    const std::lock_guard<std::mutex> lock(Live().mutex);
    for (Keeper* k : Live().keepers)
        if (k->thread_.joinable()) k->WaitWritten();
}

void Keeper::LogFailures() {
    std::vector<LogLine> failures;
    {
        const std::lock_guard<std::mutex> lock(mu_);
        failures.swap(failures_);
    }
    for (const LogLine& line : failures) engine_.log().Write(line.level, line.text);
}

}  // namespace orv::history
