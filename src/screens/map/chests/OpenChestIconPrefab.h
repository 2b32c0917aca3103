#pragma once

#include <optional>
#include <string>

#include "items/ItemRarity.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Sprite.h"
#include "platform/math/Color.h"
#include "platform/render/Renderer.h"
#include "player/helpers/CurrencyType.h"
#include "player/helpers/RewardItemGui.h"
#include "items/catalogues/GenericItem.h"

namespace Corvane::Minerals {
class MineralAsset;
class MineralFragmentAsset;
}  // namespace Corvane::Minerals
namespace Corvane::Potions {
class PotionAsset;
}

namespace Corvane::GUI::Panels {

// The icon of a flat reward inside an opened chest: the reward's picture on a mineral frame or an
// item frame, with the reveal sound of its rarity. Each set-up is called once, right after the icon
// is made; a missing definition leaves the icon as its template made it, silent.
class OpenChestIconPrefab : public Platform::Component {
public:
    static constexpr const char* CommonSound = "Item1-commonUncommon";

    Platform::ObjectRef<Platform::UI::Sprite> ItemIcon;
    Platform::ObjectRef<Platform::GameObject> MineralFrame;
    Platform::ObjectRef<Platform::GameObject> ItemFrame;

    void RemapReferences(const Platform::CloneMap& map) override;

    void Setup(const Minerals::MineralAsset* mineral);
    void Setup(const Minerals::MineralFragmentAsset* fragment);
    // An equipment item: its generic item's rarity and the equipment's icon, on the trinket atlas for a
    // trinket and on the item atlas of the equipment's tier, class, source and set otherwise.
    void SetupItem(const Units::Items::GenericItem* item);
    void Setup(const Potions::PotionAsset* potion);
    void Setup(Players::CurrencyType type);

    // The reveal sound of a rarity; none for Arcane and values past it (the icon stays silent).
    static std::optional<std::string> SoundForRarity(Units::Items::ItemRarity rarity);

    const std::string& SoundName() const { return _soundName; }

    // The atlas of ItemIcon; an answer that comes after the icon is gone is dropped.
    void OnAtlasLoaded(const std::string& atlas);
    // The named colour property on the frame renderer's own material (the template's stays).
    static void SetupFrameColor(Platform::Renderer* renderer, const Platform::Color& color, const char* property);

private:
    static Platform::Renderer* RendererOf(const Platform::ObjectRef<Platform::GameObject>& frame);
    void ColourItemFrame(Units::Items::ItemRarity rarity);
    Players::IRewardAtlases::Loaded AtlasCallback();
    void SetCorrectSoundBasedOnRarity(Units::Items::ItemRarity rarity);
    void PlaySound() const;
    void ShowFrame(bool mineral);
    void SetSprite(const std::string& name);

    std::string _soundName;
};

}  // namespace Corvane::GUI::Panels
