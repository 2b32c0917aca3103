/*
 * Presents the rewards of a raid, leads the player through opening the chests and offers to double
 * the loot for hard currency. Setup fills the popup and hides it, and FinishOpeningPanel fades the
 * results in. CollectButton either confirms at once or opens the chests, after which SecondPhase
 * rebuilds the icons and may bring up the double offer. An accepted offer goes through a
 * confirmation to the player service, and its answer is added to the rewards and shown through
 * Setup and SecondPhase again. Flags for collecting, opening and sending keep repeated presses
 * from running a step twice.
 */
#include "screens/map/raid/RaidRewardsPopup.h"

#include <cmath>

#include "app/localization/LocalizationUtil.h"
#include "core/collections/Action.h"
#include "level/flow/Level.h"
#include "level/flow/scene/LevelManager.h"
#include "level/presentation/effects/GFXOnce.h"
#include "meta/vip/VIPClientUtil.h"
#include "net/service/PlayerService.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/text/CompositeFormat.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "player/handler/PlayerHandler.h"
#include "player/helpers/RewardUtil.h"
#include "screens/map/ingame/ButtonBinding.h"
#include "screens/map/results/EndGamePanelSuccess.h"
#include "screens/map/results/IChestOpeningPopups.h"
#include "screens/map/results/IDoubleRewardPopups.h"
#include "screens/map/results/RubiesWarning.h"
#include "screens/map/worldmap/MapPanel.h"
#include "ui/PopupHandler.h"
#include "ui/widgets/CvRenderQueueAdjuster.h"

