/*
 * Fills a shop widget from a ShopItemInfo and reports the player's taps on it. Setup and
 * SetupBoostInfo both go through SetupCommon, which writes the title, icon, price, featured mark,
 * description and discount in turn. The stored Infos are what RefreshDiscount later reads and what
 * the buy events pass on. The description fold-out is run by a tween and a delayed deactivation
 * together, and both have to be stopped whenever its state is reset.
 */
#include "meta/shop/ShopItemBase.h"

#include "meta/shop/ShopWidgets.h"
#include <initializer_list>

#include "app/localization/LocalizationUtil.h"
#include "app/localization/LocalizeLabel.h"
#include "core/util/TextFormat.h"
#include "items/formulas/ValuesUtil.h"
#include "meta/vip/VIPClientUtil.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/text/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Texture.h"
#include "platform/ui/WidgetTweens.h"
#include "player/model/AvatarComponent.h"

namespace Corvane::GUI::Panels {

namespace {

using Localization::LocalizationUtil;
using Shop::ShopWidgets;

}  // namespace

void ShopItemBase::OnEnable() {
    // Only the discount text is rebuilt on a language change, since it is composed here from a
    // number and a translated word. OnDisable tests the same flag so that registrations stay
    // paired.
    if (_listensToLanguage) LocalizationUtil::OnLanguageChanged.Register({this, &ShopItemBase::RefreshDiscount});
}

void ShopItemBase::OnDisable() {
    if (_listensToLanguage) LocalizationUtil::OnLanguageChanged.Unregister({this, &ShopItemBase::RefreshDiscount});
}

void ShopItemBase::OnDestroy() { _foldTween.Kill(); }

void ShopItemBase::RemapReferences(const Platform::CloneMap& map) {
    ItemTitle = map.Map(ItemTitle);
    ItemIcon = map.Map(ItemIcon);
    SoftGroup = map.Map(SoftGroup);
    HardGroup = map.Map(HardGroup);
    BothGroup = map.Map(BothGroup);
    CashGroup = map.Map(CashGroup);
    VipPointsGroup = map.Map(VipPointsGroup);
    SoftLabel = map.Map(SoftLabel);
    HardLabel = map.Map(HardLabel);
    VipLabel = map.Map(VipLabel);
    CashLabel = map.Map(CashLabel);
    SoftLabelBoth = map.Map(SoftLabelBoth);
    HardLabelBoth = map.Map(HardLabelBoth);
    FeaturedHolder = map.Map(FeaturedHolder);
    FeaturedText = map.Map(FeaturedText);
    InfoHolder = map.Map(InfoHolder);
    InfoDescriptionContainer = map.Map(InfoDescriptionContainer);
    InfoDescription = map.Map(InfoDescription);
    DiscountHolder = map.Map(DiscountHolder);
    DiscountText = map.Map(DiscountText);
    // A clone starts with empty handles, because the copied ones refer to the tween and the
    // coroutine of the widget it was cloned from.
    _foldTween = {};
    _timedDescriptionDisable = {};
}

void ShopItemBase::Setup(const Shop::ShopItemInfo& infos) { SetupCommon(infos, -1); }

void ShopItemBase::SetupBoostInfo(const Shop::ShopItemInfo& infos, int boostDuration) { SetupCommon(infos, boostDuration); }

// A negative duration marks an ordinary item, which is why Setup passes -1; a duration of 0 still
// counts as a boost.
void ShopItemBase::SetupCommon(const Shop::ShopItemInfo& infos, int boostDuration) {
    Infos = infos;
    // The number identifies this set-up for the icon callback. If the widget is filled as set-up 1
    // and again as 2, an icon arriving late for 1 finds 2 and is dropped.
    const int setup = ++_setups;
    if (auto* title = ItemTitle.Get()) title->SetLabelKey(infos.Name, "{0}");
    if (Players::IAvatarTextures* textures = Players::IAvatarTextures::Current) {
        textures->LoadTexture(infos.ShopIconAssetBundlePath, infos.ShopIconPath,
                              [self = Platform::ObjectRef<ShopItemBase>(this), setup](const std::string& texture) {
                                  ShopItemBase* item = self.Get();
                                  // An icon of an earlier set-up belongs to another entry.
                                  if (item == nullptr || item->_setups != setup) return;
                                  if (auto* icon = item->ItemIcon.Get()) icon->TextureName = texture;
                              });
    }
    SetupPrice(infos, boostDuration >= 0);
    if (FeaturedHolder) {
        ShopWidgets::Show(FeaturedHolder, infos.IsFeatured);
        if (infos.IsFeatured) {
            if (auto* featured = FeaturedText.Get()) featured->SetLabelKey(infos.Featuring, "{0}");
        }
    }
    if (InfoHolder) {
        ShopWidgets::Show(InfoHolder, infos.HasDescription);
        if (infos.HasDescription) {
            // A widget may be set up again while its fold-out is moving. Without stopping both, an
            // earlier fade or delayed deactivation would still act on the new entry's description.
            StopCoroutine(_timedDescriptionDisable);
            _foldTween.Kill();
            if (Platform::UI::Panel* foldOut = InfoDescriptionContainer.Get()) {
                foldOut->Alpha = 0.0f;
                foldOut->GetGameObject()->SetActive(false);
            }
            _descriptionOpen = false;
            if (auto* description = InfoDescription.Get()) {
                if (boostDuration >= 0) {
                    const std::string duration = std::to_string(boostDuration);
                    // For a boost the translated text is resolved now so that the duration can be
                    // inserted: 30 replaces {0}. An ordinary item hands over its key instead.
                    description->SetLabelValue(
                        Util::TextFormat::FormatOrAsIs(LocalizationUtil::GetLocalizedText(infos.Description), {duration}), "{0}");
                } else {
                    description->SetLabelKey(infos.Description, "{0}");
                }
                description->AddParams(infos.DescriptionParameters);
            }
        }
    }
    RefreshDiscount();
}

// A case that finds no positive price leaves the switch and shows FreeStringOverride in the cash
// group. A Soft item priced 0 ends there, and so does a currency without a case.
void ShopItemBase::SetupPrice(const Shop::ShopItemInfo& infos, bool isBoost) {
    const std::string& free = FreeStringOverride;
    switch (infos.CurrencyType) {
    case POCO::CurrencyType::Soft:
        if (infos.PriceSoft >= 1) {
            SetupLabels(true, false, false, false, std::to_string(infos.PriceSoft), {});
            return;
        }
        break;
    case POCO::CurrencyType::Hard:
        if (infos.PriceHard >= 1) {
            if (!isBoost) {
                SetupLabels(false, true, false, false, std::to_string(infos.PriceHard),
                            std::to_string(VIP::VIPClientUtil::ConvertHardCurrencyToVipPoints(infos.PriceHard)));
            } else {
                // The stored boost price is first taken back to its base, then the VIP price is
                // computed from that base for display. The VIP points are counted from the base,
                // not from the price shown.
                const int base = Units::Items::ValuesUtil::GetBoostPriceWithoutVipBonus(infos.PriceHard);
                SetupLabels(false, true, false, false, std::to_string(Units::Items::ValuesUtil::GetPotionPriceWithVipBonus(base)),
                            std::to_string(VIP::VIPClientUtil::ConvertHardCurrencyToVipPoints(base)));
            }
            return;
        }
        break;
    case POCO::CurrencyType::Money:
        if (infos.PriceMoney > 0.0f) {
            SetupLabels(false, false, false, true, "$" + Platform::Format::Shortest(infos.PriceMoney), {});
            return;
        }
        break;
    case POCO::CurrencyType::Both:
        // Each half falls back on its own: soft 100 with hard 0 shows 100 beside the free text.
        SetupLabels(false, false, true, false, infos.PriceSoft >= 1 ? std::to_string(infos.PriceSoft) : free,
                    infos.PriceHard >= 1 ? std::to_string(infos.PriceHard) : free);
        return;
    default: break;
    }
    SetupLabels(false, false, false, true, free, {});
}

// Callers set exactly one of the four flags. The VIP points group follows the hard flag, and
// price2 is written only for hard and both, so the other cases pass it empty.
void ShopItemBase::SetupLabels(bool soft, bool hard, bool both, bool cash, const std::string& price1, const std::string& price2) {
    ShopWidgets::Show(SoftGroup, soft);
    ShopWidgets::Show(HardGroup, hard);
    ShopWidgets::Show(VipPointsGroup, hard);
    ShopWidgets::Show(BothGroup, both);
    ShopWidgets::Show(CashGroup, cash);
    if (soft) {
        ShopWidgets::Write(SoftLabel, price1);
    } else if (hard) {
        ShopWidgets::Write(HardLabel, price1);
        ShopWidgets::Write(VipLabel, price2);
    } else if (cash) {
        ShopWidgets::Write(CashLabel, price1);
    } else {
        ShopWidgets::Write(SoftLabelBoth, price1);
        ShopWidgets::Write(HardLabelBoth, price2);
    }
}

void ShopItemBase::RefreshDiscount() {
    if (!DiscountHolder) return;
    ShopWidgets::Show(DiscountHolder, Infos.HasDiscount);
    if (!Infos.HasDiscount) return;
    Platform::UI::Label* label = DiscountText.Get();
    if (label == nullptr) return;
    const auto language = LocalizationUtil::CurrentLanguage;
    label->UseFloatSpacing = language != Localization::SystemLanguage::Japanese && language != Localization::SystemLanguage::Russian;
    // The discount is stored as a fraction: 0.25 becomes 25 with no decimals, and the label reads
    // 25% with the translated word on the line below.
    const std::string percent = Platform::Format::Fixed(Infos.DiscountAmmount * 100.0f, 0);
    label->SetText(Util::TextFormat::Format("{0}%\n{1}", {percent, LocalizationUtil::GetLocalizedText("GenericExtra")}));
}

void ShopItemBase::ToggleDescription() {
    _descriptionOpen = !_descriptionOpen;
    Platform::UI::Panel* foldOut = InfoDescriptionContainer.Get();
    // The object is activated before the fade starts, since an inactive panel would not show it.
    if (foldOut != nullptr && _descriptionOpen && !foldOut->GetGameObject()->ActiveSelf()) foldOut->GetGameObject()->SetActive(true);
    // A deactivation still pending from the last closing would otherwise hide a description that
    // was reopened within FoldDuration.
    StopCoroutine(_timedDescriptionDisable);
    _timedDescriptionDisable = {};
    if (foldOut != nullptr) {
        _foldTween.Kill();
        _foldTween = Platform::UI::WidgetTweens::Alpha(foldOut, _descriptionOpen ? 1.0f : 0.0f, FoldDuration);
    }
    // Closing waits as long as the fade lasts before deactivating the object, so the fade can be
    // seen to its end.
    if (!_descriptionOpen) _timedDescriptionDisable = StartCoroutine(DisableDescriptionLater());
    ShowDescriptionEvent();
}

Platform::Task ShopItemBase::DisableDescriptionLater() {
    co_yield Platform::WaitForSeconds{FoldDuration};
    if (Platform::UI::Panel* foldOut = InfoDescriptionContainer.Get()) foldOut->GetGameObject()->SetActive(false);
}

// The widget checks neither funds nor price type here; it passes its whole Infos with the currency
// of the method called, and the subscribers decide what happens.
void ShopItemBase::BuyHard() { OnBuyItem.Call(Infos, Players::CurrencyType::Hard); }
void ShopItemBase::BuySoft() { OnBuyItem.Call(Infos, Players::CurrencyType::Soft); }
void ShopItemBase::ShowDescriptionEvent() { OnShowDescription.Call(); }

}  // namespace Corvane::GUI::Panels
