/*
 * Runs the class-skills tutorial from its first step to the server calls that follow it. Awake
 * ties the lair's objects to step numbers, and ShowStep then sets up what the shown step waits
 * for: the skill panel's events for the three learning steps, or _closing for the lair and map
 * steps. The panel callbacks store the chosen skills in _skillsIds and complete their steps.
 * FinishTutorial drops the listeners, records the tutorial and, once that is answered, has
 * ReplayChoices send the stored choices.
 */
#include "tutorial/lair/ClassSkillsTutorialScript.h"

#include <string>

#include "items/bosses/BossInformation.h"
#include "net/service/PlayerService.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/log/LogSink.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Widget.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"
#include "player/platform/ClassSkillsPostTutorialEventTracker.h"
#include "screens/lair/ClassSkillsPanel.h"
#include "screens/map/worldmap/MapPanel.h"
#include "screens/map/worldmap/Node.h"
#include "tutorial/engine/TutorialManager.h"
#include "tutorial/engine/TutorialStepReport.h"
#include "tutorial/engine/TutorialUtil.h"
#include "tutorial/lair/LairSwitchingState.h"
#include "ui/CVUIState.h"
#include "ui/UIButtonEnhanced.h"

namespace Corvane::Tutorials {

namespace {

using Assets::Scripts::Service::PlayerService;
using UI::CVUIPanelType;
using SkillEvent = Corvane::Gameplay::Callbacks::Action<int>;

}  // namespace

// Covers the template's own arrows and highlight. The lair's and the map's parts are not among
// them, since Awake looks those up in the scene.
void ClassSkillsTutorialScript::RemapReferences(const Platform::CloneMap& map) {
    InterfaceTutorialScript::RemapReferences(map);
    PassiveHilightArrow = map.Map(PassiveHilightArrow);
    UnlockButtonArrow = map.Map(UnlockButtonArrow);
    ActiveSkillArrow = map.Map(ActiveSkillArrow);
    GenericArrowTransform = map.Map(GenericArrowTransform);
    ActiveSkillsHighlight = map.Map(ActiveSkillsHighlight);
}

void ClassSkillsTutorialScript::SetActive(const Platform::ObjectRef<Platform::GameObject>& object, bool active) {
    if (Platform::GameObject* o = object.Get()) o->SetActive(active);
}

void ClassSkillsTutorialScript::Awake() {
    InterfaceTutorialScript::Awake();
    // The closing steps lift the world-map tutorial's parts; without them they only point nowhere.
    _mapReferences = Platform::Object::FindObjectOfType<PlayTutorialReferences>();
    ClassSkillsTutorialReferences* references = Platform::Object::FindObjectOfType<ClassSkillsTutorialReferences>();
    if (references == nullptr) {
        Platform::Debug::LogError(std::string(MissingReferences));
        // Leaves before any object is tied to a step and before the start is reported; _references
        // stays empty, which is why ShowStep tests it for null.
        return;
    }
    _references = references;
    const auto appendAll = [this](int step, const ClassSkillsTutorialReferences::Objects& objects) {
        for (const auto& object : objects) Append(step, object.Get());
    };
    appendAll(BossButtonStep, references->BossButton);
    Append(SkillPointsStep, references->SkillPointsWindow.Get());
    appendAll(PassiveSkillsStep, references->PassiveSkills);
    Append(SkillLevelStep, references->SkillLevelWindow.Get());
    appendAll(ActiveSkillsStep, references->ActiveSkills);
    appendAll(SkillDescriptionStep, references->SkillDescriptionWindow);
    Append(SkillLearnStep, references->BuyButton.Get());
    Append(SkillResetStep, references->ResetButton.Get());
    // The learning steps lift several groups together, because the player has to pick a skill,
    // read its description and press the learn button within one step.
    Append(LearnPassiveSkillsStep, references->BuyButton.Get());
    appendAll(LearnPassiveSkillsStep, references->PassiveSkills);
    appendAll(LearnPassiveSkillsStep, references->SkillDescriptionWindow);
    appendAll(SelectActiveSkillsStep, references->ActiveSkills);
    appendAll(LearnActiveSkillsStep, references->ActiveSkills);
    appendAll(LearnActiveSkillsStep, references->SkillDescriptionWindow);
    Append(LearnActiveSkillsStep, references->BuyButton.Get());
    Append(BackButtonStep, references->BackButton.Get());
    if (PlayTutorialReferences* map = _mapReferences.Get()) {
        Append(PlayMapButtonStep, map->MapButton.Get());
        Append(PlayButton, map->PlayButton.Get());
    }
    // Both clocks start from the same moment.
    _tutorialStepTime = _tutorialTotalTime = Platform::Time::time();
    TutorialStepReport::Started(VersionId);
}

void ClassSkillsTutorialScript::ShowStep(int index, float cooldown) {
    // Tested ahead of the base call: while _tutorialStep is still -1, the step clock keeps the
    // time Awake gave it.
    if (_tutorialStep != -1) _tutorialStepTime = Platform::Time::time();
    InterfaceTutorialScript::ShowStep(index, cooldown);
    // With the tutorial finished there is nothing left to wait for, and listeners set up now would
    // come after FinishTutorial had dropped them.
    if (Finished()) return;
    ClassSkillsTutorialReferences* references = _references.Get();
    PlayTutorialReferences* map = _mapReferences.Get();
    if (index == BossButtonStep) {
        // front() on an empty list is undefined, so emptiness is tested first; a missing button is
        // passed on as null.
        Platform::GameObject* button = references != nullptr && !references->BossButton.empty() ? references->BossButton.front().Get() : nullptr;
        ListenForSwitch(button, CVUIPanelType::LairBoss);
    } else if (index == LearnPassiveSkillsStep || index == SelectActiveSkillsStep || index == LearnActiveSkillsStep) {
        if (index == SelectActiveSkillsStep) {
            SetActive(ActiveSkillArrow, true);
            FadeHighlight(true);
        }
        ListenToPanel();
    } else if (index == BackButtonStep) {
        FadeHighlight(false);
        _closing.BackStep(*this, references != nullptr ? references->BackButton.Get() : nullptr, GenericArrowTransform);
    } else if (index == PlayMapButtonStep) {
        _closing.MapButtonStep(*this, map != nullptr ? map->MapButton.Get() : nullptr, GenericArrowTransform, true);
    } else if (index == SelectWaillingCavernsStep) {
        StartCoroutine(_closing.NodeStep(*this, index, WailingCavernsNodeName, GenericArrowTransform,
                                         {{0.25f, 0, 0.7f}, {0.25f, 0, 0.8f}}, false, LairClosingSteps::WaitsForTheNode));
    } else if (index == PlayButton) {
        _closing.PlayStep(*this, map != nullptr ? map->PlayButton.Get() : nullptr, references != nullptr ? references->PlayButtonButton.Get() : nullptr,
                          GenericArrowTransform);
    }
}

void ClassSkillsTutorialScript::ListenForSwitch(Platform::GameObject* button, CVUIPanelType expected) {
    _closing.ListenForSwitch(*this, LairSwitchingState::Of(button), expected);
}

// Registers what the current step needs and may be called repeatedly: the flags keep a callback
// from being registered twice on the same panel. It goes by GetCurrentStep, not by an index handed
// in.
void ClassSkillsTutorialScript::ListenToPanel() {
    Lair::ClassSkillsPanel* panel = Lair::ClassSkillsPanel::Instance();
    // The script is a parameter of the coroutine, not a capture: parameters are copied into the
    // coroutine's frame, while captures would die with the temporary lambda at the end of the
    // statement.
    if (panel == nullptr) {
        // The tree's screen may wake after the step shows: looked for again each frame.
        StartCoroutine([](ClassSkillsTutorialScript* script) -> Platform::Task {
            while (Lair::ClassSkillsPanel::Instance() == nullptr) co_yield nullptr;
            // Starts over from the top, so the step is read at the time the panel appears.
            script->ListenToPanel();
        }(this));
        return;
    }
    // Another panel knows none of the callbacks, so the flags must be cleared along with the old
    // registrations; left set, they would suppress registering on the new one.
    if (panel != _panel.Get()) StopListeningToPanel();
    _panel = panel;
    const int step = GetCurrentStep();
    if (step == LearnPassiveSkillsStep) {
        // This listener outlasts its step: it stays through the active selection and goes when the
        // active skill is unlocked. During SelectActiveSkillsStep it therefore shares
        // OnSkillSelected with ActiveSkillSelected.
        if (!_listeningToSelection) panel->OnSkillSelected.Register(SkillEvent(this, &ClassSkillsTutorialScript::SkillSelected));
        if (!_listeningToPurchases) panel->OnPassiveSkillUpgrade.Register(SkillEvent(this, &ClassSkillsTutorialScript::PassiveSkillBought));
        _listeningToSelection = _listeningToPurchases = true;
    } else if (step == SelectActiveSkillsStep) {
        if (!_listeningToActiveSelection) panel->OnSkillSelected.Register(SkillEvent(this, &ClassSkillsTutorialScript::ActiveSkillSelected));
        _listeningToActiveSelection = true;
    } else if (step == LearnActiveSkillsStep) {
        if (!_listeningToUnlock) panel->OnActiveSkillUnlock.Register(SkillEvent(this, &ClassSkillsTutorialScript::ActiveSkillUnlocked));
        _listeningToUnlock = true;
    }
}

void ClassSkillsTutorialScript::SkillSelected(int) {
    // From the passive purchases until the active unlock, each selection points at the learn button.
    SetActive(UnlockButtonArrow, true);
}

// Completes the step on the second purchase. Buying 7 and then 7 again stores 7 in slots 0 and 1
// and counts 2, so a repeated skill counts as a purchase of its own.
void ClassSkillsTutorialScript::PassiveSkillBought(int skillId) {
    // Keeps the index at 0 or 1; slot 2 belongs to the active skill.
    if (_currentBroughtPassiveSkills >= 2) return;
    _skillsIds[static_cast<std::size_t>(_currentBroughtPassiveSkills)] = skillId;
    ++_currentBroughtPassiveSkills;
    if (_currentBroughtPassiveSkills < 2) return;
    if (Lair::ClassSkillsPanel* panel = _panel.Get()) panel->OnPassiveSkillUpgrade.Unregister(SkillEvent(this, &ClassSkillsTutorialScript::PassiveSkillBought));
    _listeningToPurchases = false;
    SetActive(PassiveHilightArrow, false);
    // Hidden until the next selection shows it again through SkillSelected.
    SetActive(UnlockButtonArrow, false);
    CompleteStep(0.2f);
}

void ClassSkillsTutorialScript::ActiveSkillSelected(int) {
    // One selection is enough. Left registered, the callback would complete a further step when
    // the player selects again while learning the active skill.
    if (Lair::ClassSkillsPanel* panel = _panel.Get()) panel->OnSkillSelected.Unregister(SkillEvent(this, &ClassSkillsTutorialScript::ActiveSkillSelected));
    _listeningToActiveSelection = false;
    CompleteStep(0.2f);
}

void ClassSkillsTutorialScript::ActiveSkillUnlocked(int skillId) {
    _skillsIds[2] = skillId;
    if (Lair::ClassSkillsPanel* panel = _panel.Get()) {
        panel->OnActiveSkillUnlock.Unregister(SkillEvent(this, &ClassSkillsTutorialScript::ActiveSkillUnlocked));
        if (_listeningToSelection) panel->OnSkillSelected.Unregister(SkillEvent(this, &ClassSkillsTutorialScript::SkillSelected));
    }
    // Cleared even when the panel is gone, so that the flags don't claim registrations that went
    // with it.
    _listeningToUnlock = _listeningToSelection = false;
    // The learn button's arrow has done its work once the skill is learnt.
    SetActive(UnlockButtonArrow, false);
    SetActive(ActiveSkillArrow, false);
    CompleteStep(0.2f);
}

void ClassSkillsTutorialScript::FadeHighlight(bool in) {
    Platform::UI::Widget* highlight = ActiveSkillsHighlight.Get();
    if (highlight == nullptr) return;
    if (!in) {
        highlight->SetAlpha(0.0f);
        highlight->GetGameObject()->SetActive(false);
        return;
    }
    // Made transparent before it is activated, so that it doesn't show at its old alpha before the
    // fade.
    highlight->SetAlpha(0.0f);
    highlight->GetGameObject()->SetActive(true);
    // The tween's functions hold this handle, not the raw pointer: with the widget gone the getter
    // yields 0 and the setter does nothing.
    Platform::ObjectRef<Platform::UI::Widget> ref(highlight);
    Platform::Tweening::Tweens::To([ref] { return ref ? ref->Alpha() : 0.0f; },
                                   [ref](float a) {
                                       if (Platform::UI::Widget* w = ref.Get()) w->SetAlpha(a);
                                   },
                                   1.0f, 0.2f)
        .SetLink(highlight);
}

void ClassSkillsTutorialScript::StopListeningToPanel() {
    if (Lair::ClassSkillsPanel* panel = _panel.Get()) {
        if (_listeningToSelection) panel->OnSkillSelected.Unregister(SkillEvent(this, &ClassSkillsTutorialScript::SkillSelected));
        if (_listeningToPurchases) panel->OnPassiveSkillUpgrade.Unregister(SkillEvent(this, &ClassSkillsTutorialScript::PassiveSkillBought));
        if (_listeningToActiveSelection) panel->OnSkillSelected.Unregister(SkillEvent(this, &ClassSkillsTutorialScript::ActiveSkillSelected));
        if (_listeningToUnlock) panel->OnActiveSkillUnlock.Unregister(SkillEvent(this, &ClassSkillsTutorialScript::ActiveSkillUnlocked));
    }
    // Reset whether or not the panel still exists, leaving ListenToPanel free to register from
    // scratch.
    _listeningToSelection = _listeningToPurchases = _listeningToActiveSelection = _listeningToUnlock = false;
    _panel.Reset();
}

void ClassSkillsTutorialScript::StopListening() {
    _closing.Stop();
    StopListeningToPanel();
}

void ClassSkillsTutorialScript::OnDisable() {
    InterfaceTutorialScript::OnDisable();
    // A mere disabling leaves the arrow alone; it is removed when the script itself is about to be
    // destroyed.
    if (!IsDestroyPending()) return;
    Platform::GameObject* arrow = GenericArrowTransform.Get();
    // An arrow still under the template goes with it. One moved elsewhere would stay behind in the
    // lair, so it is destroyed by hand.
    if (arrow != nullptr && !arrow->GetTransform().IsChildOf(&GetGameObject()->GetTransform())) Platform::Object::Destroy(arrow);
}

void ClassSkillsTutorialScript::OnDestroy() {
    StopListening();
    InterfaceTutorialScript::OnDestroy();
}

void ClassSkillsTutorialScript::FinishTutorial() {
    StopListening();
    TutorialStepReport::Finished(VersionId);
    TutorialManager::CreatePostTutorialEventTracker<Analytics::ClassSkillsPostTutorialEventTracker>();
    auto* service = PlayerService::Instance();
    Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    // Without a service or player nothing can be recorded, but the tutorial is still closed so
    // that the player isn't held in it.
    if (service == nullptr || player == nullptr) {
        Platform::Debug::LogError("ClassSkillsTutorialScript: no player to record the class-skills tutorial for");
        FinishCurrentTutorial();
        return;
    }
    // The answer may come after the script is destroyed, so the callback holds a weak handle and
    // its own copy of the skills. The replay goes ahead either way; just the closing call needs
    // the script.
    Platform::ObjectRef<ClassSkillsTutorialScript> self(this);
    const std::array<int, 3> skills = _skillsIds;
    service->FinishClassSkillTutorial(player->Id, [self, skills] {
        // Looked up afresh, as the player may have changed while the request was under way.
        // Without a current boss the flag is still set but no choices are sent.
        Players::Player* current = Players::PlayerHandler::CurrentPlayer();
        if (current != nullptr) {
            current->FinishedClassSkillTutorial = true;
            if (const auto* boss = current->CurrentBoss()) ReplayChoices(current->Id, boss->Id, skills);
        }
        if (ClassSkillsTutorialScript* script = self.Get()) script->FinishCurrentTutorial();
    });
}

// Sends the first passive, then the active, then the second passive. For {5, 5, 9} that is unlock
// 5, unlock active 9, upgrade 5; for {5, 6, 9} the last call unlocks 6 instead.
void ClassSkillsTutorialScript::ReplayChoices(const std::string& playerId, std::int32_t bossId, const std::array<int, 3>& skills) {
    auto* service = PlayerService::Instance();
    if (service == nullptr) return;
    // Comes before the first request, because the choices so far were made on the mock.
    service->UseMock(false, false);
    service->UnlockPassiveSkill(playerId, bossId, skills[0], [playerId, bossId, skills] {
        // The service is fetched again at every link of the chain, and the remaining requests are
        // dropped if it has gone.
        auto* next = PlayerService::Instance();
        if (next == nullptr) return;
        next->UnlockActiveSkill(playerId, bossId, skills[2], [playerId, bossId, skills] {
            auto* last = PlayerService::Instance();
            if (last == nullptr) return;
            // The same passive skill bought twice was an unlock and then an upgrade.
            if (skills[0] == skills[1]) {
                last->UpgradePassiveSkill(playerId, bossId, skills[1], nullptr);
            } else {
                last->UnlockPassiveSkill(playerId, bossId, skills[1], nullptr);
            }
        });
    });
}

}  // namespace Corvane::Tutorials
