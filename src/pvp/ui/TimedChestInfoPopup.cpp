/*
 * Fills the chest popup from one timed chest, shows the buttons that fit its state and passes taps
 * on to ChestGUIUtil. Setup binds the popup to a chest and registers it as ChestGUIUtil::Views;
 * from then on ShowChestState and the countdown's end bring later states into
 * UpdateChestPopupInformations. Slot, chest and last state are dropped together by
 * ReleaseChestPopup, at a new set-up, at closing and on destruction. The countdown's callback
 * holds the popup weakly and the video's callbacks don't hold it at all, so either may end after
 * it.
 */
#include "pvp/ui/TimedChestInfoPopup.h"

#include <algorithm>
#include <utility>

#include "app/localization/LabelGroup.h"
#include "app/localization/LocalizationUtil.h"
#include "app/localization/LocalizeLabel.h"
#include "core/registry/Alias.h"
#include "core/util/TimeUtil.h"
#include "ui/GuiSoundType.h"
#include "platform/audio/AudioManager.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "player/handler/PlayerHandler.h"
#include "player/platform/VideoAdUtil.h"
#include "pvp/config/ConfigAssetRows.h"
#include "pvp/config/LeagueChestConfigAsset.h"
#include "pvp/team/chests/QuickplayChestSlot.h"
#include "pvp/ui/UIMarkerComponent.h"
#include "ui/PopupHandler.h"
#include "ui/WarningHandler.h"

