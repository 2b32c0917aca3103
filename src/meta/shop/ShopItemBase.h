#pragma once

#include <string>

#include "core/collections/Callback.h"
#include "meta/shop/ShopItemInfo.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskHandle.h"
#include "platform/tween/TweenHandle.h"
#include "player/helpers/CurrencyType.h"

namespace Platform {
class GameObject;
}
namespace Platform::UI {
class Label;
class Panel;
class Texture;
}  // namespace Platform::UI
namespace Corvane::Localization {
class LocalizeLabel;
}

namespace Corvane::GUI::Panels {

// One entry of the shop's gold and consumables listings: its title, icon, one price group chosen by
// its currency (gold; rubies with the VIP points they earn; gold and rubies; money or the free text),
// the featured and extra ribbons and a description that folds out and in. Its buy buttons buy
// nothing themselves: they report the entry and the currency through OnBuyItem. References the
// template may leave empty (the featured, description and extra holders) are skipped, and a price
// group is switched only when its reference is set. An icon that arrives after the widget is gone,
// or after a newer Setup, is dropped.
class ShopItemBase : public Platform::Component {
public:
    static constexpr float FoldDuration = 0.2f;

    Callback<> OnShowDescription{1, true};
    Callback<Shop::ShopItemInfo, Players::CurrencyType> OnBuyItem{1, true};

    Shop::ShopItemInfo Infos;
    Platform::ObjectRef<Localization::LocalizeLabel> ItemTitle;
    Platform::ObjectRef<Platform::UI::Texture> ItemIcon;
    Platform::ObjectRef<Platform::GameObject> SoftGroup;
    Platform::ObjectRef<Platform::GameObject> HardGroup;
    Platform::ObjectRef<Platform::GameObject> BothGroup;
    Platform::ObjectRef<Platform::GameObject> CashGroup;
    Platform::ObjectRef<Platform::GameObject> VipPointsGroup;
    Platform::ObjectRef<Platform::UI::Label> SoftLabel;
    Platform::ObjectRef<Platform::UI::Label> HardLabel;
    Platform::ObjectRef<Platform::UI::Label> VipLabel;
    Platform::ObjectRef<Platform::UI::Label> CashLabel;
    Platform::ObjectRef<Platform::UI::Label> SoftLabelBoth;
    Platform::ObjectRef<Platform::UI::Label> HardLabelBoth;
    std::string FreeStringOverride = "Free";
    Platform::ObjectRef<Platform::GameObject> FeaturedHolder;
    Platform::ObjectRef<Localization::LocalizeLabel> FeaturedText;
    Platform::ObjectRef<Platform::GameObject> InfoHolder;
    Platform::ObjectRef<Platform::UI::Panel> InfoDescriptionContainer;
    Platform::ObjectRef<Localization::LocalizeLabel> InfoDescription;
    Platform::ObjectRef<Platform::GameObject> DiscountHolder;
    Platform::ObjectRef<Platform::UI::Label> DiscountText;

    virtual void Setup(const Shop::ShopItemInfo& infos);
    void SetupBoostInfo(const Shop::ShopItemInfo& infos, int boostDuration);
    virtual void SetupPrice(const Shop::ShopItemInfo& infos, bool isBoost);
    virtual void SetupLabels(bool soft, bool hard, bool both, bool cash, const std::string& price1, const std::string& price2);
    virtual void ToggleDescription();
    virtual void BuyHard();
    virtual void BuySoft();
    virtual void BuyButton() {}
    virtual void ShowDescriptionEvent();
    // Shows the extra ribbon of the entry, as the language writes it.
    void RefreshDiscount();
    bool DescriptionOpen() const { return _descriptionOpen; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void RemapReferences(const Platform::CloneMap& map) override;

protected:
    // The common steps of the two set-ups; `boostDuration` below 0 for an entry that is not a boost.
    void SetupCommon(const Shop::ShopItemInfo& infos, int boostDuration);
    bool _listensToLanguage = true;

private:
    Platform::Task DisableDescriptionLater();

    bool _descriptionOpen = false;
    Platform::TaskHandle _timedDescriptionDisable{};
    Platform::Tweening::TweenHandle _foldTween;
    int _setups = 0;
};

}  // namespace Corvane::GUI::Panels
