/// The kinds of enemy, and the making of a role of one.
#pragma once

#include <memory>

namespace quorvane {

class Role;

enum class EnemyKind {
    RobberWarrier,
    RobberArcher,
    RobberHealer,
    RobberMage,
    RobberPriest,
    MindWarrier,
    ToxicWarrier,
    SoulOfRevenge,
    ToxicMage,
    PainWarlock,
    AngrySoldier,
    RevengeShooter,
    ArcanistMage,
    SoulscatterMage,
    EvilSummoner,
    AngryWarrior,
    ThornWarrior,
    ArcherCommander,
    ShiningKnight,
    BloodrageBerserker,
    SymbioticMessenger,
    HarbingerOfCalamity,
    ArcaneWarper,
    EerieMage,
    RobberBerserker,
    RobberCommander,
    SpiritWarrier,
    WushuangBladeMaster,
    SoulRipper,
    EerieEnvoy,
    RevengeWarrior,
    FuriousVardek,
    ShadowBlade,
    FlameWarrier,
    RobberInstructor,
    ArcanistMaster,
    ShadowBraveWarrior,
    SoulCollector,
    Liyan,
    Baocang,
    Xiaohan,
};

namespace EnemyCreater {

/// A new enemy that remembers the cell (posX, posY). It has no strength, speed or hit points until its
/// encounter fits it to the journey.
std::shared_ptr<Role> Create(EnemyKind kind, int posX, int posY);

}  // namespace EnemyCreater
}  // namespace quorvane
