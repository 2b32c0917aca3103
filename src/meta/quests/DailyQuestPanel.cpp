/*
 * Drives the daily quest page: a reused list of quest rows, the countdown to the next server day,
 * the free chest with its two buttons, and an animated booster. Opening hides the list behind a
 * loading state; Configure then fills the rows in a coroutine and fades them in. Progress events
 * from the quest manager refresh the bars, and the end of the server day repeats the whole fill.
 * The chest goes from video to service request to reply, with _chestRequest holding off a second
 * request meanwhile, and UpdateButtons derives the buttons anew from the player's cooldown.
 */
#include "meta/quests/DailyQuestPanel.h"

#include <string>

#include "app/localization/LocalizationUtil.h"
#include "core/loop/JobManager.h"
#include "core/util/CVRandom.h"
#include "core/util/TextFormat.h"
#include "core/util/TimeUtil.h"
#include "items/ItemsConfig.h"
#include "level/presentation/effects/CurrencyGFXUtil.h"
#include "meta/HolderAssetRows.h"
#include "meta/quests/DailyQuestItem.h"
#include "meta/quests/DailyQuestLookup.h"
#include "meta/quests/DailyQuestManager.h"
#include "meta/rewards/IRewardPopups.h"
#include "net/service/PlayerService.h"
#include "platform/animation/Animator.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/log/LogSink.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/math/Mathf.h"
#include "platform/text/Format.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/WidgetTweens.h"
#include "player/handler/IPlayerUpkeep.h"
#include "player/handler/PlayerHandler.h"
#include "player/platform/CVAnalytics.h"
#include "player/platform/VideoAdUtil.h"
#include "ui/UIButtonEnhanced.h"
#include "ui/WarningHandler.h"

