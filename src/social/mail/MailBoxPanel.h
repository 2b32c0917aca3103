#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/localization/LocalizeLabel.h"
#include "core/collections/Callback.h"
#include "net/records/guild/GuildInviteToPlayerModel.h"
#include "net/records/rewards/RewardInfo.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/tasks/Task.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Texture.h"
#include "player/handler/PlayerHandler.h"
#include "player/helpers/RewardItemGui.h"
#include "social/mail/MailBoxItem.h"
#include "ui/BasePanel.h"
#include "ui/ITimedEventSource.h"
#include "ui/UIButtonEnhanced.h"

namespace Corvane::Social {

// The lair's mailbox (the state LairMailBox): the player's messages, the selected one with its gifts,
// and its actions: collect a gift, delete a message without one, collect the hired boss's earnings,
// and answer a guild invitation (accept, deny, inspect the guild or the inviter).
//
// Contract:
// - Each entry is followed once, however often the list is filled, so a click selects once.
// - A collect or delete acts on the message it was sent for when its answer arrives, whatever is
//   selected then; an answer after the mailbox closed is still applied to the player.
// - The new-message count falls by one per message sent for, once, never below 0; a second press
//   for the message sent for in this opening is ignored (closing allows it again), whatever its id.
// - An invitation whose index no longer names one of the player's invitations is ignored; an
//   acceptance is sent once per opening; the guild's join event is followed once, and never after
//   the mailbox closed.
// Answers reach the panel through its request callbacks' target; loads, tasks and popups through
// weak handles.
class MailBoxPanel : public UI::BasePanel {
public:
    Callback<int> OnMessageSelected{1, false};
    Callback<int> OnMessageCollected{1, false};

    Platform::ObjectRef<Platform::GameObject> RewardItemGold;
    Platform::ObjectRef<Platform::GameObject> RewardItemRuby;
    Platform::ObjectRef<Platform::GameObject> RewardItemEquip;
    Platform::ObjectRef<Platform::GameObject> MailboxItem;
    Platform::ObjectRef<Platform::GameObject> NoMessage;
    Platform::ObjectRef<Platform::GameObject> Message;
    std::vector<Platform::ObjectRef<MailBoxItem>> Items;
    Platform::ObjectRef<Platform::UI::Grid> MessagesGrid;
    Platform::ObjectRef<Platform::UI::ScrollView> MessagesScrollView;
    Platform::ObjectRef<Platform::UI::Label> PanelTitle;
    Platform::ObjectRef<Platform::UI::Grid> RewardsGrid;
    Platform::ObjectRef<Platform::UI::Panel> RewardsPanel;
    Platform::ObjectRef<Platform::UI::Label> DateLabel;
    Platform::ObjectRef<Platform::UI::Label> SenderLabel;
    Platform::ObjectRef<Platform::UI::Texture> SenderPicture;
    Platform::ObjectRef<Platform::UI::Label> SubjectLabel;
    Platform::ObjectRef<Platform::UI::Label> ContentLabel;
    Platform::ObjectRef<Platform::UI::ScrollView> ContentScrollView;
    Platform::ObjectRef<Localization::LocalizeLabel> ButtonLabel;
    Platform::ObjectRef<Platform::UI::Label> NoGiftsLabel;
    Platform::ObjectRef<UI::UIButtonEnhanced> CollectButton;
    Platform::ObjectRef<Platform::GameObject> WidgetCollectButton;
    Platform::ObjectRef<Platform::GameObject> WidgetGuildInviteButtons;
    Platform::ObjectRef<Platform::GameObject> WidgetInspectButtons;
    Platform::ObjectRef<Platform::GameObject> WidgetInspectBossForHireButtons;
    Platform::ObjectRef<Platform::GameObject> WidgetGifts;
    Platform::ObjectRef<Platform::GameObject> GoldGFXTarget;
    Platform::ObjectRef<Platform::GameObject> RubyGFXTarget;
    std::function<float(float)> GFXCurve;
    float GfxTime = 1.5f;
    // The one-shot effects played on the gift icons; any may be missing (no effect then).
    Platform::ObjectRef<Platform::GameObject> GoldRewardGfxTemplate;
    Platform::ObjectRef<Platform::GameObject> RubyRewardGfxTemplate;
    Platform::ObjectRef<Platform::GameObject> ItemRewardGfxTemplate;

    void StartOpeningPanel() override;
    void StartClosingPanel() override;

    // Button actions.
    void CollectItem();
    void AcceptGuildInvite();
    void DenyGuildInvite();
    void InspectGuild();
    void InspectPlayer();
    void Clear();

