#include "tutorial/first_level/IngameTutorialManager.h"

#include "app/GameManager.h"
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
#include "player/platform/CVAnalytics.h"
#include "ui/CVUIAnimation.h"
#include "units/boss/controllers/Boss.h"
#include "units/boss/controllers/InitialTutorialBossController.h"

namespace Corvane::Tutorials {

namespace {
using Platform::Tweening::Tweens;
constexpr const char* VersionId = "InGame_v2";
}  // namespace

void IngameTutorialManager::Awake() {
    if (Platform::UI::Widget* fade = BlackFade.Get()) fade->SetAlpha(0.0f);
    // The level starts with auto fight off; the last step asks for it.
    Platform::PlayerPrefs::SetInt(AutoFightKey, 0);
}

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

void IngameTutorialManager::StartTutorial() {
    if (_listeningForStart) {
        if (App::GameManager* manager = _gameManager.Get()) manager->onLevelStarted.Unregister({this, &IngameTutorialManager::StartTutorial});
        _listeningForStart = false;
    }
    if (_started) return;
    _started = true;
    using Analytics::CVAnalytics;
    CVAnalytics::CustomEvent("Tutorial - General", "Started", VersionId, Analytics::CVAnalyticsEventType::Design, true);
    CVAnalytics::CustomEvent(std::string("Tutorial - ") + VersionId, "Started", 1.0f, Analytics::CVAnalyticsEventType::Design, true);
    _tutorialTotalTime = Platform::Time::time();
}

void IngameTutorialManager::OnDestroy() {
    if (_listeningForStart) {
        if (App::GameManager* manager = _gameManager.Get()) manager->onLevelStarted.Unregister({this, &IngameTutorialManager::StartTutorial});
        _listeningForStart = false;
    }
    _blackFadeTweener.Kill();
    _timeScaleTweener.Kill();
    // A tutorial that goes in focus leaves the game at its normal pace.
    if (_timeScaleTouched) Platform::Time::timeScale = 1.0f;
}

void IngameTutorialManager::RemapReferences(const Platform::CloneMap& map) {
    SkillTutorialArrow = map.Map(SkillTutorialArrow);
    InstructionAnimation = map.Map(InstructionAnimation);
    InstructionLabel = map.Map(InstructionLabel);
    BlackFade = map.Map(BlackFade);
}

void IngameTutorialManager::StopInstructionTasks() {
    for (Platform::TaskHandle* task : {&_instructionsCloseTask, &_instructionsOpenTask}) {
        if (!task->IsNone() && task->IsRunning()) StopCoroutine(*task);
        *task = {};
    }
}

void IngameTutorialManager::OpenTutorialInstruction(const std::string& key) {
    StopInstructionTasks();
    _instructionsOpenTask = StartCoroutine(OpenInstruction(Localization::LocalizationUtil::GetLocalizedText(key)));
}

void IngameTutorialManager::CloseTutorialInstruction() {
    StopInstructionTasks();
    _instructionsCloseTask = StartCoroutine(CloseInstruction());
}

Platform::Task IngameTutorialManager::OpenInstruction(std::string text) {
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
    _instructionsOpen = false;
}

void IngameTutorialManager::FocusOn() { Focus(FocusAlpha, FocusTimeScale); }

void IngameTutorialManager::FocusOff() { Focus(0.0f, 1.0f); }

void IngameTutorialManager::Focus(float alpha, float timeScale) {
    _blackFadeTweener.Kill();
    _timeScaleTweener.Kill();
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
    // The ramp starts from the pace the game has now (never from a standstill), on real time, since
    // the game's own clock is what it slows.
    _timeScaleLocal = Platform::Time::timeScale;
    _timeScaleTouched = true;
    _timeScaleTweener = Tweens::To([self] { return self ? self->_timeScaleLocal : 1.0f; },
                                   [self](float value) {
                                       IngameTutorialManager* manager = self.Get();
                                       if (manager == nullptr) return;
                                       manager->_timeScaleLocal = value;
                                       Platform::Time::timeScale = value;
                                   },
                                   timeScale, FocusSeconds)
                            .SetUpdate(true)
                            .SetLink(this);
}

void IngameTutorialManager::SmallObjectiveCompleted() { Feedback(SmallObjectiveSound, SmallObjectiveEffect); }

void IngameTutorialManager::ObjectiveCompleted() { Feedback(ObjectiveSound, ObjectiveEffect); }

void IngameTutorialManager::Feedback(const char* sound, int effect) {
    Gameplay::Unit::Bosses::Boss* boss = Gameplay::Unit::Controllers::InitialTutorialBossController::PlayerControlledBoss();
    if (boss == nullptr) return;
    ::Platform::Audio::AudioManager::PlaySound3DAtTransform(sound, &boss->GetGameObject()->GetTransform(), 1.0f);
    Gameplay::Gfx::GfxUtil::PlayPooledGfxAndReparent(effect, boss->GetGameObject(), 1.0f);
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
    if (handler == nullptr || !handler->Player || service == nullptr) {
        Platform::Debug::LogError("IngameTutorialManager: no player or player service to record the tutorial with");
        co_return;
    }
    service->FinishInitialTutorial(handler->Player->Id, [] { OnTutorialRecorded(); });
}

void IngameTutorialManager::OnTutorialRecorded() {
    using Analytics::CVAnalytics;
    CVAnalytics::CustomEvent(std::string("Tutorial - ") + VersionId, "Completed", 1.0f, Analytics::CVAnalyticsEventType::Design, true);
    CVAnalytics::CustomEvent("Tutorial - General", "Completed", VersionId, Analytics::CVAnalyticsEventType::Design, true);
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

}  // namespace Corvane::Tutorials
