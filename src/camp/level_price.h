/// How the camp shows what has been saved up toward the next level of a hero or of the account.
#pragma once

#include <string>

#include "gamedata/level_up_entity.h"
#include "look/widgets.h"

namespace quorvane {

struct Figure;

struct LevelPrice {
    static LevelPrice OfHero(const Figure& hero);
    static LevelPrice OfAccount();

    [[nodiscard]] bool IsMet() const { return level < kMaxLevel && have >= need; }
    /// "have/need"; at the top level a full bar with the savings alone.
    void ShowOn(Bar& bar) const;

    int level;
    int have;
    int need;
};

/// The foot of a sheet: what is paid with, how much of it there is, and "BtnLevelUp".
class PriceStrip final : public Node {
public:
    explicit PriceStrip(NodeInit init);

    /// For none, the account.
    void Set(const Figure* hero);

    Button& btnLevelUp;

private:
    Portrait& portrait_;
    Label& caption_;
    Bar& bar_;
};

/// As "铁戟(lv.3)".
std::string NameAndLevel(const Figure& hero);
/// As "铁戟:坦克".
std::string NameAndProfession(const Figure& hero);

}  // namespace quorvane
