// The ranked top hundred as the game installs and ships it: the lair's ranked screen, on the shipped
// ranked level, opens the popup from its bundle; the popup asks the server for the level's full
// ranking and shows its lines from the shipped line template, with the player's own position.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/assets/AssetBundleUtil.h"
#include "app/assets/CVAssetManager.h"
#include "app/config/RankedConfigurationAsset.h"
#include "app/localization/LabelGroup.h"
#include "app/localization/LocalizationUtil.h"
#include "core/registry/Alias.h"
#include "core/registry/ConfigAssetHolder.h"
#include "game/GameScenes.h"
#include "level/flow/scene/LevelManager.h"
#include "meta/ranking/PlayerRankingItem.h"
#include "meta/ranking/TopHundredRankedPopup.h"
#include "net/records/config/BossModel.h"
#include "net/records/levels/LevelRankingList.h"
#include "platform/assets/AssetLoader.h"
#include "platform/engine/GameObject.h"
#include "platform/tasks/TaskScheduler.h"
#include "platform/ui/TouchDriver.h"
#include "support/ContentBundles.h"
#include "support/MapScreenFixture.h"
#include "support/ScriptedGameFixture.h"
#include "support/ShippedLairFixture.h"
#include "support/TapByName.h"
#include "ui/CVUIState.h"
#include "ui/PopupHandler.h"

namespace {

using TestSupport::Tap;
using Corvane::Game::GameScenes;
using Corvane::Ranking::TopHundredRankedPopup;
using Corvane::UI::CVUIPanelType;
using Corvane::UI::CVUIState;
using Corvane::Util::Alias;

class RankedTopHundredInTheGameTest : public TestSupport::ShippedScenesOn<TestSupport::ScriptedGameFixture> {
protected:
    void SetUp() override {
        ShippedScenesOn::SetUp();
        if (HasFatalFailure()) return;
        // The pipeline's holder takes the content's authored assets too.
        ASSERT_TRUE(TestSupport::LoadShippedContent(holder));
        Alias::Cache<Corvane::Configuration::RankedConfigurationAsset>();
        ASSERT_NE(Alias::Get<Corvane::Configuration::RankedConfigurationAsset>(), nullptr) << "the ranked levels load from the misc bundle";
    }
    // The index of the first request sent to that route, or the count sent when none was.
    std::size_t SentTo(const std::string& url) const {
        for (std::size_t i = 0; i < transport->SentCount(); ++i) {
            if (transport->SentAt(i).Data().Url == url) return i;
        }
        return transport->SentCount();
    }

};

TEST_F(RankedTopHundredInTheGameTest, TheRankedScreensButtonOpensTheShippedTopHundredFilledFromTheFullRanking) {
    ASSERT_TRUE(GameScenes::Build("lair"));
    Step(10);
    ASSERT_NE(CVUIState::CurrentState(), nullptr);
    ASSERT_EQ(CVUIState::CurrentState()->Type, CVUIPanelType::LairHub);
    // The bundles' manifest and lookup table, as the boot reads them, for the popup's bundle.
    Platform::TaskScheduler::Start(Platform::TaskScheduler::PersistentHost, Corvane::Assets::AssetBundleUtil::Init());
    Step(4);
    // As the news board's ranked row opens it.
    ASSERT_TRUE(CVUIState::CurrentState()->ParentState()->OpenSubstate(CVUIPanelType::LairGlobalRanking));
    Step(10);
    ASSERT_EQ(CVUIState::CurrentState()->Type, CVUIPanelType::LairGlobalRanking);
    ASSERT_NE(Corvane::Level::LevelManager::CurrentLevel, nullptr);
    EXPECT_EQ(Corvane::Level::LevelManager::CurrentLevel->Id, 100001) << "the shipped ranked level";

    Tap("TopHundredButton");
    Step(30);
    auto* popup = dynamic_cast<TopHundredRankedPopup*>(Corvane::UI::PopupHandler::Instance()->CurrentPopup());
    ASSERT_NE(popup, nullptr) << "the top hundred opened from its bundle";
    const std::size_t asked = SentTo("http://game.test/api/player/retrieve_full_ranking");
    ASSERT_LT(asked, transport->SentCount()) << "the popup asks the full ranking";

    POCO::Ranking::LevelRankingList list;
    list.Ranking.emplace();
    const int scores[] = {900, 700, 50};
    const char* players[] = {"other-1", "other-2", "p-1"};
    for (int i = 0; i < 3; ++i) {
        auto line = std::make_shared<POCO::Ranking::LevelRanking>();
        line->Position = i + 1;
        line->PlayerId = std::string(players[i]);
        line->BossId = 10 + i;
        line->LevelScore = scores[i];
        line->Boss = std::make_shared<POCO::BossModel>();
        line->Boss->Name = "Boss" + std::to_string(i + 1);
        list.Ranking->push_back(line);
    }
    transport->Answer(asked, Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(list)));
    // Past the fill's pause and the scores' counts.
    Step(30, 0.1f);

    ASSERT_EQ(popup->Items().size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        const auto* item = popup->Items()[i].Get();
        ASSERT_NE(item, nullptr) << i;
        EXPECT_TRUE(item->GetGameObject()->ActiveInHierarchy()) << "a line of the open popup, not of its template: " << i;
        ASSERT_NE(item->PlayerNameLabelGroup.Get(), nullptr) << "the shipped line links its labels";
        EXPECT_EQ(item->PlayerNameLabelGroup->Text, "Boss" + std::to_string(i + 1)) << i;
        EXPECT_EQ(item->PlayerPositionLabelGroup->Text, std::to_string(i + 1)) << i;
        EXPECT_EQ(item->PlayerPointsLabelGroup->Text, std::to_string(scores[i])) << i;
        EXPECT_EQ(item->PlayerId(), players[i]) << i;
    }
    ASSERT_NE(popup->PlayerPositionLabelGroup.Get(), nullptr);
    EXPECT_TRUE(popup->PlayerPointsLabelGroup->GetGameObject()->ActiveInHierarchy()) << "the open popup's own label";
    EXPECT_EQ(popup->PlayerPositionLabelGroup->Text, "3");
    EXPECT_EQ(popup->PlayerPointsLabelGroup->Text, "50");

    Tap("CloseButton");
    Step(30);
    EXPECT_EQ(Corvane::UI::PopupHandler::Instance()->CurrentPopup(), nullptr);
}

}  // namespace
