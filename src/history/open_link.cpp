#include "history/open_link.h"

#include "history/screen_solve.h"
#include "history/share_text.h"
#include "platform/engine.h"

namespace orv::history {

namespace {

int Known(int language) {
    return language == kFrench || language == kPortuguese || language == kSpanish ? language : kEnglish;
}

struct Words {
    int language;
    std::string_view intro;  // before the list
    std::string_view more;   // "and %n more", %n the count
    // By DropReason, in its order.
    std::string_view reasons[9];
};

constexpr Words kWords[] = {
    {kEnglish,
     "Some parts of the link were left out: ",
     "and %n more",
     {"the link is too long", "too many parts", "badly encoded", "no known figure", "unknown figure", "unknown",
      "given twice", "not a number", "unknown unit"}},
    {kFrench,
     "Certaines parties du lien ont été ignorées\u00A0: ",
     "et %n autres",
     {"le lien est trop long", "trop de parties", "mal encodé", "aucune figure connue", "figure inconnue", "inconnu",
      "donné deux fois", "pas un nombre", "unité inconnue"}},
    {kPortuguese,
     "Algumas partes do link foram ignoradas: ",
     "e mais %n",
     {"o link é longo demais", "partes demais", "mal codificado", "nenhuma figura conhecida", "figura desconhecida",
      "desconhecido", "repetido", "não é um número", "unidade desconhecida"}},
    {kSpanish,
     "Algunas partes del enlace se omitieron: ",
     "y %n más",
     {"el enlace es demasiado largo", "demasiadas partes", "mal codificado", "ninguna figura conocida",
      "figura desconocida", "desconocido", "repetido", "no es un número", "unidad desconocida"}},
};

const Words& WordsFor(int language) {
    for (const Words& w : kWords)
        if (w.language == Known(language)) return w;
    return kWords[0];
}

}  // namespace

bool NamesFigure(std::string_view query) {
    if (!query.empty() && query.front() == '?') query.remove_prefix(1);
    for (std::size_t pos = 0; pos <= query.size();) {
        std::size_t end = query.find('&', pos);
        if (end == std::string_view::npos) end = query.size();
        const std::string_view part = query.substr(pos, end - pos);
        if (part.substr(0, part.find('=')) == "f") return true;
        pos = end + 1;
    }
    return false;
}

std::string LinkNotice(const std::vector<Dropped>& dropped, int language) {
    if (dropped.empty()) return "";
    const Words& w = WordsFor(language);
    std::string out(w.intro);
    const std::size_t named = std::min(dropped.size(), kNoticeParts);
    for (std::size_t i = 0; i < named; ++i) {
        if (i) out += ", ";
        const std::string_view reason = w.reasons[static_cast<int>(dropped[i].reason)];
        if (dropped[i].key.empty())
            out += reason;
        else
            out += dropped[i].key + " (" + std::string(reason) + ")";
    }
    if (dropped.size() > named) {
        std::string more(w.more);
        more.replace(more.find("%n"), 2, std::to_string(dropped.size() - named));
        out += " " + more;
    }
    return out;
}

OpenedLink OpenLink(Engine& engine, std::string_view query, int language, GameObject* near) {
    OpenedLink out;
    if (!NamesFigure(query)) return out;
    const ParsedLink link = ParseLink(query);
    out.notice = LinkNotice(link.dropped, language);
    const FigureInfo* figure = link.figure.empty() ? nullptr : FindFigure(link.figure);
    if (!figure) return out;
    NamedTexts inputs;
    for (const auto& [key, number] : link.values)
        inputs.emplace_back(key, FieldTextFromLink(number, figure->reading, engine.culture()));
    std::string problem;
    const bool ran =
        engine.Guard("opening a result link", [&] { problem = OpenSolve(engine, *figure, inputs, link.unit, near); });
    if (ran && !problem.empty()) engine.log().Error("Could not open the link: " + problem);
    out.opened = ran && problem.empty();
    return out;
}

}  // namespace orv::history
