/// The rune shop, where runes are bought, sold, merged and upgraded.
#pragma once

namespace quorvane {

class Node;

/// "RuneShopPanel", hidden until `OpenRuneShopPanel`.
void AddRuneShopPanel(Node& parent);

}  // namespace quorvane
