/*
 * Follows the player from the end of the skills tutorial to the next level and reports each
 * milestone as a design event. Awake subscribes to the interface's events, the handlers send and
 * in part unsubscribe themselves, and entering the level state sends the summary and destroys the
 * object. Two flags and the stored exit event record which subscriptions are still open, so that
 * Unsubscribe removes just those.
 */
#include "player/platform/ClassSkillsPostTutorialEventTracker.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "player/handler/PlayerHandler.h"
#include "player/platform/CVAnalytics.h"

namespace Corvane::Analytics {
namespace {

// Asks for additional events, but the name is none of the currency names, so no totals event
// follows.
void Send(const char* key, const char* parameter) {
    CVAnalytics::CustomEvent(ClassSkillsPostTutorialEventTracker::PostSkillsTutorialEvent, key, parameter,
                             CVAnalyticsEventType::Design, true);
}

}  // namespace

void ClassSkillsPostTutorialEventTracker::Awake() {
    // The object has to outlive the scene change, since the event it waits for comes with the next
    // level.
    Platform::Object::DontDestroyOnLoad(GetGameObject());
    _events = IClassSkillsEvents::Current;
    if (_events != nullptr) {
        _events->EnterStateStart().Register({this, &ClassSkillsPostTutorialEventTracker::OnSceneStateEnterStart});
        _listensToStates = true;
        // This event belongs to the state current at this moment and may be null; the pointer is
        // kept to unregister from the same list later.
        _exitEvent = _events->CurrentStateExitStart();
        if (_exitEvent != nullptr) _exitEvent->Register({this, &ClassSkillsPostTutorialEventTracker::OnExitClassSkillsScreen});
        _events->SkillSelected().Register({this, &ClassSkillsPostTutorialEventTracker::OnSelectedSkill});
        _listensToSelection = true;
        _events->SkillPointSpent().Register({this, &ClassSkillsPostTutorialEventTracker::OnUnlockSkill});
    }
    // Sent even without an interface to listen to. It opens a pair that "EnteredNextChapter" or
    // "LeftTheGame" closes; a "Started" with neither points to a session that ended some other
    // way.
    Send("CrashCheck", "Started");
}

// Reports the first exit only, as it unregisters itself.
void ClassSkillsPostTutorialEventTracker::OnExitClassSkillsScreen() {
    if (_exitEvent != nullptr) _exitEvent->Unregister({this, &ClassSkillsPostTutorialEventTracker::OnExitClassSkillsScreen});
    _exitEvent = nullptr;
    Send("Checklist", "LeftClassSkillInterface");
}

void ClassSkillsPostTutorialEventTracker::OnSelectedSkill(int) {
    if (_events != nullptr && _listensToSelection) {
        _events->SkillSelected().Unregister({this, &ClassSkillsPostTutorialEventTracker::OnSelectedSkill});
    }
    _listensToSelection = false;
    Send("Checklist", "SelectedASkill");
}

// "UnlockedASkill" goes out once, on the first unlock. If one point is left after that and none
// after the second unlock, the second sends "SpentAllSkillPoints". Without a loaded player or a
// current boss the points are not checked.
void ClassSkillsPostTutorialEventTracker::OnUnlockSkill() {
    if (!_hasLearnedASkill) {
        _hasLearnedASkill = true;
        Send("Checklist", "UnlockedASkill");
    }
    Players::PlayerHandler* handler = Players::PlayerHandler::Instance();
    auto* boss = handler != nullptr && handler->Player ? handler->Player->CurrentBoss() : nullptr;
    if (boss != nullptr && boss->SkillPoints() == 0) {
        _learnedAllSkills = true;
        Send("Checklist", "SpentAllSkillPoints");
    }
}

void ClassSkillsPostTutorialEventTracker::OnSceneStateEnterStart(int panelType) {
    if (panelType != GameSceneState) return;
    // One flag covers both the state and the skill-point subscriptions, so they have to be
    // registered and removed together.
    if (_events != nullptr && _listensToStates) {
        _events->EnterStateStart().Unregister({this, &ClassSkillsPostTutorialEventTracker::OnSceneStateEnterStart});
        _events->SkillPointSpent().Unregister({this, &ClassSkillsPostTutorialEventTracker::OnUnlockSkill});
    }
    _listensToStates = false;
    Send("ReachedNextChapter", _learnedAllSkills ? "SpentAllSkillPoints" : "DidNotSpentAllSkillPoints");
    Send("CrashCheck", "EnteredNextChapter");
    // OnDestroy then removes what may still be open: the selection and exit subscriptions.
    Platform::Object::Destroy(GetGameObject());
}

void ClassSkillsPostTutorialEventTracker::OnApplicationQuit() {
    // Uses the same key as the level summary, so quitting shows up as a third outcome beside the
    // two about skill points.
    Send("ReachedNextChapter", "QuitTheGame");
    Send("CrashCheck", "LeftTheGame");
}

void ClassSkillsPostTutorialEventTracker::OnDestroy() { Unsubscribe(); }

// Can be called again without effect: _events is null afterwards, and the first check returns.
void ClassSkillsPostTutorialEventTracker::Unsubscribe() {
    // The interface may have been replaced (a new scene): only its own lists are still ours to touch.
    if (_events == nullptr || IClassSkillsEvents::Current != _events) {
        _events = nullptr;
        _exitEvent = nullptr;
        return;
    }
    if (_listensToStates) {
        _events->EnterStateStart().Unregister({this, &ClassSkillsPostTutorialEventTracker::OnSceneStateEnterStart});
        _events->SkillPointSpent().Unregister({this, &ClassSkillsPostTutorialEventTracker::OnUnlockSkill});
    }
    if (_listensToSelection) _events->SkillSelected().Unregister({this, &ClassSkillsPostTutorialEventTracker::OnSelectedSkill});
    // The exit list is alive only while its state is still the current one.
    if (_exitEvent != nullptr && _events->CurrentStateExitStart() == _exitEvent) {
        _exitEvent->Unregister({this, &ClassSkillsPostTutorialEventTracker::OnExitClassSkillsScreen});
    }
    _listensToStates = _listensToSelection = false;
    _exitEvent = nullptr;
    _events = nullptr;
}

}  // namespace Corvane::Analytics
