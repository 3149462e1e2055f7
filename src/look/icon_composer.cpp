/*
 * Builds an icon by following names through text tables: the key's row gives a frame, a school and
 * a glyph, the school's row gives four colours, and the glyph's row gives an outline path. Compose
 * then layers the glyph over the frame in one SVG. The tables are loaded together under a lock on
 * the first call and never change afterwards, while a frame's file is read again for each icon
 * that uses it.
 */
#include "look/icon_composer.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace quorvane {
namespace {

constexpr std::string_view kInk = "#2E1B1A";
constexpr float kIconSize = 64.0f;
constexpr float kGlyphBox = 512.0f;

/// How a glyph sits in a frame, in the icon's units.
struct Frame {
    std::string_view name;
    float glyphSize;
    float glyphCentreY = kIconSize / 2;
    float outline = 1.7f;
    /// Buffs keep their frames' green and red, which is all that tells them apart at board size.
    bool takesSchoolBackdrop = true;
};

// Listed in kFrames too, so that FrameNamed finds "none" like the others; DrawFrame then draws
// nothing for it and reads no file.
constexpr Frame kNoFrame{.name = "none", .glyphSize = 56, .outline = 3.2f};
constexpr std::array kFrames{
    kNoFrame,
    Frame{.name = "active", .glyphSize = 40},
    Frame{.name = "passive", .glyphSize = 37},
    Frame{.name = "rune", .glyphSize = 38},
    Frame{.name = "buff", .glyphSize = 39, .glyphCentreY = 36, .takesSchoolBackdrop = false},
    Frame{.name = "debuff", .glyphSize = 39, .glyphCentreY = 28, .takesSchoolBackdrop = false},
};

struct Gradient {
    std::string top;
    std::string bottom;
};

/// Rows by their first word; each holds the rest of its line.
using Table = std::map<std::string, std::string, std::less<>>;

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path);
    if (!file) throw std::runtime_error(fmt::format("Cannot read {}", path.string()));
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The rest of a line keeps its leading space, which stream reads skip and SVG path data allows. A
// row whose first word starts with "#" is a comment, and of two rows with the same name the first
// one stays.
Table ReadTable(const std::filesystem::path& path) {
    Table table;
    std::istringstream text(ReadFile(path));
    for (std::string name, rest; text >> name && std::getline(text, rest);) {
        if (!name.starts_with('#')) table.emplace(name, rest);
    }
    return table;
}

const std::string& Row(const Table& table, std::string_view kind, std::string_view name) {
    const auto row = table.find(name);
    if (row == table.end()) throw std::runtime_error(fmt::format("Unknown {} \"{}\"", kind, name));
    return row->second;
}

// The result refers to the constant table, so it stays valid after the call.
const Frame& FrameNamed(std::string_view name) {
    const auto frame = std::ranges::find(kFrames, name, &Frame::name);
    if (frame == kFrames.end()) throw std::runtime_error(fmt::format("Unknown icon frame \"{}\"", name));
    return *frame;
}

// The height is in the units of the shape being filled, and the colours blend between a tenth and
// nine tenths of it: from 6.4 to 57.6 for a height of 64.
std::string DefineGradient(std::string_view id, const Gradient& colours, float height) {
    return fmt::format(
        R"(<defs><linearGradient id="{}" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="{}">)"
        R"(<stop offset="0.1" stop-color="{}"/><stop offset="0.9" stop-color="{}"/></linearGradient></defs>)",
        id, height, colours.top, colours.bottom);
}

