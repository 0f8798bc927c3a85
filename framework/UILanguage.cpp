/*
 * Reads the user's preferred display languages, lists the languages whose string-table block holds
 * a given text, and loads a text from one language's block only, walking the block's
 * length-prefixed entries itself. It also sets the current thread's preferred UI language.
 */
#include "UILanguage.h"

#include "core/UILanguage.h"

namespace fw {

namespace {

// A string table holds its texts in blocks of sixteen; the block's resource name is its number + 1.
LPCWSTR StringBlock(UINT id) {
    // Text 35 lies in block 3 (35 / 16 = 2, plus 1), as entry 35 % 16 = 3.
    return MAKEINTRESOURCEW(id / 16 + 1);
}

// Returning TRUE keeps the enumeration going; a language with no locale name is skipped.
BOOL CALLBACK AddLanguage(HMODULE, LPCWSTR, LPCWSTR, WORD language, LONG_PTR param) {
    wchar_t tag[LOCALE_NAME_MAX_LENGTH] = {};
    if (::LCIDToLocaleName(MAKELCID(language, SORT_DEFAULT), tag, LOCALE_NAME_MAX_LENGTH, 0) > 0)
        reinterpret_cast<std::vector<std::wstring>*>(param)->push_back(tag);
    return TRUE;
}

} // namespace

std::vector<std::wstring> UserUILanguages() {
    ULONG count = 0, size = 0;
    // The first call only asks for the size in characters; failure or a size of 0 yields no
    // languages.
    if (!::GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, nullptr, &size) || size == 0)
        return {};
    std::wstring buffer(size, L'\0');
    if (!::GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, buffer.data(), &size))
        return {};
    return core::SplitMultiString(buffer);
}

std::vector<std::wstring> StringTableLanguages(HMODULE module, UINT id) {
    std::vector<std::wstring> tags;
    ::EnumResourceLanguagesW(module, MAKEINTRESOURCEW(6) /* RT_STRING */, StringBlock(id), &AddLanguage,
                             reinterpret_cast<LONG_PTR>(&tags));
    return tags;
}

LANGID LanguageOfTag(const std::wstring& tag) {
    return LANGIDFROMLCID(::LocaleNameToLCID(tag.c_str(), 0));
}

std::wstring LoadStringIn(HMODULE module, UINT id, LANGID language) {
    HRSRC found = ::FindResourceExW(module, MAKEINTRESOURCEW(6), StringBlock(id), language);
    HGLOBAL loaded = found ? ::LoadResource(module, found) : nullptr;
    const auto* entry = loaded ? static_cast<const WCHAR*>(::LockResource(loaded)) : nullptr;
    if (!entry)
        return {};
    // The walk stops at the resource's size, so a short or damaged block yields an empty text.
    const DWORD bytes = ::SizeofResource(module, found);
    const WCHAR* const end = entry + bytes / sizeof(WCHAR);
    // Each of the block's sixteen texts is its length, then that many characters.
    for (UINT i = 0; i < id % 16; ++i) {
        if (entry >= end)
            return {};
        // An empty entry is a single zero length word, so it advances by one.
        entry += 1 + *entry;
    }
    // The chosen text must also fit before the end.
    if (entry >= end || entry + 1 + *entry > end)
        return {};
    return std::wstring(entry + 1, *entry);
}

void PreferThreadUILanguage(const std::wstring& tag) {
    // The list ends with an empty string.
    std::wstring list = tag;
    // One null ends the tag and the second ends the list.
    list.push_back(L'\0');
    list.push_back(L'\0');
    ULONG count = 0;
    ::SetThreadPreferredUILanguages(MUI_LANGUAGE_NAME, list.data(), &count);
}

} // namespace fw
