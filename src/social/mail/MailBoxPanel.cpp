/*
 * Runs the mailbox window: it lists the player's messages, shows the chosen one and collects,
 * deletes or answers it. Setup turns the messages into reusable entries, OnItemSelected fills the
 * detail pane, and CollectItem sends a request whose answer leads to FinishCollected, which takes
 * the message from the player and destroys its entry. _selectedItem ties these steps together,
 * while _isPlayingGfx and the interface lock hold off a new selection as gifts animate. Opening
 * registers handlers that closing and destruction must undo, and answers can arrive after closing,
 * so callbacks look the player and the entry up again.
 */
#include "social/mail/MailBoxPanel.h"

#include <algorithm>
#include <string_view>

#include "app/localization/LocalizationUtil.h"
#include "core/collections/EnumCache.h"
#include "core/util/ExtensionMethods.h"
#include "core/util/TextFormat.h"
#include "items/EquipmentSlot.h"
#include "level/presentation/effects/CurrencyGFXUtil.h"
#include "ui/widgets/CvRenderQueueAdjuster.h"
#include "level/presentation/effects/GFXHandler.h"
#include "net/records/rewards/RewardInfoUtil.h"
#include "net/records/social/ClientMail.h"
#include "net/service/PlayerService.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Transform.h"
#include "platform/log/LogSink.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/text/Format.h"
#include "player/IPlayerPopups.h"
#include "core/registry/Alias.h"
#include "items/ItemCollectionAsset.h"
#include "player/model/Player.h"
#include "player/platform/CVAnalytics.h"
#include "player/platform/DDNAHelper.h"
#include "social/mail/IMailGuild.h"
#include "ui/CVUIPanelType.h"
#include "ui/CVUIState.h"
#include "ui/CVUIStateMachine.h"
#include "ui/ITimedEventSource.h"
#include "ui/PopupHandler.h"

