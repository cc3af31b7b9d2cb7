// Result links opened in the running app: a solve's link opens the same
// solve on a fresh start (typed as the culture writes numbers), and a hostile link opens with what is valid in it
// and a notice of the rest, never with anything of it run or shown as more
// than a plain key.
#include "history/open_link.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "history/screen_solve.h"
#include "platform/engine.h"
#include "support/app_fixture.h"
#include "support/figure_cases.h"

namespace orv::history {
namespace {

using test::RunCmd;

// Culture and language are separate settings: the culture decides the marks in numbers, the
// language the words of a notice. A player can therefore read "6,4" and still answer in another
// language.
Options WithCulture(const char* culture, int language = 10) {
    Options o = test::MemoryOptions();
    o.culture = culture;
    o.systemLanguage = language;
    return o;
}

// The solve the figure's screen shows now in `player`, if any.
std::optional<Entry> Shown(Player& player, const std::string& figure) {
    // An unknown figure id gives a null pointer here, and the two lines below pass that on as an
    // empty result instead of dereferencing it. The time given to ReadSolve is 0 because no test
    // in this file compares times.
    const FigureInfo* info = FindFigure(figure);
    Component* screen = info ? FigureScreenNear(player.engine(), *info, nullptr) : nullptr;
    return screen ? ReadSolve(*screen, 0) : std::nullopt;
}

TEST(OpenLink, ASolvesLinkOpensTheSameSolveOnAFreshStart) {
    struct Case {
        std::string figure;
        const char* culture;
        std::vector<std::string> commands;  // after the canvas is shown
    };
    // Every figure's example, then what a link must carry besides: radians,
    // and numbers in a culture's own marks.
    std::vector<Case> rows;
    // This walks the calc table, not the history table of the same name: it is the one that has
    // example inputs and button names. A figure added there gets a round trip here without a new
    // row.
    for (const calc::FigureInfo& f : calc::Figures()) {
        // The example's commands only fill in the screen, so the press has to be added after them.
        // Without it there would be no solve to make a link from.
        Case c{std::string(f.id), "invariant", test::SetCommands(f, test::Example(f))};
        c.commands.push_back("press " + std::string(f.buttons.calculate));
        rows.push_back(std::move(c));
    }
    // The unit is selected before the press, because the solve reads the angle 0.5 in the unit
    // chosen at that moment.
    rows.push_back({"right",
                    "invariant",
                    {"select CALCULAR.gradosORadianes 1", "set CALCULAR.ladoA 2.5", "set CALCULAR.anguloAlpha 0.5",
                     "press BotonCalcular"}});
    // Typed with a decimal comma. The link carries 6.4 and 4.8, and the fields must show 6,4 and
    // 4,8 again when it is opened.
    rows.push_back(
        {"compact",
         "fr-FR",
         {"set CalcularRectangulo.ladoA 6,4", "set CalcularRectangulo.ladoB 4,8", "press BotonCalcularCompacto"}});
    rows.push_back({"rectangle",
                    "es-ES",
                    {"set CalcularNoTrianRectangulo.ladoA 1234,5", "set CalcularNoTrianRectangulo.ladoB 4,5",
                     "press BotonCalcularRectangulo"}});
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.figure) + " in " + row.culture);
        const FigureInfo* figure = FindFigure(row.figure);
        ASSERT_NE(figure, nullptr);
        std::string link;
        // The link and the expected solve live outside the block, so that the first player is gone
        // before the second starts and only the link's text connects the two.
        std::optional<Entry> solved;
        {
            Player first(WithCulture(row.culture));
            RunCmd(first, "call CALCULAR.QuitarTutorialFinal");
            RunCmd(first, "call GestorCanvas." + std::string(figure->screen.show));
            for (const std::string& c : row.commands) RunCmd(first, c);
            solved = Shown(first, row.figure);
            // Fatal, since both the link and the comparisons below dereference the solve.
            ASSERT_TRUE(solved);
            // The culture has to be the one the values were typed in. Read in another, "1234,5"
            // could turn into a different number or none.
            link = LinkFromEntry(*solved, first.engine().culture());
        }
        // No canvas is shown and nothing is typed in this player: the link alone has to bring up
        // the right screen, fill it in and solve it.
        Player second(WithCulture(row.culture));
        EXPECT_EQ(RunCmd(second, "link ?" + link), "") << "nothing left out of " << link;
        const std::optional<Entry> opened = Shown(second, row.figure);
        ASSERT_TRUE(opened) << link;
        // The inputs are compared as texts, so it is not enough for the number to survive. Its
        // decimal mark must come back in the form the culture uses.
        EXPECT_EQ(opened->inputs, solved->inputs);
        EXPECT_EQ(opened->unit, solved->unit);
        EXPECT_EQ(opened->results, solved->results);
        // Writing the link again from the reopened solve must give the same text, so a link that
        // is passed on repeatedly does not change on the way.
        EXPECT_EQ(LinkFromEntry(*opened, second.engine().culture()), link);
    }
}

