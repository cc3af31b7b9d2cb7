// A browser page for the core whose text measuring costs nothing and whose
// services keep nothing: for tests and benchmarks that only read the view.
#pragma once

#include <string>

#include "app/web/web_app.h"

namespace orv::test {

class QuietPage : public web::Page {
public:
    float LineWidth(const std::string& text, float px, bool) override {
        return static_cast<float>(text.size()) * px * 0.5f;
    }
    std::string SetPref(const std::string&, const std::string&) override { return ""; }
    std::string SetText(const std::string&, const std::string&) override { return ""; }
    std::optional<std::string> GetText(const std::string&) override { return std::nullopt; }
    void OpenUrl(const std::string&) override {}
    void Share(const std::string&) override {}
};

}  // namespace orv::test
