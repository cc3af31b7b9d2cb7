// The history as one text: a header line {"history":1} and then one JSON
// object per line, newest first:
//   {"figure":"right","inputs":[["a","3"],["b","4"]],"unit":"deg",
//    "results":[["c","5"]],"time":1700000000000}
// Each line is read on its own, so a damaged or outdated entry costs only
// itself: it is skipped with one warning and the others are kept.
#pragma once

#include <cstddef>
#include <string>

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

std::string EncodeHistory(const History& history);

// The history in `text`. Empty text is an empty history. A text over
// kMaxHistoryText, without the header or of another version is logged as a
// warning and read as empty; an entry that is not JSON, lacks a field, has
// one of the wrong kind or fails EntryProblem is skipped with one warning.
History DecodeHistory(const std::string& text, Log& log);

History LoadHistory(TextStore& store, Log& log);
bool SaveHistory(const History& history, TextStore& store);

}  // namespace orv::history
