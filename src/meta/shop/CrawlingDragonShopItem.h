#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "player/helpers/CurrencyType.h"

namespace Platform::UI {
class Label;
class Sprite;
class Texture;
}  // namespace Platform::UI

namespace Corvane::Shop {

// One entry of the mystery shop: its name, price, description (with "x{0}" for a quantity of at least
// one), currency icon and picture from "sprites/shop". Its buy button asks the open shop to buy it.
class CrawlingDragonShopItem : public Platform::Component {
public:
    static constexpr const char* PicturesBundle = "sprites/shop";

    Platform::ObjectRef<Platform::UI::Label> NameLabel;
    Platform::ObjectRef<Platform::UI::Label> PriceLabel;
    Platform::ObjectRef<Platform::UI::Label> DescriptionLabel;
    Platform::ObjectRef<Platform::UI::Label> QuantityLabel;
    Platform::ObjectRef<Platform::UI::Sprite> CurrencyIcon;
    Platform::ObjectRef<Platform::UI::Texture> Picture;

    void Setup(int id, int quantity, const std::string& nameKey, const std::string& descriptionKey, int price,
               const std::string& texturePath, Players::CurrencyType currencyType);
    // With no shop open the tap is refused with a log line.
    void OnBuyButton();

    int Id() const { return _id; }
    int Price() const { return _price; }
    int Quantity() const { return _quantity; }
    Players::CurrencyType Currency() const { return _currencyType; }

    void RemapReferences(const Platform::CloneMap& map) override;

private:
    int _id = 0;
    int _price = 0;
    int _quantity = 0;
    Players::CurrencyType _currencyType = Players::CurrencyType::None;
};

}  // namespace Corvane::Shop
