// The boss-for-hire popup from its bundle, opened by the level entry's opener the game installs: a
// worn piece of the selected hired boss shows its tooltip while the player holds its slot, letting go
// takes it away, and a popup closed while a slot is held is not reached by the release.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/assets/AssetBundleUtil.h"
#include "app/assets/CVAssetManager.h"
#include "core/registry/Alias.h"
#include "game/GameScenes.h"
#include "items/ItemCollectionAsset.h"
#include "level/presentation/followers/tooltip/TooltipHandler.h"
#include "net/records/config/UnitTypeText.h"
#include "net/records/inventory/Item.h"
#include "platform/log/LogSink.h"
#include "platform/tasks/TaskScheduler.h"
#include "platform/ui/TouchDriver.h"
#include "screens/lair/items/EquipSlot.h"
#include "screens/map/entry/BossForHirePopup.h"
#include "screens/map/entry/ILevelEntryPopups.h"
#include "support/ContentBundles.h"
#include "support/ShippedLairFixture.h"
#include "ui/PopupHandler.h"

namespace {

using Corvane::GUI::Panels::BossForHirePopup;
using Corvane::Lair::Items::EquipSlot;

class HiredBossTooltipInTheGameTest : public TestSupport::ShippedLairFixture {
protected:
    void TearDown() override {
        ShippedLairFixture::TearDown();
        Corvane::Assets::CVAssetManager::Release();
    }

    // A dragon warrior of another player wearing the shipped helm 1000.
    static std::shared_ptr<POCO::BossForHire> HelmedMercenary() {
        auto boss = std::make_shared<POCO::BossForHire>();
        boss->PlayerId = "other";
        boss->BossId = 900;
        boss->BossName = "Mercenary";
        POCO::UnitType kind;
        kind.Controller = POCO::UnitController::AI;
        kind.Race = POCO::UnitRace::Dragon;
        kind.Class = POCO::UnitClassNew::Warrior;
        boss->UnitType = POCO::UnitTypeText::Format(kind);
        boss->Experience = 1200;
        auto helm = std::make_shared<POCO::Item>();
        helm->InstanceId = 7001;
        helm->Id = 1000;
        boss->EquippedItems = std::vector<std::shared_ptr<POCO::Item>>{helm};
        return boss;
    }

    // The lair built, the bundles read as the boot reads them, and the hire popup opened by the
    // game's opener with the helmed mercenary; fails fatally short of the open popup.
    void OpenThePopup() {
        ASSERT_TRUE(TestSupport::OpenContentBundles(*holder));
        ASSERT_TRUE(Corvane::Game::GameScenes::Build("lair"));
        Step(10);
        Platform::TaskScheduler::Start(Platform::TaskScheduler::PersistentHost, Corvane::Assets::AssetBundleUtil::Init());
        Step(4);
        Corvane::Util::Alias::Cache<Corvane::Units::Items::ItemCollectionAsset>();
        ASSERT_NE(Corvane::Util::Alias::Get<Corvane::Units::Items::ItemCollectionAsset>(), nullptr);
        auto* entry = Corvane::GUI::Entry::ILevelEntryPopups::Current;
        ASSERT_NE(entry, nullptr) << "the game installs the level entry's popups";
        Platform::LogSink::Clear();
        entry->OpenBossForHirePopup({HelmedMercenary()}, [this](bool confirmed) {
            ++results;
            lastConfirmed = confirmed;
        });
        for (int i = 0; i < 60 && popup == nullptr; ++i) {
            Step(1);
            popup = BossForHirePopup::Instance.Get();
        }
        if (popup == nullptr) {
            for (const auto& entry : Platform::LogSink::Entries()) ADD_FAILURE() << entry.Message;
        }
        ASSERT_NE(popup, nullptr) << "the hire popup opened from \"popups/bossforhire\"";
        Step(30);
        ASSERT_NE(popup->SelectedBoss(), nullptr) << "the mercenary is selected as the popup opens";
        for (const auto& ref : popup->EquipmentSlots) {
            if (ref.Get() != nullptr && ref->Kind == Corvane::Units::Items::EquipmentSlot::Head) head = ref.Get();
        }
        ASSERT_NE(head, nullptr) << "the shipped popup has a head slot";
        ASSERT_NE(head->Item(), nullptr) << "the mercenary's helm is worn in it";
        ASSERT_NE(head->Item()->Equipment, nullptr);
        EXPECT_EQ(head->Item()->Equipment->Id, 1000);
    }

    BossForHirePopup* popup = nullptr;
    EquipSlot* head = nullptr;
    int results = 0;
    bool lastConfirmed = false;
};

TEST_F(HiredBossTooltipInTheGameTest, HoldingTheHiredBossesHelmShowsItsTooltipAndLettingGoTakesItAway) {
    ASSERT_NO_FATAL_FAILURE(OpenThePopup());
    EXPECT_EQ(head->OnShowTooltip.Count(), 1) << "the open popup serves its slots' tooltips";

    ASSERT_TRUE(Platform::UI::TouchDriver::Press(head->GetGameObject()).Reached);
    Step(2);
    EXPECT_TRUE(head->TooltipShown()) << "holding the slot shows the helm's tooltip";
    EXPECT_FALSE(head->TooltipTitle().empty());
    EXPECT_FALSE(head->TooltipDescription().empty());
    EXPECT_FALSE(popup->TooltipRoutineRunning()) << "the tooltip is ready on its preparation's first step";

    ASSERT_TRUE(Platform::UI::TouchDriver::Release().Reached);
    Step(2);
    EXPECT_FALSE(head->TooltipShown()) << "letting go takes the tooltip away";
    EXPECT_FALSE(popup->TooltipRoutineRunning());
}

// The popup cancelled and gone while its slot is held: the release and the frames after reach
// neither the popup nor its preparation.
TEST_F(HiredBossTooltipInTheGameTest, APopupClosedWhileItsSlotIsHeldIsNotReachedByTheRelease) {
    ASSERT_NO_FATAL_FAILURE(OpenThePopup());
    ASSERT_TRUE(Platform::UI::TouchDriver::Press(head->GetGameObject()).Reached);
    Step(2);
    ASSERT_TRUE(head->TooltipShown());

    popup->Cancel();
    for (int i = 0; i < 120 && BossForHirePopup::Instance.Get() != nullptr; ++i) Step(1);
    EXPECT_EQ(BossForHirePopup::Instance.Get(), nullptr) << "the cancelled popup is gone";
    EXPECT_EQ(results, 1);
    EXPECT_FALSE(lastConfirmed);
    Platform::UI::TouchDriver::Release();
    Step(30);
    if (auto* tooltips = Corvane::Followers::Tooltip::TooltipHandler::Instance()) {
        EXPECT_TRUE(tooltips->LiveFollowers().empty()) << "the closing popup took every tooltip away";
    }
}

}  // namespace
