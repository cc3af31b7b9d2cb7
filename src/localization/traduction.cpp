/*
 * Converts a translation record to and from JSON. Writing puts out both keys; reading checks the
 * shape, the keys and the value types, and throws a JSON exception on the first thing wrong.
 */
#include "localization/traduction.h"

#include <limits>

#include "platform/json_text.h"

namespace orv {

void to_json(nlohmann::json& j, const Traduction& t) { j = {{"language", t.language}, {"text", t.text}}; }

void from_json(const nlohmann::json& j, Traduction& t) {
    using nlohmann::json;
    if (!j.is_object()) throw json::type_error::create(302, "a translation must be an object", &j);
    for (auto it = j.begin(); it != j.end(); ++it)
        if (it.key() != "language" && it.key() != "text")
            throw json::out_of_range::create(403, "a translation has no key \"" + it.key() + "\"", &j);
    // Filled apart from `t`, so an exception below leaves the caller's record as it was. A missing
    // key keeps the default set here.
    Traduction r;
    if (j.contains("language")) {
        // Read at full width: 4294967296 is no language, not English (0).
        const auto n = WholeNumber(j["language"]);
        if (!n || *n < std::numeric_limits<int>::min() || *n > std::numeric_limits<int>::max())
            throw json::type_error::create(302, "\"language\" must be a language number", &j);
        // The range check above makes this narrowing exact.
        r.language = static_cast<int>(*n);
    }
    if (j.contains("text")) {
        if (!j["text"].is_string()) throw json::type_error::create(302, "\"text\" must be a string", &j);
        r.text = j["text"].get<std::string>();
    }
    t = std::move(r);
}

}  // namespace orv
