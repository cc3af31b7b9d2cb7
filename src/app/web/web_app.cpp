/*
 * Runs the app behind a web page: it builds a Host from the page's JSON settings, answers with
 * JSON views of the laid-out scene and carries the page's input back to the scene's controls.
 * PageTextStore and Services turn the Page interface into the storage, link, share and clipboard
 * services that the Host and the history expect. View and Control both go through Relayout, which
 * refreshes frame_, the shared list of layers and boxes. The ids in a view are object paths, and
 * Control looks them up again for typing, pressing, selecting and copying. Changes such as a new
 * theme or size are only stored and show in the next view.
 */
#include "app/web/web_app.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/figures/svg.h"
#include "app/figures/values.h"
#include "app/front_texts.h"
#include "app/layout/decor.h"
#include "app/layout/notice.h"
#include "app/layout/result_copy.h"
#include "app/web/spoken.h"
#include "history/keeper.h"
#include "history/open_link.h"
#include "history/text_store.h"
#include "localization/language_choice.h"
#include "localization/multi_language_manager.h"
#include "platform/consent.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/store_file.h"
#include "platform/system.h"
#include "platform/ui.h"

namespace orv::web {

namespace {

// The page's reason for a refused write, as the log says it.
std::string StorageSaid(const std::string& why) {
    // Finishes a sentence begun with "the page's storage": "full" gives "is full", while "denied"
    // gives "refused it (denied)". Other reasons are cut to 80 bytes to keep the log line short.
    return why == "full" ? "is full" : "refused it (" + why.substr(0, 80) + ")";
}

// Named texts kept in the page's storage, which every tab of the page
// shares: each update reads the stored text afresh (another tab may have
// written it) and writes at once. The texts of the start-up settings stand
// in for a page that does not say what it stores.
class PageTextStore : public history::TextStore {
public:
    // The start-up texts are copied, so the caller's map may go away; the page and the log are
    // held by reference and must outlive the store.
    PageTextStore(const std::map<std::string, std::string>& started, Page& page, Log& log)
        : started_(started), page_(page), log_(log) {}

    // The page's own answer wins, even when it is an empty text; only a missing answer falls back
    // to the start-up texts. With neither, the Stored goes back with its defaults.
    history::Stored Read(const std::string& name) override {
        history::Stored s;
        std::optional<std::string> now = page_.GetText(name);
        if (!now) {
            const auto it = started_.find(name);
            if (it == started_.end()) return s;
            now = it->second;
        }
        // A text of exactly the limit is still read. A larger one returns before known_ is touched
        // and with no text in the result, so callers must look at the status.
        if (now->size() > history::kDefaultTextLimit) {
            s.status = history::Stored::Status::TooLarge;
            s.why = "is larger than " + std::to_string(history::kDefaultTextLimit) + " bytes";
            log_.Warning("The stored text \"" + name + "\" " + s.why + "; read as empty");
            return s;
        }
        s.status = history::Stored::Status::Read;
        s.text = std::move(*now);
        const auto known = known_.find(name);
        // Compared before known_ is overwritten below. The first read of a name is never
        // "unchanged"; a second one is, unless the stored text has changed in between.
        s.unchanged = known != known_.end() && known->second == s.text;
        known_[name] = s.text;
        return s;
    }

