#pragma once

#include <string>
#include <vector>

#include "level/presentation/followers/UIFollowTargetEnhanced.h"
#include "level/presentation/followers/dialogue/DialogueSequenceHandler.h"
#include "platform/animation/Animator.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskHandle.h"
#include "platform/tween/TweenHandle.h"
#include "tutorial/first_level/IngameTutorialGoToPositionTrigger.h"
#include "level/flow/SpawnPoint.h"
#include "level/flow/spawn/SerialSpawnPoint.h"
#include "units/core/entities/DamageResult.h"
#include "units/npc/archetypes/StationarySkilllessUnit.h"
#include "level/presentation/cutscenes/CutsceneStage.h"

namespace Platform::UI {
class Label;
class Widget;
}  // namespace Platform::UI
namespace Corvane::UI {
class CVUIAnimation;
}
namespace Corvane::App {
class GameManager;
}

namespace Corvane::Gameplay::Unit::Components {
class IUnitComponent;
}

namespace Corvane::Gameplay::Unit::Skills {
class IBossSkillComponent;
}
namespace Corvane::Gameplay::Cutscenes {
class CutsceneHandler;
}

namespace Corvane::Tutorials {

class InGameSkillHandlerTutorial;

// The script of the first level: what every step of the guided battle uses. The instruction box shows
// one line of the main text table at a time (a new one closes the open box first, and only the newest
// of two asked for within its closing shows); the focus dims the screen and slows the game to a fifth
// while the player is to press a skill or the auto-fight toggle, and the press takes it off again. The
// tutorial starts when the level does (at once when it already plays), with its start events.
//
// The slow motion writes the engine's time scale from an unscaled tween. Whatever the script is doing
// when the component goes (the level scene unloads, or the tutorial ends in focus), the game's time
// runs at its normal pace again and no tween or task of the script is left to write into it.
class IngameTutorialManager : public Platform::Component {
public:
    static constexpr float FocusAlpha = 0.7f;
    static constexpr float FocusTimeScale = 0.2f;
    static constexpr float FocusSeconds = 0.2f;
    static constexpr float InstructionSeconds = 0.2f;
    static constexpr const char* AutoFightKey = "autoFight";

    Platform::ObjectRef<Platform::UI::Widget> SkillTutorialArrow;
    Platform::ObjectRef<Corvane::UI::CVUIAnimation> InstructionAnimation;
    Platform::ObjectRef<Platform::UI::Label> InstructionLabel;
    Platform::ObjectRef<Platform::UI::Widget> BlackFade;

