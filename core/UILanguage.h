// Which of the languages the program's texts are written in a user gets: the first of the
// user's display languages, in their order, that one of them serves.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace core {

// The strings of a list the system hands over as one buffer: each ends in a NUL, and an
// empty one (or the buffer's end) ends the list.
std::vector<std::wstring> SplitMultiString(std::wstring_view buffer);

// The language of `offered` for the first of `preferred` that one serves: by its full tag
// ("de-DE", case ignored), else by its primary language ("pt-PT" gets the first offered "pt-"
// tag, "pt-BR"). `fallback` when none serves any of them.
std::wstring ChooseLanguage(const std::vector<std::wstring>& preferred,
                            const std::vector<std::wstring>& offered, const std::wstring& fallback);

} // namespace core
