// The user's display languages and the string tables of the program's resources, one per
// language: which languages they hold, and a text of exactly one of them.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace fw {

// The user's preferred display languages, most preferred first ("de-DE", "en-US").
std::vector<std::wstring> UserUILanguages();

// The languages (as tags) whose string table holds the text `id` in the module.
std::vector<std::wstring> StringTableLanguages(HMODULE module, UINT id);

// The language of a tag the resources use ("pt-BR"); 0 when the system knows none.
LANGID LanguageOfTag(const std::wstring& tag);

// The text `id` of the string table of exactly that language; empty when it has none. Not
// LoadString, which picks a language of its own.
std::wstring LoadStringIn(HMODULE module, UINT id, LANGID language);

// Makes the thread's own resource loading and what the system shows for it (its message
// boxes, the common controls' texts) follow that language first.
void PreferThreadUILanguage(const std::wstring& tag);

} // namespace fw
