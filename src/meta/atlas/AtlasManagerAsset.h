#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "items/EquipmentSource.h"
#include "items/EquipmentTier.h"
#include "items/UnitClassNew.h"
#include "meta/atlas/ItemIconAtlas.h"
#include "platform/assets/AssetJson.h"
#include "platform/ui/UIAtlas.h"

namespace Corvane::Units::Items {
class EquipmentConfig;
}

namespace Corvane::Meta {

// Where every item icon atlas lives (an asset name in a bundle), and the atlases once loaded. Every
// getter delivers through its callback: at once when the atlas is cached or there is nothing to load,
// else once the load completes. Nothing in flight is remembered: two asks before the first load ends
// start two loads, and both are answered. Every ask is answered exactly once, with none when the
// asset is missing from its bundle or carries no atlas (then nothing is cached); only a bundle that
// cannot load at all is left to the bundle manager's error road, which answers nothing.
//
// Lifetime contract: the registry owns the asset for the run; callers get shared references and never
// own an atlas. A load that completes after the asset is gone reaches only its callback.
// ClearReferences (run on every scene load) forgets every cache but the language flags'.
class AtlasManagerAsset {
public:
    using AtlasCallback = ItemIconAtlas::AtlasCallback;
    using AtlasPtr = std::shared_ptr<Platform::UI::UIAtlas>;
    using AssetLoaded = std::function<void(std::shared_ptr<Platform::UI::UIAtlasObject>)>;
    // The load of one asset of a bundle, with its dependencies; a missing asset is reported to the
    // player and answered with none. The asset bundle manager by default; tests put their own.
    static inline std::function<void(const std::string& bundle, const std::string& asset, AssetLoaded loaded)> LoadAsset;

    std::string WarriorAtlasAssetBundlePath;
    std::string MageAtlasAssetBundlePath;
    std::string ArcherAtlasAssetBundlePath;
    std::string GeneralItemIconAtlasPath;
    std::string GeneralItemIconAtlasAssetBundlePath;
    std::string SkinItemIconAtlasPath;
    std::string SkinItemIconAtlasAssetBundlePath;
    std::string MineralItemIconAtlasPath;
    std::string MineralItemIconAtlasAssetBundlePath;
    std::string TrinketItemIconAtlasPath;
    std::string TrinketItemIconAtlasAssetBundlePath;
    std::string BoosterItemIconAtlasPath;
    std::string BoosterItemIconAtlasAssetBundlePath;
    std::string HeirloomItemIconAtlasPath;
    std::string HeirloomItemIconAtlasAssetBundlePath;
    std::string LevelBoosterIconAtlasPath;
    std::string LevelBoosterIconAtlasAssetBundlePath;
    std::string FlagLanguageIconAtlasPath;
    std::string FlagLanguageIconAtlasAssetBundlePath;
    std::vector<ItemIconAtlas> ItemIconAtlases;

    // The eight named atlases, in the order of their fields.
    enum class Named { General, Skin, Mineral, Trinket, Booster, Heirloom, LevelBooster, FlagLanguage };
    void GetNamed(Named atlas, AtlasCallback callback);
    void GetGeneralItemIconAtlas(AtlasCallback callback) { GetNamed(Named::General, std::move(callback)); }
    void GetSkinItemIconAtlas(AtlasCallback callback) { GetNamed(Named::Skin, std::move(callback)); }
    void GetMineralItemIconAtlas(AtlasCallback callback) { GetNamed(Named::Mineral, std::move(callback)); }
    void GetTrinketItemIconAtlas(AtlasCallback callback) { GetNamed(Named::Trinket, std::move(callback)); }
    void GetBoosterItemIconAtlas(AtlasCallback callback) { GetNamed(Named::Booster, std::move(callback)); }
    void GetHeirloomItemIconAtlas(AtlasCallback callback) { GetNamed(Named::Heirloom, std::move(callback)); }
    void GetLevelBoosterIconAtlas(AtlasCallback callback) { GetNamed(Named::LevelBooster, std::move(callback)); }
    void GetFlagLanguageIconAtlas(AtlasCallback callback) { GetNamed(Named::FlagLanguage, std::move(callback)); }
    // Shop boosters and level boosters share one atlas.
    void ShopBoosterIconAtlas(AtlasCallback callback) { GetLevelBoosterIconAtlas(std::move(callback)); }

