/// One encounter: its members, fitted to the journey's progress, and what beating them pays.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane {

class ActiveSkill;
class Role;

class EnemyGroup {
public:
    /// Makes a skill for the unit with the given ID.
    using ExtraSkillFactory = std::shared_ptr<ActiveSkill> (*)(int characterId);

    /// A group without members, which prices the rewards of an ordinary fight.
    EnemyGroup() = default;
    /// Takes the members as they are; `FitPower` sizes them.
    EnemyGroup(std::string_view name, std::vector<std::shared_ptr<Role>> enemys, bool isBoss = false,
               ExtraSkillFactory extraSkill = nullptr);

    const std::string& GetName() const { return name_; }
    /// The members, each remembering its cell, in the order in which the battle places them.
    const std::vector<std::shared_ptr<Role>>& GetEnemys() const { return enemys_; }
    bool IsBoss() const { return isBoss_; }

    /// Whether the fight lends the party's first priest a skill.
    bool HasExtraSkill() const { return extraSkill_ != nullptr; }
    /// That skill, made for the unit with this ID; nullptr when there is none.
    std::shared_ptr<ActiveSkill> GetExtraSkill(int id) const;

    /// The power that the members were last fitted to.
    double Power() const { return power_; }
    /// Grows every member to its share of the power that the journey's progress calls for.
    void FitPower();

    int GetExp() const;
    /// Gold, diamonds and pieces vary by a fifth from call to call; `pixiu` adds that rune set's bonus.
    float GetGold(bool pixiu) const;
    float GetDiamond(bool pixiu) const;
    float GetFigurePieces(bool pixiu) const;

private:
    void InitEnemyPower();
    float WithBonusesAndLuck(float reward, bool pixiu) const;

    std::string name_;
    std::vector<std::shared_ptr<Role>> enemys_;
    bool isBoss_ = false;
    ExtraSkillFactory extraSkill_ = nullptr;
    double power_ = 0;
};

}  // namespace quorvane