namespace Corvane::DailyQuests {

namespace {

using Localization::LocalizationUtil;
using Platform::ObjectRef;

// A text the free chest reads straight from the main table: a key the table lacks gives its default
// text rather than failing the screen.
std::string ChestText(std::string_view key) { return LocalizationUtil::GetLocalizedText(key); }

void QuestEvent(std::string_view key) {
    Analytics::CVAnalytics::CustomEvent("Quests - General", key, 1.0f, Analytics::CVAnalyticsEventType::Design, false);
}

// Visibility and response to presses are set separately: a button can be shown yet inactive, as
// the cooldown button is once the video limit is reached.
void Show(const ObjectRef<UI::UIButtonEnhanced>& button, bool shown) {
    if (UI::UIButtonEnhanced* b = button.Get()) b->GetGameObject()->SetActive(shown);
}

void Deactivate(const ObjectRef<UI::UIButtonEnhanced>& button, const std::string& message = {}) {
    if (UI::UIButtonEnhanced* b = button.Get()) b->DisableBehaviour(false, message);
}

void Activate(const ObjectRef<UI::UIButtonEnhanced>& button) {
    if (UI::UIButtonEnhanced* b = button.Get()) b->ActivateBehaviour(false);
}

void SetText(const ObjectRef<Platform::UI::Label>& label, const std::string& text) {
    if (Platform::UI::Label* l = label.Get()) l->SetText(text);
}

// A missing object gives a default vector instead of failing, so the currency effects can still be
// started.
Platform::Vector3 WorldPosition(const Platform::GameObject* object) {
    return object != nullptr ? object->GetTransform().Position() : Platform::Vector3{};
}

Platform::Vector3 WorldPosition(const ObjectRef<Platform::Transform>& transform) {
    const Platform::Transform* t = transform.Get();
    return t != nullptr ? t->Position() : Platform::Vector3{};
}

}  // namespace

void DailyQuestPanel::Awake() { _instance = ObjectRef<DailyQuestPanel>(this); }

void DailyQuestPanel::OnDestroy() {
    // Cleared only if it still names this panel, so that a panel which has since taken the place
    // keeps it.
    if (_instance.Get() == this) _instance = {};
    // A panel destroyed while open has not been through FinishClosingPanel, so both static events
    // are released here as well; otherwise they would keep a registration for a destroyed panel.
    Ads::VideoAdUtil::OnVideoAvailabilityChanged.Unregister({this, &DailyQuestPanel::OnVideoAvailabilityChanged});
    LocalizationUtil::OnLanguageChanged.Unregister({this, &DailyQuestPanel::OnLanguageChanged});
    UI::BasePanel::OnDestroy();
}

// The day countdown and the buttons are worked out again from server time at each enable, because
// OnDisable stopped the timers.
void DailyQuestPanel::OnEnable() {
    WaitTillRewardIsAvailable();
    UpdateButtons();
    if (DailyQuestManager* manager = DailyQuestManager::Instance()) {
        manager->OnDailyQuestUpdated.Register({this, &DailyQuestPanel::UpdateDailyQuest});
    }
}

void DailyQuestPanel::OnDisable() {
    OnApplicationPause(true);
    if (DailyQuestManager* manager = DailyQuestManager::Instance()) {
        manager->OnDailyQuestUpdated.Unregister({this, &DailyQuestPanel::UpdateDailyQuest});
    }
    // The tasks on the panel have stopped with it.
    _animating = false;
    _delayedRefresh = {};
    _boosterIdle = {};
}

// A countdown is given its number of seconds when it starts. Stopping it on pause and building a
// new one on resume makes the time spent away count, since the remainder is read from the server
// clock again.
void DailyQuestPanel::OnApplicationPause(bool paused) {
    if (paused) {
        StopCountdowns();
        return;
    }
    WaitTillRewardIsAvailable();
    UpdateButtons();
}

void DailyQuestPanel::StopCountdowns() {
    StopCoroutine(_dayCountdown);
    _dayCountdown = {};
    StopCoroutine(_chestCountdown);
    _chestCountdown = {};
}

void DailyQuestPanel::StartOpeningPanel() {
    UI::BasePanel::StartOpeningPanel();
    _open = true;
    // The page opens in its loading look; the rows are filled in FinishOpeningPanel, after the
    // base class has finished its opening.
    SettingUpLook();
    Ads::VideoAdUtil::OnVideoAvailabilityChanged.Register({this, &DailyQuestPanel::OnVideoAvailabilityChanged});
    LocalizationUtil::OnLanguageChanged.Register({this, &DailyQuestPanel::OnLanguageChanged});
}

void DailyQuestPanel::FinishOpeningPanel() {
    UI::BasePanel::FinishOpeningPanel();
    Configure();
    SetupBooster();
}

// Video and language events are followed from opening to closing, while quest progress is followed
// from enable to disable, so the two pairs of registrations must stay in their own methods.
void DailyQuestPanel::FinishClosingPanel() {
    UI::BasePanel::FinishClosingPanel();
    _open = false;
    Ads::VideoAdUtil::OnVideoAvailabilityChanged.Unregister({this, &DailyQuestPanel::OnVideoAvailabilityChanged});
    StopCountdowns();
    // A refresh due later belongs to the open page; the next opening computes the buttons anew.
    StopCoroutine(_delayedRefresh);
    _delayedRefresh = {};
    StopBooster();
    LocalizationUtil::OnLanguageChanged.Unregister({this, &DailyQuestPanel::OnLanguageChanged});
}

// Needs a Configure after it: the coroutine started there ends the loading state and brings the
// list back from alpha 0. Without it the page would stay blank and loading.
void DailyQuestPanel::SettingUpLook() {
    if (Platform::UI::Panel* list = DailyQuestsPanel.Get()) list->Alpha = 0.0f;
    if (Platform::UI::Label* label = DailyQuestsCompletedLabel.Get()) label->SetAlpha(0.0f);
    if (UI::CVUILoadingHandler* loading = LoadingHandler.Get()) loading->StartLoading();
}

void DailyQuestPanel::Configure() {
    // The coroutine needs an active object. An inactive panel skips the fill but still refreshes
    // the countdown and the buttons.
    if (GetGameObject()->ActiveInHierarchy()) StartCoroutine(ConfigureDailyQuests());
    WaitTillRewardIsAvailable();
    UpdateButtons();
}

// Puts the missing share of progress in front of the title, so ascending name order places the
// most advanced quests first: a progression of 0.75 gives "0.250: " and a finished quest "0.000:
// ". The three fixed decimals keep text order equal to number order. Call it after the row has
// read its progress.
void DailyQuestPanel::NameRow(DailyQuestItem& row) const {
    const DailyQuestAsset* quest = row.DailyQuest();
    if (quest == nullptr) return;
    row.GetGameObject()->SetName(Platform::Format::Fixed(1.0f - row.QuestProgression(), 3) + ": " + quest->Title);
}

// The label is the counterpart of the list: it fades in when no quest is on offer and out as soon
// as one is.
void DailyQuestPanel::FadeCompletedLabel(bool anyShown) {
    if (Platform::UI::Label* label = DailyQuestsCompletedLabel.Get()) {
        Platform::UI::WidgetTweens::Alpha(label, anyShown ? 0.0f : 1.0f, 0.2f);
    }
}

Platform::Task DailyQuestPanel::ConfigureDailyQuests() {
    const Utils::ConfigAssetHolder* holder = Units::Items::ItemsConfig::Holder();
    const auto quests = holder != nullptr ? holder->Get<Slots::DailyQuests>() : nullptr;
    // The panel works on its own copy, so the rows and their quests stay paired by index even if
    // the holder's list is replaced later.
    _dailyQuests = quests ? *quests : std::vector<DailyQuestAsset>{};
    DailyQuestManager* manager = DailyQuestManager::Instance();
    int shown = 0;
    for (std::size_t i = 0; i < _dailyQuests.size(); ++i) {
        // Rows are made only when the list outgrows those already there; earlier rows are reused
        // in place, so row i shows quest i on every fill.
        if (i == _items.size()) {
            const Platform::GameObject* original = RowTemplate.Get();
            Platform::UI::Grid* grid = DailyQuestsGrid.Get();
            Platform::GameObject* copy =
                original != nullptr ? Platform::Object::Instantiate(original, grid != nullptr ? grid->GetTransform() : nullptr) : nullptr;
            DailyQuestItem* made = copy != nullptr ? copy->GetComponent<DailyQuestItem>() : nullptr;
            if (made == nullptr) {
                Platform::Debug::LogError("DailyQuestPanel: the row template holds no DailyQuestItem");
                // Leaving the loop rather than the coroutine lets the label, the grid and the
                // loading state below still be brought to their end.
                break;
            }
            _items.emplace_back(made);
        }
        DailyQuestItem* row = _items[i].Get();
        if (row == nullptr) continue;
        const int id = _dailyQuests[i].Id;
        if (manager == nullptr || !manager->IsDailyQuestAvailable(id) || manager->IsDailyQuestCollected(id)) {
            // A quest that is not on offer keeps its row, only inactive, so the indices of the
            // following rows do not shift.
            row->GetGameObject()->SetActive(false);
            continue;
        }
        row->GetGameObject()->SetActive(true);
        row->Set(_dailyQuests[i]);
        NameRow(*row);
        ++shown;
    }
    FadeCompletedLabel(shown > 0);
    if (Platform::UI::Grid* grid = DailyQuestsGrid.Get()) grid->Reposition();
    if (UI::CVUILoadingHandler* loading = LoadingHandler.Get()) loading->FinishLoading();
    if (Platform::UI::ScrollView* scroll = ScrollView.Get()) scroll->ResetPosition();
    // The filled list stays invisible for 0.2 s and then fades in over another 0.2 s; _animating
    // covers the fade, during which a row does not send a collection.
    co_yield Platform::WaitForSeconds{0.2f};
    _animating = true;
    if (Platform::UI::Panel* list = DailyQuestsPanel.Get()) Platform::UI::WidgetTweens::Alpha(list, 1.0f, 0.2f);
    co_yield Platform::WaitForSeconds{0.2f};
    _animating = false;
}

// Plays the effects for a collected row and then brings the list up to date. The row is handed on
// as an ObjectRef because the sequence waits several times and the row may be destroyed in
// between.
void DailyQuestPanel::ReconfigureDailyQuest(DailyQuestItem* row) {
    if (row == nullptr || !GetGameObject()->ActiveInHierarchy()) return;
    StartCoroutine(CollectSequence(ObjectRef<DailyQuestItem>(row)));
}

Platform::Task DailyQuestPanel::CollectSequence(ObjectRef<DailyQuestItem> rowRef) {
    const auto curve = [this](float t) { return GFXCurve.Evaluate(t); };
    const Platform::UI::Panel* scrollPanel =
        ScrollView.Get() != nullptr ? Platform::UI::Panel::Of(ScrollView->GetGameObject()) : nullptr;
    // A higher render queue is drawn later, so the flying currency appears in front of content at
    // the panel's starting queue. Without a scroll panel the value is 3000 + 20 = 3020.
    const int queue = (scrollPanel != nullptr ? scrollPanel->StartingRenderQueue : 3000) + 20;
    Platform::Vector3 from;
    if (DailyQuestItem* row = rowRef.Get()) {
        if (Platform::UI::Sprite* sprite = row->MainSprite()) {
            sprite->SetAlpha(1.0f);
            // The row is set fully opaque first, then holds for 0.8 s and fades for 0.2 s, so it
            // is gone 1 s after the start.
            Platform::UI::WidgetTweens::Alpha(sprite, 0.0f, 0.2f).SetDelay(0.8f);
        }
        // The start point is read before the first wait, while the button is still in place, and
        // serves both effects.
        from = WorldPosition(row->CollectButton.Get());
    }
    Gameplay::Gfx::CurrencyGFXUtil::PlayGoldGfx(from, WorldPosition(GoldGFXTarget), curve, queue);
    co_yield Platform::WaitForSeconds{0.1f};
    // Ruby starts 0.1 s after gold, and the sequence goes on only when the ruby effect is over, so
    // the row is not switched off under it.
    co_yield Gameplay::Gfx::CurrencyGFXUtil::PlayRubyGfx(from, WorldPosition(RubyGFXTarget), curve, queue);
    if (DailyQuestItem* row = rowRef.Get()) row->GetGameObject()->SetActive(false);
    DailyQuestManager* manager = DailyQuestManager::Instance();
    int count = 0;
    for (const auto& ref : _items) {
        DailyQuestItem* item = ref.Get();
        const DailyQuestAsset* quest = item != nullptr ? item->DailyQuest() : nullptr;
        if (quest == nullptr || manager == nullptr) continue;
        // The quest just collected is resting and fails this test, so its row stays hidden; a
        // quest whose rest has ended in the meantime passes and returns.
        if (!manager->IsDailyQuestAvailable(quest->Id) || manager->IsDailyQuestCollected(quest->Id)) continue;
        ++count;
        // Rows already on screen are only counted. Preparing them again would blank a visible row
        // and restart its bar.
        if (!item->GetGameObject()->ActiveSelf()) {
            item->GetGameObject()->SetActive(true);
            item->PrepareToReset();
            ShowItem(*item);
        }
    }
    FadeCompletedLabel(count > 0);
    if (Platform::UI::Grid* grid = DailyQuestsGrid.Get()) grid->Reposition();
}

// Second half of the return of a row: PrepareToReset has left it invisible and empty, and the bar
// may start only once the row can be seen. The fade waits 0.2 s and lasts 0.2 s, so the fill
// begins after 0.4 s; without a sprite there is nothing to fade and it begins at once.
void DailyQuestPanel::ShowItem(DailyQuestItem& row) {
    Platform::UI::Sprite* sprite = row.MainSprite();
    if (sprite == nullptr) {
        row.Set();
        return;
    }
    Platform::UI::WidgetTweens::Alpha(sprite, 1.0f, 0.2f).SetDelay(0.2f).OnComplete([self = ObjectRef<DailyQuestItem>(&row)] {
        if (DailyQuestItem* item = self.Get()) item->Set();
    });
}

// The quest passed in is not used, as the routine refreshes all rows that hold a known quest. An
// inactive panel ignores the event; its next Configure reads the progress anew.
void DailyQuestPanel::UpdateDailyQuest(const DailyQuestAsset&) {
    if (GetGameObject()->ActiveInHierarchy()) StartCoroutine(UpdateDailyQuestRoutine());
}

Platform::Task DailyQuestPanel::UpdateDailyQuestRoutine() {
    _animating = true;
    co_yield Platform::WaitForSeconds{1.0f};
    // Read after the wait, so a catalogue replaced during that second is the one consulted; rows
    // whose quest is no longer in it are left alone.
    const Utils::ConfigAssetHolder* holder = Units::Items::ItemsConfig::Holder();
    for (const auto& ref : _items) {
        DailyQuestItem* row = ref.Get();
        const DailyQuestAsset* quest = row != nullptr ? row->DailyQuest() : nullptr;
        if (quest == nullptr || holder == nullptr || DailyQuestLookup::DailyQuestById(*holder, quest->Id) == nullptr) continue;
        row->UpdateProgression();
        // The name carries the progress, so it is renewed after the bar has read the new value and
        // before the grid is laid out again.
        NameRow(*row);
    }
    co_yield Platform::WaitForSeconds{0.2f};
    if (Platform::UI::Grid* grid = DailyQuestsGrid.Get()) grid->Reposition();
    _animating = false;
}

void DailyQuestPanel::WaitTillRewardIsAvailable() {
    StopCoroutine(_dayCountdown);
    _dayCountdown = {};
    const Platform::DateTime now = Utils::TimeUtil::ServerNow();
    // Seconds to the next midnight of the server's date: at 22:30 this gives 5400.
    const double seconds = (now.Date().AddDays(1) - now).TotalSeconds();
    if (seconds < 0.0) {
        SettingUpLook();
        Configure();
        return;
    }
    // An inactive panel starts no timer; OnEnable comes back here when it is shown.
    if (!GetGameObject()->ActiveInHierarchy()) return;
    const ObjectRef<DailyQuestPanel> self(this);
    _dayCountdown = Jobs::JobManager::CountdownTimer(
        this, static_cast<float>(seconds),
        [self] {
            if (DailyQuestPanel* panel = self.Get()) {
                panel->SettingUpLook();
                // Configure calls WaitTillRewardIsAvailable again, so the end of one day's
                // countdown also starts the next.
                panel->Configure();
            }
        },
        [self](const std::string& text) {
            if (DailyQuestPanel* panel = self.Get()) SetText(panel->CountdownLabel, text);
        },
        "QuestDailyMissionNextDailyQuest");
}

// The free chest.

void DailyQuestPanel::OnVideoAvailabilityChanged(bool) { UpdateButtons(); }

// Derives the chest's whole state from the player and the clock, so it can be called at any moment
// and repeatedly. Both buttons are switched off and both timers stopped first: the early return
// then leaves nothing to press, and repeated calls do not pile up timers.
void DailyQuestPanel::UpdateButtons() {
    Deactivate(ButtonVideoReward);
    Deactivate(ButtonReduceCooldown);
    StopCoroutine(_chestCountdown);
    _chestCountdown = {};
    StopCoroutine(_delayedRefresh);
    _delayedRefresh = {};
    Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    // While a request of the chest is under way neither button takes a press; its answer refreshes them.
    if (player == nullptr || _chestRequest) return;
    const VideoRewardCooldown rules = VideoRewardCooldown::FromConfiguration();
    const Platform::DateTime now = Utils::TimeUtil::ServerNow();
    Players::IPlayerUpkeep* badges = Players::IPlayerUpkeep::Current;
    // A chest that is ready needs no timer, so this branch leaves with the countdown stopped and
    // the badge lit.
    if (rules.Ready(*player, now)) {
        Show(ButtonReduceCooldown, false);
        Show(ButtonVideoReward, true);
        Activate(ButtonVideoReward);
        SetText(LabelVideoReward, ChestText("QuestDailyCollectVideoReward"));
        if (badges != nullptr) badges->SetVideoRewardNotification(true);
        return;
    }
    const double remaining = rules.RemainingMinutes(*player, now);
    const int wholeMinutes = Platform::Mathf::FloatToInt<int>(remaining);
    if (rules.LimitReached(*player, now)) {
        Show(ButtonReduceCooldown, true);
        // The button stays visible but inactive, and the message passed along gives the reason.
        Deactivate(ButtonReduceCooldown, ChestText("QuestDailyMissionWatchVideoMaxReduces"));
        Show(ButtonVideoReward, false);
        SetText(LabelReduceCooldownButton,
                Util::TextFormat::FormatOrAsIs(ChestText("QuestDailyMissionWatchVideo"), {std::to_string(rules.LabelHours(wholeMinutes))}));
        // The missing video replaces the hours just written, so this line has to come second.
        if (!Ads::VideoAdUtil::IsVideoAvailable()) SetText(LabelReduceCooldownButton, ChestText("QuestDailyMissionWatchVideoNoVideo"));
    } else {
        Show(ButtonReduceCooldown, true);
        Activate(ButtonReduceCooldown);
        Show(ButtonVideoReward, false);
        // With less than an hour left, say 45 minutes, the button offers video and chest in one
        // step, and the flag set below tells OnReduced to collect right after the reduction. With
        // 150 minutes left the flag is false and the video only shortens the wait.
        if (remaining < 60.0) {
            if (Ads::VideoAdUtil::IsVideoAvailable()) {
                SetText(LabelReduceCooldownButton, ChestText("QuestDailyMissionWatchVideoAndCollect"));
            } else {
                SetText(LabelReduceCooldownButton, ChestText("QuestDailyMissionWatchVideoNoVideo"));
                Deactivate(ButtonReduceCooldown);
            }
            _shouldCallCollectAfterVideo = true;
        } else {
            SetReduceCooldownButtonLabel(wholeMinutes);
            if (GetGameObject()->ActiveInHierarchy()) {
                const float wait = static_cast<float>(remaining * 60.0);
                const ObjectRef<DailyQuestPanel> self(this);
                _delayedRefresh = Jobs::JobManager::WaitForAndCallback(
                    Platform::WaitForSeconds{wait},
                    [self] {
                        if (DailyQuestPanel* panel = self.Get()) {
                            // The handle is dropped before UpdateButtons, which would otherwise
                            // pass the task it is running in to StopCoroutine.
                            panel->_delayedRefresh = {};
                            panel->UpdateButtons();
                        }
                    },
                    this);
            }
            _shouldCallCollectAfterVideo = false;
        }
    }
    if (GetGameObject()->ActiveInHierarchy()) {
        const ObjectRef<DailyQuestPanel> self(this);
        // Remaining minutes become seconds here: 45 minutes give 2700. The end of the countdown
        // calls UpdateButtons, which then finds the chest's new state by itself.
        _chestCountdown = Jobs::JobManager::CountdownTimer(
            this, static_cast<float>(remaining * 60.0),
            [self] {
                if (DailyQuestPanel* panel = self.Get()) panel->UpdateButtons();
            },
            [self](const std::string& text) {
                if (DailyQuestPanel* panel = self.Get()) SetText(panel->LabelVideoReward, text);
            },
            "QuestDailyMissionNextFreeChest");
    }
    // Reached only while the chest is still cooling down, since the ready case has returned above.
    if (badges != nullptr) badges->SetVideoRewardNotification(false);
}

// Text and button state are set together, so that a button announcing that there is no video
// cannot be pressed.
void DailyQuestPanel::SetReduceCooldownButtonLabel(int remainingMinutes) {
    const VideoRewardCooldown rules = VideoRewardCooldown::FromConfiguration();
    if (Ads::VideoAdUtil::IsVideoAvailable()) {
        SetText(LabelReduceCooldownButton, Util::TextFormat::FormatOrAsIs(ChestText("QuestDailyMissionWatchVideo"),
                                                                          {std::to_string(rules.LabelHours(remainingMinutes))}));
        Activate(ButtonReduceCooldown);
    } else {
        SetText(LabelReduceCooldownButton, ChestText("QuestDailyMissionWatchVideoNoVideo"));
        Deactivate(ButtonReduceCooldown);
    }
}

// A press during a chest request is dropped, because the reply will change the cooldown this video
// would act on.
void DailyQuestPanel::WatchVideo() {
    if (_chestRequest) return;
    QuestEvent("VideoStart");
    const ObjectRef<DailyQuestPanel> self(this);
    // Turns a member function into a callback that looks the panel up when the video ends; if the
    // panel is gone by then, the outcome is ignored.
    const auto call = [self](void (DailyQuestPanel::*outcome)()) {
        return [self, outcome] {
            if (DailyQuestPanel* panel = self.Get()) (panel->*outcome)();
        };
    };
    Ads::VideoAdUtil::WatchVideo(call(&DailyQuestPanel::VideoSuccessCallback), call(&DailyQuestPanel::VideoFailCallback),
                                 call(&DailyQuestPanel::VideoSkippedCallback), call(&DailyQuestPanel::NoVideoAvailableCallback));
}

// Like the skipped and no-video outcomes below, this leaves the player's cooldown as it is and
// refreshes the buttons once the popup calls back.
void DailyQuestPanel::VideoFailCallback() {
    Ads::VideoAdUtil::ShowVideoFailPopup([self = ObjectRef<DailyQuestPanel>(this)] {
        if (DailyQuestPanel* panel = self.Get()) panel->UpdateButtons();
    });
}

void DailyQuestPanel::VideoSkippedCallback() {
    Ads::VideoAdUtil::ShowVideoSkippedPopup([self = ObjectRef<DailyQuestPanel>(this)] {
        if (DailyQuestPanel* panel = self.Get()) panel->UpdateButtons();
    });
}

void DailyQuestPanel::NoVideoAvailableCallback() {
    Ads::VideoAdUtil::ShowNoVideoAvailablePopu([self = ObjectRef<DailyQuestPanel>(this)] {
        if (DailyQuestPanel* panel = self.Get()) panel->UpdateButtons();
    });
}

void DailyQuestPanel::VideoSuccessCallback() {
    QuestEvent("VideoSuccess");
    Analytics::CVAnalytics::CustomEvent("Quests - General", "Method", "Video", Analytics::CVAnalyticsEventType::Design, false);
    Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    auto* service = Assets::Scripts::Service::PlayerService::Instance();
    if (player == nullptr || service == nullptr || _chestRequest) return;
    // Set before UpdateButtons, which then leaves both buttons inactive, and before the call, so
    // that a reply clears a flag that is already up.
    _chestRequest = true;
    UpdateButtons();
    service->ReduceVideoRewardCooldown(player->Id, {this, &DailyQuestPanel::OnReduced});
}

// The reply to the reduction. The flag goes down first, because both UpdateButtons and
// CollectVideoReward do nothing useful while it is up.
void DailyQuestPanel::OnReduced() {
    _chestRequest = false;
    Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    if (player == nullptr) return;
    VideoRewardCooldown::ApplyReduction(*player, Utils::TimeUtil::ServerNow());
    // Saved before UpdateButtons, which may rewrite the flag. If the reduction takes the wait from
    // 100 minutes to 40, the refresh sets the flag to true, and reading it afterwards would
    // collect a chest that still has 40 minutes to go.
    const bool collect = _shouldCallCollectAfterVideo;
    UpdateButtons();
    if (collect) {
        CollectVideoReward();
        return;
    }
    // Integer division gives the whole hours for the text: 120 minutes read as 2.
    const int hours = VideoRewardCooldown::FromConfiguration().MinutesPerVideo / 60;
    const std::string warning =
        Util::TextFormat::FormatOrAsIs(ChestText("QuestDailyCooldownReducedWarning"), {std::to_string(hours)});
    // The warning line outlives the page: it names nothing of it.
    Jobs::JobManager::WaitForAndCallback(Platform::WaitForSeconds{1.0f}, [warning] {
        if (UI::WarningHandler* line = UI::WarningHandler::Instance()) line->Warning(warning, 3.0f, false);
    });
}

void DailyQuestPanel::CollectVideoReward() {
    Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    auto* service = Assets::Scripts::Service::PlayerService::Instance();
    const Players::Player::Boss* boss = player != nullptr ? player->CurrentBoss() : nullptr;
    // A boss is found only through a player, so this test covers the player too. The service call
    // needs the ids of both.
    if (_chestRequest || boss == nullptr || service == nullptr) return;
    _chestRequest = true;
    UpdateButtons();
    service->CollectVideoReward(player->Id, boss->Id, {this, &DailyQuestPanel::OnChestCollected});
}

void DailyQuestPanel::OnChestCollected(const std::shared_ptr<POCO::RewardInfo>& reward) {
    _chestRequest = false;
    Players::PlayerHandler* handler = Players::PlayerHandler::Instance();
    if (handler == nullptr || !handler->Player) return;
    // The cooldown is restarted in the player model before the rewards are processed, so the
    // refresh in the callback below already sees the new waiting time.
    VideoRewardCooldown::ApplyCollection(*handler->Player, Utils::TimeUtil::ServerNow());
    // The callback holds the reward itself, which keeps it alive until the popup opens, but only a
    // reference to the panel: if that is gone, the rewards are still processed and just the popup
    // is left out.
    handler->ProcessRewardInfos(reward, "Video - Reward", false, [self = ObjectRef<DailyQuestPanel>(this), reward] {
        DailyQuestPanel* panel = self.Get();
        if (panel == nullptr) return;
        panel->UpdateButtons();
        panel->OpenChestRewards(reward);
    });
}

void DailyQuestPanel::OpenChestRewards(const std::shared_ptr<POCO::RewardInfo>& reward) {
    if (LoginRewards::IRewardPopups* popups = LoginRewards::IRewardPopups::Current) {
        popups->OpenRewardsPopup(reward, "OpenRaidRewardPopupTitle", "OpenRaidRewardPopupDescription", nullptr);
    }
}

// Prepares the booster each time the page has opened; StopBooster undoes it on closing.
void DailyQuestPanel::SetupBooster() {
    Platform::GameObject* booster = BoosterObject.Get();
    if (booster == nullptr) return;
    booster->SetActive(true);
    const Platform::UI::Panel* list = DailyQuestsPanel.Get();
    const int queue = (list != nullptr ? list->StartingRenderQueue : 3000) + 20;
    // The renderers are not widgets of the list, so their materials are moved to a later queue by
    // hand to appear in front of it.
    for (Platform::Renderer* renderer : booster->GetComponentsInChildren<Platform::Renderer>(true)) {
        for (const auto& material : renderer->Materials()) {
            if (material) material->SetRenderQueue(queue);
        }
    }
    // An idle loop left from an earlier setup is stopped first, or two loops would fire the
    // trigger side by side.
    StopCoroutine(_boosterIdle);
    if (GetGameObject()->ActiveInHierarchy()) _boosterIdle = StartCoroutine(BoosterIdle());
    auto animators = booster->GetComponentsInChildren<Platform::Animator>(true);
    _boosterAnimator = ObjectRef<Platform::Animator>(animators.empty() ? nullptr : animators.front());
    if (Platform::Animator* animator = _boosterAnimator.Get()) animator->Play("RareIdleLoopOne");
}

// Fires the rare animation at irregular intervals until the coroutine is stopped; the loop has no
// end of its own. With next at 0, the first trigger comes on the first pass with a frame time
// above 0.
Platform::Task DailyQuestPanel::BoosterIdle() {
    float counter = 0.0f;
    float next = 0.0f;
    const int trigger = Platform::Animator::StringToHash("LoopRare");
    for (;;) {
        counter += Platform::Time::deltaTime();
        // If 3 was drawn, the trigger comes on the first frame where more than 3 seconds have
        // added up; the count then starts from 0 and a new pause is drawn.
        if (counter > next) {
            if (Platform::Animator* animator = _boosterAnimator.Get()) animator->SetTrigger(trigger);
            counter = 0.0f;
            next = static_cast<float>(Gameplay::Wrappers::CVRandom::GlobalRandom().RangeI(2, 5));
        }
        co_yield nullptr;
    }
}

// The loop belongs to the panel and not to the booster object, so switching the object off does
// not end it and it is stopped separately.
void DailyQuestPanel::StopBooster() {
    if (Platform::GameObject* booster = BoosterObject.Get()) booster->SetActive(false);
    StopCoroutine(_boosterIdle);
    _boosterIdle = {};
}

// Passes the panel's references through the clone map, so that a copied panel works on its own
// widgets rather than the original's. A new reference field needs its own line here.
void DailyQuestPanel::RemapReferences(const Platform::CloneMap& map) {
    DailyQuestsGrid = map.Map(DailyQuestsGrid);
    RowTemplate = map.Map(RowTemplate);
    LoadingHandler = map.Map(LoadingHandler);
    DailyQuestsPanel = map.Map(DailyQuestsPanel);
    ScrollView = map.Map(ScrollView);
    DailyQuestsCompletedLabel = map.Map(DailyQuestsCompletedLabel);
    CountdownLabel = map.Map(CountdownLabel);
    GoldGFXTarget = map.Map(GoldGFXTarget);
    RubyGFXTarget = map.Map(RubyGFXTarget);
    ButtonVideoReward = map.Map(ButtonVideoReward);
    ButtonReduceCooldown = map.Map(ButtonReduceCooldown);
    LabelVideoReward = map.Map(LabelVideoReward);
    LabelReduceCooldownButton = map.Map(LabelReduceCooldownButton);
    BoosterObject = map.Map(BoosterObject);
}

}  // namespace Corvane::DailyQuests
