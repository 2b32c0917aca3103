/*
 * Runs one row of the daily quest list, from showing a quest to paying it. Filling the row copies
 * the quest, reads its progress, starts the bar's tween and computes the rewards; the end of that
 * tween decides whether the collect button replaces the percentage. Collecting sends a request,
 * and only the service's answer pays the rewards, in the amounts last computed for display. Tween
 * and event handlers read the row's state at the moment they run, not as it was when they were set
 * up.
 */
#include "meta/quests/DailyQuestItem.h"

#include "meta/quests/IQuestBadges.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/localization/LocalizeLabel.h"
#include "core/registry/Alias.h"
#include "core/util/TextFormat.h"
#include "meta/events/TimedEventUtil.h"
#include "meta/quests/DailyQuestManager.h"
#include "meta/quests/DailyQuestPanel.h"
#include "meta/quests/IQuestBadges.h"
#include "meta/shop/ShopEventConfigAsset.h"
#include "net/service/PlayerService.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/log/LogSink.h"
#include "platform/math/Mathf.h"
#include "platform/text/Format.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Table.h"
#include "platform/ui/Texture.h"
#include "player/handler/IPlayerUpkeep.h"
#include "player/handler/PlayerHandler.h"
#include "player/platform/CVAnalytics.h"
#include "ui/IUIContent.h"

