/*
 * Matches the user's preferred language tags against the offered ones. ASCII letters are compared
 * without case, and a full-tag match is tried before a match on the part before the first '-' or
 * '_'.
 */
#include "UILanguage.h"

#include <algorithm>

namespace core {
namespace {

wchar_t LowerAscii(wchar_t c) {
    return (c >= L'A' && c <= L'Z') ? static_cast<wchar_t>(c - L'A' + L'a') : c;
}

bool SameTag(std::wstring_view a, std::wstring_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](wchar_t x, wchar_t y) {
               return LowerAscii(x) == LowerAscii(y);
           });
}

// "pt" of "pt-PT"; locale names of the C runtime write "pt_PT".
std::wstring_view PrimaryLanguage(std::wstring_view tag) {
    // With no separator, find_first_of gives npos and the whole tag is kept.
    return tag.substr(0, tag.find_first_of(L"-_"));
}

} // namespace

std::vector<std::wstring> SplitMultiString(std::wstring_view buffer) {
    std::vector<std::wstring> strings;
    while (!buffer.empty() && buffer.front() != L'\0') {
        // A last string without its NUL runs to the buffer's end.
        const size_t end = std::min(buffer.find(L'\0'), buffer.size());
        strings.emplace_back(buffer.substr(0, end));
        buffer.remove_prefix(std::min(end + 1, buffer.size()));
    }
    return strings;
}

std::wstring ChooseLanguage(const std::vector<std::wstring>& preferred,
                            const std::vector<std::wstring>& offered, const std::wstring& fallback) {
    // Each preferred tag tries every offered tag in full before any primary language, and an
    // earlier preferred tag wins over a later tag's exact match.
    for (const std::wstring& wanted : preferred) {
        if (wanted.empty()) {
            continue;
        }
        for (const std::wstring& tag : offered) {
            if (SameTag(tag, wanted)) {
                return tag;
            }
        }
        for (const std::wstring& tag : offered) {
            if (SameTag(PrimaryLanguage(tag), PrimaryLanguage(wanted))) {
                return tag;
            }
        }
    }
    return fallback;
}

} // namespace core
