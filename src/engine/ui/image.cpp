/*
 * Turns pictures and plain rectangles into draw list entries, skipping those with no opacity.
 */
#include "engine/ui/image.h"

namespace quorvane {

void Image::Draw(const Placement& placement, DrawList& list) const {
    // A natural fit is drawn even in an empty rectangle, since it is placed by a point.
    if (!sprite || color.a <= 0 || (fit != ImageFit::Natural && placement.rect.Empty())) return;
    const SpriteShape shape{sprite, fit, placement.rect.At(pivot), placement.scale.y * sliceScale};
    list.push_back({shape, placement.rect, placement.clip, placement.tint * color});
}

void Solid::Draw(const Placement& placement, DrawList& list) const {
    if (color.a > 0) list.push_back({SolidShape{}, placement.rect, placement.clip, placement.tint * color});
}

}  // namespace quorvane
