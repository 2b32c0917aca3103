/*
 * Joins a start and an end date with five arrays of goods, which take wire keys 2 to 6.
 * DynamicShopConfiguration holds a list of these events.
 */
#pragma once

#include <memory>

#include "net/records/base/ReturnPackage.h"
#include "net/records/inventory/Potion.h"
#include "net/records/shop/DynamicBooster.h"
#include "net/records/shop/HardCurrencyPack.h"
#include "net/records/shop/SoftCurrencyPack.h"
#include "net/records/vip_offers/OfferConfig.h"
#include "platform/time/DateTime.h"

namespace POCO::DynamicShop {

// One dynamic shop event: its time window and what is on sale during it.
struct DynamicShopEvent : Misc::ReturnPackage {
    // Both dates are held by value, so unlike the pointers in MultiplayerShopEvent they cannot be
    // null.
    Platform::DateTime StartDate;
    Platform::DateTime EndDate;
    // The name is singular but the member is an array. The element type needs its namespace
    // because the member hides the type's name inside the struct; the same goes for
    // SoftCurrencyPack below.
    Wire::Array<std::shared_ptr<POCO::HardCurrencyPack>> HardCurrencyPack;
    Wire::Array<std::shared_ptr<POCO::SoftCurrencyPack>> SoftCurrencyPack;
    Wire::Array<std::shared_ptr<DynamicBooster>> ShopBoosters;
    Wire::Array<std::shared_ptr<Potion>> Potions;
    Wire::Array<std::shared_ptr<Offer::OfferConfig>> Offers;

    static constexpr auto WireKeys = Wire::Keys<DynamicShopEvent>(
        Wire::Key<0>(&DynamicShopEvent::StartDate, "StartDate"),
        Wire::Key<1>(&DynamicShopEvent::EndDate, "EndDate"),
        Wire::Key<2>(&DynamicShopEvent::HardCurrencyPack, "HardCurrencyPack"),
        Wire::Key<3>(&DynamicShopEvent::SoftCurrencyPack, "SoftCurrencyPack"),
        Wire::Key<4>(&DynamicShopEvent::ShopBoosters, "ShopBoosters"),
        Wire::Key<5>(&DynamicShopEvent::Potions, "Potions"),
        Wire::Key<6>(&DynamicShopEvent::Offers, "Offers"));
};

using DynamicShopEventFormatter = Wire::Formatter<DynamicShopEvent>;

}  // namespace POCO::DynamicShop
