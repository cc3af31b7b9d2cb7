/*
 * Looks up the front-ends' own short texts by language number, with no state; the plain notices,
 * names and tags are string literals, so callers may keep the pointers and must not free them.
 */
#include "app/front_texts.h"

#include "platform/system.h"

namespace orv {

const char* CopiedNotice(int language) {
    switch (language) {
        case lang::French: return "Copié dans le presse-papiers";
        case lang::Portuguese: return "Copiado para a área de transferência";
        case lang::Spanish: return "Copiado al portapapeles";
        default: return "Copied to clipboard";
    }
}

const char* CopyNotice(int language) {
    switch (language) {
        case lang::French: return "Copié";
        // Portuguese and Spanish share this word.
        case lang::Portuguese:
        case lang::Spanish: return "Copiado";
        default: return "Copied";
    }
}

std::string CopyValueName(int language, const std::string& label, const std::string& value) {
    std::string verb = "Copy";
    if (language == lang::French)
        verb = "Copier";
    else if (language == lang::Portuguese || language == lang::Spanish)
        verb = "Copiar";
    // The label and value go in as given, already in the caller's language: French with "c" and
    // "5" gives "Copier c = 5", and an empty label gives "Copier 5".
    return label.empty() ? verb + " " + value : verb + " " + label + " = " + value;
}

const char* MenuButtonName(int language) {
    return language == lang::Spanish ? "Menú" : "Menu";  // the same word in English, French and Portuguese
}

const char* LanguageTag(int language) {
    switch (language) {
        case lang::French: return "fr";
        case lang::Portuguese: return "pt";
        case lang::Spanish: return "es";
        default: return "en";
    }
}

}  // namespace orv
