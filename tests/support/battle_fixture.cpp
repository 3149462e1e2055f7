/*
 * Runs real battles on the headless host, with tests deciding for units that would otherwise wait
 * for a player or an AI. Fighters become roles, Prepare opens the deployment with them, and Start
 * presses the button while holding the turn-order bar. From then on a test can make any unit act
 * and let frames run until things are quiet. RunTurns hands the order back to the bar, after which
 * AwaitTurn and ReachTurnOf follow the turns through the message queue. Loops over frames or turns
 * have a limit, so a battle that hangs fails the test.
 */
#include "support/battle_fixture.h"

#include "battle/battle_process_service.h"
#include "battle/battle_screen.h"
#include "battle/grid_service.h"
#include "battle/panels/delay_scroll_controller.h"
#include "enemies/ai/enemy_ai.h"
#include "enemies/encounters/enemy_group.h"
#include "engine/scene/scene.h"
#include "foundation/event_center.h"
#include "foundation/message_queue.h"
#include "gamedata/battle_level_config.h"
#include "gamedata/journey_data_holder.h"
#include "look/shared_screens.h"

namespace quorvane {
namespace {

constexpr int kPatienceFrames = 3600;
constexpr int kPatienceTurns = 200;

/// Decides nothing, so that the test can.
class Puppeteer final : public EnemyAI {
public:
    bool Init(int /*characterId*/) override { return true; }
    void EnemyAct() override {}
    void EnemyCastSkill() override {}
    std::shared_ptr<EnemyAI> CreateFresh() const override { return std::make_shared<Puppeteer>(); }
};

// Resolving it charges the skill's delay and does nothing else, which is what Pass needs to end a
// turn without touching any other unit.
class Idling final : public SkillOf<Idling> {
public:
    static constexpr SkillTraits kTraits{.className = "Idling", .aim = AimType::Self};
    using SkillOf::SkillOf;

private:
    void Resolve(int /*aimId*/) override {
        BattleProcessService::GetInstance().SkillDelay(characterId, *this);
    }
};

// A unit that is not acting never waits, even if it has a Puppeteer. An enemy with another AI does
// not wait either, since it decides for itself.
bool WaitsForTest(const CharacterController& unit) {
    return unit.IsActing() && (unit.AwaitsInput() || dynamic_cast<Puppeteer*>(unit.enemyAI.get()) != nullptr);
}

// A dead unit that is still active counts as busy until its death is through. An acting unit that
// waits for the test does not, or Settle would run into its limit on every such turn.
bool IsBusy(const CharacterController& unit) {
    return unit.HasQueuedSkill() || !unit.status.IsAlive() || (unit.IsActing() && !WaitsForTest(unit));
}

Component& TurnOrderBar() {
    return *Scene::Current().Root().Find("DelayScroll")->GetComponent<DelayScrollController>();
}

RoleList MakeRoles(const std::vector<Fighter>& fighters, std::shared_ptr<Role> (*make)(const Fighter&)) {
    RoleList roles;
    // Keeps the order of the fighters, so that tests can address units by their position in the
    // list.
    std::ranges::transform(fighters, std::back_inserter(roles), make);
    return roles;
}

}  // namespace

std::shared_ptr<Role> MakeHero(const Fighter& fighter) {
    const Properties<int> values{.str = fighter.str,
                                 .mag = fighter.mag,
                                 .hel = fighter.hel,
                                 .spd = fighter.spd,
                                 .def = fighter.def,
                                 .mgr = fighter.mgr,
                                 .agi = fighter.agi,
                                 .dod = fighter.dod,
                                 .cri = fighter.cri,
                                 .cdb = fighter.cdb,
                                 .upperDam = fighter.upperDam,
                                 .lowerDam = fighter.lowerDam,
                                 .maxHP = fighter.maxHP,
                                 .maxEnergy = 100,
                                 .mov = fighter.mov,
                                 .range = fighter.range};
    RoleProperty property;
    property += ConvertProperties<float>(values, [](int value) { return static_cast<float>(value); });
    property.level = fighter.level;

    auto role = std::make_shared<Role>();
    role->name = fighter.name;
    role->profession = fighter.profession;
    role->rsp = {.portrait = SkinsManager::StandardWarrierPortrait,
                 .sprites = SkinsManager::SkinsStandardWarrier,
                 .energyType = fighter.energyType,
                 .mainProperty = fighter.mainProperty,
                 .passiveSkillList = fighter.passives};
    for (const auto& skill : fighter.skills) {
        // Each skill is copied for this role, so the templates in the Fighter can serve for
        // several units.
        role->rsp.activeSkillList.push_back(skill->CopyActiveSkillForRoleFromRole(*role));
    }
    // Replaces the whole status, so position, hit points, shield and energy must be set after it.
    // The constructor has already filled in starting values, which remain where the Fighter gives
    // none: hp unset stays at the maximum, while hp = 400 gives 400 of 1000.
    RoleStatus& status = role->roleStatus = RoleStatus(0, property, fighter.energyType);
    status.pos = fighter.at;
    status.curHP = fighter.hp.value_or(status.curHP);
    status.curShield = fighter.shield;
    status.curEnergy = fighter.energy.value_or(status.curEnergy);
    return role;
}

std::shared_ptr<Role> MakeEnemy(const Fighter& fighter) {
    std::shared_ptr<Role> role = MakeHero(fighter);
    // An AI that is given is shared with the Fighter, not copied.
    role->enemyAI = fighter.ai ? fighter.ai : std::make_shared<Puppeteer>();
    return role;
}

BattleTest::BattleTest(const HeadlessOptions& options) : GameTest(options) {
    AddBackdrop(Root());
    SetBackdrop(VarsManager::Grassland);
    AddBattleScreen(Root());
    AddConfirmPanel(Root());
    // AwaitTurn polls this result to notice the end of the battle; Prepare clears it so that an
    // earlier battle's result does not end the next one early.
    EventCenter::AddListener(EventDefine::ShowBattleResult, *this, [this](bool win) { won = win; });
}

void BattleTest::Prepare(const RoleList& party, std::shared_ptr<EnemyGroup> enemyGroup) {
    won.reset();
    JourneyDataHolder::GetInstance().roleList = party;
    // The first hero becomes captain, so the party must not be empty.
    JourneyDataHolder::GetInstance().captain = party.front();
    MessageQueue::Send(MessageQueueType::BattleBeginPrepared, {.enemyGroup = std::move(enemyGroup)});
    // One frame lets the message that was just sent be handled before the test looks at the
    // deployment.
    host.Step();
}

void BattleTest::Prepare(const std::vector<Fighter>& party, const std::vector<Fighter>& foes) {
    Prepare(MakeRoles(party, MakeHero), std::make_shared<EnemyGroup>("演武", MakeRoles(foes, MakeEnemy)));
}

void BattleTest::Start() {
    // The bar is held before the button is pressed; otherwise it could start a turn as soon as the
    // battle begins. Resetting the flag as well lets RunTurns work again in a second battle.
    TurnOrderBar().enabled = turnsRun_ = false;
    host.Press("BattlePanel/BtnStart");
    // Signals from the start of the battle are dropped, so the first count a test asks for covers
    // only its own actions.
    TakeNextTurns();
    heroes = BattleDataHolder::GetAllAlivePlayers();
    enemies = BattleDataHolder::GetAllActiveEnemys();
}

void BattleTest::Begin(const RoleList& party, const RoleList& foes) {
    Prepare(party, std::make_shared<EnemyGroup>("演武", foes));
    Start();
}

void BattleTest::Begin(const std::vector<Fighter>& party, const std::vector<Fighter>& foes) {
    Prepare(party, foes);
    Start();
}

void BattleTest::Cast(const CharacterPtr& unit, std::shared_ptr<ActiveSkill> skill, const CharacterPtr& aim) {
    unit->activeSkill = std::move(skill);
    unit->aimId = aim->id;
    unit->BeginCastSkill(false);
}

void BattleTest::Cast(const CharacterPtr& unit, std::shared_ptr<ActiveSkill> skill, Cell aim) {
    unit->activeSkill = std::move(skill);
    // Clears the aim of an earlier cast, so the unit does not keep an old target beside the new
    // cell.
    unit->aimId = 0;
    unit->aimPos = aim;
    unit->BeginCastSkill(false);
}

void BattleTest::Pass(const CharacterPtr& unit) { Cast<Idling>(unit, unit); }

void BattleTest::PlayTurnOf(const CharacterPtr& unit) {
    unit->TurnToActive();
    // An enemy with its own AI is left to act during Settle. A unit that lost its turn is not
    // acting, so it gets no pass.
    if (WaitsForTest(*unit)) Pass(unit);
    Settle();
}

void BattleTest::Settle() {
    for (int frame = 0; BattleDataHolder::FindActiveCharacter(IsBusy); ++frame) {
        // The assertion leaves only this method, so the calling test goes on after the failure.
        // With nobody busy, no frame is run.
        ASSERT_LT(frame, kPatienceFrames) << "The action never ends";
        host.Step();
    }
}

int BattleTest::TakeNextTurns() {
    const int count = MessageQueue::Count(MessageQueueType::NextTurn);
    MessageQueue::Clear(MessageQueueType::NextTurn);
    return count;
}

void BattleTest::RunTurns() {
    // Only the first call after Start has an effect. Further calls must not clear signals that the
    // running bar still needs.
    if (std::exchange(turnsRun_, true)) return;
    TurnOrderBar().enabled = true;
    TakeNextTurns();
    // After the held signals are dropped, nothing would start the first turn, so one signal is
    // sent. If a unit is already acting, the end of its turn will do that instead.
    if (!BattleDataHolder::GetActingCharacter()) MessageQueue::Notify(MessageQueueType::NextTurn);
}

CharacterPtr BattleTest::AwaitTurn() {
    RunTurns();
    const Node& picker = *Scene::Current().Root().Find("BenchPanel");
    for (int frame = 0; frame < kPatienceFrames; ++frame) {
        // Stepping before looking also lets the watchdog take the signal that an earlier call put
        // back, so the same turn is not reported twice.
        host.Step();
        // The signal is posted late in a frame, and the watchdog takes it only in the next.
        if (const auto id = MessageQueue::Pull(MessageQueueType::NewTurnStartSignal)) {
            // Pulling removed the signal from the queue, so it is put back for the watchdog.
            MessageQueue::Send(MessageQueueType::NewTurnStartSignal, *id);
            return *std::ranges::find(BattleDataHolder::GetAllCreatedCharacters(), *id,
                                      &CharacterController::id);
        }
        // Checked after the signal, so a turn that starts in the same frame is still answered.
        if (won || picker.IsShown()) return nullptr;
    }
    ADD_FAILURE() << "No turn starts";
    return nullptr;
}

void BattleTest::ReachTurnOf(const CharacterPtr& unit) {
    RunTurns();
    for (int turn = 0; turn < kPatienceTurns; ++turn) {
        // Handles a unit that was already waiting when the method was called, or whose turn the
        // last round of the loop found. If it is the wanted unit, it keeps its turn; any other
        // passes, since the bar would otherwise stand still.
        if (const CharacterPtr waiting = BattleDataHolder::FindActiveCharacter(WaitsForTest)) {
            if (waiting == unit) return;
            Pass(waiting);
        }
        const CharacterPtr next = AwaitTurn();
        ASSERT_TRUE(next) << "The turns have stopped";
        // An enemy with its own AI never waits for the test, so the wanted unit is also recognised
        // by the start of its turn.
        if (next == unit) return;
    }
    FAIL() << "The unit's turn never comes";
}

void BattleTest::WaitFor(std::string_view path) {
    host.StepUntil([path] { return IsShown(path); });
    Shown(path);
}

// Taps and drags both get their points here, so tests name cells and the grid decides where those
// lie.
Vec2 BattleTest::PointOf(Cell cell) { return GridService::GetInstance().CellToWorld(cell); }

void BattleTest::PressCell(Cell cell) { host.Tap(PointOf(cell)); }

void BattleTest::DragFigure(Cell from, Cell to) { host.Drag(PointOf(from), PointOf(to)); }

}  // namespace quorvane