    void Setup();
    void OnItemSelected(MailBoxItem* item);
    void SetRewards();
    void OnGuildInviteChange();
    void OnJoinGuild();

    // What tests and the runner read.
    MailBoxItem* SelectedItem() const { return _selectedItem.Get(); }
    bool IsPlayingGfx() const { return _isPlayingGfx; }
    bool IsOpen() const { return _open; }
    std::optional<std::int32_t> LastCollectedItemId() const { return _lastCollectedItemId; }
    Players::RewardItemGui* GoldIcon() const { return _goldRewardItemGui.Get(); }
    Players::RewardItemGui* RubyIcon() const { return _rubyRewardItemGui.Get(); }
    const std::vector<Platform::ObjectRef<Players::RewardItemGui>>& ItemIcons() const { return _rewardGuiItems; }

    void RemapReferences(const Platform::CloneMap& map) override;

protected:
    void OnDestroy() override;

private:
    void CollectMessageAndReset(std::int32_t id, std::shared_ptr<POCO::RewardInfo> rewardInfo, std::string analitycsKey);
    void DeleteMessageAndReset(std::int32_t id);
    void AfterRewardApplied(Platform::ObjectRef<MailBoxItem> entry, std::int32_t id,
                            const std::shared_ptr<POCO::RewardInfo>& rewardInfo, bool animate);
    Platform::Task WaitToDisableReward(Platform::ObjectRef<MailBoxItem> entry, std::int32_t id);
    void FinishCollected(const Platform::ObjectRef<MailBoxItem>& entry, std::int32_t id);
    void HideGfx();
    void LowerNewMessages(std::int32_t id);
    void SetTitle();
    MailBoxItem* TakeEntry(std::int32_t id);
    std::shared_ptr<POCO::Guild::GuildInviteToPlayerModel> SelectedInvite() const;
    void FollowJoin();
    void StopFollowingJoin();
    void StopFollowingEvents();
    Players::RewardItemGui* MakeIcon(const Platform::ObjectRef<Platform::GameObject>& iconTemplate);
    Platform::GameObject* MakeEffect(const Platform::ObjectRef<Platform::GameObject>& effectTemplate, Players::RewardItemGui* icon);
    void ShowItemIcon(Players::RewardItemGui& icon, const POCO::Item& item);
    // The gold or ruby icon for a gift of `amount` (none when 0), made with its effect on first need.
    void ShowCurrencyIcon(int amount, Platform::ObjectRef<Players::RewardItemGui>& icon,
                          const Platform::ObjectRef<Platform::GameObject>& iconTemplate,
                          Platform::ObjectRef<Platform::GameObject>& effect,
                          const Platform::ObjectRef<Platform::GameObject>& effectTemplate);
    using CurrencyFlight = Platform::TaskHandle (*)(Platform::Vector3, Platform::Vector3, std::function<float(float)>, int);
    // Plays the icon's effect and flies the currency from it to the target.
    void FlyCurrency(Platform::GameObject* effect, Platform::GameObject* target, CurrencyFlight fly);
    int EffectRenderQueue() const;

    Platform::ObjectRef<MailBoxItem> _selectedItem;
    Platform::ObjectRef<Players::RewardItemGui> _goldRewardItemGui;
    Platform::ObjectRef<Players::RewardItemGui> _rubyRewardItemGui;
    std::vector<Platform::ObjectRef<Players::RewardItemGui>> _rewardGuiItems;
    std::vector<Platform::ObjectRef<Players::RewardItemGui>> _allRewardGuiItems;
    Platform::ObjectRef<Platform::GameObject> _goldRewardGfx;
    Platform::ObjectRef<Platform::GameObject> _rubyRewardGfx;
    std::vector<Platform::ObjectRef<Platform::GameObject>> _itemRewardGfx;
    bool _isPlayingGfx = false;
    // The entry whose gifts play, finished at once if the mailbox closes meanwhile.
    Platform::ObjectRef<MailBoxItem> _playingEntry;
    std::int32_t _playingId = 0;
    Platform::TaskHandle _playingTask;
    std::optional<std::int32_t> _lastCollectedItemId;

    bool _open = false;
    Platform::ObjectRef<Players::PlayerHandler> _handler;
    bool _followingInvites = false;
    UI::ITimedEventSource* _events = nullptr;
    bool _followingLanguage = false;
    bool _followingJoin = false;
    std::set<std::string> _acceptsSent;
    // The messages whose count was lowered, for the player model it was lowered on.
    const void* _loweredFor = nullptr;
    std::set<std::int32_t> _lowered;
};

}  // namespace Corvane::Social
