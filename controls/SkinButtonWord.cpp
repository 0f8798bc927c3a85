#include "SkinButtonWord.h"

#include "core/Scale.h"
#include "framework/Handles.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <cwchar>
#include <cwctype>
#include <map>
#include <tuple>
#include <utility>

namespace controls {

namespace {

constexpr wchar_t kTahoma[] = L"Tahoma";

// 8 points, the pictures' own lettering (11 pixels at 96 dpi), and the least a word may
// shrink to: 7 points, rounded up to whole pixels.
int NominalHeight(int dpi) noexcept {
    return core::ScaleLength(11, dpi);
}
int SmallestHeight(int dpi) noexcept {
    return (7 * dpi + 71) / 72;
}

fw::UniqueFont MakeFont(const std::wstring& face, int pixelHeight) {
    LOGFONTW lf{};
    lf.lfHeight = -pixelHeight;
    lf.lfWeight = FW_BOLD;
    lf.lfCharSet = DEFAULT_CHARSET;
    lf.lfOutPrecision = OUT_TT_PRECIS;
    // Grey levels, as the pictures' lettering has, whatever the desktop's smoothing says.
    lf.lfQuality = ANTIALIASED_QUALITY;
    std::wcsncpy(lf.lfFaceName, face.c_str(), LF_FACESIZE - 1);
    return fw::UniqueFont(::CreateFontIndirectW(&lf));
}

// A memory DC whose font is the given one while it lives.
class FontDC {
public:
    FontDC(const std::wstring& face, int pixelHeight)
        : dc_(::CreateCompatibleDC(nullptr)), font_(MakeFont(face, pixelHeight)),
          select_(dc_.get(), font_.get()) {}
    HDC get() const noexcept { return dc_.get(); }

private:
    fw::UniqueDC dc_;
    fw::UniqueFont font_;
    fw::ScopedSelect select_; // undone before the font and the DC go
};

// The font mapper gives some other family for a name it does not have: the face must be the
// one asked for, and hold a glyph for every character that shows.
bool HasEveryGlyph(const std::wstring& face, const std::wstring& text) {
    FontDC dc(face, 16);
    wchar_t got[LF_FACESIZE] = {};
    if (::GetTextFaceW(dc.get(), LF_FACESIZE, got) == 0 || ::_wcsicmp(got, face.c_str()) != 0)
        return false;
    std::vector<WORD> glyphs(text.size());
    if (text.empty() || ::GetGlyphIndicesW(dc.get(), text.c_str(), static_cast<int>(text.size()),
                                           glyphs.data(), GGI_MARK_NONEXISTING_GLYPHS) == GDI_ERROR)
        return text.empty();
    for (size_t i = 0; i < text.size(); ++i)
        if (glyphs[i] == 0xFFFF && !std::iswspace(text[i]))
            return false;
    return true;
}

enum class Script { Japanese, Korean, ChineseTraditional, ChineseSimplified, Other };

bool IsKana(wchar_t c) noexcept {
    return (c >= 0x3040 && c <= 0x30FF) || (c >= 0x31F0 && c <= 0x31FF) || (c >= 0xFF66 && c <= 0xFF9F);
}
bool IsHangul(wchar_t c) noexcept {
    return (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F);
}
bool IsHan(wchar_t c) noexcept {
    return (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0xF900 && c <= 0xFAFF);
}
bool IsIdeographic(wchar_t c) noexcept {
    return IsKana(c) || IsHangul(c) || IsHan(c) || (c >= 0x3000 && c <= 0x303F) ||
           (c >= 0xFF00 && c <= 0xFFEF);
}

Script ScriptOf(const std::wstring& word, LANGID language) {
    bool han = false;
    for (wchar_t c : word) {
        if (IsKana(c))
            return Script::Japanese;
        if (IsHangul(c))
            return Script::Korean;
        han = han || IsHan(c);
    }
    if (!han)
        return Script::Other;
    // Han characters alone are written differently in each of these languages.
    if (language == 0)
        language = ::GetThreadUILanguage();
    switch (PRIMARYLANGID(language)) {
    case LANG_JAPANESE:
        return Script::Japanese;
    case LANG_KOREAN:
        return Script::Korean;
    case LANG_CHINESE:
        return SUBLANGID(language) == SUBLANG_CHINESE_SIMPLIFIED ||
                       SUBLANGID(language) == SUBLANG_CHINESE_SINGAPORE
                   ? Script::ChineseSimplified
                   : Script::ChineseTraditional;
    default:
        return Script::ChineseSimplified;
    }
}

// The system's interface fonts of a script, newest first, and the character set that a font
// of that script declares.
struct ScriptFonts {
    BYTE charset;
    std::vector<std::wstring> faces;
};
ScriptFonts FontsOf(Script script) {
    switch (script) {
    case Script::Japanese:
        return {SHIFTJIS_CHARSET, {L"Yu Gothic UI", L"Meiryo UI", L"MS UI Gothic", L"Meiryo", L"MS PGothic"}};
    case Script::Korean:
        return {HANGUL_CHARSET, {L"Malgun Gothic", L"Gulim"}};
    case Script::ChineseTraditional:
        return {CHINESEBIG5_CHARSET, {L"Microsoft JhengHei UI", L"Microsoft JhengHei", L"PMingLiU"}};
    case Script::ChineseSimplified:
        return {GB2312_CHARSET, {L"Microsoft YaHei UI", L"Microsoft YaHei", L"SimSun"}};
    case Script::Other:
        break;
    }
    return {DEFAULT_CHARSET, {}};
}

int CALLBACK CollectFamily(const LOGFONTW* lf, const TEXTMETRICW*, DWORD type, LPARAM data) {
    auto& faces = *reinterpret_cast<std::vector<std::wstring>*>(data);
    // Vertical-writing faces ("@...") lie on their side; bitmap fonts do not scale.
    if ((type & TRUETYPE_FONTTYPE) && lf->lfFaceName[0] != L'@' &&
        std::find(faces.begin(), faces.end(), lf->lfFaceName) == faces.end())
        faces.emplace_back(lf->lfFaceName);
    return 1;
}

// Every scalable family installed that declares the character set, in the system's order.
std::vector<std::wstring> FamiliesOf(BYTE charset) {
    std::vector<std::wstring> faces;
    fw::UniqueDC dc(::CreateCompatibleDC(nullptr));
    LOGFONTW lf{};
    lf.lfCharSet = charset;
    ::EnumFontFamiliesExW(dc.get(), &lf, CollectFamily, reinterpret_cast<LPARAM>(&faces), 0);
    return faces;
}

// Where a line may break: after a space (which goes), after a slash or a hyphen, and between
// two ideographic characters (not before a prolonged sound mark or a small kana).
std::vector<std::pair<std::wstring, std::wstring>> LineBreaks(const std::wstring& word) {
    std::vector<std::pair<std::wstring, std::wstring>> breaks;
    auto trimmed = [](std::wstring s) {
        while (!s.empty() && s.back() == L' ')
            s.pop_back();
        while (!s.empty() && s.front() == L' ')
            s.erase(s.begin());
        return s;
    };
    auto add = [&](size_t firstEnd, size_t secondStart) {
        std::wstring a = trimmed(word.substr(0, firstEnd)), b = trimmed(word.substr(secondStart));
        if (!a.empty() && !b.empty())
            breaks.emplace_back(std::move(a), std::move(b));
    };
    constexpr std::wstring_view kNoBreakBefore =
        L"\u30FC\u3041\u3043\u3045\u3047\u3049\u3063\u3083\u3085\u3087"
        L"\u30A1\u30A3\u30A5\u30A7\u30A9\u30C3\u30E3\u30E5\u30E7\u3001\u3002";
    for (size_t i = 1; i < word.size(); ++i) {
        const wchar_t before = word[i - 1], at = word[i];
        if (at == L' ')
            add(i, i + 1);
        else if ((before == L'/' || before == L'-') && at != L' ')
            add(i, i);
        else if (IsIdeographic(before) && IsIdeographic(at) &&
                 kNoBreakBefore.find(at) == std::wstring_view::npos)
            add(i, i);
    }
    return breaks;
}

// A first line that ends in a word of one or two letters after a space.
bool EndsInShortWord(const std::wstring& line) {
    const size_t space = line.rfind(L' ');
    return space != std::wstring::npos && line.size() - space - 1 <= 2;
}

int LineWidth(HDC dc, const std::wstring& line) {
    SIZE size{};
    ::GetTextExtentPoint32W(dc, line.c_str(), static_cast<int>(line.size()), &size);
    return size.cx;
}

// The height of a capital above the baseline: where a line's centre lies.
double CapHeight(HDC dc, int pixelHeight) {
    GLYPHMETRICS gm{};
    const MAT2 identity{{0, 1}, {0, 0}, {0, 0}, {0, 1}};
    if (::GetGlyphOutlineW(dc, L'H', GGO_METRICS, &gm, 0, nullptr, &identity) != GDI_ERROR &&
        gm.gmBlackBoxY > 0)
        return gm.gmptGlyphOrigin.y;
    return 0.727 * pixelHeight;
}

// Text is set four times as large and each 4 x 4 block of it averaged: grey levels as the
// pictures' lettering has, whatever the system does at small sizes (crisp embedded bitmaps,
// or no smoothing at the sizes where a font asks for none).
constexpr int kSuper = 4;

// Some lines rendered: grey levels over an area around the picture, so that ink beyond the
// picture is seen too.
struct Rendering {
    int left = 0, top = 0, width = 0, height = 0; // the area, picture coordinates
    std::vector<std::uint8_t> levels;             // width x height
    RECT ink{};                                   // where a level is not 0; empty when nothing is

