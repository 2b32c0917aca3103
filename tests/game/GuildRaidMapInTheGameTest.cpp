// The guild raid map as the game lays it out and ships it: from the guild screen of a member of a
// guild, its raid button opens the map on the shipped raid level, described by the world map's own
// detail panel, and its play button goes through the shipped power-up popup to the guild's start of
// that level, remembering it as the last guild raid level played.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/PlayerHandlerLoader.h"
#include "app/assets/AssetBundleUtil.h"
#include "app/assets/CVAssetManager.h"
#include "app/localization/LocalizationUtil.h"
#include "core/registry/Alias.h"
#include "core/registry/ConfigAssetHolder.h"
#include "game/GameScenes.h"
#include "guild/GuildManager.h"
#include "level/flow/scene/LevelManager.h"
#include "net/records/base/MessagePackSerializer.h"
#include "net/records/guild/GuildMemberModel.h"
#include "net/records/guild/GuildModel.h"
#include "net/records/guild/PlayerGuildModel.h"
#include "net/records/guild/StartPlayGuildRaidTO.h"
#include "platform/assets/AssetLoader.h"
#include "platform/engine/GameObject.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/tasks/TaskScheduler.h"
#include "platform/ui/TouchDriver.h"
#include "screens/map/entry/PowerUpPopup.h"
#include "screens/map/worldmap/GuildRaidMapPanel.h"
#include "screens/map/worldmap/MapNodeOpenPanel.h"
#include "screens/map/ingame/ObjectiveItemGui.h"
#include "screens/map/worldmap/MapPanel.h"
#include "platform/engine/Transform.h"
#include "support/BootGuildClient.h"
#include "support/ContentBundles.h"
#include "support/MapScreenFixture.h"
#include "support/PlayedTutorialsOfTheGame.h"
#include "support/ScriptedGameFixture.h"
#include "support/ShippedLairFixture.h"
#include "support/TapByName.h"
#include "ui/CVUIState.h"
#include "ui/GenericConfirmationPopup.h"
#include "ui/PopupHandler.h"

