#pragma once

#include "platform/engine/Component.h"
#include "player/platform/IClassSkillsEvents.h"

namespace Corvane::Analytics {

// After the class-skills tutorial: reports to analytics, as "PostTutorial - Skills", what the
// player does on the class-skills screen until the next level starts, then removes its object.
// It changes nothing in the game. Its subscriptions end with it: a tracker destroyed early (or one
// whose one-shot events never fired) leaves nothing registered.
class ClassSkillsPostTutorialEventTracker : public Platform::Component {
public:
    static constexpr const char* PostSkillsTutorialEvent = "PostTutorial - Skills";
    // The UI state of a running single-player level.
    static constexpr int GameSceneState = 17;

    void OnSceneStateEnterStart(int panelType);
    void OnExitClassSkillsScreen();
    void OnSelectedSkill(int skillId);
    void OnUnlockSkill();

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

private:
    void Unsubscribe();

    bool _hasLearnedASkill = false;
    bool _learnedAllSkills = false;
    IClassSkillsEvents* _events = nullptr;
    Callback<>* _exitEvent = nullptr;
    bool _listensToStates = false;
    bool _listensToSelection = false;
};

}  // namespace Corvane::Analytics
