#include "screens/lair/LairPanel.h"

#include "ui/widgets/AtlasSwitchComponent.h"

#include "app/MultiplayerPoolRelease.h"
#include "items/bosses/BossInformation.h"
#include "items/bosses/BossModelSpawner.h"
#include "screens/lair/ILairPopups.h"
#include "screens/lair/LairPlayer.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "units/core/rules/RareIdleController.h"
#include "player/helpers/PlaythroughClientUtil.h"

namespace Corvane::Lair {

// The sprites of the lair follow the current event's look once it has opened.
void LairPanel::FinishOpeningPanel() {
    BasePanel::FinishOpeningPanel();
    if (UI::IEventAtlasSwitches* switches = UI::IEventAtlasSwitches::Current) switches->LairOpened();
}

void LairPanel::StartOpeningPanel() {
    BasePanel::StartOpeningPanel();
    _open = true;
    // A window may have opened or closed, or a level unlocked a playthrough, since the last opening.
    Players::PlaythroughClientUtil::SetupAvailablePlaythroughs();
    // Back in the lair the mode's pool is dropped, whether or not the boss can be shown.
    App::MultiplayerPoolRelease::Run();
    auto* player = LairPlayer::Get();
    auto* boss = player != nullptr ? player->CurrentBoss() : nullptr;
    auto* stand = BossDummy.Get();
    if (stand == nullptr) stand = Platform::GameObject::FindWithTag("BossDummy");
    if (boss == nullptr || stand == nullptr) return;
    BossDummy = stand;
    const float scale = boss->Scale();
    stand->GetTransform().SetLocalScale({scale, scale, scale});
    // One model per lair: the last opening's model goes before the new one is asked for.
    if (auto* old = _model.Get()) Platform::Object::Destroy(old);
    _model = nullptr;
    const int generation = ++_generation;
    Platform::ObjectRef<LairPanel> self(this);
    ModelReady ready = [self, generation](Platform::GameObject* model) {
        if (auto* panel = self.Get()) {
            panel->ModelSpawned(model, generation);
        } else if (model != nullptr) {
            Platform::Object::Destroy(model);
        }
    };
    if (Spawn) {
        Spawn(std::move(ready), *boss, stand);
    } else {
        Units::Items::BossModelSpawner::SpawnBossModel(std::move(ready), *boss, boss->GetModelEquipsToDisplay(true), stand, 1.0f,
                                                       Platform::Quaternion::identity, "Default", -1);
    }
}

void LairPanel::ModelSpawned(Platform::GameObject* model, int generation) {
    if (model == nullptr) return;
    if (!_open || generation != _generation) {
        Platform::Object::Destroy(model);
        return;
    }
    _model = model;
    // The boss waiting in its lair plays a rare idle now and then, on the first animator of its stand.
    Platform::GameObject* stand = BossDummy.Get();
    auto* animator = (stand != nullptr ? stand : model)->GetComponentInChildren<Platform::Animator>(true);
    if (animator != nullptr && animator->GetGameObject()->GetComponent<Gameplay::Unit::RareIdleController>() == nullptr) {
        animator->GetGameObject()->AddComponent<Gameplay::Unit::RareIdleController>();
    }
}

void LairPanel::StartClosingPanel() {
    _open = false;
    BasePanel::StartClosingPanel();
}

void LairPanel::OnGameSettingsClick() {
    if (ILairPopups::Current == nullptr) return;
    ILairPopups::Current->OpenGameSettings([](bool) {
        if (ILairPopups::Current) ILairPopups::Current->CloseTop();
    });
}

}  // namespace Corvane::Lair
