/// The JSON text of the journey record, which holds the running journey. Nothing here touches the disk.
#pragma once

#include <string>
#include <string_view>

namespace quorvane {

struct JourneyDataHolder;

namespace ObjectToJson {
std::string JourneyDataHolderToJson(const JourneyDataHolder& journey);
}

namespace JsonToObject {
/// Applies the record to the journey if the result can be played; otherwise throws `RecordError` and changes
/// nothing. A field whose optional key is absent keeps its value. The party is made from the account's
/// heroes.
void LoadJourneyDataHolder(std::string_view json);
}  // namespace JsonToObject

}  // namespace quorvane
