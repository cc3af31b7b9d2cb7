// What the page's WebAssembly module offers to JavaScript: the app behind the
// page (WebApp, with the page's services as a JS object). The headless player
// is a module of its own (player_bindings.cpp), so the page downloads none of
// it.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include "app/web/web_app.h"

namespace orv::web {
namespace {

using emscripten::val;

// The page's services: a JS object with measure, setPref, setText, getText,
// openUrl, share and copy.
class JsPage : public Page {
public:
    explicit JsPage(val page) : page_(std::move(page)) {}

    float LineWidth(const std::string& text, float fontPx, bool bold) override {
        return page_.call<val>("measure", text, fontPx, bold).as<float>();
    }
    std::string SetPref(const std::string& key, const std::string& valueText) override {
        const val why = page_.call<val>("setPref", key, valueText);
        return why.isString() ? why.as<std::string>() : std::string();
    }
    std::string SetText(const std::string& name, const std::string& text) override {
        const val why = page_.call<val>("setText", name, text);
        return why.isString() ? why.as<std::string>() : std::string();
    }
    std::optional<std::string> GetText(const std::string& name) override {
        const val text = page_.call<val>("getText", name);
        if (!text.isString()) return std::nullopt;
        return text.as<std::string>();
    }
    void OpenUrl(const std::string& url) override { page_.call<void>("openUrl", url); }
    void Share(const std::string& text) override { page_.call<void>("share", text); }
    void Copy(const std::string& text) override { page_.call<void>("copy", text); }

private:
    val page_;
};

// WebApp together with the JS object it calls.
class BoundApp {
public:
    BoundApp(const std::string& config, val page) : page_(std::move(page)), app_(config, page_) {}

    std::string view() { return app_.View(); }
    bool typeText(const std::string& id, const std::string& text) { return app_.TypeText(id, text); }
    bool press(const std::string& id) { return app_.Press(id); }
    bool select(const std::string& id, int index) { return app_.Select(id, index); }
    bool copy(const std::string& id) { return app_.Copy(id); }
    // Of select's shape (an id and a whole number), so it costs the module no glue of its own.
    bool scrolled(const std::string& layer, int y) { return app_.Scrolled(layer, static_cast<float>(y)); }
    std::string openLink(const std::string& query) { return app_.OpenLink(query); }
    std::string noticeView(const std::string& text, const std::string& scrolls) {
        return app_.NoticeView(text, scrolls);
    }
    void frame() { app_.Frame(); }
    bool pending() { return app_.Pending(); }
    void resize(int w, int h) { app_.Resize(w, h); }
    void setTheme(const std::string& theme) { app_.SetTheme(theme); }
    std::string takeLog() { return app_.TakeLog(); }
    std::string copiedNotice() { return app_.CopiedNotice(); }
    std::string copyNotice() { return app_.CopyNotice(); }
    std::string languageTag() { return app_.LanguageTag(); }
    std::string takeNotice() { return app_.TakeNotice(); }
    void refreshHistory() { app_.RefreshHistory(); }

private:
    JsPage page_;
    WebApp app_;
};

}  // namespace

EMSCRIPTEN_BINDINGS(orvandel) {
    emscripten::class_<BoundApp>("WebApp")
        .constructor<std::string, val>()
        .function("view", &BoundApp::view)
        .function("typeText", &BoundApp::typeText)
        .function("press", &BoundApp::press)
        .function("select", &BoundApp::select)
        .function("copy", &BoundApp::copy)
        .function("scrolled", &BoundApp::scrolled)
        .function("openLink", &BoundApp::openLink)
        .function("noticeView", &BoundApp::noticeView)
        .function("frame", &BoundApp::frame)
        .function("pending", &BoundApp::pending)
        .function("resize", &BoundApp::resize)
        .function("setTheme", &BoundApp::setTheme)
        .function("takeLog", &BoundApp::takeLog)
        .function("copiedNotice", &BoundApp::copiedNotice)
        .function("copyNotice", &BoundApp::copyNotice)
        .function("languageTag", &BoundApp::languageTag)
        .function("takeNotice", &BoundApp::takeNotice)
        .function("refreshHistory", &BoundApp::refreshHistory);
}

}  // namespace orv::web
