/*
 * Runs the login rewards screen: it picks the bundle for the server's date, fills one slot per
 * day, shows the chosen day in detail and collects it through the player service. Opening loads
 * the bundle, then the labels, then the slots, and each step relies on the one before. A touch
 * goes through OnSelectReward to the detail view and on to the effects. A collection goes from
 * CollectReward, perhaps through a choice popup, to the service, and OnCollected updates the local
 * player before the effects start. The transition lock and _collecting keep these paths from
 * overlapping.
 */
#include "meta/rewards/DailyRewardsPanel.h"

#include <string>

#include "app/localization/LocalizationUtil.h"
#include "app/localization/LocalizeLabel.h"
#include "core/loop/JobManager.h"
#include "core/registry/Alias.h"
#include "core/util/TextFormat.h"
#include "core/util/TimeUtil.h"
#include "core/util/Utility.h"
#include "meta/rewards/DailyRewardSlot.h"
#include "meta/rewards/DailyRewardsFX.h"
#include "meta/rewards/IRewardPopups.h"
#include "net/service/PlayerService.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/log/LogSink.h"
#include "platform/text/Format.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Widget.h"
#include "platform/ui/WidgetTweens.h"
#include "player/handler/DailyLoginRewardCollection.h"
#include "player/handler/IPlayerUpkeep.h"
#include "player/handler/PlayerHandler.h"
#include "player/platform/CVAnalytics.h"
#include "ui/CVUIStateMachine.h"
#include "ui/PopupHandler.h"
#include "ui/UIButtonEnhanced.h"

