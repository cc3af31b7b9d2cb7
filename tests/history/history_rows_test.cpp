// The texts of a history row: the date and time in each language, the main
// result picked from the entry, and the row's values and spoken name.
#include "history/history_rows.h"

#include <gtest/gtest.h>

#include "history/share_text.h"

namespace orv::history {
namespace {

// Takes the year and month as people write them and turns them into what std::tm holds, years
// since 1900 and months from 0: At(2027, 1, 3, 14, 5) stores tm_year 127 and tm_mon 0. The weekday
// stays 0 because mktime is not called to work it out.
std::tm At(int year, int month, int day, int hour, int minute) {
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    return t;
}

// The day has no leading zero, but hours and minutes have two digits: 9:30 must give "09:30" and
// midnight "00:00".
TEST(HistoryRows, TheTimeIsAShortDateAndTimeInEachLanguage) {
    const struct {
        int language;
        std::tm at;
        const char* text;
    } cases[] = {
        {kEnglish, At(2027, 1, 3, 14, 5), "3 Jan 2027, 14:05"},
        {kFrench, At(2027, 1, 3, 14, 5), "3 janv. 2027 à 14:05"},
        {kPortuguese, At(2027, 1, 3, 14, 5), "3 de jan. de 2027, 14:05"},
        {kSpanish, At(2027, 1, 3, 14, 5), "3 ene. 2027, 14:05"},
        {kFrench, At(2026, 8, 31, 0, 0), "31 août 2026 à 00:00"},
        {kSpanish, At(2030, 12, 24, 23, 59), "24 dic. 2030, 23:59"},
        {kPortuguese, At(2028, 2, 29, 9, 30), "29 de fev. de 2028, 09:30"},
        {15, At(2027, 5, 1, 12, 0), "1 May 2027, 12:00"},  // German: not one of the four, English
    };
    for (const auto& c : cases) EXPECT_EQ(TimeText(c.at, c.language), c.text) << c.language;
}

// The English text for the first of a month starts like "1 Jan", so substr(2, 3) skips the day and
// the space and leaves the three-letter name to look for.
TEST(HistoryRows, EveryMonthHasItsNameInEveryLanguage) {
    for (int language : {kFrench, kPortuguese, kSpanish})
        for (int month = 1; month <= 12; ++month) {
            // A translated name (May is "mai" in French, "may." in Spanish...),
            // never the English one left in.
            const std::string name = TimeText(At(2027, month, 1, 0, 0), kEnglish).substr(2, 3);
            // The search is case-sensitive, so a short name that differs from the English one only
            // by its small first letter counts as translated.
            EXPECT_EQ(TimeText(At(2027, month, 1, 0, 0), language).find(name), std::string::npos)
                << language << " " << name;
        }
}

// Sets neither timeMs nor an id. The row tests don't need them, as RowOf is given the time as an
// argument of its own.
Entry Solve(const char* figure, NamedTexts inputs, NamedTexts results, AngleUnit unit) {
    Entry e;
    e.figure = figure;
    e.inputs = std::move(inputs);
    e.results = std::move(results);
    e.unit = unit;
    return e;
}

// Results repeat the typed inputs, so taking the first one would show the user their own value:
// the right triangle lists a, b, c, A and must give c. The circle shows its area although the
// untyped d comes earlier, and falls back to d only when there is no A.
TEST(HistoryRows, TheMainResultIsTheFiguresOwnElseTheFirstThatWasNotTypedElseTheArea) {
    const struct {
        const char* name;
        Entry entry;
        const char* main;  // "" for none
    } cases[] = {
        {"right from its legs",
         Solve("right", {{"a", "3"}, {"b", "4"}}, {{"a", "3"}, {"b", "4"}, {"c", "5"}, {"A", "6"}}, AngleUnit::Degrees),
         "c"},
        {"circle from its radius: its area",
         Solve("circle", {{"r", "1"}}, {{"r", "1"}, {"d", "2"}, {"A", "3.141593"}}, AngleUnit::None), "A"},
        {"circle from its circumference",
         Solve("circle", {{"L", "1"}}, {{"r", "0.1591549"}, {"L", "1"}, {"A", "0.07957747"}}, AngleUnit::None), "A"},
        {"circle kept without an area", Solve("circle", {{"r", "1"}}, {{"r", "1"}, {"d", "2"}}, AngleUnit::None), "d"},
        {"every result typed but the area",
         Solve("ellipse", {{"a", "2"}, {"b", "1"}}, {{"a", "2"}, {"b", "1"}, {"A", "6.283185"}}, AngleUnit::None), "A"},
        {"only typed values", Solve("square", {{"a", "2"}}, {{"a", "2"}}, AngleUnit::Degrees), ""},
        {"no results", Solve("square", {{"a", "2"}}, {}, AngleUnit::Degrees), ""},
    };
    for (const auto& c : cases) {
        const auto* main = MainResult(c.entry);
        // MainResult returns null when every result was typed or there are none; the test turns
        // that into "" to compare it.
        EXPECT_EQ(main ? main->first : "", c.main) << c.name;
    }
}

TEST(HistoryRows, ARowShowsTheValuesAsTypedAndNamesTheWholeEntry) {
    // b was typed as "1,5" but its result reads "1.5", so typed values must be recognised by their
    // key. Comparing the texts would make b the main result instead of c.
    const Entry scalene = Solve("scalene", {{"a", "2"}, {"b", "1,5"}, {"alpha", "0.5235988"}},
                                {{"a", "2"}, {"b", "1.5"}, {"c", "2.850085"}}, AngleUnit::Radians);
    const std::tm at = At(2027, 1, 3, 14, 5);
    const RowTexts en = RowOf(scalene, kEnglish, at);
    EXPECT_EQ(en.figure, "Scalene triangle");
    EXPECT_EQ(en.inputs, "a = 2, b = 1,5, α = 0.5235988 rad");
    EXPECT_EQ(en.result, "c = 2.850085");
    EXPECT_EQ(en.time, "3 Jan 2027, 14:05");
    EXPECT_EQ(en.name, "Scalene triangle: a = 2, b = 1,5, α = 0.5235988 rad — c = 2.850085 — 3 Jan 2027, 14:05");
    const RowTexts fr = RowOf(scalene, kFrench, at);
    EXPECT_EQ(fr.figure, "Triangle scalène");
    EXPECT_EQ(fr.inputs, "a = 2; b = 1,5; α = 0.5235988 rad") << "a decimal comma needs another separator";
    EXPECT_EQ(fr.name,
              "Triangle scalène\u00A0: a = 2; b = 1,5; α = 0.5235988 rad — c = 2.850085 — 3 janv. 2027 à 14:05");

    // The entry has a unit but no angle, so no degree sign may appear in the row.
    const Entry square = Solve("square", {{"a", "2"}}, {{"a", "2"}}, AngleUnit::Degrees);
    const RowTexts none = RowOf(square, kSpanish, at);
    EXPECT_EQ(none.result, "");
    EXPECT_EQ(none.name, "Cuadrado: a = 2 — 3 ene. 2027, 14:05") << "no main result, no empty part";
    // The semicolon goes with the language, not with the values: neither text here has a decimal
    // comma. The unit is put on the angle alone, so c stays "2".
    EXPECT_EQ(
        RowOf(Solve("right", {{"alpha", "30"}, {"c", "2"}}, {{"a", "1"}}, AngleUnit::Degrees), kPortuguese, at).inputs,
        "α = 30°; c = 2");
}

// The English text is itself the key, so a failed lookup can return the key and still show
// something readable.
TEST(HistoryRows, ATextTheTableLacksOrALanguageOutsideTheFourIsEnglish) {
    EXPECT_EQ(HistoryText("Delete all", kFrench), "Tout effacer");
    EXPECT_EQ(HistoryText("Delete all", 15), "Delete all");
    EXPECT_EQ(HistoryText("Not in the table", kSpanish), "Not in the table");
    EXPECT_EQ(FillIn("{first}-{last} of {total}", {{"first", "11"}, {"last", "20"}, {"total", "37"}}), "11-20 of 37");
    // A name without its closing brace is left alone even when, like x here, it has a value.
    EXPECT_EQ(FillIn("{unknown} {x", {{"x", "1"}}), "{unknown} {x") << "what names nothing stays";
}

}  // namespace
}  // namespace orv::history