namespace Corvane::Social {

namespace {

using Assets::Scripts::Service::PlayerService;
using Localization::LocalizationUtil;
using POCO::ClientMail;

constexpr int HeirloomIdsFrom = 200000;

// Callers ask for the player each time instead of keeping the pointer, because the handler owns it
// and service answers come later. Null before a handler or a player exists.
Players::Player* MailBoxPlayer() {
    auto* handler = Players::PlayerHandler::Instance();
    return handler != nullptr ? handler->Player.get() : nullptr;
}

std::string PlayerId() {
    const Players::Player* player = MailBoxPlayer();
    return player != nullptr ? player->Id : std::string();
}

void SetMailActive(const Platform::ObjectRef<Platform::GameObject>& object, bool active) {
    if (auto* go = object.Get()) go->SetActive(active);
}

// The lock belongs to the interface's state machine, not to this panel, so each path that ends a
// gift animation has to release it: the end of the wait, closing and destruction.
void SetLocked(bool locked) {
    if (auto* machine = UI::CVUIStateMachine::Instance()) machine->LockTransitions = locked;
}

void DisableCollect(const Platform::ObjectRef<UI::UIButtonEnhanced>& button) {
    if (auto* b = button.Get()) b->DisableBehaviour(false, {});
}

void SetMailText(const Platform::ObjectRef<Platform::UI::Label>& label, const std::string& text) {
    if (auto* l = label.Get()) l->SetText(text);
}

// Texts that come from the server or another player: shown as written, markup escaped.
void SetOutsideText(const Platform::ObjectRef<Platform::UI::Label>& label, const std::string& text) {
    if (auto* l = label.Get()) l->SetPlayerText(text);
}

void RemoveMessage(Players::Player* player, std::int32_t id) {
    if (player == nullptr) return;
    auto& messages = player->Messages;
    const auto it = std::find_if(messages.begin(), messages.end(), [id](const auto& m) { return m && m->Id == id; });
    if (it != messages.end()) messages.erase(it);
}

Platform::Vector3 PositionOf(const Platform::GameObject* object) {
    return object != nullptr ? object->GetTransform().Position() : Platform::Vector3{};
}

}  // namespace

void MailBoxPanel::StartOpeningPanel() {
    BasePanel::StartOpeningPanel();
    _open = true;
    SetMailActive(NoMessage, true);
    SetMailActive(Message, false);
    if (auto* label = ButtonLabel.Get()) label->SetLabelKey("GenericCollect");
    DisableCollect(CollectButton);
    // The source is remembered so that the handler is later removed from the one it was registered
    // on, even if Current has changed. The null test keeps a second opening from registering
    // twice.
    if (_events == nullptr && UI::ITimedEventSource::Current != nullptr) {
        _events = UI::ITimedEventSource::Current;
        _events->OnEventChange().Register({this, &MailBoxPanel::SetRewards});
    }
    Setup();
    if (!_followingInvites) {
        if (auto* handler = Players::PlayerHandler::Instance()) {
            handler->OnGuildInviteUpdated.Register({this, &MailBoxPanel::OnGuildInviteChange});
            _handler = handler;
            _followingInvites = true;
        }
    }
    if (!_followingLanguage) {
        LocalizationUtil::OnLanguageChanged.Register({this, &MailBoxPanel::Setup});
        _followingLanguage = true;
    }
}

void MailBoxPanel::StartClosingPanel() {
    BasePanel::StartClosingPanel();
    _open = false;
    StopFollowingEvents();
    for (const auto& ref : Items) {
        if (MailBoxItem* item = ref.Get()) item->OnItemSelected.Unregister({this, &MailBoxPanel::OnItemSelected});
    }
    // Gifts still playing end now: their message leaves and the interface is free again.
    if (_isPlayingGfx) {
        // The wait must stop first: left running, it would call FinishCollected a second time for
        // the same message. The playing entry has already left Items, so it is finished here by
        // its own handle.
        if (_playingTask.IsRunning()) StopCoroutine(_playingTask);
        HideGfx();
        FinishCollected(_playingEntry, _playingId);
        _isPlayingGfx = false;
        SetLocked(false);
    }
    SetMailActive(NoMessage, true);
    SetMailActive(Message, false);
    SetMailActive(WidgetCollectButton, true);
    SetMailActive(WidgetGifts, true);
    SetMailActive(WidgetInspectButtons, false);
    SetMailActive(WidgetGuildInviteButtons, false);
    SetMailActive(WidgetInspectBossForHireButtons, false);
    Clear();
    if (_followingLanguage) {
        LocalizationUtil::OnLanguageChanged.Unregister({this, &MailBoxPanel::Setup});
        _followingLanguage = false;
    }
    // With the id forgotten, a message whose collection got no answer can be tried again after the
    // mailbox is reopened.
    _lastCollectedItemId.reset();
    _acceptsSent.clear();
    StopFollowingJoin();
}

void MailBoxPanel::OnDestroy() {
    StopFollowingEvents();
    if (_followingLanguage) LocalizationUtil::OnLanguageChanged.Unregister({this, &MailBoxPanel::Setup});
    _followingLanguage = false;
    StopFollowingJoin();
    if (_isPlayingGfx) SetLocked(false);
    _isPlayingGfx = false;
    BasePanel::OnDestroy();
}

void MailBoxPanel::StopFollowingEvents() {
    // The flags and the null test turn a second call into a no-op, as happens when a closed panel
    // is destroyed.
    if (_followingInvites) {
        if (auto* handler = _handler.Get()) handler->OnGuildInviteUpdated.Unregister({this, &MailBoxPanel::OnGuildInviteChange});
        _followingInvites = false;
        _handler = {};
    }
    // The calendar the game installs lives for the run; the one followed is the one left.
    if (_events != nullptr) {
        _events->OnEventChange().Unregister({this, &MailBoxPanel::SetRewards});
        _events = nullptr;
    }
}

void MailBoxPanel::SetTitle() {
    // Counts the entries, not the player's messages: TakeEntry removes the entry at once, while
    // the message stays with the player until the gifts have played. With five messages and five
    // entries, the title shows four as soon as the first answer arrives.
    if (Items.empty()) {
        SetMailText(PanelTitle, LocalizationUtil::MainTableText("MailTitle"));
        return;
    }
    SetMailText(PanelTitle, Util::TextFormat::FormatOrAsIs(LocalizationUtil::MainTableText("MailTitleQuantity"),
                                                       {std::to_string(Items.size())}));
}

// Rebuilds the list against the player's messages by index and reuses what exists. With three
// entries and five messages, entries 0 to 2 are refilled and two are created; with three entries
// and two messages, the third stays hidden. With no player or no messages all entries are
// destroyed.
void MailBoxPanel::Setup() {
    Players::Player* player = MailBoxPlayer();
    const std::size_t count = player != nullptr ? player->Messages.size() : 0;
    if (count > 0) {
        SetMailText(PanelTitle, Util::TextFormat::FormatOrAsIs(LocalizationUtil::MainTableText("MailTitleQuantity"),
                                                           {std::to_string(count)}));
        for (const auto& ref : Items) {
            if (MailBoxItem* item = ref.Get()) item->GetGameObject()->SetActive(false);
        }
        // Entries destroyed elsewhere are removed before the loop, which dereferences Items[i]
        // without a null test.
        std::erase_if(Items, [](const auto& ref) { return ref.Get() == nullptr; });
        Platform::GameObject* entryTemplate = MailboxItem.Get();
        Platform::UI::Grid* grid = MessagesGrid.Get();
        for (std::size_t i = 0; i < count; ++i) {
            if (i >= Items.size()) {
                if (entryTemplate == nullptr || grid == nullptr) {
                    Platform::Debug::LogError("MailBoxPanel: no entry template or grid; the list stops at " + std::to_string(i));
                    break;
                }
                Platform::GameObject* go = Platform::Object::Instantiate(entryTemplate, &grid->GetGameObject()->GetTransform());
                auto* created = go->GetComponent<MailBoxItem>();
                if (created == nullptr) {
                    Platform::Debug::LogError("MailBoxPanel: the entry template holds no MailBoxItem");
                    Platform::Object::Destroy(go);
                    break;
                }
                Items.emplace_back(created);
            }
            MailBoxItem* item = Items[i].Get();
            const auto& message = player->Messages[i];
            // Entry i belongs to message i, so a null message leaves its entry hidden and does not
            // shift the ones after it.
            if (!message) continue;
            item->GetGameObject()->SetActive(true);
            item->Set(*message);
            const Gameplay::Callbacks::Action<MailBoxItem*> selected(this, &MailBoxPanel::OnItemSelected);
            if (!item->OnItemSelected.IsRegisterd(selected)) item->OnItemSelected.Register(selected);
        }
        if (grid != nullptr) grid->Reposition();
        if (auto* scroll = MessagesScrollView.Get()) scroll->ResetPosition();
    } else {
        SetMailText(PanelTitle, LocalizationUtil::MainTableText("MailTitle"));
        for (const auto& ref : Items) {
            if (MailBoxItem* item = ref.Get()) Platform::Object::Destroy(item->GetGameObject());
        }
        Items.clear();
    }
    for (const auto& ref : _allRewardGuiItems) {
        if (auto* icon = ref.Get()) icon->GetGameObject()->SetActive(false);
    }
    SetMailText(NoGiftsLabel, LocalizationUtil::MainTableText("MailNoGiftLabel"));
    for (const auto& ref : Items) {
        if (MailBoxItem* item = ref.Get()) item->Unlit();
    }
}

void MailBoxPanel::OnItemSelected(MailBoxItem* item) {
    if (item == nullptr) return;
    // While gifts play, a new selection would release the lock and redraw the icons that the
    // effects are attached to, and the running wait would then hide them. Both flags are tested
    // since currency flights have one of their own.
    if (Gameplay::Gfx::CurrencyGFXUtil::isPlaying || _isPlayingGfx) return;
    SetLocked(false);
    if (auto* button = CollectButton.Get()) button->ActivateBehaviour(false);
    OnMessageSelected.Call(item->Id);
    // Has to be set before SetRewards, which reads the gift from _selectedItem.
    _selectedItem = item;
    SetMailActive(NoMessage, false);
    SetMailActive(Message, true);
    SetMailText(DateLabel, Platform::Format::Date(item->Date, LocalizationUtil::MainTableText("GenericShowTime")));
    SetOutsideText(SenderLabel, LocalizationUtil::MainTableText("MailFrom") + item->SenderName);
    if (auto* picture = SenderPicture.Get()) picture->TextureName = item->SenderPicture;
    SetOutsideText(SubjectLabel, item->Subject);
    SetOutsideText(ContentLabel, item->Content);
    for (const auto& ref : _allRewardGuiItems) {
        if (auto* icon = ref.Get()) icon->GetGameObject()->SetActive(false);
    }
    if (item->ContainsRewards) {
        SetRewards();
        if (auto* grid = RewardsGrid.Get()) grid->Reposition();
    } else {
        SetMailText(NoGiftsLabel, LocalizationUtil::MainTableText("MailNoGiftLabel"));
        if (auto* label = ButtonLabel.Get()) label->SetLabelKey("GenericDelete");
    }
    const bool invitation = item->PreId == ClientMail::GuildInvitationCatalogueId;
    // The boss's mail replaces the subject and content written above, so this must come after
    // them. Its numbers come from the player's HiredBossReward; without that record the message's
    // own content stays.
    if (item->PreId == ClientMail::HiredBossCatalogueId) {
        SetMailText(SubjectLabel, LocalizationUtil::GetLocalizedText("HiredBossMailSubject"));
        const Players::Player* player = MailBoxPlayer();
        if (player != nullptr && player->HiredBossReward) {
            const auto& earned = *player->HiredBossReward;
            SetMailText(ContentLabel, Util::TextFormat::FormatOrAsIs(
                                      LocalizationUtil::GetLocalizedText("HiredBossMessageContent"),
                                      {std::to_string(earned.Reward), std::to_string(earned.HiredCount),
                                       Platform::Format::Date(earned.LastTimeHired, "g")}));
        }
    }
    SetMailActive(WidgetCollectButton, !invitation);
    SetMailActive(WidgetGifts, !invitation);
    SetMailActive(WidgetInspectButtons, invitation);
    SetMailActive(WidgetGuildInviteButtons, invitation);
    SetMailActive(WidgetInspectBossForHireButtons, false);
    for (const auto& ref : Items) {
        if (MailBoxItem* entry = ref.Get()) {
            if (entry == item) {
                entry->Lit();
            } else {
                entry->Unlit();
            }
        }
    }
    if (auto* scroll = ContentScrollView.Get()) scroll->ResetPosition();
}

// Used for the effects on the icons and for the flying currency alike, so both get the same queue:
// a panel starting at 3000 gives 3020, and no panel gives 20.
int MailBoxPanel::EffectRenderQueue() const {
    const auto* panel = RewardsPanel.Get();
    return (panel != nullptr ? panel->StartingRenderQueue : 0) + 20;
}

// Icons are made on demand and kept for later messages. Each goes into _allRewardGuiItems, the
// list that is hidden before another gift is shown; an icon missing from it would stay visible on
// the next message. Null means a missing template, grid or component.
Players::RewardItemGui* MailBoxPanel::MakeIcon(const Platform::ObjectRef<Platform::GameObject>& iconTemplate) {
    Platform::GameObject* source = iconTemplate.Get();
    Platform::UI::Grid* grid = RewardsGrid.Get();
    if (source == nullptr || grid == nullptr) return nullptr;
    Platform::GameObject* go = Platform::Object::Instantiate(source, &grid->GetGameObject()->GetTransform());
    go->SetActive(true);
    auto* icon = go->GetComponent<Players::RewardItemGui>();
    if (icon == nullptr) {
        Platform::Debug::LogError("MailBoxPanel: a gift icon template holds no RewardItemGui");
        Platform::Object::Destroy(go);
        return nullptr;
    }
    _allRewardGuiItems.emplace_back(icon);
    return icon;
}

Platform::GameObject* MailBoxPanel::MakeEffect(const Platform::ObjectRef<Platform::GameObject>& effectTemplate,
                                               Players::RewardItemGui* icon) {
    Platform::GameObject* source = effectTemplate.Get();
    if (source == nullptr || icon == nullptr) return nullptr;
    Platform::GameObject* effect = Platform::Object::Instantiate(source, &icon->GetGameObject()->GetTransform());
    Utils::ExtensionMethods::Reset(&effect->GetTransform());
    if (auto* handler = effect->GetComponent<Gameplay::Gfx::GFXHandler>()) handler->Setup(true, false, 1.0f);
    if (auto* adjuster = effect->GetComponent<UI::CvRenderQueueAdjuster>()) adjuster->Setup(EffectRenderQueue());
    effect->SetActive(false);
    return effect;
}

void MailBoxPanel::ShowItemIcon(Players::RewardItemGui& icon, const POCO::Item& item) {
    const auto catalogue = Util::Alias::Get<Units::Items::ItemCollectionAsset>();
    const Units::Items::EquipmentConfig* equipment = catalogue ? catalogue->EquipmentById(item.Id) : nullptr;
    if (equipment == nullptr) {
        // A piece the catalogue does not know has nothing to show.
        Platform::Debug::LogWarning("MailBoxPanel: the gift's piece " + std::to_string(item.Id) + " is not in the catalogue");
        icon.GetGameObject()->SetActive(false);
        return;
    }
    Platform::ObjectRef<Platform::UI::Sprite> sprite = icon.IconSprite;
    // The atlas may be answered later, so the callback holds a weak handle to the sprite and not
    // the icon reference. An empty name keeps the atlas already set.
    auto setAtlas = [sprite](const std::string& atlas) {
        if (auto* s = sprite.Get(); s != nullptr && !atlas.empty()) s->AtlasName = atlas;
    };
    if (Players::IRewardAtlases* atlases = Players::IRewardAtlases::Current) {
        // The id is tested before the slot: a finger piece with id 200015 uses the heirloom atlas,
        // one with id 150 the trinket atlas, and other pieces choose by tier, class, source and
        // set.
        if (equipment->Id >= HeirloomIdsFrom) {
            atlases->GetHeirloomItemIconAtlas(setAtlas);
        } else if (equipment->Slot == Units::Items::EquipmentSlot::AnyFinger) {
            atlases->GetTrinketItemIconAtlas(setAtlas);
        } else {
            atlases->GetItemIconAtlas(setAtlas, equipment->Tier, equipment->Type.Class, equipment->Source, equipment->SetIndex);
        }
    }
    // A RewardItemGui can describe several kinds of gift, so the mineral and booster fields are
    // cleared and the amount and its border hidden; what remains describes this piece alone.
    icon.Equipment = equipment;
    icon.Mineral = nullptr;
    icon.MineralFragment = nullptr;
    icon.Booster = 0;
    if (auto* quantity = icon.QuantityLabel.Get()) quantity->SetText({});
    if (auto* border = icon.QuantityBorder.Get()) border->SetActive(false);
    if (auto* s = icon.IconSprite.Get()) s->SpriteName = equipment->IconSpriteName;
    if (auto* rarity = icon.RaritySprite.Get()) {
        rarity->SpriteName = "Item-Quality-" + Utils::EnumCache<Units::Items::ItemRarity>::String(equipment->Rarity);
    }
    if (auto* rank = icon.RankIconSprite.Get()) {
        rank->SetAlpha(equipment->Rank > 0 ? 1.0f : 0.0f);
        rank->SpriteName = "Rank-" + std::to_string(equipment->Rank) + "-Icon";
    }
}

// The caller has already hidden the icons, so an amount of zero or less just leaves this one
// hidden. The first positive amount creates the icon and its effect and stores them through the
// reference parameters in the panel's fields; later gifts reuse them. An amount of 250 shows as
// "250".
void MailBoxPanel::ShowCurrencyIcon(int amount, Platform::ObjectRef<Players::RewardItemGui>& icon,
                                    const Platform::ObjectRef<Platform::GameObject>& iconTemplate,
                                    Platform::ObjectRef<Platform::GameObject>& effect,
                                    const Platform::ObjectRef<Platform::GameObject>& effectTemplate) {
    if (amount <= 0) return;
    if (icon.Get() == nullptr) {
        icon = MakeIcon(iconTemplate);
        if (effect.Get() == nullptr) effect = MakeEffect(effectTemplate, icon.Get());
    }
    if (auto* shown = icon.Get()) {
        shown->GetGameObject()->SetActive(true);
        if (auto* quantity = shown->QuantityLabel.Get()) quantity->SetText(std::to_string(amount));
    }
}

// Also runs as the handler for calendar changes, when nothing may be selected, so it hides the
// icons and tests the selection itself instead of relying on OnItemSelected.
void MailBoxPanel::SetRewards() {
    for (const auto& ref : _allRewardGuiItems) {
        if (auto* icon = ref.Get()) icon->GetGameObject()->SetActive(false);
    }
    const MailBoxItem* selected = _selectedItem.Get();
    if (selected == nullptr || !selected->Rewards) return;
    const POCO::RewardInfo& reward = *selected->Rewards;
    ShowCurrencyIcon(reward.SoftCurrency, _goldRewardItemGui, RewardItemGold, _goldRewardGfx, GoldRewardGfxTemplate);
    ShowCurrencyIcon(reward.HardCurrency, _rubyRewardItemGui, RewardItemRuby, _rubyRewardGfx, RubyRewardGfxTemplate);
    if (reward.Items) {
        // Null pieces are dropped first so that piece i matches icon i without gaps: a gift of A,
        // null and B fills icons 0 and 1.
        std::vector<POCO::Item> items;
        for (const auto& item : *reward.Items) {
            if (item) items.push_back(*item);
        }
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (i >= _rewardGuiItems.size()) {
                Players::RewardItemGui* icon = MakeIcon(RewardItemEquip);
                if (icon == nullptr) break;
                _rewardGuiItems.emplace_back(icon);
                // A null effect is stored too, because AfterRewardApplied pairs effects and icons
                // by index.
                if (i >= _itemRewardGfx.size()) _itemRewardGfx.emplace_back(MakeEffect(ItemRewardGfxTemplate, icon));
            }
            Players::RewardItemGui* icon = _rewardGuiItems[i].Get();
            if (icon == nullptr) continue;
            icon->GetGameObject()->SetActive(true);
            ShowItemIcon(*icon, items[i]);
        }
    }
    SetMailText(NoGiftsLabel, {});
    if (auto* label = ButtonLabel.Get()) label->SetLabelKey("GenericCollect");
}

