/*
 * Fills one shop entry from the values given to Setup and keeps those that a purchase needs, which
 * the buy button hands to the open popup. The picture and the icon's atlas arrive through
 * callbacks that hold object references instead of raw pointers, so a late answer can tell whether
 * its target still exists. The description fades through a single tween, whose handle also decides
 * whether a tap is accepted.
 */
#include "meta/shop/CrawlingDragonShopItem.h"

#include "app/localization/LabelGroup.h"
#include "app/localization/LocalizationUtil.h"
#include "app/localization/LocalizeLabel.h"
#include "core/util/TextFormat.h"
#include "meta/atlas/AtlasManagerAsset.h"
#include "meta/shop/CrawlingDragonShopPopup.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/CloneMap.h"
#include "platform/log/LogSink.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Texture.h"
#include "platform/ui/UIAtlas.h"
#include "platform/ui/Widget.h"
#include "platform/ui/WidgetTweens.h"
#include "player/model/AvatarComponent.h"

namespace Corvane::Shop {

void CrawlingDragonShopItem::Setup(int id, int quantity, const std::string& nameKey, const std::string& descriptionKey,
                                   int price, const std::string& texturePath, Players::CurrencyType currencyType) {
    using Localization::LocalizationUtil;
    // Kept for OnBuyButton, so that a purchase is asked for with the values last given to this
    // entry.
    _id = id;
    _quantity = quantity;
    _price = price;
    _currencyType = currencyType;
    if (auto* name = NameLocalizeLabel.Get()) name->SetLabelKey(nameKey, "{0}");
    if (auto* label = PriceLabel.Get()) label->SetText(std::to_string(price));
    const std::string quantityText = std::to_string(quantity);
    if (auto* label = DescriptionLocalizeLabel.Get()) {
        // Formatted with the quantity, the description is a value: only a plain one follows the language.
        if (quantity < 1) {
            label->SetLabelKey(descriptionKey, "{0}");
        } else {
            label->SetLabelValue(Util::TextFormat::FormatOrAsIs(LocalizationUtil::GetLocalizedText(descriptionKey), {quantityText}));
        }
    }
    if (auto* label = QuantityLabel.Get()) {
        // Set in both directions, because an entry may be set up more than once: a quantity of 0
        // hides the label, and a later pack of 5 brings it back as "x5".
        label->GetGameObject()->SetActive(quantity >= 1);
        if (quantity >= 1) label->SetText(Util::TextFormat::FormatOrAsIs("x{0}", {quantityText}));
    }
    SetCurrencyIcon(currencyType);
    // The picture is a name in the shop's picture bundle, never a path.
    Players::IAvatarTextures* textures = Players::IAvatarTextures::Current;
    // With no texture source or an empty name the picture keeps the texture it has.
    if (Picture && textures != nullptr && !texturePath.empty()) {
        textures->LoadTexture(PicturesBundle, texturePath,
                              [self = Platform::ObjectRef<CrawlingDragonShopItem>(this)](const std::string& texture) {
                                  CrawlingDragonShopItem* item = self.Get();
                                  if (item == nullptr) return;
                                  if (auto* picture = item->Picture.Get()) picture->TextureName = texture;
                              });
    }
}

void CrawlingDragonShopItem::SetCurrencyIcon(Players::CurrencyType currency) {
    Platform::UI::Sprite* icon = IconButton.Get();
    if (icon == nullptr) return;
    // Gold and rubies share one icon; any other value, None included, gets the ticket icon.
    const bool paidInCurrency = currency == Players::CurrencyType::Soft || currency == Players::CurrencyType::Hard;
    icon->SpriteName = paidInCurrency ? CurrencySprite : TicketSprite;
    icon->SetWidth(paidInCurrency ? CurrencySpriteWidth : TicketSpriteWidth);
    icon->SetHeight(paidInCurrency ? CurrencySpriteHeight : TicketSpriteHeight);
    const std::string bundle = paidInCurrency ? CurrencyAtlasBundle : TicketAtlasBundle;
    const std::string atlas = paidInCurrency ? CurrencyAtlas : TicketAtlas;
    // A loader set in LoadAsset takes precedence; LoadFromBundles serves when none is set.
    auto load = Meta::AtlasManagerAsset::LoadAsset ? Meta::AtlasManagerAsset::LoadAsset : &Meta::AtlasManagerAsset::LoadFromBundles;
    // The entry may be set up again, for another currency, before an atlas arrives: only the last
    // asked-for atlas dresses the icon.
    const std::string wanted = icon->SpriteName;
    // The sprite's name tells whether the answer is still wanted: if the entry went from tickets
    // to gold meanwhile, the icon is named RUBY_STROKE and the ticket atlas is dropped. Between
    // gold and rubies name and atlas are the same, so either answer fits.
    load(bundle, atlas, [target = Platform::ObjectRef<Platform::UI::Sprite>(icon), wanted](std::shared_ptr<Platform::UI::UIAtlasObject> loaded) {
        Platform::UI::Sprite* shown = target.Get();
        if (shown == nullptr || !loaded || !loaded->Atlas || shown->SpriteName != wanted) return;
        shown->AtlasName = loaded->Atlas->Name;
    });
}

void CrawlingDragonShopItem::OnDescriptionToggle() {
    if (tweenInstance.IsActive()) return;
    Platform::GameObject* holder = DescriptionHolder.Get();
    if (holder == nullptr) return;
    // Flipped before the fade starts, so DescriptionShown gives the state the fade is heading for,
    // not the one on screen.
    _descriptionHidden = !_descriptionHidden;
    // Needed in both directions: a description fading out must stay active until its alpha has
    // reached 0, and the completion below then switches it off.
    holder->SetActive(true);
    Platform::UI::Widget* widget = holder->GetComponent<Platform::UI::Widget>();
    if (widget == nullptr) {
        // Without a widget there is no alpha to fade, so the new state applies at once.
        holder->SetActive(_descriptionHidden);
        return;
    }
    tweenInstance = Platform::UI::WidgetTweens::Alpha(widget, _descriptionHidden ? 1.0f : 0.0f, DescriptionFadeSeconds);
    tweenInstance.OnComplete([self = Platform::ObjectRef<CrawlingDragonShopItem>(this)] {
        CrawlingDragonShopItem* item = self.Get();
        if (item == nullptr) return;
        item->tweenInstance = {};
        if (Platform::GameObject* shown = item->DescriptionHolder.Get()) shown->SetActive(item->_descriptionHidden);
    });
}

void CrawlingDragonShopItem::OnDestroy() {
    tweenInstance.Kill();
    Platform::Component::OnDestroy();
}

void CrawlingDragonShopItem::OnBuyButton() {
    CrawlingDragonShopPopup* shop = CrawlingDragonShopPopup::Instance();
    if (shop == nullptr) {
        Platform::Debug::LogError("CrawlingDragonShopItem.OnBuyButton: no mystery shop open to buy " + std::to_string(_id));
        return;
    }
    // The entry checks no funds itself; BuyItem compares the price with what the player holds.
    shop->BuyItem(_id, _price, _currencyType, _quantity);
}

void CrawlingDragonShopItem::RemapReferences(const Platform::CloneMap& map) {
    Platform::Component::RemapReferences(map);
    NameLocalizeLabel = map.Map(NameLocalizeLabel);
    PriceLabel = map.Map(PriceLabel);
    DescriptionLocalizeLabel = map.Map(DescriptionLocalizeLabel);
    QuantityLabel = map.Map(QuantityLabel);
    IconButton = map.Map(IconButton);
    Picture = map.Map(Picture);
    DescriptionHolder = map.Map(DescriptionHolder);
    // The handle is emptied, not killed, and the description counts as hidden, so the first toggle
    // after a remap fades it in.
    tweenInstance = {};
    _descriptionHidden = false;
}

}  // namespace Corvane::Shop
