/// Puts the local stand-ins where a build has no store, advert network or game server of its own.
#pragma once

namespace quorvane {

class Node;

/// Fills what `Platform` lacks; adverts open on top of all else in `advertLayer`. With no server host set,
/// the local game server starts when its address is first asked for.
void UseLocalPlatform(Node& advertLayer);

}  // namespace quorvane