// Takes one off the new-message count, at most once for each id of the same player. The set of ids
// survives closing the mailbox, so with a count of 3, collecting message 12, reopening and
// collecting it again gives 2, not 1. Another player starts with an empty set.
void MailBoxPanel::LowerNewMessages(std::int32_t id) {
    Players::Player* player = MailBoxPlayer();
    if (player == nullptr) return;
    if (_loweredFor != player) {
        _loweredFor = player;
        _lowered.clear();
    }
    if (!_lowered.insert(id).second) return;
    player->SetNewMessages(std::max(0, player->NewMessages() - 1));
}

// Chooses the request by message: ids from HiredBossCatalogueId up first, then a message with a
// gift, and one without is deleted. No entry leaves the list here; the callbacks capture the id
// and find the entry again when the answer comes.
void MailBoxPanel::CollectItem() {
    MailBoxItem* selected = _selectedItem.Get();
    if (selected == nullptr) return;
    const std::int32_t id = selected->Id;
    // A second click before the answer must not send the request again. The id stays stored after
    // the answer, until another message is collected or the mailbox closes.
    if (_lastCollectedItemId == id) return;
    _lastCollectedItemId = id;
    Platform::PlayerPrefs::DeleteKey(std::to_string(id));
    PlayerService* service = PlayerService::Instance();
    if (id >= ClientMail::HiredBossCatalogueId) {
        // This service answer carries no reward, so a copy of the shown gift is applied. It has to
        // be a copy because the shown record is shared and read only, while AfterRewardApplied may
        // change the reward through the popup.
        std::shared_ptr<POCO::RewardInfo> earned =
            selected->Rewards ? POCO::RewardInfoUtil::Clone(*selected->Rewards) : std::make_shared<POCO::RewardInfo>();
        service->CollectBossForHireReward(PlayerId(), {this, [this, id, earned] {
                                              // The earnings are taken once: they are not offered again.
                                              if (Players::Player* player = MailBoxPlayer()) {
                                                  ClientMail::TakeCollected(player->HiredBossReward);
                                              }
                                              CollectMessageAndReset(id, earned, "BossForHire - Collected");
                                              SetMailActive(WidgetInspectBossForHireButtons, false);
                                          }});
    } else if (selected->Rewards) {
        // What the service answers is what gets applied, not the gift shown on the entry.
        service->CollectMessage(PlayerId(), id, {this, [this, id](const std::shared_ptr<POCO::RewardInfo>& answer) {
                                    CollectMessageAndReset(id, answer, {});
                                }});
    } else {
        service->DeleteMessage(PlayerId(), id, {this, [this, id] { DeleteMessageAndReset(id); }});
    }
    LowerNewMessages(id);
}

