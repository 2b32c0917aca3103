#include "core/registry/ConfigAssetHolder.h"

#include "items/config/UnitConfigurationAsset.h"
#include "app/localization/LocalizationManager.h"
#include "core/registry/Alias.h"
#include "core/util/TextFormat.h"
#include "items/AlloyConfigurationAsset.h"
#include "items/IItemTextSource.h"
#include "meta/shop/AtlasManagerAsset.h"
#include "net/NetworkConfiguration.h"
#include "platform/assets/AssetLoader.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/log/LogSink.h"
#include "platform/text/Format.h"

namespace Corvane::Utils {
namespace {
using Corvane::Util::Alias;
using Corvane::Util::TextFormat;
using Units::Attributes::Attribute;
using Units::Attributes::AttributeIndex;

// A tooltip key the table lacks reads like any other missing text instead of failing the tooltip.
std::string Text(const std::string& key) {
    const auto* table = Alias::Localization.get();
    if (table == nullptr) return {};
    if (auto it = table->Data.find(key); it != table->Data.end()) return it->second;
    if (auto it = table->Data.find("GenericDefaultText"); it != table->Data.end()) return it->second;
    return {};
}
}  // namespace

void ConfigAssetHolder::Awake() {
    Platform::Object::DontDestroyOnLoad(GetGameObject());
    _sceneLoadedSubscription = Platform::SceneManager::SceneLoaded.Subscribe([this](Platform::Scene&) { OnSceneLoaded(); });
}

void ConfigAssetHolder::OnDestroy() {
    if (_sceneLoadedSubscription != 0) Platform::SceneManager::SceneLoaded.Unsubscribe(_sceneLoadedSubscription);
    _sceneLoadedSubscription = 0;
    SingletonComponent<ConfigAssetHolder>::OnDestroy();
}

void ConfigAssetHolder::OnSceneLoaded() {
    if (Alias::AtlasManager) Alias::AtlasManager->ClearReferences();
}

Level::Level* ConfigAssetHolder::LevelById(int id) {
    for (auto& location : Locations) {
        for (auto& level : location.Levels) {
            if (level.Id == id) return &level;
        }
    }
    return nullptr;
}

const std::vector<int>* ConfigAssetHolder::GetPlaythroughDependecies(int playthroughIndex) {
    if (auto it = _firstLevelIdByPlaythrough.find(playthroughIndex); it != _firstLevelIdByPlaythrough.end()) {
        return &it->second;
    }
    const Level::Level* first = nullptr;
    for (const auto& location : Locations) {
        for (const auto& level : location.Levels) {
            if (level.PlayThroughIndex == playthroughIndex && (first == nullptr || level.Id < first->Id)) first = &level;
        }
    }
    if (first == nullptr) {
        Platform::Debug::LogError("Something went wrong. Trying to get Level with PlaythroughIndex " +
                                  std::to_string(playthroughIndex) + " yielded no results.");
        return nullptr;
    }
    return &_firstLevelIdByPlaythrough.emplace(playthroughIndex, first->Dependencies).first->second;
}

const Units::Items::EquipmentSetAsset* ConfigAssetHolder::EquipmentSetById(int id) const {
    for (const auto& set : AllEquipmentSets) {
        if (set.Id == id) return &set;
    }
    return nullptr;
}

const Minerals::MineralAsset* ConfigAssetHolder::GetMineralById(int id) const {
    const auto& keys = MineralsDictionary.Keys();
    const auto& values = MineralsDictionary.Values();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (keys[i] == id) return i < values.size() ? &values[i] : nullptr;
    }
    return nullptr;
}

const Potions::PotionAsset* ConfigAssetHolder::GetPotionById(int id) const {
    for (const auto& potion : Potions) {
        if (potion.Infos.Id == id) return &potion;
    }
    return nullptr;
}

const Shop::BoostAsset* ConfigAssetHolder::GetBoostById(int id) const {
    for (const auto& boost : Boosts) {
        if (boost.Infos.Id == id) return &boost;
    }
    return nullptr;
}

const Achievements::AchievementInfo* ConfigAssetHolder::AchievementById(int id) const {
    if (!AchievementCollection) return nullptr;
    for (const auto& achievement : AchievementCollection->Achievements) {
        if (achievement.Id == id) return &achievement;
    }
    return nullptr;
}

const DailyQuests::DailyQuestAsset* ConfigAssetHolder::DailyQuestById(int id) const {
    for (const auto& quest : DailyQuests) {
        if (quest.Id == id) return &quest;
    }
    return nullptr;
}