// The link of the second triangle names it (t=2) and reopens with it shown;
// a link without t, as links were before, opens the first.
TEST(OpenLink, ASecondTrianglesLinkReopensWithItShownAndAnOldLinkWithTheFirst) {
    std::string link;
    std::optional<Entry> solved;
    {
        Player first(WithCulture("invariant"));
        RunCmd(first, "call CALCULAR.QuitarTutorialFinal");
        RunCmd(first, "call GestorCanvas.ActivarCanvasTrianguloEscaleno");
        // Two sides and an angle that is not between them, which two triangles fit. With a = 2, b
        // = 1.5 and 30 degrees between a and c, side c solves c² - 3.4641c + 1.75 = 0, so c is
        // 1.732051 + 1.118034 = 2.850085 or 1.732051 - 1.118034 = 0.614017. The last press
        // switches to the second.
        for (const char* c :
             {"set CalcularEscaleno.ladoA 2", "set CalcularEscaleno.ladoB 1.5", "set CalcularEscaleno.anguloAlpha 30",
              "press BotonCalcularEscaleno", "press BotonVerSegundoTriangulo"})
            RunCmd(first, c);
        solved = Shown(first, "scalene");
        ASSERT_TRUE(solved);
        link = LinkFromEntry(*solved, first.engine().culture());
    }
    EXPECT_EQ(link, "f=scalene&a=2&b=1.5&alpha=30&u=deg&t=2");
    // Cutting the last four characters removes exactly "&t=2". What is left is the same triangle
    // data without a choice, and it must open with the longer side c.
    const struct {
        std::string query;
        const char* shown;  // verSegundoTriangulo
        const char* c;      // side c as the shown triangle has it
    } rows[] = {{link, "true", "0.614017"}, {link.substr(0, link.size() - 4), "false", "2.850085"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.query);
        Player second(WithCulture("invariant"));
        EXPECT_EQ(RunCmd(second, "link ?" + row.query), "") << "nothing left out";
        EXPECT_EQ(RunCmd(second, "get CalcularEscaleno.verSegundoTriangulo"), row.shown);
        const std::optional<Entry> opened = Shown(second, "scalene");
        ASSERT_TRUE(opened);
        // Comparing the whole pair checks the key along with the text, so a change in the order of
        // the results fails here instead of comparing a different side.
        EXPECT_EQ(opened->results[2], (std::pair<std::string, std::string>{"c", row.c}));
        EXPECT_EQ(LinkFromEntry(*opened, second.engine().culture()), row.query);
        // The saved solve is that of the second triangle, so its results can only be expected from
        // the link that still names it.
        if (row.query == link) {
            EXPECT_EQ(opened->results, solved->results);
        }
    }
}

// A value typed with more digits than a link holds (π to 34 digits) reopens
// as the float the screen read, so every result reads as it did.
TEST(OpenLink, AValueTooLongForALinkReopensWithTheSameResults) {
    const std::string pi = "3.141592653589793238462643383279503";
    const struct {
        const char* field;
        const char* key;  // its result, which shows the text in the field
    } rows[] = {{"ladoR", "r"}, {"ladoD", "d"}};
    // The results worked out from the typed value.
    const auto solvedFrom = [](const Entry& e, const char* key) {
        NamedTexts out;
        for (const auto& r : e.results)
            if (r.first != key) out.push_back(r);
        return out;
    };
    // Both ways of giving the circle are tried, since either the radius or the diameter may be the
    // long value.
    for (const auto& [field, key] : rows) {
        SCOPED_TRACE(field);
        std::string link, area;
        std::optional<Entry> solved;
        {
            Player first(WithCulture("invariant"));
            RunCmd(first, "call CALCULAR.QuitarTutorialFinal");
            RunCmd(first, "call GestorCanvas.ActivarCanvasCirculo");
            RunCmd(first, "set CalcularCirculo." + std::string(field) + " " + pi);
            RunCmd(first, "press BotonCalcularCirculo");
            // The area is taken as the text on screen, so the comparison below covers the digits a
            // user sees.
            area = RunCmd(first, "get CalcularCirculo.area");
            solved = Shown(first, "circle");
            ASSERT_TRUE(solved);
            link = LinkFromEntry(*solved, first.engine().culture());
        }
        Player second(WithCulture("invariant"));
        EXPECT_EQ(RunCmd(second, "link ?" + link), "") << link;
        EXPECT_EQ(RunCmd(second, "get CalcularCirculo.area"), area) << link;
        const std::optional<Entry> opened = Shown(second, "circle");
        ASSERT_TRUE(opened) << link;
        EXPECT_EQ(solvedFrom(*opened, key), solvedFrom(*solved, key)) << link;
    }
}