    // The level's pieces the steps use, authored with the level.
    Platform::ObjectRef<IngameTutorialGoToPositionTrigger> Position01Trigger;
    Platform::ObjectRef<IngameTutorialGoToPositionTrigger> Position02Trigger;
    Platform::ObjectRef<IngameTutorialGoToPositionTrigger> Position03Trigger;
    // The ground marker of a place the boss must reach, and the arrow set over a unit to attack.
    Platform::ObjectRef<Platform::GameObject> GoToPositionTemplate;
    Platform::ObjectRef<Platform::GameObject> ArrowOverUnitTemplate;
    // The screen pointer shown for a target; the level's pointer handler's own when not set.
    Platform::ObjectRef<Platform::GameObject> TrackingArrowTemplate;
    // The first steps' sounds play at the cage, whatever they mark.
    Platform::ObjectRef<Platform::GameObject> HeroicLeapCage;
    std::vector<Platform::ObjectRef<Gameplay::Unit::Npc::StationarySkilllessUnit>> DummyDolls;
    Platform::ObjectRef<Gameplay::Unit::Npc::StationarySkilllessUnit> LeverUnit;
    Platform::ObjectRef<Platform::Animator> HeroicLeapCageModelAnimator;
    Platform::ObjectRef<Platform::GameObject> CageChains;
    Platform::ObjectRef<Gameplay::Level::SerialSpawnPoint> BuffKillWarriorSpawnPoint;
    std::vector<Platform::ObjectRef<Gameplay::Level::SerialSpawnPoint>> BuffKillPriestsSpawnPoints;
    // The charge: its lever, three cages (each with the units carried down with it), the place the
    // boss charges from and the one it charges to, and what stands in the charge's way.
    Platform::ObjectRef<Gameplay::Unit::Npc::StationarySkilllessUnit> ChargeLeverUnit;
    Platform::ObjectRef<Platform::GameObject> ChargeCage01;
    Platform::ObjectRef<Platform::GameObject> ChargeCage02;
    Platform::ObjectRef<Platform::GameObject> ChargeCage03;
    Platform::ObjectRef<Platform::GameObject> ChargeCage01UnitsHolder;
    Platform::ObjectRef<Platform::GameObject> ChargeCage02UnitsHolder;
    Platform::ObjectRef<Platform::GameObject> ChargeCage03UnitsHolder;
    Platform::ObjectRef<IngameTutorialGoToPositionTrigger> PositionChargeTrigger;
    Platform::ObjectRef<IngameTutorialGoToPositionTrigger> PositionChargeDestinationTrigger;
    Platform::ObjectRef<Platform::GameObject> ChargeObstacles;
    Platform::ObjectRef<Platform::UI::Widget> PartialBlockCharge;
    // The auto-fight hint of the last steps.
    Platform::ObjectRef<Corvane::UI::CVUIAnimation> AutoFightAnimation;
    Platform::ObjectRef<Platform::UI::Widget> AutoFightArrow;
    Platform::ObjectRef<Corvane::UI::CVUIAnimation> AutoFightDescriptionAnimation;
    // The steps' speech bubbles, each started by the step that names it.
    Platform::ObjectRef<Followers::Dialogue::DialogueSequenceHandler> Step1Sequence;
    Platform::ObjectRef<Followers::Dialogue::DialogueSequenceHandler> Step2Sequence;
    Platform::ObjectRef<Followers::Dialogue::DialogueSequenceHandler> Step3ASequence;
    Platform::ObjectRef<Followers::Dialogue::DialogueSequenceHandler> Step3BSequence;
    Platform::ObjectRef<Followers::Dialogue::DialogueSequenceHandler> Step3CSequence;
    Platform::ObjectRef<Followers::Dialogue::DialogueSequenceHandler> Step4ASequence;
    Platform::ObjectRef<Followers::Dialogue::DialogueSequenceHandler> Step4BSequence;
    Platform::ObjectRef<Followers::Dialogue::DialogueSequenceHandler> Step4CSequence;
    Platform::ObjectRef<Followers::Dialogue::DialogueSequenceHandler> Step5ASequence;
    Platform::ObjectRef<Followers::Dialogue::DialogueSequenceHandler> Step5BSequence;
    Platform::ObjectRef<Followers::Dialogue::DialogueSequenceHandler> Step5CSequence;
    Platform::ObjectRef<Followers::Dialogue::DialogueSequenceHandler> Step6Sequence;

    static constexpr const char* Step6SpawnsName = "Tutorial-Step-6-Spawns";
    static constexpr const char* Step7AutoFightSpawnsName = "Tutorial-Step-7-AutoFight-Spawns";
    static constexpr const char* Step7SpawnsName = "Tutorial-Step-7-Spawns";
    // Paths may cross any number of objects while the charge runs through the cages.
    static constexpr float ChargePassThroughObjects = 100000.0f;

    static constexpr const char* GroundArrowSound = "Ground-Arrow-Appear";

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void RemapReferences(const Platform::CloneMap& map) override;

    // The instruction box: a key of the main text table (a key the table lacks shows its default text).
    void OpenTutorialInstruction(const std::string& key);
    void CloseTutorialInstruction();
    bool InstructionsOpen() const { return _instructionsOpen; }

    void FocusOn();
    void FocusOff();

    // The success feedback at the player's boss: a small objective's, and a step's.
    static constexpr const char* SmallObjectiveSound = "Overhead-Arrow-Appear";
    static constexpr int SmallObjectiveEffect = 10012;
    static constexpr const char* ObjectiveSound = "Major-Objective-Completed";
    static constexpr int ObjectiveEffect = 10013;
    void SmallObjectiveCompleted();
    void ObjectiveCompleted();

