/// The command that lays all figures, their frames and all icons out on three sheets, to be looked at.
#include <fmt/format.h>

#include <array>

#include "battle/character_animation.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/catalogues.h"
#include "look/theme.h"
#include "playtest/commands.h"
#include "playtest/game_run.h"

namespace quorvane::playtest {
namespace {

struct Kind {
    std::string_view name;
    Sprite portrait;
    SpriteList frames;
};

// These turn each entry of a catalogue into one array element, with the comma included. An entry
// `Ghoul` would become Kind{"Ghoul", SkinsManager::GhoulPortrait, SkinsManager::SkinsGhoul}, so a
// kind needs both of those names in SkinsManager.
#define QUORVANE_KIND(name) Kind{#name, SkinsManager::name##Portrait, SkinsManager::Skins##name},
#define QUORVANE_SKILL(name) SkillSpriteManager::name,
#define QUORVANE_BUFF(name) BuffSpriteManager::name,
#define QUORVANE_SHARED(name, file) VarsManager::name,
// Built from the catalogues, so a kind added there shows up on the sheets without a change here.
constexpr Kind kKinds[] = {QUORVANE_FIGURE_KINDS(QUORVANE_KIND) QUORVANE_TOTEM_KINDS(QUORVANE_KIND)};
constexpr Sprite kIcons[] = {QUORVANE_SKILL_ICONS(QUORVANE_SKILL) QUORVANE_BUFF_ICONS(QUORVANE_BUFF)
                                 QUORVANE_SHARED_PICTURES(QUORVANE_SHARED)};
#undef QUORVANE_KIND
#undef QUORVANE_SKILL
#undef QUORVANE_BUFF
#undef QUORVANE_SHARED

/// A blade, a bow, a staff, and those that are not people.
constexpr SpriteList kAnimated[] = {SkinsManager::SkinsTieji, SkinsManager::SkinsStandardArcher,
                                    SkinsManager::SkinsStandardMage, SkinsManager::SkinsGhoul,
                                    SkinsManager::SkinsPuppet};
constexpr std::pair<AnimationStatus, const char*> kAnimations[] = {{AnimationStatus::Idle, "idle"},
                                                                   {AnimationStatus::Running, "run"},
                                                                   {AnimationStatus::Attacking, "attack"},
                                                                   {AnimationStatus::Defending, "defend"},
                                                                   {AnimationStatus::BeHitting, "be hit"}};
constexpr std::array kFacings{Direction::Down, Direction::Left, Direction::Right, Direction::Up};

/// A sheet is laid out in pixels.
constexpr Vec2 kSheetSize{1920, 3200};
constexpr Color kGrass = Rgb(0x8DBB5E);
constexpr float kCaptionHeight = 24;

/// Hands out the cells of a sheet, row by row.
class Cells {
public:
    // The width follows from the columns: 6 of them give cells 320 wide, 10 give 192 and 20 give
    // 96.
    Cells(Node& sheet, int columns, float height)
        : sheet_(sheet), columns_(columns), size_{kSheetSize.x / static_cast<float>(columns), height} {}

