/// A real battle on the headless host, among units whose figures are round and whose dice are loaded.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "battle/character_controller.h"
#include "gamedata/role.h"
#include "skills/active/active_skill.h"
#include "skills/passives/passive_skill.h"
#include "support/game_test.h"

namespace quorvane {

/// Describes a unit. By default it always hits, never critically, and for exactly its power.
struct Fighter {
    Cell at = RoleStatus::kNotPlaced;  ///< Any cell of the board. A hero without one is a reserve.
    std::string name = "木人";
    Profession profession = Profession::Other;
    EnergyType energyType = EnergyType::Mana;
    MainProperty mainProperty = MainProperty::STR;
    int level = 1;
    int maxHP = 1000;
    std::optional<int> hp;  ///< Full by default.
    int shield = 0;
    std::optional<int> energy;  ///< Of 100. By default full mana, or no anger.
    int str = 100;
    int mag = 100;
    int hel = 100;
    int spd = 25;  ///< A delay of 100.
    int def = 0;
    int mgr = 0;
    int agi = 100;
    int dod = 0;
    int cri = 0;
    int cdb = 150;
    int upperDam = 100;
    int lowerDam = 100;
    int mov = 3;
    int range = 1;
    ActiveSkillList skills;  ///< Templates, as from `MakeSkills<A, B>()`; what they have learned is kept.
    std::vector<std::shared_ptr<PassiveSkill>> passives;  ///< Rune set skills too.
    std::shared_ptr<EnemyAI> ai;  ///< Without one an enemy holds its turn until the test acts for it.
};

std::shared_ptr<Role> MakeHero(const Fighter& fighter);
std::shared_ptr<Role> MakeEnemy(const Fighter& fighter);

/// After `Begin` no turn starts by itself: the test starts turns and casts for any unit, in any order, until
/// it hands over to the turn-order bar with `RunTurns` or `ReachTurnOf`.
class BattleTest : public GameTest {
protected:
    explicit BattleTest(const HeadlessOptions& options = {});

    /// Opens the deployment for this party, which becomes the journey's.
    void Prepare(const RoleList& party, std::shared_ptr<EnemyGroup> enemyGroup);
    void Prepare(const std::vector<Fighter>& party, const std::vector<Fighter>& foes);
    /// Presses the start button, and fills `heroes` and `enemies`. The bar is held.
    void Start();
    void Begin(const RoleList& party, const RoleList& foes);
    void Begin(const std::vector<Fighter>& party, const std::vector<Fighter>& foes);

    /// Resolves a skill at once as the unit's action, whatever its range, cost and cooldown.
    static void Cast(const CharacterPtr& unit, std::shared_ptr<ActiveSkill> skill, const CharacterPtr& aim);
    static void Cast(const CharacterPtr& unit, std::shared_ptr<ActiveSkill> skill, Cell aim);
    /// Casts a new `Skill` that has learned these enhancements, and answers it.
    template <class Skill, class Aim>
    static std::shared_ptr<Skill> Cast(const CharacterPtr& unit, const Aim& aim,
                                       const std::vector<SkillEnhancementType>& learned = {}) {
        auto skill = std::make_shared<Skill>(unit->id);
        for (const SkillEnhancementType type : learned) skill->AddSkillEnhancement(type);
        Cast(unit, skill, aim);
        return skill;
    }
    /// An action that does nothing but cost time and end the turn.
    static void Pass(const CharacterPtr& unit);
    /// A whole turn out of order. An enemy with a decision object acts; any other unit passes.
    void PlayTurnOf(const CharacterPtr& unit);

    /// Runs frames until every walk, cast, counter and death is through, or a unit waits for the test.
    void Settle();
    /// How many `NextTurn` signals the held bar has been sent since this was last asked.
    static int TakeNextTurns();

    /// Lets the bar start turns, from now on.
    void RunTurns();
    /// Runs frames until a turn starts, and answers whose; none when a reserve or the result comes first.
    CharacterPtr AwaitTurn();
    /// Runs turns until this unit's has begun. Units that wait for the test pass.
    void ReachTurnOf(const CharacterPtr& unit);

    /// Runs frames until the object is shown; throws if it never is.
    void WaitFor(std::string_view path);
    /// The player's press on a cell.
    void PressCell(Cell cell);
    /// Holds the figure on one cell or prepare slot for longer than a tap, and drops it on another.
    void DragFigure(Cell from, Cell to);
    static Vec2 PointOf(Cell cell);

    CharacterList heroes;     ///< Those on the board at the start, in the order given.
    CharacterList enemies;    ///< Likewise.
    std::optional<bool> won;  ///< Set when the result is announced.

private:
    bool turnsRun_ = false;
};

}  // namespace quorvane
