/// The popup that explains one rune effect.
#include <fmt/format.h>

#include <algorithm>

#include "foundation/event_center.h"
#include "journey/team/team_panels.h"
#include "journey/team/team_views.h"
#include "skills/passives/passive_skill.h"

namespace quorvane {
namespace {

/// With the number of runes that a hero wears, the tiers still out of reach are grey.
std::string TierLines(const RuneEffect& effect, std::optional<int> worn) {
    // Without a count the bracket holds just the threshold and no tier is grey.
    const std::string progress = worn ? fmt::format("{}/", *worn) : "";
    std::string lines;
    int needed = 0;
    for (const std::string_view text : effect.effectDic) {
        // Thresholds grow by a fixed step, so the texts must stand in tier order. At a step of 2
        // with 3 runes worn, the first tier is red with (3/2) and the second grey with (3/4).
        needed += RuneEffect::kRunesPerTier;
        lines += fmt::format("<color={}>{}({}{})</color>\n", worn && *worn < needed ? "grey" : "red", text,
                             progress, needed);
    }
    return lines;
}

int CountOf(const RuneEffect* effect, const RuneEffectCounts& counts) {
    // Effects are matched by address, not by name, so both sides must point to the same object. An
    // effect missing from the list counts as 0.
    const auto found = std::ranges::find(counts, effect, &RuneEffectCount::effect);
    return found != counts.end() ? found->count : 0;
}

class RuneDetailPanelController final : public Component {
public:
    explicit RuneDetailPanelController(Node& node) : Component(node), view_(node) {
        view_.runeDetailMask.onClick = [&node] { node.Hide(); };
        EventCenter::AddListener(EventDefine::OpenRuneDetailPanelFromRole, this,
                                 &RuneDetailPanelController::OpenRuneDetailPanel);
        // This event brings no hero, hence no counts.
        EventCenter::AddListener(
            EventDefine::OpenRuneDetailPanelFromTeam, *this,
            [this](const RuneEffect* effect) { OpenRuneDetailPanel(effect, std::nullopt); });
        node.Hide();
    }

private:
    void OpenRuneDetailPanel(const RuneEffect* effect, const std::optional<RuneEffectCounts>& runeEffects) {
        GetNode().Show();
        view_.panel.title.text = effect->GetName();
        // The sprite is reached through a skill, so one is made just to read it.
        view_.imgIcon.sprite = effect->makeSkill(1)->GetSkillSprite();
        // No list and an effect missing from the list differ: the first leaves all tiers red, the
        // second counts 0 and greys them.
        view_.txtRuneEffect.text =
            TierLines(*effect, runeEffects ? std::optional(CountOf(effect, *runeEffects)) : std::nullopt);
    }

    RuneDetailView view_;
};

}  // namespace

void AddRuneDetailPanel(Node& parent) {
    parent.Add("RuneDetailPanel", Fill()).Attach<RuneDetailPanelController>();
}

}  // namespace quorvane