// Numbers in a link are written with a dot in every culture, and each player turns them into its
// own marks. The side found is sqrt(6.4² + 4.8²) = sqrt(64) = 8 in both. Had the French field
// received "6.4" unchanged, the text check would fail.
TEST(OpenLink, ALinkReadsTheSameInAnotherCulture) {
    Player en(WithCulture("en-US"));
    RunCmd(en, "link ?f=compact&a=6.4&b=4.8&u=deg");
    EXPECT_EQ(RunCmd(en, "get CalcularRectangulo.ladoA"), "\"6.4\"");
    Player fr(WithCulture("fr-FR"));
    RunCmd(fr, "link ?f=compact&a=6.4&b=4.8&u=deg");
    EXPECT_EQ(RunCmd(fr, "get CalcularRectangulo.ladoA"), "\"6,4\"");
    EXPECT_EQ(RunCmd(fr, "get CalcularRectangulo.calculado"), "true");
    EXPECT_EQ(RunCmd(fr, "get CalcularRectangulo.resultadoD"), "\"8\"");
}

TEST(HostileLinks, OpenInTheAppWithWhatIsValidAndANoticeOfTheRest) {
    // Long enough to pass the size limit for a link. The row using it expects even the valid a and
    // b to be ignored, because a link that is too long is refused as a whole.
    const std::string pad(3000, 'x');
    std::string manyParts = "f=right&a=3&b=4";
    // With f, a and b this makes 40 parts. The notice names 6 keys and counts 24 more, 30 in all
    // and fewer than the 37 unknown ones, because the parts beyond the limit share a single entry.
    for (int i = 1; i <= 37; ++i) manyParts += "&k" + std::to_string(i) + "=1";
    // Each row gives the query, the notice and the fields to look at afterwards. A key is shown
    // with its unusual characters replaced by '?' and cut to 24 characters, which is why the image
    // tag ends at "alert". A key that fails to decode does not use up its name: in the ellipse row
    // a=%ZZ is dropped and the later a=5 is still taken.
    const struct {
        std::string query;
        std::string notice;  // English; "" for none
        // Targets with the exact text the get command prints: strings come in quotes, booleans
        // without. An empty field is therefore a pair of quotes, not an empty answer.
        std::vector<std::pair<std::string, std::string>> gets;
    } rows[] = {
        {"?f=right&x=1&b=abc&a=3",
         "Some parts of the link were left out: x (unknown), b (not a number)",
         {{"CALCULAR.ladoA", "\"3\""}, {"CALCULAR.ladoB", "\"\""}, {"CALCULAR.calculado", "false"}}},
        {"?f=right&a=%3Cscript%3Ealert(1)%3C%2Fscript%3E&b=4",
         "Some parts of the link were left out: a (not a number)",
         {{"CALCULAR.ladoA", "\"\""}, {"CALCULAR.ladoB", "\"4\""}}},
        {"?f=right&%3Cimg%20src%3Dx%20onerror%3Dalert(1)%3E=1&a=3&b=4",
         "Some parts of the link were left out: ?img?src?x?onerror?alert (unknown)",
         {{"CALCULAR.ladoC", "\"5\""}, {"CALCULAR.calculado", "true"}}},
        {"?f=right&a=1e999&b=0x10&c=5&alpha=30",
         "Some parts of the link were left out: a (not a number), b (not a number)",
         {{"CALCULAR.ladoC", "\"5\""}, {"CALCULAR.calculado", "true"}}},
        {"?f=right&a=3&a=4&b=4&u=grad",
         "Some parts of the link were left out: a (given twice), u (unknown unit)",
         {{"CALCULAR.ladoA", "\"3\""}, {"CALCULAR.calculado", "true"}}},
        {"?f=circle&r=2&u=deg&f=right",
         "Some parts of the link were left out: u (unknown), f (given twice)",
         {{"CalcularCirculo.ladoR", "\"2\""}, {"CalcularCirculo.calculado", "true"}}},
        {"?f=triangle&a=3",
         "Some parts of the link were left out: f (unknown figure), a (no known figure)",
         {{"CALCULAR.ladoA", "\"\""}, {"GestorCanvas.canvasTrianguloRectangulo", "true"}}},
        {"?f=right&a=3&b=4&pad=" + pad,
         "Some parts of the link were left out: the link is too long",
         {{"CALCULAR.ladoA", "\"\""}, {"CALCULAR.calculado", "false"}}},
        {"?" + manyParts,
         "Some parts of the link were left out: k1 (unknown), k2 (unknown), k3 (unknown), k4 (unknown), k5 "
         "(unknown), k6 (unknown) and 24 more",
         {{"CALCULAR.calculado", "true"}}},
        {"?f=scalene&a=2&b=1.5&alpha=30&t=3",
         "Some parts of the link were left out: t (no such triangle)",
         {{"CalcularEscaleno.verSegundoTriangulo", "false"}, {"CalcularEscaleno.calculado", "true"}}},
        {"?f=scalene&a=3&b=4&c=5&t=2",
         "Some parts of the link were left out: t (no such triangle)",
         {{"CalcularEscaleno.verSegundoTriangulo", "false"}, {"CalcularEscaleno.calculado", "true"}}},
        {"?f=circle&r=2&t=2",
         "Some parts of the link were left out: t (unknown)",
         {{"CalcularCirculo.calculado", "true"}}},
        {"?f=ellipse&a=%ZZ&b=3&a=5",
         "Some parts of the link were left out: a (badly encoded)",
         {{"CalcularElipse.semiejeA", "\"5\""}, {"CalcularElipse.calculado", "true"}}},
        // Not result links: left alone.
        {"", "", {{"CALCULAR.ladoA", "\"\""}, {"GestorCanvas.canvasTrianguloRectangulo", "true"}}},
        {"?utm_source=news&a=3", "", {{"CALCULAR.ladoA", "\"\""}}},
    };
    for (const auto& row : rows) {
        // Cut to 80 characters because one of the queries has 3000 characters of padding.
        SCOPED_TRACE(row.query.substr(0, 80));
        // A new player for each row, so a value or a solved screen left by one link cannot make
        // the next row pass.
        Player player(test::MemoryOptions());
        RunCmd(player, "call CALCULAR.QuitarTutorialFinal");
        // Dumping the query as a JSON string keeps it one argument, even when it is empty or has
        // characters the command line would treat specially. The notice comes back quoted in the
        // same way, except that no notice prints nothing at all.
        const std::string said = RunCmd(player, "link " + nlohmann::json(row.query).dump());
        EXPECT_EQ(said, row.notice.empty() ? "" : nlohmann::json(row.notice).dump());
        for (const auto& [target, value] : row.gets) EXPECT_EQ(RunCmd(player, "get " + target), value) << target;
        // A bad link is an expected input: it may cause a notice, but it must not leave an error
        // on the log.
        EXPECT_EQ(RunCmd(player, "log").find("error"), std::string::npos);
    }
}

