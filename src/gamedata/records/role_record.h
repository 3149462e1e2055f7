/// The texts of a party member and of a rune, as they stand inside the journey record.
#pragma once

#include <memory>

#include "gamedata/records/codec.h"
#include "gamedata/role.h"

namespace quorvane::records {

enum class RunePlace {
    Slot,   ///< Worn. An empty slot reads "NULL".
    Spare,  ///< In the party's bag.
    Stock,  ///< In the shop, the only place where being sold is stored.
};

Codec<std::shared_ptr<Rune>> RuneCodec(RunePlace place);

/// Stores only what the role has beyond its hero: reading makes it anew from the account's hero of its name.
Codec<std::shared_ptr<Role>> RoleCodec();

/// Throws `RecordError` unless the account has a hero of that name.
void RequireHero(std::string_view name);

}  // namespace quorvane::records
