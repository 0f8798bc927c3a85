// The string tables of resources/lang/ as files: the English one holds exactly the texts of the
// launcher's rows (which the layout's readers and the tests of the English launcher use), every
// language holds every text, and every menu of every language gives each entry its own key.
#include "core/Accelerator.h"
#include "ui/LauncherLayout.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using namespace ui::layout;

const fs::path kResources = fs::path(ORVALIS_SOURCE_DIR) / "resources";

// The sources' resources folder, from the path the build passes in as ORVALIS_SOURCE_DIR.
std::string ReadFile(const fs::path& path) {
    // Reads the whole file as raw bytes. A file that cannot be opened gives no text, so the tests
    // then find no names in it.
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::wstring FromUtf8(const std::string& s) {
    std::wstring out;
    for (size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        // The lead byte gives the length of the sequence. Below 0x80 it is one byte, below 0xE0
        // two, below 0xF0 three, otherwise four. The mask 0x3F >> extra keeps the lead byte's
        // payload bits. For example, C3 A9 has extra 1, so code = 0xC3 & 0x1F = 3, then (3 << 6) |
        // 0x29 = 0xE9.
        const int extra = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
        unsigned long code = extra == 0 ? c : c & (0x3F >> extra);
        // The bound stops a sequence cut short at the end of the string from reading past it. i
        // still moves on by 1 + extra, which ends the outer loop.
        for (int k = 1; k <= extra && i + k < s.size(); ++k) {
            code = (code << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        }
        out.push_back(static_cast<wchar_t>(code));
        i += 1 + extra;
    }
    return out;
}

// The numbers of the texts' names (TextIds.h).
std::map<int, std::string> TextNames() {
    std::map<int, std::string> names;
    const std::string header = ReadFile(kResources / "TextIds.h");
    const std::regex define(R"(#define (IDS_\w+) (\d+))");
    for (auto m = std::sregex_iterator(header.begin(), header.end(), define); m != std::sregex_iterator();
         ++m) {
        // Keyed by number: if two names share a number, the later name in the header wins.
        names[std::stoi((*m)[2])] = (*m)[1];
    }
    return names;
}

// One language's table: the texts by name, with the resource compiler's escapes read.
std::map<std::string, std::wstring> Table(const fs::path& file) {
    std::map<std::string, std::wstring> texts;
    const std::string script = ReadFile(file);
    // A name must follow a newline, so one on the file's very first line is not read. The text
    // runs to the next quote, so it cannot hold an escaped quote.
    const std::regex line(R"re(\n\s*(IDS_\w+)\s+"([^"]*)")re");
    for (auto m = std::sregex_iterator(script.begin(), script.end(), line); m != std::sregex_iterator();
         ++m) {
        std::string text = (*m)[2];
        // Only \r and \n are turned into their characters; any other escape stays as written.
        for (const auto& [escape, character] : {std::pair{"\\r", "\r"}, {"\\n", "\n"}}) {
            for (size_t at; (at = text.find(escape)) != std::string::npos;) {
                text.replace(at, 2, character);
            }
        }
        // A name that appears twice keeps its first text and is reported as a failure.
        EXPECT_TRUE(texts.emplace((*m)[1], FromUtf8(text)).second) << (*m)[1] << " twice in " << file;
    }
    return texts;
}

std::map<std::string, std::map<std::string, std::wstring>> Languages() {
    std::map<std::string, std::map<std::string, std::wstring>> languages;
    for (const auto& entry : fs::directory_iterator(kResources / "lang")) {
        if (entry.path().extension() == ".rc") {
            // Each .rc file is one language, keyed by the file's stem, such as "en-US".
            languages[entry.path().stem().string()] = Table(entry.path());
        }
    }
    return languages;
}

std::wstring Wide(const char* ascii) {
    // Widens byte by byte, which matches the layout's strings only while they are ASCII.
    return std::wstring(ascii, ascii + std::char_traits<char>::length(ascii));
}

TEST(LanguageFiles, TheEnglishTableHoldsTheTextsOfTheLaunchersRows) {
    const auto names = TextNames();
    const auto english = Table(kResources / "lang" / "en-US.rc");
    // A number with no name or no text yields "<missing N>", so the comparison shows what is
    // absent instead of throwing.
    auto text = [&](int id) {
        const auto name = names.find(id);
        const auto found = name == names.end() ? english.end() : english.find(name->second);
        return found == english.end() ? L"<missing " + std::to_wstring(id) + L">" : found->second;
    };
    EXPECT_EQ(text(kWelcomeText), Wide(kWelcome));
    for (size_t i = 0; i < std::size(kButtons); ++i) {
        // kButtonTexts runs parallel to kButtons, index for index.
        EXPECT_EQ(text(kButtonTexts[i].word), Wide(kButtons[i].accessibleName)) << kButtons[i].name;
        if (kButtons[i].hoverText) {
            EXPECT_EQ(text(kButtonTexts[i].hover), Wide(kButtons[i].hoverText)) << kButtons[i].name;
        }
    }
    for (size_t i = 0; i < std::size(kMenuEntries); ++i) {
        if (kMenuEntryTexts[i]) {
            EXPECT_EQ(text(kMenuEntryTexts[i]), kMenuEntries[i].caption);
        }
    }
}

TEST(LanguageFiles, EveryLanguageHasEveryTextAndEveryMenuEntryItsOwnKey) {
    const auto names = TextNames();
    const auto languages = Languages();
    // A fixed count, so adding or removing a language file must change it.
    ASSERT_EQ(languages.size(), 10u);
    const auto& english = languages.at("en-US");
    for (const auto& [tag, texts] : languages) {
        std::set<std::string> have, want;
        for (const auto& [name, text] : texts) {
            EXPECT_FALSE(text.empty()) << tag << " " << name;
            have.insert(name);
        }
        for (const auto& [id, name] : names) {
            want.insert(name);
        }
        // Every language must have exactly the names of TextIds.h, no fewer and no more.
        EXPECT_EQ(have, want) << tag;
        if (have != want) {
            // The menu checks below look texts up with at(), which would throw on a missing name.
            continue;
        }
        // Menu by menu, as the menu gives the keys when it opens.
        for (const ButtonLayout& button : kButtons) {
            if (button.action.kind != ActionKind::Menu) {
                continue;
            }
            std::vector<std::wstring> captions, englishCaptions;
            for (size_t i = 0; i < std::size(kMenuEntries); ++i) {
                if (kMenuEntryTexts[i] && std::wstring_view(kMenuEntries[i].menu) == button.action.target) {
                    captions.push_back(texts.at(names.at(kMenuEntryTexts[i])));
                    englishCaptions.push_back(english.at(names.at(kMenuEntryTexts[i])));
                }
            }
            // Keys are assigned per menu, among the entries shown together. Each entry must get a
            // nonzero key that no sibling shares.
            captions = core::AssignAccelerators(captions);
            englishCaptions = core::AssignAccelerators(englishCaptions);
            std::set<wchar_t> keys;
            for (size_t i = 0; i < captions.size(); ++i) {
                const wchar_t key = core::AcceleratorChar(captions[i]);
                EXPECT_NE(key, 0) << tag << ": no key for " << i << " of " << button.name;
                EXPECT_TRUE(keys.insert(key).second) << tag << ": a key twice in " << button.name;
                // Written as "(&A)" at the end, it is the English entry's key.
                const std::wstring& caption = captions[i];
                // In a caption such as "Brennen (&B)", the character four from the end is '(', so
                // the key was given in the English manner and must be the English key.
                if (caption.size() > 4 && caption.ends_with(L")") && caption[caption.size() - 4] == L'(') {
                    EXPECT_EQ(key, core::AcceleratorChar(englishCaptions[i])) << tag << " " << button.name;
                }
            }
        }
        // The dialog's two buttons do not share a key either.
        const wchar_t ok = core::AcceleratorChar(texts.at("IDS_ABOUT_OK"));
        // An OK button with no key clashes with nothing.
        EXPECT_TRUE(ok == 0 || ok != core::AcceleratorChar(texts.at("IDS_ABOUT_UPDATES"))) << tag;
    }
}

} // namespace
