/// The keys of all pictures and sounds that the rules name. A key is one line here and one asset.
#pragma once

#include <array>

#include "engine/assets.h"

namespace quorvane {

// clang-format off
#define QUORVANE_BUFF_ICONS(X) \
    X(Blank) X(UnitedAgainstCommonEnemy) X(UpgradeStrike) X(BigMagicBall) X(ArcaneCollision) \
    X(DamageGrowing) X(ShadowSpear) X(RetaliationStrike) X(ShadowLord) X(Symbiosis) X(Division) \
    X(Defending) X(Dodging) X(Meditation) X(UnrivaledPower) X(EvilRage) X(Recovery) X(RageRegeneration) \
    X(MagicTeleportation) X(SetUpArrow) X(JuXiang) X(Burn) X(ProtectingBlessing) X(Fast) \
    X(BasicReinforcement) X(HealTotem) X(EnergyTotem) X(CriticalFocus) X(CriticalAscension) X(AgileDodge) \
    X(TouchOfCalamity) X(ArcaneDistortion) X(ThreeSectionSlash) X(CurseOfPain) X(TwoStrikeKill) \
    X(ShadowAutophagy) X(Poison) X(AcidRain) X(IceArrow) X(LethalPoison) X(MoLong) X(ShenLong) \
    X(Injuryed) X(MarkTarget) X(MengHu) X(JianChiHu) X(HouWang) X(Flame)

// Each entry becomes a constant of SkillSpriteManager and, letter for letter, the end of its
// picture key: X(Active_Heal) gives `Active_Heal` with the key "skill/Active_Heal". Renaming an
// entry therefore means renaming the asset and every use. An entry listed twice does not compile,
// since it would declare the same member twice. Every line but the last must end in a backslash,
// or the list is cut short there.
#define QUORVANE_SKILL_ICONS(X) \
    X(SkillLock) X(Active_ToxicAttack) X(Active_GroupInfection) X(Active_SummonGhouls) \
    X(Active_TouchOfCalamity) X(Active_ArcaneDistortion) X(Active_UpgradeStrike) X(Active_Bloodrage) \
    X(Active_Clone) X(Active_Symbiosis) X(Active_ToxicBurst) X(Active_RetaliationStrike) \
    X(Active_AcidRain) X(Active_ThreeSectionSlash) X(Active_ArcaneCollision) X(Active_BigMagicBall) \
    X(Active_CurseOfPain) X(Active_MagicBlast) X(Active_ShadowRaid) X(Active_Whirlwind) X(Active_Salvo) \
    X(Active_Sweeping) X(Active_ShadowSummoning) X(Active_TwoStrikeKill) X(Active_ShadowSpear) \
    X(Active_ToxinTransfer) X(Active_DoublePoison) X(Active_PoisonBall) X(Active_Heal) \
    X(Active_GroupHeal) X(Active_GreaterHeal) X(Active_Recover) X(Active_HolyShield) \
    X(Active_MagicTeleportation) X(Active_UnrivaledPower) X(Active_Meditate) X(Active_HealTotem) \
    X(Active_EnergyTotem) X(Active_EnergyRecover) X(Active_Orbz) X(Active_IceArrow) X(Active_PoisonClaw) \
    X(Active_FireBall) X(Active_SummoningPuppet) X(Active_EvilSacrifice) X(Active_EvilRage) \
    X(Active_Burn) X(Active_Flame) X(Active_NormalAttack) X(Active_LethalPoison) X(Active_DelayedAttack) \
    X(Active_Bash) X(Active_BloodStrike) X(Active_AngerSlash) X(Active_Fast) X(Active_BasicReinforcement) \
    X(Active_Defend) X(Active_Dodge) X(Active_WrathStrike) X(Active_RageRegeneration) X(Active_Mockery) \
    X(Active_FullForceStrike) X(Active_ProtectingBlessing) X(Active_Shoot) X(Active_RainOfArrows) \
    X(Active_Shelling) X(Active_SetUpArrow) X(Active_PrecisionShooting) X(Active_DeadStrike) \
    X(Active_MarkTarget) X(Active_ChainShooting) X(Passive_UnitedAgainstCommonEnemy) \
    X(Passive_MindfulSoothing) X(Passive_SelfExplosion) X(Passive_AdvanceAndRetreatFreely) \
    X(Passive_ToxicSelfExplosion) X(Passive_ProtectHalo) X(Passive_Fury) X(Passive_Irritability) \
    X(Passive_SearingAura) X(Passive_ToxicArmor) X(Passive_SpiritStrikeback) X(Passive_Revenge) \
    X(Passive_RagePower) X(Passive_ThornArmor) X(Passive_Division) X(Passive_DamageEcho) \
    X(Passive_EnergyAbsorption) X(Passive_Chief) X(Passive_ShadowLord) X(Passive_ShadowAutophagy) \
    X(Passive_BefriendingFarAttackingNear) X(Passive_DamageGrowing) X(Passive_IronWill) \
    X(Passive_VitalityAmplification) X(Passive_ResistancePrism) X(Passive_SpellDeflection) \
    X(Passive_ResilientGuard) X(Passive_HateVortex) X(Passive_AgileDodge) X(Passive_BackStab) \
    X(Passive_CriticalFocus) X(Passive_CriticalAscension) X(Passive_BladeOfHealing) \
    X(Passive_FullOfEnergy) X(Passive_EcoEmpower) X(Passive_VigorSurge) X(Passive_OverflowHarmony) \
    X(Passive_VitalizingWave) X(Passive_MagicSublimation) X(Passive_LongShoot) X(Passive_ThreatContain) \
    X(Passive_RangeExtension) X(Passive_Devout) X(Passive_LifeLine) X(Passive_LifesAfterglow) \
    X(Rune_Vampire) X(Rune_QingLong) X(Rune_BaiHu) X(Rune_ZhuQue) X(Rune_XuanWu) X(Rune_ShenLong) \
    X(Rune_MoLong) X(Rune_MengHu) X(Rune_JuXiang) X(Rune_LieYing) X(Rune_HouWang) X(Rune_ChanChu) \
    X(Rune_PiXu) X(Rune_JianChiHu) X(Rune_BuSiNiao)

// One entry yields two constants and two keys, so a new figure needs both a portrait and a set of
// frames. The spelling goes into both keys as it stands, so correcting a name here without
// renaming its assets makes the keys point elsewhere. These names share SkinsManager with the
// totem kinds, so a name may stand in only one of the two lists.
#define QUORVANE_FIGURE_KINDS(X) \
    X(StandardArcher) X(StandardMage) X(StandardTank) X(StandardWarrier) X(StandarPriest) X(FireRuneMage) \
    X(MedicalPractitioner) X(RevengeShooter) X(MindWarrier) X(EvilSummoner) X(Ghoul) X(ToxicWarrier) \
    X(ToxicMage) X(PoisonousWarrior) X(SoulOfRevenge) X(RobberPriest) X(PainWarlock) X(AngrySoldier) \
    X(EerieMage) X(RobberBerserker) X(RobberCommander) X(ArcaneWarper) X(HarbingerOfCalamity) \
    X(ShiningKnight) X(FuriousVardek) X(ArcanistMage) X(SoulscatterMage) X(BloodrageBerserker) \
    X(FlameWarrier) X(ShadowBlade) X(RobberInstructor) X(ArcherCommander) X(PlagueSpreaders) \
    X(SpiritWarrier) X(WushuangBladeMaster) X(ArcanistMaster) X(AngryWarrior) X(ThornWarrior) \
    X(ShadowBraveWarrior) X(SymbioticMessenger) X(PoisonMaster) X(SoulRipper) X(EerieEnvoy) \
    X(SoulCollector) X(RevengeWarrior) X(BaoCang) X(XiaoHan) X(Liyan) X(Mingjue) X(Yanqiu) X(Tieji) \
    X(Chengxing) X(Songxian) X(Ruoxi) X(Xuanting) X(Panshi) X(Canghuai) X(Suqin) X(Wensheng) X(Zhaoheng) \
    X(Chixiao) X(Mingdi) X(Xiuyuan) X(Yanfeng) X(Puppet)

// Kept apart from the figures because the frame count differs: the helper for this list passes 8,
// the one for figures 128. HealTotem and EnergyTotem are buff icons as well, which is no clash,
// because those constants live in another struct.
#define QUORVANE_TOTEM_KINDS(X) \
    X(HealTotem) X(EnergyTotem)

// X(attack) gives the key "sound/attack.wav". The ending is added by the helper macro, so entries
// are bare names, and an effect in another format cannot be added to this list.
#define QUORVANE_SOUND_EFFECTS(X) \
    X(attack) X(lightMagic) X(arcaneMagic) X(defend) X(fireball) X(iceMagic) X(poison) X(warcry) \
    X(rainOfArrows) X(shelling) X(roar) X(evilMagic) X(flagWaving) X(fragmentation) X(shadowMagic) \
    X(shadowSpear) X(smashing) X(whirlwind) X(wieldSword) X(clone) X(totem) X(tip) X(bubbleRupture) \
    X(upgrade) X(openBox) X(openLock) X(openTreasure) X(menuFail) X(revive)

/// As X(name, file in assets/ui).
#define QUORVANE_SHARED_PICTURES(X) \
    X(RuneGrey, "rune-grey") X(RuneWhite, "rune-white") X(RuneGreen, "rune-green") \
    X(RuneBlue, "rune-blue") X(RunePurple, "rune-purple") X(RuneOrange, "rune-orange") \
    X(RuneRed, "rune-red") X(RuneForbiden, "rune-forbidden") X(RuneBlank, "rune-blank") \
    X(tileWhite, "hex") X(NormalMonster, "cell-normal-monster") X(EliteMonster, "cell-elite-monster") \
    X(BossMonster, "cell-boss-monster") X(Rebirth, "cell-rebirth") X(Trainer, "cell-trainer") \
    X(Alchemist, "cell-alchemist") X(BranchRoad, "cell-branch-road") X(Tavern, "cell-tavern") \
    X(Town, "cell-town") X(JourneyEvent, "cell-journey-event") X(UpArrow, "up-arrow") \
    X(DownArrow, "down-arrow") X(Equip, "equip") X(Diamond, "diamond") X(Gold, "gold") X(box1, "box-1") \
    X(box2, "box-2") X(box3, "box-3") X(box4, "box-4") X(box5, "box-5") X(Grassland, "background-meadow") \
    X(Village, "background-village")

// clang-format on

#define QUORVANE_BUFF(name) static constexpr Sprite name{"buff/" #name};
// `#name` turns the entry into a string literal, and the compiler joins neighbouring literals, so
// "skill/" and "Active_Heal" become one key. The semicolon belongs to the macro because the lists
// put nothing between their entries.
#define QUORVANE_SKILL(name) static constexpr Sprite name{"skill/" #name};
// `##` glues the name to a fixed part to form an identifier, while `#` makes it text.
// QUORVANE_KIND(Puppet, 128) declares `PuppetPortrait` with the key "portrait/Puppet" and
// `SkinsPuppet` with "figure/Puppet" and 128 frames. Totems go through here too, so their frames
// also sit under "figure/".
#define QUORVANE_KIND(name, frames)                            \
    static constexpr Sprite name##Portrait{"portrait/" #name}; \
    static constexpr SpriteList Skins##name{"figure/" #name, frames};
// The lists call their X with one argument, so this wrapper supplies the frame count. It holds for
// every figure in the list; a figure with a different number of frames needs a list and a wrapper
// of its own, as the totems have.
#define QUORVANE_FIGURE(name) QUORVANE_KIND(name, 128)
// Same keys as for a figure, with 8 frames.
#define QUORVANE_TOTEM(name) QUORVANE_KIND(name, 8)
// The file name is given apart from the constant's name, so the two may differ: X(tileWhite,
// "hex") gives `tileWhite` with the key "ui/hex". `file` must be a string literal, because it is
// joined to "ui/" by standing next to it.
#define QUORVANE_SHARED(name, file) static constexpr Sprite name{"ui/" file};
// Three literals are joined here: X(tip) gives "sound/tip.wav". Unlike the picture keys, a sound
// key carries its file ending.
#define QUORVANE_EFFECT(name) static constexpr AudioClip name{"sound/" #name ".wav"};

// Holds static constants only, so no object is needed: `BuffSpriteManager::Burn` has the key
// "buff/Burn". The struct serves as a scope, which lets short names such as HealTotem appear in
// other catalogues too.
struct BuffSpriteManager {
    QUORVANE_BUFF_ICONS(QUORVANE_BUFF)
};

// The entries keep their Active_, Passive_ or Rune_ prefix in the constant and in the key alike.
struct SkillSpriteManager {
    QUORVANE_SKILL_ICONS(QUORVANE_SKILL)
};

/// For each kind a portrait, `TiejiPortrait`, and its frames, `SkinsTieji`. Draw frames with
/// `ImageFit::Natural`.
struct SkinsManager {
    // Both lists expand into this one scope, and the pasted parts keep a kind's two constants
    // apart.
    QUORVANE_FIGURE_KINDS(QUORVANE_FIGURE)
    QUORVANE_TOTEM_KINDS(QUORVANE_TOTEM)
};

// Effects and music differ in folder and format: effects come from the list as .wav files under
// "sound/", while the music is written out by hand as .ogg files under "music/".
struct SoundManager {
    QUORVANE_SOUND_EFFECTS(QUORVANE_EFFECT)
    static constexpr std::array grassLandMusic{AudioClip{"music/grassland-1.ogg"},
                                               AudioClip{"music/grassland-2.ogg"}};
    // A single clip, where grassLandMusic is an array of two, so code that plays music has to
    // treat them differently.
    static constexpr AudioClip campMusic{"music/camp.ogg"};
};

/// The shared pictures. Templates of scene objects are functions beside the views that use them.
struct VarsManager {
    // Only here can a picture's file be renamed without touching the code that uses its constant,
    // since the list gives both names.
    QUORVANE_SHARED_PICTURES(QUORVANE_SHARED)
    static constexpr SpriteList Dices{"ui/die-#", 6};
    // The `#` is ordinary text inside the key, not the macro operator, and must stay in it. The
    // figure keys have none.
    static constexpr SpriteList deathEffect{"ui/death-#", 6};
};

#undef QUORVANE_BUFF
#undef QUORVANE_SKILL
#undef QUORVANE_KIND
#undef QUORVANE_FIGURE
#undef QUORVANE_TOTEM
#undef QUORVANE_EFFECT
#undef QUORVANE_SHARED

}  // namespace quorvane
