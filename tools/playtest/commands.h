/// The commands of the automatic player. Each takes its arguments, plays, and counts in the tally.
#pragma once

#include "playtest/arguments.h"
#include "playtest/tally.h"

namespace quorvane::playtest {

void RunEncounters(Arguments& arguments, Tally& tally);
void RunJourneys(Arguments& arguments, Tally& tally);
void RunMonkey(Arguments& arguments, Tally& tally);
void RunGallery(Arguments& arguments, Tally& tally);
void RunSheets(Arguments& arguments, Tally& tally);

}  // namespace quorvane::playtest
