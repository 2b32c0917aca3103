/*
 * Turns one JSON offer into an OfferConfig and stops at the first value that does not fit.
 * from_json reads the members through Fields; Read picks a ReadValue by the member's type, and for
 * nested records that calls ReadRecord, which opens a Fields of its own, so the recursion follows
 * the shape of the data. Absent and null members keep the value the record already has. Errors
 * travel back up as exceptions and gain a record and member name on the way.
 */
#include "meta/offers/OfferConfigJson.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace POCO::Offer {

namespace {

// Reads the members of one record object; any failure is rethrown with the record and member
// named, so that an error deep in a reward says which offer and which path it sits on.
class Fields {
public:
    // j is kept by reference, so a Fields must not outlive the JSON object it reads; the record
    // name is its own copy.
    Fields(const nlohmann::json& j, std::string record) : _j(j), _record(std::move(record)) {
        if (!_j.is_object()) Fail("", "must be a JSON object");
    }

    // Each level catches what the level below threw and puts its own name in front. A Kind of 5 in
    // the offer with Id 7 ends up as: OfferConfig 7.AbsoluteTimeSpan: OfferTimeSpan.Start:
    // SerializedDateTime.Kind: unknown value 5.
    template <class T>
    void Read(const char* key, T& out) const {
        const auto it = _j.find(key);
        if (it == _j.end() || it->is_null()) return;
        try {
            ReadValue(*it, out);
        } catch (const std::exception& e) {
            Fail(key, e.what());
        }
    }

    // An enumeration that must name one of its values from 0 to `last`.
    template <class E>
    void ReadEnum(const char* key, E& out, int last) const {
        // Starts from the value already in out, so an absent key keeps the default; the range is
        // checked before the cast, so a number outside 0 to last does not reach the enum.
        int value = static_cast<int>(out);
        Read(key, value);
        if (value < 0 || value > last) Fail(key, "unknown value " + std::to_string(value));
        out = static_cast<E>(value);
    }

    [[noreturn]] void Fail(const std::string& key, const std::string& reason) const {
        throw std::invalid_argument(_record + (key.empty() ? "" : "." + key) + ": " + reason);
    }

private:
    template <class T>
        requires std::is_arithmetic_v<T>
    static void ReadValue(const nlohmann::json& v, T& out) {
        if (!v.is_number()) throw std::invalid_argument("must be a number");
        if constexpr (std::is_integral_v<T>) {
            // A number written as 3.0 is stored as floating point and is refused here even though
            // its value is whole.
            if (!v.is_number_integer()) throw std::invalid_argument("must be a whole number");
            // nlohmann parses non-negative integers as unsigned, so each signedness is compared in
            // its own 64-bit type. For an int32 member 2147483648 exceeds the maximum and fails,
            // where the conversion below would otherwise narrow it silently.
            const bool fits = v.is_number_unsigned() ? v.get<std::uint64_t>() <= std::uint64_t(std::numeric_limits<T>::max())
                                                     : v.get<std::int64_t>() >= std::int64_t(std::numeric_limits<T>::min()) &&
                                                           v.get<std::int64_t>() <= std::int64_t(std::numeric_limits<T>::max());
            if (!fits) throw std::invalid_argument("is out of range");
        }
        v.get_to(out);
    }
    static void ReadValue(const nlohmann::json& v, Wire::Text& out) {
        if (!v.is_string()) throw std::invalid_argument("must be a text");
        out = v.get<std::string>();
    }
    static void ReadValue(const nlohmann::json& v, Wire::List<std::int32_t>& out) {
        if (!v.is_array()) throw std::invalid_argument("must be a list");
        // An empty JSON list gives a present, empty list, which stays distinct from an absent one.
        out.emplace();
        for (const auto& element : v) {
            std::int32_t value = 0;
            ReadValue(element, value);
            out->push_back(value);
        }
    }
    template <class T>
    static void ReadValue(const nlohmann::json& v, std::shared_ptr<T>& out) {
        // Filled aside and moved in only when complete, so a failure leaves out as it was.
        auto record = std::make_shared<T>();
        ReadRecord(v, *record);
        out = std::move(record);
    }
    template <class T>
    static void ReadValue(const nlohmann::json& v, Wire::Array<std::shared_ptr<T>>& out) {
        if (!v.is_array()) throw std::invalid_argument("must be a list");
        out.emplace();
        for (const auto& element : v) {
            std::shared_ptr<T> record;
            // A null element is kept as a null record, so the entries after it keep their
            // positions; code that walks the list has to expect null.
            if (!element.is_null()) ReadValue(element, record);
            out->push_back(std::move(record));
        }
    }

