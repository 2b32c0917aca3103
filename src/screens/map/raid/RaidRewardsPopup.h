#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/collections/Callback.h"
#include "items/equipment/InventoryItem.h"
#include "net/records/rewards/RewardInfo.h"
#include "net/records/vip_offers/OfferConfig.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/tasks/Task.h"
#include "platform/tween/TweenHandle.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "screens/map/rewards/RewardIconCreator.h"
#include "ui/GenericConfirmationPopup.h"
#include "ui/UIButtonEnhanced.h"

namespace Corvane::GUI::Panels {

// A reward answer in two phases: first its currencies and chests, then, once the player has opened
// the chests, everything it holds. After a raid it offers the raid's double loot for rubies. The
// collect button leads through the chests and the inventory to the popup's confirmation; its opener
// closes it.
//
// A collect pressed while the chests are being opened is ignored, and the double loot sends one
// request however often it is asked for.
class RaidRewardsPopup : public UI::GenericConfirmationPopup {
public:
    static constexpr float IconAppearSeconds = 0.2f;

    Platform::ObjectRef<Platform::UI::Label> RaidResultsTitle;
    Platform::ObjectRef<Platform::UI::Label> RaidDescriptionTitle;
    Platform::ObjectRef<Platform::UI::Panel> RaidRewardsPanel;
    // The scroll view around the rewards, back at its start each time the rewards are shown.
    Platform::ObjectRef<Platform::UI::ScrollView> RaidRewardScrollview;
    Platform::ObjectRef<Platform::UI::Label> CollectButtonLabel;
    Platform::ObjectRef<Platform::UI::Label> DoubleLootCostLabel;
    Platform::ObjectRef<Platform::UI::Label> VipPointsLabel;
    Platform::ObjectRef<Platform::GameObject> DoubleLootBlock;
    Platform::ObjectRef<Platform::GameObject> DoubleLootParticle;
    Platform::ObjectRef<UI::UIButtonEnhanced> CollectButtonBehaviour;
    Platform::ObjectRef<UI::UIButtonEnhanced> DoubleLootButtonBehaviour;
    Rewards::RewardIconCreator IconCreator;

    std::string AfterChestsTitle;
    std::string AfterChestsDescription;
    ::Callback<> OnStartOpeningChests{1, false};
    ::Callback<> OnFinishOpeningChests{1, false};
    int RewardPanelAnchor = 100;
    int RewardPanelAnchorWithDoubleButton = 250;
    bool ShowDoubleLoot = false;
    // A special offer's rewards open their chests as the offer's own chest first; Setup clears both.
    bool IsOfferReward = false;
    std::optional<POCO::Offer::OfferConfig> Offer;

    void Setup(const std::shared_ptr<POCO::RewardInfo>& rewards, bool showDoubleButton, Rewards::IconsToCreate iconsToCreate);
    void CollectButton();
    void DoubleLootButton();

    const std::shared_ptr<POCO::RewardInfo>& Rewards() const { return _rewardInfo; }
    bool ChestsOpened() const { return _chestsOpened; }
    int RewardPanelBottomAnchor() const { return _bottomAnchor; }
    int DoubleLootCost() const;
    const std::vector<Units::Items::InventoryItem>& OverloadedItems() const { return _overloadedItems; }

    void StartOpeningPanel() override;
    void FinishOpeningPanel() override;
    void RemapReferences(const Platform::CloneMap& map) override;
    void OnDestroy() override;

private:
    bool HoldsChests() const;
    bool HoldsBoosters() const;
    void AdjustCollectButtonLabel();
    void AdjustDoubleLootButton();
    void HideResults();
    void ShowRaidResults();
    void OnChestsOpened();
    Platform::Task SecondPhase();
    void ShowDoubleLootPopup();
    void SendDoubleLoot(int cost);
    void DoubleLootAnswer(const std::shared_ptr<POCO::RewardInfo>& answer, int cost);
    void KillTweens();

    std::vector<Units::Items::InventoryItem> _overloadedItems;
    std::shared_ptr<POCO::RewardInfo> _rewardInfo;
    bool _chestsOpened = false;
    bool _openingChests = false;
    bool _doubleLootSent = false;
    bool _collected = false;
    bool _gfxPrepared = false;
    bool _buttonsBound = false;
    int _bottomAnchor = 100;
    std::vector<Platform::Tweening::TweenHandle> _tweens;
};

}  // namespace Corvane::GUI::Panels
