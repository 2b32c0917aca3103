#pragma once

#include <memory>
#include <string>

#include "meta/shop/BaseBooster.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/math/Color.h"
#include "platform/tween/TweenHandle.h"

namespace Platform {
class GameObject;
}
namespace Platform::UI {
class Label;
class Sprite;
class Texture;
}  // namespace Platform::UI
namespace Corvane::Localization {
class LocalizeLabel;
}

namespace Corvane::GUI::Panels {

class ShopBoostersPanel;

// One entry of the boosters tab: the booster's name, picture and unit price after the VIP price rule,
// in the ruby or gold colour, and the selection look (highlight and arrow fading in and out). A tap
// asks the owning panel to select it; a picture that arrives after the entry is gone, or after it
// was set up again for another booster, is dropped.
class ShopItemBooster : public Platform::Component {
public:
    Platform::Color PriceHardColor = Platform::Color(1, 0.3f, 0.3f, 1);
    Platform::Color PriceSoftColor = Platform::Color(1, 0.85f, 0.2f, 1);
    Platform::ObjectRef<Localization::LocalizeLabel> BoosterName;
    Platform::ObjectRef<Platform::UI::Label> BoosterPrice;
    Platform::ObjectRef<Platform::UI::Texture> BoosterBackground;
    Platform::ObjectRef<Platform::GameObject> PriceHardIcon;
    Platform::ObjectRef<Platform::GameObject> PriceSoftIcon;
    Platform::ObjectRef<Platform::UI::Sprite> Highlight;
    Platform::ObjectRef<Platform::UI::Sprite> BoosterArrow;

    std::shared_ptr<Booster::BaseBooster> Booster;

    static constexpr float FadeDuration = 0.2f;

    void Awake() override;
    void OnDestroy() override;
    void RemapReferences(const Platform::CloneMap& map) override;
    void Setup(std::shared_ptr<Booster::BaseBooster> booster, ShopBoostersPanel* panel);
    void Clicked();
    void Select();
    void Unselect();
    void OnTextureLoaded(const std::string& texture);

    // The picture's asset name in its bundle: the info's icon, or "Booster-Background-<rarity>".
    static std::string PictureName(const Booster::BaseBooster& booster);

private:
    void KillTweens();

    Platform::ObjectRef<ShopBoostersPanel> _panel;
    Platform::Tweening::TweenHandle _highlightTweener;
    Platform::Tweening::TweenHandle _arrowTweener;
    int _setups = 0;
};

}  // namespace Corvane::GUI::Panels
