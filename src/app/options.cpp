/*
 * Turns the argument list into an Options value, stopping at the first argument it cannot take.
 * Options that store plain text go through a table of member pointers, so a further one needs just
 * a row there; the others have their own branch with its checks. A repeated option overwrites the
 * earlier value.
 */
#include "app/options.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <iterator>
#include <utility>

namespace orv {

namespace {

bool ParseInt(const std::string& s, int& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // The whole string must be the number: "12px" stops before the end and is refused, as are an
    // empty string, a leading plus or blank, and a number too large for int.
    return ec == std::errc() && p == s.data() + s.size();
}

// The options that take a text as it is.
constexpr std::pair<const char*, std::optional<std::string> Options::*> kTextOptions[] = {
    {"--prefs", &Options::prefsPath},
    {"--culture", &Options::culture},
    {"--consent", &Options::consentFile},
    {"--script", &Options::script},
    {"--screenshot", &Options::screenshot}};

}  // namespace

std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error) {
    Options o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument whatever it looks like, so "--prefs --help" stores "--help" as
        // the path. Moving i on keeps the loop from reading the value as an option.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        const auto text = std::find_if(std::begin(kTextOptions), std::end(kTextOptions),
                                       [&](const auto& option) { return a == option.first; });
        if (text != std::end(kTextOptions)) {
            if (!value(v)) return std::nullopt;
            o.*(text->second) = v;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--version") {
            o.version = true;
        } else if (a == "--system-language") {
            int n;
            if (!value(v)) return std::nullopt;
            // The parse comes first in the test, since n has no value until it succeeds.
            if (!ParseInt(v, n) || n < 0) {
                error = "--system-language takes a language number, not \"" + v + "\"";
                return std::nullopt;
            }
            o.systemLanguage = n;
        } else if (a == "--screen") {
            if (!value(v)) return std::nullopt;
            // Splits at the first "x": "1080x1920" gives 1080 and 1920, while "10x20x30" leaves
            // "20x30" for the height, which ParseInt refuses.
            size_t x = v.find('x');
            int w, h;
            if (x == std::string::npos || !ParseInt(v.substr(0, x), w) || !ParseInt(v.substr(x + 1), h) || w <= 0 ||
                h <= 0 || w > 100000 || h > 100000) {
                error = "--screen takes WIDTHxHEIGHT in pixels, not \"" + v + "\"";
                return std::nullopt;
            }
            o.screenWidth = w;
            o.screenHeight = h;
        } else {
            error = "unknown option \"" + a + "\"";
            return std::nullopt;
        }
    }
    return o;
}

std::string ScenesDir() {
    const char* env = std::getenv("ORVANDEL_SCENES");
    // A variable that is set but empty counts as not set.
    if (env && *env) return env;
#ifdef ORV_SCENES_DIR
    return ORV_SCENES_DIR;
#else
    return "assets/scenes";
#endif
}

}  // namespace orv