namespace Corvane::Multiplayer::GUI::Panels {

namespace {

using POCO::Multiplayer::ChestState;
using Platform::Tweening::TransformTweens;

std::string Text(const char* key) { return Localization::LocalizationUtil::GetLocalizedText(key); }

void SetActive(const Platform::ObjectRef<Platform::GameObject>& target, bool active) {
    if (Platform::GameObject* go = target.Get()) go->SetActive(active);
}

// Marked to go this frame, itself or through its object or one above.
bool ChestPopupGoing(const Platform::Component& popup) {
    if (popup.IsDestroyPending()) return true;
    for (const Platform::Transform* t = &popup.GetGameObject()->GetTransform(); t != nullptr; t = t->Parent()) {
        if (t->GetGameObject()->IsDestroyPending()) return true;
    }
    return false;
}

void PlayChestInfoSound(Sound::GuiSoundType sound) { Platform::Audio::AudioManager::PlaySound(Sound::GuiSoundGroupName(sound), 1.0f); }

// Caches the asset when it isn't registered yet, then looks it up again. If it is still missing,
// the static empty configuration stands in, so callers need no null check.
const POCO::Multiplayer::LeagueChestConfig& Contents() {
    static const POCO::Multiplayer::LeagueChestConfig none{};
    if (!Util::Alias::Get<LeagueChestConfigAsset>()) Util::Alias::Cache<LeagueChestConfigAsset>();
    const auto asset = Util::Alias::Get<LeagueChestConfigAsset>();
    return asset ? asset->LeagueChestConfig : none;
}

}  // namespace

// Releasing first stops the previous chest's countdown and pending warning, so the popup can be
// set up again for another chest. With no data it is left released: no slot, no chest, and not the
// chests' views.
void TimedChestInfoPopup::Setup(std::shared_ptr<POCO::Multiplayer::TimedChest> timedChestData) {
    ReleaseChestPopup();
    if (!timedChestData) return;
    ChestGUIUtil::Views = this;
    for (const auto& ref : References.GoldDevilMarkers) {
        if (UIMarkerComponent* marker = ref.Get()) marker->Disable();
    }
    SetActiveChestPopupButtons(true);
    _slot = timedChestData->SlotIndex;
    _chest = timedChestData;
    const TimedChestData* info = ChestGUIUtil::GetChestDataByRarity(timedChestData->Rarity);
    if (Localization::LocalizeLabel* title = References.TitleLabel.Get(); title != nullptr && info != nullptr) {
        title->SetLabelKey(info->NameKey);
    }
    if (Localization::LocalizeLabel* description = References.DescriptionLabel.Get()) {
        const auto& contents = Contents();
        description->SetLabelValue(ChestGUIUtil::ContentsText(contents.FormationsToDrop, contents.MinionsToDrop));
    }
    // Negative crowns are raised to 0 before the cast, which would otherwise turn -1 into a huge
    // count, and the result is capped by the markers there are: with 3 markers, 5 crowns light 3
    // and -1 lights none.
    const std::size_t crowns = std::min(References.GoldDevilMarkers.size(), static_cast<std::size_t>(std::max(timedChestData->Crowns, 0)));
    for (std::size_t i = 0; i < crowns; ++i) {
        if (UIMarkerComponent* marker = References.GoldDevilMarkers[i].Get()) marker->Enable();
    }
    const int secondsToOpen = info != nullptr ? info->SecondsToOpen() : 0;
    if (Localization::LocalizeLabel* unlock = References.UnlockCounterLabel.Get()) {
        unlock->SetLabelValue(Utils::TimeUtil::GetTimeFormatted(secondsToOpen, {}, false), Text("FormatUnlockXKey"));
    }
    if (Localization::LocalizeLabel* price = References.OpenNowCounterLabel.Get()) {
        price->SetLabelValue(std::to_string(ChestGUIUtil::GetOpenChestCost(timedChestData.get())));
    }
    if (Platform::UI::Texture* picture = References.ChestTexture.Get(); picture != nullptr && info != nullptr) {
        picture->TextureName = info->LargeIconName;
    }
    // Comes after the description is filled in, because a locked chest that can't be unlocked now
    // replaces that text with its own notice. It also needs _chest, stored above.
    UpdateChestPopupInformations(ChestGUIUtil::StateOf(*timedChestData));
    PlayChestInfoSound(Sound::GuiSoundType::MultCagePopUpAppear);
}

const POCO::Multiplayer::TimedChest* TimedChestInfoPopup::SelectedTimedChest() const { return _chest.get(); }

void TimedChestInfoPopup::SetActiveChestPopupButtons(bool value) {
    SetActive(References.UnlockButton, value);
    SetActive(References.OpenNowButton, value);
    SetActive(References.SkipTimeButton, value);
    SetActive(References.CollectButton, value);
}

// Starts from scale 0, waits 0.4 s, grows to 1.4 in 0.05 s and settles at 1.0 in another 0.2 s,
// about 0.65 s in all. The returned handle belongs to the first tween; the second starts on its
// completion, with the button looked up again through a weak reference.
Platform::Tweening::TweenHandle TimedChestInfoPopup::EnterButtonTweenAnimation(Platform::GameObject& button) {
    Platform::Transform& t = button.GetTransform();
    t.SetLocalScale(Platform::Vector3(0.0f, 0.0f, 0.0f));
    Platform::ObjectRef<Platform::GameObject> link(&button);
    return TransformTweens::Scale(&t, 1.4f, 0.05f).SetDelay(0.4f).SetLink(&button).OnComplete([link] {
        if (Platform::GameObject* go = link.Get()) TransformTweens::Scale(&go->GetTransform(), 1.0f, 0.2f).SetLink(go);
    });
}

void TimedChestInfoPopup::Show(const Platform::ObjectRef<Platform::GameObject>& button, const Platform::ObjectRef<Platform::GameObject>& place) {
    Platform::GameObject* go = button.Get();
    if (go == nullptr) return;
    // Without a placeholder the button is still shown, where it already stands.
    if (Platform::GameObject* at = place.Get()) go->GetTransform().SetPosition(at->GetTransform().Position());
    go->SetActive(true);
}

void TimedChestInfoPopup::Enter(const Platform::ObjectRef<Platform::GameObject>& button, Platform::Tweening::TweenHandle& tween) {
    Platform::GameObject* go = button.Get();
    if (go == nullptr) return;
    // The earlier entrance is ended before the new one sets the scale to 0; the other way round,
    // ending it could write its own scale over the new start.
    tween.Kill(true);
    tween = EnterButtonTweenAnimation(*go);
}

// Hides the four buttons, then shows those of the given state. Without a chest it stops there and
// ShownState() stays as it was. A state outside the three cases is still recorded, with no button
// shown.
void TimedChestInfoPopup::UpdateChestPopupInformations(ChestState state) {
    SetActiveChestPopupButtons(false);
    const POCO::Multiplayer::TimedChest* chest = SelectedTimedChest();
    if (chest == nullptr) return;
    _shown = state;
    auto& r = References;
    switch (state) {
        case ChestState::LOCKED:
            Show(r.UnlockButton, r.CenterPlaceholder);
            SetActive(r.CountdownChestHolder, false);
            if (!ChestGUIUtil::CanBeUnlockChest()) {
                SetActive(r.UnlockButton, false);
                Show(r.OpenNowButton, r.CenterPlaceholder);
                if (Localization::LocalizeLabel* description = r.DescriptionLabel.Get()) {
                    description->SetLabelKey("WarningAnotherUnlockInProgress");
                }
                Enter(r.OpenNowButton, r.OpenNowButtonTween);
                return;
            }
            Enter(r.UnlockButton, r.UnlockButtonTween);
            return;
        case ChestState::UNLOCKING: {
            const int seconds = Utils::TimeUtil::GetSecondsTillEndDate(chest->EndDate);
            const MultiplayerConfiguration& config = ChestGUIUtil::Configuration();
            Players::Player* player = Players::PlayerHandler::CurrentPlayer();
            POCO::Multiplayer::MultiplayerData* data = player != nullptr ? player->MultiplayerData.get() : nullptr;
            // The daily reset has to come before WatchedVideoCount is compared below, or a count
            // from an earlier day could still withhold the video.
            if (data != nullptr) ChestGUIUtil::ResetDailyVideos(*data, Utils::TimeUtil::ServerNow());
            // A skip needs the player's data, a count below the limit and an available video: with
            // a limit of 5, a count of 4 still offers it and 5 doesn't.
            const bool video = data != nullptr && data->WatchedVideoCount < config.MaxDailyVideos && Ads::VideoAdUtil::IsVideoAvailable();
            if (video) {
                if (Localization::LocalizeLabel* skip = r.SkipTimeLabel.Get()) skip->SetLabelValue(ChestGUIUtil::SkipTimeText(seconds, config));
                Show(r.OpenNowButton, r.LeftPlaceholder);
                Show(r.SkipTimeButton, r.RightPlaceholder);
                Enter(r.OpenNowButton, r.OpenNowButtonTween);
                Enter(r.SkipTimeButton, r.SkipTimeButtonTween);
            } else {
                Show(r.OpenNowButton, r.CenterPlaceholder);
                Enter(r.OpenNowButton, r.OpenNowButtonTween);
            }
            SetActive(r.CountdownChestHolder, true);
            Platform::ObjectRef<TimedChestInfoPopup> self(this);
            Localization::LocalizeLabel* price = r.OpenNowCounterLabel.Get();
            // At its end the countdown brings the popup to the unlocked state through this same
            // method, provided the popup is still there. ReleaseChestPopup stops it through
            // References.CountdownTask.
            ChestGUIUtil::StartCountdownChestWithCost(r.CountdownTask, seconds, r.CountdownChestLabel.Get(),
                                                      price != nullptr ? price->Group.Get() : nullptr, [self] {
                                                          if (TimedChestInfoPopup* popup = self.Get()) {
                                                              popup->UpdateChestPopupInformations(ChestState::UNLOCKED);
                                                          }
                                                      });
            if (QuickplayChestSlot* slot = ChestGUIUtil::HomeSlot(chest->SlotIndex)) slot->UpdateChestInfo(*chest, ChestState::UNLOCKING);
            return;
        }
        case ChestState::UNLOCKED:
            Show(r.CollectButton, r.CenterPlaceholder);
            SetActive(r.CountdownChestHolder, false);
            Enter(r.CollectButton, r.CollectButtonTween);
            return;
        default:
            return;
    }
}

// The handlers go by the stored slot, so after ReleaseChestPopup a tap does nothing.
void TimedChestInfoPopup::OnUnlockButton() {
    if (_slot) ChestGUIUtil::StartUnlockChest(*_slot);
}

void TimedChestInfoPopup::OnOpenNowButton() {
    if (_slot) ChestGUIUtil::CollectChestWithHardCurrency(*_slot);
}

void TimedChestInfoPopup::OnCollectButton() {
    if (_slot) ChestGUIUtil::CollectChest(*_slot);
}

void TimedChestInfoPopup::ShowVideoOutcome(const char* title, const char* text) {
    if (UI::PopupHandler* popups = UI::PopupHandler::Instance()) {
        popups->OpenMultiplayerInformationPopup(nullptr, Text(title), Text(text), Text("GenericOk"));
    }
}

void TimedChestInfoPopup::OnSkipTimeButton() {
    if (!_slot) return;
    // The outcomes name the slot, not the popup: the video may end after the popup has gone.
    const std::int32_t slot = *_slot;
    // The first callback shortens the wait, the other three each report an outcome.
    // ShowVideoOutcome is static, so none of them needs the popup.
    Ads::VideoAdUtil::WatchVideo(
        [slot] { ChestGUIUtil::ReduceWithVideo(slot); },
        [] { ShowVideoOutcome("VideoSomethingWrongPopupTitle", "VideoSomethingWrongPopupDescription"); },
        [] { ShowVideoOutcome("VideoSkippedPopupTitle", "VideoSkippedPopupDescription"); },
        [] { ShowVideoOutcome("NoVideoAvailablePopupTitle", "NoVideoAvailablePopupDescription"); });
}

void TimedChestInfoPopup::OnCloseButton() {
    if (UI::PopupHandler* popups = UI::PopupHandler::Instance()) popups->ClosePopup(this);
}

void TimedChestInfoPopup::ShowChestState(std::int32_t slotIndex, ChestState state) {
    // An empty _slot equals no index, so a released popup ignores the call, as it does news of
    // other slots. COLLECTED is left out, so the buttons already shown stay.
    if (_slot == slotIndex && state != ChestState::COLLECTED) UpdateChestPopupInformations(state);
}

void TimedChestInfoPopup::CloseChestPopup() {
    if (UI::PopupHandler* popups = UI::PopupHandler::Instance()) popups->ClosePopup(this);
}

void TimedChestInfoPopup::ShowReducedCooldownWarning() {
    // A warning still waiting is stopped first, so two answers within a frame give one warning and
    // not two.
    if (_reducedCooldownWarning.IsRunning()) StopCoroutine(_reducedCooldownWarning);
    _reducedCooldownWarning = StartCoroutine(ReducedCooldownWarningTask());
}

Platform::Task TimedChestInfoPopup::ReducedCooldownWarningTask() {
    co_yield nullptr;
    // The handle is let go as soon as the task resumes, so a release or a new warning from here on
    // doesn't try to stop the task that is already running.
    _reducedCooldownWarning = {};
    // Its host's tasks end only with the frame's destruction, after this step: a popup marked to go
    // since the answer's frame tells nothing either.
    if (ChestPopupGoing(*this)) co_return;
    if (UI::WarningHandler* warning = UI::WarningHandler::Instance()) {
        warning->Warning(ChestGUIUtil::ReducedCooldownWarning(ChestGUIUtil::Configuration()), 3.0f, false);
    }
}

void TimedChestInfoPopup::ReleaseChestPopup() {
    ChestGUIUtil::StopCountdownTask(References.CountdownTask);
    // A popup closing (or set up for another chest) says nothing more of the last video.
    if (_reducedCooldownWarning.IsRunning()) StopCoroutine(_reducedCooldownWarning);
    _reducedCooldownWarning = {};
    _slot.reset();
    _chest.reset();
    _shown.reset();
    // Another popup may have become the views since, so this one removes just its own
    // registration.
    if (ChestGUIUtil::Views == this) ChestGUIUtil::Views = nullptr;
}

void TimedChestInfoPopup::StartClosingPanel() {
    // Read before the release, which empties _slot. A popup never set up, or closing a second
    // time, plays no sound.
    const bool shown = _slot.has_value();
    ReleaseChestPopup();
    GenericConfirmationPopup::StartClosingPanel();
    if (shown) PlayChestInfoSound(Sound::GuiSoundType::MultCagePopUpDisappear);
}

void TimedChestInfoPopup::OnDestroy() {
    ReleaseChestPopup();
    GenericConfirmationPopup::OnDestroy();
}

void TimedChestInfoPopup::RemapReferences(const Platform::CloneMap& map) {
    GenericConfirmationPopup::RemapReferences(map);
    auto& r = References;
    r.ChestTexture = map.Map(r.ChestTexture);
    r.TitleLabel = map.Map(r.TitleLabel);
    r.DescriptionLabel = map.Map(r.DescriptionLabel);
    for (auto& marker : r.GoldDevilMarkers) marker = map.Map(marker);
    r.CountdownChestHolder = map.Map(r.CountdownChestHolder);
    r.CountdownChestLabel = map.Map(r.CountdownChestLabel);
    r.UnlockCounterLabel = map.Map(r.UnlockCounterLabel);
    r.SkipTimeLabel = map.Map(r.SkipTimeLabel);
    r.OpenNowCounterLabel = map.Map(r.OpenNowCounterLabel);
    r.UnlockButton = map.Map(r.UnlockButton);
    r.OpenNowButton = map.Map(r.OpenNowButton);
    r.SkipTimeButton = map.Map(r.SkipTimeButton);
    r.CollectButton = map.Map(r.CollectButton);
    r.CenterPlaceholder = map.Map(r.CenterPlaceholder);
    r.LeftPlaceholder = map.Map(r.LeftPlaceholder);
    r.RightPlaceholder = map.Map(r.RightPlaceholder);
    // Copied handles could still refer to the original's countdown and tweens, and releasing the
    // clone would then stop the original's countdown. The clone also has no chest until its own
    // Setup.
    r.CountdownTask = {};
    r.UnlockButtonTween = {};
    r.OpenNowButtonTween = {};
    r.SkipTimeButtonTween = {};
    r.CollectButtonTween = {};
    _slot.reset();
    _chest.reset();
    _shown.reset();
}

}  // namespace Corvane::Multiplayer::GUI::Panels
