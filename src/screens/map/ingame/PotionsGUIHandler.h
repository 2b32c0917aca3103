#pragma once

#include "core/collections/Action.h"
#include "core/loop/IUpdatable.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "ui/UIButtonEnhanced.h"

namespace Corvane::GUI::Panels {

// The level's potion button: the potions left, one drunk per press through the level's potion state,
// and the cooldown drawn as the fill of a sprite over the button. It is stepped by the frame loop
// only while it waits for a potion to become drinkable, on game time, so a pause stops the cooldown.
// It expects the level's potion state to be set up before it wakes.
class PotionsGUIHandler : public Platform::Component, public Gameplay::GameLoop::IUpdatable {
public:
    Platform::ObjectRef<Platform::UI::Label> QuantityLabel;
    Platform::ObjectRef<Platform::UI::Sprite> CooldownSprite;
    Platform::ObjectRef<Platform::UI::Sprite> PotionSprite;
    Platform::ObjectRef<UI::UIButtonEnhanced> Button;

    void OnClick();
    void UpdateGUI();

    bool RegisteredOnUpdate() const override { return _registeredOnUpdate; }
    void SetRegisteredOnUpdate(bool value) override { _registeredOnUpdate = value; }
    void OnUpdate() override;

    // The cooldown's fill `elapsed` seconds after a drink; a potion without a cooldown shows none.
    static float CooldownFill(float elapsed, float cooldown);

    void Awake() override;
    void OnDestroy() override;
    void RemapReferences(const Platform::CloneMap& map) override;

private:
    // The sprite of the current boss's equipped potion kind; empty when the catalogue lacks it.
    static std::string EquippedPotionSprite();

    bool _registeredOnUpdate = false;
    bool _listening = false;
    Gameplay::Callbacks::Action<> _onPotionConsumed;
};

}  // namespace Corvane::GUI::Panels