namespace Corvane::LoginRewards {

namespace {

using Localization::LocalizationUtil;
using Platform::ObjectRef;

std::string Text(std::string_view key) { return LocalizationUtil::GetLocalizedText(key); }

// The effects sequence holds this lock while it runs, so selecting and collecting are refused
// until it ends.
bool Locked() { return UI::CVUIStateMachine::IsLocked(); }

// The object is switched off only when the 0.2 second fade completes, since an earlier switch
// would cut the fade. The callback holds a ref, so a widget destroyed midway is left alone.
void FadeOut(const ObjectRef<Platform::UI::Widget>& container) {
    Platform::UI::Widget* widget = container.Get();
    if (widget == nullptr) return;
    Platform::UI::WidgetTweens::Alpha(widget, 0.0f, 0.2f).OnComplete([target = ObjectRef<Platform::UI::Widget>(widget)] {
        if (Platform::UI::Widget* w = target.Get()) w->GetGameObject()->SetActive(false);
    });
}

// The object is activated before the tween, because a fade on an inactive object would not be
// seen.
void FadeIn(const ObjectRef<Platform::UI::Widget>& container) {
    Platform::UI::Widget* widget = container.Get();
    if (widget == nullptr) return;
    if (!widget->GetGameObject()->ActiveSelf()) widget->GetGameObject()->SetActive(true);
    Platform::UI::WidgetTweens::Alpha(widget, 1.0f, 0.2f);
}

// The entry at the index, or the fallback where the list is shorter.
template <class T>
T At(const std::vector<T>& list, std::size_t index, T fallback) {
    return index < list.size() ? list[index] : fallback;
}

}  // namespace

// Returns the cached panel while it lives; otherwise it searches and caches the first one that is
// active and enabled. The result is null when there is none, so callers have to check it.
DailyRewardsPanel* DailyRewardsPanel::Instance() {
    if (DailyRewardsPanel* live = _instance.Get()) return live;
    for (DailyRewardsPanel* found : Platform::Object::FindObjectsOfType<DailyRewardsPanel>()) {
        if (found->IsActiveAndEnabled()) {
            _instance = ObjectRef<DailyRewardsPanel>(found);
            return found;
        }
    }
    return nullptr;
}

// The panel that woke last becomes the instance, replacing one cached before.
void DailyRewardsPanel::Awake() {
    _fxController = ObjectRef<DailyRewardsFX>(GetGameObject()->GetComponent<DailyRewardsFX>());
    _instance = ObjectRef<DailyRewardsPanel>(this);
}

// OnDisable stopped the countdown, so it is worked out afresh from the server's time here.
void DailyRewardsPanel::OnEnable() { WaitTillRewardIsAvailable(); }

void DailyRewardsPanel::OnDisable() { StopCountdown(); }

void DailyRewardsPanel::OnDestroy() {
    // Cleared only if it still points here, so that destroying an old panel does not drop a newer
    // one.
    if (_instance.Get() == this) _instance = {};
    // Repeats the unregistering of StartClosingPanel for a panel that is destroyed while still
    // open.
    if (Players::PlayerHandler* handler = Players::PlayerHandler::Instance()) {
        handler->OnNewDailyRewardUnlocked.Unregister({this, &DailyRewardsPanel::OnUnlockNewDailyReward});
        handler->OnStartUnlockingDailyReward.Unregister({this, &DailyRewardsPanel::UpdatePanel});
    }
    LocalizationUtil::OnLanguageChanged.Unregister({this, &DailyRewardsPanel::UpdateLabelsValues});
    UI::BasePanel::OnDestroy();
}

// The countdown is not carried through a pause. On return the remaining time is computed again
// from the server's clock, so the time spent away is counted.
void DailyRewardsPanel::OnApplicationPause(bool paused) {
    if (paused) {
        StopCountdown();
    } else {
        WaitTillRewardIsAvailable();
    }
}

void DailyRewardsPanel::StopCountdown() {
    StopCoroutine(_countdown);
    _countdown = {};
}

// The bundle has to be loaded before the labels and slots, and the slots have to exist before
// UpdateDailyRewards fills them. The handlers registered at the end are taken off again in
// StartClosingPanel.
void DailyRewardsPanel::StartOpeningPanel() {
    UI::BasePanel::StartOpeningPanel();
    ResetSelection();
    // Without a bundle for the date there is nothing to fill: the error popup says so.
    if (UpdateBundle()) {
        SetupPanel();
        PopulateDailyRewards();
        UpdateDailyRewards();
    }
    if (Players::PlayerHandler* handler = Players::PlayerHandler::Instance()) {
        handler->OnNewDailyRewardUnlocked.Register({this, &DailyRewardsPanel::OnUnlockNewDailyReward});
        handler->OnStartUnlockingDailyReward.Register({this, &DailyRewardsPanel::UpdatePanel});
    }
    LocalizationUtil::OnLanguageChanged.Register({this, &DailyRewardsPanel::UpdateLabelsValues});
}

// The slots stay for the next opening; only their click handlers go, because PopulateDailyRewards
// registers them again each time.
void DailyRewardsPanel::StartClosingPanel() {
    UI::BasePanel::StartClosingPanel();
    for (const auto& ref : _rewardSlots) {
        if (DailyRewardSlot* slot = ref.Get()) slot->OnItemClick.Unregister({this, &DailyRewardsPanel::OnSelectReward});
    }
    if (Players::PlayerHandler* handler = Players::PlayerHandler::Instance()) {
        handler->OnNewDailyRewardUnlocked.Unregister({this, &DailyRewardsPanel::OnUnlockNewDailyReward});
        handler->OnStartUnlockingDailyReward.Unregister({this, &DailyRewardsPanel::UpdatePanel});
    }
    LocalizationUtil::OnLanguageChanged.Unregister({this, &DailyRewardsPanel::UpdateLabelsValues});
}

// The countdown is stopped here and not in StartClosingPanel, so the label goes on counting while
// the panel closes.
void DailyRewardsPanel::FinishClosingPanel() {
    UI::BasePanel::FinishClosingPanel();
    StopCountdown();
}

// The old bundle is dropped first, so a failed load leaves none behind. True means that the
// collection has entries; the methods that use the bundle still test it themselves.
bool DailyRewardsPanel::UpdateBundle() {
    _rewardBundle.reset();
    const auto collection = Util::Alias::Get<DailyLoginRewardCollection>();
    if (collection != nullptr && collection->Rewards.Count() > 0) {
        _rewardBundle = collection->DailyLoginRewardBundleByDate(Utils::TimeUtil::ServerNow());
        return true;
    }
    if (UI::PopupHandler* popups = UI::PopupHandler::Instance()) {
        popups->OpenSimplePopup([](bool, UI::GenericConfirmationPopup*) {
                                    if (UI::PopupHandler* handler = UI::PopupHandler::Instance()) handler->ClosePopup();
                                },
                                Text("RewardErrorPopupTitle"), Text("RewardErrorPopupDescription"), Text("GenericOk"));
    }
    return false;
}

// Needs both a bundle and a player, and otherwise leaves the labels as they are. With 4 days
// collected out of 30, the message gets the bundle's name, "4" and "30".
void DailyRewardsPanel::SetupPanel() {
    const Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    if (!_rewardBundle || player == nullptr) return;
    if (Platform::UI::Label* label = BundleLabel.Get()) {
        label->SetText(Util::TextFormat::FormatOrAsIs(Text("QuestDailyRewardCollectedMessage"),
                                                      {Text(_rewardBundle->BundleName), std::to_string(player->LastCollectedLoginRewardIndex),
                                                       std::to_string(_rewardBundle->Count())}));
    }
    if (player->CanCollectNewDailyReward) {
        SetRewardAvailable();
    } else {
        SetRewardUnavailable();
    }
}

// Slots are created at the first opening that has a bundle and are reused afterwards. The click
// handlers are registered at each opening, to match their removal on closing.
void DailyRewardsPanel::PopulateDailyRewards() {
    if (!_slotsMade && _rewardBundle) {
        // Set before the loop, so a template that fails is not tried again at each opening.
        _slotsMade = true;
        const Platform::GameObject* original = DailyRewardPrefab.Get();
        Platform::UI::Grid* grid = DailyRewardGrid.Get();
        for (int i = 0; i < _rewardBundle->Count(); ++i) {
            Platform::GameObject* copy =
                original != nullptr ? Platform::Object::Instantiate(original, grid != nullptr ? grid->GetTransform() : nullptr) : nullptr;
            DailyRewardSlot* slot = copy != nullptr ? copy->GetComponent<DailyRewardSlot>() : nullptr;
            // The days share one template, so a missing component would fail for the rest as well
            // and the loop ends.
            if (slot == nullptr) {
                Platform::Debug::LogError("DailyRewardsPanel: the day template holds no DailyRewardSlot");
                break;
            }
            copy->SetActive(true);
            // The object's name counts from 0, while the day number given to the slot in
            // UpdateDailyRewards counts from 1.
            copy->SetName(Text("QuestDailyRewardDay") + Platform::Format::Padded(i, 2));
            _rewardSlots.emplace_back(slot);
        }
    }
    for (const auto& ref : _rewardSlots) {
        if (DailyRewardSlot* slot = ref.Get()) slot->OnItemClick.Register({this, &DailyRewardsPanel::OnSelectReward});
    }
    // The grid is laid out after the copies are in it, and the scroll position is reset on top of
    // that layout.
    if (Platform::UI::Grid* grid = DailyRewardGrid.Get()) grid->Reposition();
    if (Platform::UI::ScrollView* scroll = DailyRewardScrollView.Get()) scroll->ResetPosition();
}

void DailyRewardsPanel::UpdateDailyRewards() {
    if (!_rewardBundle || !_rewardBundle->LoginRewards) return;
    const std::vector<DailyLoginReward>& rewards = *_rewardBundle->LoginRewards;
    // The slots were made at the first opening; a bundle of another size fills the days both have.
    const std::size_t days = std::min(_rewardSlots.size(), rewards.size());
    for (std::size_t i = 0; i < days; ++i) {
        // Day numbers start at 1, so rewards[0] goes to the first slot as day 1. Both flags are
        // false, so the slot shows its real locked or collected state, unlike the preview.
        if (DailyRewardSlot* slot = _rewardSlots[i].Get()) slot->Set(static_cast<int>(i) + 1, rewards[i], false, false);
    }
}

// Moves the highlight, fills the preview, title and button from the slot, then tells the
// listeners. UpdatePanel also calls it with the slot already selected, to refresh the detail view;
// a null slot or a held lock ends it at once.
void DailyRewardsPanel::OnSelectReward(DailyRewardSlot* slot) {
    if (Locked() || slot == nullptr) return;
    // The containers are swapped only when nothing was selected before. Going from one day to
    // another leaves the detail view in place and just moves the highlight.
    if (DailyRewardSlot* selected = _selectedSlot.Get()) {
        selected->UnmarkAsSelectedItem();
    } else {
        FadeOut(NoRewardSelectedContainer);
        FadeIn(SelectedRewardContainer);
    }
    _selectedSlot = ObjectRef<DailyRewardSlot>(slot);
    slot->MarkAsSelectedItem();
    // The preview is forced unlocked and ignores the collected state, so a locked or collected day
    // is still shown undimmed in the detail view.
    if (DailyRewardSlot* preview = SelectedRewardSlot.Get(); preview != nullptr && slot->Reward()) {
        preview->Set(slot->DayIndex(), *slot->Reward(), true, true);
    }
    // The title is set only while the detail view is active. On a first selection FadeIn has just
    // activated it, which is why the swap comes earlier. For day 5 the format passed is "{0}5".
    const Platform::UI::Widget* detail = SelectedRewardContainer.Get();
    if (Localization::LocalizeLabel* title = SelectedRewardTitle.Get();
        title != nullptr && detail != nullptr && detail->GetGameObject()->ActiveInHierarchy()) {
        title->SetLabelKey("QuestDailyRewardNumber", "{0}" + std::to_string(slot->DayIndex()));
    }
    UI::UIButtonEnhanced* button = SelectedRewardButton.Get();
    Localization::LocalizeLabel* buttonLabel = SelectedRewardButtonLabel.Get();
    // The key stays null for status None, and the button and its label then keep what the previous
    // selection gave them.
    const char* key = nullptr;
    switch (slot->CollectStatus) {
        case DailyRewardStats::Locked:
            if (button != nullptr) button->DisableBehaviour(false, {});
            key = "QuestDailyRewardStatLocked";
            break;
        case DailyRewardStats::Available:
            // Available is the one status that activates the button; Locked and Collected disable
            // it and differ only in the label's text.
            if (button != nullptr) button->ActivateBehaviour(false);
            key = "QuestDailyRewardStatCollect";
            break;
        case DailyRewardStats::Collected:
            if (button != nullptr) button->DisableBehaviour(false, {});
            key = "QuestDailyRewardStatCollected";
            break;
        case DailyRewardStats::None: break;
    }
    if (key != nullptr && buttonLabel != nullptr) buttonLabel->SetLabelKey(key, "{0}");
    // Raised last, so listeners find the slot marked and the preview filled. The effects use it to
    // choose colour and burst for this reward.
    OnDailyRewardSelected.Call(slot);
}

// Does not test the lock, because the effects sequence calls it while it still holds the lock
// itself. It is also the first step of opening, which puts the view back to "nothing selected".
void DailyRewardsPanel::ResetSelection() {
    if (DailyRewardSlot* selected = _selectedSlot.Get()) selected->UnmarkAsSelectedItem();
    _selectedSlot = {};
    FadeOut(SelectedRewardContainer);
    FadeIn(NoRewardSelectedContainer);
    OnDailyRewardResetSelection.Call();
}

void DailyRewardsPanel::SetRewardAvailable() {
    // The countdown goes first, since its next tick would write over the text set below.
    StopCountdown();
    if (Platform::UI::Label* label = CountdownLabel.Get()) {
        label->SetColor(CountdownAvailableColor);
        label->SetText(Text("QuestDailyRewardNewWarning"));
    }
}

void DailyRewardsPanel::SetRewardUnavailable() {
    // The colour has to be set before the wait starts: if the time has already passed,
    // WaitTillRewardIsAvailable calls SetRewardAvailable, and its colour must be the last one set.
    if (Platform::UI::Label* label = CountdownLabel.Get()) label->SetColor(CountdownUnavailableColor);
    WaitTillRewardIsAvailable();
}

// Any earlier countdown is stopped first, so repeated calls from enabling, resuming and SetupPanel
// leave one at most.
void DailyRewardsPanel::WaitTillRewardIsAvailable() {
    StopCountdown();
    const Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    if (player == nullptr) return;
    // Example: with the next reward at 12:00:00, a server time of 11:59:30 starts a 30 second
    // countdown, while 12:00:05 gives -5 and shows the reward as available at once.
    const double seconds = (player->NextLoginRewardTime - Utils::TimeUtil::ServerNow()).TotalSeconds();
    if (seconds < 0.0) {
        SetRewardAvailable();
        return;
    }
    // No countdown is started on an inactive object; OnEnable calls this method again when the
    // panel comes back.
    if (!GetGameObject()->ActiveInHierarchy()) return;
    // The timer's callbacks check this ref, so a panel destroyed before the time is up is not
    // touched.
    const ObjectRef<DailyRewardsPanel> self(this);
    _countdown = Jobs::JobManager::CountdownTimer(
        this, static_cast<float>(seconds),
        [self] {
            if (DailyRewardsPanel* panel = self.Get()) panel->SetRewardAvailable();
        },
        [self](const std::string& text) {
            DailyRewardsPanel* panel = self.Get();
            if (Platform::UI::Label* label = panel != nullptr ? panel->CountdownLabel.Get() : nullptr) label->SetText(text);
        },
        "QuestDailyRewardNextIn");
}

// Splits a day into rewards of one item or one booster each, items first. Two items and one
// booster give three choices. Currencies and potions are not copied into them.
std::vector<DailyLoginReward> DailyRewardsPanel::Choices(const DailyLoginReward& reward) {
    std::vector<DailyLoginReward> choices;
    for (std::size_t i = 0; i < reward.ItemIds.size(); ++i) {
        DailyLoginReward choice;
        choice.ItemIds = {reward.ItemIds[i]};
        // An item without an entry in Alloys gets an empty list, and below a booster without a
        // quantity counts as 1.
        choice.Alloys = {At(reward.Alloys, i, std::vector<int>{})};
        choices.push_back(std::move(choice));
    }
    for (std::size_t i = 0; i < reward.Boosters.size(); ++i) {
        DailyLoginReward choice;
        choice.Boosters = {reward.Boosters[i]};
        choice.BoostersQuantities = {At(reward.BoostersQuantities, i, 1)};
        choices.push_back(std::move(choice));
    }
    return choices;
}

// A day with at most one item and at most one booster is collected directly; two or more of either
// open the choice popup first. Nothing is sent to the service until that popup is confirmed.
void DailyRewardsPanel::CollectReward() {
    const DailyRewardSlot* selected = _selectedSlot.Get();
    if (Locked() || selected == nullptr || !selected->Reward() || _collecting) return;
    const DailyLoginReward& reward = *selected->Reward();
    if (reward.ItemIds.size() <= 1 && reward.Boosters.size() < 2) {
        ConfirmCollectReward();
        return;
    }
    IRewardPopups* popups = IRewardPopups::Current;
    if (popups == nullptr) {
        Platform::Debug::LogError("DailyRewardsPanel: no reward popups to choose the day's reward in");
        return;
    }
    popups->OpenRewardChoicePopup(Choices(reward), Text("DailyRewardSelect"), "GenericSelect",
                                  [self = ObjectRef<DailyRewardsPanel>(this)](bool confirmed) {
                                      DailyRewardsPanel* panel = self.Get();
                                      if (panel != nullptr && confirmed) panel->ConfirmCollectReward();
                                  });
}

void DailyRewardsPanel::ConfirmCollectReward() {
    // The previous reward is forgotten here, so it cannot turn up in the popup after this
    // collection.
    _cachedRewardInfo.reset();
    Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    auto* service = Assets::Scripts::Service::PlayerService::Instance();
    const Players::Player::Boss* boss = player != nullptr ? player->CurrentBoss() : nullptr;
    // _collecting is tested again because the choice popup may be confirmed long after
    // CollectReward looked at it. The service needs the ids of the player and of the current boss,
    // so without either nothing is sent.
    if (boss == nullptr || service == nullptr || _collecting) return;
    // Set before the call, so that a second press is refused until OnCollected clears it.
    _collecting = true;
    service->CollectDailyLoginReward(player->Id, boss->Id, {this, &DailyRewardsPanel::OnCollected});
}

// Brings the local player up to date, then hands the reward to the handler, whose callback starts
// the effects. _collecting is cleared before the early return, so the panel can collect again even
// without a player.
void DailyRewardsPanel::OnCollected(const std::shared_ptr<POCO::RewardInfo>& reward) {
    _collecting = false;
    Players::PlayerHandler* handler = Players::PlayerHandler::Instance();
    if (handler == nullptr || !handler->Player) return;
    Players::Player& player = *handler->Player;
    // The collected day's badge only: a badge of another day stays until its own day is collected.
    if (Players::IPlayerUpkeep* badges = Players::IPlayerUpkeep::Current) badges->RemoveDailyRewardNotification(player.LastCollectedLoginRewardIndex + 1);
    // The badge above is addressed with the index before this step. With 4 days collected, the
    // badge of day 5 goes, the index becomes 5 and the analytics event reads "Day5".
    player.LastCollectedLoginRewardIndex += 1;
    if (_rewardBundle) player.LastCollectedLoginRewardBundleId = _rewardBundle->Id;
    player.LastCollectedLoginRewardTime = Utils::TimeUtil::ServerNow();
    handler->UnlockNextDailyReward();
    Analytics::CVAnalytics::CustomEvent("Quests - General", "LoginRewardCollected",
                                        "Day" + std::to_string(player.LastCollectedLoginRewardIndex),
                                        Analytics::CVAnalyticsEventType::Design, true);
    handler->ProcessRewardInfos(reward, "LoginReward - Collected", false, [self = ObjectRef<DailyRewardsPanel>(this), reward] {
        DailyRewardsPanel* panel = self.Get();
        if (panel == nullptr) return;
        // Only a reward with boosters brings up the rewards popup at the end; for others the
        // effects are all that is shown.
        if (reward && !Util::Utility::Items(reward->BoosterReward).empty()) {
            panel->_cachedRewardInfo = reward;
            if (DailyRewardsFX* fx = panel->_fxController.Get()) {
                // Registered before OnDailyRewardCollected is raised, so the handler is in place
                // when the sequence which that event starts comes to its end.
                fx->OnFinishAnimations.Register({panel, &DailyRewardsPanel::OnFinishAnimations});
            }
        }
        panel->OnDailyRewardCollected.Call();
    });
}

void DailyRewardsPanel::OnFinishAnimations() {
    // The handler serves one collection and takes itself off, so a later reward without boosters
    // does not open the popup.
    if (DailyRewardsFX* fx = _fxController.Get()) fx->OnFinishAnimations.Unregister({this, &DailyRewardsPanel::OnFinishAnimations});
    if (IRewardPopups* popups = IRewardPopups::Current) {
        popups->OpenRewardsPopup(_cachedRewardInfo, "SucessRewardPopupTitle", "SucessRewardPopupDescription", nullptr);
    }
}

// Refreshes an open panel without making new slots. Selecting the current slot again brings the
// preview and button in line with its new status.
void DailyRewardsPanel::UpdatePanel() {
    if (!UpdateBundle()) return;
    SetupPanel();
    UpdateDailyRewards();
    OnSelectReward(_selectedSlot.Get());
}

// The unlock can arrive while the effects run, so the refresh waits for the transition lock. The
// ref is checked afterwards because the panel may be gone by then.
void DailyRewardsPanel::OnUnlockNewDailyReward() {
    if (!GetGameObject()->ActiveInHierarchy()) return;
    StartCoroutine(WaitUntilTransitionsAreUnlocked([self = ObjectRef<DailyRewardsPanel>(this)] {
        DailyRewardsPanel* panel = self.Get();
        if (panel == nullptr || !panel->UpdateBundle()) return;
        panel->UpdateDailyRewards();
        panel->SetRewardAvailable();
    }));
}

// Tests the lock again each time it is resumed; with no lock held the action runs without a wait.
// The action is taken by value, so the coroutine keeps its own copy across the waits.
Platform::Task DailyRewardsPanel::WaitUntilTransitionsAreUnlocked(std::function<void()> action) {
    while (Locked()) co_yield nullptr;
    action();
}

// After a language change the day title is formatted again with its number, and SetupPanel looks
// up the other texts anew.
void DailyRewardsPanel::UpdateLabelsValues() {
    const Platform::UI::Widget* detail = SelectedRewardContainer.Get();
    const DailyRewardSlot* selected = _selectedSlot.Get();
    if (Localization::LocalizeLabel* title = SelectedRewardTitle.Get();
        title != nullptr && selected != nullptr && detail != nullptr && detail->GetGameObject()->ActiveInHierarchy()) {
        title->AddFormat("{0}" + std::to_string(selected->DayIndex()));
        title->UpdateLabel();
    }
    SetupPanel();
    // SetupPanel returns early when there is no bundle; the text for an available reward is still
    // renewed here in that case.
    const Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    if (player != nullptr && player->CanCollectNewDailyReward) {
        if (Platform::UI::Label* label = CountdownLabel.Get()) label->SetText(Text("QuestDailyRewardNewWarning"));
    }
}

// Covers the references to widgets and the template. The effects component is not among them,
// since Awake looks it up on the panel's own object.
void DailyRewardsPanel::RemapReferences(const Platform::CloneMap& map) {
    NoRewardSelectedContainer = map.Map(NoRewardSelectedContainer);
    SelectedRewardContainer = map.Map(SelectedRewardContainer);
    SelectedRewardTitle = map.Map(SelectedRewardTitle);
    SelectedRewardSlot = map.Map(SelectedRewardSlot);
    SelectedRewardButton = map.Map(SelectedRewardButton);
    SelectedRewardButtonLabel = map.Map(SelectedRewardButtonLabel);
    DailyRewardPrefab = map.Map(DailyRewardPrefab);
    DailyRewardGrid = map.Map(DailyRewardGrid);
    DailyRewardScrollView = map.Map(DailyRewardScrollView);
    BundleLabel = map.Map(BundleLabel);
    CountdownLabel = map.Map(CountdownLabel);
}

}  // namespace Corvane::LoginRewards
