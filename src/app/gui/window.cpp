#include "app/gui/window.h"

#include <SDL.h>
#include <imgui.h>
#include <imgui_impl_sdl.h>
#include <imgui_impl_sdlrenderer.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "app/fonts/fonts.h"
#include "app/front_texts.h"
#include "app/gui/draw.h"
#include "app/host.h"
#include "app/layout/input_map.h"
#include "app/layout/notice.h"
#include "app/script/player.h"
#include "app/script/run.h"
#include "history/keeper.h"
#include "localization/multi_language_manager.h"

namespace orv::gui {

namespace {

constexpr Uint32 kToastDone = 1;
constexpr Uint32 kWake = 2;   // platform callbacks wait for a frame
constexpr Uint32 kGlide = 3;  // the next step of a reveal's scroll
// How long a reveal's scroll takes, and the time between its steps.
constexpr Uint32 kGlideMs = 220, kGlideStepMs = 16;

// data1 carries the notice's serial: a timer of an older notice leaves a
// newer one up.
Uint32 PushToastDone(Uint32, void* serial) {
    SDL_Event e{};
    e.type = SDL_USEREVENT;
    e.user.code = kToastDone;
    e.user.data1 = serial;
    SDL_PushEvent(&e);
    return 0;
}

void PushWake() {
    SDL_Event e{};
    e.type = SDL_USEREVENT;
    e.user.code = kWake;
    SDL_PushEvent(&e);
}

Uint32 PushGlide(Uint32, void*) {
    SDL_Event e{};
    e.type = SDL_USEREVENT;
    e.user.code = kGlide;
    SDL_PushEvent(&e);
    return 0;
}

// The notice at the bottom of the window, up for its time.
class Notices {
public:
    explicit Notices(Renderer& r) : renderer_(r) {}
    void Show(const std::string& text) {
        renderer_.Toast(text);
        ++serial_;
        SDL_AddTimer(static_cast<Uint32>(NoticeMs(text)), PushToastDone,
                     reinterpret_cast<void*>(static_cast<std::intptr_t>(serial_)));
    }
    void Done(void* serial) {
        if (reinterpret_cast<std::intptr_t>(serial) == serial_) renderer_.ClearToast();
    }

private:
    Renderer& renderer_;
    std::intptr_t serial_ = 0;
};

// SDL's software renderer draws a glyph's quad as a copy whose width is the
// difference of its fractional edges, truncated: 130.297 - 125.297 gives 4,
// the 5 columns are squeezed into 4 and a thin stroke (the arc of a ")") is
// lost. A GPU samples the glyph at pixel centres, which is the same as the
// quad put on whole pixels, so glyphs are put there first.
void SnapGlyphsToPixels(ImDrawData& data) {
    for (int n = 0; n < data.CmdListsCount; ++n) {
        ImDrawList& list = *data.CmdLists[n];
        for (const ImDrawCmd& cmd : list.CmdBuffer) {
            ImDrawVert* v = list.VtxBuffer.Data + cmd.VtxOffset;
            const ImDrawIdx* idx = list.IdxBuffer.Data + cmd.IdxOffset;
            for (unsigned i = 0; i + 6 <= cmd.ElemCount; i += 6) {
                // A rectangle with a texture: corners a b c d as two triangles a b c, a c d.
                ImDrawVert &a = v[idx[i]], &b = v[idx[i + 1]], &c = v[idx[i + 2]], &d = v[idx[i + 5]];
                const bool quad = idx[i + 3] == idx[i] && idx[i + 4] == idx[i + 2] && a.pos.y == b.pos.y &&
                                  b.pos.x == c.pos.x && c.pos.y == d.pos.y && d.pos.x == a.pos.x && a.uv.x != c.uv.x &&
                                  a.uv.y != c.uv.y;
                if (!quad) continue;
                for (ImDrawVert* corner : {&a, &b, &c, &d}) {
                    corner->pos.x = std::round(corner->pos.x);
                    corner->pos.y = std::round(corner->pos.y);
                }
            }
        }
    }
}

// The desktop clipboard, which is also its share sheet: the text goes to
// SDL's clipboard and a notice says so (a shared text's notice says it went
// to the clipboard, a copy's just that it was copied).
class WindowClipboard : public ShareSheet, public Clipboard {
public:
    WindowClipboard(Notices& n, Engine& engine) : notices_(n), engine_(engine) {}
    void Share(const std::string& text) override { Put(text, CopiedNotice(Language())); }
    void Copy(const std::string& text) override { Put(text, CopyNotice(Language())); }

private:
    int Language() const { return *MultiLanguageManager::CurrentLanguage(engine_); }
    void Put(const std::string& text, const std::string& notice) {
        SDL_SetClipboardText(text.c_str());
        notices_.Show(notice);
    }
    Notices& notices_;
    Engine& engine_;
};

class Window {
public:
    Window(const Options& o, Host& host) : options_(o), host_(host), input_(host.engine(), layouter_) {}

