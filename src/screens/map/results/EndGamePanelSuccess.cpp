/*
 * Runs the screen of a won level: its rewards, the paid doubling of the loot and the ways on.
 * Opening gathers the items that do not fit the inventory in _itemsToProcess, doubling adds to
 * them, and Menu and Retry hand them over before leaving. Next finds the following level, may pass
 * through the power-up and boss-for-hire popups, and ends in InnerNext, or in AbandonNext when the
 * road is given up. _alredyPressed, _settlingInventory and _nextRoad keep these actions from
 * running twice. The level to come is passed along in static fields of LevelManager.
 */
#include "screens/map/results/EndGamePanelSuccess.h"

#include <algorithm>

#include "core/collections/EnumCache.h"
#include "core/registry/Alias.h"
#include "level/flow/HolderAssetRows.h"
#include "screens/map/entry/IHiredBossBundles.h"
#include "screens/map/entry/ILevelEntryPopups.h"
#include "screens/map/entry/LevelLaunch.h"

#include "level/flow/LevelLookup.h"

#include "app/localization/LocalizationUtil.h"
#include "level/flow/scene/LevelManager.h"
#include "meta/vip/VIPClientUtil.h"
#include "net/service/PlayerService.h"
#include "platform/engine/CloneMap.h"
#include "platform/log/LogSink.h"
#include "platform/math/Mathf.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "player/handler/PlayerHandler.h"
#include "player/platform/CVAnalytics.h"
#include "screens/map/ingame/ButtonBinding.h"
#include "screens/map/results/EndGamePanelVictory.h"
#include "screens/map/results/IDoubleRewardPopups.h"
#include "screens/map/results/RubiesWarning.h"
#include "level/presentation/effects/GFXOnce.h"
#include "platform/ui/Panel.h"
#include "ui/CVUIStateMachine.h"
#include "ui/PopupHandler.h"
#include "ui/widgets/CvRenderQueueAdjuster.h"
#include "ui/WarningHandler.h"
#include "level/flow/PlaythroughIndex.h"