    static void ReadRecord(const nlohmann::json& j, SerializedDateTime& date) {
        const Fields f(j, "SerializedDateTime");
        f.Read("Day", date.Day);
        f.Read("Month", date.Month);
        f.Read("Year", date.Year);
        f.ReadEnum("Kind", date.Kind, 2);
        f.Read("Hour", date.Hour);
        f.Read("Minutes", date.Minutes);
        f.Read("Seconds", date.Seconds);
        // Parts that are readable one by one may not form a real date together. The conversion is
        // run only for its out_of_range error and its result is dropped, so a bad date fails at
        // load and not in a later conversion.
        try {
            (void)date.ToDateTime();
        } catch (const std::out_of_range&) {
            f.Fail("", "is not a valid date and time");
        }
    }
    static void ReadRecord(const nlohmann::json& j, OfferTimeSpan& span) {
        const Fields f(j, "OfferTimeSpan");
        f.Read("Start", span.Start);
        f.Read("End", span.End);
    }
    static void ReadRecord(const nlohmann::json& j, OfferCurrencyRewardConfig& currencies) {
        const Fields f(j, "OfferCurrencyRewardConfig");
        f.Read("HardCurrency", currencies.HardCurrency);
        f.Read("SoftCurrency", currencies.SoftCurrency);
        f.Read("Experience", currencies.Experience);
        f.Read("VipPoints", currencies.VipPoints);
    }
    static void ReadRecord(const nlohmann::json& j, OfferRewardQuantityConfig& entry) {
        const Fields f(j, "OfferRewardQuantityConfig");
        f.Read("Id", entry.Id);
        f.Read("Quantity", entry.Quantity);
    }
    static void ReadRecord(const nlohmann::json& j, OfferItemRewardConfig& item) {
        const Fields f(j, "OfferItemRewardConfig");
        f.Read("ItemId", item.ItemId);
        f.Read("Minerals", item.Minerals);
    }
    static void ReadRecord(const nlohmann::json& j, OfferFragmentRewardConfig& fragment) {
        const Fields f(j, "OfferFragmentRewardConfig");
        f.Read("ItemId", fragment.ItemId);
    }
    static void ReadRecord(const nlohmann::json& j, OfferLootRewardConfig& loot) {
        const Fields f(j, "OfferLootRewardConfig");
        f.Read("DynamicBoosters", loot.DynamicBoosters);
        f.Read("Trinkets", loot.Trinkets);
        f.Read("Minerals", loot.Minerals);
        f.Read("MineralsFragments", loot.MineralsFragments);
        f.Read("Items", loot.Items);
        f.Read("Fragments", loot.Fragments);
        f.Read("StaticShopBoosters", loot.StaticShopBoosters);
    }
    static void ReadRecord(const nlohmann::json& j, OfferRewardConfig& rewards) {
        const Fields f(j, "OfferRewardConfig");
        f.Read("Currencies", rewards.Currencies);
        f.Read("Loot", rewards.Loot);
        f.Read("Potions", rewards.Potions);
        // The chests belong to the offers of the player-against-player shop, which the game's own
        // catalogue does not sell; one named here would be dropped, so it fails the catalogue.
        if (j.contains("MultiplayerChests") && !j.at("MultiplayerChests").is_null()) {
            f.Fail("MultiplayerChests", "chests are not read from the offer catalogue");
        }
    }

    const nlohmann::json& _j;
    std::string _record;
};

}  // namespace

// The Id is read first so that later errors can name the offer; a missing Id reads as 0, and an
// error in the Id itself is reported under plain OfferConfig. A failure midway leaves offer partly
// filled, so the caller has to discard it.
void from_json(const nlohmann::json& j, OfferConfig& offer) {
    const Fields probe(j, "OfferConfig");
    int id = 0;
    probe.Read("Id", id);
    const Fields f(j, "OfferConfig " + std::to_string(id));
    offer.Id = id;
    // The last enumerator is the upper limit, so one added after it is refused until this call
    // names it.
    f.ReadEnum("OfferType", offer.OfferType, static_cast<int>(OfferType::Multiplayer));
    f.ReadEnum("AvailabilityType", offer.AvailabilityType, static_cast<int>(OfferAvailabilityType::FinishedItemSkinsTutorial));
    f.Read("AbsoluteTimeSpan", offer.AbsoluteTimeSpan);
    f.Read("RelativeDurationInHours", offer.RelativeDurationInHours);
    f.Read("Rewards", offer.Rewards);
    f.Read("TitleNameKey", offer.TitleNameKey);
    f.Read("MenuItemTexturePath", offer.MenuItemTexturePath);
    f.Read("MainTexturePath", offer.MainTexturePath);
    f.Read("LairIconTexturePath", offer.LairIconTexturePath);
    f.Read("BoosterModelPath", offer.BoosterModelPath);
    f.Read("DiscountPercentage", offer.DiscountPercentage);
    f.Read("DroppedSpriteName", offer.DroppedSpriteName);
    f.Read("PlaythroughIndex", offer.PlaythroughIndex);
    // The offer rules turn both dates of a dated offer into times on every pass.
    if (offer.AvailabilityType == OfferAvailabilityType::AbsoluteTimeSpan && offer.RelativeDurationInHours != 0 &&
        (!offer.AbsoluteTimeSpan || !offer.AbsoluteTimeSpan->Start || !offer.AbsoluteTimeSpan->End)) {
        // Reached only with a nonzero RelativeDurationInHours; a dated offer with 0 hours loads
        // without its dates.
        f.Fail("AbsoluteTimeSpan", "a dated offer needs both its Start and its End");
    }
}

}  // namespace POCO::Offer
