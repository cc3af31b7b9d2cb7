// The history as one text: a header line {"history":1} (with the deletion
// records, "deleted":[["<uid>",<time>],...], when there are any) and then
// one JSON object per line, newest first:
//   {"id":"0123456789abcdef","figure":"right","inputs":[["a","3"],["b","4"]],
//    "unit":"deg","results":[["c","5"]],"time":1700000000000}
// An entry of the second of two triangles adds "triangle":2 (results of that
// triangle): a key older builds do not ask for, so they read the entry and
// open it as the first triangle.
// Each line is read on its own, so a damaged or outdated entry costs only
// itself: it is skipped with one warning and the others are kept. An entry
// without "id" (written before there were ids) gets one from what it holds.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "history/history.h"
#include "history/text_store.h"

namespace orv {
class Log;
}

namespace orv::history {

constexpr int kHistoryVersion = 1;
// A full history of entries at every limit of entry.h is about 0.7 MB.
constexpr std::size_t kMaxHistoryText = kDefaultTextLimit;
// The name the history is kept under in a TextStore.
constexpr const char* kHistoryStoreName = "history";

// 16 lowercase hex digits.
bool IsUid(std::string_view text);

std::string EncodeHistory(const History& history);

// What of a stored text could not be read: nothing; some lines or the
// deletion records (the rest was read); all of it (too large, no header);
// all of it, being of a newer version than this build reads.
enum class Damage { None, Lines, Unread, Newer };

// The history in `text`. Empty text is an empty history. A text over
// kMaxHistoryText, without the header or of another version is logged as a
// warning and read as empty; an entry that is not JSON, lacks a field, has
// one of the wrong kind or fails EntryProblem is skipped with one warning.
// `damage`, when given, says which of these happened.
History DecodeHistory(const std::string& text, Log& log, Damage* damage = nullptr);

}  // namespace orv::history