    std::uint8_t Level(int x, int y) const noexcept {
        const int mx = x - left, my = y - top;
        if (mx < 0 || my < 0 || mx >= width || my >= height)
            return 0;
        return levels[static_cast<size_t>(my) * width + mx];
    }
};

// The pictures' lettering has stems 2 pixels wide at 8 points (2/11 of the em). A Tahoma Bold
// whose outlines are lighter than that (some systems carry one that is bold only in its small
// bitmaps) is thickened to it, sideways, as the pictures' lettering was: the extra width in
// pixels of the rendering kSuper times as large. Other scripts keep their fonts' own weight.
int Thickening(const std::wstring& face, int superHeight) {
    if (face != kTahoma)
        return 0;
    // The system's fonts do not change while the program runs; only the user interface thread letters.
    static std::map<int, int> known;
    if (const auto found = known.find(superHeight); found != known.end())
        return found->second;
    // The stem of an "l" across the middle of its height.
    const int size = superHeight * 2;
    fw::Bitmap glyph(size, size, 24);
    FontDC dc(face, superHeight);
    {
        fw::ScopedSelect bitmap(dc.get(), glyph.Handle());
        ::SetBkMode(dc.get(), TRANSPARENT);
        ::SetTextColor(dc.get(), RGB(255, 255, 255));
        ::SetTextAlign(dc.get(), TA_BASELINE | TA_LEFT | TA_NOUPDATECP);
        ::ExtTextOutW(dc.get(), superHeight / 2, superHeight, 0, nullptr, L"l", 1, nullptr);
        ::GdiFlush();
    }
    int stem = 0;
    const std::uint8_t* row = glyph.Row(superHeight * 2 / 3);
    for (int x = 0; x < size; ++x)
        stem += row[x * 3 + 1] >= 128;
    const int wanted = (2 * superHeight + 5) / 11;
    return known[superHeight] = std::max(wanted - stem, 0);
}

// origins: each line's pen start on its baseline, in picture coordinates times kSuper.
Rendering Render(const std::wstring& face, int pixelHeight, const std::vector<std::wstring>& lines,
                 const std::vector<POINT>& origins, const RECT& area) {
    Rendering r;
    r.left = area.left;
    r.top = area.top;
    r.width = area.right - area.left;
    r.height = area.bottom - area.top;
    fw::Bitmap mask(r.width * kSuper, r.height * kSuper, 24); // white on black
    {
        FontDC dc(face, pixelHeight * kSuper);
        fw::ScopedSelect bitmap(dc.get(), mask.Handle());
        ::SetBkMode(dc.get(), TRANSPARENT);
        ::SetTextColor(dc.get(), RGB(255, 255, 255));
        ::SetTextAlign(dc.get(), TA_BASELINE | TA_LEFT | TA_NOUPDATECP);
        for (size_t i = 0; i < lines.size(); ++i)
            ::ExtTextOutW(dc.get(), origins[i].x - r.left * kSuper, origins[i].y - r.top * kSuper, 0, nullptr,
                          lines[i].c_str(), static_cast<UINT>(lines[i].size()), nullptr);
        ::GdiFlush();
    }
    // Thickened on both sides alike, so that the word keeps its centre.
    if (const int extra = Thickening(face, pixelHeight * kSuper)) {
        const int before = extra / 2;
        std::vector<std::uint8_t> source(static_cast<size_t>(mask.Width()));
        for (int y = 0; y < mask.Height(); ++y) {
            std::uint8_t* row = mask.Row(y);
            for (int x = 0; x < mask.Width(); ++x)
                source[x] = row[x * 3 + 1];
            for (int x = 0; x < mask.Width(); ++x) {
                std::uint8_t most = 0;
                for (int from = std::max(x - extra + before, 0);
                     from <= std::min(x + before, mask.Width() - 1); ++from)
                    most = std::max(most, source[from]);
                row[x * 3 + 1] = most;
            }
        }
    }
    r.levels.assign(static_cast<size_t>(r.width) * r.height, 0);
    r.ink = RECT{LONG_MAX, LONG_MAX, LONG_MIN, LONG_MIN};
    for (int y = 0; y < r.height; ++y)
        for (int x = 0; x < r.width; ++x) {
            unsigned sum = 0;
            for (int sy = 0; sy < kSuper; ++sy) {
                const std::uint8_t* row = mask.Row(y * kSuper + sy) + x * kSuper * 3;
                for (int sx = 0; sx < kSuper; ++sx)
                    sum += row[sx * 3 + 1];
            }
            const auto level = static_cast<std::uint8_t>((sum + kSuper * kSuper / 2) / (kSuper * kSuper));
            if (level == 0)
                continue;
            r.levels[static_cast<size_t>(y) * r.width + x] = level;
            r.ink.left = std::min<LONG>(r.ink.left, x + r.left);
            r.ink.top = std::min<LONG>(r.ink.top, y + r.top);
            r.ink.right = std::max<LONG>(r.ink.right, x + r.left + 1);
            r.ink.bottom = std::max<LONG>(r.ink.bottom, y + r.top + 1);
        }
    if (r.ink.left > r.ink.right)
        r.ink = RECT{};
    return r;
}

// Everything drawn in any state: the ink, its shadow below it, and both moved when pressed.
RECT DrawnArea(const RECT& ink, const TSkinWordStyle& style, int dpi) {
    if (::IsRectEmpty(&ink))
        return ink;
    const int px = core::ScaleLength(1, dpi);
    RECT all = ink;
    all.bottom += px;
    const int dx = style.pressedDx * px, dy = style.pressedDy * px;
    return RECT{std::min(all.left, all.left + dx), std::min(all.top, all.top + dy),
                std::max(all.right, all.right + dx), std::max(all.bottom, all.bottom + dy)};
}

struct Layout {
    TSkinWordFit fit;
    Rendering rendering;
};

// Lays out and renders one candidate; fit.fits says whether it stays within the ink area. A
// line wider than that area is not rendered at all unless it is the last resort.
Layout Candidate(const std::wstring& face, int pixelHeight, std::vector<std::wstring> lines,
                 const TSkinWordStyle& style, int dpi, bool lastResort = false) {
    auto px = [dpi](int length) { return core::ScaleLength(length, dpi); };
    const RECT allowed{px(style.inkLeft), px(style.inkTop), px(style.inkRight), px(style.inkBottom)};
    Layout l;
    l.fit.face = face;
    l.fit.pixelHeight = pixelHeight;
    l.fit.lines = std::move(lines);
    std::vector<POINT> origins;
    RECT area{};
    {
        FontDC dc(face, pixelHeight * kSuper);
        // The centre line of the pictures' own word: its baseline less half a Tahoma capital
        // at 8 points. Every face and size keeps it; two lines keep the middle of the ink
        // area between them. Baselines lie on whole pixels, as the pictures' do.
        double centre;
        {
            FontDC tahoma(kTahoma, NominalHeight(dpi) * kSuper);
            centre =
                px(style.baseline) - CapHeight(tahoma.get(), NominalHeight(dpi) * kSuper) / (2.0 * kSuper);
        }
        const double cap = CapHeight(dc.get(), pixelHeight * kSuper) / kSuper;
        const size_t n = l.fit.lines.size();
        const double step = std::round(pixelHeight * 12.0 / 11.0);
        if (n > 1)
            centre = (allowed.top + allowed.bottom) / 2.0 - step * static_cast<double>(n - 1) / 2;
        const double centreX = style.centreX2 * dpi / (2.0 * core::kDesignDpi);
        for (size_t i = 0; i < n; ++i) {
            const int width = LineWidth(dc.get(), l.fit.lines[i]);
            if (width > (allowed.right - allowed.left) * kSuper && !lastResort)
                return l; // too wide: fits stays false
            const long baseline = std::lround(centre + step * static_cast<double>(i) + cap / 2);
            origins.push_back(POINT{std::lround(centreX * kSuper) - width / 2, baseline * kSuper});
            // Rendered only around the lines: a glyph's ink leaves its advance and its em by
            // less than the em.
            const RECT line{origins.back().x / kSuper - pixelHeight, baseline - 2 * pixelHeight,
                            (origins.back().x + width) / kSuper + pixelHeight, baseline + pixelHeight};
            ::UnionRect(&area, &area, &line);
        }
    }
    l.rendering = Render(face, pixelHeight, l.fit.lines, origins, area);
    l.fit.ink = DrawnArea(l.rendering.ink, style, dpi);
    RECT inside{};
    ::IntersectRect(&inside, &l.fit.ink, &allowed);
    l.fit.fits = !::IsRectEmpty(&l.fit.ink) && ::EqualRect(&inside, &l.fit.ink);
    return l;
}

Layout LayOutWord(const std::wstring& word, LANGID language, const TSkinWordStyle& style, int dpi) {
    const std::wstring face = WordFontFace(word, language);
    const int largest = NominalHeight(dpi), smallest = std::min(SmallestHeight(dpi), largest);
    for (int h = largest; h >= smallest; --h) {
        Layout l = Candidate(face, h, {word}, style, dpi);
        if (l.fit.fits)
            return l;
    }
    if (style.maxLines >= 2) {
        auto breaks = LineBreaks(word);
        for (int h = largest; h >= smallest; --h) {
            // A short word ("de", "z", "с") goes with the line after it, as typesetters keep it;
            // among the other breaks, the most even first.
            FontDC dc(face, h);
            std::vector<std::tuple<bool, int, size_t>> order;
            for (size_t i = 0; i < breaks.size(); ++i)
                order.emplace_back(
                    EndsInShortWord(breaks[i].first),
                    std::max(LineWidth(dc.get(), breaks[i].first), LineWidth(dc.get(), breaks[i].second)), i);
            std::sort(order.begin(), order.end());
            for (const auto& [shortWord, width, i] : order) {
                Layout l = Candidate(face, h, {breaks[i].first, breaks[i].second}, style, dpi);
                if (l.fit.fits)
                    return l;
            }
        }
    }
    return Candidate(face, smallest, {word}, style, dpi, true);
}

void Blend(std::uint8_t* pixel, COLORREF c, unsigned alpha) noexcept {
    // Blue, green, red in memory; alpha of 255 * 255.
    const unsigned channels[3] = {GetBValue(c), GetGValue(c), GetRValue(c)};
    for (int i = 0; i < 3; ++i)
        pixel[i] =
            static_cast<std::uint8_t>((pixel[i] * (65025u - alpha) + channels[i] * alpha + 32512u) / 65025u);
}

} // namespace

std::wstring WordFontFace(const std::wstring& word, LANGID language) {
    if (HasEveryGlyph(kTahoma, word))
        return kTahoma;
    const ScriptFonts fonts = FontsOf(ScriptOf(word, language));
    for (const std::wstring& face : fonts.faces)
        if (HasEveryGlyph(face, word))
            return face;
    // Not one of Windows' own: any family of the script that can write the word.
    if (fonts.charset != DEFAULT_CHARSET)
        for (const std::wstring& face : FamiliesOf(fonts.charset))
            if (HasEveryGlyph(face, word))
                return face;
    return kTahoma;
}

TSkinWordFit FitWord(const std::wstring& word, LANGID language, const TSkinWordStyle& style, int dpi) {
    return LayOutWord(word, language, style, dpi).fit;
}

TSkinWordLettering::TSkinWordLettering(const std::wstring& word, LANGID language, const TSkinWordStyle& style,
                                       int dpi, int pictureWidth)
    : style_(style), dpi_(dpi), width_(pictureWidth) {
    Layout l = LayOutWord(word, language, style, dpi);
    fit_ = std::move(l.fit);
    top_ = core::ScaleLength(style.bandTop, dpi);
    height_ = std::max(core::ScaleLength(style.bandBottom, dpi) - top_, 0);
    coverage_.resize(static_cast<size_t>(width_) * height_);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            coverage_[static_cast<size_t>(y) * width_ + x] = l.rendering.Level(x, top_ + y);
}

void TSkinWordLettering::Letter(fw::Bitmap& picture, const fw::Bitmap& band, TSkinWordState state) const {
    if (picture.Empty() || band.Empty() || picture.BitsPerPixel() != band.BitsPerPixel())
        return;
    const int bytes = picture.BitsPerPixel() / 8;
    const int rows = std::min({band.Height(), height_, picture.Height() - top_});
    const int cols = std::min({band.Width(), width_, picture.Width()});
    if (rows <= 0 || cols <= 0)
        return;
    ::GdiFlush(); // the pixels may still be the target of queued drawing
    for (int y = 0; y < rows; ++y)
        std::memcpy(picture.Row(top_ + y), band.Row(y), static_cast<size_t>(cols) * bytes);
    const int px = core::ScaleLength(1, dpi_);
    const int dx = state == TSkinWordState::Pressed ? style_.pressedDx * px : 0;
    const int dy = state == TSkinWordState::Pressed ? style_.pressedDy * px : 0;
    auto level = [&](int x, int y) -> unsigned {
        return x < 0 || y < 0 || x >= width_ || y >= height_ ? 0
                                                             : coverage_[static_cast<size_t>(y) * width_ + x];
    };
    const COLORREF ink = fw::ColorToRGB(style_.ink), shadow = fw::ColorToRGB(style_.shadow);
    const unsigned shadowAlpha = static_cast<unsigned>(std::clamp(style_.shadowAlpha, 0, 255));
    for (int y = 0; y < rows; ++y) {
        std::uint8_t* row = picture.Row(top_ + y);
        for (int x = 0; x < cols; ++x) {
            // The shadow first, one pixel below, then the ink over it.
            if (const unsigned s = level(x - dx, y - dy - px))
                Blend(row + x * bytes, shadow, s * shadowAlpha);
            if (const unsigned a = level(x - dx, y - dy))
                Blend(row + x * bytes, ink, a * 255);
        }
    }
}

} // namespace controls
