// What the page's WebAssembly module offers to JavaScript: the app behind the
// page (WebApp) as plain C functions on texts in the module's memory, and the
// page's services as JavaScript functions the module imports
// (page_imports.js). core_api.js makes them the WebApp class the page uses.
// Texts go both ways as UTF-8 bytes and their length, so an empty text or one
// holding a NUL comes through as it is. The headless player is a module of
// its own (player_bindings.cpp), so the page downloads none of it.
#include <emscripten/emscripten.h>

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "app/web/web_app.h"

// The page's services (page_imports.js), of the page numbered `page`. Those
// that answer with a text give its byte length and put the bytes, got with
// malloc, at *text; -1 when the answer is no text.
extern "C" {
float orv_page_measure(int page, const char* text, std::size_t size, float fontPx, bool bold);
int orv_page_set_pref(int page, const char* key, std::size_t keySize, const char* value, std::size_t valueSize,
                      char** text);
int orv_page_set_text(int page, const char* name, std::size_t nameSize, const char* value, std::size_t valueSize,
                      char** text);
int orv_page_get_text(int page, const char* name, std::size_t nameSize, char** text);
void orv_page_open_url(int page, const char* url, std::size_t size);
void orv_page_share(int page, const char* text, std::size_t size);
void orv_page_copy(int page, const char* text, std::size_t size);
}

namespace orv::web {
namespace {

// A text a service answered with, taken over from JavaScript's malloc.
std::optional<std::string> Answer(int size, char* bytes) {
    if (size < 0) return std::nullopt;
    std::string text(bytes, static_cast<std::size_t>(size));
    std::free(bytes);
    return text;
}

class JsPage : public Page {
public:
    explicit JsPage(int page) : page_(page) {}

    float LineWidth(const std::string& text, float fontPx, bool bold) override {
        return orv_page_measure(page_, text.data(), text.size(), fontPx, bold);
    }
    std::string SetPref(const std::string& key, const std::string& valueText) override {
        char* bytes = nullptr;
        const int size = orv_page_set_pref(page_, key.data(), key.size(), valueText.data(), valueText.size(), &bytes);
        return Answer(size, bytes).value_or(std::string());
    }
    std::string SetText(const std::string& name, const std::string& text) override {
        char* bytes = nullptr;
        const int size = orv_page_set_text(page_, name.data(), name.size(), text.data(), text.size(), &bytes);
        return Answer(size, bytes).value_or(std::string());
    }
    std::optional<std::string> GetText(const std::string& name) override {
        char* bytes = nullptr;
        const int size = orv_page_get_text(page_, name.data(), name.size(), &bytes);
        return Answer(size, bytes);
    }
    void OpenUrl(const std::string& url) override { orv_page_open_url(page_, url.data(), url.size()); }
    void Share(const std::string& text) override { orv_page_share(page_, text.data(), text.size()); }
    void Copy(const std::string& text) override { orv_page_copy(page_, text.data(), text.size()); }

private:
    int page_;
};

// WebApp together with the page it calls.
struct BoundApp {
    BoundApp(const std::string& config, int pageId) : page(pageId), app(config, page) {}
    JsPage page;
    WebApp app;
};

// A text the module answers with: where its bytes are and how many, read by
// JavaScript straight after the call. A service the call reaches may call
// in again; the answer is set last, so the outer call's stands.
struct Text {
    const char* data;
    std::uint32_t size;
};
std::string answerText;
Text answer;

const Text* Give(std::string text) {
    answerText = std::move(text);
    answer = {answerText.data(), static_cast<std::uint32_t>(answerText.size())};
    return &answer;
}

std::string In(const char* bytes, std::size_t size) { return std::string(bytes, size); }

}  // namespace
}  // namespace orv::web

using orv::web::BoundApp;
using orv::web::Give;
using orv::web::In;
using orv::web::Text;

extern "C" {

EMSCRIPTEN_KEEPALIVE BoundApp* orv_app_new(const char* config, std::size_t size, int page) {
    return new BoundApp(In(config, size), page);
}
EMSCRIPTEN_KEEPALIVE const Text* orv_view(BoundApp* a) { return Give(a->app.View()); }
EMSCRIPTEN_KEEPALIVE bool orv_type_text(BoundApp* a, const char* id, std::size_t idSize, const char* text,
                                        std::size_t textSize) {
    return a->app.TypeText(In(id, idSize), In(text, textSize));
}
EMSCRIPTEN_KEEPALIVE bool orv_press(BoundApp* a, const char* id, std::size_t size) {
    return a->app.Press(In(id, size));
}
EMSCRIPTEN_KEEPALIVE bool orv_select(BoundApp* a, const char* id, std::size_t size, int index) {
    return a->app.Select(In(id, size), index);
}
EMSCRIPTEN_KEEPALIVE bool orv_copy(BoundApp* a, const char* id, std::size_t size) { return a->app.Copy(In(id, size)); }
EMSCRIPTEN_KEEPALIVE bool orv_scrolled(BoundApp* a, const char* layer, std::size_t size, int y) {
    return a->app.Scrolled(In(layer, size), static_cast<float>(y));
}
EMSCRIPTEN_KEEPALIVE const Text* orv_open_link(BoundApp* a, const char* query, std::size_t size) {
    return Give(a->app.OpenLink(In(query, size)));
}
EMSCRIPTEN_KEEPALIVE const Text* orv_notice_view(BoundApp* a, const char* text, std::size_t textSize,
                                                 const char* scrolls, std::size_t scrollsSize) {
    return Give(a->app.NoticeView(In(text, textSize), In(scrolls, scrollsSize)));
}
EMSCRIPTEN_KEEPALIVE void orv_frame(BoundApp* a) { a->app.Frame(); }
EMSCRIPTEN_KEEPALIVE bool orv_pending(BoundApp* a) { return a->app.Pending(); }
EMSCRIPTEN_KEEPALIVE void orv_resize(BoundApp* a, int w, int h) { a->app.Resize(w, h); }
EMSCRIPTEN_KEEPALIVE void orv_set_theme(BoundApp* a, const char* theme, std::size_t size) {
    a->app.SetTheme(In(theme, size));
}
EMSCRIPTEN_KEEPALIVE const Text* orv_take_log(BoundApp* a) { return Give(a->app.TakeLog()); }
EMSCRIPTEN_KEEPALIVE const Text* orv_copied_notice(BoundApp* a) { return Give(a->app.CopiedNotice()); }
EMSCRIPTEN_KEEPALIVE const Text* orv_copy_notice(BoundApp* a) { return Give(a->app.CopyNotice()); }
EMSCRIPTEN_KEEPALIVE const Text* orv_language_tag(BoundApp* a) { return Give(a->app.LanguageTag()); }
EMSCRIPTEN_KEEPALIVE const Text* orv_take_notice(BoundApp* a) { return Give(a->app.TakeNotice()); }
EMSCRIPTEN_KEEPALIVE void orv_refresh_history(BoundApp* a) { a->app.RefreshHistory(); }

}  // extern "C"