namespace Corvane::GUI::Panels {

using Platform::Tweening::Tweens;

namespace {

// The reward is held by EndGamePanelVictory and not by this panel. It can be null, so each use
// here tests it or passes it to code that does.
const std::shared_ptr<POCO::RewardInfo>& LevelReward() { return EndGamePanelVictory::LevelReward; }

}  // namespace

// Ids from 1000 up qualify without a lookup. Below that the rarity decides, from 3 to 6 with both
// ends included: booster 42 of rarity 3 qualifies, of rarity 2 it does not. Without an installed
// lookup, or with an id it does not know, the answer is no.
bool EndGamePanelSuccess::QualifiesForDoubleLoot(int boosterId) {
    if (boosterId >= 1000) return true;
    if (!Rewards::RewardIconCreator::BoosterLookup) return false;
    const auto look = Rewards::RewardIconCreator::BoosterLookup(boosterId);
    if (!look) return false;
    const int rarity = static_cast<int>(look->Rarity);
    return rarity >= 3 && rarity <= 6;
}

void EndGamePanelSuccess::Start() {
    ButtonBinding::Bind(RetryButtonEnhanced, this, [](EndGamePanelSuccess& p) { p.OnRetryButton(); });
    ButtonBinding::Bind(NextButton, this, [](EndGamePanelSuccess& p) { p.OnNextButton(); });
    ButtonBinding::Bind(MenuButtonEnhanced, this, [](EndGamePanelSuccess& p) { p.OnMenuButton(); });
    // Both loot buttons lead to the same method, so its pressed flag covers the two together.
    ButtonBinding::Bind(DoubleLootButtonEnhanced, this, [](EndGamePanelSuccess& p) { p.DoubleLootButton(); });
    ButtonBinding::Bind(VideoDoubleRewardsButton, this, [](EndGamePanelSuccess& p) { p.DoubleLootButton(); });
}

void EndGamePanelSuccess::StartOpeningPanel() {
    EndGamePanel::StartOpeningPanel();
    // The check loops without an end, so an earlier one is stopped before a new one starts;
    // opening twice would otherwise leave two loops running.
    StopCoroutine(_nextButtonCheck);
    _nextButtonCheck = StartCoroutine(CheckIfCanActivateNextButton());
    // The effect is looked up and set up on the first opening only; later openings use the stored
    // reference.
    if (!_doubleLootGfxPrepared) {
        _doubleLootGfxPrepared = true;
        if (Platform::GameObject* gfx = DoubleLootGfx.Get()) {
            _doubleLootGfx = gfx->GetComponent<Gameplay::Gfx::GFXOnce>();
            if (auto* once = _doubleLootGfx.Get()) once->Setup(true, false, 1.0f);
            // Above the widget panel the screen draws in, so the effect draws over the rewards.
            if (auto* adjuster = gfx->GetComponent<UI::CvRenderQueueAdjuster>()) {
                const auto* panel = GetGameObject()->GetComponentInParent<Platform::UI::Panel>(true);
                // The offset is added to the panel's own queue: a panel that starts at 3000 puts
                // the effect at 3020, and without a panel it gets 20.
                adjuster->Setup((panel != nullptr ? panel->StartingRenderQueue : 0) + 20);
            }
        }
    }
    if (auto* gfx = DoubleLootGfx.Get()) gfx->SetActive(false);
    const Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    const Level::Level* level = Outcome().PlayedLevel;
    const bool inventoryTutorialDone = player != nullptr && player->FinishedInventoryTutorial;
    // The double-loot block is slid away until the inventory tutorial is finished, and on one
    // playthrough index regardless of it.
    if (!inventoryTutorialDone || (level != nullptr && level->PlayThroughIndex == Corvane::Level::PlaythroughIndex::CrawlingDragon)) {
        HideDoubleLootButton();
    }
    if (UI::UIButtonEnhanced* retry = RetryButtonEnhanced.Get()) {
        // Retry needs a level that allows it and a finished inventory tutorial; a missing level
        // counts as not allowed.
        if (level != nullptr && level->CanRetry && inventoryTutorialDone) {
            retry->ActivateBehaviour(false);
        } else {
            retry->DisableBehaviour(false, std::string());
        }
    }
    PopulateObjectives();
    // The list is rebuilt from the level's reward on each opening, so items left from an earlier
    // one are not listed twice.
    _itemsToProcess.clear();
    _settlingInventory = false;
    AppendOverloadedItems(_itemsToProcess, LevelReward());
    EnableDoubleRewardButton();
    if (auto* grid = ObjectivesGrid.Get()) grid->Reposition();
}

void EndGamePanelSuccess::FinishOpeningPanel() {
    EndGamePanel::FinishOpeningPanel();
    // Icons and the doubling offer wait for the end of the opening, while the objectives are
    // already drawn at its start.
    if (LevelReward()) IconCreator.CreateIcons(*LevelReward(), Rewards::IconsToCreate::All);
    ShowDoubleLootPopup();
}

void EndGamePanelSuccess::StartClosingPanel() {
    EndGamePanel::StartClosingPanel();
    // This is what ends the button check, whose loop has no exit of its own.
    StopCoroutine(_nextButtonCheck);
    _nextButtonCheck = {};
}

void EndGamePanelSuccess::EnableDoubleRewardButton() {
    const Level::Level* level = Outcome().PlayedLevel;
    const int price = level != nullptr ? level->DoubleLootPrice : 0;
    if (auto* button = VideoDoubleRewardsButton.Get()) button->ActivateBehaviour(false);
    if (auto* label = VideoDoubleRewardsLabel.Get()) {
        label->SetText(Localization::LocalizationUtil::GetLocalizedText("RaidRewardPopupDoubleButton"));
    }
    if (auto* label = DoubleLootPriceLabel.Get()) label->SetText(std::to_string(price));
    // Uses the same conversion as the grant in DoubleLootResult, so the points shown are the
    // points given. Change both together.
    if (auto* label = VipPointsLabel.Get()) label->SetText(std::to_string(VIP::VIPClientUtil::ConvertHardCurrencyToVipPoints(price)));
}

// Offers the doubling by itself when at least one booster of the reward qualifies. A reward
// without a booster list, or with none that qualifies, opens nothing; the buttons on the panel do
// not depend on this test.
void EndGamePanelSuccess::ShowDoubleLootPopup() {
    const auto& reward = LevelReward();
    if (!reward || !reward->BoosterReward) return;
    bool qualifies = false;
    for (const auto& booster : *reward->BoosterReward) {
        if (booster && QualifiesForDoubleLoot(booster->BoosterId)) {
            qualifies = true;
            break;
        }
    }
    IDoubleRewardPopups* popups = IDoubleRewardPopups::Current;
    const Level::Level* level = Outcome().PlayedLevel;
    if (!qualifies || popups == nullptr || level == nullptr) return;
    const Platform::ObjectRef<EndGamePanelSuccess> self(this);
    popups->OpenDoubleRewardPopup(reward, level->DoubleLootPrice, [self](bool confirmed) {
        EndGamePanelSuccess* panel = self.Get();
        // A yes goes through the button's method and not straight to the request, so the pressed
        // flag and the price are checked here too.
        if (confirmed && panel != nullptr) panel->DoubleLootButton();
    });
}

void EndGamePanelSuccess::DoubleLootButton() {
    if (_alredyPressed) return;
    // Taken before the checks and given back when one fails, so the player can try again after
    // buying rubies.
    _alredyPressed = true;
    Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    Players::Player::Boss* boss = player != nullptr ? player->CurrentBoss() : nullptr;
    const Level::Level* level = Outcome().PlayedLevel;
    if (player == nullptr || boss == nullptr || level == nullptr) {
        _alredyPressed = false;
        return;
    }
    // Having exactly the price is enough: at a price of 30, 29 rubies open the warning and 30 go
    // on to the request.
    if (player->HardCurrency() < level->DoubleLootPrice) {
        _alredyPressed = false;
        RubiesWarning::Open(Localization::LocalizationUtil::GetLocalizedText("DoubleLootRubyWarning"));
        return;
    }
    // The loot doubles once per screen: the flag stays set after the request.
    DoubleLootConfirmed();
}

// Only sends the request. The price is taken and the reward applied in DoubleLootResult, when the
// server has answered.
void EndGamePanelSuccess::DoubleLootConfirmed() {
    Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    Players::Player::Boss* boss = player != nullptr ? player->CurrentBoss() : nullptr;
    const Level::Level* level = Outcome().PlayedLevel;
    auto* service = Assets::Scripts::Service::PlayerService::Instance();
    if (boss == nullptr || level == nullptr || service == nullptr) return;
    service->DoubleLoot(player->Id, boss->Id, level->Id, Outcome().CollectedBoosters,
                        EndGamePanelVictory::CompletedConditionIds(level->IsEndless),
                        {this, [this](const std::shared_ptr<POCO::RewardInfo>& answer) { DoubleLootResult(answer); }});
}

void EndGamePanelSuccess::DoubleLootResult(const std::shared_ptr<POCO::RewardInfo>& rewardInfo) {
    // A null answer ends here, before anything is paid, shown or granted.
    if (!rewardInfo) return;
    const Level::Level* level = Outcome().PlayedLevel;
    Analytics::CVAnalytics::CustomEvent("Level - General", "DoubleLoot", level != nullptr ? level->Name : std::string(),
                                        Analytics::CVAnalyticsEventType::Design, true);
    // The one-shot effect is preferred; an effect object without that component is simply switched
    // on.
    if (auto* once = _doubleLootGfx.Get()) {
        once->Play();
    } else if (auto* gfx = DoubleLootGfx.Get()) {
        gfx->SetActive(true);
    }
    StartCoroutine(WaitToDisableParticle());
    const int price = level != nullptr ? level->DoubleLootPrice : 0;
    if (Players::Player* player = Players::PlayerHandler::CurrentPlayer()) {
        // The price goes in as a negative amount of hard currency, in the second place: a price of
        // 30 passes -30, together with the VIP points it earns.
        player->GiveCurrencies(0, -price, 0, 0, 0, std::string(), true, false,
                               VIP::VIPClientUtil::ConvertHardCurrencyToVipPoints(price));
    }
    IconCreator.CreateIcons(*rewardInfo, Rewards::IconsToCreate::All);
    // Must come before ProcessRewardInfos: its callback empties the list, and items added after
    // that would wait for another hand-over.
    AppendOverloadedItems(_itemsToProcess, rewardInfo);
    if (Players::PlayerHandler* handler = Players::PlayerHandler::Instance()) {
        const Platform::ObjectRef<EndGamePanelSuccess> self(this);
        handler->ProcessRewardInfos(rewardInfo, "Level - DoubleLoot", false, [self] {
            EndGamePanelSuccess* panel = self.Get();
            Players::PlayerHandler* current = Players::PlayerHandler::Instance();
            if (panel == nullptr || current == nullptr) return;
            // Handed over once: the list is what is still waiting.
            std::vector<Units::Items::InventoryItem> items = std::move(panel->_itemsToProcess);
            panel->_itemsToProcess.clear();
            // Menu or Retry may have taken the items in the meantime. The list is then empty and
            // the inventory is not asked a second time.
            if (!items.empty()) current->ManageInventory(std::move(items), nullptr);
        });
    }
}

// Gives the effect GfxTime seconds and then slides the whole double-loot block away, not just the
// effect.
Platform::Task EndGamePanelSuccess::WaitToDisableParticle() {
    co_yield Platform::WaitForSeconds{GfxTime};
    HideDoubleLootButton();
}

// Has two separate parts, growing the rewards background and sliding the block out. A missing
// background does not keep the block from sliding.
void EndGamePanelSuccess::HideDoubleLootButton() {
    if (const Platform::ObjectRef<Platform::UI::Sprite> background = RewardsBackgroundSprite; background.Get() != nullptr) {
        // The height is tweened as a fraction but stored as a whole number, so a step of 410.4
        // sets 410.
        Tweens::To([background] { return background.Get() != nullptr ? static_cast<float>(background.Get()->Height()) : 0.0f; },
                   [background](float height) {
                       if (auto* b = background.Get()) b->SetHeight(Platform::Mathf::RoundToInt(height));
                   },
                   static_cast<float>(RewardsBackgroundSpriteMaximumHeight), 0.2f)
            .SetLink(background.Get()->GetGameObject());
    }
    Platform::GameObject* container = DoubleLootContainer.Get();
    if (container == nullptr) return;
    Platform::Transform* transform = &container->GetTransform();
    // The block hides to one place below where it first stood, however often it is hidden.
    if (!_doubleLootShownPosition) _doubleLootShownPosition = transform->Position();
    // Drops a slide still under way, which would pull against the new one. The target is counted
    // from the stored place: a block first seen at y 120 ends at -380, also when it is hidden
    // again halfway.
    Tweens::Kill(transform);
    _startedDoubleLooting = true;
    const Platform::ObjectRef<EndGamePanelSuccess> self(this);
    Platform::Tweening::TransformTweens::Move(transform, *_doubleLootShownPosition + Platform::Vector3(0.0f, -500.0f, 0.0f), 0.2f)
        .OnComplete([self] {
            if (EndGamePanelSuccess* panel = self.Get()) panel->_startedDoubleLooting = false;
        });
}

// The order of the tests decides which reason the player sees. With a blocking tutorial and a boss
// of level 10 before a level that requires 12, the result is the tutorial, and the boss's level is
// named only once the tutorial is done.
EndGamePanelSuccess::SetupNextLevelResult EndGamePanelSuccess::NextLevelCanPlayAutomatically() {
    const Level::Level* current = Level::LevelManager::CurrentLevel;
    Utils::ConfigAssetHolder* holder = Util::Alias::Holder.Get();
    const int nextId = current != nullptr ? current->DesiredNextLevelId : 0;
    // An id below 1 stands for no next level and is not looked up at all.
    const Level::Level* next = nextId >= 1 && holder != nullptr ? Level::LevelLookup::LevelById(*holder, nextId) : nullptr;
    if (next == nullptr || !next->IsActive) return SetupNextLevelResult::DontHaveNextLevel;
    Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    const Players::Player::Boss* boss = player != nullptr ? player->CurrentBoss() : nullptr;
    const bool levelHighEnough = boss != nullptr && boss->ClampedExperienceLevel() >= next->RequiredLevel;
    const bool played = player != nullptr &&
                        std::find(player->Progression.begin(), player->Progression.end(), next->Id) != player->Progression.end();
    // A level whose id is already in Progression is open to a strong enough boss without asking
    // about the tutorial.
    if (levelHighEnough && played) return SetupNextLevelResult::Success;
    if (TutorialBlocksCurrentLevel != nullptr && TutorialBlocksCurrentLevel()) return SetupNextLevelResult::HasTutorialToPlay;
    return levelHighEnough ? SetupNextLevelResult::Success : SetupNextLevelResult::DontHaveEnoughBossLevel;
}

// No value means the button may be pressed, while a string is the text key of the reason it may
// not. NotEnoughEnergy therefore leaves the button active. A value outside the enum gives an empty
// key, which the caller turns into a disabled button without a text.
std::optional<std::string> EndGamePanelSuccess::NextButtonWarningKey(SetupNextLevelResult result) {
    switch (result) {
        case SetupNextLevelResult::Success:
        case SetupNextLevelResult::NotEnoughEnergy: return std::nullopt;
        case SetupNextLevelResult::DontHaveNextLevel: return std::string("DontHaveNextLevel");
        case SetupNextLevelResult::HasTutorialToPlay: return std::string("HasTutorialToPlay");
        case SetupNextLevelResult::DontHaveEnoughBossLevel: return std::string("WarningMinLevelRequired");
    }
    return std::string();
}

// Asks again each second, so a tutorial finished or a boss level gained while the screen is open
// frees the button without reopening it. The wait counts real time and goes on while game time
// stands still.
Platform::Task EndGamePanelSuccess::CheckIfCanActivateNextButton() {
    while (true) {
        if (UI::UIButtonEnhanced* next = NextButton.Get()) {
            const std::optional<std::string> warning = NextButtonWarningKey(NextLevelCanPlayAutomatically());
            if (!warning) {
                next->ActivateBehaviour(false);
            } else {
                next->DisableBehaviour(false, warning->empty() ? std::string() : Localization::LocalizationUtil::GetLocalizedText(*warning));
            }
        }
        co_yield Platform::WaitForSecondsRealtime{1.0f};
    }
}

void EndGamePanelSuccess::OnMenuButton() {
    if (_itemsToProcess.empty()) {
        // An empty list can also mean that the items are being settled just now. The first press
        // moves them out and sets the flag, so a second press finds nothing to hand over and must
        // not leave early.
        if (!_settlingInventory) InnerMenu();
        return;
    }
    SettleInventoryThen([](EndGamePanelSuccess& panel) { panel.Menu(); });
}

// The follow-up is a plain function that receives the panel, so it cannot hold on to a panel that
// is gone by the time the inventory answers.
void EndGamePanelSuccess::SettleInventoryThen(void (*then)(EndGamePanelSuccess&)) {
    // The items go to the inventory popup once; a press of Menu or Retry while it settles them
    // goes nowhere, and the way on follows its answer.
    _settlingInventory = true;
    const Platform::ObjectRef<EndGamePanelSuccess> self(this);
    std::vector<Units::Items::InventoryItem> items = std::move(_itemsToProcess);
    // A moved-from vector is valid but its content is not specified, and the buttons test this
    // list for being empty.
    _itemsToProcess.clear();
    if (Players::PlayerHandler* handler = Players::PlayerHandler::Instance()) {
        handler->ManageInventory(std::move(items), [self, then] {
            EndGamePanelSuccess* panel = self.Get();
            if (panel == nullptr) return;
            panel->_settlingInventory = false;
            then(*panel);
        });
    }
}

void EndGamePanelSuccess::Menu() { InnerMenu(); }

void EndGamePanelSuccess::InnerMenu() { BackToLair(); }

void EndGamePanelSuccess::OnRetryButton() {
    if (_itemsToProcess.empty()) {
        // Follows the same rule as Menu: no replay starts while the items are being settled.
        if (!_settlingInventory) ReplayLevel("Replay");
        return;
    }
    SettleInventoryThen([](EndGamePanelSuccess& panel) { panel.ReplayLevel("Replay"); });
}

void EndGamePanelSuccess::OnNextButton() { Next(); }

void EndGamePanelSuccess::SetNextLevel() {
    // Cleared first, so that each early return below leaves no next level. Next relies on that
    // null to tell that there is nothing to go on to.
    UnsetNextLevel();
    const Level::Level* current = Level::LevelManager::CurrentLevel;
    Utils::ConfigAssetHolder* holder = Util::Alias::Holder.Get();
    if (current == nullptr || holder == nullptr || current->DesiredNextLevelId < 1) return;
    const auto locations = holder->Get<Level::Slots::Locations>();
    if (!locations) return;
    // Both loops go by reference because the addresses are kept in LevelManager; pointers to loop
    // copies would dangle as soon as the method returned.
    for (Level::LocationAsset& location : *locations) {
        for (Level::Level& level : location.Levels) {
            // An inactive level with the wanted id is passed over and the search continues, so
            // only an active one is ever set.
            if (level.Id != current->DesiredNextLevelId || !level.IsActive) continue;
            Level::LevelManager::NextLocation = &location;
            Level::LevelManager::NextLevel = &level;
            return;
        }
    }
}

void EndGamePanelSuccess::UnsetNextLevel() {
    Level::LevelManager::NextLocation = nullptr;
    Level::LevelManager::NextLevel = nullptr;
}

void EndGamePanelSuccess::Next() {
    // A press while the popups or the launch are under way is ignored. The flag is set further
    // down, once a level has been found, so a press that finds none can be repeated.
    if (_nextRoad) return;
    SetNextLevel();
    if (Level::LevelManager::NextLevel == nullptr) {
        // Nothing set to go on to: say so rather than reloading the level that was just won.
        Platform::Debug::LogWarning("EndGamePanelSuccess: Next pressed with no next level set");
        if (UI::WarningHandler* warnings = UI::WarningHandler::Instance()) {
            warnings->Warning(Localization::LocalizationUtil::GetLocalizedText("DontHaveNextLevel"));
        }
        return;
    }
    _nextRoad = true;
    const Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    // Players who have not unlocked bosses for hire skip both popups, the one for power-ups too,
    // and start with none selected.
    if (player != nullptr && Entry::LevelLaunch::BossForHireUnlocked(*player)) {
        OpenPopups();
        return;
    }
    InnerNext({});
}

void EndGamePanelSuccess::OpenPopups() {
    if (Players::PlayerHandler* handler = Players::PlayerHandler::Instance()) handler->ResetPowerUpAttributes();
    Entry::ILevelEntryPopups* popups = Entry::ILevelEntryPopups::Current;
    if (popups == nullptr) {
        // Gives the road up so that Next can be pressed again; nothing has been spent at this
        // point.
        AbandonNext();
        return;
    }
    const Platform::ObjectRef<EndGamePanelSuccess> self(this);
    // NextLevel can be dereferenced because Next opens the popups only after finding one.
    popups->OpenPowerUpPopup(*Level::LevelManager::NextLevel, [self](bool confirmed, const Entry::ILevelEntryPopups::PowerUpChoice& choice) {
        if (EndGamePanelSuccess* panel = self.Get()) {
            panel->OnNextPowerUps(confirmed, choice.SelectedPowerUps, choice.SoftCurrencySpent, choice.HardCurrencySpent,
                                  choice.VipPointsEarned);
        }
    });
}

void EndGamePanelSuccess::OnNextPowerUps(bool confirmed, const std::vector<const PowerUps::PowerUpAsset*>& selected,
                                         int softSpent, int hardSpent, int vipPointsEarned) {
    // A cancelled power-up popup has given back its own spending.
    if (!confirmed) {
        AbandonNext();
        return;
    }
    // The choice and its costs are kept in the panel because the hire step still lies ahead, and
    // its answer decides whether they are used or paid back.
    _nextPowerUps = selected;
    _nextSoftSpent = softSpent;
    _nextHardSpent = hardSpent;
    _nextVipPointsEarned = vipPointsEarned;
    Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    Players::Player::Boss* boss = player != nullptr ? player->CurrentBoss() : nullptr;
    auto* service = Assets::Scripts::Service::PlayerService::Instance();
    if (boss == nullptr || service == nullptr) {
        // Taken as a declined hire, so what was just spent on power-ups is given back.
        OnNextBossForHireResult(false);
        return;
    }
    Entry::LevelLaunch::RetrieveBossesForHire(
        this, *player, *boss, [this](std::vector<std::shared_ptr<POCO::BossForHire>> bosses) { OnNextBossesForHire(std::move(bosses)); });
}

void EndGamePanelSuccess::OnNextBossesForHire(std::vector<std::shared_ptr<POCO::BossForHire>> bosses) {
    const Platform::ObjectRef<EndGamePanelSuccess> self(this);
    // Holds its own copy of the bosses, since it may run after this method has returned, when the
    // bundles are loaded.
    auto open = [self, bosses] {
        EndGamePanelSuccess* panel = self.Get();
        if (panel == nullptr) return;
        Entry::ILevelEntryPopups* popups = Entry::ILevelEntryPopups::Current;
        if (popups == nullptr) {
            panel->OnNextBossForHireResult(false);
            return;
        }
        // Unlike the world map's road, the popup opens whatever the next level says of hired bosses.
        popups->OpenBossForHirePopup(bosses, [self](bool confirmed) {
            if (EndGamePanelSuccess* p = self.Get()) p->OnNextBossForHireResult(confirmed);
        });
    };
    Entry::IHiredBossBundles* bundles = Entry::IHiredBossBundles::Current;
    // Without a loader or without bosses there is nothing to load, and the popup opens at once,
    // even with an empty list.
    if (bundles == nullptr || bosses.empty()) {
        open();
        return;
    }
    bundles->LoadHiredBossBundles(bosses, open);
}

void EndGamePanelSuccess::OnNextBossForHireResult(bool confirmed) {
    Players::PlayerHandler* handler = Players::PlayerHandler::Instance();
    Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    if (!confirmed) {
        // The power-ups bought for this road are given back exactly.
        if (player != nullptr) {
            // Mirrors the purchase: 200 soft and 10 hard currency spent for 5 VIP points come back
            // as +200, +10 and -5. It must run before AbandonNext, which sets these amounts to
            // zero.
            player->GiveCurrencies(_nextSoftSpent, _nextHardSpent, 0, 0, 0, std::string(), false, false, -_nextVipPointsEarned);
        }
        AbandonNext();
        return;
    }
    Players::Player::Boss* boss = player != nullptr ? player->CurrentBoss() : nullptr;
    Entry::LevelLaunch::TakeHiredBoss(boss, handler != nullptr ? handler->HiredBoss : nullptr, true);
    Entry::LevelLaunch::ReportUsedPowerUps(boss, _nextPowerUps);
    // The events are sent only when both the boss and the handler hold a hired boss; a road
    // without one launches all the same.
    if (boss != nullptr && boss->HiredBoss && handler != nullptr && handler->HiredBoss) {
        using Analytics::CVAnalytics;
        using Analytics::CVAnalyticsEventType;
        const std::string bossClass(Utils::EnumCache<Units::UnitClassNew>::String(boss->UnitType.Class));
        const std::string hiredClass = handler->HiredBoss->UnitType.value_or(std::string());
        CVAnalytics::CustomEvent("BossForHire - General", "BossHired", hiredClass, CVAnalyticsEventType::Design, true);
        // The player's own class becomes part of the key, so a class string Knight is counted as
        // KnightEmployer with the hired class as the detail.
        CVAnalytics::CustomEvent("BossForHire - General", bossClass + "Employer", hiredClass, CVAnalyticsEventType::Design, true);
    }
    InnerNext(_nextPowerUps);
}

void EndGamePanelSuccess::InnerNext(const std::vector<const PowerUps::PowerUpAsset*>& selectedPowerUps) {
    Level::Level* next = Level::LevelManager::NextLevel;
    Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    Players::Player::Boss* boss = player != nullptr ? player->CurrentBoss() : nullptr;
    if (next == nullptr || boss == nullptr) {
        AbandonNext();
        return;
    }
    StopDialogues();
    // The current level changes only here, after the last choice. A road given up earlier thus
    // leaves the won level current, and the button check and SetNextLevel go on counting from it.
    Level::LevelManager::CurrentLevel = next;
    Level::LevelManager::CurrentLocation = Level::LevelManager::NextLocation;
    // Opened whatever becomes of this screen: the game scene replaces it.
    Entry::LevelLaunch::OpenLevel(*next, *boss, selectedPowerUps, nullptr);
}

// Returns the panel to where it stood before Next was pressed and lets it be pressed again. It
// pays nothing back: a caller that owes a refund makes it first, and the zeroed amounts keep it
// from being paid twice.
void EndGamePanelSuccess::AbandonNext() {
    UnsetNextLevel();
    _nextPowerUps.clear();
    _nextSoftSpent = _nextHardSpent = _nextVipPointsEarned = 0;
    _nextRoad = false;
}

void EndGamePanelSuccess::RemapReferences(const Platform::CloneMap& map) {
    // The base maps the shared fields, such as the retry button and the grid; those below belong
    // to this panel alone.
    EndGamePanel::RemapReferences(map);
    RewardsBackgroundSprite = map.Map(RewardsBackgroundSprite);
    DoubleLootPriceLabel = map.Map(DoubleLootPriceLabel);
    DoubleLootContainer = map.Map(DoubleLootContainer);
    HiredBossFeedbackFrame = map.Map(HiredBossFeedbackFrame);
    NextButton = map.Map(NextButton);
    MenuButtonEnhanced = map.Map(MenuButtonEnhanced);
    DoubleLootButtonEnhanced = map.Map(DoubleLootButtonEnhanced);
    VideoDoubleRewardsButton = map.Map(VideoDoubleRewardsButton);
    VideoDoubleRewardsLabel = map.Map(VideoDoubleRewardsLabel);
    DoubleLootGfx = map.Map(DoubleLootGfx);
    VipPointsLabel = map.Map(VipPointsLabel);
}

}  // namespace Corvane::GUI::Panels
