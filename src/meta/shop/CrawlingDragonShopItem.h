#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/tween/TweenHandle.h"
#include "player/helpers/CurrencyType.h"

namespace Platform {
class GameObject;
}  // namespace Platform
namespace Platform::UI {
class Label;
class Sprite;
class Texture;
}  // namespace Platform::UI
namespace Corvane::Localization {
class LabelGroup;
class LocalizeLabel;
}  // namespace Corvane::Localization

namespace Corvane::Shop {

// One entry of the mystery shop: its name (kept in the player's language as it changes), price, description (formatted with the quantity, which
// shows as "x{0}", from a quantity of one; an entry of none, a piece of equipment, shows its
// description's text as it is), the currency icon of its buy button and its picture from
// "sprites/shop". Its buy button asks the open shop to buy it; its description button shows and hides
// the description.
class CrawlingDragonShopItem : public Platform::Component {
public:
    static constexpr const char* PicturesBundle = "sprites/shop";
    static constexpr const char* SHOP_ITEM_ASSETBUNDLE_PATH = PicturesBundle;
    // Gold and rubies are paid with the ruby icon of the main interface atlas, the event's tickets
    // with its own emerald.
    static constexpr const char* CurrencyAtlasBundle = "atlas/final";
    static constexpr const char* CurrencyAtlas = "GUI-Final";
    static constexpr const char* CurrencySprite = "RUBY_STROKE";
    static constexpr int CurrencySpriteWidth = 94;
    static constexpr int CurrencySpriteHeight = 96;
    static constexpr const char* TicketAtlasBundle = "atlas/event/crawlingdragon";
    static constexpr const char* TicketAtlas = "GUI-Crawling-Dragon-02";
    static constexpr const char* TicketSprite = "Emerald-Dragon-CD";
    static constexpr int TicketSpriteWidth = 104;
    static constexpr int TicketSpriteHeight = 106;
    static constexpr float DescriptionFadeSeconds = 0.2f;

    Platform::ObjectRef<Localization::LocalizeLabel> NameLocalizeLabel;
    Platform::ObjectRef<Platform::UI::Label> PriceLabel;
    Platform::ObjectRef<Localization::LocalizeLabel> DescriptionLocalizeLabel;
    Platform::ObjectRef<Localization::LabelGroup> QuantityLabel;
    Platform::ObjectRef<Platform::UI::Sprite> IconButton;
    Platform::ObjectRef<Platform::UI::Texture> Picture;
    Platform::ObjectRef<Platform::GameObject> DescriptionHolder;

    void Setup(int id, int quantity, const std::string& nameKey, const std::string& descriptionKey, int price,
               const std::string& texturePath, Players::CurrencyType currencyType);
    // With no shop open the tap is refused with a log line.
    void OnBuyButton();
    // Fades the description in or out; a tap while it fades is ignored.
    void OnDescriptionToggle();
    bool DescriptionShown() const { return _descriptionHidden; }

    int Id() const { return _id; }
    int Price() const { return _price; }
    int Quantity() const { return _quantity; }
    Players::CurrencyType Currency() const { return _currencyType; }

    void RemapReferences(const Platform::CloneMap& map) override;
    void OnDestroy() override;

private:
    void SetCurrencyIcon(Players::CurrencyType currency);

    int _id = 0;
    int _price = 0;
    int _quantity = 0;
    Players::CurrencyType _currencyType = Players::CurrencyType::None;
    Platform::Tweening::TweenHandle tweenInstance;
    // True while the description is shown (the name is the authored one).
    bool _descriptionHidden = false;
};

}  // namespace Corvane::Shop
