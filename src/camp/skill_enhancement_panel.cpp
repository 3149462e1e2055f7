/// Lists the four enhancements of an active skill.
#include <fmt/format.h>

#include "camp/camp_screen.h"
#include "engine/host.h"
#include "foundation/event_center.h"
#include "look/widgets.h"
#include "sheets/grid.h"
#include "skills/active/active_skill.h"

namespace quorvane {
namespace {

constexpr Grid kRows{.rows = 4, .gap = {0, 5}};

// The labels come back in row order, and PanelOpened pairs label i with the skill's enhancement i.
// The node names count from 1.
std::vector<Label*> AddRows(Panel& panel) {
    Node& area = panel.Add("AreaRows",
                           {Anchor::kTop, {0, -Panel::kTopMargin}, {-44, -Panel::kTopMargin - 42}, {1, 1}});
    std::vector<Label*> texts;
    for (int i = 0; i < kRows.rows; ++i) {
        auto& row = area.Add<Image>(fmt::format("SkillEnhancement{}", i + 1), kRows.CellPlace(area.Size(), i),
                                    Art::kInset);
        texts.push_back(&row.Add<Label>(fmt::format("TxtSkillEnhancement{}", i + 1), Fill(10, 4),
                                        Style::kOnInset.Left()));
    }
    return texts;
}

class SkillEnhancementPanelController final : public Component {
public:
    SkillEnhancementPanelController(Node& mask, std::vector<Label*> texts)
        : Component(mask), texts_(std::move(texts)) {
        mask.onClick = [&mask] { mask.Hide(); };
        EventCenter::AddListener(EventDefine::OpenSkillEnhancementPanel, this,
                                 &SkillEnhancementPanelController::PanelOpened);
    }

private:
    void PanelOpened(const std::shared_ptr<ActiveSkill>& activeSkill) const {
        GetNode().Show();
        const std::vector<SkillEnhancementType> allowed = activeSkill->GetAllowedSkillEnhancements();
        for (std::size_t i = 0; i < texts_.size(); ++i) {
            // The skill has to allow at least as many enhancements as there are rows, since at()
            // throws on a shorter list. A fifth one would not be shown.
            const SkillEnhancementType type = allowed.at(i);
            texts_[i]->text = ActiveSkillEnhancementDescription::GetDesc(type, *activeSkill);
            // A game skill counts as having each enhancement; for another skill the type has to be
            // among those it holds.
            texts_[i]->style.color =
                Palette::Earned(activeSkill->IsGameSkill() || activeSkill->SkillEnhancementsContains(type));
        }
    }

    std::vector<Label*> texts_;
};

}  // namespace

void AddSkillEnhancementPanel(Node& parent) {
    // The height grows with the screen, plus a fixed 50: 800 gives 350 and 1600 gives 650.
    auto& popup = parent.Add<Popup>("SkillEnhancementMask", Fill(),
                                    Vec2{280, ScreenHeight() / 800 * 300 + 50}, "技能强化");
    // Lets a click on the panel through to the mask, whose handler hides the popup; otherwise the
    // hint below would hold just outside the panel.
    popup.highlights = popup.panel.blocksInput = false;
    popup.panel.Add<Label>("TxtHint", {Anchor::kBottom, {0, 17}, {200, 22}}, Style::kOnParchment.Sized(13),
                           "点击任意处关闭");
    // The rows are built before the controller, which takes their labels and keeps them.
    popup.Attach<SkillEnhancementPanelController>(AddRows(popup.panel));
}

}  // namespace quorvane
