#include "platform/json_text.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <set>
#include <vector>

#include "platform/files.h"

namespace orv {

using nlohmann::json;

std::optional<std::string> ReadLimitedFile(const std::string& path, std::size_t limit, std::string& error) {
    struct stat found {};
    if (::stat(path.c_str(), &found) != 0) {
        error = "cannot read " + path;
        return std::nullopt;
    }
    if (!S_ISREG(found.st_mode)) {
        error = path + " is not a regular file";
        return std::nullopt;
    }
    // Not blocking on a pipe put there since the check; the type is checked
    // again on what was opened.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    struct stat st {};
    if (fd < 0 || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        if (fd >= 0) ::close(fd);
        error = "cannot read " + path;
        return std::nullopt;
    }
    std::string text;
    const int err = files::ReadAll(fd, limit, text);
    ::close(fd);
    if (err == 0) return text;
    error = err == EFBIG ? path + " is larger than " + std::to_string(limit / (1024 * 1024)) + " MB"
                         : "cannot read " + path;
    return std::nullopt;
}

namespace {

// Where JSON text first nests arrays and objects deeper than `most` levels
// (strings skipped), or npos.
std::size_t TooDeepAt(const std::string& text, int most) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"')
            inString = true;
        else if (c == '[' || c == '{') {
            if (++depth > most) return i;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return std::string::npos;
}

// The first key that an object of `text` (valid JSON) gives twice, in the
// order the parser meets them.
std::string FirstRepeatedKey(const std::string& text) {
    std::vector<std::set<std::string>> keys;
    std::string repeated;
    json::parser_callback_t watch = [&](int, json::parse_event_t event, json& parsed) {
        if (event == json::parse_event_t::object_start)
            keys.emplace_back();
        else if (event == json::parse_event_t::object_end && !keys.empty())
            keys.pop_back();
        else if (event == json::parse_event_t::key && !keys.empty() && parsed.is_string()) {
            const std::string& k = parsed.get_ref<const std::string&>();
            if (!keys.back().insert(k).second && repeated.empty()) repeated = k;
        }
        return true;
    };
    const json ignored = json::parse(text, watch);
    return repeated;
}

}  // namespace

std::optional<json> ParseCheckedJson(const std::string& text, std::string& error) {
    if (const std::size_t at = TooDeepAt(text, kMaxJsonDepth); at != std::string::npos) {
        error = "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels at byte " + std::to_string(at + 1);
        return std::nullopt;
    }
    // A key given twice leaves its object with fewer members than the keys
    // the parser met: counted here, and named by a slower second reading
    // only then (scene files are parsed at every start).
    std::vector<std::size_t> counts;
    bool repeated = false;
    json::parser_callback_t watch = [&](int, json::parse_event_t event, json& parsed) {
        if (event == json::parse_event_t::object_start) {
            counts.push_back(0);
        } else if (event == json::parse_event_t::key) {
            if (!counts.empty()) ++counts.back();
        } else if (event == json::parse_event_t::object_end && !counts.empty()) {
            if (parsed.size() != counts.back()) repeated = true;
            counts.pop_back();
        }
        return true;
    };
    json j;
    try {
        j = json::parse(text, watch);
    } catch (const json::parse_error& e) {
        error = "not valid JSON at byte " + std::to_string(e.byte) + ": " + e.what();
        return std::nullopt;
    } catch (const json::exception& e) {  // a number beyond a double, ...
        error = std::string("not valid JSON: ") + e.what();
        return std::nullopt;
    }
    if (repeated) {
        error = "the key \"" + FirstRepeatedKey(text) + "\" is given twice";
        return std::nullopt;
    }
    return j;
}

std::optional<std::int64_t> WholeNumber(const json& v) {
    // Must come first, because is_number_integer is also true for unsigned values. Those above
    // INT64_MAX would turn negative in the cast.
    if (v.is_number_unsigned()) {
        const auto u = v.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(INT64_MAX)) return std::nullopt;
        return static_cast<std::int64_t>(u);
    }
    if (v.is_number_integer()) return v.get<std::int64_t>();
    return std::nullopt;
}

std::string ShownJson(const json& v) {
    // By default dump throws on invalid UTF-8; the replace handler substitutes such bytes, so a
    // message can still be made.
    std::string s = v.dump(-1, ' ', false, json::error_handler_t::replace);
    constexpr std::size_t kMost = 80;
    if (s.size() > kMost) s = s.substr(0, kMost) + "…";
    return s;
}

}  // namespace orv
