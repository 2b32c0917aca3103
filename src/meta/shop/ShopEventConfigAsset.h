/*
 * Models the whole event shop configuration as a tree and loads it from JSON. The root holds the
 * daily ticket number and a list of groups, and each group holds its ticket packs and its
 * equipment entries. Reading starts at the root overload and descends through the vectors, with
 * one from_json for each level.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/assets/AssetJson.h"
#include "player/helpers/CurrencyType.h"

namespace Corvane::ShopEvent {

// An equipment entry of the event shop; CurrencyType is the game's (Ticket 10 for vouchers).
class ShopEquipmentItem {
public:
    int ItemId{};
    std::string IconName;
    std::string TitleKey;
    std::string DescriptionKey;
    Players::CurrencyType CurrencyType = Players::CurrencyType::Ticket;
    int Price{};
};

// A ticket pack of the event shop.
class ShopCurrencyItem {
public:
    // Pack ids and the ItemId of equipment entries are separate fields in separate lists, so
    // nothing here keeps the two from sharing a number.
    int Id{};
    std::string IconName;
    std::string TitleKey;
    std::string DescriptionKey;
    int Quantity{};
    Players::CurrencyType CurrencyType = Players::CurrencyType::Soft;
    int Price{};
};

// The entries of one playthrough.
class ShopEventItem {
public:
    // Nothing in this type ties the index to the group's position in ShopEventItems; a lookup has
    // to compare this value.
    int PlaythroughIndex{};
    std::vector<ShopCurrencyItem> CurrencyItems;
    std::vector<ShopEquipmentItem> EquipmentItems;
};

// The ticket-paid event shop.
class ShopEventConfigAsset {
public:
    int DailyTickets{};
    std::vector<ShopEventItem> ShopEventItems;
};

inline void from_json(const nlohmann::json& j, ShopEquipmentItem& a) {
    Platform::Json::RequireObject(j, "ShopEquipmentItem");
    Platform::Json::Read(j, "ItemId", a.ItemId);
    Platform::Json::Read(j, "IconName", a.IconName);
    Platform::Json::Read(j, "TitleKey", a.TitleKey);
    Platform::Json::Read(j, "DescriptionKey", a.DescriptionKey);
    Platform::Json::Read(j, "CurrencyType", a.CurrencyType);
    Platform::Json::Read(j, "Price", a.Price);
}

inline void from_json(const nlohmann::json& j, ShopCurrencyItem& a) {
    Platform::Json::RequireObject(j, "ShopCurrencyItem");
    Platform::Json::Read(j, "Id", a.Id);
    Platform::Json::Read(j, "IconName", a.IconName);
    Platform::Json::Read(j, "TitleKey", a.TitleKey);
    Platform::Json::Read(j, "DescriptionKey", a.DescriptionKey);
    Platform::Json::Read(j, "Quantity", a.Quantity);
    Platform::Json::Read(j, "CurrencyType", a.CurrencyType);
    Platform::Json::Read(j, "Price", a.Price);
}

// Both lists are read element by element through the overloads above, so a new field of an entry
// is added there and not here.
inline void from_json(const nlohmann::json& j, ShopEventItem& a) {
    Platform::Json::RequireObject(j, "ShopEventItem");
    Platform::Json::Read(j, "PlaythroughIndex", a.PlaythroughIndex);
    Platform::Json::Read(j, "CurrencyItems", a.CurrencyItems);
    Platform::Json::Read(j, "EquipmentItems", a.EquipmentItems);
}

// The key strings are the data format: renaming a field leaves the authored files readable only
// while its string here stays the same.
inline void from_json(const nlohmann::json& j, ShopEventConfigAsset& a) {
    Platform::Json::RequireObject(j, "ShopEventConfigAsset");
    Platform::Json::Read(j, "DailyTickets", a.DailyTickets);
    Platform::Json::Read(j, "ShopEventItems", a.ShopEventItems);
}

}  // namespace Corvane::ShopEvent
