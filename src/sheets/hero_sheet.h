/// What the hero sheets of the camp and the journey have in common.
#pragma once

#include "sheets/property_block.h"
#include "sheets/skill_rows.h"

namespace quorvane {

/// Where a full-size sheet lies on `screen`: clear of the journey's header and bottom bar.
Place SheetPlace(const Node& screen);

/// A hero standing on a stone, as large as fits.
class HeroStand final : public Node {
public:
    explicit HeroStand(NodeInit init);

    void Set(SpriteList frames) { body_.sprite = frames[0]; }

private:
    Image& body_;
};

/// From the top of a sheet: the hero beside the properties, the skills, and a strip left to the owner.
struct HeroSheetBody {
    /// `roomBelowStand` is kept free under the hero, at the bottom of `areaStand`.
    HeroSheetBody(Panel& sheet, float footerHeight, float roomBelowStand = 0);

    Node& areaStand;
    HeroStand& stand;
    PropertyBlock& areaProperty;
    SkillBlock& areaSkill;
    Node& footer;
};

}  // namespace quorvane