namespace Corvane::DailyQuests {

namespace {

// An empty reference is passed over, so a row that lacks a part still works.
void SetActive(const Platform::ObjectRef<Platform::GameObject>& object, bool active) {
    if (Platform::GameObject* o = object.Get()) o->SetActive(active);
}

void SetAlpha(const Platform::ObjectRef<Platform::UI::Label>& label, float alpha) {
    if (Platform::UI::Label* l = label.Get()) l->SetAlpha(alpha);
}

// A reward line shown when it pays something, with its amount.
void ShowLine(const Platform::ObjectRef<Platform::GameObject>& line, const Platform::ObjectRef<Platform::UI::Label>& text,
              int amount) {
    // An amount of 0 hides the line, though its text is still written.
    SetActive(line, amount > 0);
    if (Platform::UI::Label* label = text.Get()) {
        label->SetText(Util::TextFormat::FormatOrAsIs(DailyQuestItem::QUANTITY_REWARD_FORMAT, {std::to_string(amount)}));
    }
}

}  // namespace

void DailyQuestItem::Awake() {
    _mainSprite = Platform::ObjectRef<Platform::UI::Sprite>(GetGameObject()->GetComponent<Platform::UI::Sprite>());
    // Taken before anything draws the bar: ShowBar scales this width, and once it has run the
    // sprite holds a shortened one.
    if (Platform::UI::Sprite* bar = ProgressionBar.Get()) _fullBarWidth = bar->Width();
}

// Rewards can change with the running event, so the row listens while it is enabled and recomputes
// them.
void DailyQuestItem::OnEnable() { Events::TimedEventUtil::OnEventChange.Register({this, &DailyQuestItem::ComputeRewards}); }

void DailyQuestItem::OnDisable() {
    Events::TimedEventUtil::OnEventChange.Unregister({this, &DailyQuestItem::ComputeRewards});
}

void DailyQuestItem::OnDestroy() {
    // The handler holds a plain pointer to the row, so it must not stay registered after
    // destruction.
    Events::TimedEventUtil::OnEventChange.Unregister({this, &DailyQuestItem::ComputeRewards});
    _fillTween.Kill();
}

void DailyQuestItem::Update() {
    // The bar's first drawing restarts a fill that began while the row was not on screen.
    if (!_fillWhenDrawn) return;
    Platform::UI::Sprite* bar = ProgressionBar.Get();
    if (bar == nullptr || !bar->IsVisible()) return;
    // Cleared so that the restart happens once and not on each frame.
    _fillWhenDrawn = false;
    StartFill();
}

void DailyQuestItem::Set(const DailyQuestAsset& quest) {
    if (Platform::UI::Sprite* sprite = _mainSprite.Get()) sprite->SetAlpha(1.0f);
    _quest = quest;
    _hasQuest = true;
    // A row can be filled again with another quest, which must be collectable anew.
    _collected = false;
    if (UI::IUIContent* content = UI::UIContent::Get(); content != nullptr && !quest.SpriteName.empty()) {
        // The load may end after the row is gone, so the callback holds a reference it can check,
        // and its own copy of the name.
        content->LoadBundle(IconBundle, [self = Platform::ObjectRef<DailyQuestItem>(this), name = quest.SpriteName] {
            DailyQuestItem* row = self.Get();
            if (row == nullptr) return;
            if (Platform::UI::Texture* icon = row->Icon.Get()) icon->TextureName = name;
        });
    }
    if (Localization::LocalizeLabel* title = Title.Get()) title->SetLabelKey(quest.Title, "{0}");
    if (Localization::LocalizeLabel* description = Description.Get()) description->SetLabelKey(quest.Description, "{0}");
    DailyQuestManager* manager = DailyQuestManager::Instance();
    // Progress is a fraction, complete from 1.0; without a manager it counts as 0. It has to be
    // read before StartFill, which runs the bar up to it.
    _progression = manager != nullptr ? manager->GetDailyQuestProgression(quest.Id) : 0.0f;
    _completed = _progression >= 1.0f;
    if (IQuestBadges* badges = IQuestBadges::Current) badges->ShowQuestBadge(NotificationIcon.Get(), quest.Id);
    // Hidden even for a completed quest; the end of the fill brings it back.
    SetActive(CollectButton, false);
    SetAlpha(Progression, 1.0f);
    StartFill();
    const Platform::UI::Label* shown = Progression.Get();
    // Lets Update replay the fill once the bar is seen, since the one just started would run
    // unseen.
    _fillWhenDrawn = shown == nullptr || !shown->IsVisible();
    ComputeRewards();
    if (!_gfxPrepared) {
        _gfxPrepared = true;
        // The effect draws over the quest list: the list panel's parent's queue plus 40.
        if (Platform::GameObject* gfx = CollectGfx.Get()) {
            const DailyQuestPanel* panel = DailyQuestPanel::Instance();
            const Platform::UI::Panel* list = panel != nullptr ? panel->DailyQuestsPanel.Get() : nullptr;
            const Platform::Transform* parent = list != nullptr ? list->GetTransform()->Parent() : nullptr;
            const Platform::UI::Panel* above = parent != nullptr ? Platform::UI::Panel::Of(parent->GetGameObject()) : nullptr;
            // With a parent queue of 3100 the effect gets 3140; without such a panel it gets 3040.
            // This is set once per row, on its first filling.
            const int queue = (above != nullptr ? above->StartingRenderQueue : 3000) + 40;
            for (Platform::UI::Panel* own : gfx->GetComponentsInChildren<Platform::UI::Panel>(true)) own->StartingRenderQueue = queue;
        }
    }
    SetActive(CollectGfx, false);
}

// Replays the fill for the quest the row already holds.
void DailyQuestItem::Set() { StartFill(); }

void DailyQuestItem::PrepareToReset() {
    // Makes the row's main sprite transparent until Set is given a quest.
    if (Platform::UI::Sprite* sprite = _mainSprite.Get()) sprite->SetAlpha(0.0f);
    SetAlpha(Progression, 1.0f);
    if (Platform::UI::Label* label = Progression.Get()) label->SetText("0%");
    if (Platform::UI::Sprite* bar = ProgressionBar.Get()) bar->SetWidth(0);
    SetActive(CollectButton, false);
    StartFill();
}

void DailyQuestItem::ShowBar(float value) {
    if (Platform::UI::Sprite* bar = ProgressionBar.Get()) {
        // For a full width of 200 and a value of 0.456 the bar is 91 wide, rounded down from 91.2,
        // and the label reads 45.6%.
        bar->SetWidth(Platform::Mathf::FloorToInt(static_cast<float>(_fullBarWidth) * value));
    }
    if (Platform::UI::Label* label = Progression.Get()) {
        label->SetText(Platform::Format::Fixed(value * 100.0f, 1) + "%");
    }
}

void DailyQuestItem::TweenBar(float from, float to, bool hideCollectUnlessCompleted) {
    // The running tween has to end first, or two would write to the same bar.
    _fillTween.Kill();
    ShowBar(from);
    // The current value is shared by the getter and the setter, which both run after this function
    // has returned.
    auto value = std::make_shared<float>(from);
    const Platform::ObjectRef<DailyQuestItem> self(this);
    // A bar that falls takes as long as one that rises by the same amount.
    _fillTween = Platform::Tweening::Tweens::To([value] { return *value; },
                                                [value, self](float v) {
                                                    *value = v;
                                                    if (DailyQuestItem* row = self.Get()) row->ShowBar(v);
                                                },
                                                to, std::fabs(to - from));
    _fillTween.SetLink(GetGameObject());
    _fillTween.OnComplete([self, hideCollectUnlessCompleted] {
        DailyQuestItem* row = self.Get();
        if (row == nullptr || !row->_hasQuest) return;
        DailyQuestManager* manager = DailyQuestManager::Instance();
        // Decided when the bar arrives, so a quest collected meanwhile gets no button. Without a
        // manager a completed quest counts as not yet collected.
        const bool collectable = row->_completed && (manager == nullptr || !manager->IsDailyQuestCollected(row->_quest.Id));
        if (collectable) {
            SetAlpha(row->Progression, 0.0f);
            SetActive(row->CollectButton, true);
        } else if (hideCollectUnlessCompleted) {
            // Only a fill from zero resets the button; a progress update leaves button and label
            // as they were when the quest is not collectable.
            SetAlpha(row->Progression, 1.0f);
            SetActive(row->CollectButton, false);
        }
    });
}

void DailyQuestItem::StartFill() { TweenBar(0.0f, _progression, true); }

void DailyQuestItem::UpdateProgression() {
    if (!_hasQuest) return;
    // The bar moves on from the last target, not from what is on screen: if a fill to 0.6 has
    // reached 0.3 when progress becomes 0.8, the bar jumps to 0.6 and runs from there.
    const float old = _progression;
    DailyQuestManager* manager = DailyQuestManager::Instance();
    _progression = manager != nullptr ? manager->GetDailyQuestProgression(_quest.Id) : 0.0f;
    _completed = _progression >= 1.0f;
    TweenBar(old, _progression, false);
}

void DailyQuestItem::ComputeRewards() {
    // Event changes can arrive before the row has been given a quest.
    if (!_hasQuest) return;
    const Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    _playerLevel = player != nullptr ? static_cast<float>(player->ExperienceLevel()) : 0.0f;
    _experienceToNextLevel = player != nullptr ? static_cast<float>(player->ExperienceNeededToLevelUp()) : 0.0f;
    // Kept in the row because OnCollected pays exactly these amounts.
    _rewards = DailyQuestRewards::Compute(_quest, _playerLevel, _experienceToNextLevel);
    ShowLine(GoldReward, GoldRewardTxt, _rewards.SoftCurrency);
    ShowLine(RubyReward, RubyRewardTxt, _rewards.HardCurrency);
    ShowLine(XpReward, XpRewardTxt, _rewards.Experience);
    ShowLine(VipPointsReward, VipPointsRewardTxt, _rewards.VipPoints);
    const auto shop = Util::Alias::Get<ShopEvent::ShopEventConfigAsset>();
    // An empty result leaves the ticket line as it is, both its visibility and its text.
    if (const auto shown = DailyQuestRewards::TicketLineShown(_rewards.Tickets, shop.get())) {
        SetActive(TicketReward, *shown);
        if (Platform::UI::Label* label = TicketRewardTxt.Get()) {
            label->SetText(Util::TextFormat::FormatOrAsIs(QUANTITY_REWARD_FORMAT, {std::to_string(_rewards.Tickets)}));
        }
    }
    // Last, since the layout depends on which lines were switched on or off above.
    if (Platform::UI::Table* table = RewardTable.Get()) table->Reposition();
}

void DailyQuestItem::Collect() {
    const DailyQuestPanel* panel = DailyQuestPanel::Instance();
    if ((panel != nullptr && panel->Animating()) || _collected || !_hasQuest) return;
    Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    auto* service = Assets::Scripts::Service::PlayerService::Instance();
    const Players::Player::Boss* boss = player != nullptr ? player->CurrentBoss() : nullptr;
    // Leaves before _collected is set, so a later press can try again.
    if (player == nullptr || boss == nullptr || service == nullptr) {
        Platform::Debug::LogError("DailyQuestItem: no player, boss or player service to collect the quest with");
        return;
    }
    // Set before the request goes out, so a second press while the answer is pending sends
    // nothing.
    _collected = true;
    service->CollectDailyQuest(player->Id, boss->Id, _quest.Id, {this, &DailyQuestItem::OnCollected}, nullptr);
}

void DailyQuestItem::OnCollected() {
    // Stays on until the row is filled again, as Set with a quest hides the effect.
    SetActive(CollectGfx, true);
    // The steps after this one still read _quest and _rewards, so the panel must not give the row
    // another quest within this call.
    if (DailyQuestPanel* panel = DailyQuestPanel::Instance()) panel->ReconfigureDailyQuest(this);
    if (Players::IPlayerUpkeep* badges = Players::IPlayerUpkeep::Current) badges->SetDailyQuestNotification(_quest.Id, false);
    Analytics::CVAnalytics::CustomEvent("Quests - General", "MissionCollected", "Id" + std::to_string(_quest.Id),
                                        Analytics::CVAnalyticsEventType::Design, false);
    if (DailyQuestManager* manager = DailyQuestManager::Instance()) manager->CollectDailyQuest(_quest.Id);
    if (Players::Player* player = Players::PlayerHandler::CurrentPlayer()) {
        player->GiveCurrencies(_rewards.SoftCurrency, _rewards.HardCurrency, 0, _rewards.Experience, 0, "Mission - Collected",
                               false, false, _rewards.VipPoints, _rewards.Tickets, 0, 0);
    }
}

// Points a cloned row at its own parts instead of those of the row it was copied from. A new
// linked field has to be added here, or the clone keeps writing to the source's object. The main
// sprite is not listed, because Awake takes it from the row's own game object.
void DailyQuestItem::RemapReferences(const Platform::CloneMap& map) {
    NotificationIcon = map.Map(NotificationIcon);
    Icon = map.Map(Icon);
    ProgressionBar = map.Map(ProgressionBar);
    CollectButton = map.Map(CollectButton);
    Title = map.Map(Title);
    Description = map.Map(Description);
    RewardTable = map.Map(RewardTable);
    Progression = map.Map(Progression);
    GoldReward = map.Map(GoldReward);
    GoldRewardTxt = map.Map(GoldRewardTxt);
    RubyReward = map.Map(RubyReward);
    RubyRewardTxt = map.Map(RubyRewardTxt);
    XpReward = map.Map(XpReward);
    XpRewardTxt = map.Map(XpRewardTxt);
    VipPointsReward = map.Map(VipPointsReward);
    VipPointsRewardTxt = map.Map(VipPointsRewardTxt);
    TicketReward = map.Map(TicketReward);
    TicketRewardTxt = map.Map(TicketRewardTxt);
    CollectGfx = map.Map(CollectGfx);
}

}  // namespace Corvane::DailyQuests
