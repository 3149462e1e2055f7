/// The catalogue of the sixteen heroes, and the rule of hero level-up.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "gamedata/figure.h"

namespace quorvane::FigureService {

/// The catalogue's hero of that display name, or null.
std::shared_ptr<Figure> CreateFigureByName(std::string_view name, int level, int piece);

/// The hero pieces that it costs to leave `level`.
int GetLevelUpPieces(int level);

/// Buys one level for pieces and saves the account, or answers false with the reason.
bool FigureLevelUp(Figure& figure, std::string& errorMsg);

}  // namespace quorvane::FigureService
