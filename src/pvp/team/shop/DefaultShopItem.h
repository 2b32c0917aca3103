#pragma once

#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/tasks/TaskHandle.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Texture.h"
#include "pvp/team/shop/DefaultShopItemData.h"

namespace Corvane::Localization {
class LocalizeLabel;
}

namespace Corvane::Multiplayer {

struct DefaultShopItemReferences {
    Platform::ObjectRef<Platform::UI::Texture> IconTexture;
    Platform::ObjectRef<Platform::UI::Sprite> ButtonIconTexture;
    Platform::ObjectRef<Localization::LocalizeLabel> TitleLabel;
    Platform::ObjectRef<Localization::LocalizeLabel> ButtonLabel;
    Platform::ObjectRef<Localization::LocalizeLabel> FlagLabel;
    Platform::ObjectRef<Localization::LocalizeLabel> QuantityLabel;
    Platform::ObjectRef<Localization::LocalizeLabel> VipPointQuantityLabel;
    Platform::ObjectRef<Platform::GameObject> InformationButtonHolder;
    Platform::ObjectRef<Platform::GameObject> BuyButtonHolder;
    Platform::ObjectRef<Platform::GameObject> CountdownContainer;
    Platform::ObjectRef<Localization::LocalizeLabel> CounterLabelGroup;
    Platform::ObjectRef<Localization::LocalizeLabel> DiscountLabel;
};

// A cage, the day's free cage or a ruby pack in the mode's shop. The free cage shows its collect
// button, or once collected today the countdown to the server's next midnight, which brings the
// button back by itself.
//
// Lifetime contract: the countdown runs on the job manager's host holding the item weakly, and the
// item stops it when it is disabled or goes.
class DefaultShopItem : public Platform::Component {
public:
    DefaultShopItemReferences References;
    ShopItemType ItemType = ShopItemType::OFFERS;
    Players::CurrencyType CurrencyType = Players::CurrencyType::None;
    int Id = 0;
    std::string NameKey;

    void OnUpdate(const DefaultShopItemData& data);
    void OnUpdateButtons();
    void OnInformationButton();
    void OnBuyButton();
    bool CountdownRunning() const;
    const std::string& Description() const { return _description; }

    // Restarts the countdown held in `task` on the label; `callback` once it has passed zero.
    static void StartCountdown(Platform::TaskHandle& task, int seconds, Localization::LocalizeLabel* label,
                               std::function<void()> callback);

    void OnDisable() override;
    void OnDestroy() override;
    void RemapReferences(const Platform::CloneMap& map) override;

private:
    Platform::TaskHandle _countdownTask;
    std::string _description;
    std::string _moneyPriceText;
};

}  // namespace Corvane::Multiplayer