/// What a frame's file draws. Its only definition is the backdrop's gradient "f", which a school replaces.
std::string DrawFrame(const std::filesystem::path& assets, const Frame& frame, const Gradient& backdrop) {
    if (frame.name == kNoFrame.name) return {};
    const std::string svg = ReadFile(assets / "ui" / fmt::format("frame-{}.svg", frame.name));
    // Starting at the first group leaves out the file's own gradient, so that "f" is not defined
    // twice once the school's is put in front. The other frames start at their definitions and
    // keep them.
    const size_t start = svg.find(frame.takesSchoolBackdrop ? "<g " : "<defs>");
    const size_t end = svg.rfind("</svg>");
    // A start tag that is not found gives npos, the largest value, so it is caught here as well.
    if (start >= end) throw std::runtime_error(fmt::format("Malformed icon frame \"{}\"", frame.name));
    const std::string drawing = svg.substr(start, end - start);
    return frame.takesSchoolBackdrop ? DefineGradient("f", backdrop, kIconSize) + drawing : drawing;
}

/// The ink goes under the fill, so that the outline never eats into thin strokes.
std::string DrawGlyph(std::string_view path, const Frame& frame, const Gradient& colours) {
    // For the "active" frame the scale is 40 / 512 = 0.078125 and the group moves to (12, 12). The
    // stroke is divided by the scale because it is scaled again when drawn: 2 * 1.7 / 0.078125 =
    // 43.52, which shows as 3.4. Half of that lies under the fill, leaving an outline of 1.7.
    const float scale = frame.glyphSize / kGlyphBox;
    return DefineGradient("glyph", colours, kGlyphBox) +
           fmt::format(
               R"svg(<g transform="translate({0} {1}) scale({2})">)svg"
               R"svg(<path d="{3}" fill="{4}" stroke="{4}" stroke-width="{5}" stroke-linejoin="round"/>)svg"
               R"svg(<path d="{3}" fill="url(#glyph)"/></g>)svg",
               (kIconSize - frame.glyphSize) / 2, frame.glyphCentreY - frame.glyphSize / 2, scale, path, kInk,
               2 * frame.outline / scale);
}

}  // namespace

struct IconComposer::Tables {
    Table icons;
    Table schools;
    Table glyphs;
};

IconComposer::IconComposer(std::filesystem::path assets, std::filesystem::path builtAssets)
    : assets_(std::move(assets)), builtAssets_(std::move(builtAssets)) {}

// Defined here because unique_ptr needs the complete Tables to delete it.
IconComposer::~IconComposer() = default;

std::string IconComposer::Compose(std::string_view key) const {
    const Tables& tables = LoadedTables();
    std::string frameName, school, glyph;
    // A word missing from the row leaves its string empty, and the lookup of an empty name then
    // throws.
    std::istringstream(Row(tables.icons, "icon", key)) >> frameName >> school >> glyph;
    Gradient backdrop, glyphColours;
    std::istringstream(Row(tables.schools, "icon school", school)) >> backdrop.top >> backdrop.bottom >>
        glyphColours.top >> glyphColours.bottom;

    const Frame& frame = FrameNamed(frameName);
    return fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{0}" viewBox="0 0 {0} {0}">{1}{2}</svg>)",
        kIconSize, DrawFrame(assets_, frame, backdrop),
        DrawGlyph(Row(tables.glyphs, "glyph", glyph), frame, glyphColours));
}

// Threads that arrive during the first load wait for it. The reference may be used after the lock
// is released, since tables_ is never replaced once set.
const IconComposer::Tables& IconComposer::LoadedTables() const {
    const std::lock_guard lock(loading_);
    if (!tables_) {
        Tables tables{.icons = ReadTable(assets_ / "icons/icons.txt"),
                      .schools = ReadTable(assets_ / "icons/schools.txt"),
                      .glyphs = ReadTable(assets_ / "icons/shapes.txt")};
        // merge takes only names that are not there yet, so an outline in shapes.txt wins over a
        // built one of the same name.
        tables.glyphs.merge(ReadTable(builtAssets_ / "glyphs.txt"));
        // Set only after every table has been read: if a read throws, tables_ stays null and the
        // next call tries again.
        tables_ = std::make_unique<const Tables>(std::move(tables));
    }
    return *tables_;
}

}  // namespace quorvane
