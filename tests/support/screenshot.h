// Helpers of the screenshot tests: a text measure for layout checks, and
// screenshots of the window (a player script run by the window binary in
// screenshot mode) with the layout it dumped, kept in a temporary folder.
#pragma once

#include <gtest/gtest.h>
#include <stb_image.h>
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "support/temp_dir.h"

namespace orv::test {

// Text measured as 0.55 em per character, wrapped to whole lines.
inline std::pair<float, float> FakeMeasure(const std::string& s, float px, float wrap) {
    const float w = 0.55f * px * static_cast<float>(s.size());
    const float lines = wrap > 0 ? std::max(1.0f, std::ceil(w / wrap)) : 1.0f;
    return {std::min(w, wrap > 0 ? wrap : w), lines * px};
}

struct Picture {
    int w = 0, h = 0;
    std::vector<unsigned char> rgba;
    nlohmann::json layout;  // the window's layout dump: "boxes" by object path
    const unsigned char* At(int x, int y) const { return &rgba[(static_cast<size_t>(y) * w + x) * 4]; }
};

// A temporary folder for the shots of one test, removed with it.
class ShotFolder {
public:
    // Runs `script` in the window binary on a `screen` (WxH) screen and loads
    // its screenshot and layout dump; a failing run fails the test.
    Picture Shoot(const std::string& name, const std::string& script, const std::string& screen = "1080x1920") {
        const std::string base = dir_.path() + "/" + name;
        std::ofstream(base + ".txt") << script;
        const std::string cmd =
            "SDL_VIDEODRIVER=offscreen SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 '" ORV_GUI
            "' --prefs '' --system-language 10 --screen " +
            screen + " --script '" + base + ".txt' --screenshot '" + base + ".png' --layout-dump '" + base +
            ".json' 2>'" + base + ".err'";
        const int raw = std::system(cmd.c_str());
        EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << cmd;
        Picture p;
        int channels = 0;
        unsigned char* data = stbi_load((base + ".png").c_str(), &p.w, &p.h, &channels, 4);
        if (!data) {
            ADD_FAILURE() << "no picture from " << cmd;
            return p;
        }
        p.rgba.assign(data, data + static_cast<size_t>(p.w) * p.h * 4);
        stbi_image_free(data);
        std::ifstream in(base + ".json");
        p.layout = nlohmann::json::parse(in, nullptr, false);
        return p;
    }

private:
    TempDir dir_{"orvandel-shot"};
};

// Width / height of the figure's fill colour inside the laid-out box of
// `path`; 0 when the box is not laid out or holds no fill.
inline float FigureRatio(const Picture& p, const std::string& path) {
    if (p.rgba.empty() || !p.layout.is_object() || !p.layout.contains("boxes") || !p.layout["boxes"].contains(path))
        return 0;
    const auto& box = p.layout["boxes"][path];
    int x0 = p.w, y0 = p.h, x1 = -1, y1 = -1;
    for (int y = static_cast<int>(box[1].get<float>()); y < box[1].get<float>() + box[3].get<float>(); ++y)
        for (int x = static_cast<int>(box[0].get<float>()); x < box[0].get<float>() + box[2].get<float>(); ++x) {
            if (x < 0 || y < 0 || x >= p.w || y >= p.h) continue;
            const unsigned char* c = p.At(x, y);
            if (c[0] == 0xDC && c[1] == 0xE3 && c[2] == 0xFF)
                x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
        }
    return x1 < 0 ? 0.0f : static_cast<float>(x1 - x0 + 1) / static_cast<float>(y1 - y0 + 1);
}

}  // namespace orv::test