TEST(OpenLink, TheNoticeIsInTheInterfacesLanguage) {
    // The list is built by hand, so this part checks only the wording and needs neither a link nor
    // a player.
    const std::vector<Dropped> dropped{{"x", DropReason::UnknownKey}, {"b", DropReason::NotANumber}};
    EXPECT_EQ(LinkNotice(dropped, 14),
              "Certaines parties du lien ont été ignorées\u00A0: x (inconnu), b (pas un nombre)");
    EXPECT_EQ(LinkNotice(dropped, 28), "Algumas partes do link foram ignoradas: x (desconhecido), b (não é um número)");
    EXPECT_EQ(LinkNotice(dropped, 34), "Algunas partes del enlace se omitieron: x (desconocido), b (no es un número)");
    // A language with no wording of its own falls back to English.
    EXPECT_EQ(LinkNotice(dropped, 15), "Some parts of the link were left out: x (unknown), b (not a number)");
    // With nothing dropped there is no notice, not even the opening words. Callers can take an
    // empty text to mean that the whole link was used.
    EXPECT_EQ(LinkNotice({}, 10), "");
    Player fr(WithCulture("fr-FR", 14));
    // The query is given without its leading '?', which is accepted as well.
    EXPECT_EQ(RunCmd(fr, "link f=right&a=3&b=4&x=1"),
              nlohmann::json("Certaines parties du lien ont été ignorées\u00A0: x (inconnu)").dump());
}

}  // namespace
}  // namespace orv::history