namespace {

using Corvane::Game::GameScenes;
using Corvane::UI::CVUIPanelType;
using Corvane::UI::CVUIState;
using Corvane::Util::Alias;
using TestSupport::Tap;

// Walks one path through the lair: guild screen, raid button, raid map, play button, power-up
// popup, its warning, and the start request sent for the guild. The player's guild is set up on
// the client and on the player before the lair is built, and each tap is followed by frames for
// the screens to change. The test checks the current UI state and the static current level on the
// way, then reads the request from the fake transport. This helper tells whether an object lies in
// a given tree.
bool Under(const Platform::GameObject* object, const Platform::GameObject* root) {
    // The walk starts at the object itself, so a root counts as under itself; it ends at a
    // top-level object, whose parent is null.
    for (const Platform::Transform* t = &object->GetTransform(); t != nullptr; t = t->Parent()) {
        if (t->GetGameObject() == root) return true;
    }
    return false;
}

class GuildRaidMapInTheGameTest : public TestSupport::ShippedScenesOn<TestSupport::ScriptedGameFixture> {
protected:
    void SetUp() override {
        ShippedScenesOn::SetUp();
        // A failed assertion in the base's SetUp only leaves that function, so the failure is
        // asked for here before holder is used.
        if (HasFatalFailure()) return;
        ASSERT_TRUE(TestSupport::LoadShippedContent(holder));
    }
    // Gives the indices of the requests to exactly this route, in sending order, ready for SentAt:
    // if the second and the fifth request match, the result is 1 and 4. Empty means nothing was
    // sent there.
    std::vector<std::size_t> SentTo(const std::string& route) const {
        std::vector<std::size_t> found;
        for (std::size_t i = 0; i < transport->SentCount(); ++i) {
            if (transport->SentAt(i).Data().Url == "http://game.test/" + route) found.push_back(i);
        }
        return found;
    }
};

TEST_F(GuildRaidMapInTheGameTest, TheGuildScreensRaidButtonOpensTheShippedRaidLevelWhosePlayStartsItForTheGuild) {
    ASSERT_NE(Corvane::App::PlayerHandlerLoader::AddPlayerServices, nullptr);
    ASSERT_NE(TestSupport::PlaceBootGuildClient(), nullptr);
    Corvane::App::PlayerHandlerLoader::AddPlayerServices(*handler);
    Corvane::Guild::GuildManager* guilds = Corvane::Guild::GuildManager::Instance();
    ASSERT_NE(guilds, nullptr);
    auto guild = std::make_shared<POCO::Guild::GuildModel>();
    guild->Id = "g-1";
    guild->Name = "Keep";
    auto me = std::make_shared<POCO::Guild::GuildMemberModel>();
    // The only member carries the player's id, which is what makes the player a member of this
    // guild.
    me->PlayerId = "p-1";
    guild->Members = std::vector<std::shared_ptr<POCO::Guild::GuildMemberModel>>{me};
    guilds->SetupGuild(guild);
    auto membership = std::make_shared<POCO::Guild::PlayerGuildModel>();
    // The player's membership and the client's guild name the same id, g-1; the start request is
    // checked for it at the end.
    membership->GuildId = "g-1";
    handler->Player->SetGuild(membership);
    // The guilds open once the guild tutorial is behind the player.
    TestSupport::PlayTheLairsTutorials();

    ASSERT_TRUE(GameScenes::Build("lair"));
    Step(10);
    ASSERT_NE(CVUIState::CurrentState(), nullptr);
    ASSERT_EQ(CVUIState::CurrentState()->Type, CVUIPanelType::LairHub);
    // The bundles' manifest and lookup table, as the boot reads them, for the power-up popup's bundle.
    Platform::TaskScheduler::Start(Platform::TaskScheduler::PersistentHost, Corvane::Assets::AssetBundleUtil::Init());
    // Init runs as a task over frames, so it gets some before the popup's bundle is needed.
    Step(4);
    // A member's hub opens on the guild screen.
    ASSERT_TRUE(CVUIState::CurrentState()->ParentState()->OpenSubstate(CVUIPanelType::LairSocial));
    Step(10);
    // LairSocial was opened, yet the current state is its child: opening the hub went on to the
    // guild screen by itself.
    ASSERT_EQ(CVUIState::CurrentState()->Type, CVUIPanelType::LairSocialGuild);

    Tap("GuildRaidButton");
    Step(10);
    ASSERT_EQ(CVUIState::CurrentState()->Type, CVUIPanelType::LairGuildRaidWorldMap);
    // The level is a static pointer set on the way to the map, so it is checked before its id is
    // read.
    ASSERT_NE(Corvane::Level::LevelManager::CurrentLevel, nullptr);
    EXPECT_EQ(Corvane::Level::LevelManager::CurrentLevel->Id, 10001) << "the shipped guild raid level";
    ASSERT_NE(Corvane::Level::LevelManager::CurrentLocation, nullptr);
    EXPECT_EQ(Corvane::Level::LevelManager::CurrentLocation->Id, 91) << "the shipped guild raid location";
    const auto* map = dynamic_cast<const Corvane::GUI::WorldMap::GuildRaidMapPanel*>(CVUIState::CurrentState()->Panel.Get());
    // The cast gives null when the state's panel is of another type.
    ASSERT_NE(map, nullptr);
    const auto* details = map->InformationPanel.Get();
    ASSERT_NE(details, nullptr) << "the raid map's own level detail panel";
    EXPECT_EQ(details->GetGameObject()->Name(), "GuildRaidLevelDetails") << "from the raid map's content";
    EXPECT_EQ(details->GetGameObject()->GetTransform().Parent(), &map->GetGameObject()->GetTransform());
    EXPECT_TRUE(details->IsInformationOpen());
    EXPECT_FALSE(details->ObjectiveItems().empty()) << "the raid level's objectives are described";
    EXPECT_EQ(details->RaidButton.Get(), nullptr) << "a guild raid level is not raided";
    // It draws into its own rows and leaves the world map's panel and raid button as they were.
    for (const auto& row : details->ObjectiveItems()) {
        ASSERT_NE(row.Get(), nullptr);
        EXPECT_TRUE(Under(row->GetGameObject(), map->GetGameObject())) << "an objective row outside the raid map";
    }
    // The world map is looked up as a sibling, under the parent the raid map shares with it.
    const Platform::Transform* lair = map->GetGameObject()->GetTransform().Parent();
    ASSERT_NE(lair, nullptr);
    const Platform::Transform* worldMap = lair->Find("LairWorldMap");
    ASSERT_NE(worldMap, nullptr);
    const auto* world = worldMap->GetGameObject()->GetComponent<Corvane::GUI::WorldMap::MapPanel>();
    ASSERT_NE(world, nullptr);
    ASSERT_NE(world->References.InformationPanel.Get(), nullptr);
    EXPECT_NE(world->References.InformationPanel.Get(), details);
    // The raid map has filled its own rows by now, so rows here would mean that it drew into the
    // wrong panel.
    EXPECT_TRUE(world->References.InformationPanel->ObjectiveItems().empty());
    ASSERT_NE(world->RaidButtonEnhanced.Get(), nullptr);
    // This asks for the button's own flag, as the world map is not the screen shown at this point.
    EXPECT_TRUE(world->RaidButtonEnhanced->GetGameObject()->ActiveSelf()) << "the world map keeps its raid button";

    Tap("GuildRaidPlayButton");
    // The popup comes out of a bundle, so it gets more frames than the taps between screens.
    Step(30);
    const auto* popup = Corvane::GUI::Panels::PowerUpPopup::Instance.Get();
    ASSERT_NE(popup, nullptr) << "the power-up popup opened from its bundle";
    ASSERT_NE(popup->ButtonNext.Get(), nullptr);
    // Play alone sends nothing; the start waits until the popup and its warning are answered.
    EXPECT_TRUE(SentTo("api/guild/start_play_guild_raid").empty());
    // Reached is asserted so that a button the touch can't get to fails here and not at the
    // missing request later.
    ASSERT_TRUE(Platform::UI::TouchDriver::Tap(popup->ButtonNext->GetGameObject()).Reached);
    Step(10);
    // The boss takes no potion along: the popup's warning is confirmed, and the level goes on.
    auto* warning = Corvane::UI::PopupHandler::Instance()->CurrentPopup();
    ASSERT_NE(warning, nullptr);
    ASSERT_NE(warning->ConfirmButtonBehaviour.Get(), nullptr);
    ASSERT_TRUE(Platform::UI::TouchDriver::Tap(warning->ConfirmButtonBehaviour->GetGameObject()).Reached);
    Step(10);
    const auto starts = SentTo("api/guild/start_play_guild_raid");
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_TRUE(SentTo("api/player/open_level").empty()) << "a guild raid level is not opened as the campaign's";
    // The body is read back into its record; both the record and its guild id can be missing and
    // are checked before use.
    const auto sent = Wire::MessagePackSerializer::Deserialize<TO::Guild::Raid::StartPlayGuildRaidTO>(transport->SentAt(starts[0]).Data().Body);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->LevelId, 10001);
    ASSERT_TRUE(sent->GuildId);
    EXPECT_EQ(*sent->GuildId, "g-1");
    // The default of -1 tells a key never written from the stored 0, the position of the first
    // level.
    EXPECT_EQ(Platform::PlayerPrefs::GetInt("LastGuildRaidLevelPlayed", -1), 0) << "the first raid level is remembered";
}

}  // namespace
