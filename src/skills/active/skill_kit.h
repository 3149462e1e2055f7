/// What the definitions of a skill family are written with. For source files only.
#pragma once

#include <fmt/format.h>

#include "battle/battle_data_holder.h"
#include "battle/battle_process_service.h"
#include "battle/position_service.h"
#include "battle/threat_service.h"
#include "foundation/numbers.h"
#include "skills/buffs/mark_buffs.h"
#include "skills/buffs/modifier_buffs.h"
#include "skills/buffs/over_time_buffs.h"
#include "skills/resolution/casts.h"
#include "skills/resolution/formulas.h"
#include "skills/resolution/units.h"

namespace quorvane {

using namespace ActiveSkillPublicMethod;

}  // namespace quorvane
