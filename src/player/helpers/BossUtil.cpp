/*
 * Holds the boss rules that need the server clock, the configuration or the model source: unit
 * type conversion, timed boosts, lucky charm caps, tiers, model loading and bundle names. Boosts
 * live as end dates in the boss record, so each check compares them with the server clock and
 * nothing has to expire them. A model load is a coroutine that waits on an answer through a shared
 * record, which lets the answer outlive the task. The bundle functions build on one another, from
 * a boss's worn items to the full list needed for play.
 */
#include "player/helpers/BossUtil.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

#include "core/collections/EnumCache.h"
#include "core/util/TimeUtil.h"
#include "items/ItemsConfig.h"
#include "items/config/PlayerAndBossConfigurationAsset.h"
#include "items/catalogues/EquipmentPrefabHolder.h"
#include "items/config/UnitConfigurationAsset.h"
#include "items/equipment/IModelAssetSource.h"
#include "items/equipment/ModelEquipmentSwitcher.h"
#include "items/formulas/ValuesUtil.h"
#include "net/records/config/UnitTypeText.h"
#include "net/records/vip_offers/VipTierConfig.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/ObjectRef.h"
#include "platform/log/LogSink.h"

namespace Corvane::Players {

Wire::Text BossUtil::GetStringUnitType(const Units::UnitType& unitType) {
    return POCO::UnitTypeText::Format(GetPOCOUnitType(unitType));
}

Units::UnitType BossUtil::GetUnitType(const Wire::Text& unitType) {
    const POCO::UnitType read = POCO::UnitTypeText::Parse(unitType);
    Units::UnitType type;
    // The fields cross by numeric value, here and in GetPOCOUnitType, so the client and record
    // enumerations must keep equal numbers for equal meanings.
    type.Controller = static_cast<Units::UnitController>(read.Controller);
    type.Race = static_cast<Units::UnitRace>(read.Race);
    type.Class = static_cast<Units::UnitClassNew>(read.Class);
    type.Spec = static_cast<Units::UnitSpec>(read.Spec);
    type.Special = static_cast<Units::UnitSpecial>(read.Special);
    return type;
}

POCO::UnitType BossUtil::GetPOCOUnitType(const Units::UnitType& type) {
    POCO::UnitType record;
    record.Controller = static_cast<POCO::UnitController>(type.Controller);
    record.Race = static_cast<POCO::UnitRace>(type.Race);
    record.Class = static_cast<POCO::UnitClassNew>(type.Class);
    record.Spec = static_cast<POCO::UnitSpec>(type.Spec);
    record.Special = static_cast<POCO::UnitSpecial>(type.Special);
    return record;
}

namespace {

bool Has(POCO::Boss::BoostType type, POCO::Boss::BoostType bit) {
    // True when the two share at least one bit, so a type naming both kinds matches XP and LOOT
    // alike.
    return (static_cast<std::int32_t>(type) & static_cast<std::int32_t>(bit)) != 0;
}

}  // namespace

bool BossUtil::HasBoostActive(const Units::Items::BossInformation& boss, POCO::Boss::BoostType type) {
    const Platform::DateTime now = Utils::TimeUtil::ServerNow();
    // Written as "not later than", so the boost still counts at the exact moment of its end. For a
    // type with both bits, one running kind is enough.
    if (Has(type, POCO::Boss::BoostType::XP) && !(now > boss.LastXpBoostDate)) return true;
    return Has(type, POCO::Boss::BoostType::LOOT) && !(now > boss.LastLootBoostDate);
}

Platform::DateTime BossUtil::GetBoostEndDate(const Units::Items::BossInformation& boss, POCO::Boss::BoostType type) {
    // XP is asked first: a type with both bits gets the XP end even when the loot boost runs
    // longer.
    if (Has(type, POCO::Boss::BoostType::XP)) return boss.LastXpBoostDate;
    if (Has(type, POCO::Boss::BoostType::LOOT)) return boss.LastLootBoostDate;
    return Platform::DateTime::MinValue;
}

void BossUtil::AddBoostToPlayer(Units::Items::BossInformation& boss, POCO::Boss::BoostType type, int durationHours) {
    const Platform::DateTime now = Utils::TimeUtil::ServerNow();
    auto extend = [&](Platform::DateTime& end) {
        // An end 3 hours ahead extended by 24 lands 27 hours from now; one that passed yesterday
        // lands 24 hours from now, so lapsed time is not charged. Both kinds use the same clock
        // reading.
        end = (end > now ? end : now).AddHours(static_cast<double>(durationHours));
    };
    if (Has(type, POCO::Boss::BoostType::XP)) extend(boss.LastXpBoostDate);
    if (Has(type, POCO::Boss::BoostType::LOOT)) extend(boss.LastLootBoostDate);
}

int BossUtil::CalculateMaxLuckyCharm(int bossLevel, const POCO::VIP::VipTierConfig* playerTier) {
    const auto* config = Units::Items::ItemsConfig::PlayerAndBoss();
    // Without the configuration there is no level curve, and just the tier's share remains.
    if (config == nullptr) return playerTier != nullptr ? playerTier->LuckyCharmCap : 0;
    return InnerCalculateMaxLuckyCharm(config->LuckyCharmCalculationLogBase, config->LuckyCharmBase, config->LuckyCharmIncrementRatio,
                                       bossLevel, playerTier);
}

int BossUtil::InnerCalculateMaxLuckyCharm(float luckyCharmCalculationLogBase, int luckyCharmBase, float luckyCharmIncrementRatio,
                                          int bossLevel, const POCO::VIP::VipTierConfig* playerTier) {
    // The level curve is the one the lucky-charm ticks already use; only the tier's share is added here.
    const int base = Units::Items::ValuesUtil::CalculateMaxEnergy(bossLevel, luckyCharmCalculationLogBase, luckyCharmBase,
                                                                  luckyCharmIncrementRatio);
    return base + (playerTier != nullptr ? playerTier->LuckyCharmCap : 0);
}

Units::Items::EquipmentTier BossUtil::FindDesiredEquipmentTier(int experienceLevel) {
    // The last term keeps each multiple of ten with the levels below it: 10 gives 1 + 2 - 1 = 2,
    // the same as level 9 (0 + 2), while 11 gives 3. Level 0 gives 1.
    const int tier = experienceLevel / 10 + 2 - (experienceLevel % 10 == 0 ? 1 : 0);
    return static_cast<Units::Items::EquipmentTier>(tier);
}

// Unlike the equipment tier above, this steps up on the multiple itself: 19 gives 1 and 20 gives
// 2. Levels below 10 divide to 0 and are raised to 1.
int BossUtil::FindDesiredTier(int experienceLevel) { return std::max(1, experienceLevel / 10); }

namespace {

// A model load in flight, shared between the source's answer and the task that waits on it. The
// answer may come after the task has gone (stopped with its host): it then reaches nobody, and the
// model it brings is destroyed, as nobody else knows of it.
struct ModelArrival {
    BossUtil::ModelArrived Callback;
    bool Instantiate = false;
    // Set by the answer, whether or not it brought a model; the waiting task ends on it.
    bool Came = false;
    bool Abandoned = false;
};

// Lives in the coroutine's frame, so its destructor runs when the task finishes and also when the
// task is destroyed while waiting.
struct AbandonOnExit {
    std::shared_ptr<ModelArrival> Arrival;
    ~AbandonOnExit() { Arrival->Abandoned = true; }
};

}  // namespace

Platform::Task BossUtil::GetBossModelAsset(Units::UnitType type, ModelArrived callback) {
    return LoadBossModel(type, std::move(callback), false);
}

Platform::Task BossUtil::GetBossModel(Units::UnitType type, ModelArrived callback) {
    return LoadBossModel(type, std::move(callback), true);
}

// The type and callback are taken by value because the coroutine's frame must keep them beyond the
// caller's statement. Both early failures report null to the callback and finish without a yield.
Platform::Task BossUtil::LoadBossModel(Units::UnitType type, ModelArrived callback, bool instantiate) {
    const Configuration::UnitConfigurationAsset* config = Units::Items::ItemsConfig::Unit();
    std::string asset;
    if (config == nullptr || !config->Models.TryGetValue(type, asset)) {
        Platform::Debug::LogError("BossUtil: the unit configuration names no model for " + type.ToString());
        if (callback) callback(nullptr);
        co_return;
    }
    Units::Items::IModelAssetSource* source = Units::Items::IModelAssetSource::Current;
    if (source == nullptr) {
        Platform::Debug::LogError("BossUtil: no model source to load " + asset + " from");
        if (callback) callback(nullptr);
        co_return;
    }
    // Shared because the source may keep the lambda, and with it this record, after the task's
    // frame is gone.
    auto arrival = std::make_shared<ModelArrival>();
    arrival->Callback = std::move(callback);
    arrival->Instantiate = instantiate;
    AbandonOnExit guard{arrival};
    // The answer is handed on as it comes, in the frame it comes.
    source->LoadModel(GetBossInGameAssetBundle(type, true), asset, [arrival](Platform::GameObject* model) {
        // Checked before the callback is touched, since what the callback captured may have gone
        // with the task's host.
        if (arrival->Abandoned) {
            if (model != nullptr) Platform::Object::DestroyImmediate(model);
            return;
        }
        arrival->Came = true;
        // The source answers with an object of its own making: handed on as the new instance, or, as
        // the asset, lent to the callback and then gone.
        const Platform::ObjectRef<Platform::GameObject> made(model);
        if (arrival->Callback) arrival->Callback(model);
        // An instance belongs to the callback from here on, so it must not reach the destruction
        // below.
        if (arrival->Instantiate) return;
        // Asked through the reference rather than `model`, so nothing is destroyed when the answer
        // was null or the reference no longer yields the object after the callback.
        if (Platform::GameObject* lent = made.Get()) Platform::Object::DestroyImmediate(lent);
    });
    while (!arrival->Came) co_yield nullptr;
}

std::string BossUtil::GetBossInGameAssetBundle(const Units::UnitType& type, bool baseBundle) {
    // The model dresser loads the same bundle for its animator; one rule names it for both.
    return Units::Items::ModelEquipmentSwitcher::AnimatorBundle(type, baseBundle);
}

std::vector<std::string> BossUtil::GetBossEquipmentAssetBundles(const Units::UnitType& unitTypeToUse,
                                                                const std::vector<const Units::Items::EquipmentConfig*>& equips) {
    std::vector<std::string> bundles;
    for (const Units::Items::EquipmentConfig* config : equips) {
        if (config == nullptr || Units::Items::EquipmentConfig::IsRingSlot(config->Slot)) continue;
        // A fresh copy for each piece, so a weapon's specialisation does not carry over to the
        // lookup of the next piece.
        Units::UnitType lookup = unitTypeToUse;
        if (config->Slot == Units::Items::EquipmentSlot::Weapon) lookup.Spec = config->Type.Spec;
        Units::Items::EquipmentPrefabHolder holder;
        // A piece with no prefab entry for this unit type adds no bundle and does not stop the
        // rest.
        if (!config->Prefabs.TryGetValue(lookup, holder)) continue;
        for (const std::string& name : holder.AssetBundleNames) {
            // Keeps first-seen order: pieces naming a, b and then b, c give a, b, c.
            if (std::find(bundles.begin(), bundles.end(), name) == bundles.end()) bundles.push_back(name);
        }
    }
    return bundles;
}

std::vector<const Units::Items::EquipmentConfig*> BossUtil::GetBossEquipments(const std::vector<Units::Items::InventoryItem>& equips) {
    // The item layer dresses models from the same lists and keeps the rule below this one.
    return Units::Items::EquipmentUtil::GetEquipmentsFromInventory(equips);
}

std::vector<Units::Items::EquipmentElement> BossUtil::GetBossEquipmentElements(const std::vector<Units::Items::InventoryItem>& equips) {
    return Units::Items::EquipmentUtil::GetEquipmentElementsFromInventory(equips);
}

// The item must have its equipment set, as it is read without a check;
// SetEquipmentSlotsWithExperienceLevel skips items without one before calling.
Units::Items::EquipmentSlot BossUtil::SlotKindOf(const Units::Items::InventoryItem& item) {
    const Units::Items::EquipmentSlot kind = item.Equipment->Slot;
    if (kind != Units::Items::EquipmentSlot::AnyFinger) return kind;
    // A worn position is 1000 plus the slot's offset, and the ring offsets start at Ring01's
    // value. Position 1000 + Ring01 + 2 gives finger 2, which is Ring03. A position outside the
    // four fingers leaves the kind as AnyFinger.
    const int finger = item.Position - FirstWornPosition - static_cast<int>(Units::Items::EquipmentSlot::Ring01);
    if (finger < 0 || finger >= static_cast<int>(RingsSlotList.size())) return kind;
    return RingsSlotList[static_cast<std::size_t>(finger)];
}

std::vector<std::string> BossUtil::GetBossGameplayBundles(const Units::UnitType& unitType, const Units::Items::Equipments& equips) {
    std::string className = Utils::EnumCache<Units::UnitClassNew>::String(unitType.Class);
    // The character goes through unsigned char because std::tolower is undefined for negative
    // values other than EOF.
    std::transform(className.begin(), className.end(), className.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    std::vector<std::string> bundles{"boss/" + className, GetBossInGameAssetBundle(unitType, false)};
    // Names are unique among the pieces alone; they are not compared with the two bundles already
    // listed or with the avatars added last.
    const std::vector<std::string> pieces = GetBossEquipmentAssetBundles(unitType, GetBossEquipments(equips.Equips));
    bundles.insert(bundles.end(), pieces.begin(), pieces.end());
    bundles.push_back("sprites/bossavatars");
    return bundles;
}

}  // namespace Corvane::Players
