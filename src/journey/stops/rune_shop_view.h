/// The objects of the rune shop's panels and their layout.
#pragma once

#include <array>

#include "sheets/rune_card.h"

namespace quorvane {

/// A rune on offer, with its price over the button.
class RuneTradeCard final : public RuneCard {
public:
    explicit RuneTradeCard(NodeInit init);

    void Offer(const std::shared_ptr<Rune>& rune, RunePriceType deal, CallBack<> trade);

private:
    Node& offer_;
    Label& txtPrice_;
    Button& btnTrade_;
    Label& txtSellOut_;
};

/// A merge slot: an empty one is itself the button that fills it.
class RuneSlotCard final : public RuneActionCard {
public:
    explicit RuneSlotCard(NodeInit init);

    void Hold(const std::shared_ptr<Rune>& rune, CallBack<> pick, CallBack<> takeOut);

private:
    Label& txtHint_;
};

/// An effect or a bonus that the merged rune may keep.
class MergeChoice final : public Image {
public:
    explicit MergeChoice(NodeInit init);

    void Offer(std::string text, bool chosen, CallBack<> toggle);
    void Clear();

private:
    Label& label_;
};

struct RuneShopView {
    struct Main {
        explicit Main(Node& parent);

        Panel& panel;
        Label& txtGold;
        Node& btnBuy;
        Node& btnSell;
        Node& btnMerge;
        Node& btnUpdate;
        Node& btnContinue;
    };

    struct Trade {
        explicit Trade(Node& parent);

        Panel& panel;
        Label& txtGold;
        Node& btnRefresh;
        Node& btnClose;
        RunePages<RuneTradeCard>& runeArea;
        RuneEffectGrid& runeEffect;
    };

    struct Merge {
        explicit Merge(Node& parent);

        Panel& panel;
        Label& txtGold;
        Node& btnHelp;
        Node& btnClose;
        std::array<RuneSlotCard*, 2> slots{};
        /// The first half of each belongs to the first slot.
        std::vector<MergeChoice*> effectChoices, propertyChoices;
        Label& txtMergeTip;
        Node& btnDoMerge;
    };

    struct Select {
        explicit Select(Node& parent);

        Panel& panel;
        Node& btnClose;
        RunePages<>& runes;
    };

    struct Result {
        explicit Result(Node& parent);

        Panel& panel;
        Image& imgRune;
        RuneCard& runeShow;
        Node& btnConfirm;
    };

    struct Update {
        explicit Update(Node& parent);

        Panel& panel;
        Label& txtGold;
        Node& btnHelp;
        Node& btnClose;
        RunePages<>& runes;
    };

    explicit RuneShopView(Node& root)
        : main(root), trade(root), merge(root), select(root), result(root), update(root) {}

    Main main;
    Trade trade;
    Merge merge;
    Select select;
    Result result;
    Update update;
};

}  // namespace quorvane