Players::Country ConfigAssetHolder::GetCountryById(int id) {
    if (!CountryById) {
        if (!GeographicLocation) return {};  // nothing to build from yet; try again next time
        std::unordered_map<int, Players::Country> byId;
        byId.reserve(GeographicLocation->Countries.size());
        for (const auto& country : GeographicLocation->Countries) byId[country.Id] = country;
        CountryById = std::move(byId);
    }
    if (auto it = CountryById->find(id); it != CountryById->end()) return it->second;
    return {};
}

std::shared_ptr<PowerUps::PowerUpAsset> ConfigAssetHolder::GetPowerUpById(int id) {
    if (!_powerUpsById) {
        _powerUpsById.emplace();
        for (const auto& powerUp : PowerUps) {
            if (powerUp) (*_powerUpsById)[powerUp->Id] = powerUp;
        }
    }
    if (auto it = _powerUpsById->find(id); it != _powerUpsById->end()) return it->second;
    return nullptr;
}

std::vector<std::shared_ptr<PowerUps::PowerUpAsset>>& ConfigAssetHolder::GetPowerUpWithPrice(const Level::Level* level) {
    if (level == nullptr) return PowerUps;
    for (const auto& powerUp : PowerUps) {
        if (!powerUp) continue;
        switch (powerUp->Type) {
            case PowerUps::PowerUpType::Health: powerUp->Price = level->PowerUpHealthPrice; break;
            case PowerUps::PowerUpType::AttackPower: powerUp->Price = level->PowerUpAttackPrice; break;
            case PowerUps::PowerUpType::Loot: powerUp->Price = level->PowerUpLootPrice; break;
            case PowerUps::PowerUpType::Xp: powerUp->Price = level->PowerUpXpPrice; break;
        }
    }
    return PowerUps;
}

std::string ConfigAssetHolder::GetItemName(const Units::Items::GenericItem* item, const Units::Items::Alloy* alloy) const {
    if (item == nullptr) {
        Platform::Debug::LogError("Item you are trying to get the name of is null!");
        return {};
    }
    if (ItemTexts == nullptr) {
        Platform::Debug::LogError("Item names are not available: no item text source is installed");
        return {};
    }
    return alloy != nullptr ? ItemTexts->GetCraftedEquipmentName(*item, *alloy) : ItemTexts->GetItemName(*item);
}

std::string ConfigAssetHolder::MineralFullAttributes(const Minerals::MineralAsset* item) const {
    if (item == nullptr) return {};
    using Minerals::MineralType;
    std::string text;
    if (item->Type != MineralType::Enhancer && item->Type != MineralType::Rune) {
        text += TextFormat::Format(Text("BossInventoryItemLevelGreenColor"), {std::to_string(item->ItemLevel)});
    }
    const std::string enhancement = Platform::Format::Fixed(item->Enhancement * 100.0f, 0);
    if (item->Type == MineralType::Enhancer) {
        return text + TextFormat::Format(Text("BossInventoryItemIncreasesBy"), {enhancement});
    }
    if (item->Type == MineralType::Rune) {
        return text + TextFormat::Format(Text("BossInventoryRuneTooltip"), {enhancement});
    }
    bool any = false;
    for (const auto& effect : item->Effects) {
        if (effect.Value == 0.0f) continue;
        std::string value;
        std::string name;
        if (ItemTexts != nullptr) {
            value = ItemTexts->GetValueAdditive(effect.Type, effect.Value, true, false, std::nullopt);
            name = ItemTexts->GetShortAttributeName(effect.Type);
        }
        text.append("\n").append(value).append(" ").append(name);
        any = true;
    }
    if (!any) text.append("\n").append(Text("BossInventoryNoAttributes"));
    return text;
}

std::string ConfigAssetHolder::MineraFragmentFullAttributes(const Minerals::MineralFragmentAsset* item) const {
    if (item == nullptr) return {};
    const int perRune = AlloyConfiguration ? AlloyConfiguration->RequiredRuneFragmentsPerRune : 0;
    std::string mineralName;
    for (const auto& mineral : Minerals) {
        if (mineral.Id == item->MineralId) {
            mineralName = Text(mineral.Name);
            break;
        }
    }
    return TextFormat::Format(Text("BossInventoryRuneFragmentTooltip"),
                              {std::to_string(perRune), Text(item->Name + "Plural"), mineralName});
}

void ConfigAssetHolder::InitializeAttributes(std::vector<Attribute>& attributes, bool forced) {
    if (forced) attributes.clear();
    if (!attributes.empty()) return;
    for (int index = Units::Attributes::AttributeIndexFirst; index <= Units::Attributes::AttributeIndexLast; ++index) {
        Attribute attribute;
        attribute.Index = static_cast<AttributeIndex>(index);
        attributes.push_back(attribute);
    }
}

