/// Saves, loads and deletes the signed-in player's two records: the account and the running journey.
///
/// A save replaces the old record whole or not at all; one that fails is logged, shown as a tip and answers
/// false. A load answers false if there is no record. If the record is unsound it throws `RecordError`, for
/// the caller to log, and changes nothing in memory or on disk.
#pragma once

#include "gamedata/records/record_error.h"

namespace quorvane::Storage {

bool SaveGameAsJsonToFile();
bool LoadGameJsonFromFile();
void ClearGameJsonFile();

bool SaveJourneyAsJsonToFile();
/// Needs the account loaded: the party is made from its heroes.
bool LoadJourneyJsonFromFile();
void ClearJourneyJsonFile();

}  // namespace quorvane::Storage