    // Skins get the skin atlas whatever the rest; other equipment its matching entry's atlas, or
    // none at once when no entry matches.
    void GetItemIconAtlas(AtlasCallback callback, Units::Items::EquipmentTier tier, Units::UnitClassNew uClass,
                          Units::Items::EquipmentSource source, int setIndex);
    // Trinkets (ids 100000 to 199999) get the trinket atlas, other equipment its own.
    void GetTrinketOrFragmentIconAtlas(const Units::Items::EquipmentConfig& equip, AtlasCallback callback);
    // The first entry of the tier, class and source (and, for guild equipment only, the set index).
    ItemIconAtlas* GetItemIconAtlas(Units::Items::EquipmentTier tier, Units::UnitClassNew uClass,
                                    Units::Items::EquipmentSource source, int setIndex);
    // The bundle an item's icon needs; the empty text when no entry matches.
    std::string GetItemIconAssetBundle(Units::Items::EquipmentTier tier, Units::UnitClassNew uClass,
                                       Units::Items::EquipmentSource source, int setIndex);
    // "NO_ATLAS_FOR_CLASS_<class>" for a class without a bundle of its own.
    std::string GetIconAssetBundleByClass(Units::UnitClassNew unitClass) const;

    void ClearReferences();

    // What the caches hold now (for the bundle lists and tests).
    const AtlasPtr& CachedGeneral() const { return _generalItemIconAtlas; }
    const AtlasPtr& CachedFlagLanguage() const { return _flagLanguageIconAtlas; }
    const AtlasPtr& CachedSkin() const { return _skinItemIconAtlas; }

    // The load every getter and entry shares: the cache when it holds an atlas, else a load whose
    // completion stores the atlas (none when the object carries none) and answers.
    static void Fetch(AtlasPtr& cache, const std::weak_ptr<char>& owner, const std::string& bundle,
                      const std::string& asset, AtlasCallback callback);
    // The asset bundle manager's load, reporting a missing asset and answering it with none.
    static void LoadFromBundles(const std::string& bundle, const std::string& asset, AssetLoaded loaded);

private:
    AtlasPtr _generalItemIconAtlas;
    AtlasPtr _skinItemIconAtlas;
    AtlasPtr _mineralItemIconAtlas;
    AtlasPtr _trinketItemIconAtlas;
    AtlasPtr _boosterItemIconAtlas;
    AtlasPtr _heirloomItemIconAtlas;
    AtlasPtr _levelBoosterIconAtlas;
    AtlasPtr _flagLanguageIconAtlas;
    std::shared_ptr<char> _alive = std::make_shared<char>();
};

inline void from_json(const nlohmann::json& j, AtlasManagerAsset& a) {
    using Platform::Json::Read;
    Platform::Json::RequireObject(j, "AtlasManagerAsset");
    Read(j, "WarriorAtlasAssetBundlePath", a.WarriorAtlasAssetBundlePath);
    Read(j, "MageAtlasAssetBundlePath", a.MageAtlasAssetBundlePath);
    Read(j, "ArcherAtlasAssetBundlePath", a.ArcherAtlasAssetBundlePath);
    Read(j, "GeneralItemIconAtlasPath", a.GeneralItemIconAtlasPath);
    Read(j, "GeneralItemIconAtlasAssetBundlePath", a.GeneralItemIconAtlasAssetBundlePath);
    Read(j, "SkinItemIconAtlasPath", a.SkinItemIconAtlasPath);
    Read(j, "SkinItemIconAtlasAssetBundlePath", a.SkinItemIconAtlasAssetBundlePath);
    Read(j, "MineralItemIconAtlasPath", a.MineralItemIconAtlasPath);
    Read(j, "MineralItemIconAtlasAssetBundlePath", a.MineralItemIconAtlasAssetBundlePath);
    Read(j, "TrinketItemIconAtlasPath", a.TrinketItemIconAtlasPath);
    Read(j, "TrinketItemIconAtlasAssetBundlePath", a.TrinketItemIconAtlasAssetBundlePath);
    Read(j, "BoosterItemIconAtlasPath", a.BoosterItemIconAtlasPath);
    Read(j, "BoosterItemIconAtlasAssetBundlePath", a.BoosterItemIconAtlasAssetBundlePath);
    Read(j, "HeirloomItemIconAtlasPath", a.HeirloomItemIconAtlasPath);
    Read(j, "HeirloomItemIconAtlasAssetBundlePath", a.HeirloomItemIconAtlasAssetBundlePath);
    Read(j, "LevelBoosterIconAtlasPath", a.LevelBoosterIconAtlasPath);
    Read(j, "LevelBoosterIconAtlasAssetBundlePath", a.LevelBoosterIconAtlasAssetBundlePath);
    Read(j, "FlagLanguageIconAtlasPath", a.FlagLanguageIconAtlasPath);
    Read(j, "FlagLanguageIconAtlasAssetBundlePath", a.FlagLanguageIconAtlasAssetBundlePath);
    Read(j, "ItemIconAtlases", a.ItemIconAtlases);
}

}  // namespace Corvane::Meta
