/*
 * Runs the first level's script as a chain of numbered steps: a walk, training dummies, a lever
 * and a cage, a spawned group, a charge, a wave and the auto-fight stretch. Coroutines supply the
 * delays, and handlers on game events notice when a goal is met, unsubscribe and start what comes
 * next. Flags and lists of weak handles record which subscriptions are in force, so that OnDestroy
 * can undo them wherever the script stopped. Focus slows the game while a button press is awaited.
 * FinishTutorial, which no step here calls, brings the real player back and records the result.
 */
#include "tutorial/first_level/IngameTutorialManager.h"

#include <algorithm>

#include "app/GameManager.h"
#include "level/flow/conditions/LevelConditionTrackerHandler.h"
#include "level/presentation/effects/ArrowGizmo.h"
#include "units/core/entities/EntityContraint.h"
#include "units/npc/controllers/StationarySkillesController.h"
#include "level/flow/SpawnPoint.h"
#include "level/flow/spawn/SpawnPointUtil.h"
#include "platform/camera/CameraEffects.h"
#include "platform/render/Renderer.h"
#include "tutorial/engine/TutorialStepReport.h"
#include "tutorial/first_level/InGameSkillHandlerTutorial.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/IUnitComponent.h"
#include "units/core/entities/AliveEntityComponent.h"
#include "app/localization/LocalizationUtil.h"
#include "core/registry/Alias.h"
#include "level/presentation/followers/dialogue/DialogueFollowerHandler.h"
#include "net/service/PlayerService.h"
#include "platform/log/LogSink.h"
#include "player/handler/PlayerHandler.h"
#include "tutorial/first_level/InitialTutorialPlayerHandler.h"
#include "ui/CVUIPanelType.h"
#include "ui/CVUIStateMachine.h"
#include "level/presentation/GfxUtil.h"
#include "platform/audio/AudioManager.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/tasks/Task.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"
#include "ui/CVUIAnimation.h"
#include "units/boss/controllers/Boss.h"
#include "units/boss/controllers/InitialTutorialBossController.h"
#include "level/flow/scene/InitialTutorialSceneConfig.h"
#include "level/flow/spawn/SpawnPointTriggerController.h"
#include "level/flow/spawn/UnitLevelController.h"
#include "level/flow/spawn/BossSpawnPoint.h"
#include "level/presentation/cameras/CameraFollow.h"
#include "level/presentation/cutscenes/CutsceneHandler.h"
#include "level/presentation/cutscenes/ICutsceneServices.h"
#include "level/presentation/hud/InputHandler.h"
#include "units/core/entities/UnitRegister.h"
#include "units/core/movement/PathfindUtil.h"

