/*
 * Waits for the level's start, or treats a level already playing as started, and then has the
 * tutorial manager run the dynamic skill tutorial if it is due. The listener goes at the first
 * start or at destruction, whichever comes first.
 */
#include "tutorial/lair/DynamicSkillTutorialStarter.h"

#include "app/GameManager.h"
#include "core/registry/LocalPrefsUtils.h"
#include "platform/engine/Object.h"
#include "tutorial/engine/TutorialManager.h"
#include "tutorial/lair/DynamicSkillTutorialScript.h"

namespace Corvane::Tutorials {

bool DynamicSkillTutorialStarter::Due() {
    const TutorialManager* manager = TutorialManager::Current;
    return manager != nullptr && !manager->Running() && !Utils::LocalPrefsUtils::GetDynamicSkill(DynamicSkillTutorialScript::SkillName);
}

void DynamicSkillTutorialStarter::Start() {
    auto* manager = Platform::Object::FindObjectOfType<App::GameManager>();
    if (manager == nullptr) return;
    // Such a level may already have announced its start, and waiting for the event could then last
    // forever.
    if (manager->State == App::GameState::Playing) {
        LevelStarted();
        return;
    }
    _gameManager = manager;
    manager->onLevelStarted.Register({this, &DynamicSkillTutorialStarter::LevelStarted});
    _listening = true;
}

void DynamicSkillTutorialStarter::StopListening() {
    if (!_listening) return;
    _listening = false;
    if (App::GameManager* manager = _gameManager.Get()) manager->onLevelStarted.Unregister({this, &DynamicSkillTutorialStarter::LevelStarted});
}

void DynamicSkillTutorialStarter::LevelStarted() {
    StopListening();
    if (!Due()) return;
    // Due has just found Current to be non-null, so it is used without another check.
    TutorialManager::Current->RunTutorial(TutorialType::DynamicSkill);
}

void DynamicSkillTutorialStarter::OnDestroy() { StopListening(); }

}  // namespace Corvane::Tutorials
