/*
 * Converts party roles and runes to record texts and rebuilds them. A live role is first flattened
 * by `StoreRole` into plain structs that hold names, numbers and positions instead of pointers,
 * and `ObjectOf` codecs write those. Reading goes the other way: the codecs check single values,
 * then `LoadRole` makes a new role by name and puts the stored state on it. Heroes are looked up
 * in the live account, so the account must be in place before a journey is read.
 */
#include "gamedata/records/role_record.h"

#include <algorithm>
#include <iterator>

#include "gamedata/battle_level_config.h"
#include "gamedata/game_data_holder.h"
#include "gamedata/journey_data_holder.h"
#include "gamedata/role_service.h"
#include "skills/active/active_skill.h"
#include "skills/passives/passive_skill_manager.h"

namespace quorvane::records {
namespace {

// Stands for a slot without a rune. A stored rune is a JSON object and starts with a brace, so the
// two cannot be confused.
constexpr std::string_view kEmptySlot = "NULL";
/// Far above what a hero reaches, and low enough that no battle formula overflows.
constexpr int kMaxProperty = 100'000;

// The position in this list and in the next is the enumerator's number, so their order must follow
// the enums.
constexpr std::string_view kTrainTypes[] = {"PassiveSkill", "SkillEnhancement", "Property"};
// Counted from 0: "Damage" is 0 and "Heal" is 6.
constexpr std::string_view kEnhancementTypes[] = {"Damage",
                                                  "Execute",
                                                  "Verdict",
                                                  "LongShoot",
                                                  "BackStab",
                                                  "FullOfEnergy",
                                                  "Heal",
                                                  "Shield",
                                                  "Blessing",
                                                  "Consume",
                                                  "ManaGet",
                                                  "ManaGetAfterCast",
                                                  "ManaGetAfterHit",
                                                  "AngerGetAfterCast",
                                                  "AngerGetAfterHit",
                                                  "Delay",
                                                  "Buff",
                                                  "CD",
                                                  "AddDelay",
                                                  "ReduceThreat",
                                                  "Extra",
                                                  "Extra2",
                                                  "Extra3",
                                                  "Extra4"};

// Runes.

const RuneEffect* EffectNamed(const std::string& className) {
    // A rune only points to its effects, so the class name is all that is stored. A null must be
    // stopped here, before it gets into a rune's list.
    const RuneEffect* effect = RuneEffect::GetRuneEffectByType(className);
    RequireKnown(effect != nullptr, "rune effect", className);
    return effect;
}

// These limits depend on the rune's quality, so they cannot be given to the codecs of the single
// fields. The quality itself must already be in range, which `RuneCodec` ensures by reading the
// object first.
void CheckRune(const Rune& rune) {
    RequireWithin(std::ssize(rune.runeEffects), 1, Rune::EffectCount(rune.quality),
                  "a rune's number of effects");
    RequireWithin(std::ssize(rune.listProperty), 0, Rune::PropertyCount(rune.quality),
                  "a rune's number of bonuses");
    for (const int bonus : rune.listProperty) {
        // `NumberList` accepts any `int`, so this is the only limit on a bonus. The numbers count
        // from 0, hence the last one is one below the product.
        RequireWithin(bonus, 0, kPropertyCodeCount * Rune::kPropertyTimes - 1, "a rune's bonus");
    }
}

// Properties and status.

void ListProperties(auto& fields, auto& properties) {
    // Goes through a table of keys and member pointers, and serves both a role's properties and
    // their growth. A new entry in that table becomes a required key in both objects.
    const Codec<float> value = Real(0.0f, kMaxProperty);
    for (const auto& field : kPropertyFields<float>)
        fields.Required(field.key, properties.*field.member, value);
}

Codec<RoleProperty> RolePropertyCodec() {
    return ObjectOf<RoleProperty>([](auto& fields, auto& property) {
        ListProperties(fields, property);
        fields.Required("level", property.level, Integer(1, kMaxAmount));
        // Growth uses the same keys as the properties around it, so it needs an object of its own;
        // in one object the later values would replace the earlier ones.
        fields.Required(
            "growth", property.growth,
            ObjectOf<RolePropertyGrowth>([](auto& inner, auto& growth) { ListProperties(inner, growth); }));
    });
}

Codec<RoleStatus> RoleStatusCodec() {
    return ObjectOf<RoleStatus>([](auto& fields, auto& status) {
        // This is only a rough limit. The exact one depends on the row and is left to
        // `CheckStatus`.
        fields.Required("posX", status.pos.x, Integer(0, JourneyDataHolder::kMaxPartySize - 1));
        // The range starts at the row of a role that is not placed, so such a role can be stored
        // too.
        fields.Required("posY", status.pos.y,
                        Integer(RoleStatus::kNotPlaced.y, BattleLevelConfig{}.height - 1));
        fields.Required("roleProperty", status.roleProperty, RolePropertyCodec());
        // Health and energy may be below zero in a record, while the shield may not.
        fields.Required("curHP", status.curHP, Integer(-kMaxAmount, kMaxAmount));
        fields.Required("curShield", status.curShield, Integer(0, kMaxAmount));
        fields.Required("curEnergy", status.curEnergy, Integer(-kMaxAmount, kMaxAmount));
        // Left out when there are no slots. The last argument matters to the writer only; the
        // reader goes by whether the key is there. Empty slots inside the list are kept, so each
        // rune returns to its own slot.
        fields.Optional("runeArray", status.runeArray, ListOf(RuneCodec(RunePlace::Slot)),
                        !status.runeArray.empty());
    });
}

void CheckStatus(const RoleStatus& status) {
    // A negative row means that the role is off the board, and its column is then not checked. For
    // other rows `y & 1` takes off the missing cell: if the width were 8, row 2 would allow
    // columns 0 to 7 and row 3 columns 0 to 6.
    if (status.pos.y >= 0) {
        // The board's odd rows are one cell shorter.
        RequireWithin(status.pos.x, 0, BattleLevelConfig{}.width - 1 - (status.pos.y & 1), "a role's column");
    }
    RequireWithin(std::ssize(status.runeArray), 0, RoleStatus::kMaxRuneSlots,
                  "a role's number of rune slots");
}

// Skills, by name.

std::shared_ptr<ActiveSkill> OwnSkillNamed(const Role& role, const std::string& name) {
    // Returns the role's own skill object and not a new one, so that a training offer refers to
    // the skill the role really holds.
    const auto& skills = role.rsp.activeSkillList;
    const auto found = std::ranges::find(skills, name, &ActiveSkill::GetClassName);
    RequireKnown(found != skills.end(), "skill of this role", name);
    return *found;
}

/// Only what training can teach the role: an enemy's passive, say, does not work on a hero.
std::shared_ptr<PassiveSkill> PassiveNamed(const Role& role, const std::string& name) {
    // The trainable list serves only to check the name for this role; the passive that is handed
    // out comes from `CreateByClassName`.
    const PassiveSkillList& trainable = PassiveSkillManager::GetPassiveSkillsCanTrained(role);
    const bool known = std::ranges::count(trainable, name, &PassiveSkill::GetClassName) > 0;
    RequireKnown(known, "passive skill of this role", name);
    return PassiveSkillManager::CreateByClassName(name);
}

// Training offers.

struct StoredChoice {
    // Decides which of the other fields are stored. Those that do not belong to the kind keep
    // their defaults when read.
    TrainType trainType{};
    std::string skill{};  ///< The class name of the passive, or of the skill to enhance.
    SkillEnhancementType enhancement{};
    PropertyCode property{};
    int propertyValue = 0;
};

using StoredOffer = std::optional<std::vector<StoredChoice>>;

Codec<StoredChoice> ChoiceCodec() {
    return ObjectOf<StoredChoice>([](auto& fields, auto& choice) {
        // Must come first: on reading, the switch below uses the value that this line has just set
        // to choose the keys to ask for.
        fields.Required("trainType", choice.trainType, AsEnum<TrainType>(MemberName(kTrainTypes, 0)));
        switch (choice.trainType) {
            // The passive and the skill to enhance share one field in memory but have different
            // keys in the record.
            case TrainType::PassiveSkill: fields.Required("passiveSkill", choice.skill, Text()); break;
            case TrainType::SkillEnhancement:
                fields.Required("activeSkill", choice.skill, Text());
                fields.Required("skillEnhancementType", choice.enhancement,
                                AsEnum<SkillEnhancementType>(MemberName(kEnhancementTypes, 0)));
                break;
            case TrainType::Property:
                // Stored as a plain number within the known codes, not as a name like the other
                // two enums.
                fields.Required("property", choice.property,
                                AsEnum<PropertyCode>(Integer(0, kPropertyCodeCount - 1)));
                fields.Required("propertyValue", choice.propertyValue, Integer(0, kMaxProperty));
                break;
        }
    });
}

/// The empty text stands for no offer.
Codec<StoredOffer> OfferCodec() {
    return {
        [](const StoredOffer& offer) { return offer ? ListOf(ChoiceCodec()).write(*offer) : std::string(); },
        [](std::string_view text) {
            // The test must come before the list codec, which would refuse an empty text as not
            // being JSON.
            return text.empty() ? StoredOffer() : ListOf(ChoiceCodec()).read(text);
        }};
}

StoredChoice StoreChoice(const TrainItemEntity& choice) {
    StoredChoice stored{.trainType = choice.trainType,
                        .enhancement = choice.skillEnhancementType,
                        .property = choice.property,
                        .propertyValue = choice.propertyValue};
    // If neither pointer is set, as for a property, the name stays empty. If both were set, the
    // active skill's name would win.
    if (choice.passiveSkill) stored.skill = choice.passiveSkill->GetClassName();
    if (choice.activeSkill) stored.skill = choice.activeSkill->GetClassName();
    return stored;
}

TrainItemEntity LoadChoice(const StoredChoice& stored, const Role& role) {
    // The three kinds are told apart by elimination. `MemberName` lets no other kind through, so
    // whatever reaches the last line enhances a skill.
    if (stored.trainType == TrainType::PassiveSkill) return TrainItemEntity(PassiveNamed(role, stored.skill));
    if (stored.trainType == TrainType::Property) return {stored.property, stored.propertyValue};
    return {OwnSkillNamed(role, stored.skill), stored.enhancement};
}

// Roles.

struct StoredRole {
    std::string name;
    RoleStatus roleStatus;
    std::vector<std::vector<int>> skillEnhancements{};  ///< Per active skill, positions in its allowed list.
    std::vector<std::string> learnedPassiveSkills{};
    int skillLeft = 0;
    StoredOffer offer{};
};

StoredRole StoreRole(const std::shared_ptr<Role>& role) {
    StoredRole stored{.name = role->name, .roleStatus = role->roleStatus, .skillLeft = role->skillLeft};
    // The lists go by position: the first belongs to the first active skill, and so on. A skill
    // without enhancements still adds its entry, or later lists would move to the wrong skill.
    for (const auto& skill : role->rsp.activeSkillList) {
        stored.skillEnhancements.push_back(skill->GetLearnedSkillEnhancementIndexes());
    }
    for (const auto& passive : role->rsp.passiveSkillList) {
        // Carrier skills are not named in the record, so `LoadRole` does not append them as
        // learned passives.
        if (!passive->IsCarrierSkill()) stored.learnedPassiveSkills.emplace_back(passive->GetClassName());
    }
    if (role->trainItemEntityList) {
        // `emplace` creates the list even if there is nothing to copy, which keeps an empty offer
        // apart from none.
        std::ranges::transform(*role->trainItemEntityList, std::back_inserter(stored.offer.emplace()),
                               StoreChoice);
    }
    return stored;
}

std::shared_ptr<Role> LoadRole(const StoredRole& stored) {
    // The name and status are checked before anything is built from them.
    RequireHero(stored.name);
    CheckStatus(stored.roleStatus);
    // Level 1 is only a starting point, since the next line replaces the whole status, the stored
    // level included. The new role supplies the active skills that the rest of this function fills
    // in.
    auto role = RoleService::CreateRoleByName(stored.name, 1);
    role->roleStatus = stored.roleStatus;
    role->skillLeft = stored.skillLeft;

    const auto& skills = role->rsp.activeSkillList;
    // The counts may differ. With three skills and two lists the third skill stays as it was
    // created, and lists beyond the last skill are ignored.
    for (std::size_t i = 0; i < std::min(skills.size(), stored.skillEnhancements.size()); ++i) {
        skills[i]->LoadLearnedSkillEnhancementIndexs(stored.skillEnhancements[i]);
    }
    for (const std::string& name : stored.learnedPassiveSkills) {
        role->rsp.passiveSkillList.push_back(PassiveNamed(*role, name));
    }
    // Offers come last because their choices are looked up on the role itself, which by now has
    // its skills and learned passives. Without a stored offer the role keeps what it was created
    // with.
    if (stored.offer) {
        auto& offer = role->trainItemEntityList.emplace();
        for (const StoredChoice& choice : *stored.offer) offer.push_back(LoadChoice(choice, *role));
    }
    return role;
}

}  // namespace

// One format serves runes in a role's slots, spare runes and shop stock. `place` changes only
// whether an empty slot is accepted and whether the sold mark is used.
Codec<std::shared_ptr<Rune>> RuneCodec(RunePlace place) {
    const auto object = ObjectOf<Rune>([place](auto& fields, auto& rune) {
        fields.Required("quality", rune.quality, Integer(0, Rune::kMaxQuality));
        fields.Required("runeEffects", rune.runeEffects,
                        EachStoredAs<const RuneEffect*>(TextList(), &RuneEffect::className, EffectNamed));
        fields.Required("listProperty", rune.listProperty, NumberList());
        // The mark is written only for a sold rune; without the key the rune keeps its default.
        // For other places the key is neither written nor looked at.
        if (place == RunePlace::Stock) fields.Optional("sold", rune.sold, Boolean(), rune.sold);
    });
    return {[object](const std::shared_ptr<Rune>& rune) {
                return rune ? object.write(*rune) : std::string(kEmptySlot);
            },
            [object, place](std::string_view text) -> std::shared_ptr<Rune> {
                // Only a slot may be empty. Elsewhere the same text goes on to the JSON parser,
                // which refuses it.
                if (place == RunePlace::Slot && text == kEmptySlot) return nullptr;
                auto rune = std::make_shared<Rune>(object.read(text));
                // Runs on the finished rune, as the permitted numbers of effects and bonuses
                // follow from its quality.
                CheckRune(*rune);
                return rune;
            }};
}

Codec<std::shared_ptr<Role>> RoleCodec() {
    const auto object = ObjectOf<StoredRole>([](auto& fields, auto& role) {
        fields.Required("name", role.name, Text());
        fields.Required("roleStatus", role.roleStatus, RoleStatusCodec());
        // If this key or the next is absent, its list stays empty and the role has nothing added
        // from it.
        fields.Optional("skillEnhancements", role.skillEnhancements, NumberLists());
        fields.Optional("learnedPassiveSkills", role.learnedPassiveSkills, TextList());
        fields.Required("skillLeft", role.skillLeft, Integer(0, kMaxAmount));
        // Required even when there is no offer, since `OfferCodec` has a text for that case.
        fields.Required("trainItemEntityList", role.offer, OfferCodec());
    });
    // `LoadRole` runs after all keys of the role are read, so its complaints name only the outer
    // key. A bad `posX` reads "roleList: roleStatus: posX: ...", but a column that is wrong for
    // its row reads "roleList: a role's column ...".
    return StoredAs<std::shared_ptr<Role>>(object, StoreRole, LoadRole);
}

void RequireHero(std::string_view name) {
    // Asks the live account and not the record being read, so the answer depends on which heroes
    // the account holds at that moment.
    RequireKnown(GameDataHolder::GetInstance().GetFigureByName(name) != nullptr, "hero", name);
}

}  // namespace quorvane::records