    // The end, from the tutorial failure screen's release: the tutorial's player handler goes, the real
    // one comes back, "finish_initial_tutorial" records the tutorial and, once answered without error,
    // the player has finished it, every configuration asset is cached and boss selection opens. Once.
    void FinishTutorial();
    // What the answer does; the script may be gone by then.
    static void OnTutorialRecorded();
    // Every speech bubble at once.
    static void UnloadResources();

    bool Started() const { return _started; }
    // The chain's progress: the step whose work is under way (0 before the first), and the key of the
    // instruction shown last (empty before the first and once the box closed).
    int Step() const { return _step; }
    const std::string& InstructionKey() const { return _instructionKey; }
    const Platform::GameObject* GroundMarker() const { return GoToPositionTemplateInstance.Get(); }
    int DummiesStanding() const { return _autoAttackUnitsCount; }
    int CageUnitsStanding() const { return _heroicLeapUnitsCount; }
    int BuffKillUnitsStanding() const { return _buffKillUnitCount; }
    int BuffWarriorHits() const { return _buffWarriorTakeDamageCount; }
    bool AsksForBloodThirst() const { return _bloodThirstAsked; }
    const std::vector<Platform::ObjectRef<Gameplay::Unit::Entity>>& BuffKillUnits() const { return _buffUnits; }
    bool WaitsForTheLevel() const { return _listeningForStart; }
    int ChargeUnitsStanding() const { return _chargeUnitsCount; }
    const std::vector<Platform::ObjectRef<Gameplay::Unit::Npc::StationarySkilllessUnit>>& ChargeCageUnits() const { return _cageChargeUnits; }
    // Charge has been pressed and the first floor event of its aim has come.
    bool ChargeAimed() const { return _registeredToCast; }
    bool AsksForCharge() const { return _registeredToPrepareSelection; }
    bool AimsCharge() const { return _aimHeard; }
    bool AsksForBladestorm() const { return _bladestormAsked; }
    bool AsksForAutoFight() const { return _autoFightAsked; }
    bool FinalWaveStarted() const { return _countTime; }
    float TutorialTotalTime() const { return _tutorialTotalTime; }

private:
    void StartTutorial();
    Platform::Task OpenInstruction(std::string text);
    Platform::Task CloseInstruction();
    void StopInstructionTasks();
    void Focus(float alpha, float timeScale);
    static void Feedback(const char* sound, int effect);
    Platform::Task TutorialFinish();

