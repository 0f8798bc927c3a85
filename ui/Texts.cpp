/*
 * Keeps the text language for the UI thread in one file-wide value and loads every text from the
 * executable's string tables in it, falling back to US English for any text that table lacks.
 * ChooseUserLanguage picks a tag among the languages whose tables hold the welcome text, then
 * UseLanguage accepts a tag only if its table holds that text and otherwise resets to English. The
 * row-based functions find a row's text ids from the row's position in the layout tables.
 */
#include "Texts.h"

#include "core/UILanguage.h"
#include "framework/UILanguage.h"

#include <cassert>

namespace ui {

namespace {

// Default-constructed, this is US English, the fallback language for every text.
struct Language {
    std::wstring tag = kEnglish;
    LANGID id = MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);
};
// Everything runs on the UI thread.
Language current;

HMODULE Module() {
    return ::GetModuleHandleW(nullptr);
}

size_t Index(const layout::ButtonLayout& button) {
    // The row's offset within kButtons indexes the parallel kButtonTexts table; a row from
    // anywhere else fails the assert.
    const size_t i = static_cast<size_t>(&button - layout::kButtons);
    assert(i < std::size(layout::kButtons) && "a row of the launcher's button table");
    return i;
}

} // namespace

void ChooseUserLanguage() {
    const std::wstring tag = core::ChooseLanguage(fw::UserUILanguages(), TextLanguages(), kEnglish);
    UseLanguage(tag);
    fw::PreferThreadUILanguage(current.tag);
}

void UseLanguage(const std::wstring& tag) {
    const LANGID id = fw::LanguageOfTag(tag);
    // The welcome text is the probe: a language whose table lacks it counts as not held, so
    // current falls back to English.
    if (id != 0 && !fw::LoadStringIn(Module(), layout::kWelcomeText, id).empty())
        current = {tag, id};
    else
        current = {};
}

const std::wstring& TextLanguage() {
    return current.tag;
}

std::vector<std::wstring> TextLanguages() {
    return fw::StringTableLanguages(Module(), layout::kWelcomeText);
}

std::wstring LoadText(int id) {
    std::wstring text = fw::LoadStringIn(Module(), static_cast<UINT>(id), current.id);
    // Retries in English only when the current language is not English already.
    if (text.empty() && current.id != Language{}.id)
        text = fw::LoadStringIn(Module(), static_cast<UINT>(id), Language{}.id);
    return text;
}

std::wstring LoadText(int id, const std::wstring& argument) {
    std::wstring text = LoadText(id);
    // Only the first "%1" is replaced.
    if (const size_t at = text.find(L"%1"); at != std::wstring::npos)
        text.replace(at, 2, argument);
    return text;
}

std::wstring WelcomeText() {
    return LoadText(layout::kWelcomeText);
}

std::wstring HoverText(const layout::ButtonLayout& button) {
    const int id = layout::kButtonTexts[Index(button)].hover;
    return id ? LoadText(id) : std::wstring();
}

std::wstring MenuCaption(const layout::MenuEntryLayout& entry) {
    const size_t i = static_cast<size_t>(&entry - layout::kMenuEntries);
    assert(i < std::size(layout::kMenuEntries) && "a row of the launcher's menu table");
    const int id = layout::kMenuEntryTexts[i];
    return id ? LoadText(id) : std::wstring(entry.caption);
}

std::wstring ButtonName(const layout::ButtonLayout& button) {
    return LoadText(layout::kButtonTexts[Index(button)].word);
}

std::wstring ButtonWord(const layout::ButtonLayout& button) {
    // English pictures already carry their own words, so nothing is lettered over them.
    if (current.id == Language{}.id || button.kind == layout::ButtonKind::Title)
        return {};
    return ButtonName(button);
}

} // namespace ui
