/// Tables of named values, and the one that shows all of a hero's properties.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "gamedata/properties.h"
#include "look/widgets.h"

namespace quorvane {

/// "魔法" or "怒气".
std::string_view EnergyCaption(EnergyType type);
/// "攻击", "法伤" or "治疗".
std::string_view MainPropertyCaption(MainProperty property);

/// Captions and values on a striped inset, filled row by row.
class PropertyTable : public Image {
public:
    struct Entry {
        std::string_view name;  ///< Of the value's label.
        std::string_view caption;
        std::string_view captionName = "TxtCaption";
    };

    PropertyTable(NodeInit init, std::span<const Entry> entries, int columns);

    /// These take an entry's name, and throw `std::out_of_range` for one that the table lacks.
    void SetValue(std::string_view entry, std::string text);
    void SetValue(std::string_view entry, int value) { SetValue(entry, std::to_string(value)); }
    void SetCaption(std::string_view entry, std::string_view caption);

private:
    struct Field {
        Label* caption;
        Label* value;
    };

    [[nodiscard]] const Field& FieldOf(std::string_view entry) const;

    std::vector<Field> fields_;
};

/// Two columns of eight rows, "TxtHP" to "TxtRuneCount". It needs to be about 260 wide and 170 high.
class PropertyBlock final : public PropertyTable {
public:
    explicit PropertyBlock(NodeInit init);

    /// Hit points and energy read as their maxima.
    void Set(const Properties<int>& properties, EnergyType energyType, int runeSlots);
};

}  // namespace quorvane
