#pragma once

#include <memory>
#include <string>

#include "core/registry/Alias.h"
#include "meta/atlas/AtlasManagerAsset.h"
#include "player/helpers/RewardItemGui.h"

namespace Corvane::Game {

// The reward icons' atlases, from the registry's atlas manager, by the atlas's sheet name. Without a
// manager, or for an atlas whose bundle the manager does not name, the answer is at once the empty
// name (the icon keeps its own sheet).
class RewardAtlases : public Players::IRewardAtlases {
public:
    void GetItemIconAtlas(Loaded loaded, Units::Items::EquipmentTier tier, Units::UnitClassNew unitClass,
                          Units::Items::EquipmentSource source, int setIndex) override {
        auto atlases = Util::Alias::Get<Meta::AtlasManagerAsset>();
        if (!atlases || atlases->GetItemIconAssetBundle(tier, unitClass, source, setIndex).empty()) return Answer(loaded);
        atlases->GetItemIconAtlas(Named(loaded), tier, unitClass, source, setIndex);
    }
    void GetTrinketItemIconAtlas(Loaded loaded) override {
        Get(loaded, &Meta::AtlasManagerAsset::TrinketItemIconAtlasAssetBundlePath, Meta::AtlasManagerAsset::Named::Trinket);
    }
    void GetHeirloomItemIconAtlas(Loaded loaded) override {
        Get(loaded, &Meta::AtlasManagerAsset::HeirloomItemIconAtlasAssetBundlePath, Meta::AtlasManagerAsset::Named::Heirloom);
    }
    void GetMineralItemIconAtlas(Loaded loaded) override {
        Get(loaded, &Meta::AtlasManagerAsset::MineralItemIconAtlasAssetBundlePath, Meta::AtlasManagerAsset::Named::Mineral);
    }
    void ShopBoosterIconAtlas(Loaded loaded) override {
        Get(loaded, &Meta::AtlasManagerAsset::LevelBoosterIconAtlasAssetBundlePath,
            Meta::AtlasManagerAsset::Named::LevelBooster);
    }

private:
    static void Answer(const Loaded& loaded) {
        if (loaded) loaded({});
    }
    static Meta::AtlasManagerAsset::AtlasCallback Named(Loaded loaded) {
        return [loaded](const std::shared_ptr<Platform::UI::UIAtlas>& atlas) {
            if (loaded) loaded(atlas ? atlas->Name : std::string());
        };
    }
    static void Get(const Loaded& loaded, std::string Meta::AtlasManagerAsset::* bundle, Meta::AtlasManagerAsset::Named atlas) {
        auto atlases = Util::Alias::Get<Meta::AtlasManagerAsset>();
        if (!atlases || ((*atlases).*bundle).empty()) return Answer(loaded);
        atlases->GetNamed(atlas, Named(loaded));
    }
};

}  // namespace Corvane::Game