    // Reads the present text, lets merge decide on it and carries out the Rewrite: first the copy
    // kept aside, then the new text. A rewrite without a text writes nothing under the name and
    // still succeeds.
    history::Updated Update(const std::string& name, const Merge& merge) override {
        history::Updated u;
        // Returns u with what was set so far: if the copy aside was written and the main write
        // then fails, the result still names the copy in u.aside.
        const auto fail = [&](const std::string& why) {
            u.ok = false;
            u.error = why;
            log_.Error("Could not save the text \"" + name + "\": " + why);
            return u;
        };
        if (!history::IsStoreName(name)) return fail("not a store name");
        const history::Stored now = Read(name);
        history::Rewrite r = merge(now);
        if (r.text && r.text->size() > history::kDefaultTextLimit)
            return fail("the text of " + std::to_string(r.text->size()) + " bytes is over the limit");
        // The copy is stored before the main text is replaced, so a refusal here returns with the
        // old text still in place.
        if (r.keepAside && now.status != history::Stored::Status::Missing) {
            // Asked for again because Read leaves the text out when it is too large; the copy
            // should hold the whole of it. If the page gives no answer, the text from Read is
            // used.
            const std::optional<std::string> old = page_.GetText(name);
            const std::string aside = name + "-aside-" + files::UtcStamp();
            std::string lower = aside;
            // Only A to Z are changed, so a "T" in the name becomes "t" and other bytes stay;
            // u.aside reports this lower-case name, the one really written.
            for (char& c : lower) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
            if (const std::string why = page_.SetText(lower, old.value_or(now.text)); !why.empty())
                return fail("the page's storage " + StorageSaid(why) + "; the stored text is left as it is");
            u.aside = lower;
        }
        if (r.text) {
            if (const std::string why = page_.SetText(name, *r.text); !why.empty())
                return fail("the page's storage " + StorageSaid(why));
            // Remembered only after the page took the write, so the next Read calls the text
            // unchanged as long as nobody else has written it.
            known_[name] = *r.text;
        }
        u.ok = true;
        return u;
    }

private:
    std::map<std::string, std::string> started_;
    std::map<std::string, std::string> known_;  // as last read or written
    Page& page_;
    Log& log_;
};

}  // namespace

using nlohmann::json;

// The page's URL opener, share sheet and clipboard, as the host's services.
// A shared result carries its link after the page's own address.
class WebApp::Services : public UrlOpener, public ShareSheet, public Clipboard {
public:
    // Keeps only a reference: the page must live as long as these services do.
    explicit Services(Page& page) : page_(page) {}
    void Open(const std::string& url) override { page_.OpenUrl(url); }
    void Share(const std::string& text) override { page_.Share(text); }
    void ShareResult(const std::string& text, const std::string& linkQuery) override {
        // The "?" is added here, which is why UsableAddress turns down an address that already has
        // a query or a fragment. Without an address the text is shared alone and linkQuery is
        // dropped.
        page_.Share(address.empty() ? text : text + "\n" + address + "?" + linkQuery);
    }
    void Copy(const std::string& text) override { page_.Copy(text); }