    ~Window() {
        if (imgui_) {
            ImGui_ImplSDLRenderer_Shutdown();
            ImGui_ImplSDL2_Shutdown();
            ImGui::DestroyContext();
        }
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
    }

    bool Open(bool hidden, std::string& error) {
        copy_ = host_.ShownLayoutCopy();
        if (!copy_) {
            error = "no layout copy is shown";
            return false;
        }
        window_ = SDL_CreateWindow("Orvandel", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options_.screenWidth,
                                   options_.screenHeight, hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
        if (!window_) {
            error = std::string("cannot open a window: ") + SDL_GetError();
            return false;
        }
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        if (!renderer_) {
            error = std::string("cannot create a renderer: ") + SDL_GetError();
            return false;
        }
        SDL_RendererInfo info{};
        software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
        IMGUI_CHECKVERSION();
        ImGui::CreateContext();
        imgui_ = true;
        ImGuiIO& io = ImGui::GetIO();
        io.IniFilename = nullptr;
        io.ConfigInputTextCursorBlink = false;  // nothing to redraw while idle
        ImGui_ImplSDL2_InitForSDLRenderer(window_);
        ImGui_ImplSDLRenderer_Init(renderer_);
        const Metrics m = Metrics::From(copy_->metrics, options_.screenWidth, options_.screenHeight);
        if (!fonts_.Load(m, error)) return false;
        draw_ = std::make_unique<Renderer>(host_, fonts_);
        notices_ = std::make_unique<Notices>(*draw_);
        clipboard_ = std::make_unique<WindowClipboard>(*notices_, host_.engine());
        host_.SetShareSheet(clipboard_.get());
        host_.SetClipboard(clipboard_.get());
        if (host_.engine().services().sleepTimeout == -1) SDL_DisableScreenSaver();
        Refresh();
        return true;
    }

    void Refresh() {
        if (host_.engine().root()) copy_ = host_.ShownLayoutCopy();
        // A press of Calculate (a script's too, before a picture) brings what
        // it showed into view: at once, or while the window runs in a few
        // eased steps from where the layer stood.
        std::map<GameObject*, float> stood;
        for (const Layer& l : input_.frame().layers) stood[l.object] = l.scroll;
        if (GameObject* canvas = host_.CalculatedCanvas(pressesHeard_)) layouter_.Reveal(canvas);
        if (copy_) input_.Refresh(*copy_, options_.screenWidth, options_.screenHeight);
        for (const Layer& l : input_.frame().layers) {
            if (l.reveal <= revealSeen_) continue;
            revealSeen_ = l.reveal;
            const auto from = stood.find(l.object);
            if (!glides_ || from == stood.end() || std::abs(from->second - l.scroll) < 1) continue;
            glide_ = {l.object, from->second, l.scroll, SDL_GetTicks()};
            Glide();
        }
        // What the history's keeping has to tell, once a run.
        if (notices_ && host_.engine().root()) {
            const int language = *MultiLanguageManager::CurrentLanguage(host_.engine());
            if (std::string notice = history::Keeper::Of(host_.engine()).TakeNotice(language); !notice.empty())
                notices_->Show(notice);
        }
    }

    // One ImGui frame; optionally the pixels read back before presenting.
    void Render(std::vector<unsigned char>* pixels = nullptr) {
        ImGui_ImplSDLRenderer_NewFrame();
        ImGui_ImplSDL2_NewFrame();
        FeedFieldButton();
        // The font atlas now lives in the renderer's texture: free our copy.
        if (ImGui::GetIO().Fonts->TexPixelsAlpha8 || ImGui::GetIO().Fonts->TexPixelsRGBA32)
            ImGui::GetIO().Fonts->ClearTexData();
        ImGui::NewFrame();
        int mx = -1, my = -1;
        const Uint32 buttons = SDL_GetMouseState(&mx, &my);
        draw_->Draw(input_.frame(), input_, static_cast<float>(mx), static_cast<float>(my),
                    (buttons & SDL_BUTTON_LMASK) != 0);
        ImGui::Render();
        SDL_SetRenderDrawColor(renderer_, 243, 245, 250, 255);
        SDL_RenderClear(renderer_);
        if (software_) SnapGlyphsToPixels(*ImGui::GetDrawData());
        ImGui_ImplSDLRenderer_RenderDrawData(ImGui::GetDrawData());
        if (pixels) {
            pixels->assign(static_cast<size_t>(options_.screenWidth) * options_.screenHeight * 4, 0);
            SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ABGR8888, pixels->data(),
                                 options_.screenWidth * 4);
        }
        SDL_RenderPresent(renderer_);
    }

