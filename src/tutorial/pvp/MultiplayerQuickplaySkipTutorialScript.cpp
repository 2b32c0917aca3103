/*
 * Runs the dialogue that presents the choice screen's skip button and keeps that button inert from
 * its step until the script is destroyed. Waking lowers the camera, finds the scene's references
 * and adds the button to the step's lifted objects. Reaching that step moves the button's click
 * entries into a member list, and destruction puts them back along with the camera depth. The
 * finish reports analytics and passes a callback to ModeTutorialEnd, which sets the flag that
 * destruction reads before choosing another tutorial.
 */
#include "tutorial/pvp/MultiplayerQuickplaySkipTutorialScript.h"

#include <utility>

#include "net/records/pvp/Tutorial.h"
#include "net/service/PlayerService.h"
#include "pvp/match/MultiplayerGameplayUtil.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/log/LogSink.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"
#include "player/platform/CVAnalytics.h"
#include "tutorial/engine/TutorialManager.h"
#include "tutorial/pvp/ModeTutorialEnd.h"
#include "ui/CVUIState.h"
#include "ui/CVUIStateMachine.h"
#include "ui/UIButtonEnhanced.h"

namespace Corvane::Tutorials {

namespace {
using Analytics::CVAnalytics;
using Analytics::CVAnalyticsEventType;
using QuickplaySkipScript = MultiplayerQuickplaySkipTutorialScript;
}  // namespace

void QuickplaySkipScript::Awake() {
    InterfaceTutorialScript::Awake();
    // The choose screen's 3D camera goes below the tutorial's dim while it teaches the skip.
    Multiplayer::MultiplayerGameplayUtil::ChangeCameraDepth(ChooseScreenCameraDepth, 0.5f);
    _scenesReferences = Platform::Object::FindObjectOfType<MultiplayerFirstFightTutorialReferences>();
    MultiplayerFirstFightTutorialReferences* references = _scenesReferences.Get();
    UI::UIButtonEnhanced* skip = references != nullptr ? references->ChooseSkipButton.Get() : nullptr;
    // A missing button is only logged: the dialogue still runs, and ShowStep then has no click
    // entries to take. A step index outside Items lifts nothing and logs nothing.
    if (skip == nullptr) {
        Platform::Debug::LogError("MultiplayerQuickplaySkipTutorialScript: the match scene's skip button was not found; nothing is lifted");
    } else if (ShowSkipButtonStep >= 0 && static_cast<std::size_t>(ShowSkipButtonStep) < Items.size()) {
        Items[static_cast<std::size_t>(ShowSkipButtonStep)].ObjectsToReparent.emplace_back(skip->GetGameObject());
    }
    _tutorialStepTime = _tutorialTotalTime = Platform::Time::time();
    // With the default name this gives "Mult - Tutorial - QuickplaySkip". It is kept because
    // FinishTutorial sends its event under the same name.
    _analyticsSpecificEventName = std::string(SpecificEventPrefix) + AnalyticsTutorialName;
    CVAnalytics::CustomEvent(GeneralEventName, "Started", AnalyticsTutorialName, CVAnalyticsEventType::Design, true);
    CVAnalytics::CustomEvent(_analyticsSpecificEventName, "Started", 1.0f, CVAnalyticsEventType::Design, true);
}

void QuickplaySkipScript::ShowStep(int index, float cooldown) {
    // While the step is still -1, the time taken in Awake stands as the first step's start; later
    // calls restart the step's clock.
    if (_tutorialStep != -1) _tutorialStepTime = Platform::Time::time();
    InterfaceTutorialScript::ShowStep(index, cooldown);
    // The base call can finish the tutorial, so the state it leaves behind is tested here, not the
    // index passed in.
    if (Finished() || _tutorialStep != ShowSkipButtonStep) return;
    MultiplayerFirstFightTutorialReferences* references = _scenesReferences.Get();
    UI::UIButtonEnhanced* skip = references != nullptr ? references->ChooseSkipButton.Get() : nullptr;
    // The lifted skip button does nothing while the tutorial presents it.
    if (skip != nullptr) {
        // Entries are appended, so showing the step again keeps the ones already held.
        for (auto& entry : skip->onClick.TakeAll()) _cachedOnClickDelegate.push_back(std::move(entry));
    }
}

void QuickplaySkipScript::OnDestroy() {
    Multiplayer::MultiplayerGameplayUtil::ChangeCameraDepth(ChooseScreenCameraDepthRestored, 0.5f);
    MultiplayerFirstFightTutorialReferences* references = _scenesReferences.Get();
    if (UI::UIButtonEnhanced* skip = references != nullptr ? references->ChooseSkipButton.Get() : nullptr) {
        skip->onClick.Restore(std::move(_cachedOnClickDelegate));
    }
    _cachedOnClickDelegate.clear();
    InterfaceTutorialScript::OnDestroy();
    // Only the callback given to Record sets the flag, so a script destroyed before that chooses
    // no further tutorial.
    if (_finished && PlayAnotherTutorial) ModeTutorialEnd::ChooseNext();
}

void QuickplaySkipScript::FinishTutorial() {
    CVAnalytics::CustomEvent(GeneralEventName, "Completed", AnalyticsTutorialName, CVAnalyticsEventType::Design, true);
    CVAnalytics::CustomEvent(_analyticsSpecificEventName, "Completed", 1.0f, CVAnalyticsEventType::Design, true);
    ModeTutorialEnd::Record(*this, POCO::Multiplayer::Tutorial::QuickplaySkip, false, "MultiplayerQuickplaySkipTutorialScript: no player to record the quick-play skip tutorial for",
                            [](InterfaceTutorialScript& script) { static_cast<QuickplaySkipScript&>(script)._finished = true; });
}

void QuickplaySkipScript::RemapReferences(const Platform::CloneMap& map) {
    InterfaceTutorialScript::RemapReferences(map);
    GenericArrow = map.Map(GenericArrow);
}

}  // namespace Corvane::Tutorials