void ConfigAssetHolder::UpdateAttributes(std::vector<Attribute>& attributes) {
    for (int index = Units::Attributes::AttributeIndexFirst; index <= Units::Attributes::AttributeIndexLast; ++index) {
        const auto wanted = static_cast<AttributeIndex>(index);
        bool present = false;
        for (const auto& attribute : attributes) present = present || attribute.Index == wanted;
        if (!present) {
            Attribute attribute;
            attribute.Index = wanted;
            attributes.push_back(attribute);
        }
    }
}

float ConfigAssetHolder::GetBaseAttributeValue(Units::UnitClassNew unitClass, AttributeIndex index, int level) {
    const auto* config = Alias::UnitConfig.get();
    if (config == nullptr) {
        Platform::Debug::LogError("Base attributes read before the unit configuration is loaded");
        return -1.0f;
    }
    switch (unitClass) {
        case Units::UnitClassNew::Warrior:
            return GetBaseAttributeValueTotal(config->WarriorBaseAttributes, config->WarriorLevelAttributes, index, level);
        case Units::UnitClassNew::Mage:
            return GetBaseAttributeValueTotal(config->MageBaseAttributes, config->MageLevelAttributes, index, level);
        case Units::UnitClassNew::Archer:
            return GetBaseAttributeValueTotal(config->ArcherBaseAttributes, config->ArcherLevelAttributes, index, level);
        default: return -1.0f;
    }
}

float ConfigAssetHolder::GetBaseAttributeValueTotal(const std::vector<Attribute>& baseAttributes,
                                                    const std::vector<Attribute>& levelAttributes, AttributeIndex index,
                                                    int level) {
    for (std::size_t p = 0; p < baseAttributes.size(); ++p) {
        if (baseAttributes[p].Index != index) continue;
        // A per-level list shorter than the base list adds nothing for the missing entries.
        const float perLevel = p < levelAttributes.size() ? levelAttributes[p].DefaultValue : 0.0f;
        return baseAttributes[p].DefaultValue + static_cast<float>(level - 1) * perLevel;
    }
    return -1.0f;
}

bool ConfigAssetHolder::LoadAuthored(std::string_view folder) {
    bool ok = true;
    auto load = [&](auto& field, std::string_view name, bool required) {
        using Field = std::remove_reference_t<decltype(field)>;
        if (!required && !Platform::AssetLoader::Exists(folder, name)) return;
        auto result = Platform::AssetLoader::Load<Field>(folder, name);
        if (!result) {
            Platform::Debug::LogError(result.Error);
            ok = false;
            return;
        }
        field = std::move(*result.Asset);
    };
    auto loadShared = [&](auto& field, std::string_view name, bool required) {
        using Asset = typename std::remove_reference_t<decltype(field)>::element_type;
        if (!required && !Platform::AssetLoader::Exists(folder, name)) return;
        auto result = Platform::AssetLoader::Load<Asset>(folder, name);
        if (!result) {
            Platform::Debug::LogError(result.Error);
            ok = false;
            return;
        }
        field = std::move(result.Asset);
    };
    loadShared(NetworkConfig, "NetworkConfiguration", true);
    loadShared(AlloyConfiguration, "AlloyConfiguration", false);
    loadShared(AchievementCollection, "AchievementCollection", false);
    loadShared(GeographicLocation, "GeographicLocation", false);
    load(AllEquipmentSets, "AllEquipmentSets", false);
    load(Locations, "Locations", false);
    load(Minerals, "Minerals", false);
    load(MineralsDictionary, "MineralsDictionary", false);
    load(MineralFragments, "MineralFragments", false);
    load(Potions, "Potions", false);
    load(Boosts, "Boosts", false);
    load(DailyQuests, "DailyQuests", false);
    load(GuildRaidLevels, "GuildRaidLevels", false);
    if (Platform::AssetLoader::Exists(folder, "PowerUps")) {
        auto result = Platform::AssetLoader::Load<std::vector<PowerUps::PowerUpAsset>>(folder, "PowerUps");
        if (!result) {
            Platform::Debug::LogError(result.Error);
            ok = false;
        } else {
            PowerUps.clear();
            for (auto& powerUp : *result.Asset) PowerUps.push_back(std::make_shared<PowerUps::PowerUpAsset>(powerUp));
        }
    }
    return ok;
}

}  // namespace Corvane::Utils
