// Texts that the front-ends show themselves (not part of the scene), in the
// interface's four languages: anything else falls back to English.
#pragma once

namespace orv {

// The notice after a text went to the clipboard instead of a share sheet.
const char* CopiedNotice(int language);
// The accessible name of the side menu's button (drawn as three bars).
const char* MenuButtonName(int language);
// The language's tag for documents ("en", "fr", "pt", "es").
const char* LanguageTag(int language);

}  // namespace orv
