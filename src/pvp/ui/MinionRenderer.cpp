/*
 * Draws one minion on a card by handing sprite names to the widgets its template supplied. Setup
 * builds the skulls once; RenderMinion then fills the card from a record and can be called again
 * with another. AddButtonBehaviour is separate and optional: it turns the card itself into a
 * button. A sprite the template leaves out is skipped.
 */
#include "pvp/ui/MinionRenderer.h"

#include "platform/engine/CloneMap.h"
#include "platform/engine/Object.h"
#include "platform/ui/TouchArea.h"
#include "pvp/config/ArchetypeInfo.h"
#include "pvp/config/MinionGameData.h"
#include "pvp/match/MinionUtils.h"
#include "pvp/ui/MultiplayerUIUtils.h"
#include "ui/UIButtonEnhanced.h"

namespace Corvane::Multiplayer {

void MinionRenderer::RemapReferences(const Platform::CloneMap& map) {
    Background = map.Map(Background);
    Sprite = map.Map(Sprite);
    Archetype = map.Map(Archetype);
    SkullTemplate = map.Map(SkullTemplate);
    SkullsGrid = map.Map(SkullsGrid);
    buffUI = map.Map(buffUI);
    _button = map.Map(_button);
}

UI::UIButtonEnhanced* MinionRenderer::Button() const { return _button.Get(); }

void MinionRenderer::ShowBackground() {
    if (Platform::UI::Sprite* background = Background.Get()) background->GetGameObject()->SetActive(true);
}

void MinionRenderer::HideBackground() {
    if (Platform::UI::Sprite* background = Background.Get()) background->GetGameObject()->SetActive(false);
}

void MinionRenderer::AddButtonBehaviour(std::function<void(MinionRenderer*)> action) {
    // _button also marks that an action is bound: a second call, or one with an empty function,
    // changes nothing.
    if (_button.Get() != nullptr || !action) return;
    Platform::GameObject* object = GetGameObject();
    if (object->GetComponent<Platform::UI::TouchArea>() == nullptr) object->AddComponent<Platform::UI::TouchArea>();
    auto* button = object->GetComponent<UI::UIButtonEnhanced>();
    if (button == nullptr) button = object->AddComponent<UI::UIButtonEnhanced>();
    _button = button;
    // The tap handler looks the card up through a reference, so it does nothing once the card is
    // gone.
    const Platform::ObjectRef<MinionRenderer> self(this);
    button->onClick.Subscribe([self, action = std::move(action)] {
        if (MinionRenderer* card = self.Get()) action(card);
    });
}

void MinionRenderer::Setup() {
    if (_built) return;
    _built = true;
    Skulls.Build(SkullTemplate.Get(), SkullsGrid.Get());
}

void MinionRenderer::RenderMinion(const POCO::Multiplayer::Minion* minion) {
    MinionId = minion != nullptr ? minion->Id : 0;
    // A held record other than the one drawn is dropped, while redrawing the held one keeps it.
    // The raw pointer cannot be stored here, so Minion is set from outside.
    if (minion == nullptr || Minion.get() != minion) Minion.reset();
    if (minion == nullptr) return;
    const MinionGameData* gameData = MinionUtils::GetMinionGameData(minion->ModelId);
    // Without game data the icon keeps the sprite it had, and the archetype icon becomes the one
    // for ANY.
    if (Platform::UI::Sprite* icon = Sprite.Get(); icon != nullptr && gameData != nullptr) icon->SpriteName = gameData->IconPath;
    // The game data's archetype, not the record's own.
    const auto kind = gameData != nullptr ? MinionUtils::GetMinionArchetypeByArchetypeId(gameData->ArchetypeId) : POCO::Multiplayer::MinionArchetype::ANY;
    if (Platform::UI::Sprite* archetype = Archetype.Get()) {
        archetype->SpriteName = MultiplayerUIUtils::GetArchetypeIconName(kind);
    }
    if (Platform::UI::Sprite* background = Background.Get()) background->SpriteName = MultiplayerUIUtils::GetRarityFrameName(minion->Rarity);
    if (GUI::BuffUI* buff = buffUI.Get()) {
        // A null first buff counts as no buff, even if others follow it.
        const bool buffed = !minion->Buffs.empty() && minion->Buffs.front() != nullptr;
        buff->GetGameObject()->SetActive(buffed);
        if (buffed) buff->SetAttributeSprite(MultiplayerUIUtils::GetStatIconName(minion->Buffs.front()->AttributeId));
    }
    Skulls.Set(minion->League);
}

}  // namespace Corvane::Multiplayer
