/*
 * Moves the game from one scene state to another through a chain of callbacks and coroutines.
 * OpenState accepts a request, PendencyAnswered fetches the target's bundle if it names one, and
 * ProceedWithSwitching starts the exit and the fade. DelayedSceneChange and SceneChangeTask then
 * load the scenes, and RemoveLoadingScreen raises OnSceneLoad, on which SceneLoaded makes the
 * target current. Steps that overlap share the counter _runningTasks: a step adds one at its start
 * and takes it off at its end, and the change moves on at zero. _innerLock is held from acceptance
 * until SwitchInCheck, Abort or a negative pending answer lets it go.
 */
#include "ui/CVUIStateMachine.h"

#include <memory>

#include "core/util/TextFormat.h"
#include "platform/audio/AudioManager.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/log/LogSink.h"
#include "platform/math/Mathf.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/WidgetTweens.h"
#include "ui/CVUIAnimation.h"
#include "ui/CVUIState.h"
#include "ui/ILoadingHints.h"
#include "ui/IUIContent.h"
#include "ui/PendencyManager.h"
#include "ui/PopupHandler.h"

namespace Corvane::UI {

using Action0 = Callback<>::ActionType;

// Before Awake has run, or after the registered machine is destroyed, this falls back to searching
// the live objects. The find is not stored, so the search is repeated on each such call.
CVUIStateMachine* CVUIStateMachine::Instance() {
    if (_instance != nullptr) return _instance;
    return Platform::Object::FindObjectOfType<CVUIStateMachine>();
}

CVUIState* CVUIStateMachine::CurrentSceneState() { return _currentSceneState.Get(); }

void CVUIStateMachine::Awake() {
    if (Platform::GameObject* debug = AssetBundleBlockDebug.Get()) Platform::Object::Destroy(debug);
    // The change runs as coroutines on this component while scenes are replaced, so its object has
    // to survive the unloading or the change would stop halfway.
    Platform::Object::DontDestroyOnLoad(GetGameObject());
    _instance = this;
    CurrentState = InitialState;
}

void CVUIStateMachine::Start() {
    if (ClearFadeAfterPlayerLoad != nullptr) ClearFadeAfterPlayerLoad(*this);
}

void CVUIStateMachine::ClearFade() {
    if (Platform::UI::Panel* fade = FadePanel.Get()) fade->Alpha = 0.0f;
}

void CVUIStateMachine::OnDestroy() {
    if (CVUIState* root = _currentSceneState.Get()) {
        root->OnExitStateFinish.Unregister(Action0(this, &CVUIStateMachine::FinishExitingCurrentState));
        root->OnEnterStateFinish.Unregister(Action0(this, &CVUIStateMachine::FinishOpeningNextState));
    }
    _fadeTweener.Kill();
    // Another machine may have registered itself since; its registration is left alone.
    if (_instance == this) _instance = nullptr;
    _currentSceneState.Reset();
}

void CVUIStateMachine::Count(int delta, const char* what) {
    _runningTasks += delta;
    if (DebugOn) Platform::Debug::Log(std::string(what) + (delta > 0 ? " +1: " : " -1: ") + std::to_string(_runningTasks));
}

// Gives an index into the current state's own Transitions: the first edge whose live target has
// that type. -1 means no current state or no such edge, and OpenState refuses on it.
int CVUIStateMachine::SceneStateTransitionByType(CVUIPanelType type) const {
    const CVUISceneState* current = CurrentState.Get();
    if (current == nullptr) return -1;
    for (std::size_t i = 0; i < current->Transitions.size(); ++i) {
        const CVUISceneState* target = current->Transitions[i].TargetState.Get();
        if (target != nullptr && target->State == type) return static_cast<int>(i);
    }
    return -1;
}

CVUISceneState* CVUIStateMachine::SceneStateByType(CVUIPanelType type) const {
    for (const auto& ref : AllSceneStates) {
        if (CVUISceneState* s = ref.Get(); s != nullptr && s->State == type) return s;
    }
    return nullptr;
}

// The stored index has meaning only against the current state's list, so the edge is looked up
// anew at each stage instead of being kept as a pointer across waits. An index of 2 with a list of
// two entries gives null.
const CVUISceneStateTransition* CVUIStateMachine::Transition() const {
    const CVUISceneState* current = CurrentState.Get();
    if (current == nullptr || _currentStateTransitionIndex < 0 ||
        _currentStateTransitionIndex >= static_cast<int>(current->Transitions.size())) {
        return nullptr;
    }
    return &current->Transitions[static_cast<std::size_t>(_currentStateTransitionIndex)];
}

void CVUIStateMachine::OpenState(CVUIPanelType target) {
    if (const PopupHandler* popups = PopupHandler::Instance(); popups != nullptr && popups->IsAnimating()) return;
    const CVUISceneState* current = CurrentState.Get();
    const std::string from = current != nullptr ? ToString(current->State) : ToString(CVUIPanelType::None);
    // A change already accepted (waiting for its pending-action answer or its scene bundle) refuses a
    // second one as a running change does.
    if (LockTransitions || _runningTasks > 0 || _innerLock) {
        Platform::Debug::Log("There are still tasks running! Transition from " + from + " to " + ToString(target) +
                             " cancelled!");
        return;
    }
    const int index = SceneStateTransitionByType(target);
    if (index == -1) {
        Platform::Debug::Log("Target state " + ToString(target) + " is not a valid transition from state " + from);
        return;
    }
    if (DebugOn) Platform::Debug::Log("Open state called to target state " + ToString(target) + ", going forward.");
    // Edge and lock are both set before the question is asked, so the answer finds the chosen edge
    // whenever it comes, and a second request in between is refused. The ObjectRef turns the
    // answer into nothing if the machine has been destroyed by then.
    _currentStateTransitionIndex = index;
    _innerLock = true;
    Platform::ObjectRef<CVUIStateMachine> self(this);
    PendencyManager::Check([self](bool go) {
        if (CVUIStateMachine* m = self.Get()) m->PendencyAnswered(go);
    });
}

// Goes through the same checks as other requests, so the upper state must also be a target among
// the current state's transitions; otherwise OpenState just logs and returns.
void CVUIStateMachine::Back() {
    if (const CVUISceneState* current = CurrentState.Get()) OpenState(current->UpperState);
}

void CVUIStateMachine::PendencyAnswered(bool go) {
    if (!go) {
        _innerLock = false;
        return;
    }
    const CVUISceneStateTransition* transition = Transition();
    CVUISceneState* target = transition != nullptr ? transition->TargetState.Get() : nullptr;
    if (target == nullptr) {
        Abort("Scene state transition lost its target");
        return;
    }
    // An empty name means there is nothing to fetch and the switch starts at once. Otherwise
    // _innerLock stays taken until the bundle's callback arrives.
    const std::string bundle = target->StateSceneAssetBundle();
    if (bundle.empty()) {
        ProceedWithSwitching();
        return;
    }
    IUIContent* content = UIContent::Get();
    if (content == nullptr) {
        Abort("No content source to load the scene bundle " + bundle);
        return;
    }
    Platform::ObjectRef<CVUIStateMachine> self(this);
    content->LoadBundle(bundle, [self] {
        if (CVUIStateMachine* m = self.Get()) m->ProceedWithSwitching();
    });
}

void CVUIStateMachine::ProceedWithSwitching() {
    const CVUISceneStateTransition* transition = Transition();
    CVUISceneState* current = CurrentState.Get();
    if (transition == nullptr || current == nullptr) {
        Abort("Scene state transition lost");
        return;
    }
    _awaitingSwitchIn = true;
    OnExitStateStart.Call(current->State);
    if (CVUIState* root = _currentSceneState.Get()) {
        // Listener and count go in before ExitState, so the finish signal takes off a task that
        // was already added. For example, a 0.8 s exit beside a fade makes the count 2; the fade
        // ends after 0.3 + 0.2 = 0.5 s and leaves 1, then the exit leaves 0 and the scene change
        // starts.
        root->OnExitStateFinish.Register(Action0(this, &CVUIStateMachine::FinishExitingCurrentState));
        Count(1, "StartSwitchOutCurrentState");
        root->ExitState();
    }
    if (transition->UseBlackFade) {
        Count(1, "StartSwitchOutCurrentState Fade");
        OnFadeBlackInEnd.Register(Action0(this, &CVUIStateMachine::FinishFadingBlackIn));
        StartFadeBlackIn(0.2f, 0.3f);
    }
    // With neither a root to exit nor a fade, the count is still 0 and this call is what carries
    // the change on.
    SwitchOutCheck();
}

void CVUIStateMachine::FinishExitingCurrentState() {
    if (CVUIState* root = _currentSceneState.Get()) {
        root->OnExitStateFinish.Unregister(Action0(this, &CVUIStateMachine::FinishExitingCurrentState));
    }
    Count(-1, "FinishExitingCurrentState");
    SwitchOutCheck();
}

void CVUIStateMachine::FinishFadingBlackIn() {
    OnFadeBlackInEnd.Unregister(Action0(this, &CVUIStateMachine::FinishFadingBlackIn));
    Count(-1, "FinishFadingBlackIn");
    SwitchOutCheck();
}

// Called as exit steps finish; it goes on only when the count has reached 0. If the coroutine
// cannot be started, nothing later would release the lock, hence the Abort.
void CVUIStateMachine::SwitchOutCheck() {
    if (_runningTasks != 0) return;
    const CVUISceneStateTransition* transition = Transition();
    if (const CVUISceneState* current = CurrentState.Get()) OnExitStateEnd.Call(current->State);
    if (StartCoroutine(DelayedSceneChange(transition != nullptr ? transition->Delay : 0.0f)).IsNone()) {
        Abort("The state machine cannot run the scene change");
    }
}

Platform::Task CVUIStateMachine::DelayedSceneChange(float delay) {
    if (delay > 0.0f) co_yield Platform::WaitForSeconds{delay};
    // Looked up after the wait and not before it, as the target may have been destroyed meanwhile.
    const CVUISceneStateTransition* transition = Transition();
    if (transition == nullptr || !transition->TargetState) {
        Abort("Scene state transition lost");
        co_return;
    }
    // Registered before loading begins. RemoveLoadingScreen raises OnSceneLoad once the loading
    // screen has gone, and SceneLoaded then takes itself off the list, so each change registers
    // afresh.
    OnSceneLoad.Register(Callback<std::string>::ActionType(this, &CVUIStateMachine::SceneLoaded));
    SceneChange(transition->TargetState.Get());
}

std::string CVUIStateMachine::LoadingHintText(const std::optional<ILoadingHints::Hint>& hint) {
    const std::string label = UIContent::TextOrEmpty("HintLabel");
    if (!hint) return label;
    return Util::TextFormat::FormatOrAsIs("{0} {1}", {label, UIContent::TextOrEmpty(hint->TextKey)});
}

void CVUIStateMachine::SceneChange(CVUISceneState* state) {
    if (StartCoroutine(SceneChangeTask(Platform::ObjectRef<CVUISceneState>(state))).IsNone()) {
        Abort("The state machine cannot run the scene change");
    }
}

// Runs over many frames, so the target is held as an ObjectRef and read again after the waits; a
// raw pointer could dangle. A target that has gone by the time its scene should load ends in
// Abort.
Platform::Task CVUIStateMachine::SceneChangeTask(Platform::ObjectRef<CVUISceneState> target) {
    _stateBeingLoaded = target;
    Platform::Audio::AudioManager::StopBus("SFX");
    ILoadingHints* hints = ILoadingHints::Current;
    const CVUISceneState* leaving = CurrentState.Get();
    const std::optional<ILoadingHints::Hint> hint =
        hints != nullptr ? hints->Choose(leaving != nullptr ? leaving->State : CVUIPanelType::None) : std::nullopt;
    if (Platform::UI::Label* line = LoadingHint.Get()) line->SetText(LoadingHintText(hint));
    // Numbers this loading screen. If the number is 3, the screen's removal moves the counter to
    // 4, and a picture arriving afterwards still carries 3 and is dropped.
    const std::uint32_t picture = ++_hintPicture;
    if (hint) {
        // The picture is waited for, as the loading screen shows it from its first frame, but no
        // longer than the loading animation lasts: a bundle that fails answers its error handler and
        // never this callback, and must not hold the scene change. A late picture still shows while
        // this loading screen does, never on a later one or after it has gone.
        auto arrived = std::make_shared<bool>(false);
        // The flag is shared with the callback because a late answer can come after this
        // coroutine's frame, with its locals, is gone.
        hints->LoadPicture(hint->ImagePath, [self = Platform::ObjectRef<CVUIStateMachine>(this), arrived, picture](const std::string& texture) {
            *arrived = true;
            CVUIStateMachine* machine = self.Get();
            if (machine == nullptr || texture.empty() || machine->_hintPicture != picture) return;
            if (Platform::UI::Texture* image = machine->LoadingImage.Get()) image->TextureName = texture;
        });
        // Without a loading animation the limit is the present moment, so the loop ends without
        // waiting for the picture.
        const CVUIAnimation* animation = LoadingAnimation.Get();
        const double until = Platform::Time::UnscaledTimeAsDouble() + (animation != nullptr ? animation->Duration : 0.0f);
        while (!*arrived && Platform::Time::UnscaledTimeAsDouble() < until) co_yield nullptr;
    }
    if (CVUIAnimation* a = LoadingImageAnimation.Get()) a->StartAnimation(false);
    if (CVUIAnimation* a = LoadingAnimation.Get()) a->StartAnimation(false);
    if (Platform::UI::Sprite* bar = LoadingBar.Get()) bar->SetWidth(0);
    // Game time stands still from here until the target scene has loaded, which is why the wait
    // below counts real time: one in scaled time would not end.
    Platform::Time::timeScale = 0.0f;
    if (const CVUIAnimation* a = LoadingAnimation.Get()) co_yield Platform::WaitForSecondsRealtime{a->Duration};

    OnSceneUnload.Call(Platform::SceneManager::GetActiveScene().Name());
    if (!Platform::SceneManager::LoadScene(LoadingSceneName)) {
        Abort(std::string("The loading scene '") + LoadingSceneName + "' cannot be loaded");
        co_return;
    }
    while (Platform::SceneManager::IsLoadPending()) co_yield nullptr;
    OnLoadingSceneLoaded.Call();
    CVUISceneState* state = target.Get();
    const std::string scene = state != nullptr ? state->StateScene() : std::string();
    if (state == nullptr || !Platform::SceneManager::LoadScene(scene)) {
        Abort("The scene '" + scene + "' cannot be loaded");
        co_return;
    }
    while (Platform::SceneManager::IsLoadPending()) co_yield nullptr;
    if (Platform::UI::Sprite* bar = LoadingBar.Get()) bar->SetWidth(LoadingBarMaxSize);
    Platform::Time::timeScale = 1.0f;
    state = target.Get();
    const CVUIPanelType type = state != nullptr ? state->State : CVUIPanelType::None;
    // For these three types the loading screen stays up after the load. Until
    // StartRemoveLoadingScreen is called for them, OnSceneLoad is not raised and a change begun by
    // OpenState keeps its lock.
    if (type != CVUIPanelType::GameSceneState && type != CVUIPanelType::Multiplayer_LairSceneState &&
        type != CVUIPanelType::Multiplayer_GameplaySceneState) {
        StartRemoveLoadingScreen();
    }
}

void CVUIStateMachine::StartRemoveLoadingScreen() {
    if (StartCoroutine(RemoveLoadingScreen()).IsNone()) Abort("The loading screen cannot be removed");
}

Platform::Task CVUIStateMachine::RemoveLoadingScreen() {
    if (CVUIAnimation* a = LoadingAnimation.Get()) a->StartAnimation(true);
    if (CVUIAnimation* a = LoadingImageAnimation.Get()) {
        a->StartAnimation(true);
        co_yield Platform::WaitForSecondsRealtime{a->Duration};
    }
    // Without this step a picture still on its way would pass the number check and fill the
    // cleared image again.
    ++_hintPicture;
    if (Platform::UI::Texture* image = LoadingImage.Get()) image->Clear();
    const CVUISceneState* loaded = _stateBeingLoaded.Get();
    // The name is read before the reference is reset, and the reset comes before the call, so
    // listeners of OnSceneLoad already find StateBeingLoaded() null.
    const std::string scene = loaded != nullptr ? loaded->StateScene() : std::string();
    _stateBeingLoaded.Reset();
    OnSceneLoad.Call(scene);
}

void CVUIStateMachine::SceneLoaded(std::string scene) {
    (void)scene;
    OnSceneLoad.Unregister(Callback<std::string>::ActionType(this, &CVUIStateMachine::SceneLoaded));
    const CVUISceneStateTransition* transition = Transition();
    if (transition == nullptr) {
        Abort("Scene state transition lost");
        return;
    }
    // Both values are copied now, because assigning CurrentState below makes Transition() apply
    // the old index to the new state's list.
    const bool fade = transition->UseBlackFade;
    Platform::ObjectRef<CVUISceneState> target = transition->TargetState;
    if (fade) {
        OnFadeBlackOutEnd.Register(Action0(this, &CVUIStateMachine::FinishFadingBlackOut));
        // Counted before _awaitingSwitchIn is cleared, so a tree that finishes entering during the
        // signals below still leaves 1 and cannot end the change ahead of the fade.
        Count(1, "StartSwitchingInNextState Fade");
    }
    CurrentState = target;
    _awaitingSwitchIn = false;
    if (CVUISceneState* current = CurrentState.Get()) {
        if (EnterStateStartObserver) EnterStateStartObserver(current->State);
        OnEnterStateStart.Call(current->State);
    }
    if (fade) StartFadeBlackOut(0.2f, 0.0f);
    SwitchInCheck();
}

void CVUIStateMachine::FinishFadingBlackOut() {
    OnFadeBlackOutEnd.Unregister(Action0(this, &CVUIStateMachine::FinishFadingBlackOut));
    Count(-1, "FinishFadingBlackOut");
    SwitchInCheck();
}

// Adds a task for the tree's entering, which FinishOpeningNextState takes off. In a change with a
// fade, the root makes the count 1, SceneLoaded's fade 2, the end of the fade 1 and the end of the
// entering 0, where SwitchInCheck closes the change. A null root drops the old one and adds
// nothing.
void CVUIStateMachine::SetCurrentSceneState(CVUIState* root) {
    if (CVUIState* old = _currentSceneState.Get()) {
        old->OnEnterStateFinish.Unregister(Action0(this, &CVUIStateMachine::FinishOpeningNextState));
    }
    _currentSceneState = root;
    if (root == nullptr) return;
    root->OnEnterStateFinish.Register(Action0(this, &CVUIStateMachine::FinishOpeningNextState));
    Count(1, "Setting CurrentSceneState");
}

void CVUIStateMachine::FinishOpeningNextState() {
    if (CVUIState* root = _currentSceneState.Get()) {
        root->OnEnterStateFinish.Unregister(Action0(this, &CVUIStateMachine::FinishOpeningNextState));
    }
    Count(-1, "FinishOpeningNextState");
    SwitchInCheck();
}

void CVUIStateMachine::SwitchInCheck() {
    // Until the new scene state is current, an early finish of the new tree only drops its count: the
    // end event then names the new state, and the lock holds for the whole change.
    if (_runningTasks != 0 || _awaitingSwitchIn) return;
    if (const CVUISceneState* current = CurrentState.Get()) OnEnterStateEnd.Call(current->State);
    _innerLock = false;
}

// Can be reached from different stages, so it clears what any of them may have left: listeners,
// the stopped game time, the count and the lock. CurrentState is not touched, so the next
// OpenState starts from whichever state is current.
void CVUIStateMachine::Abort(const std::string& why) {
    Platform::Debug::LogError("[UI] " + why + "; the state change is abandoned");
    OnSceneLoad.Unregister(Callback<std::string>::ActionType(this, &CVUIStateMachine::SceneLoaded));
    OnFadeBlackInEnd.Unregister(Action0(this, &CVUIStateMachine::FinishFadingBlackIn));
    OnFadeBlackOutEnd.Unregister(Action0(this, &CVUIStateMachine::FinishFadingBlackOut));
    Platform::Time::timeScale = 1.0f;
    _runningTasks = 0;
    _awaitingSwitchIn = false;
    _innerLock = false;
    _stateBeingLoaded.Reset();
}

void CVUIStateMachine::StartFadeBlackIn(float duration, float delay) {
    // Both fades drive the alpha of the same panel; an earlier tween left running would compete
    // with the new one.
    _fadeTweener.Kill();
    Platform::UI::Panel* fade = FadePanel.Get();
    OnFadeBlackInStart.Call();
    if (fade == nullptr) {
        // Nothing to fade: the fade is over at once.
        OnFadeBlackInEnd.Call();
        return;
    }
    // StartFadeBlackOut switches the panel's object off at its end, so without this the next fade
    // to black would not be seen.
    if (!fade->GetGameObject()->ActiveSelf()) fade->GetGameObject()->SetActive(true);
    Platform::ObjectRef<CVUIStateMachine> self(this);
    _fadeTweener = Platform::UI::WidgetTweens::Alpha(fade, 1.0f, duration);
    _fadeTweener.SetDelay(delay).OnComplete([self] {
        if (CVUIStateMachine* m = self.Get()) m->OnFadeBlackInEnd.Call();
    });
}

void CVUIStateMachine::StartFadeBlackOut(float duration, float delay) {
    _fadeTweener.Kill();
    Platform::UI::Panel* fade = FadePanel.Get();
    OnFadeBlackOutStart.Call();
    if (fade == nullptr) {
        OnFadeBlackOutEnd.Call();
        return;
    }
    Platform::ObjectRef<CVUIStateMachine> self(this);
    Platform::ObjectRef<Platform::UI::Panel> panel(fade);
    _fadeTweener = Platform::UI::WidgetTweens::Alpha(fade, 0.0f, duration);
    _fadeTweener.SetDelay(delay).OnComplete([self, panel] {
        // Switched off before the end is announced: in the reverse order, a listener that starts a
        // new fade to black would have its panel hidden again.
        if (Platform::UI::Panel* p = panel.Get()) p->GetGameObject()->SetActive(false);
        if (CVUIStateMachine* m = self.Get()) m->OnFadeBlackOutEnd.Call();
    });
}

}  // namespace Corvane::UI
