// One language's text of a translatable text: a plain record the scene stores
// as {"language": N, "text": "..."}. Choosing among records is
// MultiLanguageText's job.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "platform/system.h"

namespace orv {

struct Traduction {
    Traduction() = default;
    explicit Traduction(int language) : language(language) {}
    Traduction(int language, std::string text) : language(language), text(std::move(text)) {}

    int language = lang::English;
    std::string text;

    // Records are values: two with the same language and text are the same record.
    bool operator==(const Traduction&) const = default;
};

// Scene data: "language" (integer) and "text" (string), each optional with the
// defaults above; any other key is an error, so a misspelt key cannot pass.
void to_json(nlohmann::json& j, const Traduction& t);
void from_json(const nlohmann::json& j, Traduction& t);

}  // namespace orv
