#pragma once

#include <cstdint>

#include <functional>

#include <string>
#include <vector>

#include "core/collections/Callback.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/tasks/Task.h"
#include "platform/tween/TweenHandle.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Texture.h"
#include "ui/CVUIPanelType.h"
#include "ui/ILoadingHints.h"
#include "ui/CVUISceneState.h"

namespace Corvane::UI {

class CVUIAnimation;
class CVUIState;

// The interface's upper level: the scene states and the change from one to another (the current
// scene's UI tree exits, the screen fades to black, the loading screen shows, the loading scene and
// then the target scene load, the new tree enters, the screen fades back). One change at a time: a
// request is refused, with a log line, while one runs, while transitions are locked, or while popups
// animate (silently). It lives for the whole run on an object kept across scene loads.
//
// A change that fails on the way (a scene that cannot be loaded) is logged and ends with the machine
// idle again, so the game is never left locked.
class CVUIStateMachine : public Platform::Component {
public:
    static constexpr const char* LoadingSceneName = "Loading-Scene";

    Callback<std::string> OnSceneUnload{1, false};
    Callback<> OnLoadingSceneLoaded{1, false};
    Callback<std::string> OnSceneLoad{1, false};
    Callback<CVUIPanelType> OnEnterStateStart{1, false};
    // Told of every enter-state-start of any machine, before the machine's own list (the analytics
    // trackers that outlive scenes watch through it); installed for the run.
    // A plain function so that it never needs destroying at the end of the run.
    static inline void (*EnterStateStartObserver)(CVUIPanelType) = nullptr;
    Callback<CVUIPanelType> OnEnterStateEnd{1, false};
    Callback<CVUIPanelType> OnExitStateStart{1, false};
    Callback<CVUIPanelType> OnExitStateEnd{1, false};
    Callback<> OnFadeBlackOutStart{1, false};
    Callback<> OnFadeBlackOutEnd{1, false};
    Callback<> OnFadeBlackInStart{1, false};
    Callback<> OnFadeBlackInEnd{1, false};

    bool LockTransitions = false;
    bool DragOn = false;
    bool DebugOn = false;
    Platform::ObjectRef<Platform::GameObject> UIRoot;
    Platform::ObjectRef<Platform::UI::Panel> FadePanel;
    Platform::ObjectRef<CVUISceneState> InitialState;
    Platform::ObjectRef<CVUISceneState> CurrentState;
    std::vector<Platform::ObjectRef<CVUISceneState>> AllSceneStates;
    Platform::ObjectRef<CVUIAnimation> LoadingImageAnimation;
    Platform::ObjectRef<CVUIAnimation> LoadingAnimation;
    Platform::ObjectRef<Platform::UI::Sprite> LoadingBar;
    Platform::ObjectRef<Platform::UI::Label> LoadingHint;
    Platform::ObjectRef<Platform::UI::Texture> LoadingImage;
    int LoadingBarMaxSize = 500;
    // The bundle download display: its panel, fill and text, and the input blocker.
    Platform::ObjectRef<Platform::UI::Panel> AssetBundlePanel;
    Platform::ObjectRef<Platform::UI::Sprite> AssetBundleLoadSprite;
    Platform::ObjectRef<Platform::UI::Label> AssetBundleProgressLabel;
    Platform::Tweening::TweenHandle AssetBundleTweener;
    Platform::ObjectRef<Platform::GameObject> AssetBundleBlockPanel;
    Platform::ObjectRef<Platform::GameObject> AssetBundleBlockDebug;

    static CVUIStateMachine* Instance();
    static void SetInstance(CVUIStateMachine* instance) { _instance = instance; }
    // Transitions are locked by the running machine's flag.
    static bool IsLocked() {
        const CVUIStateMachine* m = Instance();
        return m != nullptr && m->LockTransitions;
    }
    static CVUIState* CurrentSceneState();

    void OpenState(CVUIPanelType targetState);
    void Back();
    bool IsAnimating() const { return _runningTasks >= 1 || _innerLock; }
    void StartFadeBlackIn(float duration, float delay);
    void StartFadeBlackOut(float duration, float delay);
    Platform::Task RemoveLoadingScreen();
    void StartRemoveLoadingScreen();
    virtual void SceneChange(CVUISceneState* state);
    int SceneStateTransitionByType(CVUIPanelType type) const;
    CVUISceneState* SceneStateByType(CVUIPanelType type) const;
    void ProceedWithSwitching();
    // The scene state whose scene is loading, from the scene change's start until its loading screen
    // has gone (its entry is announced then); none otherwise.
    const CVUISceneState* StateBeingLoaded() const { return _stateBeingLoaded.Get(); }
    // The loading screen's hint line: "HintLabel" and the text of the hint, or the label alone.
    static std::string LoadingHintText(const std::optional<ILoadingHints::Hint>& hint);
    // The root UI state of the loaded scene; the state holder sets it as it enters the tree.
    void SetCurrentSceneState(CVUIState* root);

    // Its first frame asks this (installed by the composition root) to call ClearFade once the
    // player's delayed load has been announced; without it the fade stays as authored.
    static inline void (*ClearFadeAfterPlayerLoad)(CVUIStateMachine&) = nullptr;
    // The black fade panel shows nothing.
    void ClearFade();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void PendencyAnswered(bool go);
    void SwitchOutCheck();
    void FinishExitingCurrentState();
    void FinishFadingBlackIn();
    void FinishFadingBlackOut();
    void FinishOpeningNextState();
    void SceneLoaded(std::string scene);
    void SwitchInCheck();
    void Abort(const std::string& why);
    void Count(int delta, const char* what);
    Platform::Task DelayedSceneChange(float delay);
    Platform::Task SceneChangeTask(Platform::ObjectRef<CVUISceneState> target);
    const CVUISceneStateTransition* Transition() const;

    int _runningTasks = 0;
    bool _innerLock = false;
    // From the accepted switch-out until the new scene state has been made current: the enter checks
    // of a root UI state that finishes early wait for it.
    bool _awaitingSwitchIn = false;
    Platform::Tweening::TweenHandle _fadeTweener;
    Platform::ObjectRef<CVUISceneState> _stateBeingLoaded;
    // The loading screen whose hint picture may still arrive; another screen or its removal moves it on.
    std::uint32_t _hintPicture = 0;
    int _currentStateTransitionIndex = -1;
    static inline Platform::ObjectRef<CVUIState> _currentSceneState;
    static inline CVUIStateMachine* _instance = nullptr;
};

}  // namespace Corvane::UI