// Takes the entry out of Items but does not destroy its object; FinishCollected does that,
// possibly after the animation. Null when the list no longer holds the id, for example after Setup
// destroyed the entries.
MailBoxItem* MailBoxPanel::TakeEntry(std::int32_t id) {
    const auto it = std::find_if(Items.begin(), Items.end(), [id](const auto& ref) {
        const MailBoxItem* item = ref.Get();
        return item != nullptr && item->Id == id;
    });
    if (it == Items.end()) return nullptr;
    MailBoxItem* item = it->Get();
    Items.erase(it);
    return item;
}

// The order matters: the entry leaves the list before SetTitle counts it, and the lock is set
// before the reward is processed, so another message cannot be selected in between.
void MailBoxPanel::CollectMessageAndReset(std::int32_t id, std::shared_ptr<POCO::RewardInfo> rewardInfo,
                                          std::string analitycsKey) {
    MailBoxItem* entry = TakeEntry(id);
    // The gifts play only for the message on screen; one answered after the mailbox closed, or while
    // another message is shown, is applied without them.
    const bool animate = _open && entry != nullptr && entry == _selectedItem.Get();
    if (animate) {
        _isPlayingGfx = true;
        SetLocked(true);
    }
    Analytics::CVAnalytics::CustomEvent("Misc - General", "MailboxCollectGift", 1.0f, Analytics::CVAnalyticsEventType::Design, true);
    Analytics::DDNAHelper::MailBoxCollected();
    OnMessageCollected.Call(id);
    SetTitle();
    Platform::ObjectRef<MailBoxItem> entryRef(entry);
    Players::PlayerHandler* handler = Players::PlayerHandler::Instance();
    if (handler == nullptr) {
        AfterRewardApplied(entryRef, id, rewardInfo, animate);
        return;
    }
    Platform::ObjectRef<MailBoxPanel> self(this);
    handler->ProcessRewardInfos(rewardInfo, std::move(analitycsKey), false, [self, entryRef, id, rewardInfo, animate] {
        if (MailBoxPanel* panel = self.Get()) panel->AfterRewardApplied(entryRef, id, rewardInfo, animate);
    });
}

