#include "app/script/player.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "app/layout/layout.h"
#include "app/layout/result_copy.h"
#include "app/registry.h"
#include "app/script/figure_list.h"
#include "history/keeper.h"
#include "history/open_link.h"
#include "localization/multi_language_manager.h"
#include "platform/engine_error.h"
#include "platform/float_chars.h"
#include "platform/numbers.h"
#include "platform/reflection.h"

namespace orv {

namespace {

// A bad command or target: reported as "error: ..." and exit status 2.
struct CommandError {
    std::string what;
};

std::string Json(const std::string& s) {
    return nlohmann::json(s).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

struct Target {
    const ClassInfo* info = nullptr;
    Component* instance = nullptr;  // nullptr for class-wide fields
    const FieldInfo* field = nullptr;
    const HandlerInfo* handler = nullptr;
};

Target Resolve(Host& host, const std::string& name, bool wantHandler) {
    size_t dot = name.find('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == name.size())
        throw CommandError{"expected Class.member, got \"" + Cut(name) + "\""};
    Target t;
    const std::string cls = name.substr(0, dot), member = name.substr(dot + 1);
    t.info = host.engine().registry().Find(cls);
    if (!t.info) throw CommandError{"no class " + Cut(cls)};
    if (wantHandler) {
        t.handler = t.info->Handler(member);
        if (!t.handler) throw CommandError{"no operation " + Cut(name)};
        if (t.handler->classWide) return t;
    } else {
        t.field = t.info->Field(member);
        if (!t.field) throw CommandError{"no field " + Cut(name)};
        if (t.field->classWide) return t;
    }
    t.instance = host.LiveInstance(*t.info);
    if (!t.instance) throw CommandError{"no live " + Cut(cls) + " in the scene"};
    return t;
}

template <class T>
T* RefTarget(const Target& t, const char* kind) {
    if (t.field->kind != FieldKind::Ref || t.field->refType != kind)
        throw CommandError{t.info->name + "." + t.field->name + " is not a reference to " + std::string(kind)};
    auto& ref = *static_cast<Ref<T>*>(t.field->address(t.instance));
    if (!ref) throw CommandError{t.info->name + "." + t.field->name + " is not set in the scene"};
    return ref.get();
}

// The argument after the target: the rest of the line, or a JSON string.
std::string Argument(const std::string& rest) {
    if (rest.empty() || rest[0] != '"') return rest;
    auto j = nlohmann::json::parse(rest, nullptr, false);
    if (j.is_discarded() || !j.is_string()) throw CommandError{"not a JSON string literal: " + Cut(rest)};
    return j.get<std::string>();
}

void SplitWord(const std::string& s, std::string& word, std::string& rest) {
    size_t sp = s.find(' ');
    word = s.substr(0, sp);
    rest = sp == std::string::npos ? "" : s.substr(sp + 1);
}

int ParseCount(const std::string& s, const char* what) {
    int n = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
    if (s.empty() || ec != std::errc() || p != s.data() + s.size())
        throw CommandError{std::string(what) + " takes a whole number, not \"" + Cut(s) + "\""};
    return n;
}

std::string GetValue(Engine& engine, const Target& t) {
    void* addr = t.field->classWide ? t.field->classAddress(engine) : t.field->address(t.instance);
    auto shown = t.field->show(addr);
    if (!shown) throw CommandError{t.info->name + "." + t.field->name + " is not set in the scene"};
    return *shown;
}

Button* FindButton(GameObject& o, const std::string& name) {
    if (!o.activeSelf()) return nullptr;
    if (o.name() == name)
        if (auto* b = o.Get<Button>()) return b;
    for (const auto& c : o.children())
        if (Button* b = FindButton(*c, name)) return b;
    return nullptr;
}

enum class LineRead { Line, End, TooLong };

// One line of `in` into `line`, without its end: LF, CRLF or a lone CR. At
// most `most` bytes are kept; a longer line reads as TooLong.
LineRead ReadLine(ByteSource& in, std::string& line, size_t most) {
    line.clear();
    bool any = false;
    for (;;) {
        const int c = in.Next();
        if (c < 0) return any ? LineRead::Line : LineRead::End;
        any = true;
        const char ch = static_cast<char>(c);
        if (ch == '\n') return LineRead::Line;
        if (ch == '\r') {
            if (in.Peek() == '\n') in.Next();
            return LineRead::Line;
        }
        if (line.size() >= most) return LineRead::TooLong;
        line.push_back(ch);
    }
}

// The object named `name` that is shown, in the shown layout copy first.
GameObject* FindShown(GameObject& o, const std::string& name) {
    if (!o.activeSelf()) return nullptr;
    if (o.name() == name && o.activeInHierarchy()) return &o;
    for (const auto& c : o.children())
        if (GameObject* found = FindShown(*c, name)) return found;
    return nullptr;
}

void Describe(GameObject& o, int depth, TextSink& out) {
    if (!o.activeSelf()) return;
    // Objects marked "unlisted" (the result buttons) are left out, so the
    // text of a screen stays as the scripts written before them knew it.
    if (gui::StyleFlag(o, "unlisted")) return;
    if (o.parent()) {
        std::string line(static_cast<size_t>(depth) * 2, ' ');
        line += o.kind + " " + o.name();
        if (auto* t = o.Get<Text>()) line += ": " + Json(t->text());
        if (auto* f = o.Get<InputField>()) line += ": [" + Json(f->text()) + "]";
        if (auto* d = o.Get<Dropdown>()) {
            const int v = d->value();
            const auto options = d->OptionTexts();
            line += ": <" + (v >= 0 && v < static_cast<int>(options.size()) ? Json(options[v]) : "?") + ">";
        }
        if (auto* b = o.Get<Button>()) line += ": (" + Json(b->Caption()) + ")";
        out << line << "\n";
    }
    for (const auto& c : o.children()) Describe(*c, o.parent() ? depth + 1 : depth, out);
}

// What a command runs with. `name` is its target or name, `arg` what follows
// the target or, for a command of free text, the whole rest of the line.
struct Call {
    Host& host;
    Engine& engine;
    TextSink& out;
    const std::string& name;
    const std::string& arg;
    const std::string& lastError;  // the log's newest error line
    bool& quit;
};

// What may follow a command's name.
enum class Args {
    None,    // nothing
    Name,    // one name, no blanks
    Target,  // Class.member, then an argument
    Text,    // the rest of the line, read by the command
};

struct Command {
    const char* name;
    Args args;
    const char* usage;    // its arguments, as help shows them
    const char* missing;  // for a name or target left out: "press needs <missing>"
    void (*run)(const Call&);
};

void Set(const Call& c) {
    Target t = Resolve(c.host, c.name, false);
    InputField* f = RefTarget<InputField>(t, "InputField");
    const std::string text = Argument(c.arg);
    c.engine.Guard("set " + c.name, [&] { f->SetText(text); });
}

void Select(const Call& c) {
    Target t = Resolve(c.host, c.name, false);
    Dropdown* d = RefTarget<Dropdown>(t, "Dropdown");
    const int n = ParseCount(c.arg, "select");
    if (n < 0 || n >= static_cast<int>(d->OptionTexts().size()))
        throw CommandError{c.name + " has no option " + std::to_string(n)};
    c.engine.Guard("select " + c.name, [&] { d->SetValue(n); });
}

void CallOperation(const Call& c) {
    Target t = Resolve(c.host, c.name, true);
    Engine& e = c.engine;
    if (!t.handler->takesArgument && !c.arg.empty()) throw CommandError{c.name + " takes no argument"};
    const std::string a = Argument(c.arg);
    if (t.handler->classWide) {
        // A class-wide operation's argument is a whole number. It is
        // converted inside the guard, so the log says it as before; one that
        // does not convert means the operation never ran.
        bool converted = !t.handler->takesArgument;
        const bool ran = e.Guard(c.name, [&] {
            if (!converted) IntArgument(t.handler->name, a);
            converted = true;
            t.handler->invokeClass(e, a);
        });
        if (!ran && !converted) throw CommandError{c.lastError};
    } else {
        e.Guard(c.name, [&] { t.handler->invoke(*t.instance, a); });
    }
}

void Press(const Call& c) {
    Button* b = c.engine.root() ? FindButton(*c.engine.root(), c.name) : nullptr;
    if (!b || !b->gameObject().activeInHierarchy()) throw CommandError{"no visible button named " + Cut(c.name)};
    b->Press();
}

// What a finger does: a button is pressed, a result value copied.
void Tap(const Call& c) {
    Engine& e = c.engine;
    GameObject* copy = c.host.ShownLayoutCopy();
    GameObject* o = copy ? FindShown(*copy, c.name) : nullptr;
    if (!o && e.root()) o = FindShown(*e.root(), c.name);
    if (o && o->Get<Button>()) {
        o->Get<Button>()->Press();
    } else if (o && gui::IsCopyTarget(*o)) {
        e.Guard("tap " + c.name, [&] { gui::CopyValue(e, *o); });
    } else {
        throw CommandError{"no visible button or result value named " + Cut(c.name)};
    }
}

void Get(const Call& c) { c.out << GetValue(c.engine, Resolve(c.host, c.name, false)) << "\n"; }

void Pref(const Call& c) {
    auto v = c.host.prefs().Find(c.name);
    c.out << (v ? std::to_string(*v) : "null") << "\n";
}

void ShowLog(const Call& c) {
    for (const LogLine& l : c.host.log().Take()) c.out << LogLevelName(l.level) << " " << Json(l.text) << "\n";
}

void Opened(const Call& c) {
    for (const auto& u : c.host.recordedUrls().Take()) c.out << Json(u) << "\n";
}

void Shared(const Call& c) {
    for (const auto& s : c.host.recordedShares().Take()) c.out << Json(s) << "\n";
}

void Copied(const Call& c) {
    for (const auto& s : c.host.recordedCopies().Take()) c.out << Json(s) << "\n";
}

void Link(const Call& c) {
    const std::string query = Argument(c.arg);
    const int* language = c.engine.root() ? MultiLanguageManager::CurrentLanguage(c.engine) : nullptr;
    const history::OpenedLink opened = history::OpenLink(c.engine, query, language ? *language : lang::English);
    if (!opened.notice.empty()) c.out << Json(opened.notice) << "\n";
}

void Frames(const Call& c) {
    const int n = ParseCount(c.arg, "frames");
    if (n < 0 || n > 100000) throw CommandError{"frames takes 0 to 100000"};
    for (int i = 0; i < n; ++i) c.engine.Frame();
}

void Screen(const Call& c) {
    if (c.engine.root()) Describe(*c.engine.root(), 0, c.out);
}

void Figures(const Call& c) { c.out << FigureTableJson() << "\n"; }

void Help(const Call& c) { c.out << Player::HelpText(); }

void Quit(const Call& c) { c.quit = true; }

// Every command, in the order help lists them.
constexpr Command kCommands[] = {
    {"set", Args::Target, "C.f TEXT", "a target", Set},
    {"select", Args::Target, "C.f N", "a target", Select},
    {"call", Args::Target, "C.op [ARG]", "a target", CallOperation},
    {"press", Args::Name, "NAME", "a button name", Press},
    {"tap", Args::Name, "NAME", "an object name", Tap},
    {"get", Args::Name, "C.f", "a target", Get},
    {"pref", Args::Name, "KEY", "a key", Pref},
    {"log", Args::None, "", "", ShowLog},
    {"opened", Args::None, "", "", Opened},
    {"shared", Args::None, "", "", Shared},
    {"copied", Args::None, "", "", Copied},
    {"link", Args::Text, "QUERY", "", Link},
    {"frames", Args::Text, "N", "", Frames},
    {"screen", Args::None, "", "", Screen},
    {"figures", Args::None, "", "", Figures},
    {"help", Args::None, "", "", Help},
    {"quit", Args::None, "", "", Quit},
};

const Command* FindCommand(std::string_view name) {
    for (const Command& c : kCommands)
        if (name == c.name) return &c;
    return nullptr;
}

// The commands with their arguments, as many to a line as fit a terminal.
std::string MakeHelp() {
    constexpr size_t kWidth = 80;
    std::string text, line;
    for (const Command& c : kCommands) {
        std::string item = c.name;
        if (*c.usage) item = item + " " + c.usage;
        if (!line.empty() && line.size() + 3 + item.size() > kWidth) {
            text += line + "\n";
            line.clear();
        }
        line += (line.empty() ? "" : " | ") + item;
    }
    return text + line + "\n(blank lines and lines starting with # are skipped)\n";
}

}  // namespace

const std::string& Player::HelpText() {
    static const std::string text = MakeHelp();
    return text;
}

std::vector<std::string_view> Player::CommandNames() {
    std::vector<std::string_view> names;
    for (const Command& c : kCommands) names.push_back(c.name);
    return names;
}

Player::Player(const Options& options) : options_(options) {}

Player::Player(Host& host) : host_(&host) { Listen(); }

Player::~Player() {
    if (!host_) return;
    host_->SetProblemListener({});
    host_->log().SetListener({});
}

std::string_view Player::CommandText(std::string_view line, bool first) {
    // A UTF-8 byte-order mark before the first command is no part of it.
    if (first && line.substr(0, 3) == "\xEF\xBB\xBF") line.remove_prefix(3);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const size_t start = line.find_first_not_of(" \t");
    if (start == std::string_view::npos || line[start] == '#') return {};
    return line.substr(start);
}

bool Player::OpensLink(std::string_view command) {
    if (command.substr(0, 5) != "link ") return false;
    try {
        return history::OpensFigure(Argument(std::string(command.substr(5))));
    } catch (const CommandError&) {
        return false;  // not a string literal: the command itself says so
    }
}

Host& Player::host() {
    if (!host_) Start(false);
    return *host_;
}

bool Player::Start(bool linkVisit) {
    Options options = options_;
    options.linkVisit = linkVisit;
    ownHost_ = std::make_unique<Host>(options, Host::Kind::Headless);
    host_ = ownHost_.get();
    Listen();
    return host_->sceneLoaded();
}

void Player::Listen() {
    host_->log().SetListener([this](const LogLine& line) {
        if (line.level == LogLevel::Error) lastError_ = line.text;
    });
    // A log printed to standard error has said them already.
    if (host_->log().printsToStdErr()) return;
    host_->SetProblemListener([this](const LogLine& line) {
        unsaid_.push_back(line.text);
        SayProblems();
    });
}

bool Player::StartOrStop(bool linkVisit, TextSink& err) {
    if (Start(linkVisit)) return true;
    // The scene did not load: the log says why, and no command can run.
    for (const LogLine& line : host_->log().Take())
        if (line.level == LogLevel::Error) SayLine(err, "error: ", line.text);
    failed_ = quit_ = true;
    return false;
}

void Player::SayProblems() {
    if (!err_) return;
    for (const std::string& s : unsaid_) SayLine(*err_, "warning: ", s);
    unsaid_.clear();
}

void Player::Run(const std::string& raw, std::string& out, std::string& err) {
    StringSink o(out), e(err);
    Run(raw, o, e);
}

void Player::Run(const std::string& raw, TextSink& out, TextSink& err) {
    err_ = &err;
    SayProblems();
    RunLine(raw, out, err);
    SayProblems();
    err_ = nullptr;
}

void Player::RunLine(const std::string& raw, TextSink& out, TextSink& err) {
    const std::string line(CommandText(raw, !started_));
    started_ = true;
    if (line.empty()) return;
    // The app starts with the first command, knowing whether it opens a link.
    if (!host_) {
        if (!StartOrStop(OpensLink(line), err)) return;
        SayProblems();
    }
    try {
        Dispatch(line, out);
    } catch (const CommandError& e) {
        SayLine(err, "error: ", e.what);
        failed_ = true;
        return;
    } catch (const EngineError& e) {
        SayLine(err, "error: ", e.text());
        failed_ = true;
        return;
    } catch (const std::exception& e) {
        SayLine(err, "error: ", e.what());
        failed_ = true;
        return;
    }
    if (quit_) return;
    Engine& e = host_->engine();
    // A scene asked for is loaded by this frame; when it cannot be, the old
    // one stays and the engine has logged why.
    const bool loading = e.loadPending();
    const GameObject* before = e.root();
    lastError_.clear();
    e.Frame();
    if (loading && e.root() == before) {
        SayLine(err, "error: ", lastError_.empty() ? "the scene did not load" : lastError_);
        failed_ = true;
    }
}

void Player::Dispatch(const std::string& line, TextSink& out) {
    std::string cmd, rest;
    SplitWord(line, cmd, rest);
    const Command* command = FindCommand(cmd);
    if (!command) throw CommandError{"unknown command \"" + Cut(cmd) + "\" (try help)"};
    std::string name, arg;
    switch (command->args) {
        case Args::None:
            if (!rest.empty()) throw CommandError{cmd + " takes nothing after it, not \"" + Cut(rest) + "\""};
            break;
        case Args::Name:
            if (rest.find_first_of(" \t") != std::string::npos)
                throw CommandError{cmd + " takes one name, not \"" + Cut(rest) + "\""};
            name = rest;
            break;
        case Args::Target: SplitWord(rest, name, arg); break;
        case Args::Text: arg = rest; break;
    }
    if ((command->args == Args::Name || command->args == Args::Target) && name.empty())
        throw CommandError{cmd + " needs " + command->missing};
    command->run(Call{*host_, host_->engine(), out, name, arg, lastError_, quit_});
}

int Player::RunAll(ByteSource& in, TextSink& out, TextSink& err) {
    err_ = &err;
    SayProblems();
    std::string line;
    for (size_t number = 1; !quit_; ++number) {
        const LineRead read = ReadLine(in, line, kMaxLine);
        if (read == LineRead::End) break;
        if (read == LineRead::TooLong) {
            // The rest of it may never end (a device, a stream without line
            // ends): the run stops here.
            SayLine(err, "error: ",
                    "line " + std::to_string(number) + " is longer than " + std::to_string(kMaxLine) +
                        " bytes; the script stops there");
            failed_ = true;
            break;
        }
        RunLine(line, out, err);
        SayProblems();
        out.Flush();
    }
    // A script of no command starts the app all the same.
    if (!host_) StartOrStop(false, err);
    // Writes still on their way may fail: heard now, while the stream is at
    // hand (a store in memory writes nothing).
    if (!host_->prefs().Path().empty()) host_->prefs().Flush();
    history::Keeper::Of(host_->engine()).Flush();
    SayProblems();
    err_ = nullptr;
    return failed_ ? 2 : 0;
}

}  // namespace orv
