#pragma once

#include <vector>

#include "level/flow/conditions/ILevelCondition.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskHandle.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Table.h"
#include "platform/ui/Widget.h"
#include "screens/map/ingame/ObjectiveItemGui.h"
#include "ui/BasePanel.h"
#include "ui/CVUILoadingHandler.h"
#include "ui/GenericConfirmationPopup.h"
#include "ui/UIButtonEnhanced.h"

namespace Corvane::GUI::Panels {

// The pause panel of a level: game time slows to a stop and the frame loop stops while it is open;
// it lists the level's description and objectives and offers the volumes, the speech bubbles,
// resume, retry and quit.
//
// Time always comes back: closing while the slow-down still runs stops the slow-down, and the
// speed-up runs on the persistent task host, so it ends at exactly 1 even when the panel goes away
// meanwhile. A retry or quit sends once however often its popup is confirmed, and its answer
// reaches the panel only while it lives.
class PausePanel : public UI::BasePanel {
public:
    static constexpr const char* SfxBus = "SFX";
    static constexpr int RetryDisabledFromLevelId = 20000;

    float TimeToStop = 0.5f;
    Platform::ObjectRef<Platform::GameObject> QuestDescriptionPrefab;
    Platform::ObjectRef<Platform::GameObject> QuestObjectivePrefab;
    Platform::ObjectRef<Platform::GameObject> QuestObjectiveCompletedPrefab;
    Platform::ObjectRef<Platform::UI::Table> QuestObjectivesTable;
    Platform::ObjectRef<Platform::UI::ScrollView> QuestObjectivesScrollview;
    // The list's small loading overlay, over it while its rows are made one a frame.
    Platform::ObjectRef<UI::CVUILoadingHandler> LoadingHandler;
    Platform::ObjectRef<Platform::UI::Slider> MusicSlider;
    Platform::ObjectRef<Platform::UI::Slider> SFXSlider;
    Platform::ObjectRef<Platform::UI::Sprite> ChatBubblesCheckmark;
    Platform::ObjectRef<UI::UIButtonEnhanced> RetryButtonEnhanced;
    Platform::ObjectRef<UI::UIButtonEnhanced> ResumeButtonEnhanced;
    Platform::ObjectRef<UI::UIButtonEnhanced> QuitButtonEnhanced;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void StartOpeningPanel() override;
    void FinishOpeningPanel() override;
    void StartClosingPanel() override;

    void OnMusicSliderValueChange();
    void SetMusicToMinimum();
    void SetMusicToMaximum();
    void OnSFXSliderValueChange();
    void SetSFXToMinimum();
    void SetSFXToMaximum();
    void OnChatBubblesToggle();
    void SetChatBubblesToggle(bool value);
    void ResumeButton();
    void CloseButton() { ResumeButton(); }
    void RetryButton();
    void QuitButton();
    // The results of the retry and quit confirmations.
    void OnRetryResult(bool confirmed, UI::GenericConfirmationPopup* popup) { OnLeaveResult(confirmed, popup, true); }
    void OnQuitResult(bool confirmed, UI::GenericConfirmationPopup* popup) { OnLeaveResult(confirmed, popup, false); }

    const std::vector<ObjectiveItemGui*>& ObjectiveItems() const { return _objectiveItems; }
    bool Listing() const { return _listing; }

    void RemapReferences(const Platform::CloneMap& map) override;

private:
    Platform::Task PauseGame();
    static Platform::Task UnpauseGame(float timeToStop);
    Platform::Task PopulateObjectivesList();
    Platform::Task DelayedReposition();
    void DrawLevelCondition(Gameplay::Level::ILevelCondition& current);
    void FadeSfx(float to);
    void OpenLeavePopup(const char* titleKey, const char* descriptionKey, bool retry);
    void OnLeaveResult(bool confirmed, UI::GenericConfirmationPopup* popup, bool retry);
    void OnRetryAnswer();
    void OnQuitAnswer();
    static void ClosePopup();

    Platform::ObjectRef<Platform::UI::Widget> _questObjectivesTableWidget;
    std::vector<Gameplay::Level::LevelConditionPtr> _levelConditionInstances;
    std::vector<ObjectiveItemGui*> _objectiveItems;
    // The sliders' changes, listened to from the panel's first frame to its end.
    Platform::ObjectRef<Platform::UI::Slider> _listenedMusic;
    Platform::ObjectRef<Platform::UI::Slider> _listenedSfx;
    int _musicSubscription = 0;
    int _sfxSubscription = 0;
    std::vector<Platform::ObjectRef<Platform::GameObject>> _newObjects;
    float _currentSFXVolume = 1.0f;
    Platform::TaskHandle _pauseRamp;
    // The speed-up runs on the persistent runner (it outlives a closed panel); reopening stops it, so
    // one ramp at a time moves game time.
    static inline Platform::TaskHandle _unpauseRamp;
    bool _listing = false;
    // A retry or quit request is on its way; later confirmations send nothing.
    bool _leaving = false;
};

}  // namespace Corvane::GUI::Panels
