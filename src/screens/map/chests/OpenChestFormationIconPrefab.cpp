/*
 * Builds a formation's icon in one pass: a sound, a card copied from the renderer template and
 * drawn by the installed App::IMultiplayerChestCards, then the frame's colour. SpawnCard and
 * ColourFrame are static and get their references as arguments, so they use no state of the icon.
 * A missing template, card service or colour skips its own step and leaves the rest to run.
 */
#include "screens/map/chests/OpenChestFormationIconPrefab.h"

#include "app/popups/IMultiplayerChestCards.h"
#include "platform/audio/AudioManager.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Object.h"
#include "platform/render/Renderer.h"
#include "screens/map/chests/OpenChestIconPrefab.h"

namespace Corvane::GUI::Panels {

// _card is not mapped, as it is no template link: Setup fills it.
void OpenChestFormationIconPrefab::RemapReferences(const Platform::CloneMap& map) {
    Placeholder = map.Map(Placeholder);
    FormationRendererPrefab = map.Map(FormationRendererPrefab);
    ItemFrame = map.Map(ItemFrame);
}

Platform::GameObject* OpenChestFormationIconPrefab::SpawnCard(const Platform::ObjectRef<Platform::GameObject>& rendererPrefab,
                                                             const Platform::ObjectRef<Platform::Transform>& placeholder) {
    Platform::GameObject* templateObject = rendererPrefab.Get();
    if (templateObject == nullptr) return nullptr;
    Platform::GameObject* card = Platform::Object::Instantiate(templateObject, placeholder.Get());
    // The copy is switched on explicitly, so it shows even when the template object is kept
    // inactive.
    if (card != nullptr) card->SetActive(true);
    return card;
}

void OpenChestFormationIconPrefab::ColourFrame(const Platform::ObjectRef<Platform::GameObject>& frame,
                                               POCO::Multiplayer::Rarity rarity) {
    const App::IMultiplayerChestCards* cards = App::IMultiplayerChestCards::Current;
    Platform::GameObject* object = frame.Get();
    if (cards == nullptr || object == nullptr) return;
    if (const auto colour = cards->RarityMainColor(rarity)) {
        // An object without a renderer is accepted: SetupFrameColor returns on null.
        OpenChestIconPrefab::SetupFrameColor(object->GetComponent<Platform::Renderer>(), *colour, "_RedColor");
    }
}

void OpenChestFormationIconPrefab::Setup(const POCO::Multiplayer::Formation& formation) {
    _soundName = OpenChestIconPrefab::CommonSound;
    Platform::Audio::AudioManager::PlaySound(_soundName, 1.0f);
    _card = SpawnCard(FormationRendererPrefab, Placeholder);
    if (Platform::GameObject* card = _card.Get()) {
        // With no card service installed the copy stays as the template made it.
        if (App::IMultiplayerChestCards* cards = App::IMultiplayerChestCards::Current) cards->RenderFormation(*card, formation);
    }
    ColourFrame(ItemFrame, formation.Rarity);
}

}  // namespace Corvane::GUI::Panels
