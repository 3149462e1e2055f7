/// The two records through which hit points, shield and energy change and are shown.
#pragma once

namespace quorvane {

/// One change of a unit's live state, applied by `CharacterStatus::StatusChange`.
struct StatusChangeEntity {
    int hpChange = 0;  ///< Negative for damage, positive for healing.
    int shieldChange = 0;
    int energyChange = 0;
    bool forceMinusHP = false;  ///< Damage goes past the shield.
};

/// One floating number: the payload of a unit's `StatusChange` mailbox.
struct StatusChangeShow {
    int hpChange = 0;
    int shieldChange = 0;
    int energyChange = 0;
    bool miss = false;
    bool isCri = false;
};

}  // namespace quorvane