namespace Corvane::Tutorials {

namespace {
using Platform::Tweening::Tweens;
// Passed to both the started and the finished report, so that the pair carries the same tag.
constexpr const char* VersionId = "InGame_v2";
}  // namespace

void IngameTutorialManager::Awake() {
    // The fade begins fully transparent whatever alpha the scene gave it; the first Focus call
    // tweens from this value.
    if (Platform::UI::Widget* fade = BlackFade.Get()) fade->SetAlpha(0.0f);
    // The level starts with auto fight off; the last step asks for it.
    Platform::PlayerPrefs::SetInt(AutoFightKey, 0);
}

// Begins the script at once when the level is already playing, and otherwise waits for the
// manager's onLevelStarted. Without a GameManager in the scene neither happens.
void IngameTutorialManager::Start() {
    if (Platform::UI::Widget* arrow = SkillTutorialArrow.Get()) arrow->SetAlpha(0.0f);
    auto* manager = Platform::Object::FindObjectOfType<App::GameManager>();
    _gameManager = manager;
    if (manager != nullptr && manager->State == App::GameState::Playing) {
        StartTutorial();
        return;
    }
    if (manager == nullptr) return;
    manager->onLevelStarted.Register({this, &IngameTutorialManager::StartTutorial});
    _listeningForStart = true;
}

// Reached straight from Start or through onLevelStarted. The subscription is dropped first; after
// that _started lets only the first call go on, so the script cannot run twice side by side.
void IngameTutorialManager::StartTutorial() {
    if (_listeningForStart) {
        if (App::GameManager* manager = _gameManager.Get()) manager->onLevelStarted.Unregister({this, &IngameTutorialManager::StartTutorial});
        _listeningForStart = false;
    }
    if (_started) return;
    _started = true;
    TutorialStepReport::Started(VersionId);
    // Holds the moment the script began, not a duration, although the name reads like one.
    _tutorialTotalTime = Platform::Time::time();
    StartCoroutine(WaitForPosition01());
}

// May run at any step, so each group of subscriptions is undone by its own flag or list. The boss
// controller's events do not belong to this component, and a handler left on them would later be
// called on a destroyed object.
void IngameTutorialManager::OnDestroy() {
    if (_listeningForStart) {
        if (App::GameManager* manager = _gameManager.Get()) manager->onLevelStarted.Unregister({this, &IngameTutorialManager::StartTutorial});
        _listeningForStart = false;
    }
    UnregisterDummies();
    UnregisterCage();
    UnregisterBuffKill();
    UnregisterCharge();
    {
        using Gameplay::Unit::Controllers::InitialTutorialBossController;
        if (_bladestormAsked) InitialTutorialBossController::OnCastSkill().Unregister({this, &IngameTutorialManager::OnCastBladestorm});
        _bladestormAsked = false;
        if (_autoFightAsked) InitialTutorialBossController::OnToggleAutoFight().Unregister({this, &IngameTutorialManager::BossToggledAutoFight});
        _autoFightAsked = false;
        if (_bossDeathHeard) InitialTutorialBossController::OnPlayerControlledDie().Unregister({this, &IngameTutorialManager::OnBossDeath});
        _bossDeathHeard = false;
        if (auto* cutscenes = _cutsceneHeard.Get()) cutscenes->onCutsceneEvent.Unregister({this, &IngameTutorialManager::WaitForCutsceneToEnd});
        _cutsceneHeard.Reset();
    }
    if (_heroicLeapAsked) {
        Gameplay::Unit::Controllers::InitialTutorialBossController::OnCastSkill().Unregister({this, &IngameTutorialManager::OnSelectHeroicLeapSkill});
        _heroicLeapAsked = false;
    }
    if (_leverHeard) {
        if (auto* lever = LeverUnit.Get()) lever->BasicComponents.Unit.GetOnDeathCallback().Unregister({this, &IngameTutorialManager::OnLeverDeath});
        _leverHeard = false;
    }
    // Disarming drops the callbacks, which capture this, and deactivates the trigger objects. The
    // place the charge starts from is disarmed in UnregisterCharge instead.
    for (IngameTutorialGoToPositionTrigger* trigger : {Position01Trigger.Get(), Position02Trigger.Get(), Position03Trigger.Get()}) {
        if (trigger != nullptr) trigger->Disarm();
    }
    // The tweens are killed before the time scale is reset below; one still running could write
    // its own value over the normal pace.
    _blackFadeTweener.Kill();
    _timeScaleTweener.Kill();
    // A tutorial that goes in focus leaves the game at its normal pace.
    if (_timeScaleTouched) Platform::Time::timeScale = 1.0f;
}

// References are remapped field by field, so a new scene reference in this class needs a line of
// its own here. Lists are remapped element by element and keep their length and order.
void IngameTutorialManager::RemapReferences(const Platform::CloneMap& map) {
    SkillTutorialArrow = map.Map(SkillTutorialArrow);
    InstructionAnimation = map.Map(InstructionAnimation);
    InstructionLabel = map.Map(InstructionLabel);
    BlackFade = map.Map(BlackFade);
    Position01Trigger = map.Map(Position01Trigger);
    Position02Trigger = map.Map(Position02Trigger);
    Position03Trigger = map.Map(Position03Trigger);
    GoToPositionTemplate = map.Map(GoToPositionTemplate);
    ArrowOverUnitTemplate = map.Map(ArrowOverUnitTemplate);
    TrackingArrowTemplate = map.Map(TrackingArrowTemplate);
    HeroicLeapCage = map.Map(HeroicLeapCage);
    for (auto& dummy : DummyDolls) dummy = map.Map(dummy);
    LeverUnit = map.Map(LeverUnit);
    HeroicLeapCageModelAnimator = map.Map(HeroicLeapCageModelAnimator);
    CageChains = map.Map(CageChains);
    BuffKillWarriorSpawnPoint = map.Map(BuffKillWarriorSpawnPoint);
    for (auto& point : BuffKillPriestsSpawnPoints) point = map.Map(point);
    ChargeLeverUnit = map.Map(ChargeLeverUnit);
    // The loop walks over pointers to the fields, so the assignment reaches the fields themselves;
    // a list of the handles would only remap copies.
    for (auto* ref : {&ChargeCage01, &ChargeCage02, &ChargeCage03, &ChargeCage01UnitsHolder, &ChargeCage02UnitsHolder, &ChargeCage03UnitsHolder, &ChargeObstacles}) {
        *ref = map.Map(*ref);
    }
    PositionChargeTrigger = map.Map(PositionChargeTrigger);
    PositionChargeDestinationTrigger = map.Map(PositionChargeDestinationTrigger);
    PartialBlockCharge = map.Map(PartialBlockCharge);
    AutoFightAnimation = map.Map(AutoFightAnimation);
    AutoFightArrow = map.Map(AutoFightArrow);
    AutoFightDescriptionAnimation = map.Map(AutoFightDescriptionAnimation);
    Step1Sequence = map.Map(Step1Sequence);
    Step2Sequence = map.Map(Step2Sequence);
    Step3ASequence = map.Map(Step3ASequence);
    Step3BSequence = map.Map(Step3BSequence);
    Step3CSequence = map.Map(Step3CSequence);
    Step4ASequence = map.Map(Step4ASequence);
    Step4BSequence = map.Map(Step4BSequence);
    Step4CSequence = map.Map(Step4CSequence);
    Step5ASequence = map.Map(Step5ASequence);
    Step5BSequence = map.Map(Step5BSequence);
    Step5CSequence = map.Map(Step5CSequence);
    Step6Sequence = map.Map(Step6Sequence);
}

// Ends whichever of the two instruction tasks is still running, so that the late part of an older
// one cannot change the label or the open flag under a newer one. Both handles are emptied even
// when their task has already finished.
void IngameTutorialManager::StopInstructionTasks() {
    for (Platform::TaskHandle* task : {&_instructionsCloseTask, &_instructionsOpenTask}) {
        if (!task->IsNone() && task->IsRunning()) StopCoroutine(*task);
        *task = {};
    }
}

// Replaces whatever instruction is shown or on its way. The localized text is looked up here,
// before the task starts, so the coroutine has no key to resolve after its wait.
void IngameTutorialManager::OpenTutorialInstruction(const std::string& key) {
    StopInstructionTasks();
    _instructionKey = key;
    _instructionsOpenTask = StartCoroutine(OpenInstruction(Localization::LocalizationUtil::GetLocalizedText(key)));
}

void IngameTutorialManager::CloseTutorialInstruction() {
    StopInstructionTasks();
    _instructionKey.clear();
    _instructionsCloseTask = StartCoroutine(CloseInstruction());
}

// The text is taken by value because the coroutine may suspend before it uses it; a reference to
// the caller's temporary would dangle by then.
Platform::Task IngameTutorialManager::OpenInstruction(std::string text) {
    // With an instruction already up, the old text is animated out before the label changes. The
    // first instruction skips this part and appears without a wait.
    if (_instructionsOpen) {
        if (Corvane::UI::CVUIAnimation* animation = InstructionAnimation.Get()) animation->StartAnimation(true);
        co_yield Platform::WaitForSeconds{InstructionSeconds};
    }
    _instructionsOpen = true;
    if (Platform::UI::Label* label = InstructionLabel.Get()) label->SetText(std::move(text));
    if (Corvane::UI::CVUIAnimation* animation = InstructionAnimation.Get()) animation->StartAnimation(false);
}

Platform::Task IngameTutorialManager::CloseInstruction() {
    if (Corvane::UI::CVUIAnimation* animation = InstructionAnimation.Get()) animation->StartAnimation(true);
    co_yield Platform::WaitForSeconds{InstructionSeconds};
    // Reached only if no newer instruction stopped the task during the wait. Until then the panel
    // counts as open, so an instruction that cuts in plays the closing animation and waits before
    // it shows its text.
    _instructionsOpen = false;
}

void IngameTutorialManager::FocusOn() { Focus(FocusAlpha, FocusTimeScale); }

void IngameTutorialManager::FocusOff() { Focus(0.0f, 1.0f); }

// Tweens the dark overlay and the game's pace together. The running tweens are killed first,
// because two tweens on one value would overwrite each other; a FocusOff that comes during an
// unfinished FocusOn therefore turns round from the values reached so far.
void IngameTutorialManager::Focus(float alpha, float timeScale) {
    _blackFadeTweener.Kill();
    _timeScaleTweener.Kill();
    // The tween functions hold weak handles, since they may be called after this object or the
    // fade is gone. The getters then fall back to a fixed value and the setters do nothing.
    Platform::ObjectRef<IngameTutorialManager> self(this);
    if (Platform::UI::Widget* fade = BlackFade.Get()) {
        Platform::ObjectRef<Platform::UI::Widget> fadeRef(fade);
        _blackFadeTweener = Tweens::To([fadeRef] { return fadeRef ? fadeRef->Alpha() : 0.0f; },
                                       [fadeRef](float a) {
                                           if (Platform::UI::Widget* w = fadeRef.Get()) w->SetAlpha(a);
                                       },
                                       alpha, FocusSeconds)
                                .SetLink(fade);
    }
    // The ramp starts from where the last one left the pace (the level's first from a standstill), on
    // real time, since the game's own clock is what it slows.
    _timeScaleTouched = true;
    _timeScaleTweener = Tweens::To([self] { return self ? self->_timeScaleLocal : 1.0f; },
                                   [self](float value) {
                                       IngameTutorialManager* manager = self.Get();
                                       if (manager == nullptr) return;
                                       // Both are written together: _timeScaleLocal is where the
                                       // next ramp starts, and Time::timeScale is the pace the
                                       // game really runs at.
                                       manager->_timeScaleLocal = value;
                                       Platform::Time::timeScale = value;
                                   },
                                   timeScale, FocusSeconds)
                            .SetUpdate(true)
                            .SetLink(this);
}

void IngameTutorialManager::SmallObjectiveCompleted() { Feedback(SmallObjectiveSound, SmallObjectiveEffect); }

void IngameTutorialManager::ObjectiveCompleted() { Feedback(ObjectiveSound, ObjectiveEffect); }

// Plays the sound at the boss and attaches the effect to it, so both need the boss: without one an
// objective passes with no feedback, but the script still goes on.
void IngameTutorialManager::Feedback(const char* sound, int effect) {
    Gameplay::Unit::Bosses::Boss* boss = Gameplay::Unit::Controllers::InitialTutorialBossController::PlayerControlledBoss();
    if (boss == nullptr) return;
    ::Platform::Audio::AudioManager::PlaySound3DAtTransform(sound, &boss->GetGameObject()->GetTransform(), 1.0f);
    Gameplay::Gfx::GfxUtil::PlayDefaultPooledGfxAndReparent(effect, boss->GetGameObject(), 1.0f);
}

void IngameTutorialManager::FinishTutorial() { StartCoroutine(TutorialFinish()); }

Platform::Task IngameTutorialManager::TutorialFinish() {
    if (_tutorialFinished) co_return;
    _tutorialFinished = true;
    if (auto* standIn = dynamic_cast<InitialTutorialPlayerHandler*>(Players::PlayerHandler::Instance())) {
        Platform::Object::Destroy(standIn->GetGameObject());
    }
    co_yield nullptr;
    InitialTutorialPlayerHandler::Restore();
    co_yield nullptr;
    Players::PlayerHandler* handler = Players::PlayerHandler::Instance();
    auto* service = Assets::Scripts::Service::PlayerService::Instance();
    // Leaving here also leaves the level open, because the change of scene state happens in
    // OnTutorialRecorded, which is reached through the service's callback.
    if (handler == nullptr || !handler->Player || service == nullptr) {
        Platform::Debug::LogError("IngameTutorialManager: no player or player service to record the tutorial with");
        co_return;
    }
    // The lambda captures nothing and OnTutorialRecorded needs no instance, so the answer may
    // arrive after this component has gone.
    service->FinishInitialTutorial(handler->Player->Id, [] { OnTutorialRecorded(); });
}

void IngameTutorialManager::OnTutorialRecorded() {
    TutorialStepReport::Finished(VersionId);
    // The local player is marked before the assets are cached and the next state opens, so that
    // code they run which reads the flag finds the tutorial finished.
    if (Players::Player* player = Players::PlayerHandler::CurrentPlayer()) player->FinishedInitialTutorial = true;
    UnloadResources();
    // Start-up cached only the essential assets while the tutorial was unfinished.
    Util::Alias::InitCacheAllAssets();
    if (Corvane::UI::CVUIStateMachine* machine = Corvane::UI::CVUIStateMachine::Instance()) {
        machine->OpenState(Corvane::UI::CVUIPanelType::CharSceneState);
    }
}

void IngameTutorialManager::UnloadResources() {
    if (auto* bubbles = Followers::Dialogue::DialogueFollowerHandler::Instance()) bubbles->RemoveAllFollowers(true);
}

Platform::Task IngameTutorialManager::WaitForPosition01() {
    _step = 1;
    co_yield Platform::WaitForSeconds{0.5f};
    StartSequence(Step1Sequence);
    co_yield Platform::WaitForSeconds{5.0f};
    IngameTutorialGoToPositionTrigger* first = Position01Trigger.Get();
    // Without a first place the script ends here, since nothing else in this step leads on to step
    // 2. A missing second or third place only shortens the walk.
    if (first == nullptr) {
        Platform::Debug::LogError("IngameTutorialManager: the level has no first place to walk to");
        co_return;
    }
    OpenTutorialInstruction("TutorialInitialInstruction00");
    if (Platform::GameObject* marker = GoToPositionTemplate.Get()) {
        Platform::GameObject* instance = Platform::Object::Instantiate(marker);
        instance->SetActive(true);
        // One marker serves the whole walk: MoveMarkerTo carries it from place to place, and
        // Position03Callback destroys it.
        GoToPositionTemplateInstance = instance;
        MoveMarkerTo(*first);
        // The pointer is bound to the marker and not to the trigger, so it needs no change when
        // the marker moves on.
        CreatePointer(*instance, true);
    }
    // The callback captures this as a plain pointer. The trigger tests its weak handle to the
    // owner before calling, and OnDestroy disarms the trigger as well.
    first->Arm(*this, [this] { Position01Callback(); });
    PlayAtTheCage(GroundArrowSound);
    // Nothing hurts the boss until the last wave.
    if (auto* boss = Gameplay::Unit::Controllers::InitialTutorialBossController::PlayerControlledBoss()) {
        // Counterpart of the AddFlag in StartFinalStep; the two belong together, or the boss would
        // stay beyond harm in the last wave too.
        boss->RemoveFlag(Gameplay::Unit::EntityContraint::CanTakeDamage);
    }
}

// Takes x and z from the trigger and sets y to 0, so that the marker lies at height zero: a
// trigger at (4, 1.5, 7) puts it at (4, 0, 7). Without a marker it does nothing, so callers need
// not check.
void IngameTutorialManager::MoveMarkerTo(IngameTutorialGoToPositionTrigger& trigger) {
    Platform::GameObject* marker = GoToPositionTemplateInstance.Get();
    if (marker == nullptr) return;
    Platform::Vector3 at = trigger.GetGameObject()->GetTransform().Position();
    at.y = 0.0f;
    marker->GetTransform().SetPosition(at);
}

// The cage gives the sound its place in the world even when the sound is about a marker or a dummy
// elsewhere. Without a cage there is no sound.
void IngameTutorialManager::PlayAtTheCage(const char* sound) {
    if (Platform::GameObject* cage = HeroicLeapCage.Get()) {
        ::Platform::Audio::AudioManager::PlaySound3DAtTransform(sound, &cage->GetTransform(), 1.0f);
    }
}

// Called from the trigger's own frame step. The place reached is disarmed before the next one is
// armed, or it would report the boss again on the next frame.
void IngameTutorialManager::Position01Callback() {
    SmallObjectiveCompleted();
    if (IngameTutorialGoToPositionTrigger* reached = Position01Trigger.Get()) reached->Disarm();
    IngameTutorialGoToPositionTrigger* next = Position02Trigger.Get();
    // With no second place the third is passed over as well: Position03Callback cleans up and
    // starts step 2. Position02Callback does the same when the third is missing.
    if (next == nullptr) {
        Position03Callback();
        return;
    }
    MoveMarkerTo(*next);
    next->Arm(*this, [this] { Position02Callback(); });
    PlayAtTheCage(GroundArrowSound);
}

void IngameTutorialManager::Position02Callback() {
    SmallObjectiveCompleted();
    if (IngameTutorialGoToPositionTrigger* reached = Position02Trigger.Get()) reached->Disarm();
    IngameTutorialGoToPositionTrigger* next = Position03Trigger.Get();
    if (next == nullptr) {
        Position03Callback();
        return;
    }
    MoveMarkerTo(*next);
    next->Arm(*this, [this] { Position03Callback(); });
    PlayAtTheCage(GroundArrowSound);
}

// The end of the walk, whichever place was the last. It can be called without the third trigger
// ever having been armed; Disarm then just deactivates that trigger's object.
void IngameTutorialManager::Position03Callback() {
    if (Platform::GameObject* marker = GoToPositionTemplateInstance.Get()) Platform::Object::Destroy(marker);
    GoToPositionTemplateInstance.Reset();
    if (IngameTutorialGoToPositionTrigger* reached = Position03Trigger.Get()) reached->Disarm();
    RemoveAllPointers();
    StartStep2();
}

void IngameTutorialManager::StartStep2() {
    _step = 2;
    ObjectiveCompleted();
    BreakDialogue();
    OpenTutorialInstruction("TutorialInitialInstruction01");
    StartCoroutine(ActivateAutoAttackUnit());
}

// Wakes the dummies one after another, 0.3 seconds apart. The count is fixed before the first of
// them can be hit: if it grew as they woke, felling the first before the second was up would bring
// it to 0 and end the step early.
Platform::Task IngameTutorialManager::ActivateAutoAttackUnit() {
    co_yield Platform::WaitForSeconds{0.8f};
    StartSequence(Step2Sequence);
    // Runs parallel to DummyDolls, with an empty slot for missing dummies too, so index i means
    // the same dummy in both lists.
    _basicAttackTrackers.assign(DummyDolls.size(), {});
    // The dummies the level places are the ones to fell, however many it places.
    _autoAttackUnitsCount = 0;
    for (const auto& dummy : DummyDolls) {
        if (dummy.Get() != nullptr) ++_autoAttackUnitsCount;
    }
    if (_autoAttackUnitsCount == 0) {
        Platform::Debug::LogError("IngameTutorialManager: the level has no training dummies; the lever comes at once");
        StartStep3();
        co_return;
    }
    for (std::size_t i = 0; i < DummyDolls.size(); ++i) {
        Gameplay::Unit::Npc::StationarySkilllessUnit* dummy = DummyDolls[i].Get();
        if (dummy == nullptr) continue;
        // Heard from the moment it can be hit: a blow that fells two dummies at once must count both.
        dummy->BasicComponents.Unit.GetOnDeathCallback().Register({this, &IngameTutorialManager::OnAutoAttackUnitDeath});
        _dummiesHeard.emplace_back(dummy);
        MakeLive(*dummy);
        SetArrowOver(*dummy->GetGameObject());
        co_yield Platform::WaitForSeconds{0.3f};
        // Read again because the dummy may have been destroyed or felled during the wait. A felled
        // one has left _dummiesHeard and must get no pointer, since its death, which would have
        // removed it, is already past.
        dummy = DummyDolls[i].Get();
        if (dummy == nullptr || !IsHeard(*dummy)) continue;
        PlayAtTheCage(SmallObjectiveSound);
        _basicAttackTrackers[i] = CreatePointer(*dummy->GetGameObject(), false);
    }
}

// One handler serves all the dummies, so the fallen one is found by comparing the address of its
// unit component with the one reported. A unit that matches no dummy changes nothing.
void IngameTutorialManager::OnAutoAttackUnitDeath(Gameplay::Unit::Components::IUnitComponent* unit) {
    if (unit == nullptr) return;
    for (std::size_t i = 0; i < DummyDolls.size(); ++i) {
        Gameplay::Unit::Npc::StationarySkilllessUnit* dummy = DummyDolls[i].Get();
        if (dummy == nullptr || &dummy->BasicComponents.Unit != unit) continue;
        // A dummy dies once: its count and its arrow and pointer go with its first death.
        if (!IsHeard(*dummy)) return;
        dummy->BasicComponents.Unit.GetOnDeathCallback().Unregister({this, &IngameTutorialManager::OnAutoAttackUnitDeath});
        // Handles of dummies that no longer exist are swept out in the same pass.
        std::erase_if(_dummiesHeard, [dummy](const auto& heard) { return heard.Get() == dummy || heard.Get() == nullptr; });
        --_autoAttackUnitsCount;
        DestroyArrowOver(*dummy->GetGameObject());
        if (i < _basicAttackTrackers.size()) {
            RemovePointer(_basicAttackTrackers[i].Get());
            _basicAttackTrackers[i].Reset();
        }
        // With 3 dummies the count goes 2, 1, 0: the first two deaths bring the small feedback,
        // the third the full one and step 3.
        if (_autoAttackUnitsCount > 0) {
            SmallObjectiveCompleted();
            return;
        }
        ObjectiveCompleted();
        StartStep3();
        return;
    }
}

// Step 3: the lever, then the cage. The pointer shows the way to the lever at once, while the
// lever itself is made live a second later in WaitForLeverActivation.
void IngameTutorialManager::StartStep3() {
    _step = 3;
    UnregisterDummies();
    BreakDialogue();
    OpenTutorialInstruction("TutorialInitialInstruction02");
    if (Gameplay::Unit::Npc::StationarySkilllessUnit* lever = LeverUnit.Get()) CreatePointer(*lever->GetGameObject(), false);
    StartCoroutine(WaitForLeverActivation());
}

Platform::Task IngameTutorialManager::WaitForLeverActivation() {
    co_yield Platform::WaitForSeconds{1.0f};
    StartSequence(Step3ASequence);
    Gameplay::Unit::Npc::StationarySkilllessUnit* lever = LeverUnit.Get();
    if (lever == nullptr) {
        Platform::Debug::LogError("IngameTutorialManager: the level has no lever");
        co_return;
    }
    lever->BasicComponents.Unit.GetOnDeathCallback().Register({this, &IngameTutorialManager::OnLeverDeath});
    // The flag goes up together with the subscription: OnLeverDeath ignores a death while it is
    // down, and OnDestroy reads it to know whether there is a handler to remove.
    _leverHeard = true;
    MakeLive(*lever);
    SetArrowOver(*lever->GetGameObject());
}

void IngameTutorialManager::OnLeverDeath(Gameplay::Unit::Components::IUnitComponent* unit) {
    Gameplay::Unit::Npc::StationarySkilllessUnit* lever = LeverUnit.Get();
    // Only the lever's own unit counts, and only once, because _leverHeard is lowered below.
    if (lever == nullptr || unit != &lever->BasicComponents.Unit || !_leverHeard) return;
    SmallObjectiveCompleted();
    lever->BasicComponents.Unit.GetOnDeathCallback().Unregister({this, &IngameTutorialManager::OnLeverDeath});
    _leverHeard = false;
    DestroyArrowOver(*lever->GetGameObject());
    Trigger(lever->GetGameObject()->GetComponentInChildren<Platform::Animator>(true), "Rise");
    // This coroutine waits before it creates its own pointer, so clearing all pointers on the next
    // line cannot take that one away.
    StartCoroutine(WaitToCastHeroicLeapOnPlayers());
    RemoveAllPointers();
}

// A null animator is accepted, which lets callers pass the result of a component lookup straight
// in.
void IngameTutorialManager::Trigger(Platform::Animator* animator, const char* trigger) {
    if (animator != nullptr) animator->SetTrigger(Platform::Animator::StringToHash(trigger));
}

// Drops the cage, fills it with heroes and then asks the player for the leap. The waits of 0.4,
// 0.1, 1.5 and 1 second put that request 3 seconds after the lever. The cage may go during a wait,
// so its handle is read again before it is next used directly.
Platform::Task IngameTutorialManager::WaitToCastHeroicLeapOnPlayers() {
    Platform::GameObject* cage = HeroicLeapCage.Get();
    if (cage == nullptr) {
        Platform::Debug::LogError("IngameTutorialManager: the level has no Heroic Leap cage");
        co_return;
    }
    // The cage is shown by enabling its renderers, those under inactive children included; its
    // object is not activated here.
    for (auto* renderer : cage->GetComponentsInChildren<Platform::Renderer>(true)) renderer->SetEnabled(true);
    Trigger(HeroicLeapCageModelAnimator.Get(), "Fall");
    if (Platform::GameObject* chains = CageChains.Get()) Trigger(chains->GetComponentInChildren<Platform::Animator>(true), "Fall");
    co_yield Platform::WaitForSeconds{0.4f};
    PlayAtTheCage("Cage-Big-Fall");
    co_yield Platform::WaitForSeconds{0.1f};
    cage = HeroicLeapCage.Get();
    if (cage == nullptr) co_return;
    // The captured heroes: they are the cage's as much as its own unit is, and are counted with it.
    for (auto* point : cage->GetComponentsInChildren<Gameplay::Level::SpawnPoint>(true)) {
        if (Gameplay::Unit::Entity* hero = Gameplay::Level::SpawnPointUtil::Spawn(*point)) _cageEntities.emplace_back(hero);
    }
    BreakDialogue();
    co_yield Platform::WaitForSeconds{1.5f};
    cage = HeroicLeapCage.Get();
    if (cage == nullptr) co_return;
    if (Platform::GameObject* arrow = ArrowOverUnitTemplate.Get()) {
        Platform::GameObject* instance = Platform::Object::Instantiate(arrow);
        instance->SetActive(true);
        Platform::Vector3 at = cage->GetTransform().Position();
        at.y = 1.0f;
        instance->GetTransform().SetPosition(at);
        // The arrow is not parented to the cage, so DestroyArrowOver would not find it. It has a
        // handle of its own, through which OnHeroicLeapCageUnitDeath destroys it.
        _heroicLeapCageArrow = instance;
    }
    StartSequence(Step3BSequence);
    co_yield Platform::WaitForSeconds{1.0f};
    cage = HeroicLeapCage.Get();
    if (cage == nullptr) co_return;
    if (Platform::GameObject* chains = CageChains.Get()) chains->SetActive(false);
    CreatePointer(*cage, false);
    FadeSkillArrow(1.0f);
    OpenTutorialInstruction("TutorialInitialInstruction03");
    if (InGameSkillHandlerTutorial* bar = Bar()) bar->ShowBar(0);
    Gameplay::Unit::Controllers::InitialTutorialBossController::OnCastSkill().Register({this, &IngameTutorialManager::OnSelectHeroicLeapSkill});
    _heroicLeapAsked = true;
    // Begins only once the press can be heard, because OnSelectHeroicLeapSkill is what brings the
    // pace back to normal.
    FocusOn();
}

// Runs on the first skill the boss controller reports after the request. The argument is not
// looked at, so whichever skill is reported counts as the leap. From here on the cage's units are
// live, counted and heard.
void IngameTutorialManager::OnSelectHeroicLeapSkill(Gameplay::Unit::Skills::IBossSkillComponent*) {
    FocusOff();
    Platform::GameObject* cage = HeroicLeapCage.Get();
    if (cage != nullptr) {
        // Only the first stationary unit found under the cage is made live; it joins the heroes
        // already listed, so that both kinds are counted in the same loop below.
        auto units = cage->GetComponentsInChildren<Gameplay::Unit::Npc::StationarySkilllessUnit>(true);
        if (!units.empty()) {
            MakeLive(*units.front());
            _cageEntities.emplace_back(units.front());
        }
    }
    // The cage's entities are counted when the leap is asked for, each one heard until it dies.
    _heroicLeapUnitsCount = 0;
    for (const auto& ref : _cageEntities) {
        Gameplay::Unit::Entity* entity = ref.Get();
        Gameplay::Unit::Components::IUnitComponent* unit = entity != nullptr ? UnitOf(*entity) : nullptr;
        // An entity that is inactive or has no unit component is left out: its death might never
        // be heard, and the count would then stay above zero for good.
        if (unit == nullptr || !entity->GetGameObject()->ActiveInHierarchy()) continue;
        ++_heroicLeapUnitsCount;
        unit->GetOnDeathCallback().Register({this, &IngameTutorialManager::OnHeroicLeapCageUnitDeath});
    }
    SmallObjectiveCompleted();
    Gameplay::Unit::Controllers::InitialTutorialBossController::OnCastSkill().Unregister({this, &IngameTutorialManager::OnSelectHeroicLeapSkill});
    _heroicLeapAsked = false;
    FadeSkillArrow(0.0f);
    OpenTutorialInstruction("TutorialInitialInstruction04");
    RemoveAllPointers();
    // With nothing to fell no death will come, so the end of the step is started from here.
    if (_heroicLeapUnitsCount == 0) StartCoroutine(WaitForHeroicLeapCageDeathAnimation());
}

void IngameTutorialManager::OnHeroicLeapCageUnitDeath(Gameplay::Unit::Components::IUnitComponent* unit) {
    if (unit == nullptr) return;
    // A pooled hero comes back in later waves: its death is heard once, here.
    unit->GetOnDeathCallback().Unregister({this, &IngameTutorialManager::OnHeroicLeapCageUnitDeath});
    // The entity leaves the list with its death, so UnregisterCage has only the remaining ones to
    // visit. Handles that have gone empty are dropped too.
    std::erase_if(_cageEntities, [unit](const auto& ref) { return ref.Get() == nullptr || UnitOf(*ref.Get()) == unit; });
    // With 3 heroes and the cage's own unit the count starts at 4: three deaths return here and
    // the fourth breaks the cage.
    if (--_heroicLeapUnitsCount > 0) return;
    PlayAtTheCage("Cage-Big-Destroy");
    Platform::CameraEffects::ShakeCamera(3.0f, 6, 0.05f, 0.0f);
    if (Platform::GameObject* arrow = _heroicLeapCageArrow.Get()) Platform::Object::Destroy(arrow);
    _heroicLeapCageArrow.Reset();
    StartCoroutine(WaitForHeroicLeapCageDeathAnimation());
}

// Closes step 3, after the last death in the cage or directly when nothing could be counted. In
// the second case entities may still be listed, and UnregisterCage clears them before step 4.
Platform::Task IngameTutorialManager::WaitForHeroicLeapCageDeathAnimation() {
    UnregisterCage();
    ObjectiveCompleted();
    Platform::CameraEffects::SlowTime(0.1f, 0.6f);
    Platform::CameraEffects::ShakeCamera(5.0f, 8, 0.05f, 0.0f);
    BreakDialogue();
    co_yield Platform::WaitForSeconds{0.3f};
    StartSequence(Step3CSequence);
    co_yield Platform::WaitForSeconds{0.5f};
    StartStep4();
}

void IngameTutorialManager::StartStep4() {
    _step = 4;
    BreakDialogue();
    StartCoroutine(WaitForBuffKill());
}

// Step 4: a warrior, then priests, then the Blood Thirst request. Only the warrior is spawned
// here; the first blow he takes brings in the priests.
Platform::Task IngameTutorialManager::WaitForBuffKill() {
    co_yield Platform::WaitForSeconds{1.0f};
    _buffUnits.clear();
    OpenTutorialInstruction("TutorialInitialInstruction05");
    StartSequence(Step4ASequence);
    if (InGameSkillHandlerTutorial* bar = Bar()) bar->ShowBar(-1);
    Gameplay::Level::SerialSpawnPoint* serial = BuffKillWarriorSpawnPoint.Get();
    Gameplay::Level::SpawnPoint* point = serial != nullptr ? serial->SpawnPointReference.Get() : nullptr;
    // Covers both a level without the serial point and a serial point without its spawn point.
    if (point == nullptr) {
        Platform::Debug::LogError("IngameTutorialManager: the level has no spawn point for the Blood Thirst warrior");
        co_return;
    }
    // Subscribed before Spawn is called, since a unit spawned during that call would otherwise be
    // missed and the step could not go on.
    point->OnSpawn.Register({this, &IngameTutorialManager::OnBuffKillWarriorOnUnitSpawn});
    _buffPointsHeard.emplace_back(point);
    serial->Spawn();
}

// Counts a unit of step 4 and listens to its wounds and its death. Warrior and priests have
// separate damage handlers, because their first wounds move the script on in different ways; the
// death handler is shared, as the step ends when all of them are gone.
void IngameTutorialManager::HearBuffKillUnit(Gameplay::Unit::Entity& entity, bool warrior) {
    ++_buffKillUnitCount;
    if (auto* alive = entity.GetEntityComponent<Gameplay::Unit::Components::AliveEntityComponent>(Gameplay::Unit::EntityComponentIds::AliveEntityComponent)) {
        if (warrior) {
            alive->OnTakeDamage.Register({this, &IngameTutorialManager::OnBuffKillWarriorTakeDamage});
        } else {
            alive->OnTakeDamage.Register({this, &IngameTutorialManager::OnBuffKillPriestTakeDamage});
        }
    }
    if (Gameplay::Unit::Components::IUnitComponent* unit = UnitOf(entity)) unit->GetOnDeathCallback().Register({this, &IngameTutorialManager::OnBuffKillUnitDeath});
    _buffUnits.emplace_back(&entity);
}

// Undoes HearBuffKillUnit without knowing the unit's kind, so it removes both damage handlers
// although only one was added: Unregister has to accept a handler that is not there. The count is
// left to the caller.
void IngameTutorialManager::LeaveBuffKillUnit(Gameplay::Unit::Entity& entity) {
    if (auto* alive = entity.GetEntityComponent<Gameplay::Unit::Components::AliveEntityComponent>(Gameplay::Unit::EntityComponentIds::AliveEntityComponent)) {
        alive->OnTakeDamage.Unregister({this, &IngameTutorialManager::OnBuffKillWarriorTakeDamage});
        alive->OnTakeDamage.Unregister({this, &IngameTutorialManager::OnBuffKillPriestTakeDamage});
    }
    if (Gameplay::Unit::Components::IUnitComponent* unit = UnitOf(entity)) unit->GetOnDeathCallback().Unregister({this, &IngameTutorialManager::OnBuffKillUnitDeath});
}

void IngameTutorialManager::OnBuffKillWarriorOnUnitSpawn(Gameplay::Level::SpawnPoint* point, Gameplay::Unit::IEntity* unit) {
    // The point spawns its warrior once for the step.
    if (point != nullptr) point->OnSpawn.Unregister({this, &IngameTutorialManager::OnBuffKillWarriorOnUnitSpawn});
    auto* entity = dynamic_cast<Gameplay::Unit::Entity*>(unit);
    if (entity == nullptr) return;
    // Kept apart from _buffUnits so that the damage handler, which is not told here who was hit,
    // can find the warrior's arrow.
    _buffWarrior = entity;
    SetArrowOver(*entity->GetGameObject());
    HearBuffKillUnit(*entity, true);
    CreatePointer(*entity->GetGameObject(), false);
}

void IngameTutorialManager::OnBuffKillWarriorTakeDamage(Gameplay::Unit::Components::AliveEntityComponent*, Gameplay::Unit::Components::CombatantComponent*,
                                                        Gameplay::Unit::DamageResult) {
    // The first blow removes the arrow and brings the priests, the second and third do nothing,
    // the fourth starts the next dialogue, and later ones are ignored.
    ++_buffWarriorTakeDamageCount;
    if (_buffWarriorTakeDamageCount == 4) StartCoroutine(StartSequence4B());
    if (_buffWarriorTakeDamageCount != 1) return;
    if (Gameplay::Unit::Entity* warrior = _buffWarrior.Get()) {
        // Hidden, not destroyed: DestroyArrowOver also searches inactive children and removes the
        // arrow when the warrior dies.
        if (auto* arrow = warrior->GetGameObject()->GetComponentInChildren<Gameplay::Gizmos::ArrowGizmo>(true)) arrow->GetGameObject()->SetActive(false);
    }
    // Cleared before the priests spawn, because each priest gets a pointer of its own as it
    // arrives.
    RemoveAllPointers();
    SmallObjectiveCompleted();
    for (const auto& ref : BuffKillPriestsSpawnPoints) {
        Gameplay::Level::SerialSpawnPoint* serial = ref.Get();
        Gameplay::Level::SpawnPoint* point = serial != nullptr ? serial->SpawnPointReference.Get() : nullptr;
        if (point == nullptr) continue;
        point->OnSpawn.Register({this, &IngameTutorialManager::OnBuffKillPriestOnUnitSpawn});
        _buffPointsHeard.emplace_back(point);
        serial->Spawn();
    }
}

Platform::Task IngameTutorialManager::StartSequence4B() { return StartSequenceAfter(0.4f, Step4BSequence); }

Platform::Task IngameTutorialManager::StartSequence4C() { return StartSequenceAfter(0.4f, Step4CSequence); }

// The handle is taken by value so that the coroutine keeps its own copy across the wait. The
// running dialogue is broken off before the pause, which leaves a short silence between the two
// sequences.
Platform::Task IngameTutorialManager::StartSequenceAfter(float seconds, Platform::ObjectRef<Followers::Dialogue::DialogueSequenceHandler> sequence) {
    BreakDialogue();
    co_yield Platform::WaitForSeconds{seconds};
    StartSequence(sequence);
}

// A sequence the level does not have is passed over without a word, as no step waits for a
// dialogue to end.
void IngameTutorialManager::StartSequence(const Platform::ObjectRef<Followers::Dialogue::DialogueSequenceHandler>& sequence) {
    auto* handler = sequence.Get();
    if (handler == nullptr) return;
    // The tutorial's boss stands under its own controller and may have come before the sequence woke:
    // it is the speaker the sequence waits for.
    if (handler->IsWaitingForBoss()) {
        if (auto* boss = Gameplay::Unit::Controllers::InitialTutorialBossController::PlayerControlledBoss()) handler->RegisterBoss(boss);
    }
    handler->StartSequence();
}

// Runs once for each priest point, since a point's subscription ends with its first spawn. Each
// priest raises the count that the warrior began, so the warrior's death alone no longer ends the
// step.
void IngameTutorialManager::OnBuffKillPriestOnUnitSpawn(Gameplay::Level::SpawnPoint* point, Gameplay::Unit::IEntity* unit) {
    if (point != nullptr) point->OnSpawn.Unregister({this, &IngameTutorialManager::OnBuffKillPriestOnUnitSpawn});
    auto* entity = dynamic_cast<Gameplay::Unit::Entity*>(unit);
    if (entity == nullptr) return;
    SetArrowOver(*entity->GetGameObject());
    HearBuffKillUnit(*entity, false);
    CreatePointer(*entity->GetGameObject(), false);
    OpenTutorialInstruction("TutorialInitialInstruction06");
}

void IngameTutorialManager::OnBuffKillPriestTakeDamage(Gameplay::Unit::Components::AliveEntityComponent*, Gameplay::Unit::Components::CombatantComponent*,
                                                       Gameplay::Unit::DamageResult) {
    // The counter is shared by all the priests: the first blow on whichever is hit first asks for
    // Blood Thirst, and later blows do nothing here.
    if (++_buffPriestTakeDamageCount != 1) return;
    SmallObjectiveCompleted();
    StartCoroutine(StartSequence4C());
    FadeSkillArrow(1.0f);
    if (InGameSkillHandlerTutorial* bar = Bar()) bar->ShowBar(1);
    Gameplay::Unit::Controllers::InitialTutorialBossController::OnCastSkill().Register({this, &IngameTutorialManager::OnSelectBloodThirstSkill});
    // Tells EndBloodThirstAsk that a request is open. The fight goes on meanwhile, so it can end
    // by the press or by the last death.
    _bloodThirstAsked = true;
    FocusOn();
    OpenTutorialInstruction("TutorialInitialInstruction07");
}

void IngameTutorialManager::OnSelectBloodThirstSkill(Gameplay::Unit::Skills::IBossSkillComponent*) {
    SmallObjectiveCompleted();
    EndBloodThirstAsk();
    _instructionsCloseTask = StartCoroutine(CloseInstruction());
}

// Closes the request once, for whichever comes first, the press or the last death of the step. The
// other caller finds the flag down, so the focus and the arrow are not changed a second time.
void IngameTutorialManager::EndBloodThirstAsk() {
    if (!_bloodThirstAsked) return;
    Gameplay::Unit::Controllers::InitialTutorialBossController::OnCastSkill().Unregister({this, &IngameTutorialManager::OnSelectBloodThirstSkill});
    _bloodThirstAsked = false;
    FocusOff();
    FadeSkillArrow(0.0f);
}

// The event reports a unit component, so the entity is looked up through the list. A unit that is
// no longer listed has been dealt with already and must not lower the count again.
void IngameTutorialManager::OnBuffKillUnitDeath(Gameplay::Unit::Components::IUnitComponent* unit) {
    if (unit == nullptr) return;
    Gameplay::Unit::Entity* dead = nullptr;
    for (const auto& ref : _buffUnits) {
        if (ref.Get() != nullptr && UnitOf(*ref.Get()) == unit) dead = ref.Get();
    }
    if (dead == nullptr) return;
    LeaveBuffKillUnit(*dead);
    // Erasing the weak handle does not destroy the entity, so dead can still be used on the next
    // line.
    std::erase_if(_buffUnits, [dead](const auto& ref) { return ref.Get() == nullptr || ref.Get() == dead; });
    DestroyArrowOver(*dead->GetGameObject());
    --_buffKillUnitCount;
    // A warrior and two priests make 3: the deaths leave 2, 1 and 0, and only the last one goes on
    // to step 5.
    if (_buffKillUnitCount >= 1) return;
    if (InGameSkillHandlerTutorial* bar = Bar()) bar->ShowBar(-1);
    // A player who never pressed Blood Thirst leaves the step with the game at its normal pace.
    EndBloodThirstAsk();
    StartStep5();
}

// Called on the way into step 5 and from OnDestroy, so it copes with a step left half done: points
// still waiting to spawn, living units, an open request. It leaves the focus alone;
// EndBloodThirstAsk or OnDestroy brings the pace back.
void IngameTutorialManager::UnregisterBuffKill() {
    for (const auto& ref : _buffPointsHeard) {
        if (Gameplay::Level::SpawnPoint* point = ref.Get()) {
            // The list does not record which kind of point it holds, so both spawn handlers are
            // removed from each.
            point->OnSpawn.Unregister({this, &IngameTutorialManager::OnBuffKillWarriorOnUnitSpawn});
            point->OnSpawn.Unregister({this, &IngameTutorialManager::OnBuffKillPriestOnUnitSpawn});
        }
    }
    _buffPointsHeard.clear();
    for (const auto& ref : _buffUnits) {
        if (Gameplay::Unit::Entity* entity = ref.Get()) LeaveBuffKillUnit(*entity);
    }
    _buffUnits.clear();
    if (_bloodThirstAsked) {
        Gameplay::Unit::Controllers::InitialTutorialBossController::OnCastSkill().Unregister({this, &IngameTutorialManager::OnSelectBloodThirstSkill});
        _bloodThirstAsked = false;
    }
}

void IngameTutorialManager::StartStep5() {
    _step = 5;
    UnregisterBuffKill();
    ObjectiveCompleted();
    BreakDialogue();
    StartCoroutine(WaitForChargeLeverActivation());
}

// Step 5 begins with a second lever. Without it the script stops here, because its death is what
// brings the charge cages.
Platform::Task IngameTutorialManager::WaitForChargeLeverActivation() {
    co_yield Platform::WaitForSeconds{0.5f};
    StartSequence(Step5ASequence);
    Gameplay::Unit::Npc::StationarySkilllessUnit* lever = ChargeLeverUnit.Get();
    if (lever == nullptr) {
        Platform::Debug::LogError("IngameTutorialManager: the level has no charge lever");
        co_return;
    }
    MakeLive(*lever);
    // This arrow's handle is kept for OnLeverChargeActivate, unlike the arrows on the dummies,
    // which DestroyArrowOver finds again through their parent.
    _chargeLeverArrow = SetArrowOver(*lever->GetGameObject());
    lever->BasicComponents.Unit.GetOnDeathCallback().Register({this, &IngameTutorialManager::OnLeverChargeActivate});
    _chargeLeverHeard = true;
    CreatePointer(*lever->GetGameObject(), false);
    OpenTutorialInstruction("TutorialInitialInstruction08");
}

void IngameTutorialManager::OnLeverChargeActivate(Gameplay::Unit::Components::IUnitComponent* unit) {
    Gameplay::Unit::Npc::StationarySkilllessUnit* lever = ChargeLeverUnit.Get();
    // The same one-time guard as in OnLeverDeath: the right unit, and only while the flag is up.
    if (lever == nullptr || unit != &lever->BasicComponents.Unit || !_chargeLeverHeard) return;
    lever->BasicComponents.Unit.GetOnDeathCallback().Unregister({this, &IngameTutorialManager::OnLeverChargeActivate});
    _chargeLeverHeard = false;
    if (Platform::GameObject* arrow = _chargeLeverArrow.Get()) Platform::Object::Destroy(arrow);
    _chargeLeverArrow.Reset();
    Trigger(lever->GetGameObject()->GetComponentInChildren<Platform::Animator>(true), "Rise");
    SmallObjectiveCompleted();
    StartCoroutine(StartChargeCageSpawn());
    RemoveAllPointers();
}

// The cages begin to fall 0.1, 0.3 and 0.55 seconds after the lever. The first two run as
// coroutines of their own so that the falls overlap; the third is waited for, and lands after
// another 0.4 seconds, at about 0.95. By then the first two have landed and listed their units,
// which the next part needs.
Platform::Task IngameTutorialManager::StartChargeCageSpawn() {
    BreakDialogue();
    co_yield Platform::WaitForSeconds{0.1f};
    StartCoroutine(SpawnChargeCage(ChargeCage01, ChargeCage01UnitsHolder));
    co_yield Platform::WaitForSeconds{0.2f};
    StartCoroutine(SpawnChargeCage(ChargeCage02, ChargeCage02UnitsHolder));
    co_yield Platform::WaitForSeconds{0.25f};
    // The bubbles start as the last cage begins to fall; its landing leads on to the charge's place.
    StartSequence(Step5BSequence);
    co_yield SpawnChargeCage(ChargeCage03, ChargeCage03UnitsHolder);
    StartCoroutine(WaitForPositionCharge());
}

// Lets one cage fall with its units and lists them on landing. The handles are taken by value, as
// the coroutine outlives the call that started it.
Platform::Task IngameTutorialManager::SpawnChargeCage(Platform::ObjectRef<Platform::GameObject> cage, Platform::ObjectRef<Platform::GameObject> unitsHolder) {
    if (cage.Get() == nullptr) {
        Platform::Debug::LogError("IngameTutorialManager: the level lacks a charge cage");
        co_return;
    }
    cage->SetActive(true);
    auto* animator = cage->GetComponentInChildren<Platform::Animator>(true);
    Trigger(animator, "Fall");
    // The cage's units ride down with its falling model.
    Platform::Transform* holderParent = nullptr;
    if (Platform::GameObject* holder = unitsHolder.Get(); holder != nullptr && animator != nullptr) {
        // The old parent is remembered so that the holder can go back after the fall. The local
        // position is zeroed after each change of parent, which puts the holder at the origin of
        // the falling model first and of its old parent afterwards.
        holderParent = holder->GetTransform().Parent();
        holder->GetTransform().SetParent(&animator->GetGameObject()->GetTransform(), false);
        holder->GetTransform().SetLocalPosition(Platform::Vector3());
    }
    co_yield Platform::WaitForSeconds{0.4f};
    // The animator is tested again only as a sign that the holder was moved above; without one
    // there is no earlier parent to return to.
    if (Platform::GameObject* holder = unitsHolder.Get(); holder != nullptr && animator != nullptr) {
        holder->GetTransform().SetParent(holderParent, false);
        holder->GetTransform().SetLocalPosition(Platform::Vector3());
    }
    if (cage.Get() == nullptr) co_return;
    Platform::CameraEffects::ShakeCamera(5.0f, 8, 0.05f, 0.0f);
    auto* own = cage->GetComponent<Gameplay::Unit::Npc::StationarySkilllessUnit>();
    if (own != nullptr) _cageChargeUnits.emplace_back(own);
    // No wait may come between taking this reference and the end of the loop: another cage's
    // coroutine would add to the outer list, which could then move its elements and leave the
    // reference dangling.
    auto& inside = _cageChargeInsideUnits.emplace_back();
    for (auto* unit : cage->GetComponentsInChildren<Gameplay::Unit::Npc::StationarySkilllessUnit>(true)) inside.emplace_back(unit);
    ::Platform::Audio::AudioManager::PlaySound3DAtTransform("Cage-Small-Fall-01", &cage->GetTransform(), 1.0f);
}

Platform::Task IngameTutorialManager::WaitForPositionCharge() {
    co_yield Platform::WaitForSeconds{0.5f};
    IngameTutorialGoToPositionTrigger* place = PositionChargeTrigger.Get();
    if (place == nullptr) {
        Platform::Debug::LogError("IngameTutorialManager: the level has no place to charge from");
        co_return;
    }
    OpenTutorialInstruction("TutorialInitialInstruction09");
    if (Platform::GameObject* marker = GoToPositionTemplate.Get()) {
        Platform::GameObject* instance = Platform::Object::Instantiate(marker);
        instance->SetActive(true);
        // The handle is free for a new marker, because Position03Callback destroyed the first one
        // and reset it.
        GoToPositionTemplateInstance = instance;
        MoveMarkerTo(*place);
        // Kept so that DestroyChargeMarker can remove this pointer alone, without touching the
        // pointers to the cages.
        _positionChargeFollower = CreatePointer(*instance, false);
        ::Platform::Audio::AudioManager::PlaySound3DAtTransform(GroundArrowSound, &instance->GetTransform(), 1.0f);
    }
    place->Arm(*this, [this] { PositionChargeCallback(); });
}

// Removes the pointer before the marker it follows. It serves the place the charge starts from and
// later its destination; both handles are reset, so a repeated call finds nothing to do.
void IngameTutorialManager::DestroyChargeMarker() {
    RemovePointer(_positionChargeFollower.Get());
    _positionChargeFollower.Reset();
    if (Platform::GameObject* marker = GoToPositionTemplateInstance.Get()) Platform::Object::Destroy(marker);
    GoToPositionTemplateInstance.Reset();
}

void IngameTutorialManager::PositionChargeCallback() {
    using Gameplay::Unit::Controllers::InitialTutorialBossController;
    if (auto* boss = InitialTutorialBossController::PlayerControlledBoss()) InitialTutorialBossController::StopBoss(*boss);
    // The boss is stopped and its input switched off so that it stays on the starting place while
    // the charge is chosen and aimed. OnCastChargeSkill gives the input back.
    InitialTutorialBossController::HandleInput() = false;
    SmallObjectiveCompleted();
    if (IngameTutorialGoToPositionTrigger* place = PositionChargeTrigger.Get()) place->Disarm();
    DestroyChargeMarker();
    _cageChargeTrackers.clear();
    for (const auto& ref : _cageChargeUnits) {
        Gameplay::Unit::Npc::StationarySkilllessUnit* cage = ref.Get();
        // A cage that has gone still gets an empty entry, which keeps this list in step with
        // _cageChargeUnits; OnChargeCageUnitDeath uses one index for both.
        _cageChargeTrackers.emplace_back(cage != nullptr ? CreatePointer(*cage->GetGameObject(), false) : nullptr);
    }
    StartCoroutine(SetChargeActive());
}

Platform::Task IngameTutorialManager::SetChargeActive() {
    OpenTutorialInstruction("TutorialInitialInstruction10");
    FadeSkillArrow(1.0f);
    if (InGameSkillHandlerTutorial* bar = Bar()) bar->ShowBar(2);
    BreakDialogue();
    // Lets teardown know that the charge is still waiting to be chosen. It comes down in
    // OnSelectChargeSkill or in UnregisterCharge.
    _registeredToPrepareSelection = true;
    Gameplay::Unit::Controllers::InitialTutorialBossController::OnCastSkill().Register({this, &IngameTutorialManager::PrepareSelectChargeSkill});
    FocusOn();
    co_yield Platform::WaitForSeconds{0.2f};
    StartSequence(Step5CSequence);
}

// The charge has been chosen but not aimed. This ends the focus, prepares the paths, marks the
// destination and zooms the camera; OnSelectChargeSkill then fixes the target and starts listening
// for taps on the floor.
void IngameTutorialManager::PrepareSelectChargeSkill(Gameplay::Unit::Skills::IBossSkillComponent*) {
    Gameplay::Unit::Controllers::InitialTutorialBossController::OnCastSkill().Unregister({this, &IngameTutorialManager::PrepareSelectChargeSkill});
    SmallObjectiveCompleted();
    FocusOff();
    FadeSkillArrow(0.0f);
    Gameplay::Unit::Movement::PathfindUtil::SetMaxPassThroughObjects(ChargePassThroughObjects);
    // The raised limit is not this component's own state and would outlast it, so the flag tells
    // UnregisterCharge to put the default back if the script ends before the cages have fallen.
    _passThroughRaised = true;
    IngameTutorialGoToPositionTrigger* destination = PositionChargeDestinationTrigger.Get();
    if (Platform::GameObject* marker = GoToPositionTemplate.Get(); marker != nullptr && destination != nullptr) {
        Platform::GameObject* instance = Platform::Object::Instantiate(marker);
        instance->SetActive(true);
        GoToPositionTemplateInstance = instance;
        MoveMarkerTo(*destination);
        _positionChargeFollower = CreatePointer(*instance, true);
    }
    if (auto* camera = Gameplay::Cameras::CameraFollow::Instance()) camera->SetZoom(1.0f);
    OnSelectChargeSkill();
}

void IngameTutorialManager::OnSelectChargeSkill() {
    StartCoroutine(WaitAndActivateChargeCages());
    // The destination trigger is never armed by this script and only lends its position. While
    // that position is forced, the charge goes there and not to the spot that is tapped.
    if (IngameTutorialGoToPositionTrigger* destination = PositionChargeDestinationTrigger.Get()) {
        Gameplay::Inputs::InitialTutorialInputHandler::HasForcedPosition() = true;
        Gameplay::Inputs::InitialTutorialInputHandler::ForcedPosition() = destination->GetGameObject()->GetTransform().Position();
        _positionForced = true;
    } else {
        Platform::Debug::LogError("IngameTutorialManager: the level has no place to charge to; the charge goes where it is aimed");
    }
    // PrepareSelectChargeSkill has already removed its handler but left the flag up; this is where
    // the flag comes down.
    if (_registeredToPrepareSelection) {
        _registeredToPrepareSelection = false;
        Gameplay::Unit::Controllers::InitialTutorialBossController::OnCastSkill().Unregister({this, &IngameTutorialManager::PrepareSelectChargeSkill});
    }
    RegisterToAimCharge(nullptr);
}

// Makes the caged units live half a second after the charge is chosen. There is no wait inside the
// loops, so the count is complete before another frame can bring a death.
Platform::Task IngameTutorialManager::WaitAndActivateChargeCages() {
    co_yield Platform::WaitForSeconds{0.5f};
    for (const auto& cage : _cageChargeInsideUnits) {
        for (const auto& ref : cage) {
            Gameplay::Unit::Npc::StationarySkilllessUnit* unit = ref.Get();
            if (unit == nullptr) continue;
            ++_chargeUnitsCount;
            MakeLive(*unit);
            unit->BasicComponents.Unit.GetOnDeathCallback().Register({this, &IngameTutorialManager::OnChargeCageUnitDeath});
            _chargeUnitsHeard.emplace_back(unit);
        }
    }
    if (_chargeUnitsCount == 0) {
        Platform::Debug::LogError("IngameTutorialManager: the charge cages hold no units; Bladestorm comes at once");
        // Null stands for no unit: the handler then skips its list work, finds the count at 0 and
        // starts step 6.
        OnChargeCageUnitDeath(nullptr);
    }
}

// Begins, or begins again, the aiming of the charge. It is called directly with null the first
// time and as a handler of OnCastSkill after a cancel; _reaimAsked tells the two apart. The
// argument is not used.
void IngameTutorialManager::RegisterToAimCharge(Gameplay::Unit::Skills::IBossSkillComponent*) {
    using Gameplay::Inputs::InputHandler;
    using Gameplay::Unit::Controllers::InitialTutorialBossController;
    if (_reaimAsked) {
        InitialTutorialBossController::OnCastSkill().Unregister({this, &IngameTutorialManager::RegisterToAimCharge});
        _reaimAsked = false;
    }
    OpenTutorialInstruction("TutorialInitialInstruction11");
    // Registered after the boss's own listeners, so heard before them: the tap that casts gives the
    // boss its input back before the boss reads it.
    InputHandler::OnFloorTapped.Register({this, &IngameTutorialManager::OnAimChargeSkill});
    InputHandler::OnFloorTappedContinuous.Register({this, &IngameTutorialManager::OnAimChargeSkill});
    _aimHeard = true;
    _aimContinuousHeard = true;
    InitialTutorialBossController::OnSkillCanceled().Register({this, &IngameTutorialManager::OnChargeCanceled});
    _cancelHeard = true;
}

// Takes two floor events to cast. The first, a tap or a held touch, only changes the instruction;
// the second casts. The continuous event is dropped after the first, so that a finger kept on the
// floor cannot count as the second.
void IngameTutorialManager::OnAimChargeSkill(Platform::Vector3) {
    if (_aimContinuousHeard) {
        Gameplay::Inputs::InputHandler::OnFloorTappedContinuous.Unregister({this, &IngameTutorialManager::OnAimChargeSkill});
        _aimContinuousHeard = false;
    }
    if (!_registeredToCast) {
        // Not lowered again in this script: after a cancel, the next floor event casts without
        // showing this instruction a second time.
        _registeredToCast = true;
        OpenTutorialInstruction("TutorialInitialInstruction12");
        return;
    }
    OnCastChargeSkill();
}

// Used on a cancel, on the cast and on teardown. Each subscription has its own flag, because the
// continuous one may be gone while the tap is still heard.
void IngameTutorialManager::StopAimingCharge() {
    using Gameplay::Inputs::InputHandler;
    if (_aimHeard) InputHandler::OnFloorTapped.Unregister({this, &IngameTutorialManager::OnAimChargeSkill});
    if (_aimContinuousHeard) InputHandler::OnFloorTappedContinuous.Unregister({this, &IngameTutorialManager::OnAimChargeSkill});
    _aimHeard = false;
    _aimContinuousHeard = false;
    if (_cancelHeard) Gameplay::Unit::Controllers::InitialTutorialBossController::OnSkillCanceled().Unregister({this, &IngameTutorialManager::OnChargeCanceled});
    _cancelHeard = false;
}

void IngameTutorialManager::OnChargeCanceled() {
    CloseTutorialInstruction();
    StopAimingCharge();
    // The next accepted press aims again; the forced place and the first floor event stay.
    Gameplay::Unit::Controllers::InitialTutorialBossController::OnCastSkill().Register({this, &IngameTutorialManager::RegisterToAimCharge});
    // Up only between a cancel and the next accepted press, so that RegisterToAimCharge or
    // teardown removes the extra OnCastSkill handler.
    _reaimAsked = true;
}

void IngameTutorialManager::OnCastChargeSkill() {
    Gameplay::Unit::Controllers::InitialTutorialBossController::HandleInput() = true;
    // The forced place stays for this tap's own listeners: the input handler reported it to every
    // one of them before it is cleared here.
    Gameplay::Inputs::InitialTutorialInputHandler::HasForcedPosition() = false;
    _positionForced = false;
    StopAimingCharge();
    // This time it removes the marker at the destination, since the one at the starting place went
    // on arrival.
    DestroyChargeMarker();
    // The obstacle is lifted out of the way and goes at once, so nothing is left to tween.
    if (Platform::GameObject* obstacles = ChargeObstacles.Get()) Platform::Object::Destroy(obstacles);
    if (Platform::UI::Widget* block = PartialBlockCharge.Get()) {
        FadeWidget(block, 0.0f);
        StartCoroutine(DisableColliderBlock());
    }
}

// Fading changes only the alpha, and the object would stay active while invisible. It is therefore
// switched off as well, 0.2 seconds after the cast.
Platform::Task IngameTutorialManager::DisableColliderBlock() {
    co_yield Platform::WaitForSeconds{0.2f};
    if (Platform::UI::Widget* block = PartialBlockCharge.Get()) block->GetGameObject()->SetActive(false);
}

// Called with the unit that died, or with null when the cages held none. With 6 units on the list
// the first five deaths give the small feedback, and the sixth restores the paths and starts step
// 6.
void IngameTutorialManager::OnChargeCageUnitDeath(Gameplay::Unit::Components::IUnitComponent* unit) {
    if (unit != nullptr) {
        auto heard = std::find_if(_chargeUnitsHeard.begin(), _chargeUnitsHeard.end(),
                                  [unit](const auto& ref) { return ref.Get() != nullptr && &ref->BasicComponents.Unit == unit; });
        // A unit dies once: what it left on the list goes with its first death.
        if (heard == _chargeUnitsHeard.end()) return;
        (*heard)->BasicComponents.Unit.GetOnDeathCallback().Unregister({this, &IngameTutorialManager::OnChargeCageUnitDeath});
        _chargeUnitsHeard.erase(heard);
        --_chargeUnitsCount;
        for (std::size_t i = 0; i < _cageChargeUnits.size(); ++i) {
            Gameplay::Unit::Npc::StationarySkilllessUnit* cage = _cageChargeUnits[i].Get();
            // If the unit that died is a cage itself, its screen pointer goes too; for a unit
            // inside a cage no entry matches and the pointer stays.
            if (cage == nullptr || &cage->BasicComponents.Unit != unit || i >= _cageChargeTrackers.size()) continue;
            RemovePointer(_cageChargeTrackers[i].Get());
            _cageChargeTrackers[i].Reset();
        }
    }
    if (_chargeUnitsCount > 0) {
        SmallObjectiveCompleted();
        return;
    }
    // Keeps the end of the step from running twice, whichever way the count came to 0.
    if (_hasCompletedChargeUnitDeaths) return;
    _hasCompletedChargeUnitDeaths = true;
    Gameplay::Unit::Movement::PathfindUtil::SetMaxPassThroughObjects(Gameplay::Unit::Movement::PathfindUtil::DefaultPassThroughObjects);
    _passThroughRaised = false;
    RemoveAllPointers();
    StartStep6();
}

// Undoes step 5 from wherever it was left. Each part looks at its own flag or list, so it also
// does nothing when the step never began.
void IngameTutorialManager::UnregisterCharge() {
    using Gameplay::Unit::Controllers::InitialTutorialBossController;
    if (_chargeLeverHeard) {
        if (auto* lever = ChargeLeverUnit.Get()) lever->BasicComponents.Unit.GetOnDeathCallback().Unregister({this, &IngameTutorialManager::OnLeverChargeActivate});
        _chargeLeverHeard = false;
    }
    for (const auto& ref : _chargeUnitsHeard) {
        if (auto* unit = ref.Get()) unit->BasicComponents.Unit.GetOnDeathCallback().Unregister({this, &IngameTutorialManager::OnChargeCageUnitDeath});
    }
    _chargeUnitsHeard.clear();
    if (_registeredToPrepareSelection) InitialTutorialBossController::OnCastSkill().Unregister({this, &IngameTutorialManager::PrepareSelectChargeSkill});
    _registeredToPrepareSelection = false;
    if (_reaimAsked) InitialTutorialBossController::OnCastSkill().Unregister({this, &IngameTutorialManager::RegisterToAimCharge});
    _reaimAsked = false;
    StopAimingCharge();
    if (IngameTutorialGoToPositionTrigger* place = PositionChargeTrigger.Get()) place->Disarm();
    // The game's paths and taps are the level's again, however the script ended.
    if (_passThroughRaised && Gameplay::Unit::Movement::PathfindUtil::IsSetUp()) {
        Gameplay::Unit::Movement::PathfindUtil::SetMaxPassThroughObjects(Gameplay::Unit::Movement::PathfindUtil::DefaultPassThroughObjects);
    }
    _passThroughRaised = false;
    if (_positionForced && Gameplay::Inputs::InputHandler::IsSetUp()) Gameplay::Inputs::InitialTutorialInputHandler::HasForcedPosition() = false;
    _positionForced = false;
}

void IngameTutorialManager::StartStep6() {
    _step = 6;
    StartCoroutine(WaitToKillAllUnitsWithBladestorm());
}

// Step 6: a whole wave to be felled with Bladestorm. The step goes on when the skill is cast, not
// when the first enemy falls.
Platform::Task IngameTutorialManager::WaitToKillAllUnitsWithBladestorm() {
    ObjectiveCompleted();
    BreakDialogue();
    co_yield Platform::WaitForSeconds{1.0f};
    StartSequence(Step6Sequence);
    OpenTutorialInstruction("TutorialInitialInstruction13");
    FadeSkillArrow(1.0f);
    if (InGameSkillHandlerTutorial* bar = Bar()) {
        bar->HideBar(2);
        bar->ShowBar(3);
    }
    // Activated before the cast is asked for: the cast starts the polling of the enemy count,
    // which without a wave would read zero and end the step.
    ActivateWave(Step6SpawnsName);
    Gameplay::Unit::Controllers::InitialTutorialBossController::OnCastSkill().Register({this, &IngameTutorialManager::OnCastBladestorm});
    _bladestormAsked = true;
    FocusOn();
}

void IngameTutorialManager::OnCastBladestorm(Gameplay::Unit::Skills::IBossSkillComponent*) {
    Gameplay::Unit::Controllers::InitialTutorialBossController::OnCastSkill().Unregister({this, &IngameTutorialManager::OnCastBladestorm});
    _bladestormAsked = false;
    FocusOff();
    ObjectiveCompleted();
    OpenTutorialInstruction("TutorialInitialInstruction14");
    StartCoroutine(WaitUntilAllHeroesAreDead());
}

// Looks at the enemy count every 0.2 seconds. The loop waits before its first look, which gives
// the wave time to appear. The count is that of the whole unit register, so an enemy from
// elsewhere holds the step back too.
Platform::Task IngameTutorialManager::WaitUntilAllHeroesAreDead() {
    do {
        co_yield Platform::WaitForSeconds{0.2f};
    } while (Gameplay::Unit::UnitRegister::EnemiesCurrentCount() >= 1);
    using Gameplay::Unit::Controllers::InitialTutorialBossController;
    if (auto* boss = InitialTutorialBossController::PlayerControlledBoss()) InitialTutorialBossController::StopBoss(*boss);
    ObjectiveCompleted();
    CloseTutorialInstruction();
    FadeSkillArrow(0.0f);
    Gameplay::Cutscenes::CutsceneHandler* cutscenes = LevelCutscenes();
    if (cutscenes == nullptr) {
        Platform::Debug::LogError("IngameTutorialManager: the level has no cutscenes; the auto-fight step comes at once");
        // Calls the event handler by hand, so that the script goes on by the same path as after a
        // cutscene. _cutsceneHeard is empty here and the handler skips the unsubscribing.
        WaitForCutsceneToEnd(Gameplay::Cutscenes::CutsceneStage::Finished);
        co_return;
    }
    // Subscribed before the cutscene is started, so that its end is heard even if it is reported
    // during the call. If it does not play, the direct call below also removes this subscription.
    cutscenes->onCutsceneEvent.Register({this, &IngameTutorialManager::WaitForCutsceneToEnd});
    _cutsceneHeard = cutscenes;
    if (!cutscenes->PlayCutscene(1)) {
        Platform::Debug::LogError("IngameTutorialManager: the level's middle cutscene did not play; the auto-fight step comes at once");
        WaitForCutsceneToEnd(Gameplay::Cutscenes::CutsceneStage::Finished);
    }
}

// Hears every stage of the cutscene and acts on the last alone. It then returns to the gameplay
// state, puts the boss back at its spawn point and leads into the auto-fight stretch.
void IngameTutorialManager::WaitForCutsceneToEnd(Gameplay::Cutscenes::CutsceneStage stage) {
    if (stage != Gameplay::Cutscenes::CutsceneStage::Finished) return;
    Gameplay::Cutscenes::ICutsceneServices::Current().OpenDefaultGameplayState();
    using Gameplay::Unit::Controllers::InitialTutorialBossController;
    // Stays off until BossToggledAutoFight, so the boss waits at its spawn point for the player to
    // find the switch.
    InitialTutorialBossController::HandleInput() = false;
    if (Gameplay::Cutscenes::CutsceneHandler* cutscenes = _cutsceneHeard.Get()) {
        cutscenes->onCutsceneEvent.Unregister({this, &IngameTutorialManager::WaitForCutsceneToEnd});
    }
    _cutsceneHeard.Reset();
    ObjectiveCompleted();
    Gameplay::Level::LevelConfig* config = Level::InitialTutorialSceneConfig::LevelConfig().Get();
    Gameplay::Level::BossSpawnPoint* spawner = config != nullptr ? config->BossSpawner.Get() : nullptr;
    if (auto* boss = InitialTutorialBossController::PlayerControlledBoss(); boss != nullptr && spawner != nullptr) {
        // Stopped before it is moved, so that a walk or skill still under way does not carry it
        // off from the spawn point.
        InitialTutorialBossController::StopBoss(*boss);
        Platform::Transform& at = boss->GetGameObject()->GetTransform();
        at.SetPosition(spawner->GetGameObject()->GetTransform().Position());
        at.SetRotation(spawner->GetGameObject()->GetTransform().Rotation());
    }
    if (InGameSkillHandlerTutorial* bar = Bar()) bar->ShowBar(-1);
    _step = 7;
    StartCoroutine(StartAutoFightStep());
}

Platform::Task IngameTutorialManager::StartAutoFightStep() {
    co_yield Platform::WaitForSeconds{1.0f};
    if (Corvane::UI::CVUIAnimation* hint = AutoFightAnimation.Get()) hint->StartAnimation(false);
    FadeWidget(AutoFightArrow.Get(), 1.0f);
    OpenTutorialInstruction("TutorialInitialInstruction15");
    // The event carries no value: the switch being used is the goal, and its new position is not
    // looked at.
    Gameplay::Unit::Controllers::InitialTutorialBossController::OnToggleAutoFight().Register({this, &IngameTutorialManager::BossToggledAutoFight});
    _autoFightAsked = true;
    FocusOn();
}

void IngameTutorialManager::BossToggledAutoFight() {
    using Gameplay::Unit::Controllers::InitialTutorialBossController;
    // Input comes back before anything else, ending the hold that began with the cutscene.
    InitialTutorialBossController::HandleInput() = true;
    InitialTutorialBossController::OnToggleAutoFight().Unregister({this, &IngameTutorialManager::BossToggledAutoFight});
    _autoFightAsked = false;
    FadeWidget(AutoFightArrow.Get(), 0.0f);
    FocusOff();
    StartAutoFightWaitingStep();
}

void IngameTutorialManager::StartAutoFightWaitingStep() {
    // The wave has to be active before the polling coroutine starts, because that one takes its
    // first look 0.2 seconds later and would end the stretch if it saw no enemy.
    ActivateWave(Step7AutoFightSpawnsName);
    CloseTutorialInstruction();
    if (Corvane::UI::CVUIAnimation* description = AutoFightDescriptionAnimation.Get()) description->StartAnimation(false);
    StartCoroutine(WaitUntilAllHeroesAreDeadAutoFight());
}

// The same polling as in WaitUntilAllHeroesAreDead, but it leads to the final step without a
// cutscene.
Platform::Task IngameTutorialManager::WaitUntilAllHeroesAreDeadAutoFight() {
    do {
        co_yield Platform::WaitForSeconds{0.2f};
    } while (Gameplay::Unit::UnitRegister::EnemiesCurrentCount() >= 1);
    ObjectiveCompleted();
    if (Corvane::UI::CVUIAnimation* description = AutoFightDescriptionAnimation.Get()) description->StartAnimation(true);
    StartCoroutine(StartFinalStep());
}

Platform::Task IngameTutorialManager::StartFinalStep() {
    // Despite its name the flag works as a one-time guard. It is set before the first wait, so a
    // second start during that second returns at once.
    if (_countTime) co_return;
    _countTime = true;
    co_yield Platform::WaitForSeconds{1.0f};
    ActivateWave(Step7SpawnsName);
    OpenTutorialInstruction("TutorialInitialInstruction16");
    if (InGameSkillHandlerTutorial* bar = Bar()) bar->ShowBar(4);
    if (Gameplay::Level::LevelConfig* config = Level::InitialTutorialSceneConfig::LevelConfig().Get()) {
        // The ramp is set up only here, so the earlier steps of the script run without it.
        Gameplay::Level::UnitLevelController::SetupDifficultyRamp(config->DifficultyRamp);
    }
    using Gameplay::Unit::Controllers::InitialTutorialBossController;
    // Subscribed before the boss can be hurt again, so that the very first blow that could fell it
    // is already heard.
    InitialTutorialBossController::OnPlayerControlledDie().Register({this, &IngameTutorialManager::OnBossDeath});
    _bossDeathHeard = true;
    if (auto* boss = InitialTutorialBossController::PlayerControlledBoss()) boss->AddFlag(Gameplay::Unit::EntityContraint::CanTakeDamage);
    StartCoroutine(WaitAndFireEvents());
    StartCoroutine(CloseHint());
}

Platform::Task IngameTutorialManager::WaitAndFireEvents() {
    co_yield Platform::WaitForSeconds{0.3f};
    // Spawn triggers the boss already stands in fire for it now.
    Gameplay::Level::SpawnPointTriggerController::RefireTriggers();
}

// The final step opens no other instruction, so after 10 seconds the one being closed is still the
// one it opened.
Platform::Task IngameTutorialManager::CloseHint() {
    co_yield Platform::WaitForSeconds{10.0f};
    CloseTutorialInstruction();
}

// The script itself goes no further than this cutscene; the tutorial is recorded through
// FinishTutorial. The subscription stays until OnDestroy.
void IngameTutorialManager::OnBossDeath() { PlayLevelCutscene(2); }

void IngameTutorialManager::PlayLevelCutscene(int index) {
    Gameplay::Cutscenes::CutsceneHandler* cutscenes = LevelCutscenes();
    if (cutscenes == nullptr || !cutscenes->PlayCutscene(index)) {
        Platform::Debug::LogError("IngameTutorialManager: the level's cutscene " + std::to_string(index) + " did not play");
    }
}

// The wave is the first child of the named holder, not the holder itself. Further children are
// left as they are, and a holder that is missing or empty is only logged.
void IngameTutorialManager::ActivateWave(const char* holderName) {
    Platform::GameObject* holder = Platform::GameObject::Find(holderName);
    Platform::Transform* first = holder != nullptr && holder->GetTransform().ChildCount() > 0 ? holder->GetTransform().GetChild(0) : nullptr;
    if (first == nullptr) {
        Platform::Debug::LogError(std::string("IngameTutorialManager: the level has no wave under \"") + holderName + "\"");
        return;
    }
    first->GetGameObject()->SetActive(true);
}

// Looked up in the scene at each call and not kept; null means the level has none, and both
// callers handle that.
Gameplay::Cutscenes::CutsceneHandler* IngameTutorialManager::LevelCutscenes() {
    return Platform::Object::FindObjectOfType<Gameplay::Cutscenes::CutsceneHandler>();
}

// Accepts null, so optional references can be passed straight in. Unlike Focus it keeps no handle
// to the tween, which is only linked to the widget and cannot be stopped from here.
void IngameTutorialManager::FadeWidget(Platform::UI::Widget* widget, float alpha) {
    if (widget == nullptr) return;
    Platform::ObjectRef<Platform::UI::Widget> ref(widget);
    Tweens::To([ref] { return ref ? ref->Alpha() : 0.0f; },
               [ref](float a) {
                   if (Platform::UI::Widget* w = ref.Get()) w->SetAlpha(a);
               },
               alpha, FocusSeconds)
        .SetLink(widget);
}

// The bar the level brought with this script, found in the scene.
InGameSkillHandlerTutorial* IngameTutorialManager::Bar() { return InGameSkillHandlerTutorial::InScene(); }

// Null when the entity has no unit component; callers test the result or compare it with a unit
// known not to be null.
Gameplay::Unit::Components::IUnitComponent* IngameTutorialManager::UnitOf(Gameplay::Unit::Entity& entity) {
    return entity.GetEntityComponent<Gameplay::Unit::Components::IUnitComponent>(Gameplay::Unit::EntityComponentIds::UnitComponent);
}

// Heroes are listed when they spawn but heard only from the cast on, so this may meet an entity
// whose handler was never added, and Unregister has to accept that.
void IngameTutorialManager::UnregisterCage() {
    for (const auto& ref : _cageEntities) {
        Gameplay::Unit::Entity* entity = ref.Get();
        if (Gameplay::Unit::Components::IUnitComponent* unit = entity != nullptr ? UnitOf(*entity) : nullptr) {
            unit->GetOnDeathCallback().Unregister({this, &IngameTutorialManager::OnHeroicLeapCageUnitDeath});
        }
    }
    _cageEntities.clear();
}

// The same tween as in FadeWidget, on the one arrow that the leap, Blood Thirst, the charge and
// Bladestorm share.
void IngameTutorialManager::FadeSkillArrow(float alpha) {
    Platform::UI::Widget* arrow = SkillTutorialArrow.Get();
    if (arrow == nullptr) return;
    Platform::ObjectRef<Platform::UI::Widget> ref(arrow);
    Tweens::To([ref] { return ref ? ref->Alpha() : 0.0f; },
               [ref](float a) {
                   if (Platform::UI::Widget* w = ref.Get()) w->SetAlpha(a);
               },
               alpha, FocusSeconds)
        .SetLink(arrow);
}

// Being on _dummiesHeard marks a dummy that has been woken and not yet felled:
// ActivateAutoAttackUnit adds it and its first death takes it off.
bool IngameTutorialManager::IsHeard(const Gameplay::Unit::Npc::StationarySkilllessUnit& dummy) const {
    return std::any_of(_dummiesHeard.begin(), _dummiesHeard.end(), [&dummy](const auto& heard) { return heard.Get() == &dummy; });
}

void IngameTutorialManager::UnregisterDummies() {
    for (const auto& heard : _dummiesHeard) {
        if (auto* dummy = heard.Get()) dummy->BasicComponents.Unit.GetOnDeathCallback().Unregister({this, &IngameTutorialManager::OnAutoAttackUnitDeath});
    }
    _dummiesHeard.clear();
}

void IngameTutorialManager::BreakDialogue() {
    if (auto* bubbles = Followers::Dialogue::DialogueFollowerHandler::Instance()) {
        // The sequence is broken before the bubbles are cleared, so that it cannot follow up with
        // another line after the clearing.
        bubbles->BreakSequence();
        bubbles->RemoveAllFollowers(true);
    }
}

// Dummies, levers and caged units stand in the level from the start and take part only once they
// are handed to this controller. Without one the unit stays as it was and the step waiting for its
// death does not go on.
void IngameTutorialManager::MakeLive(Gameplay::Unit::Npc::StationarySkilllessUnit& unit) {
    if (auto* controller = Gameplay::Unit::Npc::StationarySkillesController::Instance()) {
        controller->AddEntity(unit);
        return;
    }
    Platform::Debug::LogError("IngameTutorialManager: the level has no controller for its stationary units");
}

// Puts a copy of the arrow above the unit, at the template's own height: a unit at (3, 0, 5) and a
// template at height 2 give (3, 2, 5). Parenting it to the unit is what lets DestroyArrowOver find
// it later. Returns null if the level has no template.
Platform::GameObject* IngameTutorialManager::SetArrowOver(Platform::GameObject& unit) {
    Platform::GameObject* arrow = ArrowOverUnitTemplate.Get();
    if (arrow == nullptr) return nullptr;
    Platform::GameObject* instance = Platform::Object::Instantiate(arrow);
    instance->SetActive(true);
    Platform::Vector3 at = unit.GetTransform().Position();
    at.y = arrow->GetTransform().Position().y;
    instance->GetTransform().SetPosition(at);
    instance->GetTransform().SetParent(&unit.GetTransform(), true);
    return instance;
}

// Finds the arrow by its ArrowGizmo, inactive ones included, so the template has to carry that
// component. It removes one arrow per call.
void IngameTutorialManager::DestroyArrowOver(Platform::GameObject& unit) {
    if (auto* arrow = unit.GetComponentInChildren<Gameplay::Gizmos::ArrowGizmo>(true)) Platform::Object::Destroy(arrow->GetGameObject());
}

Followers::UIFollowTargetEnhanced* IngameTutorialManager::CreatePointer(Platform::GameObject& target, bool startHidden) {
    // The screen pointers need the level's pointer handler; a level without one shows none.
    auto* pointers = Gameplay::Level::LevelConditionTrackerHandler::Instance();
    // Callers may get null and store it as it is: the handles read as empty, and RemovePointer
    // accepts null.
    if (pointers == nullptr) return nullptr;
    return pointers->CreateFollower(&target, Platform::Vector3(), TrackingArrowTemplate.Get(), startHidden);
}

void IngameTutorialManager::RemovePointer(Followers::UIFollowTargetEnhanced* pointer) {
    if (pointer == nullptr) return;
    if (auto* pointers = Gameplay::Level::LevelConditionTrackerHandler::Instance()) pointers->RemoveFollower(pointer, -1, true);
}

// Clears the handler's whole list, not just the pointers a step made itself, so a step that still
// needs one has to create it afterwards.
void IngameTutorialManager::RemoveAllPointers() {
    if (auto* pointers = Gameplay::Level::LevelConditionTrackerHandler::Instance()) pointers->RemoveAllFollowers(true);
}

}  // namespace Corvane::Tutorials
