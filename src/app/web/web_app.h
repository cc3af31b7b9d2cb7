// The app behind the browser page: a host with the page's services, the
// shown layout copy laid out for the page's screen, described as JSON for the
// page to draw as DOM, and the user's actions coming back by object id (the
// object's path). Knows nothing of the browser itself: the page's side is the
// Page interface, so the same code runs in the native tests.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

#include "app/host.h"
#include "app/layout/layout.h"
#include "platform/culture.h"

namespace orv::web {

// What the page does for the app.
class Page {
public:
    virtual ~Page() = default;
    // Width in device pixels of one line of `text` at `fontPx`, bold or regular.
    virtual float LineWidth(const std::string& text, float fontPx, bool bold) = 0;
    // Stores a preference at once: empty when it is stored, else why not
    // ("full" when the storage is full).
    virtual std::string SetPref(const std::string& key, const std::string& valueText) = 0;
    // Stores a named text (the history) at once: empty when it is stored,
    // else why not ("full" when the storage is full).
    virtual std::string SetText(const std::string& name, const std::string& text) = 0;
    // The named text as stored now (another tab of the page may have written
    // it since this one started); nullopt when none is stored.
    virtual std::optional<std::string> GetText(const std::string& name) = 0;
    virtual void OpenUrl(const std::string& url) = 0;
    virtual void Share(const std::string& text) = 0;
    // Puts a text on the clipboard and says so with the copy notice. A page
    // without a clipboard of its own hands the text to its share sheet.
    virtual void Copy(const std::string& text) { Share(text); }
};

class WebApp {
public:
    // config: {"prefs": {KEY: TEXT}, "texts": {NAME: TEXT}, "language": "fr-FR", "decimalSeparator": ",",
    // "groupSeparator": ".", "screen": [w, h], "consent": {profile} (optional),
    // "address": the page's own address, without query or fragment, that
    // shared results put their link after (optional; an http or https
    // address, else no link), "link": the query the page was opened with and
    // then hands to OpenLink (optional)}. Anything missing or malformed takes
    // its default (and is logged).
    WebApp(const std::string& configJson, Page& page);
    ~WebApp();

    // What is shown now, laid out for the screen; after a press of Calculate
    // also "announcement": {text, count}, what it showed and the presses so far.
    // The press also scrolls its layer to what it showed: the layer's
    // "scroll" then comes with a new "reveal" number, once.
    std::string View();

    // The user's actions, by object id as View gave it. An id that is not a
    // shown control of the top layer (or of the wrong kind) does nothing and
    // returns false.
    bool TypeText(const std::string& id, const std::string& text);
    bool Press(const std::string& id);
    bool Select(const std::string& id, int index);
    // Copies a result value (a box the view marks with "copy").
    bool Copy(const std::string& id);
    // Where the page has scrolled a layer's pane to, in pixels down its
    // content: a press of Calculate moves on from there. The view's boxes
    // stand unscrolled; the page scrolls them. False for no such layer.
    bool Scrolled(const std::string& layer, float y);

    // Opens the result link in a query string the page was started with
    // ("?f=right&a=3&b=4"); the notice naming what it left out, "" when
    // nothing was. A query that names no figure does nothing.
    std::string OpenLink(const std::string& query);
    // A notice laid out for the screen, as JSON: the band {x, y, w, h,
    // radius}, its lines, their size px and textRect, and how long it stays
    // up (ms). `scrolls`: how far the page has scrolled each layer, in
    // pixels, as a JSON array ("[0, 120]"); "" for none.
    std::string NoticeView(const std::string& text, const std::string& scrolls = "");

    void Frame();
    // Platform answers wait for frames.
    bool Pending();
    void Resize(int width, int height);
    // The light or dark theme ("dark"; anything else is light) of every
    // later view: its colours and its diagrams.
    void SetTheme(const std::string& theme);

    // Log lines since the last call, as a JSON array of {level, text}.
    std::string TakeLog();
    std::string CopiedNotice();
    std::string CopyNotice();
    std::string LanguageTag();
    // What the history's keeping has to tell the user, once a run (empty:
    // nothing new), in the current language.
    std::string TakeNotice();
    // Takes in what another tab stored in the history.
    void RefreshHistory();

    Host& host() { return *host_; }

private:
    class Services;
    void Relayout(bool reveal = false);
    GameObject* Control(const std::string& id);
    int CurrentLanguage();

    Page& page_;
    Culture culture_;
    std::unique_ptr<Services> services_;
    std::unique_ptr<Host> host_;
    std::map<std::tuple<std::string, float, bool>, float> measured_;
    gui::LineWidth lineWidth_;
    gui::Layouter layouter_;
    gui::Frame frame_;
    std::string copy_;
    int width_ = 1080, height_ = 1920;
    bool dark_ = false;
    GameObject* lastRoot_ = nullptr;
    std::uint64_t pressesHeard_ = 0;  // presses of Calculate brought into view
    int generation_ = 0;
    // What the last press of Calculate showed, and how many presses there
    // were: the page says it once per press.
    std::string announcement_;
    int announcements_ = 0;
};

// The culture of the browser's number format: its separators under the
// language's name; a tag the built-in table knows with unusable separators
// falls back to the table, anything else to the invariant culture.
Culture BrowserCulture(const std::string& languageTag, const std::string& decimalSep, const std::string& groupSep);

}  // namespace orv::web
