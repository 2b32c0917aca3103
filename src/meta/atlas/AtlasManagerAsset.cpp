/*
 * Resolves a request for an icon atlas to an asset name, a bundle and a cache slot, and sends it
 * through Fetch. The named atlases get there through a table of member pointers, equipment through
 * its matching entry in ItemIconAtlases, whose GetAtlas comes back to Fetch with a slot of its
 * own. Fetch answers from the slot or starts a load whose completion fills it. Because that
 * completion may run much later and holds the slot only as a raw address, each owner passes a weak
 * token that tells whether the slot still exists.
 */
#include "meta/atlas/AtlasManagerAsset.h"

#include "app/assets/CVAssetManager.h"
#include "core/collections/EnumCache.h"
#include "core/registry/Alias.h"
#include "items/catalogues/EquipmentConfig.h"
#include "player/helpers/ItemUtil.h"

namespace Corvane::Meta {

using Units::Items::EquipmentSource;

void AtlasManagerAsset::LoadFromBundles(const std::string& bundle, const std::string& asset, AssetLoaded loaded) {
    // The asset name and the callback are captured by value, since the bundle may arrive after
    // this call has returned and its reference parameters are gone.
    Assets::CVAssetManager::LoadAssetBundle(bundle, [asset, loaded](Assets::LoadedBundle opened) {
        std::string error;
        auto object = Assets::CVAssetManager::LoadAssetFromBundle<Platform::UI::UIAtlasObject>(opened.get(), asset, &error);
        if (!object) {
            // Reported as every missing asset is, and still answered: the screen waiting on the icon
            // goes on without it.
            Assets::CVAssetManager::ShowErrorPopup("Could not load asset: " + asset + " from the asset bundle: " +
                                                    (opened ? opened->Name() : std::string()) +
                                                    ". The asset bundle was loaded correctly.",
                                                "ErrorLoadingAssetFromAssetBundle");
        }
        if (loaded) loaded(object);
    });
}

void AtlasManagerAsset::Fetch(AtlasPtr& cache, const std::weak_ptr<char>& owner, const std::string& bundle,
                              const std::string& asset, AtlasCallback callback) {
    // An empty slot stands both for never loaded and for loaded without an atlas, so an ask that
    // ended with none is tried again the next time.
    if (cache) {
        if (callback) callback(cache);
        return;
    }
    auto load = LoadAsset ? LoadAsset : &AtlasManagerAsset::LoadFromBundles;
    // The slot's address may dangle by the time this runs, so it may be touched only behind the
    // owner check below.
    load(bundle, asset, [slot = &cache, owner, callback](std::shared_ptr<Platform::UI::UIAtlasObject> object) {
        AtlasPtr atlas = object ? object->Atlas : nullptr;
        // The cache belongs to its owner: once that is gone only the caller hears of the atlas.
        if (!owner.expired()) {
            *slot = atlas;
            atlas = *slot;
        }
        // Answering comes after the store, so a callback that asks for the same atlas again finds
        // it cached instead of starting another load.
        if (callback) callback(atlas);
    });
}

void AtlasManagerAsset::GetNamed(Named atlas, AtlasCallback callback) {
    // Each named atlas: its asset name, its bundle and its cache.
    struct Row {
        std::string AtlasManagerAsset::*Path;
        std::string AtlasManagerAsset::*Bundle;
        AtlasPtr AtlasManagerAsset::*Cache;
    };
    // The rows must stay in the order of the Named enum, whose value is the index: Named::Trinket
    // is 3 and takes the fourth row. Member pointers let one static table serve every instance.
    static constexpr Row Rows[] = {
        {&AtlasManagerAsset::GeneralItemIconAtlasPath, &AtlasManagerAsset::GeneralItemIconAtlasAssetBundlePath,
         &AtlasManagerAsset::_generalItemIconAtlas},
        {&AtlasManagerAsset::SkinItemIconAtlasPath, &AtlasManagerAsset::SkinItemIconAtlasAssetBundlePath,
         &AtlasManagerAsset::_skinItemIconAtlas},
        {&AtlasManagerAsset::MineralItemIconAtlasPath, &AtlasManagerAsset::MineralItemIconAtlasAssetBundlePath,
         &AtlasManagerAsset::_mineralItemIconAtlas},
        {&AtlasManagerAsset::TrinketItemIconAtlasPath, &AtlasManagerAsset::TrinketItemIconAtlasAssetBundlePath,
         &AtlasManagerAsset::_trinketItemIconAtlas},
        {&AtlasManagerAsset::BoosterItemIconAtlasPath, &AtlasManagerAsset::BoosterItemIconAtlasAssetBundlePath,
         &AtlasManagerAsset::_boosterItemIconAtlas},
        {&AtlasManagerAsset::HeirloomItemIconAtlasPath, &AtlasManagerAsset::HeirloomItemIconAtlasAssetBundlePath,
         &AtlasManagerAsset::_heirloomItemIconAtlas},
        {&AtlasManagerAsset::LevelBoosterIconAtlasPath, &AtlasManagerAsset::LevelBoosterIconAtlasAssetBundlePath,
         &AtlasManagerAsset::_levelBoosterIconAtlas},
        {&AtlasManagerAsset::FlagLanguageIconAtlasPath, &AtlasManagerAsset::FlagLanguageIconAtlasAssetBundlePath,
         &AtlasManagerAsset::_flagLanguageIconAtlas},
    };
    const Row& row = Rows[static_cast<int>(atlas)];
    Fetch(this->*row.Cache, _alive, this->*row.Bundle, this->*row.Path, std::move(callback));
}

ItemIconAtlas* AtlasManagerAsset::GetItemIconAtlas(Units::Items::EquipmentTier tier, Units::UnitClassNew uClass,
                                                   EquipmentSource source, int setIndex) {
    // A guild entry with set index 2 is passed over when 3 is asked for, while an entry of another
    // source matches whatever its set index. The pointer returned points into the vector, so it
    // holds only until the vector is changed.
    for (ItemIconAtlas& entry : ItemIconAtlases) {
        if (entry.Tier != tier || entry.Class != uClass || entry.Source != source) continue;
        if (source == EquipmentSource::Guild && entry.SetIndex != setIndex) continue;
        return &entry;
    }
    return nullptr;
}

void AtlasManagerAsset::GetItemIconAtlas(AtlasCallback callback, Units::Items::EquipmentTier tier,
                                         Units::UnitClassNew uClass, EquipmentSource source, int setIndex) {
    if (source == EquipmentSource::Skin) {
        GetSkinItemIconAtlas(std::move(callback));
        return;
    }
    // The entry caches the atlas itself, so later asks that match the same entry are answered from
    // it.
    if (ItemIconAtlas* entry = GetItemIconAtlas(tier, uClass, source, setIndex)) {
        entry->GetAtlas(std::move(callback));
        return;
    }
    if (callback) callback(nullptr);
}

void AtlasManagerAsset::GetTrinketOrFragmentIconAtlas(const Units::Items::EquipmentConfig& equip, AtlasCallback callback) {
    if (Players::ItemUtil::IsTrinket(equip.Id)) {
        GetTrinketItemIconAtlas(std::move(callback));
        return;
    }
    GetItemIconAtlas(std::move(callback), equip.Tier, equip.Type.Class, equip.Source, equip.SetIndex);
}

// Starts no load. It takes the same branches as the callback form of GetItemIconAtlas, so that the
// bundle named is the one that load will use; change both together. Trinkets get no special
// treatment here, unlike in GetTrinketOrFragmentIconAtlas.
std::string AtlasManagerAsset::GetItemIconAssetBundle(Units::Items::EquipmentTier tier, Units::UnitClassNew uClass,
                                                      EquipmentSource source, int setIndex) {
    if (source == EquipmentSource::Skin) return SkinItemIconAtlasAssetBundlePath;
    const ItemIconAtlas* entry = GetItemIconAtlas(tier, uClass, source, setIndex);
    return entry != nullptr ? GetIconAssetBundleByClass(entry->Class) : std::string();
}

std::string AtlasManagerAsset::GetIconAssetBundleByClass(Units::UnitClassNew unitClass) const {
    switch (unitClass) {
        case Units::UnitClassNew::Warrior: return WarriorAtlasAssetBundlePath;
        case Units::UnitClassNew::Archer: return ArcherAtlasAssetBundlePath;
        case Units::UnitClassNew::Mage: return MageAtlasAssetBundlePath;
        // ItemIconAtlas::GetAtlas passes this text on as a bundle name, so the class can be read
        // from the name asked for.
        default: return "NO_ATLAS_FOR_CLASS_" + Utils::EnumCache<Units::UnitClassNew>::String(unitClass);
    }
}

// Drops only the references held here; an atlas someone else still shares lives on. The owner
// token is not renewed, so a load in flight during the clearing still fills its slot afterwards.
void AtlasManagerAsset::ClearReferences() {
    _generalItemIconAtlas.reset();
    _skinItemIconAtlas.reset();
    _mineralItemIconAtlas.reset();
    _trinketItemIconAtlas.reset();
    _boosterItemIconAtlas.reset();
    _heirloomItemIconAtlas.reset();
    _levelBoosterIconAtlas.reset();
    for (ItemIconAtlas& entry : ItemIconAtlases) entry.ClearReference();
}

}  // namespace Corvane::Meta
