#include "meta/shop/CrawlingDragonShopItem.h"

#include "app/localization/LocalizationUtil.h"
#include "core/util/TextFormat.h"
#include "meta/shop/CrawlingDragonShopPopup.h"
#include "platform/engine/CloneMap.h"
#include "platform/log/LogSink.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Texture.h"
#include "player/model/AvatarComponent.h"

namespace Corvane::Shop {

namespace {

const char* CurrencySprite(Players::CurrencyType currency) {
    switch (currency) {
        case Players::CurrencyType::Soft: return "icon_gold";
        case Players::CurrencyType::Hard: return "icon_ruby";
        case Players::CurrencyType::Ticket: return "icon_voucher";
        default: return "";
    }
}

}  // namespace

void CrawlingDragonShopItem::Setup(int id, int quantity, const std::string& nameKey, const std::string& descriptionKey,
                                   int price, const std::string& texturePath, Players::CurrencyType currencyType) {
    using Localization::LocalizationUtil;
    _id = id;
    _quantity = quantity;
    _price = price;
    _currencyType = currencyType;
    if (auto* name = NameLabel.Get()) name->SetText(LocalizationUtil::GetLocalizedText(nameKey));
    if (auto* label = PriceLabel.Get()) label->SetText(std::to_string(price));
    const std::string quantityText = std::to_string(quantity);
    if (auto* description = DescriptionLabel.Get()) {
        description->SetText(Util::TextFormat::FormatOrAsIs(LocalizationUtil::GetLocalizedText(descriptionKey), {quantityText}));
    }
    if (auto* label = QuantityLabel.Get()) {
        label->GetGameObject()->SetActive(quantity >= 1);
        if (quantity >= 1) label->SetText(Util::TextFormat::FormatOrAsIs("x{0}", {quantityText}));
    }
    if (auto* icon = CurrencyIcon.Get()) icon->SpriteName = CurrencySprite(currencyType);
    // The picture is a name in the shop's picture bundle, never a path.
    Players::IAvatarTextures* textures = Players::IAvatarTextures::Current;
    if (Picture && textures != nullptr && !texturePath.empty()) {
        textures->LoadTexture(PicturesBundle, texturePath,
                              [self = Platform::ObjectRef<CrawlingDragonShopItem>(this)](const std::string& texture) {
                                  CrawlingDragonShopItem* item = self.Get();
                                  if (item == nullptr) return;
                                  if (auto* picture = item->Picture.Get()) picture->TextureName = texture;
                              });
    }
}

void CrawlingDragonShopItem::OnBuyButton() {
    CrawlingDragonShopPopup* shop = CrawlingDragonShopPopup::Instance();
    if (shop == nullptr) {
        Platform::Debug::LogError("CrawlingDragonShopItem.OnBuyButton: no mystery shop open to buy " + std::to_string(_id));
        return;
    }
    shop->BuyItem(_id, _price, _currencyType, _quantity);
}

void CrawlingDragonShopItem::RemapReferences(const Platform::CloneMap& map) {
    Platform::Component::RemapReferences(map);
    NameLabel = map.Map(NameLabel);
    PriceLabel = map.Map(PriceLabel);
    DescriptionLabel = map.Map(DescriptionLabel);
    QuantityLabel = map.Map(QuantityLabel);
    CurrencyIcon = map.Map(CurrencyIcon);
    Picture = map.Map(Picture);
}

}  // namespace Corvane::Shop