void MailBoxPanel::AfterRewardApplied(Platform::ObjectRef<MailBoxItem> entry, std::int32_t id,
                                      const std::shared_ptr<POCO::RewardInfo>& rewardInfo, bool animate) {
    const bool hasItems = rewardInfo && rewardInfo->Items && !rewardInfo->Items->empty();
    // Lack of space opens a popup, and while the flag is false the item effects further down are
    // skipped. The popup's answer sets the flag on the shared reward record, which the captured
    // pointer keeps alive.
    if (hasItems && !rewardInfo->HasEnoughSpaceForItems && Players::IPlayerPopups::Current != nullptr) {
        Players::IPlayerPopups::Current->OpenInventoryFullPopup(
            {this, [rewardInfo](bool, int) { rewardInfo->HasEnoughSpaceForItems = true; }},
            Players::PlayerHandler::GetOverloadedItems(*rewardInfo));
    }
    if (!animate) {
        FinishCollected(entry, id);
        return;
    }
    using Gameplay::Gfx::CurrencyGFXUtil;
    if (rewardInfo && rewardInfo->SoftCurrency >= 1) FlyCurrency(_goldRewardGfx.Get(), GoldGFXTarget.Get(), &CurrencyGFXUtil::PlayGoldGfx);
    if (rewardInfo && rewardInfo->HardCurrency >= 1) FlyCurrency(_rubyRewardGfx.Get(), RubyGFXTarget.Get(), &CurrencyGFXUtil::PlayRubyGfx);
    if (hasItems && rewardInfo->HasEnoughSpaceForItems) {
        // Icons of an earlier, larger gift still exist but are hidden, so their effects are passed
        // over: after a gift of four pieces, one of two plays effects 0 and 1.
        for (std::size_t i = 0; i < _itemRewardGfx.size() && i < _rewardGuiItems.size(); ++i) {
            const auto* icon = _rewardGuiItems[i].Get();
            auto* effect = _itemRewardGfx[i].Get();
            if (icon == nullptr || effect == nullptr || !icon->GetGameObject()->ActiveSelf()) continue;
            effect->SetActive(true);
            if (auto* gfx = effect->GetComponent<Gameplay::Gfx::GFXHandler>()) gfx->Play();
        }
    }
    // Stored so that closing in mid-animation can finish this message without the coroutine.
    _playingEntry = entry;
    _playingId = id;
    _playingTask = StartCoroutine(WaitToDisableReward(entry, id));
}

