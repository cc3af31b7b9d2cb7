// The per-app preference store: integers by key, missing key = the caller's
// default. File-backed; every write replaces the file atomically (temporary
// file + rename) so a crash never leaves a half-written store. A missing file
// is an empty store; an unreadable or corrupt one is logged as a warning, kept
// aside as <file>.corrupt, and read as empty.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace orv {

class Log;

class Prefs {
public:
    // path empty: memory only (nothing persisted).
    Prefs(std::string path, Log& log);

    // A store kept elsewhere (the browser's storage): starts from its entries
    // as texts (one that is not a decimal int is logged and left out) and
    // hands every write over at once.
    using Writer = std::function<void(const std::string& key, const std::string& valueText)>;
    Prefs(const std::map<std::string, std::string>& stored, Writer writer, Log& log);

    int GetInt(const std::string& key, int defaultValue = 0) const;
    std::optional<int> Find(const std::string& key) const;
    void SetInt(const std::string& key, int value);
    bool HasKey(const std::string& key) const;

    const std::string& Path() const { return path_; }

    // $XDG_CONFIG_HOME/orvandel/prefs.txt, else $HOME/.config/orvandel/prefs.txt,
    // else orvandel-prefs.txt in the current directory.
    static std::string DefaultPath();

private:
    void Load();
    void Save();

    std::string path_;
    Log& log_;
    std::map<std::string, int> values_;
    Writer writer_;
};

}  // namespace orv