    // Step 1: three places.
    Platform::Task WaitForPosition01();
    void Position01Callback();
    void Position02Callback();
    void Position03Callback();
    void MoveMarkerTo(IngameTutorialGoToPositionTrigger& trigger);
    void PlayAtTheCage(const char* sound);
    // Step 2: the training dummies.
    void StartStep2();
    Platform::Task ActivateAutoAttackUnit();
    void OnAutoAttackUnitDeath(Gameplay::Unit::Components::IUnitComponent* unit);
    // Step 3: the lever and Heroic Leap.
    void StartStep3();
    Platform::Task WaitForLeverActivation();
    void OnLeverDeath(Gameplay::Unit::Components::IUnitComponent* unit);
    Platform::Task WaitToCastHeroicLeapOnPlayers();
    void OnSelectHeroicLeapSkill(Gameplay::Unit::Skills::IBossSkillComponent* skill);
    void OnHeroicLeapCageUnitDeath(Gameplay::Unit::Components::IUnitComponent* unit);
    Platform::Task WaitForHeroicLeapCageDeathAnimation();
    // Step 4: the warrior, the priests that come to heal it, and Blood Thirst.
    void StartStep4();
    Platform::Task WaitForBuffKill();
    void OnBuffKillWarriorOnUnitSpawn(Gameplay::Level::SpawnPoint* point, Gameplay::Unit::IEntity* unit);
    void OnBuffKillWarriorTakeDamage(Gameplay::Unit::Components::AliveEntityComponent* alive, Gameplay::Unit::Components::CombatantComponent* attacker,
                                     Gameplay::Unit::DamageResult result);
    void OnBuffKillPriestOnUnitSpawn(Gameplay::Level::SpawnPoint* point, Gameplay::Unit::IEntity* unit);
    void OnBuffKillPriestTakeDamage(Gameplay::Unit::Components::AliveEntityComponent* alive, Gameplay::Unit::Components::CombatantComponent* attacker,
                                    Gameplay::Unit::DamageResult result);
    void OnSelectBloodThirstSkill(Gameplay::Unit::Skills::IBossSkillComponent* skill);
    void OnBuffKillUnitDeath(Gameplay::Unit::Components::IUnitComponent* unit);
    void HearBuffKillUnit(Gameplay::Unit::Entity& entity, bool warrior);
    void LeaveBuffKillUnit(Gameplay::Unit::Entity& entity);
    void UnregisterBuffKill();
    void EndBloodThirstAsk();
    // Step 4's two turns of the conversation: each breaks the running dialogue, waits 0.4 s, then
    // starts its sequence (if it is still there).
    Platform::Task StartSequence4B();
    Platform::Task StartSequence4C();
    Platform::Task StartSequenceAfter(float seconds, Platform::ObjectRef<Followers::Dialogue::DialogueSequenceHandler> sequence);
    static void StartSequence(const Platform::ObjectRef<Followers::Dialogue::DialogueSequenceHandler>& sequence);
    // Step 5: the charge lever, the cages and Charge.
    void StartStep5();
    Platform::Task WaitForChargeLeverActivation();
    void OnLeverChargeActivate(Gameplay::Unit::Components::IUnitComponent* unit);
    Platform::Task StartChargeCageSpawn();
    Platform::Task SpawnChargeCage(Platform::ObjectRef<Platform::GameObject> cage, Platform::ObjectRef<Platform::GameObject> unitsHolder);
    Platform::Task WaitForPositionCharge();
    void PositionChargeCallback();
    Platform::Task SetChargeActive();
    void PrepareSelectChargeSkill(Gameplay::Unit::Skills::IBossSkillComponent* skill);
    void OnSelectChargeSkill();
    Platform::Task WaitAndActivateChargeCages();
    void RegisterToAimCharge(Gameplay::Unit::Skills::IBossSkillComponent* skill);
    void OnAimChargeSkill(Platform::Vector3 position);
    void OnChargeCanceled();
    void OnCastChargeSkill();
    void StopAimingCharge();
    Platform::Task DisableColliderBlock();
    void OnChargeCageUnitDeath(Gameplay::Unit::Components::IUnitComponent* unit);
    void UnregisterCharge();
    void DestroyChargeMarker();
    // Step 6: Bladestorm and the middle cutscene.
    void StartStep6();
    Platform::Task WaitToKillAllUnitsWithBladestorm();
    void OnCastBladestorm(Gameplay::Unit::Skills::IBossSkillComponent* skill);
    Platform::Task WaitUntilAllHeroesAreDead();
    void WaitForCutsceneToEnd(Gameplay::Cutscenes::CutsceneStage stage);
    // Step 7: auto fight, the last wave and the boss's end.
    Platform::Task StartAutoFightStep();
    void BossToggledAutoFight();
    void StartAutoFightWaitingStep();
    Platform::Task WaitUntilAllHeroesAreDeadAutoFight();
    Platform::Task StartFinalStep();
    Platform::Task WaitAndFireEvents();
    Platform::Task CloseHint();
    void OnBossDeath();
    void ActivateWave(const char* holderName);
    static Gameplay::Cutscenes::CutsceneHandler* LevelCutscenes();
    void PlayLevelCutscene(int index);
    static void FadeWidget(Platform::UI::Widget* widget, float alpha);
    static InGameSkillHandlerTutorial* Bar();
    void UnregisterCage();
    static Gameplay::Unit::Components::IUnitComponent* UnitOf(Gameplay::Unit::Entity& entity);
    static void Trigger(Platform::Animator* animator, const char* trigger);
    void FadeSkillArrow(float alpha);
    void UnregisterDummies();
    bool IsHeard(const Gameplay::Unit::Npc::StationarySkilllessUnit& dummy) const;

