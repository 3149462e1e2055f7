/*
 * Writes the account as one JSON object and reads it back. `ListFields` is the single list of keys
 * and limits for both directions, so the two cannot drift apart. Loading fills a copy of the live
 * account, then checks the goods on sale against the heroes of that copy, and replaces the live
 * account only at the end.
 */
#include "gamedata/records/game_record.h"

#include <fmt/format.h>

#include <algorithm>

#include "gamedata/figure_service.h"
#include "gamedata/game_data_holder.h"
#include "gamedata/journey_data_holder.h"
#include "gamedata/records/codec.h"

namespace quorvane {
namespace {

using namespace records;

/// The most diamonds, or pieces of one hero, that an account can hold.
constexpr int kMaxSavings = 100 * kMaxAmount;

// What the record keeps of a hero besides its name; `FigureService` supplies the rest when the
// hero is made again.
struct StoredFigure {
    int level;
    int piece;
};

Codec<NameTable<std::shared_ptr<Figure>>> FiguresCodec() {
    using Figures = NameTable<std::shared_ptr<Figure>>;
    // Two layers: `TableOf` turns each name and small object into text, and the functions below
    // convert between those objects and the game's heroes. Reading builds a new table, because the
    // copied account still shares its hero pointers with the live one.
    return StoredAs<Figures>(
        TableOf(ObjectOf<StoredFigure>([](auto& fields, auto& figure) {
            fields.Required("level", figure.level, Integer(1, kMaxLevel));
            fields.Required("piece", figure.piece, Integer(0, kMaxSavings));
        })),
        [](const Figures& figures) {
            NameTable<StoredFigure> stored;
            for (const auto& [name, figure] : figures) stored[name] = {figure->level, figure->piece};
            return stored;
        },
        [](const NameTable<StoredFigure>& stored) {
            Figures figures;
            for (const auto& [name, figure] : stored) {
                figures[name] = FigureService::CreateFigureByName(name, figure.level, figure.piece);
                // A null hero means that the name is unknown, and one such name refuses the whole
                // record.
                RequireKnown(figures[name] != nullptr, "hero", name);
            }
            return figures;
        });
}

/// Takes the text up to the next colon, and the colon, off the front of `text`.
std::string_view TakePiece(std::string_view& text) {
    const std::string_view piece = text.substr(0, text.find(':'));
    // The last piece has no colon after it, so its size plus one would pass the end; `min` then
    // empties the text. "5:False:铁戟" gives "5", "False" and "铁戟" in three calls, and a further
    // call would give an empty piece.
    text.remove_prefix(std::min(piece.size() + 1, text.size()));
    return piece;
}

/// Reads "5:False:铁戟".
Codec<Good> GoodCodec() {
    return {[](const Good& good) {
                return fmt::format("{}:{}:{}", good.piece, Boolean().write(good.sold), good.name);
            },
            [](std::string_view text) {
                Good good;
                // Each call takes the next piece, so these three statements must keep the order in
                // which the text was written. A lone "5" fails at the second, because an empty
                // text is neither True nor False.
                good.piece = Integer(0, kMaxAmount).read(TakePiece(text));
                good.sold = Boolean().read(TakePiece(text));
                good.name = TakePiece(text);
                return good;
            }};
}

// The limits take effect on reading only. A key added with `Required` makes records without it
// unreadable; one added with `Optional` leaves the account's present value.
void ListFields(auto& fields, auto& account) {
    fields.Required("diamond", account.diamond, Integer(0, kMaxSavings));
    fields.Required("teamLevel", account.teamLevel, Integer(1, kMaxLevel));
    fields.Required("maxJourneyLevel", account.maxJourneyLevel,
                    Integer(0, JourneyDataHolder::kMaxJourneyLevel));
    fields.Required("preOpenBoxTime", account.preOpenBoxTime, Timestamp());
    fields.Required("soundEffectVolume", account.soundEffectVolume, Integer(0, GameDataHolder::kMaxVolume));
    fields.Required("musicVolume", account.musicVolume, Integer(0, GameDataHolder::kMaxVolume));
    fields.Optional("dicFigures", account.dicFigures, FiguresCodec());
    // Each good becomes one string of a JSON array, such as ["5:False:铁戟"], and that array is
    // stored as the text of the key.
    fields.Required("buyGoods", account.buyGoods, ListOf(GoodCodec()));
    fields.Required("sellGoods", account.sellGoods, ListOf(GoodCodec()));
    fields.Optional("refreshTimes", account.refreshTimes, Integer(0, kMaxAmount));
    fields.Optional("preRefreshTime", account.preRefreshTime, Timestamp());
}

// Needs the account with its heroes already read, since it looks names up in `account` and not in
// the live instance. A hero that only the record brings is therefore accepted.
void CheckGoods(const GameDataHolder& account, const std::vector<Good>& goods) {
    for (const Good& good : goods) {
        // Start-up adds any roster hero that the record lacks.
        const bool inRoster = std::ranges::count(GameDataHolder::kFigureNames, good.name) > 0;
        RequireKnown(inRoster || account.GetFigureByName(good.name), "hero in the mall", good.name);
    }
}

}  // namespace

std::string ObjectToJson::GameDataHolderToJson() {
    FieldWriter fields;
    ListFields(fields, GameDataHolder::GetInstance());
    return fields.Json();
}

void JsonToObject::LoadGameDataHolder(std::string_view json) {
    const FieldReader fields(json);
    // Starting from the live account gives absent optional keys their present values.
    GameDataHolder account = GameDataHolder::GetInstance();
    ListFields(fields, account);
    CheckGoods(account, account.buyGoods);
    CheckGoods(account, account.sellGoods);
    // Nothing after this line can refuse the record, so the account is never left half changed.
    GameDataHolder::GetInstance() = std::move(account);
}

}  // namespace quorvane
