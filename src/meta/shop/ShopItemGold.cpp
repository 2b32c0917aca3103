/*
 * Shows a gold pack's amount and overlays the bonus of a running gold event. The normal amount and
 * the original amount are kept apart: the first fills the main label, the second is the base of
 * the bonus. SetupOriginalGoldAmmount therefore has to come before SetGoldAmmount, which refreshes
 * the event display at once. While the entry is enabled, an event change leads to the same refresh
 * after a delay.
 */
#include "meta/shop/ShopItemGold.h"

#include "items/formulas/ValuesUtil.h"
#include "meta/events/TimedEventUtil.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace Corvane::GUI::Panels {

void ShopItemGold::Setup(const Shop::ShopItemInfo& infos) {
    // Set ahead of the base set-up, so the gold wording is already in place when that runs.
    FreeStringOverride = "Free Gold";
    ShopItemBase::Setup(infos);
}

void ShopItemGold::BuyButton() {
    // Until a purchase is installed the function is empty, and calling an empty std::function
    // would throw; a tap then does nothing.
    if (GoldPackBuyer) GoldPackBuyer(Infos.Id);
}

void ShopItemGold::SetGoldAmmount(int value) {
    _goldAmmount = value;
    if (Platform::UI::Label* label = GoldAmmountText.Get()) label->SetText(std::to_string(value));
    SetupEvent();
}

void ShopItemGold::SetupEvent() {
    const auto event = Events::TimedEventUtil::GetCurrentEvent();
    // Other event types count as no event here. The bonus text is left alone in that case, so the
    // old number stays readable while it fades out.
    _eventShown = event && event->EventType == POCO::Misc::TimedEventType::SoftCurrency;
    if (_eventShown) {
        if (Platform::UI::Label* label = EventMultiplierLabel.Get()) {
            // Computed from the original amount, not the one in the main label. With an original
            // of 1000 and a current amount of 1200, the main label reads 1200 and the bonus is
            // worked out from 1000.
            label->SetText(std::to_string(Units::Items::ValuesUtil::GetSoftCurrencyWithBonus(_originalGoldAmmount, true)));
        }
    }
    Fade(_eventShown ? 1.0f : 0.0f);
}

void ShopItemGold::Fade(float alpha) {
    // Two fades at once would write different alphas to the same widgets. The new one starts from
    // the label's present alpha, so an event ending at 0.4 fades from 0.4 to 0 without a jump.
    _tweenAlpha.Kill();
    Platform::ObjectRef<ShopItemGold> self(this);
    _tweenAlpha = Platform::Tweening::Tweens::To(
        [self] {
            ShopItemGold* item = self.Get();
            const Platform::UI::Label* label = item != nullptr ? item->EventMultiplierLabel.Get() : nullptr;
            return label != nullptr ? label->Alpha() : 0.0f;
        },
        [self](float a) {
            // The label's alpha leads, and the strike-out and glow are given the same value, which
            // keeps the three in step. Each is optional.
            ShopItemGold* item = self.Get();
            if (item == nullptr) return;
            if (auto* l = item->EventMultiplierLabel.Get()) l->SetAlpha(a);
            if (auto* s = item->SpriteStrikeOut.Get()) s->SetAlpha(a);
            if (auto* g = item->Glow.Get()) g->SetAlpha(a);
        },
        alpha, FadeDuration);
    _tweenAlpha.OnComplete([self] {
        if (ShopItemGold* item = self.Get()) item->_tweenAlpha = {};
    });
}

void ShopItemGold::OnEnable() {
    ShopItemBase::OnEnable();
    Events::TimedEventUtil::OnEventChange.Register({this, &ShopItemGold::OnEventChange});
}

void ShopItemGold::OnDisable() {
    Events::TimedEventUtil::OnEventChange.Unregister({this, &ShopItemGold::OnEventChange});
    ShopItemBase::OnDisable();
}

void ShopItemGold::OnDestroy() {
    _tweenAlpha.Kill();
    ShopItemBase::OnDestroy();
}

void ShopItemGold::RemapReferences(const Platform::CloneMap& map) {
    ShopItemBase::RemapReferences(map);
    GoldAmmountText = map.Map(GoldAmmountText);
    EventMultiplierLabel = map.Map(EventMultiplierLabel);
    SpriteStrikeOut = map.Map(SpriteStrikeOut);
    Glow = map.Map(Glow);
    GoldSource = map.Map(GoldSource);
    BuyGoldGfx = map.Map(BuyGoldGfx);
    _tweenAlpha = {};
    _eventChangeTask = {};
}

void ShopItemGold::OnEventChange() {
    // Restarts the wait, so a burst of changes gives one refresh: changes at 0 s and 0.4 s refresh
    // once, at about 1.4 s.
    StopCoroutine(_eventChangeTask);
    _eventChangeTask = StartCoroutine(SetupEventLater());
}

Platform::Task ShopItemGold::SetupEventLater() {
    co_yield Platform::WaitForSeconds{EventChangeDelay};
    // The current event is read after the wait, so the display follows the state at that moment.
    SetupEvent();
}

}  // namespace Corvane::GUI::Panels
