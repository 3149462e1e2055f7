/*
 * Builds a table of caption and value labels from a list of entries, then writes to the labels by
 * entry name. The constructor lays out the stripes and fields once; later calls only change texts.
 * The hero block is such a table with a fixed list of entries, and its `Set` writes every value in
 * it.
 */
#include "sheets/property_block.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "sheets/grid.h"

namespace quorvane {
namespace {

constexpr Vec2 kMargin{9, 4};
constexpr float kColumnGap = 14;
/// A long value shrinks rather than run into a caption of two characters.
constexpr Vec2 kCaptionRoom{33, 0};
constexpr Color kStripe = Palette::kCream.WithAlpha(0.06f);

// The order here is the order on screen, two entries to a row. `PropertyBlock::Set` uses the same
// names, so a renamed or removed entry makes it throw. The energy caption is empty because it
// depends on the hero's energy type.
constexpr PropertyTable::Entry kHeroEntries[] = {
    {"TxtHP", "生命"},  {"TxtEnergy", "", "TxtEnergyType"},
    {"TxtStr", "攻击"}, {"TxtMag", "法伤"},
    {"TxtHel", "治疗"}, {"TxtSpd", "速度"},
    {"TxtDef", "防御"}, {"TxtMgr", "魔抗"},
    {"TxtAgi", "命中"}, {"TxtCri", "暴击"},
    {"TxtCdb", "暴伤"}, {"TxtDod", "闪避"},
    {"TxtMov", "移动"}, {"TxtRange", "射程"},
    {"TxtDam", "伤害"}, {"TxtRuneCount", "符文槽"},
};

}  // namespace

std::string_view EnergyCaption(EnergyType type) { return type == EnergyType::Mana ? "魔法" : "怒气"; }

std::string_view MainPropertyCaption(MainProperty property) {
    // Indexed by the enum's numeric value, so the order must match `MainProperty`. A value beyond
    // the third throws `std::out_of_range`.
    constexpr std::array kCaptions{"攻击", "法伤", "治疗"};
    return kCaptions.at(static_cast<std::size_t>(property));
}

PropertyTable::PropertyTable(NodeInit init, std::span<const Entry> entries, int columns)
    : Image(std::move(init), Art::kInset) {
    // Rounded up, so that a last row that is not full still counts: 5 entries in 2 columns make 3
    // rows.
    const int rows = (static_cast<int>(entries.size()) + columns - 1) / columns;
    // One column with the same row count and vertical margin as the grid of fields, so each stripe
    // lines up with its row.
    const Grid stripes{.rows = rows, .margin = {3, kMargin.y}};
    for (int row = 1; row < rows; row += 2) Add<Solid>("Stripe", stripes.CellPlace(Size(), row), kStripe);

    const Grid grid{.columns = columns, .rows = rows, .gap = {kColumnGap, 0}, .margin = kMargin};
    for (const Entry& entry : entries) {
        // One field is stored per entry, so the number stored so far is the index of the next free
        // cell.
        const Place place = grid.CellPlace(Size(), static_cast<int>(fields_.size()));
        // Moved right and narrowed by the same 33, so the value still ends at the cell's right
        // edge.
        const Place valuePlace{place.anchor, place.position + kCaptionRoom, place.size - kCaptionRoom};
        fields_.push_back(
            {&Add<Label>(std::string(entry.captionName), place, Style::kCaption.Left().OneLine(),
                         std::string(entry.caption)),
             &Add<Label>(std::string(entry.name), valuePlace, Style::kOnInset.Right().OneLine())});
    }
}

void PropertyTable::SetValue(std::string_view entry, std::string text) {
    FieldOf(entry).value->text = std::move(text);
}

void PropertyTable::SetCaption(std::string_view entry, std::string_view caption) {
    FieldOf(entry).caption->text = caption;
}

const PropertyTable::Field& PropertyTable::FieldOf(std::string_view entry) const {
    // The value label's own name is the key, for captions too; `captionName` is not searched.
    const auto found =
        std::ranges::find_if(fields_, [&](const Field& field) { return field.value->name == entry; });
    if (found == fields_.end()) throw std::out_of_range(fmt::format("{} has no entry {}", name, entry));
    return *found;
}

PropertyBlock::PropertyBlock(NodeInit init) : PropertyTable(std::move(init), kHeroEntries, 2) {}

void PropertyBlock::Set(const Properties<int>& properties, EnergyType energyType, int runeSlots) {
    SetValue("TxtHP", properties.maxHP);
    SetCaption("TxtEnergy", EnergyCaption(energyType));
    SetValue("TxtEnergy", properties.maxEnergy);
    SetValue("TxtStr", properties.str);
    SetValue("TxtMag", properties.mag);
    SetValue("TxtHel", properties.hel);
    SetValue("TxtSpd", properties.spd);
    SetValue("TxtDef", properties.def);
    SetValue("TxtMgr", properties.mgr);
    SetValue("TxtAgi", properties.agi);
    SetValue("TxtCri", properties.cri);
    SetValue("TxtCdb", properties.cdb);
    SetValue("TxtDod", properties.dod);
    SetValue("TxtMov", properties.mov);
    SetValue("TxtRange", properties.range);
    SetValue("TxtDam", fmt::format("{}-{}", properties.lowerDam, properties.upperDam));
    SetValue("TxtRuneCount", runeSlots);
}

}  // namespace quorvane