    void BreakDialogue();
    void MakeLive(Gameplay::Unit::Npc::StationarySkilllessUnit& unit);
    Platform::GameObject* SetArrowOver(Platform::GameObject& unit);
    static void DestroyArrowOver(Platform::GameObject& unit);
    Followers::UIFollowTargetEnhanced* CreatePointer(Platform::GameObject& target, bool startHidden);
    void RemovePointer(Followers::UIFollowTargetEnhanced* pointer);
    static void RemoveAllPointers();

    Platform::ObjectRef<App::GameManager> _gameManager;
    bool _listeningForStart = false;
    bool _started = false;
    bool _tutorialFinished = false;
    bool _instructionsOpen = false;
    Platform::TaskHandle _instructionsOpenTask{};
    Platform::TaskHandle _instructionsCloseTask{};
    Platform::Tweening::TweenHandle _blackFadeTweener;
    Platform::Tweening::TweenHandle _timeScaleTweener;
    // The pace the last ramp reached; none has run before the level's first focus.
    float _timeScaleLocal = 0.0f;
    bool _timeScaleTouched = false;
    float _tutorialTotalTime = 0.0f;
    int _step = 0;
    std::string _instructionKey;
    Platform::ObjectRef<Platform::GameObject> GoToPositionTemplateInstance;
    std::vector<Platform::ObjectRef<Followers::UIFollowTargetEnhanced>> _basicAttackTrackers;
    // The dummies whose deaths it listens to, so that it leaves every list it is on when it goes.
    std::vector<Platform::ObjectRef<Gameplay::Unit::Npc::StationarySkilllessUnit>> _dummiesHeard;
    int _autoAttackUnitsCount = 0;
    bool _leverHeard = false;
    bool _heroicLeapAsked = false;
    int _heroicLeapUnitsCount = 0;
    // The cage's units, its captured heroes among them, each heard until its own death.
    std::vector<Platform::ObjectRef<Gameplay::Unit::Entity>> _cageEntities;
    Platform::ObjectRef<Platform::GameObject> _heroicLeapCageArrow;
    int _buffKillUnitCount = 0;
    int _buffWarriorTakeDamageCount = 0;
    int _buffPriestTakeDamageCount = 0;
    bool _bloodThirstAsked = false;
    // The spawn points heard, and the step's units each heard until its own death (a pooled hero
    // comes back in later waves and must not find the step's handlers on it).
    std::vector<Platform::ObjectRef<Gameplay::Level::SpawnPoint>> _buffPointsHeard;
    std::vector<Platform::ObjectRef<Gameplay::Unit::Entity>> _buffUnits;
    Platform::ObjectRef<Gameplay::Unit::Entity> _buffWarrior;
    bool _chargeLeverHeard = false;
    Platform::ObjectRef<Platform::GameObject> _chargeLeverArrow;
    std::vector<Platform::ObjectRef<Gameplay::Unit::Npc::StationarySkilllessUnit>> _cageChargeUnits;
    std::vector<std::vector<Platform::ObjectRef<Gameplay::Unit::Npc::StationarySkilllessUnit>>> _cageChargeInsideUnits;
    std::vector<Platform::ObjectRef<Followers::UIFollowTargetEnhanced>> _cageChargeTrackers;
    // The cage units whose deaths it listens to, so that it leaves each list when it goes.
    std::vector<Platform::ObjectRef<Gameplay::Unit::Npc::StationarySkilllessUnit>> _chargeUnitsHeard;
    int _chargeUnitsCount = 0;
    bool _hasCompletedChargeUnitDeaths = false;
    Platform::ObjectRef<Followers::UIFollowTargetEnhanced> _positionChargeFollower;
    bool _registeredToPrepareSelection = false;
    bool _registeredToCast = false;
    bool _aimHeard = false;
    bool _aimContinuousHeard = false;
    bool _cancelHeard = false;
    bool _reaimAsked = false;
    // Set from the press of Charge until the cages are down: what the game's paths and taps are
    // given back when the script goes earlier.
    bool _passThroughRaised = false;
    bool _positionForced = false;
    bool _bladestormAsked = false;
    Platform::ObjectRef<Gameplay::Cutscenes::CutsceneHandler> _cutsceneHeard;
    bool _autoFightAsked = false;
    bool _bossDeathHeard = false;
    bool _countTime = false;
};

}  // namespace Corvane::Tutorials
