#pragma once

#include "autoplay/Career.h"
#include "autoplay/Hand.h"

class GameManager;
class ItemDataManager;

/// Spends a scripted player's money by a rule of thumb: buy what is affordable and nearly the best value on offer, and
/// otherwise save. It knows only the rows that the windows have listed.
class Shopper {
public:
    Shopper(Hand& hand, Career& career, const GameManager& gm) : hand(hand), career(career), gm(gm) {}

    /// Opens each window that has a new row or something worth buying, buys, and closes it.
    void Shop();

private:
    void Visit(std::string_view opener, const ItemDataManager& list);
    /// Scrolls to the row if need be. False when a dialog has come in between.
    bool Buy(const ItemDataManager& list, int row);
    /// The last row of the list that is worth buying now.
    std::optional<int> Pick(const ItemDataManager& list) const;
    /// For each row, the share that its next level adds to the player's earnings, for each unit of its price.
    std::vector<double> Values(const ItemDataManager& list) const;

    Hand& hand;
    Career& career;
    const GameManager& gm;
};
