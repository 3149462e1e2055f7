/*
 * Finds text that cannot be read and buttons that cannot be pressed in the current scene.
 * FindFlaws walks the shown nodes twice: the whole scene for labels, but only the front screen for
 * buttons, since a popup rightly covers those beneath it. Each flaw becomes one line that starts
 * with the path of its node. Whatever lies inside a clipping parent is excused from having to be
 * on the screen.
 */
#include "playtest/gallery/inspection.h"

#include <fmt/format.h>

#include "engine/headless/headless_host.h"
#include "engine/text/text_layout.h"
#include "engine/ui/label.h"

namespace quorvane::playtest {
namespace {

/// Forgives rounding, in screen units.
constexpr float kSlack = 0.01f;

// Leaves out the root, the one node without a parent: BtnDaily in GamePanel under the root becomes
// GamePanel/BtnDaily.
std::string PathOf(const Node& node) {
    const Node* parent = node.Parent();
    return parent != nullptr && parent->Parent() != nullptr ? PathOf(*parent) + "/" + node.name : node.name;
}

bool Encloses(const Rect& outer, const Rect& inner) {
    return inner.min.x >= outer.min.x - kSlack && inner.min.y >= outer.min.y - kSlack &&
           inner.Max().x <= outer.Max().x + kSlack && inner.Max().y <= outer.Max().y + kSlack;
}

/// The content of a window that scrolls may lie out of view.
bool Scrolls(const Node& node) {
    // Asks only the ancestors, so the clipping window itself must still lie on the screen.
    const Node* parent = node.Parent();
    return parent != nullptr && (parent->clipsChildren || Scrolls(*parent));
}

Rect CellOf(const PlacedGlyph& glyph, const TextBlock& block, const Placement& placement) {
    const Vec2 lowerLeft{glyph.corner.x, -glyph.corner.y - block.size * kLineHeight};
    return {placement.rect.At(Anchor::kTopLeft) + lowerLeft * placement.scale.y,
            Vec2{glyph.advance, block.size * kLineHeight} * placement.scale.y};
}

// Gives the first flaw only, in the order of the tests. A label that is empty or fully transparent
// shows nothing and so has none.
std::optional<std::string> FlawOf(const Label& label) {
    const TextBlock& block = label.Block();
    const Placement placement = label.Locate();
    if (block.glyphs.empty() || label.alpha <= 0) return std::nullopt;
    if (block.overflows) return "does not fit its box";
    // The size that counts is the one on the screen: text of 20 in a node scaled by half is judged
    // as 10.
    if (const float size = block.size * placement.scale.y; size < kSmallestText - kSlack) {
        return fmt::format("is only {:.1f} units high", size);
    }
    const Rect screen = Scene::Current().Root().ScreenRect();
    for (const PlacedGlyph& glyph : block.glyphs) {
        // A blank draws nothing, so it needs no glyph and may hang over the edge.
        if (IsBlank(glyph.code)) continue;
        if (!Host::Current().Glyphs().Has(block.font, glyph.code)) {
            return fmt::format("has no glyph for U+{:04X}", static_cast<std::uint32_t>(glyph.code));
        }
        if (!Scrolls(label) && !Encloses(screen, CellOf(glyph, block, placement))) return "is off the screen";
    }
    return std::nullopt;
}

bool IsOutOfReach(const Node& button) {
    const Rect screen = Scene::Current().Root().ScreenRect();
    // A mask that closes its popup fills the screen, and lies mostly under that popup.
    if (Scrolls(button) || Encloses(button.ScreenRect(), screen)) return false;
    // A button that sticks out is a flaw even if its visible part can be pressed; one wholly on
    // the screen is a flaw if it is covered everywhere.
    return !Encloses(screen, button.ScreenRect()) || !HeadlessHost::ReachablePoint(button);
}

void ForEachShown(const Node& node, const std::function<void(const Node&)>& visit) {
    // A hidden node hides its whole branch, so its children are not visited.
    if (!node.IsShown()) return;
    visit(node);
    for (const auto& child : node.Children()) ForEachShown(*child, visit);
}

}  // namespace

std::vector<std::string> FindFlaws(const Node& front) {
    std::vector<std::string> flaws;
    ForEachShown(Scene::Current().Root(), [&flaws](const Node& node) {
        const auto* label = dynamic_cast<const Label*>(&node);
        if (const auto flaw = label != nullptr ? FlawOf(*label) : std::nullopt) {
            flaws.push_back(fmt::format("{} {}: \"{}\"", PathOf(node), *flaw, label->text));
        }
    });
    ForEachShown(front, [&flaws](const Node& node) {
        if (node.onClick && IsOutOfReach(node)) flaws.push_back(PathOf(node) + " cannot be reached");
    });
    return flaws;
}

}  // namespace quorvane::playtest
