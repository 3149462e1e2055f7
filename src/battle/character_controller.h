/// One unit of a battle: hero, enemy, summon or totem. The record outlives the unit's figure.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/battle_data_holder.h"
#include "battle/character_animation.h"
#include "battle/character_standard_property.h"
#include "battle/character_status.h"
#include "engine/geometry.h"
#include "engine/handle.h"
#include "foundation/enums.h"

namespace quorvane {

class ActiveSkill;
class CharacterView;
class EnemyAI;
class Role;

/// Every turn posts `NextTurn` exactly once: the skill that the unit casts does, or the unit itself when it
/// loses its turn or falls before it has cast. Derived casts post nothing. The turn-order bar keeps the
/// signal until every queued derived cast has resolved and every death has been handled.
class CharacterController : public Tracked {
public:
    CharacterController(int unitId, Cell pos, Sprite image, Color tint);
    ~CharacterController();

    /// Binds the unit to its role. An enemy whose decision object does not bind leaves the field again.
    void Init(std::shared_ptr<Role> unitRole, Cell pos, bool isTotem);
    /// Enters the turn order and the threat tables, and takes the buffs that a battle starts with.
    void StartBattle(bool isTotem);
    /// Gives the unit a fifth skill for this battle.
    void SetExtraSkill(std::shared_ptr<ActiveSkill> skill);
    /// Stops all that the unit is doing, destroys its figure and empties its mailboxes.
    void LeaveScreen();
    /// Advances the figure's animation and shows what its mailboxes hold.
    void Update(float deltaTime);

    /// Before the battle: takes a cell or a prepare slot, trading places with whoever is there.
    void DeployAt(Cell pos);

    /// Starts the unit's turn.
    void TurnToActive();
    /// Whether the unit's turn has begun and it has not cast yet.
    bool IsActing() const { return acting_; }
    /// Whether the unit waits for the player to choose a move, a skill or an aim.
    bool AwaitsInput() const;
    /// The player pressed a cell, or pressed the interface that lies over it.
    void PressBoard(Cell cell, bool overInterface);
    /// Settles the buffs at the start or the end of a turn, and answers whether the turn is lost.
    bool SettleBuffs(bool begining);

    /// Walks `tracks` from `moveIndex` on. An enemy's walk ends in its `EnemyCastSkill`.
    void MoveToNeighbour();
    /// Moves the unit's cell in the registry and in its status; the figure stays.
    void ChangePos(Cell pos);
    /// Puts the unit and its figure on a free cell without a walk, and tints the board anew.
    void JumpTo(Cell pos);
    void RefreshDirection(Cell aim);

    /// The skill's range, or the unit's own when the skill has none.
    int GetSkillRange(const ActiveSkill& skill) const;
    /// Faces `position`, plays the attack, and then casts `activeSkill` as the unit's action.
    void AttackAndCast(Cell position);
    /// Casts `activeSkill` at `aimId`, or at `aimPos` when that is 0 or less. Unless the skill is derived
    /// this is the unit's action, and its buffs then settle the end of the turn.
    void BeginCastSkill(bool isDeviedSkill);
    /// Casts a derived skill at once. It is `activeSkill` while it resolves; the unit's own act is kept.
    void CastDerivedSkill(std::shared_ptr<ActiveSkill> skill, int targetId);
    /// A counter-attack or a volley shot: faces the target, plays the attack, then casts the derived skill.
    /// No turn starts until that has happened, or has been cancelled because this unit fell or the battle
    /// ended. The skill whose turn it is therefore posts its `NextTurn` as usual and need not wait.
    void QueueDerivedSkill(std::shared_ptr<ActiveSkill> skill, int targetId);
    bool HasQueuedSkill() const { return queuedSkills_ > 0; }

    /// Handles the fall of a unit without hit points, once: it revives, or leaves the field.
    void PlayerDeath();
    /// Whether the unit has fallen for good.
    bool IsDeathDealed() const { return deathDealed_; }

    const int id;
    std::shared_ptr<Role> role;
    std::string characterName;
    Profession profession = Profession::Other;
    bool isEnemy = false;
    int summonerId = -1;  ///< Above 0 only for a summon.
    CharacterStatus status;
    CharacterStandardProperty csp;
    std::shared_ptr<ActiveSkill> extraSkill;
    std::shared_ptr<EnemyAI> enemyAI;
    std::unique_ptr<CharacterAnimationService> animationService;

    CharacterControllerStatus characterControllerStatus = CharacterControllerStatus::Prepare;
    Direction curDir = Direction::Down;
    Color color{1, 1, 1, 1};  ///< Tints the unit's portrait on the turn-order bar.
    bool selected = false;

    // The act of this turn, which the player's choices or an enemy's decision fill in.
    std::shared_ptr<ActiveSkill> activeSkill;
    int aimId = 0;
    Cell aimPos;
    std::vector<Cell> tracks;  ///< Empty when the unit does not walk.
    int moveIndex = 0;

    // Lasting gains, which the role receives when the battle is won.
    int hpAdded = 0;
    int magAdded = 0;

private:
    /// Lets one message through every fifth of a second.
    class Pacer {
    public:
        bool IsReady(float deltaTime);
        void Restart() { waited_ = 0; }

    private:
        float waited_ = -1;
    };

    // Deployment.
    void ListenForDeployment();
    bool IsTap() const;
    void DragFigure(Vec2 point);
    void ReleaseFigure();
    void DropAt(Cell cell);

    // The player's choices.
    void ShowSkillIcons(bool showMove);
    void HideSkillIcons();
    void PrepareMove();
    void ChooseDestination(Cell cell);
    bool Move(Cell aim);
    void FinishMove();
    void UndoMove();
    void PrepareCastSkill(const std::shared_ptr<ActiveSkill>& skill);
    void AimAtEmptyCell(Cell cell);
    void AimAtUnit(const CharacterController& target);
    void SelectedSkill(int targetId, Cell position);
    void ReturnToPreStep();
    void CharacterSelected(int unitId, bool select);

    // The turn.
    void AddBattleStartBuffs();
    void ChangeMana();
    void ActiveSkillCoolDown();
    void BeginPassiveSkill();
    void AbsorbEnergy();
    bool EndTurnIfFallen();
    void EndTurnWithoutCast();
    void StopActing();
    void FinishWalk();
    void RetintMove(Cell from);

    // Death.
    bool Revive();
    void OnDeath();
    void Divide();

    // Display.
    void PlaceFigure();
    void PrefetchFrames() const;
    void ShowStatusBar();
    void ShowStatusChange(float deltaTime);
    void ShowBuffAnimation(float deltaTime);
    void ShowAnimation();
    void RefreshBuffLine();
    void DeathAnimation();

    std::unique_ptr<CharacterView> view_;  ///< None once the figure is gone.
    bool acting_ = false;
    int queuedSkills_ = 0;
    bool deathDealed_ = false;
    bool moved_ = false;
    Cell curPos_;  ///< Where the unit stood before this turn's move.
    double clickTime_ = 0;
    Pacer statusChangePacer_;
    Pacer buffShowPacer_;
};

/// How a unit joins a running battle.
struct Arrival {
    int summonerId = -1;
    bool isTotem = false;
    Color color{1, 1, 1, 1};  ///< Tints both figure and portrait.
};

/// Makes a unit for the role on a free cell, binds it and enters it into the battle. Never answers none.
CharacterPtr BringIntoBattle(std::shared_ptr<Role> role, Cell pos, const Arrival& arrival = {});

}  // namespace quorvane
