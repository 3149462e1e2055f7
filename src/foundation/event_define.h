/// Every broadcast event, with the arguments that it carries.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/callback.h"
#include "foundation/enums.h"

namespace quorvane {

// Declarations are enough, as the events only name these types inside pointers and containers.
// Code that looks into such an object, or sends or receives a RuneEffectCounts, must include the
// full definition.
class ActiveSkill;
struct Figure;
class Role;
struct RuneEffect;
struct RuneEffectCount;

using RuneEffectCounts = std::vector<RuneEffectCount>;
/// The hero in each slot of a starting team; an empty name is an empty slot.
using ChosenFigureNames = std::array<std::string, 3>;

// `value` is the event's key in EventCenter's table, while `name` is used only in error messages.
// Two events given the same value share one entry. If their arguments differ, EventCenter throws;
// if they are the same, the listeners of one also hear the other, and nothing reports it.
struct EventKey {
    int value;
    std::string_view name;
};

// The arguments exist only in the type; nothing of them is stored. EventCenter deduces them from
// the constant, so a broadcast with the wrong arguments fails to compile.
template <class... Args>
struct Event : EventKey {
    constexpr Event(int number, std::string_view text) : EventKey{number, text} {}
};

namespace EventDefine {

/// Unit ID.
inline constexpr Event<int> OpenPropertyDetailPanel{0, "OpenPropertyDetailPanel"};
/// Unit ID.
inline constexpr Event<int> OpenThreatPanel{1, "OpenThreatPanel"};
/// Unit ID.
inline constexpr Event<int> OpenCharacterDetailPanel{2, "OpenCharacterDetailPanel"};
/// Unit ID.
inline constexpr Event<int> OpenBuffDeatilPanel{3, "OpenBuffDeatilPanel"};
// With empty brackets an event carries nothing: its listeners take no arguments, and a broadcast
// names the event alone.
inline constexpr Event<> ShowMessageBox{4, "ShowMessageBox"};
inline constexpr Event<> InitDelayScroll{5, "InitDelayScroll"};
inline constexpr Event<> StopDelayScroll{6, "StopDelayScroll"};
/// Won.
inline constexpr Event<bool> ShowBattleResult{7, "ShowBattleResult"};
inline constexpr Event<> ReturnToJourneyMap{8, "ReturnToJourneyMap"};
inline constexpr Event<> OpenTrophyPanel{9, "OpenTrophyPanel"};
/// ID of the fallen unit.
inline constexpr Event<int> OpenBenchPanel{10, "OpenBenchPanel"};
inline constexpr Event<> SetBenchSelectingFasle{11, "SetBenchSelectingFasle"};
inline constexpr Event<> RuneEquipPanelOpened{12, "RuneEquipPanelOpened"};
inline constexpr Event<> RePositionCharactersInPrepare{13, "RePositionCharactersInPrepare"};
/// Unit ID, select.
inline constexpr Event<int, bool> SelectCharacterInDelayScroll{14, "SelectCharacterInDelayScroll"};
// The argument tells the listener which of the three NewJourneyType cases applies, so one event
// covers them all.
inline constexpr Event<NewJourneyType> GenerateNewMap{15, "GenerateNewMap"};
inline constexpr Event<> OpenTeamDetailPanel{16, "OpenTeamDetailPanel"};
inline constexpr Event<> OpenTeamRuneManagePanel{17, "OpenTeamRuneManagePanel"};
/// Role, hired.
inline constexpr Event<std::shared_ptr<Role>, bool> OpenRoleDetailPanel{18, "OpenRoleDetailPanel"};
/// Role, hired.
inline constexpr Event<std::shared_ptr<Role>, bool> RefreshRoleDetailPanel{19, "RefreshRoleDetailPanel"};
inline constexpr Event<> OpenRuneShopPanel{20, "OpenRuneShopPanel"};
inline constexpr Event<> CloseRuneShopPanel{21, "CloseRuneShopPanel"};
inline constexpr Event<> RefreshRuneArea{22, "RefreshRuneArea"};
inline constexpr Event<> OpenTrainPanel{23, "OpenTrainPanel"};
inline constexpr Event<> CloseTrainPanel{24, "CloseTrainPanel"};
inline constexpr Event<> OpenChooseWayPanel{25, "OpenChooseWayPanel"};
inline constexpr Event<> OpenTavernPanel{26, "OpenTavernPanel"};
inline constexpr Event<> CloseTavernPanel{27, "CloseTavernPanel"};
inline constexpr Event<> RefreshScoreRecord{28, "RefreshScoreRecord"};
// The pointer owns nothing, so the effect must outlive the broadcast, and longer still if a
// listener keeps it. The optional tells "no counts given" apart from an empty list of counts.
inline constexpr Event<const RuneEffect*, std::optional<RuneEffectCounts>> OpenRuneDetailPanelFromRole{
    29, "OpenRuneDetailPanelFromRole"};
// Carries the effect without counts. Its type differs from that of the event above, so one
// listener method cannot be subscribed to both unchanged.
inline constexpr Event<const RuneEffect*> OpenRuneDetailPanelFromTeam{30, "OpenRuneDetailPanelFromTeam"};
inline constexpr Event<> CloseRoleDetailPanel{31, "CloseRoleDetailPanel"};
// Carries a MapGridType, so the listener receives the choice as a kind of map cell.
inline constexpr Event<MapGridType> TownEventChoosed{32, "TownEventChoosed"};
/// FromBoss.
inline constexpr Event<bool> OpenTownPanel{33, "OpenTownPanel"};
inline constexpr Event<> OpenJourneyBoxPanel{34, "OpenJourneyBoxPanel"};
inline constexpr Event<> OpenJourneyResultPanel{35, "OpenJourneyResultPanel"};
inline constexpr Event<> EndJourney{36, "EndJourney"};
inline constexpr Event<> OpenJourneyEventPanel{37, "OpenJourneyEventPanel"};
inline constexpr Event<> CloseJourneyEventPanel{38, "CloseJourneyEventPanel"};
inline constexpr Event<> RefreshJourneyRedDot{39, "RefreshJourneyRedDot"};
inline constexpr Event<> OpenGamePanel{40, "OpenGamePanel"};
/// Hero, showUpgrade.
inline constexpr Event<std::shared_ptr<Figure>, bool> OpenFigureDetail{41, "OpenFigureDetail"};
inline constexpr Event<> CloseFigureDetail{42, "CloseFigureDetail"};
inline constexpr Event<> CloseLevelUpPanel{43, "CloseLevelUpPanel"};
// Shares ownership: a listener that copies the pointer keeps the skill alive after the broadcast
// has ended.
inline constexpr Event<std::shared_ptr<ActiveSkill>> OpenSkillEnhancementPanel{44,
                                                                               "OpenSkillEnhancementPanel"};
/// Hero, or none for the account.
inline constexpr Event<std::shared_ptr<Figure>> OpenLevelUpPanel{45, "OpenLevelUpPanel"};
inline constexpr Event<> OpenBoxPanel{46, "OpenBoxPanel"};
inline constexpr Event<> CloseBoxPanel{47, "CloseBoxPanel"};
inline constexpr Event<> OpenMallPanel{48, "OpenMallPanel"};
inline constexpr Event<> CloseMallPanel{49, "CloseMallPanel"};
inline constexpr Event<> OpenSelectLevelPanel{50, "OpenSelectLevelPanel"};
// Carries the role alone, without the hired flag that goes with it in events 18 and 19.
inline constexpr Event<std::shared_ptr<Role>> OpenTrainChoosePanel{51, "OpenTrainChoosePanel"};
inline constexpr Event<> OpenConfigPanel{52, "OpenConfigPanel"};
inline constexpr Event<> OpenErrorReportPanel{53, "OpenErrorReportPanel"};
/// Result code.
inline constexpr Event<int> ComplianceCallback{54, "ComplianceCallback"};
/// Slot, the names that the picker fills in.
inline constexpr Event<int, std::shared_ptr<ChosenFigureNames>> OpenSelectFigurePanel{
    55, "OpenSelectFigurePanel"};
inline constexpr Event<> OpenJourneyStartPanel{56, "OpenJourneyStartPanel"};
/// Slot.
inline constexpr Event<int> FigureSelected{57, "FigureSelected"};
/// Server time in milliseconds.
inline constexpr Event<std::int64_t> OpenTreasurePanel{58, "OpenTreasurePanel"};
/// Callback or none, text, showCancel.
inline constexpr Event<CallBack<>, std::string, bool> OpenConfirmPanel{59, "OpenConfirmPanel"};
inline constexpr Event<> OpenTestRoleConfig{60, "OpenTestRoleConfig"};
inline constexpr Event<> TestBeginNewJourney{61, "TestBeginNewJourney"};
// Closes the dialog as Cancel does: ConfirmPanelController drops the waiting callback without
// running it. The numbers run from 0 to 62 without a gap, so the next event takes 63.
inline constexpr Event<> CloseConfirmPanel{62, "CloseConfirmPanel"};

}  // namespace EventDefine
}  // namespace quorvane
