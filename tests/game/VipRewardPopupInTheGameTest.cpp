// The daily VIP reward's popup as the game installs and ships it: once the server has granted the
// reward, the popup opens from its bundle showing the player's tier by name and the tier's daily
// rubies, gold and lucky-charm refill; its confirm button closes it.

#include <gtest/gtest.h>

#include <string>

#include "app/assets/AssetBundleUtil.h"
#include "app/assets/CVAssetManager.h"
#include "app/localization/LocalizationUtil.h"
#include "core/registry/Alias.h"
#include "core/registry/ConfigAssetHolder.h"
#include "game/GameScenes.h"
#include "meta/vip/ILuckyCharmRefillPopups.h"
#include "meta/vip/VIPClientUtil.h"
#include "meta/vip/VIPRecurrentRewardPopup.h"
#include "meta/vip/VipConfigSO.h"
#include "player/model/Player.h"
#include "platform/assets/AssetLoader.h"
#include "platform/tasks/TaskScheduler.h"
#include "platform/ui/Label.h"
#include "platform/ui/TouchDriver.h"
#include "support/ContentBundles.h"
#include "support/MapScreenFixture.h"
#include "support/ScriptedGameFixture.h"
#include "ui/PopupHandler.h"
#include "ui/UIButtonEnhanced.h"

namespace {

using Corvane::Game::GameScenes;
using Corvane::Util::Alias;
using Corvane::VIP::VIPRecurrentRewardPopup;

// The fixture brings up the map screen over a scripted game, loads the shipped content and hands
// its VIP configuration to the player model through a static field. The test then builds the lair
// scene, starts the asset bundles, asks the installed popup service to open the reward for the
// player's tier, and compares what the labels read with that same tier. Programme, content holder,
// scenes and localisation are all process-wide, so the teardown clears them for the next test.
class VipRewardPopupInTheGameTest : public TestSupport::MapScreenOn<TestSupport::ScriptedGameFixture> {
protected:
    void SetUp() override {
        MapScreenOn::SetUp();
        // A fatal assertion in the base SetUp only leaves that function, so it has to be checked
        // here before going on.
        if (HasFatalFailure()) return;
        Platform::AssetLoader::ResetContentRoot();
        GameScenes::Release();
        auto* holder = Alias::Holder.Get();
        ASSERT_TRUE(TestSupport::LoadShippedContent(holder));
        // The programme the start-up sets once the player is loaded, from the shipped configuration.
        Alias::Cache<Corvane::VIP::VipConfigSO>();
        const auto config = Alias::Get<Corvane::VIP::VipConfigSO>();
        ASSERT_TRUE(config) << "the VIP configuration ships";
        // The programme is shared with the loaded asset and held statically, so it outlives the
        // fixture unless TearDown drops it.
        Corvane::Players::Player::VipProgramme = config->Config;
    }
    void TearDown() override {
        Corvane::Players::Player::VipProgramme = nullptr;
        MapScreenOn::TearDown();
        GameScenes::Release();
        Corvane::Assets::CVAssetManager::Release();
        Corvane::Localization::LocalizationUtil::Main.reset();
    }
    // A missing widget or label yields a readable marker instead of a null dereference, so the
    // comparison fails and shows what was absent.
    static std::string Quantity(const Platform::ObjectRef<Corvane::Players::RewardItemGui>& reward) {
        const auto* gui = reward.Get();
        const auto* label = gui != nullptr ? gui->QuantityLabel.Get() : nullptr;
        return label != nullptr ? label->Text() : std::string("(no label)");
    }
};

TEST_F(VipRewardPopupInTheGameTest, TheGrantedDailyRewardOpensTheShippedPopupWithTheTiersRewards) {
    ASSERT_TRUE(GameScenes::Build("lair"));
    Step(10);
    // The initialisation runs as a task, so the frames stepped next are what carry it forward
    // before a popup is asked for.
    Platform::TaskScheduler::Start(Platform::TaskScheduler::PersistentHost, Corvane::Assets::AssetBundleUtil::Init());
    Step(4);
    const POCO::VIP::VipTierConfig* tier = Corvane::VIP::VIPClientUtil::GetPlayerVipTierConfig();
    ASSERT_NE(tier, nullptr) << "the shipped programme has the player's tier";
    ASSERT_TRUE(tier->RecurrentRewards);
    ASSERT_NE(Corvane::VIP::ILuckyCharmRefillPopups::Current, nullptr) << "the game installs the popups";
    Corvane::VIP::ILuckyCharmRefillPopups::Current->OpenVipRecurrentRewardsPopup(*tier);
    Step(30);
    // The cast gives null both when no popup is open and when the open one is of another type.
    auto* popup = dynamic_cast<VIPRecurrentRewardPopup*>(Corvane::UI::PopupHandler::Instance()->CurrentPopup());
    ASSERT_NE(popup, nullptr) << "the reward's own popup opened from its bundle";
    // The amounts are compared as bare digits, so 1500 has to read "1500" with no separator.
    EXPECT_EQ(Quantity(popup->HardCurrencyReward), std::to_string(tier->RecurrentRewards->HardCurrency));
    EXPECT_EQ(Quantity(popup->SoftCurrencyReward), std::to_string(tier->RecurrentRewards->SoftCurrency));
    EXPECT_EQ(Quantity(popup->LuckCharmReward), Corvane::Localization::LocalizationUtil::GetLocalizedText("VIPFullRefill"));
    // An empty list would let the loop below pass without checking a single label.
    ASSERT_FALSE(popup->TierLocalizeName.empty());
    for (const auto& name : popup->TierLocalizeName) {
        ASSERT_NE(name.Get(), nullptr);
        EXPECT_EQ(name->DesiredKey, tier->VipName.value_or("")) << "each name label reads the tier's name";
    }
    // The open popup's own button: the bundle's dormant template carries one of the same name.
    ASSERT_NE(popup->ConfirmButtonBehaviour.Get(), nullptr);
    // The tap goes through the touch driver, so it also fails when the button cannot be reached on
    // screen.
    ASSERT_TRUE(Platform::UI::TouchDriver::Tap(popup->ConfirmButtonBehaviour->GetGameObject()).Reached);
    Step(30);
    EXPECT_EQ(Corvane::UI::PopupHandler::Instance()->CurrentPopup(), nullptr) << "its result closes it";
}

}  // namespace
