/*
 * Shows the equipped potion on a button: its sprite, the number left and how far the cooldown has
 * run. Awake subscribes UpdateGUI to the potion manager's consume event, so a drink reported there
 * redraws the button. UpdateGUI picks one of three states from the manager, and in the cooling one
 * it registers for frame updates. OnUpdate then drains the fill until the potion can be drunk
 * again and takes the handler off the loop.
 */
#include "screens/map/ingame/PotionsGUIHandler.h"

#include <algorithm>
#include <string>

#include "core/loop/GameLoopManager.h"
#include "core/registry/ConfigAssetHolder.h"
#include "meta/shop/ShopLookup.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Time.h"
#include "player/handler/PlayerHandler.h"
#include "units/core/potions/PotionManager.h"

namespace Corvane::GUI::Panels {

using Gameplay::GameLoop::GameLoopManager;
using Gameplay::Unit::Potions::PotionManager;

void PotionsGUIHandler::Awake() {
    _onPotionConsumed = Gameplay::Callbacks::Action<>(this, &PotionsGUIHandler::UpdateGUI);
    PotionManager::OnPotionConsumed.Register(_onPotionConsumed);
    _listening = true;
    // Without a potion asset the return skips UpdateGUI, which would write a number into the
    // blanked label. The subscription above already stands by then, so OnDestroy has it to remove
    // on this path too.
    if (!PotionManager::PotionAsset()) {
        if (Platform::UI::Label* label = QuantityLabel.Get()) label->SetText("");
        if (UI::UIButtonEnhanced* button = Button.Get()) button->DisableBehaviour(false, "");
        if (Platform::UI::Sprite* cooldown = CooldownSprite.Get()) cooldown->SetAlpha(0.0f);
        return;
    }
    const std::string sprite = EquippedPotionSprite();
    if (!sprite.empty()) {
        if (Platform::UI::Sprite* potion = PotionSprite.Get()) potion->SpriteName = sprite;
        if (Platform::UI::Sprite* cooldown = CooldownSprite.Get()) cooldown->SpriteName = sprite;
    }
    UpdateGUI();
}

void PotionsGUIHandler::UpdateGUI() {
    if (Platform::UI::Label* label = QuantityLabel.Get()) label->SetText(std::to_string(PotionManager::CurrentQuantity()));
    UI::UIButtonEnhanced* button = Button.Get();
    Platform::UI::Sprite* cooldown = CooldownSprite.Get();
    if (PotionManager::GetCanConsumePotion()) {
        if (button != nullptr) button->ActivateBehaviour(false);
        if (cooldown != nullptr) cooldown->FillAmount = 0.0f;
        return;
    }
    // An empty stock is sorted out before the registration below; otherwise the handler would be
    // stepped each frame with no potion to wait for.
    if (PotionManager::CurrentQuantity() < 1) {
        if (button != nullptr) button->DisableBehaviour(false, "");
        if (cooldown != nullptr) cooldown->SetAlpha(0.0f);
        return;
    }
    // The flag keeps a second call during a cooldown from registering again. The fill starts full
    // and the next OnUpdate replaces it with the computed value.
    if (!_registeredOnUpdate) GameLoopManager::RegisterUpdate(this);
    if (cooldown != nullptr) cooldown->FillAmount = 1.0f;
}

void PotionsGUIHandler::OnUpdate() {
    const float cooldownSeconds = PotionManager::PotionAsset() ? PotionManager::PotionAsset()->Cooldown : 0.0f;
    if (Platform::UI::Sprite* cooldown = CooldownSprite.Get()) {
        cooldown->FillAmount = CooldownFill(Platform::Time::time() - PotionManager::LastConsumeTime(), cooldownSeconds);
    }
    if (!PotionManager::GetCanConsumePotion()) return;
    // The potion is drinkable here, so UpdateGUI takes its first branch, which clears the fill and
    // registers nothing; the unregistration after it then ends the stepping.
    UpdateGUI();
    GameLoopManager::UnregisterUpdate(this);
}

float PotionsGUIHandler::CooldownFill(float elapsed, float cooldown) {
    // Dividing by a zero cooldown would draw a full or undefined fill over a drinkable potion.
    if (!(cooldown > 0.0f)) return 0.0f;
    // Three seconds into a cooldown of 12 this gives 1 - 3 / 12 = 0.75; the clamp holds the fill
    // at 0 once the elapsed time passes the cooldown.
    return std::clamp(1.0f - elapsed / cooldown, 0.0f, 1.0f);
}

void PotionsGUIHandler::OnClick() { PotionManager::ConsumePotion(); }

void PotionsGUIHandler::OnDestroy() {
    if (_listening) PotionManager::OnPotionConsumed.Unregister(_onPotionConsumed);
    _listening = false;
    // A button destroyed during its cooldown would otherwise stay in the frame loop's list.
    if (_registeredOnUpdate) GameLoopManager::UnregisterUpdate(this);
}

void PotionsGUIHandler::RemapReferences(const Platform::CloneMap& map) {
    QuantityLabel = map.Map(QuantityLabel);
    CooldownSprite = map.Map(CooldownSprite);
    PotionSprite = map.Map(PotionSprite);
    Button = map.Map(Button);
}

std::string PotionsGUIHandler::EquippedPotionSprite() {
    Players::PlayerHandler* handler = Players::PlayerHandler::Instance();
    const Players::Player::Boss* boss = handler != nullptr && handler->Player ? handler->Player->CurrentBoss() : nullptr;
    const Utils::ConfigAssetHolder* holder = Utils::ConfigAssetHolder::Instance();
    // A missing boss, potion or catalogue gives an empty name, and Awake then leaves the sprite
    // names as they are.
    if (boss == nullptr || !boss->EquipedPotion || holder == nullptr) return {};
    const Potions::PotionAsset* kind = Shop::ShopLookup::GetPotionById(*holder, boss->EquipedPotion->Id);
    return kind != nullptr ? kind->SpriteName : std::string();
}

}  // namespace Corvane::GUI::Panels
