/*
 * Looks the tutorial level's skill bar up afresh on each call and passes the set-up or the release
 * on to it, keeping no pointer to the bar between the two.
 */
#include "game/TutorialSkillBarSeam.h"

#include "platform/log/LogSink.h"
#include "tutorial/first_level/InGameSkillHandlerTutorial.h"

namespace Corvane::Game {

void TutorialSkillBarSeam::Setup(const Gameplay::UI::Ingame::BossSkillBarWrapper& wrapper) {
    Tutorials::InGameSkillHandlerTutorial* bar = Tutorials::InGameSkillHandlerTutorial::InScene();
    if (bar == nullptr) {
        Platform::Debug::LogError("TutorialSkillBarSeam: the tutorial level holds no InGameSkillHandlerTutorial; it plays without a skill bar");
        return;
    }
    bar->SetIcons(_icons);
    bar->Setup(wrapper);
}

void TutorialSkillBarSeam::Release() {
    // A scene without the bar is a normal case here, so unlike Setup this passes over it without a
    // log line.
    if (Tutorials::InGameSkillHandlerTutorial* bar = Tutorials::InGameSkillHandlerTutorial::InScene()) bar->Release();
}

}  // namespace Corvane::Game
