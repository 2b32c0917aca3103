#pragma once

#include <functional>
#include <string>

#include "items/ItemRarity.h"
#include "items/catalogues/EquipmentConfig.h"
#include "items/minerals/MineralAsset.h"
#include "items/minerals/MineralFragmentAsset.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace Corvane::Players {

// One reward icon of a reward list: quality frame, icon, optional rank icon and quantity label.
// The reward screens place it; RewardUtil fills it. A mineral widget shows either a mineral or a
// mineral fragment.
class RewardItemGui : public Platform::Component {
public:
    Platform::ObjectRef<Platform::UI::Sprite> RaritySprite;
    Platform::ObjectRef<Platform::UI::Sprite> IconSprite;
    // May be missing.
    Platform::ObjectRef<Platform::UI::Sprite> RankIconSprite;
    Platform::ObjectRef<Platform::UI::Label> QuantityLabel;
    // The quantity label's border, shown and hidden with it; may be missing.
    Platform::ObjectRef<Platform::UI::Sprite> QuantityBorder;

    const Units::Items::EquipmentConfig* Equipment = nullptr;
    // The booster shown, by id; 0 for none.
    int Booster = 0;
    const Minerals::MineralAsset* Mineral = nullptr;
    const Minerals::MineralFragmentAsset* MineralFragment = nullptr;

    // Whether the quantity label shows; `instant` skips the fade, which this headless widget does not
    // draw anyway.
    bool QuantityLabelsShown() const { return _quantityShown; }
    void ShowQuantityLabels(bool instant);
    void HideQuantityLabels(bool instant);

    // A copy made from a template points at its own frame, icon and labels.
    void RemapReferences(const Platform::CloneMap& map) override;

private:
    void SetQuantityShown(bool shown);
    bool _quantityShown = false;
};

// The icon atlases of the reward icons. The atlas manager above this layer installs itself in
// Current; `loaded` gets the atlas's name (empty: no atlas configured), at once when it is loaded,
// else after loading.
class IRewardAtlases {
public:
    using Loaded = std::function<void(const std::string& atlas)>;
    virtual ~IRewardAtlases() = default;
    virtual void GetItemIconAtlas(Loaded loaded, Units::Items::EquipmentTier tier, Units::UnitClassNew unitClass,
                                  Units::Items::EquipmentSource source, int setIndex) = 0;
    virtual void GetTrinketItemIconAtlas(Loaded loaded) = 0;
    virtual void GetMineralItemIconAtlas(Loaded loaded) = 0;
    virtual void ShopBoosterIconAtlas(Loaded loaded) = 0;

    static inline IRewardAtlases* Current = nullptr;
};

}  // namespace Corvane::Players