    // Adds the next cell with its caption and answers it for the caller to fill. Throws `Fault`
    // when the cell would not fit on the sheet.
    Node& Next(std::string_view caption) {
        const int row = count_ / columns_;
        // Y falls towards the bottom, hence the negative row. With 6 columns and a height of 264,
        // the eighth cell has `count_` 7, so row 1 and column 1, and its corner is at 320, -264.
        // `row` must be worked out before `count_` goes up.
        const Vec2 corner = size_ * Vec2{static_cast<float>(count_++ % columns_), static_cast<float>(-row)};
        // Compares the cell's lower edge with the sheet. At a height of 264, twelve rows take 3168
        // of the 3200 pixels and a thirteenth throws, so 72 figures fit.
        if (size_.y - corner.y > kSheetSize.y) throw Fault("the sheet is full");
        Node& cell = sheet_.Add("Cell", {Anchor::kTopLeft, corner, size_});
        cell.Add<Label>("Caption", {Anchor::kBottom, {}, {size_.x, kCaptionHeight}},
                        Style::kOnParchment.Colored(Palette::kInk).OneLine(), std::string(caption));
        return cell;
    }

private:
    Node& sheet_;
    int columns_;
    Vec2 size_;
    int count_ = 0;
};

void AddFigure(Node& cell, Sprite frame, float x, float scale) {
    // Stands the figure just above the caption, so frames of different heights share one ground
    // line.
    const Place feet{Anchor::kBottom, {x, kCaptionHeight + 14}};
    cell.Add<Image>("Figure", feet, frame, ImageFit::Natural).scale = {scale, scale};
}

void DrawFigures(Node& sheet) {
    Cells cells(sheet, 6, 264);
    for (const Kind& kind : kKinds) {
        Node& cell = cells.Next(kind.name);
        // The same frame is drawn twice, enlarged and at its natural size.
        AddFigure(cell, kind.frames[0], -60, 1.6f);
        AddFigure(cell, kind.frames[0], 90, 1);
        cell.Add<Image>("Portrait", {Anchor::kTopRight, {-38, -24}, {64, 64}}, kind.portrait);
    }
}

void DrawFrames(Node& sheet) {
    Cells cells(sheet, 20, 150);
    for (const SpriteList frames : kAnimated) {
        const NormalCharacterAnimationServiceImpl animator(frames, {});
        for (const Direction facing : kFacings) {
            for (const auto& [status, caption] : kAnimations) {
                // The frames come from the animator that the battle code defines, so the sheet
                // shows its choice of frames for a status and a facing, not the raw order of the
                // list.
                for (const Sprite frame : animator.FramesOf(status, facing))
                    AddFigure(cells.Next(caption), frame, 0, 1);
            }
        }
    }
    for (const Kind& kind : kKinds) {
        // Kinds are told apart by their number of frames alone. One with as many as the first
        // animated list is passed over; the others have their frames laid out in raw order under
        // the caption "totem".
        if (kind.frames.count == kAnimated[0].count) continue;
        for (int frame = 0; frame < kind.frames.count; ++frame)
            AddFigure(cells.Next("totem"), kind.frames[frame], 0, 1);
    }
}

void DrawIcons(Node& sheet) {
    Cells cells(sheet, 10, 144);
    for (const Sprite icon : kIcons) {
        // Drops the part of the key up to the first slash. Without a slash, `npos + 1` wraps to 0
        // and the whole key is the caption.
        cells.Next(icon.key.substr(icon.key.find('/') + 1))
            .Add<Image>("Icon", {Anchor::kTop, {0, -14}, {100, 100}}, icon);
    }
}

// Makes a new run for the sheet, so nothing of the last drawing is left in the scene. The run must
// come first, since it is its scene that `Scene::Current` is asked for.
void SaveSheet(void (*draw)(Node&), const std::filesystem::path& file, Tally& tally) {
    GameRun run({.host = {.width = static_cast<int>(kSheetSize.x), .height = static_cast<int>(kSheetSize.y)}},
                tally);
    Node& sheet = Scene::Current().Root().Add<Solid>("Sheet", {.size = kSheetSize}, kGrass);
    // The sheet is laid out 1920 units wide, while the scene is `kScreenWidth` wide. This scale
    // makes the two match, so that one unit of the layout is one pixel of the picture.
    sheet.scale = Vec2{1, 1} * (kScreenWidth / kSheetSize.x);
    draw(sheet);
    std::filesystem::create_directories(file.parent_path());
    run.host.SavePng(file);
    // Raises the error of a picture that could not be read.
    run.Step();
}

}  // namespace

void RunSheets(Arguments& arguments, Tally& tally) {
    const std::filesystem::path folder = arguments.TakeOperand("the folder");
    arguments.Finish();
    // The three sheets are one attempt. If drawing the frames throws, figures.png is already
    // written, but neither frames.png nor icons.png is.
    tally.Attempt(fmt::format("sheets {}", folder.string()), [&] {
        SaveSheet(DrawFigures, folder / "figures.png", tally);
        SaveSheet(DrawFrames, folder / "frames.png", tally);
        SaveSheet(DrawIcons, folder / "icons.png", tally);
    });
}

}  // namespace quorvane::playtest