    // In screenshot mode the script ran before the window opened: a copy or
    // share it made shows its notice in the picture, as the window shows it.
    void NoticeOfScript() {
        const int language = *MultiLanguageManager::CurrentLanguage(host_.engine());
        if (!host_.recordedShares().Take().empty()) notices_->Show(CopiedNotice(language));
        if (!host_.recordedCopies().Take().empty()) notices_->Show(CopyNotice(language));
    }

    bool Screenshot(const std::string& file, const std::string& layoutDump, std::string& error) {
        std::vector<unsigned char> pixels;
        NoticeOfScript();
        // The first frames settle ImGui (fonts, focus); the last is saved.
        for (int i = 0; i < 2; ++i) {
            Refresh();
            Render();
        }
        Refresh();
        Render(&pixels);
        if (!stbi_write_png(file.c_str(), options_.screenWidth, options_.screenHeight, 4, pixels.data(),
                            options_.screenWidth * 4)) {
            error = "cannot write " + file;
            return false;
        }
        if (!layoutDump.empty()) {
            nlohmann::json j;
            j["layout"] = copy_ ? copy_->name() : "";
            j["boxes"] = nlohmann::json::object();
            for (const Box& b : input_.frame().boxes) {
                nlohmann::json& box = j["boxes"][b.object->Path()];
                box = nlohmann::json::array({b.rect.x, b.rect.y, b.rect.w, b.rect.h});
                if (!b.lines.empty()) box.push_back({{"px", b.px}, {"lines", b.lines}});
            }
            std::ofstream(layoutDump) << j.dump(1);
        }
        return true;
    }

    // The next step of a reveal's scroll, eased out; the last reaches it.
    void Glide() {
        if (!glide_.layer) return;
        const float t = std::min(1.0f, static_cast<float>(SDL_GetTicks() - glide_.start) / kGlideMs);
        const float eased = 1 - (1 - t) * (1 - t) * (1 - t);
        layouter_.ScrollTo(glide_.layer, glide_.from + (glide_.to - glide_.from) * eased);
        if (copy_) input_.Refresh(*copy_, options_.screenWidth, options_.screenHeight);
        if (t < 1)
            SDL_AddTimer(kGlideStepMs, PushGlide, nullptr);
        else
            glide_ = {};
    }

    void Loop() {
        glides_ = true;
        Render();
        if (host_.CallbacksPending()) PushWake();
        bool running = true;
        while (running) {
            SDL_Event e;
            if (!SDL_WaitEvent(&e)) break;  // sleeps: no CPU while nothing happens
            do {
                running = Handle(e) && running;
            } while (SDL_PollEvent(&e));
            host_.engine().Frame();
            if (host_.CallbacksPending()) PushWake();
            Refresh();
            // Two frames: the second shows what ImGui settled in the first
            // (focus moves, hover after a layout change).
            Render();
            Refresh();
            Render();
            if (!fieldEvents_.empty()) PushWake();  // more presses than two frames show
        }
    }

private:
    // ImGui's left button is what the input map hands on to the text editing
    // (a press on a field and its release), one change a frame, so that a tap
    // shorter than a frame still is a press and a release, at its place. The
    // rest of the button's life is the input map's: a tap that closes a card
    // never reaches a field that the card covered.
    void FeedFieldButton() {
        for (const FieldPointerEvent& e : input_.TakeFieldEvents()) fieldEvents_.push_back(e);
        ImGuiIO& io = ImGui::GetIO();
        if (!fieldEvents_.empty()) {
            const FieldPointerEvent e = fieldEvents_.front();
            fieldEvents_.pop_front();
            fieldButtonDown_ = e.down;
            io.MousePos = ImVec2(e.x, e.y);
        }
        io.MouseDown[0] = fieldButtonDown_;
    }

    // Keys that go to the input map when it uses them, else to the text editing.
    static std::optional<Key> MappedKey(const SDL_Keysym& k) {
        switch (k.sym) {
            case SDLK_TAB: return (k.mod & KMOD_SHIFT) ? Key::BackTab : Key::Tab;
            case SDLK_RETURN:
            case SDLK_KP_ENTER: return Key::Enter;
            case SDLK_ESCAPE: return Key::Escape;
            case SDLK_SPACE: return Key::Space;
            case SDLK_UP: return Key::Up;
            case SDLK_DOWN: return Key::Down;
            default: return std::nullopt;
        }
    }