namespace Corvane::GUI::Panels {

namespace {

using Rewards::IconsToCreate;

// The kinds of icon passed to Setup when doubled loot arrives; SecondPhase then replaces those
// icons with the full set.
constexpr IconsToCreate FirstPhase = IconsToCreate::Currency | IconsToCreate::Booster;

std::string Main(std::string_view key) { return Localization::LocalizationUtil::MainText(key); }

void SetText(const Platform::ObjectRef<Platform::UI::Label>& label, const std::string& text) {
    if (Platform::UI::Label* l = label.Get()) l->SetText(text);
}

void ClosePopup(UI::GenericConfirmationPopup* popup) {
    if (UI::PopupHandler* handler = UI::PopupHandler::Instance()) handler->ClosePopup(popup);
}

bool TutorialRunning() { return UI::PopupHandler::TutorialRunning && UI::PopupHandler::TutorialRunning(); }

}  // namespace

void RaidRewardsPopup::RemapReferences(const Platform::CloneMap& map) {
    GenericConfirmationPopup::RemapReferences(map);
    RaidResultsTitle = map.Map(RaidResultsTitle);
    RaidDescriptionTitle = map.Map(RaidDescriptionTitle);
    RaidRewardsPanel = map.Map(RaidRewardsPanel);
    RaidRewardScrollview = map.Map(RaidRewardScrollview);
    CollectButtonLabel = map.Map(CollectButtonLabel);
    DoubleLootCostLabel = map.Map(DoubleLootCostLabel);
    VipPointsLabel = map.Map(VipPointsLabel);
    DoubleLootBlock = map.Map(DoubleLootBlock);
    DoubleLootParticle = map.Map(DoubleLootParticle);
    CollectButtonBehaviour = map.Map(CollectButtonBehaviour);
    DoubleLootButtonBehaviour = map.Map(DoubleLootButtonBehaviour);
    IconCreator.RemapReferences(map);
}

// The level's price times the number of raids just made: a price of 5 after 10 raids costs 50. A
// missing level or player handler makes the cost 0.
int RaidRewardsPopup::DoubleLootCost() const {
    const Level::Level* level = Level::LevelManager::CurrentLevel;
    const Players::PlayerHandler* handler = Players::PlayerHandler::Instance();
    return (level != nullptr ? level->DoubleLootPrice : 0) * (handler != nullptr ? handler->LastRaidedQuantity : 0);
}

bool RaidRewardsPopup::HoldsBoosters() const {
    return _rewardInfo && _rewardInfo->BoosterReward && !_rewardInfo->BoosterReward->empty();
}

bool RaidRewardsPopup::HoldsChests() const {
    return HoldsBoosters() || (_rewardInfo && _rewardInfo->MultiplayerChests && !_rewardInfo->MultiplayerChests->empty());
}

void RaidRewardsPopup::Setup(const std::shared_ptr<POCO::RewardInfo>& rewards, bool showDoubleButton, IconsToCreate iconsToCreate) {
    // Null rewards become an empty RewardInfo, so the dereferences below and in SecondPhase have
    // an object to work on.
    _rewardInfo = rewards ? rewards : std::make_shared<POCO::RewardInfo>();
    _chestsOpened = false;
    // The offer state is cleared here, so a caller that shows an offer's chests has to set
    // IsOfferReward and Offer after Setup, not before.
    IsOfferReward = false;
    Offer.reset();
    ShowDoubleLoot = showDoubleButton;
    IconCreator.ClearAllIcons();
    IconCreator.CreateIcons(*_rewardInfo, iconsToCreate);
    // Both adjustments read _chestsOpened, which was reset above, so the double loot block stays
    // hidden at this stage whatever showDoubleButton says.
    AdjustCollectButtonLabel();
    AdjustDoubleLootButton();
    // Worked out from the current rewards on each Setup, so after a doubling the list handed to
    // ManageInventory covers the summed loot.
    _overloadedItems = Players::PlayerHandler::GetOverloadedItems(*_rewardInfo);
    HideResults();
}

void RaidRewardsPopup::StartOpeningPanel() {
    GenericConfirmationPopup::StartOpeningPanel();
    // The base class runs on each opening, while the buttons are bound on the first one only.
    if (_buttonsBound) return;
    _buttonsBound = true;
    for (const auto* button : {&CollectButtonBehaviour, &DoubleLootButtonBehaviour}) {
        // A tap must click at once: the touch driver's tap is no long press.
        if (UI::UIButtonEnhanced* b = button->Get()) b->LongPress = false;
    }
    ButtonBinding::Bind(CollectButtonBehaviour, this, [](RaidRewardsPopup& p) { p.CollectButton(); });
    ButtonBinding::Bind(DoubleLootButtonBehaviour, this, [](RaidRewardsPopup& p) { p.DoubleLootButton(); });
}

void RaidRewardsPopup::FinishOpeningPanel() {
    GenericConfirmationPopup::FinishOpeningPanel();
    // The effect and its render queue are prepared once, with the queue set 20 above the panel's
    // starting one. The particle is switched off again on each opening and comes on when doubled
    // loot arrives.
    if (!_gfxPrepared) {
        _gfxPrepared = true;
        if (Platform::GameObject* particle = DoubleLootParticle.Get()) {
            if (auto* gfx = particle->GetComponent<Gameplay::Gfx::GFXOnce>()) gfx->Setup(true, false, 1.0f);
            if (auto* adjuster = particle->GetComponent<UI::CvRenderQueueAdjuster>()) {
                const Platform::UI::Panel* panel = RaidRewardsPanel.Get();
                adjuster->Setup((panel != nullptr ? panel->StartingRenderQueue : 0) + 20);
            }
        }
    }
    if (Platform::GameObject* particle = DoubleLootParticle.Get()) particle->SetActive(false);
    ShowRaidResults();
}

void RaidRewardsPopup::AdjustCollectButtonLabel() {
    // Rewards without boosters get the finishing text; with boosters the text asks to open the
    // chests first and to collect once they are open. The label therefore has to be adjusted again
    // after _chestsOpened changes.
    const char* key = !HoldsBoosters() ? "RaidRewardPopupCollectFinishRaid"
                      : _chestsOpened  ? "RaidRewardPopupCollectRewardsButton"
                                       : "RaidRewardPopupCollectOpenChests";
    SetText(CollectButtonLabel, Main(key));
}

void RaidRewardsPopup::AdjustDoubleLootButton() {
    // The double offer needs both opened chests and ShowDoubleLoot. The bottom anchor follows the
    // same choice, so the reward panel matches whether the block is visible.
    const bool shown = _chestsOpened && ShowDoubleLoot;
    if (Platform::GameObject* block = DoubleLootBlock.Get()) block->SetActive(shown);
    if (shown) {
        const int cost = DoubleLootCost();
        SetText(DoubleLootCostLabel, std::to_string(cost));
        SetText(VipPointsLabel, std::to_string(VIP::VIPClientUtil::ConvertHardCurrencyToVipPoints(cost)));
    }
    _bottomAnchor = shown ? RewardPanelAnchorWithDoubleButton : RewardPanelAnchor;
}

void RaidRewardsPopup::KillTweens() {
    for (auto& tween : _tweens) tween.Kill();
    _tweens.clear();
}

void RaidRewardsPopup::HideResults() {
    // Tweens still running would go on raising the alphas that are set to 0 below.
    KillTweens();
    if (auto* title = RaidResultsTitle.Get()) title->SetAlpha(0.0f);
    if (auto* description = RaidDescriptionTitle.Get()) description->SetAlpha(0.0f);
    if (auto* panel = RaidRewardsPanel.Get()) panel->Alpha = 0.0f;
}

void RaidRewardsPopup::ShowRaidResults() {
    // Stops an earlier reveal first, so two sets of tweens never drive the same labels and icons.
    KillTweens();
    auto fade = [this](const Platform::ObjectRef<Platform::UI::Label>& label, float delay) {
        if (label.Get() == nullptr) return;
        // The tween's getter and setter keep a reference, not a pointer: if the label goes away
        // midway, the getter reports 1 and the setter writes nothing.
        const Platform::ObjectRef<Platform::UI::Label> target = label;
        auto tween = Platform::Tweening::Tweens::To(
            [target] { return target.Get() != nullptr ? target.Get()->Alpha() : 1.0f; },
            [target](float alpha) {
                if (auto* l = target.Get()) l->SetAlpha(alpha);
            },
            1.0f, 0.4f);
        if (delay > 0.0f) tween.SetDelay(delay);
        _tweens.push_back(tween);
    };
    fade(RaidResultsTitle, 0.0f);
    fade(RaidDescriptionTitle, 0.2f);
    if (auto* scroll = RaidRewardScrollview.Get()) scroll->ResetPosition();
    if (auto* panel = RaidRewardsPanel.Get()) panel->Alpha = 1.0f;
    int index = 0;
    for (const auto& ref : IconCreator.RewardObjects) {
        Platform::GameObject* icon = ref.Get();
        if (icon == nullptr) continue;
        // Icons start at zero scale so that they stay invisible through their delay.
        icon->GetTransform().SetLocalScale(Platform::Vector3::zero);
        auto tween = Platform::Tweening::TransformTweens::Scale(&icon->GetTransform(), 1.0f, IconAppearSeconds);
        // Icons follow the two texts one after another: the first waits 0.4 seconds, the second
        // 0.5, the third 0.6. Icons that are gone are skipped before the index advances, so they
        // leave no gap in the rhythm.
        tween.SetDelay(0.4f + 0.1f * static_cast<float>(index++));
        _tweens.push_back(tween);
    }
}

void RaidRewardsPopup::CollectButton() {
    // Ignores presses after collecting and while the chests are being opened. What follows has
    // three outcomes: confirm at once without chests, settle the inventory and confirm once they
    // are open, or open them now.
    if (_collected || _openingChests) return;
    if (!HoldsChests()) {
        _collected = true;
        Confirm();
        return;
    }
    if (_chestsOpened) {
        _collected = true;
        const Platform::ObjectRef<RaidRewardsPopup> self(this);
        auto confirm = [self] {
            if (RaidRewardsPopup* popup = self.Get()) popup->Confirm();
        };
        if (Players::PlayerHandler* handler = Players::PlayerHandler::Instance()) {
            // Confirming is left to the callback, since items over the inventory's limit are dealt
            // with first; the reference covers a popup that is gone by then.
            handler->ManageInventory(_overloadedItems, confirm);
        } else {
            confirm();
        }
        return;
    }
    // Must be set before either path below, because OnChestsOpened returns at once while it is
    // false.
    _openingChests = true;
    OnStartOpeningChests.Call();
    IChestOpeningPopups* chests = IChestOpeningPopups::Current;
    if (chests == nullptr) {
        // With no chest popup available the chests count as opened directly, so the flow still
        // reaches the second phase.
        OnChestsOpened();
        return;
    }
    const Platform::ObjectRef<RaidRewardsPopup> self(this);
    auto opened = [self] {
        if (RaidRewardsPopup* popup = self.Get()) popup->OnChestsOpened();
    };
    if (IsOfferReward && Offer) {
        chests->OpenOfferChestOpeningPopup(*Offer, _rewardInfo, opened);
    } else {
        chests->OpenChestOpeningPopup(_rewardInfo, opened);
    }
}

void RaidRewardsPopup::OnChestsOpened() {
    // Clearing the flag makes a repeated callback return here, so one opening starts one
    // SecondPhase.
    if (!_openingChests) return;
    _openingChests = false;
    OnFinishOpeningChests.Call();
    if (!AfterChestsTitle.empty()) SetText(RaidResultsTitle, AfterChestsTitle);
    if (!AfterChestsDescription.empty()) SetText(RaidDescriptionTitle, AfterChestsDescription);
    StartCoroutine(SecondPhase());
}

Platform::Task RaidRewardsPopup::SecondPhase() {
    // Set before the labels and buttons are adjusted, since both read it. After a doubling it also
    // turns back the reset that Setup has just made.
    _chestsOpened = true;
    HideResults();
    IconCreator.ClearAllIcons();
    // Control is given up between clearing the old icons and creating the new ones, so the two
    // happen in separate steps of the coroutine.
    co_yield nullptr;
    IconCreator.CreateIcons(*_rewardInfo, IconsToCreate::All);
    AdjustCollectButtonLabel();
    AdjustDoubleLootButton();
    ShowRaidResults();
    if (ShowDoubleLoot) ShowDoubleLootPopup();
}

void RaidRewardsPopup::ShowDoubleLootPopup() {
    if (!_rewardInfo || !_rewardInfo->BoosterReward) return;
    const Players::PlayerHandler* handler = Players::PlayerHandler::Instance();
    const int quantity = handler != nullptr ? handler->LastRaidedQuantity : 0;
    // A quarter of the raid count, rounded up, is how many qualifying boosters it takes to bring
    // up the offer. Ten raids give 2.5, so 3: the first two boosters lower the counter to 2 and 1
    // and go on, and the third brings it to 0 and opens the popup. With fewer, no popup appears.
    int needed = Platform::Mathf::FloatToInt(std::ceil(static_cast<double>(quantity) * 0.25));
    for (const auto& booster : *_rewardInfo->BoosterReward) {
        // Null entries and boosters that do not qualify leave the counter alone, and a running
        // tutorial holds back the offer altogether.
        if (!booster || TutorialRunning() || !EndGamePanelSuccess::QualifiesForDoubleLoot(booster->BoosterId)) continue;
        if (--needed >= 1) continue;
        IDoubleRewardPopups* popups = IDoubleRewardPopups::Current;
        if (popups == nullptr) return;
        const Platform::ObjectRef<RaidRewardsPopup> self(this);
        popups->OpenDoubleRewardPopup(_rewardInfo, DoubleLootCost(), [self](bool confirmed) {
            RaidRewardsPopup* popup = self.Get();
            // Accepting the offer acts like pressing the button, so the balance check and the
            // confirmation question still follow.
            if (confirmed && popup != nullptr) popup->DoubleLootButton();
        });
        return;
    }
}

void RaidRewardsPopup::DoubleLootButton() {
    if (_doubleLootSent || !ShowDoubleLoot) return;
    const int cost = DoubleLootCost();
    Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    if (player == nullptr) return;
    UI::PopupHandler* popups = UI::PopupHandler::Instance();
    // A balance equal to the cost is enough; anything below it opens the ruby warning and sends
    // nothing.
    if (player->HardCurrency() < cost) {
        RubiesWarning::Open(Main("DoubleLootRubyWarning"));
        return;
    }
    if (popups == nullptr) return;
    const Platform::FormatArgument args[] = {Platform::FormatArgument::Of(cost)};
    const Platform::ObjectRef<RaidRewardsPopup> self(this);
    popups->OpenConfirmPopup(
        [self, cost](bool confirmed, UI::GenericConfirmationPopup* popup) {
            ClosePopup(popup);
            RaidRewardsPopup* raid = self.Get();
            if (confirmed && raid != nullptr) raid->SendDoubleLoot(cost);
        },
        Main("ConfirmDoubleRaidRewardTitle"), Platform::CompositeFormat::Format(Main("ConfirmDoubleRaidRewardMessage"), args),
        "GenericConfirm", "GenericCancel");
}

void RaidRewardsPopup::SendDoubleLoot(int cost) {
    // One request per popup, however often the offer is confirmed.
    if (_doubleLootSent || !ShowDoubleLoot) return;
    Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    Players::Player::Boss* boss = player != nullptr ? player->CurrentBoss() : nullptr;
    const Players::PlayerHandler* handler = Players::PlayerHandler::Instance();
    auto* service = ::Assets::Scripts::Service::PlayerService::Instance();
    if (boss == nullptr || handler == nullptr || service == nullptr) return;
    // Set after the null checks, so an attempt that could not be sent leaves the offer open for
    // another press.
    _doubleLootSent = true;
    service->DoubleLootRaid(player->Id, boss->Id, handler->LastRaidedLevelId, handler->LastRaidedQuantity,
                            {this, [this, cost](const std::shared_ptr<POCO::RewardInfo>& answer) { DoubleLootAnswer(answer, cost); }},
                            {});
}

void RaidRewardsPopup::DoubleLootAnswer(const std::shared_ptr<POCO::RewardInfo>& answer, int cost) {
    // A missing answer books nothing: the offer stays taken.
    if (!answer) return;
    // Turned off before anything else, so DoubleLootButton and SendDoubleLoot return early from
    // here on.
    ShowDoubleLoot = false;
    if (Players::Player* player = Players::PlayerHandler::CurrentPlayer()) {
        // The cost is booked as a negative amount once the answer has arrived, together with the
        // VIP points it earns.
        player->GiveCurrencies(0, -cost, 0, 0, 0, "Level - Raid", true, false, VIP::VIPClientUtil::ConvertHardCurrencyToVipPoints(cost));
    }
    Players::PlayerHandler* handler = Players::PlayerHandler::Instance();
    if (handler == nullptr) return;
    const Platform::ObjectRef<RaidRewardsPopup> self(this);
    // The popup is refreshed from the completion callback, which holds its own share of the answer
    // and checks that the popup still exists.
    handler->ProcessRewardInfos(answer, "Level - Raid", false, [self, answer] {
        RaidRewardsPopup* popup = self.Get();
        if (popup == nullptr) return;
        // The sum becomes the popup's new rewards, and false keeps the double offer from appearing
        // a second time in SecondPhase.
        popup->Setup(Players::RewardUtil::SumRewardInfo(*popup->_rewardInfo, *answer), false, FirstPhase);
        popup->StartCoroutine(popup->SecondPhase());
        if (Platform::GameObject* particle = popup->DoubleLootParticle.Get()) {
            particle->SetActive(true);
            if (auto* gfx = particle->GetComponent<Gameplay::Gfx::GFXOnce>()) gfx->Play();
        }
        // The world map's level detail refreshes on it.
        if (auto* map = Platform::Object::FindObjectOfType<WorldMap::MapPanel>()) map->OnRaidRewardCallback.Call();
    });
}

void RaidRewardsPopup::OnDestroy() {
    // The icon and label tweens are stopped before the base class tears the popup down.
    KillTweens();
    GenericConfirmationPopup::OnDestroy();
}

}  // namespace Corvane::GUI::Panels
