#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/records/pvp/ChestState.h"
#include "net/records/pvp/TimedChest.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskHandle.h"
#include "platform/tween/TweenHandle.h"
#include "platform/ui/Texture.h"
#include "pvp/team/chests/ChestGUIUtil.h"
#include "ui/GenericConfirmationPopup.h"

namespace Corvane::Localization {
class LabelGroup;
class LocalizeLabel;
}  // namespace Corvane::Localization

namespace Corvane::Multiplayer {
class UIMarkerComponent;
}

namespace Corvane::Multiplayer::GUI::Panels {

// The widgets of the chest information popup, as it is authored.
struct TimedChestPopupReferences {
    Platform::ObjectRef<Platform::UI::Texture> ChestTexture;
    Platform::ObjectRef<Localization::LocalizeLabel> TitleLabel;
    Platform::ObjectRef<Localization::LocalizeLabel> DescriptionLabel;
    std::vector<Platform::ObjectRef<UIMarkerComponent>> GoldDevilMarkers;
    Platform::ObjectRef<Platform::GameObject> CountdownChestHolder;
    Platform::ObjectRef<Localization::LabelGroup> CountdownChestLabel;
    Platform::ObjectRef<Localization::LocalizeLabel> UnlockCounterLabel;
    Platform::ObjectRef<Localization::LocalizeLabel> SkipTimeLabel;
    Platform::ObjectRef<Localization::LocalizeLabel> OpenNowCounterLabel;
    Platform::ObjectRef<Platform::GameObject> UnlockButton;
    Platform::ObjectRef<Platform::GameObject> OpenNowButton;
    Platform::ObjectRef<Platform::GameObject> SkipTimeButton;
    Platform::ObjectRef<Platform::GameObject> CollectButton;
    Platform::ObjectRef<Platform::GameObject> CenterPlaceholder;
    Platform::ObjectRef<Platform::GameObject> LeftPlaceholder;
    Platform::ObjectRef<Platform::GameObject> RightPlaceholder;
    Platform::TaskHandle CountdownTask;
    Platform::Tweening::TweenHandle UnlockButtonTween;
    Platform::Tweening::TweenHandle OpenNowButtonTween;
    Platform::Tweening::TweenHandle SkipTimeButtonTween;
    Platform::Tweening::TweenHandle CollectButtonTween;
};

// A timed chest's information, opened from its slot on the mode's home: its name, picture, contents
// and crowns, and the buttons of its state (unlock, open now with the countdown and a video's skip,
// collect). The buttons name the chest by its slot, so each acts on the chest that slot holds at
// the tap and its answer on the chest the slot holds then.
//
// Lifetime contract: the popup is the chests' views from its set-up to the start of its closing (or
// its end), and its countdown holds its labels weakly.
class TimedChestInfoPopup : public UI::GenericConfirmationPopup, public ITimedChestViews {
public:
    TimedChestPopupReferences References;

    void Setup(std::shared_ptr<POCO::Multiplayer::TimedChest> timedChestData);
    // The chest shown (its buttons act on the chest its slot holds at the tap).
    const POCO::Multiplayer::TimedChest* SelectedTimedChest() const;
    std::optional<std::int32_t> SelectedSlot() const { return _slot; }
    // The state last shown.
    std::optional<POCO::Multiplayer::ChestState> ShownState() const { return _shown; }

    void UpdateChestPopupInformations(POCO::Multiplayer::ChestState state);
    void SetActiveChestPopupButtons(bool value);
    static Platform::Tweening::TweenHandle EnterButtonTweenAnimation(Platform::GameObject& button);

    void OnUnlockButton();
    void OnOpenNowButton();
    void OnCollectButton();
    void OnSkipTimeButton();
    void OnCloseButton();

    void ShowChestState(std::int32_t slotIndex, POCO::Multiplayer::ChestState state) override;
    void CloseChestPopup() override;
    void OpenShop() override {}
    void ShowReducedCooldownWarning() override;

    void StartClosingPanel() override;
    void OnDestroy() override;
    void RemapReferences(const Platform::CloneMap& map) override;

private:
    void ReleaseChestPopup();
    void Show(const Platform::ObjectRef<Platform::GameObject>& button, const Platform::ObjectRef<Platform::GameObject>& place);
    void Enter(const Platform::ObjectRef<Platform::GameObject>& button, Platform::Tweening::TweenHandle& tween);
    static void ShowVideoOutcome(const char* title, const char* text);
    // A frame later, once the popup shows the chest's new end, the warning says what the video saved.
    Platform::Task ReducedCooldownWarningTask();

    std::optional<std::int32_t> _slot;
    std::shared_ptr<POCO::Multiplayer::TimedChest> _chest;
    std::optional<POCO::Multiplayer::ChestState> _shown;
    Platform::TaskHandle _reducedCooldownWarning;
};

}  // namespace Corvane::Multiplayer::GUI::Panels
