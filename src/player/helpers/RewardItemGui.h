#pragma once

#include <functional>
#include <string>

#include "items/ItemRarity.h"
#include "items/catalogues/EquipmentConfig.h"
#include "items/minerals/MineralAsset.h"
#include "items/minerals/MineralFragmentAsset.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/tween/TweenHandle.h"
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
    // The background of the quantity label, an object carrying a sprite; shown and hidden with the
    // label; may be missing.
    Platform::ObjectRef<Platform::GameObject> QuantityBorder;

    const Units::Items::EquipmentConfig* Equipment = nullptr;
    // The booster shown, by id; 0 for none.
    int Booster = 0;
    const Minerals::MineralAsset* Mineral = nullptr;
    const Minerals::MineralFragmentAsset* MineralFragment = nullptr;

    // Whether the quantity label shows. Showing activates the label and its border and fades both
    // to full alpha over 0.2 s (at once when `instant`); hiding fades them out and then deactivates
    // them, or, `instant`, leaves them active at alpha 0. A new fade stops the running one.
    bool QuantityLabelsShown() const { return _quantityShown; }
    void ShowQuantityLabels(bool instant);
    void HideQuantityLabels(bool instant);

    // A copy made from a template points at its own frame, icon and labels.
    void RemapReferences(const Platform::CloneMap& map) override;

private:
    void HandleQuantityLabels(bool instant, bool setToActive, float targetAlpha);
    bool _quantityShown = false;
    // The sprite of QuantityBorder, found on the first show or hide.
    Platform::ObjectRef<Platform::UI::Sprite> _quantityBorder;
    Platform::Tweening::TweenHandle _quantityLabelTweener;
    Platform::Tweening::TweenHandle _quantityBackgroundTweener;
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
    // The atlas of heirloom pieces (ids from 200000); without one configured, no atlas.
    virtual void GetHeirloomItemIconAtlas(Loaded loaded) {
        if (loaded) loaded({});
    }
    virtual void GetMineralItemIconAtlas(Loaded loaded) = 0;
    virtual void ShopBoosterIconAtlas(Loaded loaded) = 0;

    static inline IRewardAtlases* Current = nullptr;
};

}  // namespace Corvane::Players
