// The texts the launcher and the About dialog show, in the user's language: the string table
// of that language in the resources (resources/lang/), English where it lacks a text. The
// language is chosen once at start-up and holds for the UI thread.
#pragma once

#include "LauncherLayout.h"

#include <string>
#include <vector>

namespace ui {

inline constexpr wchar_t kEnglish[] = L"en-US";

// The user's first display language that the resources hold, else English; the thread's
// resource loading and the system's parts of the windows follow it too.
void ChooseUserLanguage();
// The texts from now on in that language; one the resources do not hold gives English.
void UseLanguage(const std::wstring& tag);
// The language the texts are in ("de-DE"), and every language the resources hold.
const std::wstring& TextLanguage();
std::vector<std::wstring> TextLanguages();

// A text of the string tables in the texts' language; "%1" in it stands for `argument`.
std::wstring LoadText(int id);
std::wstring LoadText(int id, const std::wstring& argument);

// The launcher's texts by its rows.
std::wstring WelcomeText();
std::wstring HoverText(const layout::ButtonLayout& button); // empty: the button has none
std::wstring MenuCaption(const layout::MenuEntryLayout& entry);
// What a button is called: its picture's word; the title buttons by what they do.
std::wstring ButtonName(const layout::ButtonLayout& button);
// The word to draw on a button's picture in the texts' language; empty in English, whose
// pictures carry their words, and for the title buttons, which carry none.
std::wstring ButtonWord(const layout::ButtonLayout& button);

} // namespace ui
