// The history model's rules, its text form and its trip through a store.
#include "history/history.h"

#include <gtest/gtest.h>

#include <string>

#include "history/history_codec.h"
#include "history/text_store.h"
#include "platform/log.h"

namespace orv::history {
namespace {

// The results are fixed whatever the sides are, since the history stores texts and does not check
// the arithmetic. Entries built with the default time differ only in the arguments given, which
// lets a test control exactly what counts as the same solve.
Entry Right(std::string a, std::string b, std::int64_t time = 1000, AngleUnit unit = AngleUnit::Degrees) {
    Entry e;
    e.figure = "right";
    e.inputs = {{"a", a}, {"b", b}};
    e.unit = unit;
    e.results = {{"c", "5"}, {"alpha", "36.8699"}, {"beta", "53.1301"}, {"A", "6"}};
    e.timeMs = time;
    return e;
}

// Names each entry by its first input, newest first, which is enough to check both content and
// order. front() needs at least one input; the model guarantees it by refusing entries without
// any.
std::vector<std::string> Firsts(const History& h) {
    std::vector<std::string> out;
    for (const Entry& e : h.Entries()) out.push_back(e.inputs.front().second);
    return out;
}

// Counts warnings only. Tests that want a silent log check that Take() is empty instead, which
// also catches lines of other levels.
int Warnings(Log& log) {
    int n = 0;
    for (const LogLine& l : log.Take()) n += l.level == LogLevel::Warning;
    return n;
}

TEST(History, NewestFirstAndTheSameSolveTwiceInARowIsOneEntry) {
    History h;
    const auto first = h.Add(Right("3", "4", 1000));
    h.Add(Right("6", "8", 2000));
    // The results differ on purpose: figure, inputs and unit decide whether two solves are the
    // same, and the later solve's time and results replace the earlier ones.
    Entry again = Right("6", "8", 3000);
    again.results = {{"c", "10"}};
    const auto merged = h.Add(again);
    ASSERT_EQ(Firsts(h), (std::vector<std::string>{"6", "3"}));
    EXPECT_EQ(h.Entries()[0].timeMs, 3000);
    EXPECT_EQ(h.Entries()[0].results, again.results);
    EXPECT_EQ(h.Entries()[0].id, merged);
    EXPECT_NE(merged, first);

    // Not in a row, another unit, another input text: new entries.
    h.Add(Right("3", "4", 4000));
    h.Add(Right("3", "4", 5000, AngleUnit::Radians));
    // Inputs are compared as texts, not as numbers, so "3.0" after "3" is a separate entry.
    h.Add(Right("3.0", "4", 6000, AngleUnit::Radians));
    EXPECT_EQ(Firsts(h), (std::vector<std::string>{"3.0", "3", "3", "6", "3"}));
}

TEST(History, KeepsTheNewestHundred) {
    History h;
    // Inputs 0 to 129 all differ, so nothing merges and the 30 oldest, 0 to 29, must drop off the
    // end. That leaves 129 at the front and 30 at the back.
    for (int i = 0; i < 130; ++i) h.Add(Right(std::to_string(i), "4", i));
    ASSERT_EQ(h.Entries().size(), History::kMaxEntries);
    EXPECT_EQ(h.Entries().front().inputs[0].second, "129");
    EXPECT_EQ(h.Entries().back().inputs[0].second, "30");
}

TEST(History, RemovesByIndexOrIdAndClears) {
    History h;
    const auto a = h.Add(Right("1", "4"));
    const auto b = h.Add(Right("2", "4"));
    h.Add(Right("3", "4"));
    // The list reads 3, 2, 1, so index 1 is "2". Two entries remain afterwards, which makes index
    // 2 the first one out of range.
    EXPECT_TRUE(h.RemoveAt(1));  // "2"
    EXPECT_EQ(h.FindById(b), nullptr);
    EXPECT_FALSE(h.RemoveAt(2));
    EXPECT_TRUE(h.RemoveById(a));
    EXPECT_FALSE(h.RemoveById(a));
    EXPECT_EQ(Firsts(h), (std::vector<std::string>{"3"}));
    // Ids stay unique after removals.
    EXPECT_NE(h.Add(Right("4", "4")), a);
    h.Clear();
    EXPECT_TRUE(h.Entries().empty());
}

TEST(History, RefusesWhatCouldNotBeKept) {
    // Each bad entry starts from one the model accepts and gets its change from the lambda, so the
    // refusal comes from that change.
    const auto with = [](auto change) {
        Entry e = Right("3", "4");
        change(e);
        return e;
    };
    const Entry bad[] = {
        with([](Entry& e) { e.figure = "hexagon"; }),
        with([](Entry& e) { e.inputs.clear(); }),
        with([](Entry& e) {
            e.inputs.push_back({"r", "1"});
        }),  // no key of the right triangle
        with([](Entry& e) {
            e.inputs.push_back({"a", "1"});
        }),                                                // a given twice
        with([](Entry& e) { e.unit = AngleUnit::None; }),  // the right triangle has a unit
        with([](Entry& e) {
            e.figure = "circle";
            e.inputs = {{"r", "1"}};
        }),  // the circle has none
        with([](Entry& e) { e.inputs[0].second = std::string(65, '1'); }),
        with([](Entry& e) { e.inputs[0].second = "3\n"; }),
        with([](Entry& e) { e.results[0].second = "\xC3"; }),          // cut UTF-8
        with([](Entry& e) { e.results[0].second = "\xED\xA0\x80"; }),  // a surrogate
        with([](Entry& e) {
            e.results.push_back({"", "1"});
        }),
        with([](Entry& e) { e.timeMs = -1; }),
    };
    for (const Entry& e : bad) {
        History h;
        // Add reports a refusal as id 0, so 0 can't be the id of a stored entry. The history must
        // also stay empty: a refused entry leaves nothing behind.
        EXPECT_EQ(h.Add(e), 0u) << EntryProblem(e);
        EXPECT_FALSE(EntryProblem(e).empty());
        EXPECT_TRUE(h.Entries().empty());
    }
    // The accepted counterpart: decimal commas are fine, and kMaxTimeMs itself is still inside the
    // range. The unit is left at its default, which has to be None because a circle with a unit is
    // refused.
    Entry circle;
    circle.figure = "circle";
    circle.inputs = {{"r", "2,5"}};
    circle.results = {{"d", "5"}, {"L", "15,70796"}, {"A", "19,63495"}};
    circle.timeMs = kMaxTimeMs;
    EXPECT_EQ(EntryProblem(circle), "");
}

TEST(HistoryCodec, RoundTripKeepsOrderAndEveryText) {
    History h;
    h.Add(Right("3", "4", 1700000000000));
    Entry circle;
    circle.figure = "circle";
    circle.inputs = {{"r", "2,5"}};
    circle.results = {{"d", "5"}, {"L", "15,70796"}, {"A", "19,63495"}};
    circle.timeMs = 1700000000001;
    h.Add(circle);
    Entry odd = Right("\"1\\2\"", "é ", 1700000000002, AngleUnit::Radians);  // quotes, backslash, UTF-8
    h.Add(odd);
    Entry second;
    second.figure = "scalene";
    second.inputs = {{"a", "2"}, {"b", "1.5"}, {"alpha", "30"}};
    second.unit = AngleUnit::Degrees;
    second.results = {{"c", "0.614017"}};
    second.timeMs = 1700000000003;
    second.triangle = 2;
    h.Add(second);

    Log log;
    const std::string text = EncodeHistory(h);
    // Only the second triangle's entry says which it is: the first's lines
    // are as builds before wrote them.
    EXPECT_EQ(text.find("\"triangle\""), text.rfind("\"triangle\":2")) << text;
    // Needed beside the comparison above, which would also hold if the key were missing
    // altogether, since both searches would then return npos.
    EXPECT_NE(text.find("\"triangle\":2"), std::string::npos) << text;
    const History back = DecodeHistory(text, log);
    EXPECT_TRUE(log.Take().empty());
    ASSERT_EQ(back.Entries().size(), 4u);
    // The local id is not compared; only what describes the solve has to survive the trip.
    for (std::size_t i = 0; i < 4; ++i) {
        const Entry &a = h.Entries()[i], &b = back.Entries()[i];
        EXPECT_EQ(a.figure, b.figure);
        EXPECT_EQ(a.inputs, b.inputs);
        EXPECT_EQ(a.unit, b.unit);
        EXPECT_EQ(a.results, b.results);
        EXPECT_EQ(a.timeMs, b.timeMs);
        EXPECT_EQ(a.triangle, b.triangle);
    }
    // Empty text is an empty history, not a damaged one, so it must not raise a warning.
    EXPECT_TRUE(DecodeHistory("", log).Entries().empty());
    EXPECT_TRUE(log.Take().empty());
}

TEST(HistoryCodec, ADamagedEntryIsSkippedWithOneWarningAndTheOthersKept) {
    History h;
    h.Add(Right("1", "4"));
    h.Add(Right("2", "4"));
    const std::string good = EncodeHistory(h);  // header, "2", "1"
    // The first find stops at the end of the header and the second at the end of entry "2", so
    // this is where the line of entry "1" starts.
    const std::size_t second = good.find('\n', good.find('\n') + 1) + 1;
    const std::string damaged[] = {
        R"({"figure":"right","inputs":[["a","9"]],"unit":"deg","results":[)",               // cut short
        R"({"figure":"right","inputs":[["a","9"]],"unit":"deg","results":[]})",             // no time
        R"({"figure":"right","inputs":[["a","9"]],"unit":"deg","results":[],"time":"1"})",  // time as text
        R"({"figure":"right","inputs":[["a","9"]],"unit":"deg","results":[],"time":1e3})",  // time as float
        R"({"figure":"right","inputs":[["a",9]],"unit":"deg","results":[],"time":1})",
        R"({"figure":"right","inputs":[["a","9"]],"unit":"grad","results":[],"time":1})",
        R"({"figure":"kite","inputs":[["a","9"]],"unit":"deg","results":[],"time":1})",  // an unknown figure
        R"({"figure":"right","figure":"right","inputs":[["a","9"]],"unit":"deg","results":[],"time":1})",
        // No second triangle of a right triangle; none but 1 and 2 of any.
        R"({"figure":"right","inputs":[["a","9"]],"unit":"deg","results":[],"time":1,"triangle":2})",
        R"({"figure":"scalene","inputs":[["a","9"]],"unit":"deg","results":[],"time":1,"triangle":3})",
        R"({"figure":"scalene","inputs":[["a","9"]],"unit":"deg","results":[],"time":1,"triangle":"2"})",
        R"(["right",[["a","9"]]])",  // an older form
        "\xFF\xFE",
    };
    for (const std::string& line : damaged) {
        Log log;
        // The damaged line goes between two good ones, so entry "1" is found only if reading
        // carries on past the damage. The damaged lines use 9 as their input, which would show up
        // in Firsts if one were let in.
        const std::string text = good.substr(0, second) + line + "\n" + good.substr(second);
        const History back = DecodeHistory(text, log);
        EXPECT_EQ(Warnings(log), 1) << line;
        EXPECT_EQ(Firsts(back), (std::vector<std::string>{"2", "1"})) << line;
    }
}

TEST(HistoryCodec, ManyDamagedLinesAreNamedUpToTenThenCounted) {
    History h;
    h.Add(Right("1", "4"));
    std::string text = EncodeHistory(h);
    // Ten of the 500 bad lines get a warning each and one last line counts the other 490, which
    // makes 11. The cap stops a badly damaged file from flooding the log.
    for (int i = 0; i < 500; ++i) text += "{\n";
    Log log;
    EXPECT_EQ(Firsts(DecodeHistory(text, log)), (std::vector<std::string>{"1"}));
    const std::vector<LogLine> lines = log.Take();
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_EQ(lines.back().text, "490 more history lines skipped");
}

TEST(HistoryCodec, AnUnreadableWholeIsOneWarningAndAnEmptyHistory) {
    History h;
    h.Add(Right("1", "4"));
    // The body starts at the line break that ends the header and still holds a good entry. Putting
    // another first line before it shows that the header alone makes the whole unreadable.
    const std::string body = EncodeHistory(h).substr(EncodeHistory(h).find('\n'));
    const std::string texts[] = {
        "not json" + body,
        R"({"history":2})" + body,
        R"({"version":1})" + body,
        std::string(kMaxHistoryText + 1, ' '),
    };
    // The last text is one byte over kMaxHistoryText, so it is refused for its size.
    for (const std::string& text : texts) {
        Log log;
        EXPECT_TRUE(DecodeHistory(text, log).Entries().empty());
        EXPECT_EQ(Warnings(log), 1);
    }
}

TEST(HistoryCodec, AStoredHistoryOverTheLimitKeepsTheNewestHundred) {
    History h;
    h.Add(Right("x", "4"));
    std::string text = EncodeHistory(h);
    const std::string line = text.substr(text.find('\n') + 1);
    // With the original line this makes 21 equal lines, which become one entry. Together with 99
    // down to 0 that is 101 different solves, so only "0" falls off. If the limit counted lines
    // before merging, the copies would push out more entries.
    for (int i = 0; i < 20; ++i) text += line;  // the same solve: merged while read
    History many;
    for (int i = 0; i < 100; ++i) many.Add(Right(std::to_string(i), "4"));
    std::string more = EncodeHistory(many);
    text += more.substr(more.find('\n') + 1);
    Log log;
    const History back = DecodeHistory(text, log);
    ASSERT_EQ(back.Entries().size(), History::kMaxEntries);
    EXPECT_EQ(back.Entries()[0].inputs[0].second, "x");
    EXPECT_EQ(back.Entries()[1].inputs[0].second, "99");
    // Dropping what is over the limit is normal, not damage, so nothing is logged.
    EXPECT_TRUE(log.Take().empty());
}

// A history of a hundred entries at every limit (texts of quotes, which
// the text form doubles) is written and read whole by a default store.
TEST(HistoryCodec, TheLargestHistoryFitsTheStoreAndTheReader) {
    // Writing and reading have separate limits. If a full history outgrew the store it could not
    // be saved, and if it outgrew the reader it would come back empty, so a change to any size
    // limit has to keep this test passing.
    History h;
    for (int i = 0; i < 100; ++i) {
        Entry e;
        e.figure = "scalene";
        // The three digits, 100 to 199, bring each text to exactly kMaxTextBytes and make every
        // entry different, so that no two merge.
        for (const char* key : {"a", "b", "c", "h", "alpha", "beta", "gamma"})
            e.inputs.emplace_back(key, std::string(kMaxTextBytes - 3, '"') + std::to_string(100 + i));
        for (std::size_t r = 0; r < kMaxNamedTexts; ++r)
            e.results.emplace_back(std::string(kMaxNameBytes - 2, '\\') + std::to_string(10 + r),
                                   std::string(kMaxTextBytes, '"'));
        e.unit = AngleUnit::Degrees;
        e.timeMs = kMaxTimeMs;
        ASSERT_NE(h.Add(e), 0u) << EntryProblem(e);
    }
    // With as many deletion records as are kept.
    for (int i = 0; i < static_cast<int>(History::kMaxDeleted); ++i) {
        // This entry is never added to the history. It only supplies a distinct uid for a deletion
        // record.
        Entry gone = Right(std::to_string(i), "4", i);
        h.AddDeleted(History::UidOf(gone), i);
    }
    Log log;
    MemoryTextStore store(log);
    ASSERT_TRUE(store.Set("history", EncodeHistory(h)));
    const History read = DecodeHistory(store.Get("history"), log);
    EXPECT_EQ(read.Entries().size(), History::kMaxEntries);
    EXPECT_EQ(read.Deleted().size(), History::kMaxDeleted);
    EXPECT_TRUE(log.Take().empty());
}

// Two copies merge into one history whichever way round: every entry of
// either, no deleted one, newest first; a restored entry survives the
// deletion of its old self.
TEST(History, CopiesMergeTheirEntriesAndDeletions) {
    // Copy b takes over 3, 4 from a, then each adds a solve the other lacks and b deletes the
    // shared one. Merging either way must give 5, 6: the deletion record in b beats the entry that
    // a still holds.
    History a, b;
    a.Add(Right("3", "4", 1000));
    b.Merge(a);
    b.Add(Right("6", "8", 2000));
    a.Add(Right("5", "12", 3000));
    // Newest first, b lists 6 and then 3, so index 1 is the older solve. Removing it also leaves a
    // record, without which the next merge would bring it back.
    const std::uint64_t gone = b.Entries()[1].id;  // 3, 4 deleted in b
    ASSERT_TRUE(b.RemoveById(gone));
    History ab = a, ba = b;
    ab.Merge(b);
    ba.Merge(a);
    EXPECT_EQ(Firsts(ab), (std::vector<std::string>{"5", "6"}));
    EXPECT_EQ(Firsts(ba), Firsts(ab));

    // The same solve again in one copy (a new time): one entry everywhere.
    ab.Add(Right("5", "12", 4000));
    ba.Merge(ab);
    EXPECT_EQ(Firsts(ba), (std::vector<std::string>{"5", "6"}));
    EXPECT_EQ(ba.Entries()[0].timeMs, 4000);

    // Undo of the deletion: a new uid, kept by a copy that holds the record.
    Entry back = Right("3", "4", 1000);
    back.uid = History::UidOf(back);
    ASSERT_NE(ab.Restore(back), 0u);
    // Restore puts the entry back by its time, 1000, and so at the end. Add would place it first,
    // as if it had just been solved.
    EXPECT_EQ(Firsts(ab), (std::vector<std::string>{"5", "6", "3"}));
    ba.Merge(ab);
    EXPECT_EQ(Firsts(ba), (std::vector<std::string>{"5", "6", "3"}));

    // Clear keeps what another copy added meanwhile, unseen.
    History cleared = ba;
    // Clear has to leave a deletion record for each of the three entries. With an emptied list
    // alone, the merge below would bring 5, 6 and 3 back from the other copy. The solve 7, 24 has
    // no record and stays.
    cleared.Clear();
    History other = ba;
    other.Add(Right("7", "24", 5000));
    cleared.Merge(other);
    EXPECT_EQ(Firsts(cleared), (std::vector<std::string>{"7"}));
}

// Entries written before there were ids get the same uid in every copy
// that reads them, so two copies of an old file merge to one list.
TEST(HistoryCodec, OldEntriesGetTheSameIdInEveryCopy) {
    // The line has no uid, so the reader must derive one from the content. A random uid would
    // differ in each copy, and the merge below would list 3, 4 twice.
    const std::string old =
        "{\"history\":1}\n"
        R"({"figure":"right","inputs":[["a","3"],["b","4"]],"unit":"deg","results":[],"time":7})"
        "\n";
    Log log;
    History one = DecodeHistory(old, log), two = DecodeHistory(old, log);
    ASSERT_EQ(one.Entries().size(), 1u);
    EXPECT_EQ(one.Entries()[0].uid, two.Entries()[0].uid);
    two.Add(Right("6", "8", 9));
    one.Merge(two);
    EXPECT_EQ(Firsts(one), (std::vector<std::string>{"6", "3"}));
    // The uid must also survive being written and read again, or deletion records made for it
    // would stop matching.
    const History again = DecodeHistory(EncodeHistory(one), log);
    EXPECT_EQ(again.Entries()[1].uid, one.Entries()[1].uid);
    EXPECT_TRUE(log.Take().empty());
}

// Empty text and an unreadable one both give no entries, so the damage value is what lets a caller
// tell them apart. Lines means that part was lost and the rest kept, and a bad deletion record
// counts as such even when every entry was read. Newer is kept apart from Unread because the
// header is well formed and only its version is unknown.
TEST(HistoryCodec, SaysWhatCouldNotBeRead) {
    const std::string entry = R"({"figure":"right","inputs":[["a","3"],["b","4"]],"unit":"deg","results":[],"time":7})";
    const struct {
        std::string text;
        Damage damage;
        std::size_t entries;
    } cases[] = {
        {"", Damage::None, 0},
        {"{\"history\":1}\n" + entry + "\n", Damage::None, 1},
        {"{\"history\":1}\n" + entry + "\n{\"figure\"\n", Damage::Lines, 1},
        {"{\"history\":1,\"deleted\":[[\"xyz\",1]]}\n" + entry + "\n", Damage::Lines, 1},
        {"{\"histor!\":1}\n" + entry + "\n", Damage::Unread, 0},
        {"{\"history\":2}\n" + entry + "\n", Damage::Newer, 0},
        {"{\"history\":1}\n" + std::string(kMaxHistoryText, 'x'), Damage::Unread, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 40));
        Log log;
        Damage damage = Damage::None;
        // The damage argument is optional; the other tests here leave it out and look at the log
        // instead.
        EXPECT_EQ(DecodeHistory(c.text, log, &damage).Entries().size(), c.entries);
        EXPECT_EQ(damage, c.damage);
    }
}

}  // namespace
}  // namespace orv::history
