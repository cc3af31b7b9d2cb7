// The menu (with every item shown), the cross-promotion canvas and the consent
// form fit the screen without scrolling in every layout copy, in the language
// with the longest texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "app/layout/layout.h"
#include "app/script/player.h"
#include "support/app_fixture.h"

namespace orv {
namespace {

using namespace gui;

// Text size as a rough proportional font: wide enough to wrap long texts.
std::pair<float, float> Measure(const std::string& s, float px, float wrap) {
    const float w = 0.55f * px * static_cast<float>(s.size());
    const float lines = wrap > 0 ? std::max(1.0f, std::ceil(w / wrap)) : 1.0f;
    return {std::min(w, wrap > 0 ? wrap : w), lines * px};
}

TEST(CanvasFit, MenuCrossPromotionAndConsentFormFitEveryLayoutCopy) {
    struct Copy {
        int width, height;
    };
    const Copy copies[] = {{768, 1024}, {800, 1280}, {1080, 1920}, {1125, 2436}};
    const char* canvases[] = {"CanvasMenu", "CanvasCrossPromo", "CanvasConsentimiento"};
    for (const Copy& c : copies) {
        Host host(test::MemoryOptions(c.width, c.height), Host::Kind::Headless);
        Player player(host);
        std::ostringstream out, err;
        player.Run("call MultiLanguageManager.SetLanguage 28", out, err);  // Portuguese: the longest texts
        GameObject* copy = host.ShownLayoutCopy();
        ASSERT_NE(copy, nullptr);
        SCOPED_TRACE(copy->name());
        copy->Find("CanvasTrianguloRectangulo/panelTutorial")->SetActive(false);
        copy->Find("CanvasMenu/Opciones/BotonPrivacidad")->SetActive(true);
        for (const char* name : canvases) {
            SCOPED_TRACE(name);
            GameObject* canvas = copy->Find(name);
            ASSERT_NE(canvas, nullptr);
            canvas->SetActive(true);
            Layouter layouter(Measure);
            const Frame f = layouter.Compute(*copy, c.width, c.height);
            const Layer& top = f.layers.back();
            EXPECT_EQ(top.object, canvas);
            EXPECT_LE(top.content, top.viewport.h + 0.5f) << "needs no scrolling";
            for (const Box& b : f.boxes) {
                EXPECT_LE(b.rect.x + b.rect.w, f.width + 0.5f) << b.object->Path();
            }
            canvas->SetActive(false);
        }
        EXPECT_EQ(err.str(), "");
    }
}

}  // namespace
}  // namespace orv
