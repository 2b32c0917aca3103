/*
 * Works out lair prices and points in float and rounds them up, so a fraction counts as a whole
 * one.
 */
#include "screens/lair/LairPrices.h"

#include "items/formulas/ItemRounding.h"
#include "net/records/vip_offers/VipConfig.h"
#include "player/model/Player.h"

namespace Corvane::Lair {

int LairPrices::VipPoints(int price) {
    const auto& programme = Players::Player::VipProgramme;
    // Without a programme the rate is 0, which gives 0 points.
    return VipPoints(price, programme != nullptr ? programme->HardCurrencyToVipPointsRate : 0.0f);
}

int LairPrices::VipPoints(int price, float rate) {
    // A price of 15 at a rate of 0.5 is 7.5, so 8 points.
    return Units::Items::ItemRounding::Ceil(static_cast<float>(price) * rate);
}

int LairPrices::WithMultiplier(int price, float multiplierPercent) {
    // The percentage is signed: -25 on a price of 50 gives 50 x 0.75 = 37.5, so 38.
    return Units::Items::ItemRounding::Ceil(static_cast<float>(price) * (1.0f + multiplierPercent / 100.0f));
}

}  // namespace Corvane::Lair
