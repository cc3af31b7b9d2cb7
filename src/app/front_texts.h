// Texts that the front-ends show themselves (not part of the scene), in the
// interface's four languages: anything else falls back to English.
#pragma once

#include <string>

namespace orv {

// The notice after a text went to the clipboard instead of a share sheet.
const char* CopiedNotice(int language);
// The notice after a result value or a formula sheet was copied.
const char* CopyNotice(int language);
// The accessible name of a result value that copies itself when activated:
// "Copy Side c = 5" ("Copy 5" without a label).
std::string CopyValueName(int language, const std::string& label, const std::string& value);
// The accessible name of the side menu's button (drawn as three bars).
const char* MenuButtonName(int language);
// The language's tag for documents ("en", "fr", "pt", "es").
const char* LanguageTag(int language);

}  // namespace orv
