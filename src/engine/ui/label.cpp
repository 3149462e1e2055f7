/*
 * Lays out a label's text on demand and keeps the result until text, style or box size changes.
 */
#include "engine/ui/label.h"

#include "engine/host.h"
#include "engine/text/text_layout.h"

namespace quorvane {

const TextBlock& Label::Block() const {
    const Vec2 box = Size();
    if (!laidOut_.block || laidOut_.text != text || laidOut_.style != style || laidOut_.box != box) {
        auto block = std::make_shared<TextBlock>(LayOutText(text, style, box, Host::Current().Glyphs()));
        laidOut_ = {text, style, box, std::move(block)};
    }
    return *laidOut_.block;
}

void Label::Draw(const Placement& placement, DrawList& list) const {
    // Block() must run before laidOut_.block is used below. A change makes a new block and leaves
    // the old one unaltered for its other holders.
    if (text.empty() || alpha <= 0 || Block().glyphs.empty()) return;
    const Color shade = placement.tint.WithAlpha(placement.tint.a * alpha);
    list.push_back({TextShape{laidOut_.block, placement.scale.y}, placement.rect, placement.clip, shade});
}

}  // namespace quorvane
