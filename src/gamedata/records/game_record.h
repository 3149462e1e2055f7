/// The JSON text of the game record, which holds the account. Nothing here touches the disk.
#pragma once

#include <string>
#include <string_view>

namespace quorvane {

namespace ObjectToJson {
std::string GameDataHolderToJson();
}

namespace JsonToObject {
/// Applies the record to the account if all of it is sound; otherwise throws `RecordError` and changes
/// nothing. The caller then adds missing heroes and recomputes the team's bonuses.
void LoadGameDataHolder(std::string_view json);
}  // namespace JsonToObject

}  // namespace quorvane
