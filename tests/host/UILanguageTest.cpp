/*
 * Tests how ChooseLanguage picks a UI language from the user's ordered preferences among the
 * offered tags, with a fallback when none is served. Also tests how SplitMultiString turns a
 * NUL-separated list into tags.
 */
#include "core/UILanguage.h"

#include <gtest/gtest.h>

using core::ChooseLanguage;
using core::SplitMultiString;

namespace {

using Tags = std::vector<std::wstring>;

const Tags kOffered = {L"en-US", L"de-DE", L"fr-FR", L"es-ES", L"it-IT",
                       L"pt-BR", L"pl-PL", L"ru-RU", L"ja-JP", L"zh-CN"};

// Every test offers the same ten tags and falls back to en-US.
std::wstring Choose(const Tags& preferred) {
    return ChooseLanguage(preferred, kOffered, L"en-US");
}

TEST(UILanguage, TheFirstPreferredLanguageServedWinsByItsTagThenByItsPrimaryLanguage) {
    EXPECT_EQ(Choose({L"de-DE"}), L"de-DE");
    EXPECT_EQ(Choose({L"ja-jp"}), L"ja-JP") << "case is ignored";
    // Portugal's Portuguese gets the Brazilian texts; Austria's German the German ones.
    EXPECT_EQ(Choose({L"pt-PT"}), L"pt-BR");
    EXPECT_EQ(Choose({L"de-AT", L"fr-FR"}), L"de-DE")
        << "the primary match of the first beats a full match of the second";
    EXPECT_EQ(Choose({L"sv-SE", L"fi-FI", L"pl-PL"}), L"pl-PL") << "languages not offered are passed over";
    EXPECT_EQ(Choose({L"en-GB", L"de-DE"}), L"en-US") << "English first is English";
    EXPECT_EQ(Choose({L"zh"}), L"zh-CN") << "a neutral tag";
    // A tag with a script part still matches by its primary language, zh.
    EXPECT_EQ(Choose({L"zh-Hans-CN"}), L"zh-CN");
}

TEST(UILanguage, NoLanguageServedGivesTheFallback) {
    EXPECT_EQ(Choose({L"sv-SE", L"nl-NL"}), L"en-US");
    EXPECT_EQ(Choose({}), L"en-US");
    EXPECT_EQ(Choose({L"", L"-"}), L"en-US")
        << "nor does an empty tag or a lone dash match a primary language";
    EXPECT_EQ(ChooseLanguage({L"de-DE"}, {}, L"en-US"), L"en-US");
}

TEST(UILanguage, TheSystemsListIsSplitAtItsNuls) {
    using namespace std::string_view_literals;
    // The list is split at each NUL and stops at the empty string that the doubled NUL makes.
    EXPECT_EQ(SplitMultiString(L"de-DE\0en-US\0\0"sv), (Tags{L"de-DE", L"en-US"}));
    EXPECT_EQ(SplitMultiString(L"ja-JP"sv), (Tags{L"ja-JP"})) << "a buffer that ends without its NULs";
    EXPECT_EQ(SplitMultiString(L"\0de-DE\0\0"sv), Tags{}) << "an empty string ends the list";
    EXPECT_EQ(SplitMultiString(L""sv), Tags{});
}

} // namespace
