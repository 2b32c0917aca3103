#include "meta/shop/ShopCheckoutPanel.h"

#include "platform/engine/CloneMap.h"

#include <algorithm>
#include <initializer_list>

#include "app/localization/LocalizationUtil.h"
#include "app/localization/LocalizeLabel.h"
#include "core/util/TextFormat.h"
#include "items/formulas/ValuesUtil.h"
#include "meta/shop/QuantityHold.h"
#include "meta/shop/ShopWidgets.h"
#include "meta/vip/VIPClientUtil.h"
#include "platform/engine/GameObject.h"
#include "platform/log/LogSink.h"
#include "platform/math/Mathf.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Texture.h"
#include "platform/ui/WidgetTweens.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/AvatarComponent.h"
#include "ui/PopupHandler.h"
#include "ui/UIButtonEnhanced.h"

namespace Corvane::Shop {

namespace {

using Localization::LocalizationUtil;

std::string Formatted(std::string_view key, std::initializer_list<std::string_view> values) {
    return Util::TextFormat::FormatOrAsIs(LocalizationUtil::GetLocalizedText(key), values);
}

struct MissingTexts {
    const char* Title;
    const char* TitleOne;
    const char* Description;
};

}  // namespace

void ShopCheckoutPanel::RemapReferences(const Platform::CloneMap& map) {
    Platform::Component::RemapReferences(map);
    Panel = map.Map(Panel);
    ItemName = map.Map(ItemName);
    ItemDescription = map.Map(ItemDescription);
    ItemFeaturedText = map.Map(ItemFeaturedText);
    ItemDiscount = map.Map(ItemDiscount);
    ItemCount = map.Map(ItemCount);
    PriceSoftLabel = map.Map(PriceSoftLabel);
    PriceHardLabel = map.Map(PriceHardLabel);
    PriceSoftBothLabel = map.Map(PriceSoftBothLabel);
    PriceHardBothLabel = map.Map(PriceHardBothLabel);
    VipPointsLabel = map.Map(VipPointsLabel);
    Icon = map.Map(Icon);
    PriceSoftButton = map.Map(PriceSoftButton);
    PriceHardButton = map.Map(PriceHardButton);
    PriceHardBothButton = map.Map(PriceHardBothButton);
    PriceSoftBothButton = map.Map(PriceSoftBothButton);
    DecreaseButton = map.Map(DecreaseButton);
    IncreaseButton = map.Map(IncreaseButton);
    Feature = map.Map(Feature);
    Discount = map.Map(Discount);
    PriceSoft = map.Map(PriceSoft);
    PriceHard = map.Map(PriceHard);
    PriceBoth = map.Map(PriceBoth);
    VipPointsHolder = map.Map(VipPointsHolder);
}

void ShopCheckoutPanel::Awake() { GetGameObject()->SetActive(false); }

int ShopCheckoutPanel::GetSoftPrice() const { return Units::Items::ValuesUtil::GetPotionPriceWithVipBonus(_info.PriceSoft); }

int ShopCheckoutPanel::GetHardPrice() const { return Units::Items::ValuesUtil::GetPotionPriceWithVipBonus(_info.PriceHard); }

void ShopCheckoutPanel::Open(const ShopItemInfo& info) {
    StopHold();
    StopCoroutine(_hideTask);
    StopCoroutine(_openedTask);
    _fade.Kill();
    _info = info;
    _count = MinCount;
    const std::uint64_t opening = ++_opening;

    ShopWidgets::Show(PriceSoft, info.CurrencyType == POCO::CurrencyType::Soft);
    ShopWidgets::Show(PriceHard, info.CurrencyType == POCO::CurrencyType::Hard);
    ShopWidgets::Show(PriceBoth, info.CurrencyType == POCO::CurrencyType::Both);
    ShopWidgets::Show(VipPointsHolder, info.CurrencyType == POCO::CurrencyType::Hard || info.CurrencyType == POCO::CurrencyType::Both);
    if (auto* name = ItemName.Get()) name->SetLabelKey(info.Name, "{0}");
    if (auto* description = ItemDescription.Get()) description->SetLabelValue(info.GetDescription(), "{0}");

    // The game's bundle texture loader; the icon may come on a later frame.
    Players::IAvatarTextures* textures = Players::IAvatarTextures::Current;
    if (Icon && !info.ShopIconPath.empty() && textures != nullptr) {
        textures->LoadTexture(info.ShopIconAssetBundlePath, info.ShopIconPath,
                                     [self = Platform::ObjectRef<ShopCheckoutPanel>(this), opening](const std::string& texture) {
                                         ShopCheckoutPanel* checkout = self.Get();
                                         // An icon of an earlier opening belongs to another item.
                                         if (checkout == nullptr || checkout->_opening != opening) return;
                                         if (Platform::UI::Texture* icon = checkout->Icon.Get()) icon->TextureName = texture;
                                     });
    }

    ShopWidgets::Show(Feature, info.IsFeatured);
    if (info.IsFeatured) {
        if (auto* featured = ItemFeaturedText.Get()) featured->SetLabelKey(info.Featuring, "{0}");
    }
    ShopWidgets::Show(Discount, info.HasDiscount);
    if (info.HasDiscount) {
        ShopWidgets::Write(ItemDiscount, std::to_string(Platform::Mathf::RoundToInt(info.DiscountAmmount * 100.0f)) + "%");
    }

    ValidateCount();

    if (!GetGameObject()->ActiveSelf()) GetGameObject()->SetActive(true);
    if (Platform::UI::Panel* panel = Panel.Get()) {
        panel->Alpha = 0.0f;
        panel->GetGameObject()->SetActive(true);
        _fade = Platform::UI::WidgetTweens::Alpha(panel, 1.0f, FadeDuration);
    }
    _canIncrement = true;
    _open = true;
    _openedTask = StartCoroutine(RaiseOpened());
}

void ShopCheckoutPanel::Close() {
    // Before the first opening, and once closed, there is nothing to report.
    if (!GetGameObject()->ActiveSelf() || !_open) return;
    _open = false;
    _canIncrement = false;
    StopHold();
    StopCoroutine(_openedTask);
    const std::uint64_t opening = _opening;
    OnComplete.Call(_info.Id, 0, Players::CurrencyType::None);
    // An owner that opened the checkout again from its handler keeps it open.
    if (_opening != opening) return;
    if (Platform::UI::Panel* panel = Panel.Get()) {
        _fade.Kill();
        _fade = Platform::UI::WidgetTweens::Alpha(panel, 0.0f, FadeDuration);
    }
    _hideTask = StartCoroutine(HideAfterFade());
}

void ShopCheckoutPanel::ValidateCount() {
    _count = std::clamp(_count, MinCount, MaxCount);
    const std::int64_t soft = static_cast<std::int64_t>(GetSoftPrice()) * _count;
    const std::int64_t hard = static_cast<std::int64_t>(GetHardPrice()) * _count;
    ShopWidgets::Write(ItemCount, std::to_string(_count));
    ShopWidgets::Write(PriceSoftLabel, std::to_string(soft));
    ShopWidgets::Write(PriceSoftBothLabel, std::to_string(soft));
    ShopWidgets::Write(PriceHardLabel, std::to_string(hard));
    ShopWidgets::Write(PriceHardBothLabel, std::to_string(hard));
    // The points of the whole ruby total before the VIP modifier, rounded up once.
    const std::int64_t rubies = static_cast<std::int64_t>(_info.PriceHard) * _count;
    ShopWidgets::Write(VipPointsLabel,
          std::to_string(VIP::VIPClientUtil::ConvertHardCurrencyToVipPoints(static_cast<int>(std::clamp<std::int64_t>(rubies, 0, INT32_MAX)))));
    ShopWidgets::React(DecreaseButton, _count != MinCount);
    ShopWidgets::React(IncreaseButton, _count != MaxCount);
    OnQuantityChange.Call(_count);
}

void ShopCheckoutPanel::Increment() {
    if (!_canIncrement) return;
    ++_count;
    ValidateCount();
}

void ShopCheckoutPanel::Decrement() {
    if (!_canIncrement) return;
    --_count;
    ValidateCount();
}

void ShopCheckoutPanel::IncrementStart() { StartHold(1); }
void ShopCheckoutPanel::IncrementStop() { StopHold(); }
void ShopCheckoutPanel::DecrementStart() { StartHold(-1); }
void ShopCheckoutPanel::DecrementStop() { StopHold(); }

void ShopCheckoutPanel::StartHold(int step) {
    if (!_canIncrement) return;
    // One hold at a time: a second press replaces the first instead of leaving it running unseen.
    StopHold();
    IncrementTask = StartCoroutine(
        QuantityHold::Run(_count, step, MinCount, MaxCount, CounterInterval, _counterInterval, [this] { ValidateCount(); }));
}

void ShopCheckoutPanel::StopHold() {
    StopCoroutine(IncrementTask);
    IncrementTask = {};
}


Platform::Task ShopCheckoutPanel::RaiseOpened() {
    co_yield Platform::WaitForSeconds{FadeDuration};
    OnOpened.Call();
}

Platform::Task ShopCheckoutPanel::HideAfterFade() {
    co_yield Platform::WaitForSeconds{FadeDuration};
    if (Platform::UI::Panel* panel = Panel.Get()) panel->GetGameObject()->SetActive(false);
}

void ShopCheckoutPanel::BuySoft() { Buy(Players::CurrencyType::Soft); }
void ShopCheckoutPanel::BuyHard() { Buy(Players::CurrencyType::Hard); }

void ShopCheckoutPanel::Buy(Players::CurrencyType currency) {
    // A purchase is reported once: after it the buttons no longer react.
    if (!_canIncrement || !_open) return;
    Players::PlayerHandler* handler = Players::PlayerHandler::Instance();
    if (handler == nullptr || !handler->Player) {
        Platform::Debug::LogError("ShopCheckoutPanel: no player to buy for");
        return;
    }
    const bool rubies = currency == Players::CurrencyType::Hard;
    const std::int64_t total = static_cast<std::int64_t>(rubies ? GetHardPrice() : GetSoftPrice()) * _count;
    const std::int64_t held = rubies ? handler->Player->HardCurrency() : handler->Player->SoftCurrency();
    if (held >= total) {
        _canIncrement = false;
        StopHold();
        const std::uint64_t opening = _opening;
        OnComplete.Call(_info.Id, _count, currency);
        if (_opening == opening) Close();
        return;
    }
    const MissingTexts texts = rubies ? MissingTexts{"ShopCheckoutRubyPopupTitle", "ShopCheckoutRubyPopupTitleOne",
                                                     "ShopCheckoutRubyPopupDescription"}
                                      : MissingTexts{"ShopCheckoutGoldPopupTitle", "ShopCheckoutGoldPopupTitleOne",
                                                     "ShopCheckoutGoldPopupDescription"};
    const std::int64_t missing = total - held;
    const std::string title = missing >= 2 ? Formatted(texts.Title, {std::to_string(missing)})
                                           : LocalizationUtil::GetLocalizedText(texts.TitleOne);
    const std::string message = Formatted(texts.Description, {title, std::to_string(_count), LocalizationUtil::GetLocalizedText(_info.Name)});
    UI::PopupHandler* popups = UI::PopupHandler::Instance();
    if (popups == nullptr) return;
    const auto closeIt = [](bool, UI::GenericConfirmationPopup* popup) {
        if (UI::PopupHandler* handler = UI::PopupHandler::Instance()) handler->ClosePopup(popup);
    };
    if (rubies) {
        popups->OpenRubiesPopup(closeIt, message);
    } else {
        popups->OpenGoldPopup(closeIt, message);
    }
}

}  // namespace Corvane::Shop
