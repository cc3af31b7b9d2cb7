// Reading JSON that comes from a file somebody else wrote: the file must be
// a regular file no larger than a limit, the text at most a few dozen levels
// deep and without an object key given twice, and whole numbers are read at
// their full width (so 4294967296 is not 0). Each refusal is a one-line
// error; nothing here throws.
#pragma once

#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace orv {

constexpr int kMaxJsonDepth = 64;

// The whole file, when it is a regular file of at most `limit` bytes.
std::optional<std::string> ReadLimitedFile(const std::string& path, std::size_t limit, std::string& error);

// The JSON value of `text`; nullopt with `error` for text that is no JSON,
// nests deeper than kMaxJsonDepth, or repeats a key inside one object.
std::optional<nlohmann::json> ParseCheckedJson(const std::string& text, std::string& error);

// A JSON integer as it is written, or nullopt for anything else (a float,
// a number beyond 64 bits, a string).
std::optional<std::int64_t> WholeNumber(const nlohmann::json& v);

// A JSON value written out for a message, cut to a readable length.
std::string ShownJson(const nlohmann::json& v);

}  // namespace orv