void MailBoxPanel::FlyCurrency(Platform::GameObject* effect, Platform::GameObject* target, CurrencyFlight fly) {
    if (effect == nullptr) return;
    effect->SetActive(true);
    if (auto* gfx = effect->GetComponent<Gameplay::Gfx::GFXHandler>()) gfx->Play();
    fly(PositionOf(effect), PositionOf(target), GFXCurve, EffectRenderQueue());
}

// The parameters are taken by value: the coroutine resumes after its caller has returned, and a
// reference could dangle. Its last steps mirror those in StartClosingPanel, so a change to one
// belongs in both.
Platform::Task MailBoxPanel::WaitToDisableReward(Platform::ObjectRef<MailBoxItem> entry, std::int32_t id) {
    co_yield Platform::WaitForSeconds{GfxTime};
    HideGfx();
    FinishCollected(entry, id);
    _isPlayingGfx = false;
    _playingEntry = {};
    SetLocked(false);
}

// Hides and does not destroy, since the icons and effects are reused for the next gift.
void MailBoxPanel::HideGfx() {
    for (auto* effect : {_goldRewardGfx.Get(), _rubyRewardGfx.Get()}) {
        if (effect != nullptr) effect->SetActive(false);
    }
    for (const auto& ref : _itemRewardGfx) {
        if (auto* effect = ref.Get()) effect->SetActive(false);
    }
    for (const auto& ref : _allRewardGuiItems) {
        if (auto* icon = ref.Get()) icon->GetGameObject()->SetActive(false);
    }
}