    bool Handle(const SDL_Event& e) {
        switch (e.type) {
            case SDL_QUIT: return false;
            case SDL_KEYDOWN: {
                const auto k = MappedKey(e.key.keysym);
                if (!k || !input_.PressKey(*k)) {
                    ImGui_ImplSDL2_ProcessEvent(&e);
                    return true;
                }
                Refresh();
                return true;
            }
            case SDL_MOUSEBUTTONDOWN:
                glide_ = {};  // the user's own scroll takes over
                // The left button goes to ImGui only through the input map.
                if (e.button.button != SDL_BUTTON_LEFT)
                    ImGui_ImplSDL2_ProcessEvent(&e);
                else
                    input_.PointerDown(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
                return true;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button != SDL_BUTTON_LEFT) {
                    ImGui_ImplSDL2_ProcessEvent(&e);
                } else {
                    input_.PointerUp(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
                    Refresh();
                }
                return true;
            case SDL_MOUSEMOTION:
                ImGui_ImplSDL2_ProcessEvent(&e);
                input_.PointerMove(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
                return true;
            case SDL_MOUSEWHEEL:
                glide_ = {};
                input_.Wheel(-static_cast<float>(e.wheel.y) * 48 * input_.frame().metrics.scale);
                return true;
            case SDL_USEREVENT:
                if (e.user.code == kToastDone) notices_->Done(e.user.data1);
                if (e.user.code == kGlide) Glide();
                return true;
            default: ImGui_ImplSDL2_ProcessEvent(&e); return true;
        }
    }

    const Options& options_;
    Host& host_;
    Layouter layouter_{
        LineWidth([this](const std::string& s, float px, bool bold) { return fonts_.LineWidth(s, px, bold); })};
    InputMap input_;
    std::deque<FieldPointerEvent> fieldEvents_;  // handed on, not yet shown to ImGui
    bool fieldButtonDown_ = false;
    Fonts fonts_;
    std::unique_ptr<Renderer> draw_;
    std::unique_ptr<Notices> notices_;
    std::unique_ptr<WindowClipboard> clipboard_;
    GameObject* copy_ = nullptr;
    std::uint64_t pressesHeard_ = 0;
    int revealSeen_ = 0;
    bool glides_ = false;  // only a running window eases; a picture shows where a reveal ends
    struct {
        GameObject* layer = nullptr;
        float from = 0, to = 0;
        Uint32 start = 0;
    } glide_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool software_ = false;  // SDL's own renderer on the CPU (screenshot mode, no GPU)
    bool imgui_ = false;
};

}  // namespace

int RunWindow(const Options& options, const std::string& layoutDump, bool firstFrameOnly) {
    const bool screenshot = options.screenshot.has_value() || firstFrameOnly;
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "0");
    auto noDisplay = [](const std::string& why) {
        std::cerr << "orvandel: no display to open a window on (" << why
                  << "). Use the headless player (build/orvandel-cli) or screenshot mode "
                     "(SDL_VIDEODRIVER=offscreen build/orvandel --script FILE --screenshot OUT.png).\n";
        return 1;
    };
    // Without a display server SDL may fall back to drivers that show nothing
    // (or take over the console); a window needs X11 or Wayland.
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    const bool chosen = driver && *driver;
    if (!screenshot && !chosen && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        return noDisplay("neither DISPLAY nor WAYLAND_DISPLAY is set");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER) != 0) return noDisplay(SDL_GetError());
    const std::string current = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (!screenshot && (current == "offscreen" || current == "dummy")) {
        SDL_Quit();
        return noDisplay("the " + current + " video driver shows nothing");
    }
    int status = 0;
    {
        std::ifstream script;
        if (options.script) {
            std::string problem;
            if (!OpenScript(*options.script, script, problem)) {
                std::cerr << "orvandel: error: " << problem << "\n";
                SDL_Quit();
                return 2;
            }
        }
        // A script that opens with a result link starts a link visit, as the player does.
        Options started = options;
        started.linkVisit = options.script && ScriptOpensWithLink(script);
        Host host(started, screenshot ? Host::Kind::Headless : Host::Kind::Desktop);
        if (!host.sceneLoaded()) {
            // The reason names the file and the place; the desktop log has
            // printed it already, the headless one keeps it for us.
            for (const auto& line : host.log().Take())
                if (line.level == LogLevel::Error) std::cerr << "orvandel: " << line.text << "\n";
            SDL_Quit();
            return 2;
        }
        if (options.script) {
            Player player(host);
            std::ostringstream out;
            status = player.RunAll(script, out, std::cerr);
        }
        Window window(options, host);
        std::string error;
        if (!window.Open(screenshot, error)) {
            std::cerr << "orvandel: " << error << "\n";
            status = 1;
        } else if (firstFrameOnly) {
            window.Refresh();
            window.Render();
        } else if (screenshot) {
            if (!window.Screenshot(*options.screenshot, layoutDump, error)) {
                std::cerr << "orvandel: " << error << "\n";
                status = 1;
            }
        } else {
            window.Loop();
            host.prefs().Flush();  // the window is closed: the choices are saved before it goes
        }
    }
    SDL_Quit();
    return status;
}

}  // namespace orv::gui
