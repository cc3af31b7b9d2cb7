// Result links: the query part of an address that reopens the page with a
// figure's values filled in and solved, e.g. "f=right&a=3&b=4&u=deg".
// Numbers in a link always use '.' as the decimal mark. Reading a link
// keeps only what it may hold (a known figure, that figure's keys with
// finite decimal numbers, a unit) and says what it left out and why; what
// it keeps is plain number text, never anything to run or show as markup.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "history/entry.h"
#include "history/figure_rows.h"
#include "platform/culture.h"

namespace orv::history {

constexpr std::size_t kMaxLinkBytes = 2048;  // longer query strings are not read at all
constexpr std::size_t kMaxLinkParts = 32;    // '&'-separated parts read
constexpr std::size_t kMaxLinkNumberBytes = 32;

// A finite decimal number of at most kMaxLinkNumberBytes: optional sign,
// digits with an optional '.', optional exponent, within the float range.
// No hex, no "inf"/"nan", no blanks, no group marks.
bool IsLinkNumber(std::string_view text);

// "f=<figure>&<key>=<number>...&u=<unit>&t=2", every text percent-encoded
// (everything but A-Z a-z 0-9 - . _ ~); no "u" for AngleUnit::None, no "t"
// for the first triangle (the one a link without "t" opens).
std::string FormatLink(std::string_view figure, const NamedTexts& values, AngleUnit unit, int triangle = 1);

// The link number of a value typed into a field read by `reading` (in
// `culture` when that is NumberReading::Culture): group marks dropped, the
// decimal mark made '.'; empty when the field would not read it as a finite
// number. A text that is then no link number (too long) gives the shortest
// text that reads back as the same float, which is what the screen reads.
std::string LinkNumberFromTyped(std::string_view typed, NumberReading reading, const Culture& culture);

// The link of a kept solve, its typed inputs made link numbers the way its
// figure's screen reads them (an input that is no number is left out), with
// the triangle it shows.
std::string LinkFromEntry(const Entry& entry, const Culture& culture);

// A link number as the text to put in a field read by `reading`: as it is
// for the decimal comma rule, with the culture's decimal mark for a culture
// read (so es-ES does not take "1.234" for 1234).
std::string FieldTextFromLink(std::string_view number, NumberReading reading, const Culture& culture);

enum class DropReason {
    TooLong,        // the whole query string is over kMaxLinkBytes
    TooManyParts,   // parts beyond kMaxLinkParts
    BadEncoding,    // a broken %XX
    NoFigure,       // no "f", or values while the figure is unknown
    UnknownFigure,  // "f" names no figure
    UnknownKey,     // a key that is not the figure's ("u", "t" for a figure without a unit, a second view)
    Repeated,       // a key given again (the first one counts)
    NotANumber,     // a value that is not a link number
    BadUnit,        // "u" other than deg or rad
    BadTriangle,    // "t" other than 1 or 2, or 2 where the values fit one triangle
};

std::string_view DropReasonText(DropReason reason);

struct Dropped {
    // The part's key, safe to show anywhere: letters, digits, '_' and '-'
    // kept, every other byte shown as '?', cut to 24 bytes.
    std::string key;
    DropReason reason;
};

struct ParsedLink {
    std::string figure;                // empty when the link names no known figure
    NamedTexts values;                 // (key, link number), in the link's order
    AngleUnit unit = AngleUnit::None;  // None: the link gives no valid unit
    int triangle = 1;                  // "t": the triangle to show, of a figure with a second view
    std::vector<Dropped> dropped;
};

// Reads a query string (a leading '?' is skipped). '+' is read as '+', so a
// hand-written exponent such as 1e+5 survives.
ParsedLink ParseLink(std::string_view query, FigureList figures = Figures());

}  // namespace orv::history