// The common end of collecting and deleting. The message leaves the player first, so a later Setup
// does not rebuild its entry.
void MailBoxPanel::FinishCollected(const Platform::ObjectRef<MailBoxItem>& entry, std::int32_t id) {
    RemoveMessage(MailBoxPlayer(), id);
    MailBoxItem* item = entry.Get();
    // Decided before Destroy, since the handle may be empty afterwards.
    const bool wasSelected = item != nullptr && item == _selectedItem.Get();
    if (item != nullptr) Platform::Object::Destroy(item->GetGameObject());
    // A message that was on screen, or no selection at all, returns the pane to its empty state.
    // If the answer for message 5 comes while message 7 is being read, 7 stays shown and the grid
    // just closes the gap.
    if (wasSelected || _selectedItem.Get() == nullptr) {
        Clear();
    } else if (auto* grid = MessagesGrid.Get()) {
        grid->Reposition();
    }
}

void MailBoxPanel::DeleteMessageAndReset(std::int32_t id) {
    Analytics::CVAnalytics::CustomEvent("Misc - General", "MailboxDeleteMessage", 1.0f, Analytics::CVAnalyticsEventType::Design, true);
    Analytics::DDNAHelper::MailBoxDeleted();
    OnMessageCollected.Call(id);
    Platform::ObjectRef<MailBoxItem> entry(TakeEntry(id));
    SetTitle();
    FinishCollected(entry, id);
}

void MailBoxPanel::Clear() {
    _selectedItem = {};
    if (auto* grid = MessagesGrid.Get()) grid->Reposition();
    DisableCollect(CollectButton);
    SetMailActive(NoMessage, true);
    SetMailActive(Message, false);
    SetMailActive(WidgetCollectButton, true);
    SetMailActive(WidgetGifts, true);
    SetMailActive(WidgetInspectButtons, false);
    SetMailActive(WidgetGuildInviteButtons, false);
    for (const auto& ref : Items) {
        if (MailBoxItem* item = ref.Get()) item->Unlit();
    }
}

// An invitation's id is its place in the player's list added to the base: with a base of 10000, id
// 10002 is invitation 2. The subtraction is done in 64 bits so that no 32-bit id can overflow it.
// The list may have shrunk since the entry was filled, so an index outside it gives null, as does
// a selection of another kind.
std::shared_ptr<POCO::Guild::GuildInviteToPlayerModel> MailBoxPanel::SelectedInvite() const {
    const MailBoxItem* selected = _selectedItem.Get();
    const Players::Player* player = MailBoxPlayer();
    if (selected == nullptr || player == nullptr || selected->PreId != ClientMail::GuildInvitationCatalogueId) return nullptr;
    const std::int64_t index = static_cast<std::int64_t>(selected->Id) - ClientMail::GuildInvitationCatalogueId;
    if (index < 0 || index >= static_cast<std::int64_t>(player->GuildInvite.size())) {
        Platform::Debug::LogWarning("MailBoxPanel: the invitation " + std::to_string(index) + " is no longer the player's; ignored");
        return nullptr;
    }
    return player->GuildInvite[static_cast<std::size_t>(index)];
}

void MailBoxPanel::AcceptGuildInvite() {
    const auto invite = SelectedInvite();
    IMailGuild* guild = IMailGuild::Current;
    if (!invite || !invite->GuildId || guild == nullptr) return;
    // One acceptance per guild until the mailbox closes; insert reports false for an id already
    // sent.
    if (!_acceptsSent.insert(*invite->GuildId).second) return;
    Platform::ObjectRef<MailBoxPanel> self(this);
    guild->AcceptGuildInvite(*invite->GuildId, [self] {
        MailBoxPanel* panel = self.Get();
        // Closing has already stopped following joins, and a late answer must not begin it again.
        if (panel != nullptr && panel->_open) panel->FollowJoin();
    });
}

void MailBoxPanel::DenyGuildInvite() {
    const auto invite = SelectedInvite();
    if (!invite || !invite->GuildId || IMailGuild::Current == nullptr) return;
    IMailGuild::Current->DenyGuildInvite(*invite->GuildId);
}

void MailBoxPanel::InspectGuild() {
    const auto invite = SelectedInvite();
    if (!invite || !invite->GuildId || IMailGuild::Current == nullptr) return;
    // Registered before the guild is shown, so that a join made while inspecting is noticed; the
    // callback ends it again.
    FollowJoin();
    Platform::ObjectRef<MailBoxPanel> self(this);
    IMailGuild::Current->InspectGuild(*invite->GuildId, [self] {
        if (MailBoxPanel* panel = self.Get()) panel->StopFollowingJoin();
    });
}

