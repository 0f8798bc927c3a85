// Writes the launcher's layout facts (ui/LauncherLayout.h) as JSON, for the end-to-end tests
// and the benchmark drivers, which are written in Python.
//   orvalis_layoutjson <output.json>
#include "ui/CaptionBands.h"
#include "ui/LauncherLayout.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace {

using namespace ui::layout;

// Emits a JSON string literal, escaping only quotes and backslashes: a\b becomes "a\\b". A null
// pointer becomes the bare literal null, so absent fields such as hoverText print as null, not as
// an empty string.
std::string Quoted(const char* text) {
    if (!text) {
        return "null";
    }
    std::string out = "\"";
    for (const char* p = text; *p; ++p) {
        if (*p == '"' || *p == '\\') {
            out += '\\';
        }
        out += *p;
    }
    return out + "\"";
}

// Writes the four bounds fields as one single-line object, in the order left, top, width, height.
std::string BoundsJson(const Bounds& b) {
    std::ostringstream out;
    out << "{\"left\": " << b.left << ", \"top\": " << b.top << ", \"width\": " << b.width
        << ", \"height\": " << b.height << "}";
    return out.str();
}

const char* KindName(ButtonKind kind) {
    // Any kind other than Title and Large is printed as "bottom".
    return kind == ButtonKind::Title ? "title" : kind == ButtonKind::Large ? "large" : "bottom";
}

// Builds the whole document in one stream with a fixed key order. In each array the separator goes
// before each item, newline first and ",\n" after that, so no trailing comma appears; an empty
// array prints as "[" then a newline and "  ]".
std::string LayoutJson() {
    std::ostringstream out;
    out << "{\n";
    out << "  \"windowText\": " << Quoted(kWindowText) << ",\n";
    out << "  \"clientWidth\": " << kClientWidth << ",\n";
    out << "  \"clientHeight\": " << kClientHeight << ",\n";
    out << "  \"skin\": {\"name\": " << Quoted(kSkin.name) << ", \"bounds\": " << BoundsJson(kSkin.bounds)
        << ", \"resource\": " << Quoted(kSkin.resource) << ", \"file\": " << Quoted(kSkin.file)
        << ", \"transparentColor\": " << kSkin.transparentColor << "},\n";
    out << "  \"infoLabels\": [";
    const char* separator = "\n";
    for (const LabelLayout& l : kInfoLabels) {
        out << separator << "    {\"name\": " << Quoted(l.name) << ", \"left\": " << l.left
            << ", \"top\": " << l.top << ", \"color\": " << l.color << "}";
        separator = ",\n";
    }
    out << "\n  ],\n";
    out << "  \"infoLabelHeight\": " << kInfoLabelHeight << ",\n";
    out << "  \"welcome\": " << Quoted(kWelcome) << ",\n";
    out << "  \"pressedFixedRows\": " << kPressedFixedRows << ",\n";
    out << "  \"buttons\": [";
    separator = "\n";
    for (const ButtonLayout& b : kButtons) {
        out << separator << "    {\"name\": " << Quoted(b.name) << ", \"bounds\": " << BoundsJson(b.bounds)
            << ", \"tabOrder\": " << b.tabOrder << ", \"kind\": \"" << KindName(b.kind) << "\""
            << ", \"accessibleName\": " << Quoted(b.accessibleName)
            << ", \"hoverText\": " << Quoted(b.hoverText) << ",\n     \"pictures\": {";
        // States without a picture are skipped. The separator starts empty, so a button with no
        // pictures gets "pictures": {}.
        const char* stateSeparator = "";
        for (PictureState s : kPictureStates) {
            if (!b.HasPicture(s)) {
                continue;
            }
            out << stateSeparator << "\"" << FileSuffix(s)
                << "\": {\"resource\": " << Quoted(b.PictureResource(s).c_str())
                << ", \"file\": " << Quoted(b.PictureFile(s).c_str()) << "}";
            stateSeparator = ", ";
        }
        out << "}";
        // The rows that a word of another language than the pictures' own is lettered over.
        if (const CaptionBandLayout* band = CaptionBand(b.name)) {
            out << ", \"captionBand\": {\"top\": " << band->top << ", \"bottom\": " << band->bottom << "}";
        }
        out << "}";
        separator = ",\n";
    }
    out << "\n  ],\n";
    out << "  \"menus\": [";
    separator = "\n";
    for (const ButtonLayout& b : kButtons) {
        // Only buttons whose action is a menu give an entry. The entry is named by the action's
        // target and carries the point that DropPoint returns for the button.
        if (b.action.kind != ActionKind::Menu) {
            continue;
        }
        const Point drop = DropPoint(b);
        const std::wstring_view menu = b.action.target;
        // The wide menu name is narrowed by copying each wchar_t into a char before quoting.
        out << separator << "    {\"name\": " << Quoted(std::string(menu.begin(), menu.end()).c_str())
            << ", \"button\": " << Quoted(b.name) << ", \"dropPoint\": {\"x\": " << drop.x
            << ", \"y\": " << drop.y << "}}";
        separator = ",\n";
    }
    out << "\n  ]\n}\n";
    return out.str();
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: orvalis_layoutjson <output.json>\n");
        return 2;
    }
    // The stream state is checked once after writing, so a file that failed to open and a failed
    // write both end with status 1. A wrong argument count ends with 2.
    std::ofstream file(argv[1], std::ios::binary | std::ios::trunc);
    file << LayoutJson();
    if (!file) {
        std::fprintf(stderr, "orvalis_layoutjson: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