    std::string address;  // the page's, for result links; empty: none

private:
    Page& page_;
};

namespace {

// Counted in measured texts, not bytes.
constexpr size_t kMeasureCacheLimit = 8192;

// A missing key, a value of another type and settings that are no object all give "". The contains
// test must come first, since [] on a const json needs the key to exist.
std::string Str(const json& j, const char* key) {
    if (j.is_object() && j.contains(key) && j[key].is_string()) return j[key].get<std::string>();
    return "";
}

// The visible label of a control's row: the first label text beside it.
std::string RowLabel(const GameObject& o) {
    // Looks among the siblings that are shown. One with the role "label" wins at once; otherwise
    // the first text whose role is not "value" is used, and "" when there is none.
    if (!o.parent()) return "";
    std::string any;
    for (const auto& c : o.parent()->children()) {
        if (c.get() == &o || !c->activeSelf()) continue;
        if (const Text* t = c->Get<Text>(); t && !t->text().empty()) {
            if (gui::Role(*c) == "label") return t->text();
            if (any.empty() && gui::Role(*c) != "value") any = t->text();
        }
    }
    return any;
}

void PutRect(json& j, const gui::Rect& r) {
    j["x"] = r.x;
    j["y"] = r.y;
    j["w"] = r.w;
    j["h"] = r.h;
}

// A rect of a box's decor placed from the box's corner, as the page places
// an element's parts.
json Within(const gui::Rect& r, const gui::Rect& box) {
    // A part at (110, 55) in a box at (100, 50) is sent as x 10, y 5; its size is unchanged.
    json j;
    PutRect(j, gui::Rect{r.x - box.x, r.y - box.y, r.w, r.h});
    return j;
}

// The page's address as result links may follow it: http or https, no
// query, fragment, blank or control character.
bool UsableAddress(const std::string& a) {
    // The scheme has to open the address and is compared in lower case only.
    if (a.rfind("https://", 0) != 0 && a.rfind("http://", 0) != 0) return false;
    // The cast matters where char is signed: bytes above 0x7F would be negative there and be taken
    // for control characters.
    return a.size() <= 2048 && std::none_of(a.begin(), a.end(), [](char c) {
               return static_cast<unsigned char>(c) <= ' ' || c == 0x7F || c == '?' || c == '#';
           });
}

bool UsableSeparator(const std::string& s) {
    // The limit is in bytes, not letters: a narrow no-break space takes three in UTF-8 and fits.
    // Digits are refused because a separator made of them could not be told from the number.
    if (s.empty() || s.size() > 4) return false;
    return std::none_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

Culture BrowserCulture(const std::string& languageTag, const std::string& decimalSep, const std::string& groupSep) {
    const Culture* known = FindCulture(languageTag);
    // The page's separators are taken as a pair or not at all. "," with "." is used, and so is ","
    // with an empty group separator; "," for both is ambiguous and falls back to the known
    // culture, or to the invariant one for an unknown tag.
    if (UsableSeparator(decimalSep) && decimalSep != groupSep && (groupSep.empty() || UsableSeparator(groupSep)))
        return Culture{known ? known->name : languageTag, decimalSep, groupSep};
    return known ? *known : InvariantCulture();
}

// Reads each setting on its own, so a bad one falls back to a default without spoiling the others.
// Problems are gathered in a list because there is no log until the Host exists; beforeLoad writes
// them out.
WebApp::WebApp(const std::string& configJson, Page& page)
    : page_(page),
      services_(std::make_unique<Services>(page)),
      lineWidth_([this](const std::string& text, float px, bool bold) {
          // Size and weight are part of the key, since the same text has another width in each. A
          // hit saves a call to the page.
          auto key = std::make_tuple(text, px, bold);
          auto it = measured_.find(key);
          if (it != measured_.end()) return it->second;
          // The whole cache is emptied before the insert, so it never holds more than the limit; a
          // text dropped this way is simply measured again.
          if (measured_.size() >= kMeasureCacheLimit) measured_.clear();
          return measured_[key] = page_.LineWidth(text, px, bold);
      }),
      layouter_(lineWidth_) {
    // With exceptions turned off, broken JSON gives a discarded value. That is no object, so the
    // checks below skip it and the app starts with defaults.
    const json config = json::parse(configJson, nullptr, false);
    std::vector<std::string> problems;
    if (config.is_discarded() || !config.is_object()) problems.push_back("the page's settings are not a JSON object");

    std::map<std::string, std::string> stored;
    // Preferences are kept as texts: a value that is no string is stored as its JSON, so 3 becomes
    // "3" and true becomes "true".
    if (config.is_object() && config.contains("prefs") && config["prefs"].is_object())
        for (const auto& [key, value] : config["prefs"].items())
            stored[key] = value.is_string() ? value.get<std::string>() : value.dump();

    std::map<std::string, std::string> texts;
    // Entries that are no string, or whose name the store would not accept, are left out without a
    // problem being logged.
    if (config.is_object() && config.contains("texts") && config["texts"].is_object())
        for (const auto& [name, value] : config["texts"].items())
            if (value.is_string() && history::IsStoreName(name)) texts[name] = value.get<std::string>();

    const std::string language = Str(config, "language");
    culture_ = BrowserCulture(language, Str(config, "decimalSeparator"), Str(config, "groupSeparator"));

    Options options;
    if (config.is_object() && config.contains("screen") && config["screen"].is_array() &&
        config["screen"].size() == 2 && config["screen"][0].is_number() && config["screen"][1].is_number()) {
        // The size is kept within 1 to 100000, as in Resize: [0, 600] starts as 1 by 600.
        options.screenWidth = std::clamp(config["screen"][0].get<int>(), 1, 100000);
        options.screenHeight = std::clamp(config["screen"][1].get<int>(), 1, 100000);
    }
    // The query the page was opened with: a result link there is what the
    // visit shows first (OpenLink), so the start-up knows it.
    options.linkVisit = history::OpensFigure(Str(config, "link"));
    width_ = options.screenWidth;
    height_ = options.screenHeight;
    dark_ = Str(config, "theme") == "dark";
    const std::string address = Str(config, "address");
    // An absent address is normal and says nothing; only one that was given and cannot be used is
    // logged, cut to 80 bytes.
    if (UsableAddress(address))
        services_->address = address;
    else if (!address.empty())
        problems.push_back("the page's address is not used for result links: " + address.substr(0, 80));

    std::optional<ConsentProfile> consent;
    // A null consent counts as none given; a profile that cannot be read is logged and the start
    // goes on without it.
    if (config.is_object() && config.contains("consent") && !config["consent"].is_null()) {
        std::string error;
        consent = ConsentProfile::FromJson(config["consent"], error);
        if (!consent) problems.push_back("Consent profile not used: " + error);
    }

    Host::OwnServices own;
    // This factory and beforeLoad capture the constructor's locals by reference, so the Host has
    // to run them before the constructor returns. The writer inside captures only this and may be
    // kept longer.
    own.makePrefs = [&](Log& log) {
        return std::make_unique<Prefs>(
            stored,
            [this](const std::string& key, const std::string& value) {
                // An empty answer means the write was taken and is passed on as it is; any other
                // becomes a sentence for the log.
                const std::string why = page_.SetPref(key, value);
                return why.empty() ? why : "the page's storage " + StorageSaid(why);
            },
            log);
    };
    // One object serves all three roles. These are plain pointers and services_ keeps the
    // ownership, so it has to outlive the Host's use of them.
    own.urls = services_.get();
    own.share = services_.get();
    own.clipboard = services_.get();
    own.systemLanguage = language.empty() ? lang::English : LanguageFromLocaleName(language);
    // Points at the member, not at a local, because the pointer may be used for as long as the
    // Host lives.
    own.culture = &culture_;
    own.beforeLoad = [&](Engine& engine) {
        for (const std::string& p : problems) engine.services().log->Error(p);
        // The profile is moved out of the local, so this step counts on being run once.
        if (consent) PlatformsOf(engine).simulated.SetProfile(std::move(*consent));
        history::Keeper::Of(engine).UseStore(
            [&](Log& log) { return std::make_unique<PageTextStore>(texts, page_, log); }, false);
    };
    host_ = std::make_unique<Host>(options, own);
}

// Defined here, where Services is a complete type, as the unique_ptr needs that to delete it.
WebApp::~WebApp() = default;

void WebApp::Relayout(bool reveal) {
    Engine& engine = host_->engine();
    // A new root means a new scene: the generation goes up, so the page can tell that the ids it
    // holds belong to an earlier one.
    if (engine.root() != lastRoot_) {
        lastRoot_ = engine.root();
        ++generation_;
    }
    // Only a view reveals: the page scrolls to what it says.
    if (reveal)
        if (GameObject* canvas = host_->CalculatedCanvas(pressesHeard_)) layouter_.Reveal(canvas);
    // With no layout copy shown, the name is empty and so is the frame; Control then finds nothing
    // and input is refused.
    GameObject* copy = host_->ShownLayoutCopy();
    copy_ = copy ? copy->name() : "";
    frame_ = copy ? layouter_.Compute(*copy, width_, height_) : gui::Frame{};
}

std::string WebApp::View() {
    // Comes first, because the colours read below belong to the theme in use.
    palette::UseTheme(dark_ ? palette::Theme::Dark : palette::Theme::Light);
    Relayout(true);
    json view;
    view["theme"] = dark_ ? "dark" : "light";
    json colours = json::object();
    for (const auto& [name, value] : palette::CssVariables()) colours[name] = value;
    view["palette"] = std::move(colours);
    view["generation"] = generation_;
    view["layout"] = copy_;
    view["width"] = width_;
    view["height"] = height_;
    view["scale"] = frame_.metrics.scale;
    view["lineHeight"] = gui::kLineHeight;
    json layers = json::array();
    // Sent in the frame's order, because a box names its layer by its index in this list.
    for (const gui::Layer& l : frame_.layers) {
        json j;
        j["id"] = l.object->Path();
        j["modal"] = l.modal;
        PutRect(j, l.viewport);
        j["content"] = l.content;
        // A pane that scrolls apart from the rest of the layer (a landscape form).
        if (l.pane.x != l.viewport.x || l.pane.y != l.viewport.y || l.pane.w != l.viewport.w ||
            l.pane.h != l.viewport.h) {
            json pane;
            PutRect(pane, l.pane);
            j["pane"] = std::move(pane);
        }
        j["scroll"] = l.scroll;
        if (l.reveal > 0) j["reveal"] = l.reveal;
        j["radius"] = gui::LayerRadius(l, frame_.metrics);
        layers.push_back(std::move(j));
    }
    view["layers"] = std::move(layers);
    const int language = CurrentLanguage();
    const float bodyPx = frame_.metrics.font * frame_.metrics.scale;
    GameObject* shownCopy = host_->ShownLayoutCopy();
    // The root stands in only when no copy is shown, and then the frame has no boxes to ask about.
    const gui::CopyTargets copyTargets(shownCopy ? shownCopy : host_->engine().root());
    json boxes = json::array();
    for (const gui::Box& b : frame_.boxes) {
        const GameObject& o = *b.object;
        json j;
        j["id"] = o.Path();
        j["layer"] = b.layer;
        j["kind"] = o.kind;
        j["name"] = o.name();
        j["role"] = gui::Role(o);
        // Unscrolled: the page's pane scrolls what scrolls.
        const float scroll =
            b.fixed || b.layer >= static_cast<int>(frame_.layers.size()) ? 0 : frame_.layers[b.layer].scroll;
        // Adds the scroll back: a box laid out at y 120 in a layer scrolled by 300 is sent with y
        // 420, while a fixed one keeps 120.
        PutRect(j, gui::Rect{b.rect.x, b.rect.y + scroll, b.rect.w, b.rect.h});
        if (b.fixed) j["fixed"] = true;
        j["px"] = b.px > 0 ? b.px : gui::FontPx(o, frame_.metrics);
        // The shapes the window draws the box with.
        const gui::Decor decor = gui::DecorOf(b, frame_.metrics);
        j["radius"] = decor.radius;
        j["edge"] = decor.edge;
        if (o.kind == "input") j["ring"] = decor.ring;
        if (o.kind == "dropdown") j["caret"] = Within(decor.caret, b.rect);
        if (decor.fill.x != b.rect.x || decor.fill.y != b.rect.y || decor.fill.w != b.rect.w ||
            decor.fill.h != b.rect.h)
            j["fill"] = Within(decor.fill, b.rect);
        if (decor.bars > 0) {
            json bars = json::array();
            for (int i = 0; i < decor.bars; ++i) bars.push_back(Within(decor.bar[i], b.rect));
            j["bars"] = std::move(bars);
        }
        if (!b.lines.empty()) {
            // The lines the layout made room for, and where they go in the box.
            j["lines"] = b.lines;
            j["bold"] = b.bold;
            j["textRect"] = Within(decor.text, b.rect);
        }
        j["align"] = gui::Align(o);
        j["inHeader"] = gui::InHeader(o);
        if (const Text* t = o.Get<Text>(); t && o.kind == "text") {
            j["text"] = t->text();
            // A result value copies itself when activated: its accessible name.
            if (copyTargets.Has(o)) j["copy"] = CopyValueName(language, gui::ValueLabel(o), t->text());
        }
        if (const InputField* f = o.Get<InputField>()) {
            j["value"] = f->text();
            j["placeholder"] = f->placeholder;
            j["outline"] = gui::StyleFlag(o, "outline");
            j["label"] = RowLabel(o);
            // A value the screen writes and never reads: the page shows it, read-only.
            j["readonly"] = gui::StyleFlag(o, "readonly");
        }
        if (const Dropdown* d = o.Get<Dropdown>()) {
            j["options"] = d->OptionTexts();
            j["selected"] = d->value();
            j["label"] = RowLabel(o);
        }
        if (const Button* btn = o.Get<Button>()) {
            j["caption"] = btn->Caption();
            j["handler"] = btn->binding;
            // The name is settled in steps: the menu button's name for an icon, the caption for
            // other buttons, and then the style's own label, if it has one, in place of either.
            j["label"] = gui::Role(o) == "icon" ? std::string(MenuButtonName(language)) : btn->Caption();
            // A name the screen gave the button (a history row's whole entry).
            if (const std::string named = gui::StyleText(o, "label"); !named.empty()) j["label"] = named;
            // One of a choice: whether it is the current one (only such
            // buttons say), and a language's own name is in its language.
            if (o.style.is_object() && o.style.contains("pressed")) j["pressed"] = gui::StyleFlag(o, "pressed");
            if (const LanguageChoice* choice = o.Get<LanguageChoice>()) j["lang"] = orv::LanguageTag(choice->language);
            j["default"] = gui::StyleFlag(o, "default");
            j["escape"] = gui::StyleFlag(o, "escape");
            if (gui::Role(o) == "tile" || gui::Role(o) == "entry") {
                // The picker's icon above the caption (a list entry's left of
                // it), drawn for its box.
                j["iconRect"] = Within(decor.icon, b.rect);
                // Drawn with empty DiagramValues, so a picker icon does not change with what is
                // solved; the diagram of a "shape" below gets its screen's values.
                j["icon"] = figures::FigureSvg(gui::StyleText(o, "icon"), decor.icon.w, decor.icon.h,
                                               figures::DiagramValues{}, frame_.metrics.scale, false, bodyPx);
            }
        }
        if (o.kind == "shape") {
            j["svg"] = figures::FigureSvg(gui::StyleText(o, "shape"), b.rect.w, b.rect.h, figures::ValuesFor(*host_, o),
                                          frame_.metrics.scale, true, bodyPx);
            // Only the shown diagram's: a few texts of its screen, read when a view is asked for.
            j["label"] = DiagramLabel(host_->engine(), *b.object, language);
        }
        boxes.push_back(std::move(j));
    }
    view["boxes"] = std::move(boxes);
    // The count tells two announcements with the same words apart: pressing Calculate twice may
    // repeat the text, but the number goes from 1 to 2.
    if (announcements_ > 0) view["announcement"] = {{"text", announcement_}, {"count", announcements_}};
    // Bytes that are not valid UTF-8 are replaced with U+FFFD; the default handler would throw and
    // the page would get no view.
    return view.dump(-1, ' ', false, json::error_handler_t::replace);
}

GameObject* WebApp::Control(const std::string& id) {
    // Laid out afresh: frames since the last view may have shown, hidden or
    // replaced objects.
    Relayout();
    // Only the top layer takes input, so a control under an open dialog is not found even if the
    // page still sends its id.
    const int top = frame_.TopLayer();
    for (const gui::Box& b : frame_.boxes)
        if (b.layer == top && b.object->Path() == id) return b.object;
    return nullptr;
}

bool WebApp::TypeText(const std::string& id, const std::string& text) {
    // The object is used at once and not kept: the next change of the scene may remove it.
    GameObject* o = Control(id);
    InputField* f = o ? o->Get<InputField>() : nullptr;
    if (!f) return false;
    host_->engine().Guard("typing into " + o->name(), [&] { f->SetText(text); });
    return true;
}

bool WebApp::Press(const std::string& id) {
    GameObject* o = Control(id);
    Button* b = o ? o->Get<Button>() : nullptr;
    if (!b) return false;
    // Found before the press, because the handler may change or replace the scene the button
    // stands in.
    Component* calculated = CalculatedScreen(host_->engine(), *o);
    // Held weakly, so a screen the press destroys is not kept alive or read afterwards; nothing is
    // announced then.
    const std::weak_ptr<Component> screen = calculated ? calculated->weak_from_this() : std::weak_ptr<Component>();
    b->Press();
    if (const auto shown = screen.lock()) {
        announcement_ = CalculateAnnouncement(*shown, CurrentLanguage());
        ++announcements_;
    }
    return true;
}

bool WebApp::Scrolled(const std::string& layer, float y) {
    // Any layer of the last layout can be scrolled, not only the top one. The new position shows
    // in frame_ after the next Relayout.
    for (const gui::Layer& l : frame_.layers)
        if (l.object->Path() == layer) {
            layouter_.ScrollTo(l.object, y);
            return true;
        }
    return false;
}

bool WebApp::Select(const std::string& id, int index) {
    GameObject* o = Control(id);
    Dropdown* d = o ? o->Get<Dropdown>() : nullptr;
    // The index comes from the page and is checked against the options as they are now: with
    // three, 0 to 2 are accepted.
    if (!d || index < 0 || index >= static_cast<int>(d->OptionTexts().size())) return false;
    host_->engine().Guard("choosing in " + o->name(), [&] { d->SetValue(index); });
    return true;
}

bool WebApp::Copy(const std::string& id) {
    GameObject* o = Control(id);
    // Checked again here, as the object may have changed since the view that offered it for
    // copying.
    if (!o || !gui::IsCopyTarget(*o)) return false;
    host_->engine().Guard("copying " + o->name(), [&] { gui::CopyValue(host_->engine(), *o); });
    return true;
}

std::string WebApp::OpenLink(const std::string& query) {
    // Without a scene there is nothing to open the link in, and "" says that there is no notice.
    if (!host_->engine().root()) return "";
    return history::OpenLink(host_->engine(), query, CurrentLanguage()).notice;
}

std::string WebApp::NoticeView(const std::string& text, const std::string& scrolls) {
    // The page scrolls its layers itself: laid out where it has them (the
    // layers of the view it drew), as the window lays the notice over what
    // it shows.
    const json by = json::parse(scrolls.empty() ? "[]" : scrolls, nullptr, false);
    // Positions are matched to layers by index; extra ones and those that are no number are
    // skipped. With two layers, [0, null, 40] scrolls only the first. Text that is no JSON array
    // leaves the scrolling as it was.
    if (by.is_array())
        for (size_t i = 0; i < by.size() && i < frame_.layers.size(); ++i)
            if (by[i].is_number()) layouter_.ScrollTo(frame_.layers[i].object, by[i].get<float>());
    // Has to follow the scrolling, so that the notice is placed over the frame as the page shows
    // it. Nothing is revealed, since that would move the page.
    Relayout();
    const gui::NoticeBox n = gui::LayOutNotice(frame_, text, lineWidth_);
    json j;
    PutRect(j, n.box);
    j["radius"] = n.radius;
    j["px"] = n.px;
    j["lines"] = n.lines;
    j["textRect"] = Within(n.text, n.box);
    j["ms"] = gui::NoticeMs(text);
    return j.dump(-1, ' ', false, json::error_handler_t::replace);
}

void WebApp::SetTheme(const std::string& theme) { dark_ = theme == "dark"; }

void WebApp::Frame() { host_->engine().Frame(); }

bool WebApp::Pending() { return host_->CallbacksPending(); }

void WebApp::Resize(int width, int height) {
    // At least 1, so the layout never gets an empty or negative size.
    width_ = std::clamp(width, 1, 100000);
    height_ = std::clamp(height, 1, 100000);
}

std::string WebApp::TakeLog() {
    json lines = json::array();
    for (const LogLine& l : host_->log().Take()) lines.push_back({{"level", LogLevelName(l.level)}, {"text", l.text}});
    // Replacing bad bytes matters here: a reason cut at 80 bytes may end in the middle of a
    // letter, and the log must still come out.
    return lines.dump(-1, ' ', false, json::error_handler_t::replace);
}

int WebApp::CurrentLanguage() {
    // Asked before the language manager is, so texts wanted without a scene come in English.
    if (!host_->engine().root()) return lang::English;
    return *MultiLanguageManager::CurrentLanguage(host_->engine());
}

// The orv:: is needed: inside the class the plain name means this member, which takes no language.
// The same holds for CopyNotice and LanguageTag.
std::string WebApp::CopiedNotice() { return orv::CopiedNotice(CurrentLanguage()); }

std::string WebApp::CopyNotice() { return orv::CopyNotice(CurrentLanguage()); }

std::string WebApp::LanguageTag() { return orv::LanguageTag(CurrentLanguage()); }

std::string WebApp::TakeNotice() { return history::Keeper::Of(host_->engine()).TakeNotice(CurrentLanguage()); }

void WebApp::RefreshHistory() {
    host_->engine().Guard("reading the history", [&] { history::Keeper::Of(host_->engine()).Refresh(); });
}

}  // namespace orv::web