void MailBoxPanel::InspectPlayer() {
    const auto invite = SelectedInvite();
    UI::PopupHandler* popups = UI::PopupHandler::Instance();
    if (!invite || popups == nullptr) return;
    FollowJoin();
    Platform::ObjectRef<MailBoxPanel> self(this);
    popups->OpenInspectPopup(
        invite->InviterId.value_or(""), UI::IInspectPopup::SourceInpect::Guild, {},
        [self](bool, UI::GenericConfirmationPopup* popup) {
            if (UI::PopupHandler* handler = UI::PopupHandler::Instance()) handler->ClosePopup(popup);
            if (MailBoxPanel* panel = self.Get()) panel->StopFollowingJoin();
        },
        nullptr, 0);
}

void MailBoxPanel::FollowJoin() {
    // Several buttons can ask for this; the flag keeps it to one registration, so one join opens
    // the social panel once.
    if (_followingJoin || IMailGuild::Current == nullptr) return;
    Callback<>* joined = IMailGuild::Current->OnJoinGuild();
    if (joined == nullptr) return;
    joined->Register({this, &MailBoxPanel::OnJoinGuild});
    _followingJoin = true;
}

void MailBoxPanel::StopFollowingJoin() {
    if (!_followingJoin) return;
    _followingJoin = false;
    if (IMailGuild::Current == nullptr) return;
    if (Callback<>* joined = IMailGuild::Current->OnJoinGuild()) joined->Unregister({this, &MailBoxPanel::OnJoinGuild});
}

void MailBoxPanel::OnJoinGuild() {
    // Unregistered before the state changes, so a further join event cannot open the panel again.
    StopFollowingJoin();
    UI::CVUIState* current = UI::CVUIState::CurrentState();
    UI::CVUIState* parent = current != nullptr ? current->ParentState() : nullptr;
    if (parent != nullptr) parent->OpenSubstate(UI::CVUIPanelType::LairSocial);
}

void MailBoxPanel::OnGuildInviteChange() {
    // Invitation ids are positions in a list that has just changed, so the old selection could
    // point at a different invitation. It is dropped before Setup refills the entries.
    Clear();
    Setup();
}

// Prepares a cloned panel: references move to the clone's own objects and run-time state starts
// afresh. A new field that refers to an object needs a line here, or the clone would go on acting
// on the source's object.
void MailBoxPanel::RemapReferences(const Platform::CloneMap& map) {
    BasePanel::RemapReferences(map);
    RewardItemGold = map.Map(RewardItemGold);
    RewardItemRuby = map.Map(RewardItemRuby);
    RewardItemEquip = map.Map(RewardItemEquip);
    MailboxItem = map.Map(MailboxItem);
    NoMessage = map.Map(NoMessage);
    Message = map.Map(Message);
    for (auto& item : Items) item = map.Map(item);
    MessagesGrid = map.Map(MessagesGrid);
    MessagesScrollView = map.Map(MessagesScrollView);
    PanelTitle = map.Map(PanelTitle);
    RewardsGrid = map.Map(RewardsGrid);
    RewardsPanel = map.Map(RewardsPanel);
    DateLabel = map.Map(DateLabel);
    SenderLabel = map.Map(SenderLabel);
    SenderPicture = map.Map(SenderPicture);
    SubjectLabel = map.Map(SubjectLabel);
    ContentLabel = map.Map(ContentLabel);
    ContentScrollView = map.Map(ContentScrollView);
    ButtonLabel = map.Map(ButtonLabel);
    NoGiftsLabel = map.Map(NoGiftsLabel);
    CollectButton = map.Map(CollectButton);
    WidgetCollectButton = map.Map(WidgetCollectButton);
    WidgetGuildInviteButtons = map.Map(WidgetGuildInviteButtons);
    WidgetInspectButtons = map.Map(WidgetInspectButtons);
    WidgetInspectBossForHireButtons = map.Map(WidgetInspectBossForHireButtons);
    WidgetGifts = map.Map(WidgetGifts);
    GoldGFXTarget = map.Map(GoldGFXTarget);
    RubyGFXTarget = map.Map(RubyGFXTarget);
    GoldRewardGfxTemplate = map.Map(GoldRewardGfxTemplate);
    RubyRewardGfxTemplate = map.Map(RubyRewardGfxTemplate);
    ItemRewardGfxTemplate = map.Map(ItemRewardGfxTemplate);
    _selectedItem = {};
    _goldRewardItemGui = {};
    _rubyRewardItemGui = {};
    _rewardGuiItems.clear();
    _allRewardGuiItems.clear();
    _goldRewardGfx = {};
    _rubyRewardGfx = {};
    _itemRewardGfx.clear();
    _isPlayingGfx = false;
    _playingEntry = {};
    _playingTask = {};
    _lastCollectedItemId.reset();
    _open = false;
    _handler = {};
    // The registrations belong to the source panel, so the flags are dropped without
    // unregistering. Left true, they would keep the clone from registering for itself.
    _followingInvites = _followingLanguage = _followingJoin = false;
    _events = nullptr;
    _acceptsSent.clear();
    _loweredFor = nullptr;
    _lowered.clear();
}

}  // namespace Corvane::Social
