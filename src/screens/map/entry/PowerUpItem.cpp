/*
 * Drives one offer through its looks: Setup shows a power-up as buyable or, for experience and
 * loot, as unavailable when the level check turns it down. Buy leads to the bought look, with a
 * detour through the gold or ruby shop when the purse is short, and Cancel leads back. The click
 * handlers test `_look`, so a click that does not fit the current look does nothing. The item
 * moves no currency itself: it reports through OnBought and OnCancel, and the listener books the
 * price.
 */
#include "screens/map/entry/PowerUpItem.h"

#include "app/localization/LocalizationUtil.h"
#include "core/util/TextFormat.h"
#include "items/formulas/ValuesUtil.h"
#include "meta/vip/VIPClientUtil.h"
#include "platform/math/Color.h"
#include "platform/ui/WidgetTweens.h"
#include "player/handler/PlayerHandler.h"
#include "screens/map/ingame/ButtonBinding.h"
#include "ui/PopupHandler.h"

namespace Corvane::GUI::Panels {

namespace {

constexpr int ItemGoldCurrency = 1;
constexpr int ItemRubiesCurrency = 2;
constexpr float FadeSeconds = 0.2f;

void Fade(const Platform::ObjectRef<Platform::UI::Widget>& widget, float alpha) {
    Platform::UI::WidgetTweens::Alpha(widget.Get(), alpha, FadeSeconds);
}

void Enable(const Platform::ObjectRef<UI::UIButtonEnhanced>& button, bool enabled) {
    UI::UIButtonEnhanced* b = button.Get();
    if (b == nullptr) return;
    if (enabled) {
        b->ActivateBehaviour(false);
    } else {
        b->DisableBehaviour(false, "");
    }
}

void Tint(const Platform::ObjectRef<Platform::UI::Sprite>& sprite, const Platform::Color& colour) {
    if (Platform::UI::Sprite* s = sprite.Get()) s->SetColor(colour);
}

}  // namespace

void PowerUpItem::Start() {
    for (const auto* button : {&ButtonBuy, &ButtonCancel}) {
        if (UI::UIButtonEnhanced* b = button->Get()) b->LongPress = false;
    }
    ButtonBinding::Bind(ButtonBuy, this, [](PowerUpItem& item) { item.Buy(); });
    ButtonBinding::Bind(ButtonCancel, this, [](PowerUpItem& item) { item.Cancel(); });
}

// Keeps the bare pointer, so the asset must outlive its display here. A null power-up leaves the
// look as it was, and Buy then refuses.
void PowerUpItem::Setup(const PowerUps::PowerUpAsset* powerUp) {
    _powerUp = powerUp;
    if (powerUp == nullptr) return;
    if (Platform::UI::Label* label = LabelMultiplier.Get()) {
        // The multiplier is a fraction: 0.25 is shown as +25%, without decimals.
        label->SetText(Util::TextFormat::FormatValues("+{0:F0}%", powerUp->Multiplier * 100.0f));
    }
    if (powerUp->Type != PowerUps::PowerUpType::Loot && powerUp->Type != PowerUps::PowerUpType::Xp) {
        EnableBuy();
        return;
    }
    ValidateAndDisablePowerUp(*powerUp);
}

void PowerUpItem::ValidateAndDisablePowerUp(const PowerUps::PowerUpAsset& powerUp) {
    // Both flags start as true, so a kind the check leaves untouched counts as offered.
    bool hasXp = true;
    bool hasLoot = true;
    // The type is handed over by its number, so the two enums must agree on the values of
    // experience and loot.
    Units::Items::ValuesUtil::ValidateIfLevelHasPowerUp(static_cast<Units::Items::LevelPowerUpKind>(static_cast<int>(powerUp.Type)),
                                                        hasXp, hasLoot);
    const bool offered = powerUp.Type == PowerUps::PowerUpType::Xp ? hasXp : hasLoot;
    if (offered) {
        EnableBuy();
    } else {
        Unavailable();
    }
}

// Serves as the first look and as the way back after a cancelled purchase, so it has to undo what
// the bought look changed: fades, buttons and icon tint.
void PowerUpItem::EnableBuy() {
    _look = Look::Buy;
    Fade(BuyWidget, 1.0f);
    Fade(BoughtWidget, 0.0f);
    Fade(UnavailableWidget, 0.0f);
    Enable(ButtonCancel, false);
    Enable(ButtonBuy, true);
    Tint(PowerUpIcon, Platform::Color::white);
    if (_powerUp == nullptr) return;
    std::string tag;
    // The tag opens a colour for the price text, which the closing tag after the number ends. VIP
    // points are shown for ruby prices and hidden for gold.
    if (_powerUp->CurrencyType == ItemGoldCurrency) {
        tag = "[FFCD63]";
        if (Platform::GameObject* vip = VipPointGameObject.Get()) vip->SetActive(false);
    } else {
        tag = "[FF5858]";
        if (Platform::GameObject* vip = VipPointGameObject.Get()) {
            vip->SetActive(true);
            if (Platform::UI::Label* label = VipPointsLabel.Get()) {
                label->SetText(std::to_string(VIP::VIPClientUtil::ConvertHardCurrencyToVipPoints(_powerUp->Price)));
            }
        }
    }
    if (Platform::UI::Label* label = LabelPrice.Get()) label->SetText(tag + std::to_string(_powerUp->Price) + "[-]");
    if (Platform::UI::Sprite* sprite = CurrencySprite.Get()) {
        sprite->SpriteName = Localization::LocalizationUtil::MainTableText(
            _powerUp->CurrencyType == ItemGoldCurrency ? "GenericGoldCaps" : "GenericRubyCaps");
    }
    if (Platform::UI::Sprite* icon = PowerUpIcon.Get()) icon->SpriteName = _powerUp->SpriteName;
}

void PowerUpItem::DisableBuy() {
    _look = Look::Bought;
    Fade(BuyWidget, 0.0f);
    Fade(BoughtWidget, 1.0f);
    Fade(UnavailableWidget, 0.0f);
    Enable(ButtonBuy, false);
    Enable(ButtonCancel, true);
    if (Platform::UI::Label* label = LabelBought.Get()) label->SetText(Localization::LocalizationUtil::MainTableText("GenericBought"));
    Tint(PowerUpIcon, Platform::Color::gray);
}

void PowerUpItem::Unavailable() {
    _look = Look::Unavailable;
    Fade(BuyWidget, 0.0f);
    Fade(BoughtWidget, 0.0f);
    Fade(UnavailableWidget, 1.0f);
    Enable(ButtonCancel, false);
    Enable(ButtonBuy, false);
    if (Platform::UI::Label* label = LabelBought.Get()) label->SetText(Localization::LocalizationUtil::MainTableText("GenericUnavailable"));
    Tint(PowerUpIcon, Platform::Color::gray);
    if (Platform::GameObject* vip = VipPointGameObject.Get()) vip->SetActive(false);
}

// A purse that holds exactly the price is enough: 50 rubies pay for a price of 50. Another
// currency, a missing player or a missing power-up counts as unable to pay.
bool PowerUpItem::CanPay() const {
    const Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    if (player == nullptr || _powerUp == nullptr) return false;
    if (_powerUp->CurrencyType == ItemRubiesCurrency) return player->HardCurrency() >= _powerUp->Price;
    if (_powerUp->CurrencyType == ItemGoldCurrency) return player->SoftCurrency() >= _powerUp->Price;
    return false;
}

void PowerUpItem::Buy() {
    // The look test stops a second click from booking the same offer twice, since Bought changes
    // the look before it reports.
    if (_powerUp == nullptr || _look != Look::Buy) return;
    const Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    if (player == nullptr) return;
    if (_powerUp->CurrencyType != ItemRubiesCurrency && _powerUp->CurrencyType != ItemGoldCurrency) return;
    if (CanPay()) {
        Bought();
        return;
    }
    UI::PopupHandler* popups = UI::PopupHandler::Instance();
    if (popups == nullptr) return;
    const Platform::ObjectRef<PowerUpItem> self(this);
    // The shop popup is closed first, whatever the answer; an item destroyed in the meantime gets
    // no result.
    auto result = [self](bool confirmed, UI::GenericConfirmationPopup* popup) {
        if (UI::PopupHandler* handler = UI::PopupHandler::Instance()) handler->ClosePopup(popup);
        if (PowerUpItem* item = self.Get()) item->OnShopResult(confirmed);
    };
    if (_powerUp->CurrencyType == ItemRubiesCurrency) {
        // The message names the missing amount: a price of 50 against 30 held asks for 20.
        popups->OpenRubiesPopup(result, Util::TextFormat::FormatValues(Localization::LocalizationUtil::MainTableText("PowerUpNeedRubies"), _powerUp->Price - player->HardCurrency()));
    } else {
        popups->OpenGoldPopup(result, Util::TextFormat::FormatValues(Localization::LocalizationUtil::MainTableText("PowerUpNeedGold"), _powerUp->Price - player->SoftCurrency()));
    }
}

void PowerUpItem::OnShopResult(bool purchased) {
    // A shop visit may end in a pack too small for the price: the purse is checked again, so the
    // popup never books a purchase the player cannot pay for.
    if (purchased && _look == Look::Buy && CanPay()) Bought();
}

// Does not check the purse, so the caller has to do that first. A listener already finds the
// bought look when it is called.
void PowerUpItem::Bought() {
    DisableBuy();
    OnBought.Call(_powerUp);
}

// Works from the bought look alone, so one purchase is reported as cancelled at most once.
void PowerUpItem::Cancel() {
    if (_look != Look::Bought) return;
    EnableBuy();
    OnCancel.Call(_powerUp);
}

// A cloned item must point at its own widgets rather than those of its source, so a new widget
// reference needs a line here.
void PowerUpItem::RemapReferences(const Platform::CloneMap& map) {
    Component::RemapReferences(map);
    for (auto* label : {&LabelPrice, &LabelBought, &LabelMultiplier, &VipPointsLabel}) *label = map.Map(*label);
    for (auto* sprite : {&CurrencySprite, &PowerUpIcon}) *sprite = map.Map(*sprite);
    for (auto* button : {&ButtonBuy, &ButtonCancel}) *button = map.Map(*button);
    for (auto* widget : {&UnavailableWidget, &BuyWidget, &BoughtWidget}) *widget = map.Map(*widget);
    VipPointGameObject = map.Map(VipPointGameObject);
}

}  // namespace Corvane::GUI::Panels
