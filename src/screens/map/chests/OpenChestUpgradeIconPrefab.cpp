/*
 * Fills an upgrade-box icon in one Setup call: the sound plays, a card is spawned from the
 * renderer prefab with the formation icon's helper, then it is drawn and framed.
 */
#include "screens/map/chests/OpenChestUpgradeIconPrefab.h"

#include "app/popups/IMultiplayerChestCards.h"
#include "platform/audio/AudioManager.h"
#include "platform/engine/CloneMap.h"
#include "screens/map/chests/OpenChestFormationIconPrefab.h"
#include "screens/map/chests/OpenChestIconPrefab.h"

namespace Corvane::GUI::Panels {

void OpenChestUpgradeIconPrefab::RemapReferences(const Platform::CloneMap& map) {
    Placeholder = map.Map(Placeholder);
    UpgradeRendererPrefab = map.Map(UpgradeRendererPrefab);
    ItemFrame = map.Map(ItemFrame);
}

void OpenChestUpgradeIconPrefab::Setup(const POCO::Multiplayer::UpgradeBox& upgradeBox) {
    _soundName = OpenChestIconPrefab::CommonSound;
    Platform::Audio::AudioManager::PlaySound(_soundName, 1.0f);
    _card = OpenChestFormationIconPrefab::SpawnCard(UpgradeRendererPrefab, Placeholder);
    // The card is drawn only when spawning gave an object and a renderer is set in Current; the
    // sound and the frame colour do not depend on either.
    if (Platform::GameObject* card = _card.Get()) {
        if (App::IMultiplayerChestCards* cards = App::IMultiplayerChestCards::Current) cards->RenderUpgrade(*card, upgradeBox);
    }
    OpenChestFormationIconPrefab::ColourFrame(ItemFrame, POCO::Multiplayer::Rarity::Uncommon);
}

}  // namespace Corvane::GUI::Panels
