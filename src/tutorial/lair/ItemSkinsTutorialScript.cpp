/*
 * Runs a tutorial step that ends when the inventory panel reports its skins toggled. Awake finds
 * the scene's references and adds the button container to that step's lift list; ShowStep starts
 * listening when the step comes up, and SkinsToggled drops the handler and completes the step.
 * _panel and _listening together record the one live registration, which StopListening takes back
 * on a toggle, on finishing and on destruction.
 */
#include "tutorial/lair/ItemSkinsTutorialScript.h"

#include <string>

#include "net/service/PlayerService.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/log/LogSink.h"
#include "player/handler/PlayerHandler.h"
#include "player/helpers/PlayerUtil.h"
#include "player/model/Player.h"
#include "screens/lair/items/InventoryPanel.h"
#include "tutorial/engine/TutorialStepReport.h"

namespace Corvane::Tutorials {

namespace {

using ItemSkinsScript = ItemSkinsTutorialScript;

}  // namespace

void ItemSkinsTutorialScript::Awake() {
    InterfaceTutorialScript::Awake();
    ItemSkinsTutorialReferences* references = Platform::Object::FindObjectOfType<ItemSkinsTutorialReferences>();
    if (references == nullptr) {
        Platform::Debug::LogError(std::string(MissingReferences));
        return;
    }
    _references = references;
    // The index comes from the template, so it is range checked before use: with two items, an
    // index of 2 or -1 lifts nothing.
    if (ToggleSkinsIndex >= 0 && static_cast<std::size_t>(ToggleSkinsIndex) < Items.size() && references->ItemSkinsButtonContainer) {
        Items[static_cast<std::size_t>(ToggleSkinsIndex)].ObjectsToReparent.emplace_back(references->ItemSkinsButtonContainer);
    }
    _tutorialStepTime = _tutorialTotalTime = Platform::Time::time();
    TutorialStepReport::Started(VersionId);
}

void ItemSkinsTutorialScript::ShowStep(int index, float cooldown) {
    // While _tutorialStep is still -1, the time set in Awake stands.
    if (_tutorialStep != -1) _tutorialStepTime = Platform::Time::time();
    InterfaceTutorialScript::ShowStep(index, cooldown);
    if (Finished() || index != ToggleSkinsIndex) return;
    ListenToPanel();
}

void ItemSkinsTutorialScript::ListenToPanel() {
    Lair::Items::InventoryPanel* panel = Lair::Items::InventoryPanel::Instance();
    if (panel == nullptr) {
        // The screen may open after the step shows: looked for again each frame.
        StartCoroutine([](ItemSkinsScript* script) -> Platform::Task {
            while (Lair::Items::InventoryPanel::Instance() == nullptr) co_yield nullptr;
            script->ListenToPanel();
        }(this));
        return;
    }
    // A second call for the same panel, as when two waits end together, adds no second handler.
    if (_listening && panel == _panel.Get()) return;
    StopListening();
    _panel = panel;
    panel->OnItemSkinsToggled.Register({this, &ItemSkinsScript::SkinsToggled});
    _listening = true;
}

void ItemSkinsTutorialScript::SkinsToggled() {
    // A switch during another step keeps the handler for its own step.
    if (GetCurrentStep() != ToggleSkinsIndex) return;
    StopListening();
    CompleteStep(0.2f);
}

void ItemSkinsTutorialScript::StopListening() {
    // The panel may be gone by now; the flag and reference are cleared all the same, so a repeated
    // call does nothing.
    if (Lair::Items::InventoryPanel* panel = _panel.Get(); panel != nullptr && _listening) panel->OnItemSkinsToggled.Unregister({this, &ItemSkinsScript::SkinsToggled});
    _listening = false;
    _panel.Reset();
}

void ItemSkinsTutorialScript::OnDestroy() {
    StopListening();
    InterfaceTutorialScript::OnDestroy();
}

void ItemSkinsTutorialScript::FinishTutorial() {
    StopListening();
    TutorialStepReport::Finished(VersionId);
    auto* service = Assets::Scripts::Service::PlayerService::Instance();
    Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    // With nobody to record for, the tutorial still closes instead of holding the player in it.
    if (service == nullptr || player == nullptr) {
        Platform::Debug::LogError("ItemSkinsTutorialScript: no player to record the item skins tutorial for");
        FinishCurrentTutorial();
        return;
    }
    // The answer can come after this object is gone, so the callback holds a reference it can
    // test.
    Platform::ObjectRef<ItemSkinsScript> self(this);
    service->FinishItemSkinsTutorial(player->Id, [self] {
        // The tutorial is recorded with the answer, whether or not its script is still there.
        Players::PlayerUtil::FinishedItemSkinsTutorial();
        if (ItemSkinsScript* script = self.Get()) script->FinishCurrentTutorial();
    });
}

}  // namespace Corvane::Tutorials
