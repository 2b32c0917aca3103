#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "net/records/base/MessagePackSerializer.h"
#include "net/records/base/ReturnPackage.h"
#include "net/records/config/BossModel.h"
#include "net/records/config/UnitTypeText.h"
#include "net/records/guild/GuildInviteToPlayerModel.h"
#include "net/records/guild/GuildMemberModel.h"
#include "net/records/guild/PlayerGuildModel.h"
#include "net/records/social/SendFriendRequestTO.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/ui/TouchArea.h"
#include "platform/ui/TouchDriver.h"
#include "player/model/AvatarComponent.h"
#include "core/registry/Alias.h"
#include "core/registry/ScopedSlot.h"
#include "guild/GuildManager.h"
#include "guild/GuildEditPopup.h"
#include "guild/GuildMemberRow.h"
#include "guild/InspectGuildMemberPopup.h"
#include "guild/InspectGuildPopup.h"
#include "items/config/GuildConfigurationAsset.h"
#include "net/records/guild/GuildModel.h"
#include "social/mail/IMailGuild.h"
#include "social/inspect/IInspectGuild.h"
#include "social/inspect/InspectBossItem.h"
#include "social/inspect/InspectPopup.h"
#include "game/InspectedBossView.h"
#include "net/records/inventory/Item.h"
#include "items/ItemCollectionAsset.h"
#include "support/PlayedTutorialsOfTheGame.h"
#include "support/ScriptedGameFixture.h"
#include "support/social/AccountLinkScene.h"
#include "ui/UIClickAction.h"

namespace {

using Corvane::Social::InspectBossItem;
using Corvane::Social::InspectPopup;
using Source = Corvane::UI::IInspectPopup::SourceInpect;
using Corvane::Social::InspectGuildSource;
using POCO::Guild::GuildModel;
using POCO::Guild::GuildPrivilege;

// The same player that the fixture's Shown gives, kept as a free function because the guild button
// tests use no fixture.
POCO::PlayerModel ShownPlayer() {
    POCO::PlayerModel shown;
    shown.Id = "other";
    shown.Name = "Orla";
    return shown;
}

// The guild client as the inspection reaches it: a local guild set by the test, the invitations and
// guild popups asked for, each invitation's answers kept for the test to give.
class RecordingInspectGuild final : public Corvane::Social::IInspectGuild {
public:
    // A null guild means that the local player's guild is not known; InspectAsOurGuildsMember
    // fills it in.
    std::shared_ptr<GuildModel> Guild;
    struct Invite {
        std::string GuildId, InviteeId;
        // Neither callback runs by itself. A test calls one to play the server's answer, at the
        // moment it wants to look at.
        std::function<void()> Invited;
        std::function<void(Corvane::Network::Service::BusinessErrors)> Refused;
    };
    std::vector<Invite> Invites;
    std::vector<std::pair<std::string, InspectGuildSource>> Opened;
    std::shared_ptr<const GuildModel> LocalGuild() override { return Guild; }
    void CreateGuildInvite(const std::string& guildId, const std::string& inviteeId, std::function<void()> invited,
                           std::function<void(Corvane::Network::Service::BusinessErrors)> refused) override {
        Invites.push_back({guildId, inviteeId, std::move(invited), std::move(refused)});
    }
    // Notes the request and opens nothing, so the inspection stays on top and can be closed by the
    // test as usual.
    void OpenInspectGuildPopup(const std::string& guildId, InspectGuildSource source) override { Opened.emplace_back(guildId, source); }
};

// Texture loads held until the test lets them arrive.
class HeldTextures final : public Corvane::Players::IAvatarTextures {
public:
    struct Load {
        std::string Bundle, Asset;
        std::function<void(const std::string&)> Loaded;
    };
    void LoadTexture(const std::string& bundleName, const std::string& assetName,
                     std::function<void(const std::string& texture)> loaded) override {
        Loads.push_back({bundleName, assetName, std::move(loaded)});
    }
    // Takes the index in order of request and hands back the asset's own name as the texture, so a
    // row's TextureName can be compared with the asset it asked for. An index beyond the requests
    // throws from at() instead of reading past the list.
    void Arrive(std::size_t i) { Loads.at(i).Loaded(Loads.at(i).Asset); }
    std::vector<Load> Loads;
};

// The inspection popup as the game ships it, opened from the friends screen on a scripted server.
class InspectPopupTest : public TestSupport::ScriptedGameFixture {
protected:
    void SetUp() override {
        ScriptedGameFixture::SetUp();
        // A fatal failure inside Build only leaves Build. The macro makes SetUp return too, so the
        // lines below do not run on a half-built scene.
        ASSERT_NO_FATAL_FAILURE(scene.Build());
        // The local player must differ from the inspected "other", since a player's own inspection
        // offers no friend request.
        scene.players->Player->Id = "me";
        // The player has played the lair's tutorials: the guild buttons are open.
        TestSupport::PlayTheLairsTutorials();
        for (const char* key : {"InspectPlayerPopupAlreadyFriend", "InspectPlayerPopupAddFriend", "InspectPlayerPopupViewGuild",
                                "InspectPlayerPopupIntiteToGuild", "InspectPlayerPopupGuildInvite", "WarningFriendsGenericError"}) {
            // Each key is its own text, so a label check compares directly with the key the popup
            // chose.
            Corvane::Localization::LocalizationUtil::Main->Data[key] = key;
        }
        Corvane::Localization::LocalizationUtil::Main->Data["WarningFriendRequestSucess"] = "asked {0}";
        // The slot sits in an optional so that it can be filled here and emptied at a chosen point
        // of TearDown, and not merely when the fixture is destroyed.
        texturesSlot.emplace(Corvane::Players::IAvatarTextures::Current, &textures);
    }
    void TearDown() override {
        // The engine is reset first, so the popups and rows go while the texture slot and the
        // scene they may still use are in place. The slot, the scene and the base fixture follow,
        // and the composition root is uninstalled last.
        Platform::Engine::Reset();
        texturesSlot.reset();
        scene.Release();
        ScriptedGameFixture::TearDown();
        Corvane::Game::CompositionRoot::Uninstall();
    }

    // The race is fixed to Dragon, so rows differ by class alone: a Warrior asks for
    // "Avatar-Ingame-Dragon-Warrior". The type is written as text through the same formatter the
    // records use, since the model carries its type in that form.
    static std::shared_ptr<POCO::BossModel> Boss(int id, const char* name, POCO::UnitClassNew cls, bool deleted = false) {
        auto boss = std::make_shared<POCO::BossModel>();
        boss->Id = id;
        boss->Name = std::string(name);
        POCO::UnitType type;
        type.Controller = POCO::UnitController::Player;
        type.Race = POCO::UnitRace::Dragon;
        type.Class = cls;
        boss->UnitType = POCO::UnitTypeText::Format(type);
        boss->Deleted = deleted;
        return boss;
    }
    // Opens the inspection of "other" and answers it with these bosses.
    InspectPopup* Inspect(const std::vector<std::shared_ptr<POCO::BossModel>>& bosses, int preSelect = 0) {
        POCO::PlayerModel shown = Shown();
        shown.Bosses = bosses;
        return InspectAs(shown, Source::Friends, preSelect);
    }
    static POCO::PlayerModel Shown() {
        POCO::PlayerModel shown;
        shown.Id = "other";
        shown.Name = "Orla";
        return shown;
    }
    std::size_t LastSent(const std::string& path) const {
        // Starts at the count, an index no request has, as the mark for "not found". The scan goes
        // on after a match, so the latest wins: with matches at 1 and 3 it gives 3. This matters
        // in tests that inspect several times, where the earlier request has been answered
        // already.
        std::size_t asked = transport->SentCount();
        for (std::size_t i = 0; i < transport->SentCount(); ++i) {
            if (transport->SentAt(i).Data().Url == "http://game.test/" + path) asked = i;
        }
        EXPECT_LT(asked, transport->SentCount()) << path;
        return asked;
    }
    // The first wait lets the request reach the transport, so that LastSent can find it; the
    // second lets the popup be made from the answer. The result is null when the top popup is not
    // an inspection.
    InspectPopup* InspectAs(const POCO::PlayerModel& shown, Source source, int preSelect = 0) {
        scene.popups->OpenInspectPopup(shown.Id.value_or("other"), source, {}, nullptr, nullptr, preSelect);
        scene.Settle();
        transport->Answer(LastSent("api/player/inspect"), Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(shown)));
        scene.Settle();
        return scene.Top<InspectPopup>();
    }
    // A missing label reads "?", which matches no expected text, so the check fails with a
    // readable message instead of a crash.
    static std::string LabelOf(const Platform::ObjectRef<Platform::UI::Label>& label) { return label ? label->Text() : "?"; }
    // As a member of our open guild, with room, the inspection of a player who has played the guild
    // tutorial and is in no guild.
    InspectPopup* InspectAsOurGuildsMember(RecordingInspectGuild& guilds) {
        auto config = std::make_shared<Corvane::Configuration::GuildConfigurationAsset>();
        config->GuildMaxMembers = 30;
        Corvane::Util::Alias::Set<Corvane::Configuration::GuildConfigurationAsset>(config);
        guilds.Guild = std::make_shared<GuildModel>();
        guilds.Guild->Id = "ours";
        guilds.Guild->IsOpen = true;
        auto membership = std::make_shared<POCO::Guild::PlayerGuildModel>();
        membership->GuildId = "ours";
        scene.players->Player->SetGuild(membership);
        POCO::PlayerModel loner = Shown();
        // Without this the guild button would stop at the rule for players who have not played the
        // guild tutorial, and no invitation would be offered.
        loner.FinishedGuildTutorial = true;
        return InspectAs(loner, Source::Friends);
    }
    static std::vector<std::string> Names(const InspectPopup& popup) {
        std::vector<std::string> names;
        // PlainText gives the name as it was written, so brackets in a name are compared
        // literally.
        for (auto* row : popup.BossItems()) names.push_back(row->BossName->PlainText());
        return names;
    }

    TestSupport::AccountLinkScene scene;
    HeldTextures textures;
    // Declared after the textures it points at. Members are destroyed in reverse order, so even a
    // slot still filled at that point is undone before the textures go.
    std::optional<Corvane::Util::ScopedSlot<Corvane::Players::IAvatarTextures*>> texturesSlot;
};

TEST_F(InspectPopupTest, TheBossesAreListedInOrderWithoutTheDeletedOnesAndTheFirstIsSelected) {
    auto* popup = Inspect({Boss(1, "Vex", POCO::UnitClassNew::Warrior), Boss(2, "Gone", POCO::UnitClassNew::Mage, true),
                           Boss(3, "[b]Morrow", POCO::UnitClassNew::Mage)});
    ASSERT_NE(popup, nullptr);
    // Another player's boss name is shown as written, never as markup.
    EXPECT_EQ(Names(*popup), (std::vector<std::string>{"Vex", "[b]Morrow"}));
    // The index counts listed rows, not the bosses of the answer: with the deleted boss left out,
    // Morrow is at 1 although third in the answer.
    EXPECT_EQ(popup->SelectedBossIndex(), 0);
    EXPECT_FALSE(popup->NoBossLabel->ActiveSelf());
    // Each row asks for its avatar by race and class.
    ASSERT_EQ(textures.Loads.size(), 2u);
    EXPECT_EQ(textures.Loads[0].Bundle, "sprites/bossavatars");
    EXPECT_EQ(textures.Loads[0].Asset, "Avatar-Ingame-Dragon-Warrior");
    EXPECT_EQ(textures.Loads[1].Asset, "Avatar-Ingame-Dragon-Mage");
    // The second load arrives while the first is still held, which shows that an answer reaches
    // the row that asked and does not depend on order.
    textures.Arrive(1);
    EXPECT_EQ(popup->BossItems()[1]->BossIcon->TextureName, "Avatar-Ingame-Dragon-Mage");
}

TEST_F(InspectPopupTest, APreselectedDeletedBossStaysListedAndIsSelectedGreyed) {
    // The 2 at the end is Gone's id. Gone is the second row, so the selected index below is 1.
    auto* popup = Inspect({Boss(1, "Vex", POCO::UnitClassNew::Warrior), Boss(2, "Gone", POCO::UnitClassNew::Mage, true)}, 2);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Names(*popup), (std::vector<std::string>{"Vex", "Gone"}));
    EXPECT_EQ(popup->SelectedBossIndex(), 1);
    // The grey tint is read after the avatar has arrived, so it must survive the texture being
    // set.
    textures.Arrive(1);
    EXPECT_EQ(popup->BossItems()[1]->BossIcon->GetColor(), (Platform::Color{0.25f, 0.25f, 0.25f, 1.0f}));
}

TEST_F(InspectPopupTest, APlayerWithoutBossesShowsTheNoBossLabelAndSelectsNothing) {
    auto* popup = Inspect({});
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->BossItems().empty());
    EXPECT_TRUE(popup->NoBossLabel->ActiveSelf());
    // -1 stands for no selection, as 0 would already mean the first row.
    EXPECT_EQ(popup->SelectedBossIndex(), -1);
}

TEST_F(InspectPopupTest, AnAnswerWithMoreBossesThanTheListHoldsIsCutAtItsBound) {
    std::vector<std::shared_ptr<POCO::BossModel>> many;
    // Ten more than the bound, none of them deleted, so the bound is the one thing that can
    // shorten the list. The cast keeps the comparison between signed numbers.
    for (int i = 0; i < static_cast<int>(InspectPopup::MaxBosses) + 10; ++i) many.push_back(Boss(i + 1, "B", POCO::UnitClassNew::Archer));
    auto* popup = Inspect(many);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->BossItems().size(), InspectPopup::MaxBosses);
}

TEST_F(InspectPopupTest, ATapOnARowSelectsItAndTheSelectedRowTakesTheSelectedColours) {
    auto* popup = Inspect({Boss(1, "Vex", POCO::UnitClassNew::Warrior), Boss(3, "Morrow", POCO::UnitClassNew::Mage)});
    ASSERT_NE(popup, nullptr);
    auto rows = popup->BossItems();
    ASSERT_EQ(rows.size(), 2u);
    // Rows alternate their resting background by parity.
    EXPECT_EQ(rows[1]->BackgroundSprite->GetColor(), rows[1]->BackgroundColors[1]);
    Platform::UI::TouchDriver::Tap(rows[1]->GetGameObject());
    // Thirty frames of a sixtieth make half a second, which lets the colour change run to its end
    // before exact colours are compared.
    for (int i = 0; i < 30; ++i) Platform::Engine::Step(1.0f / 60.0f);
    EXPECT_EQ(popup->SelectedBossIndex(), 1);
    EXPECT_EQ(rows[1]->BackgroundSprite->GetColor(), rows[1]->BackgroundColors[2]);
    EXPECT_EQ(rows[1]->BossName->GetColor(), rows[1]->TextColors[1]);
    // Row 0 was selected when the popup opened, so it has to return to its parity background and
    // to text colour 0.
    EXPECT_EQ(rows[0]->BackgroundSprite->GetColor(), rows[0]->BackgroundColors[0]);
    EXPECT_EQ(rows[0]->BossName->GetColor(), rows[0]->TextColors[0]);
}

TEST_F(InspectPopupTest, ARowGoneBeforeItsAvatarArrivesIsNotReached) {
    auto* popup = Inspect({Boss(1, "Vex", POCO::UnitClassNew::Warrior)});
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(textures.Loads.size(), 1u);
    Platform::Object::Destroy(popup->BossItems()[0]->GetGameObject());
    // The row is really removed by this step. The avatar then arrives for an object that is gone,
    // and the popup's list no longer contains it either.
    Platform::Engine::Step(1.0f / 60.0f);
    textures.Arrive(0);
    EXPECT_TRUE(popup->BossItems().empty());
}

TEST_F(InspectPopupTest, AnInspectionOpenedWithoutAResultHandlerClosesByItsCloseButton) {
    // Inspect passes null for the callbacks, so the close button has nobody to report to and the
    // popup still has to close by itself.
    auto* popup = Inspect({Boss(1, "Vex", POCO::UnitClassNew::Warrior)});
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(scene.popups->OpenCount(), 1u);
    scene.Press("CloseButton");
    scene.Settle(30);
    EXPECT_EQ(scene.popups->OpenCount(), 0u);
}

// The inspection is made from the server's answer: nothing shows while it is asked, and a refusal
// makes no inspection but the inspection's own error popup, whose button closes it.
TEST_F(InspectPopupTest, TheInspectionIsMadeFromItsAnswerAndARefusalMakesNone) {
    scene.content.Texts["InspectPlayerErrorPopupTitle"] = "No profile";
    scene.content.Texts["InspectPlayerErrorPopupDescription"] = "That player cannot be shown";
    scene.content.Texts["GenericOk"] = "OK";
    scene.popups->OpenInspectPopup("other", Source::Friends, {}, nullptr, nullptr, 0);
    scene.Settle();
    const std::size_t asked = LastSent("api/player/inspect");
    EXPECT_EQ(scene.popups->OpenCount(), 0u) << "no popup while the server is asked";
    EXPECT_EQ(std::count(scene.content.Asked.begin(), scene.content.Asked.end(), "popups/inspect/InspectPopup"), 0)
        << "its template is not even loaded before the answer";
    POCO::PlayerModel refusal;
    // The refusal travels as a normal, successful HTTP answer whose record carries an error, so
    // the popup is decided by the record's content and not by the transport's status.
    refusal.Error = std::string("101");
    transport->Answer(asked, Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(refusal)));
    scene.Settle();
    EXPECT_EQ(scene.Top<InspectPopup>(), nullptr);
    ASSERT_EQ(scene.popups->OpenCount(), 1u);
    EXPECT_EQ(scene.TopTitle(), "No profile");
    EXPECT_EQ(scene.TopText(), "That player cannot be shown");
    EXPECT_EQ(LabelOf(scene.popups->CurrentPopup()->PopupOkButtonLabel), "OK");
    // Confirming stands for pressing the error popup's single button. The closing is animated,
    // hence the longer wait before the count is read.
    scene.popups->CurrentPopup()->Confirm();
    scene.Settle(30);
    EXPECT_EQ(scene.popups->OpenCount(), 0u);
}

// While an inspection is on top, another inspection asks nothing and opens nothing.
TEST_F(InspectPopupTest, ASecondInspectionOverOneOnTopIsNotOpened) {
    auto* popup = Inspect({Boss(1, "Vex", POCO::UnitClassNew::Warrior)});
    ASSERT_NE(popup, nullptr);
    const std::size_t sent = transport->SentCount();
    // Both the player and the source differ from the open inspection, so what holds this one back
    // is an inspection being on top, not its being the same request.
    scene.popups->OpenInspectPopup("third", Source::Guild, {}, nullptr, nullptr, 0);
    scene.Settle();
    EXPECT_EQ(transport->SentCount(), sent);
    EXPECT_EQ(scene.popups->OpenCount(), 1u);
    // The pointer is compared as well as the count, because closing the old popup and opening
    // another would also leave a count of one.
    EXPECT_EQ(scene.Top<InspectPopup>(), popup);
}

// The shown player's avatar, framed by their last guild raid ranking.
TEST_F(InspectPopupTest, TheAvatarShowsTheShownPlayersPictureAndGuildRanking) {
    POCO::PlayerModel shown = Shown();
    shown.AvatarId = 7;
    // The avatar id is 7 and the ranking 2, two different numbers, so swapping them on the way to
    // the avatar would show.
    shown.LastGuildRaidRanking = 2;
    auto* popup = InspectAs(shown, Source::Friends);
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->AvatarComponent.Get(), nullptr) << "the shipped template places the avatar";
    EXPECT_EQ(popup->AvatarComponent->Id, 7);
    EXPECT_EQ(popup->AvatarComponent->GuildRanking, 2);
}

// The popup handler goes while the server is asked: the answer reaches nothing.
TEST_F(InspectPopupTest, AHandlerGoneBeforeTheInspectAnswerIsNotReached) {
    scene.popups->OpenInspectPopup("other", Source::Friends, {}, nullptr, nullptr, 0);
    scene.Settle();
    // The index is taken while the handler is alive. The transport keeps the request after the
    // handler has gone, so it can still be answered.
    const std::size_t asked = LastSent("api/player/inspect");
    Platform::Object::Destroy(scene.popups->GetGameObject());
    Platform::Engine::Step(1.0f / 60.0f);
    transport->Answer(asked, Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(Shown())));
    // Two more frames give anything the answer might have started time to appear before the search
    // below.
    Platform::Engine::Step(1.0f / 60.0f);
    Platform::Engine::Step(1.0f / 60.0f);
    // Searches the engine's objects directly, because the handler through which the scene finds
    // its top popup no longer exists.
    EXPECT_EQ(Platform::Object::FindObjectOfType<InspectPopup>(), nullptr);
}

// A guild's member row inspects that member as a guild's: the request asks for the member's id and
// the popup opens with the source Guild and no boss preselected.
TEST_F(InspectPopupTest, AGuildsMemberRowInspectsThatMemberAsAGuilds) {
    Platform::GameObject* object = Platform::GameObject::Create("MemberRow");
    auto* row = object->AddComponent<Corvane::Guild::GuildMemberRow>();
    // A default record has no player id. The row accepts it, but inspecting it must send nothing,
    // so the count is compared before and after.
    row->Setup(POCO::Guild::GuildMemberModel{});
    const std::size_t idle = transport->SentCount();
    row->Inspect();
    scene.Settle();
    EXPECT_EQ(transport->SentCount(), idle) << "a member without an id is not asked for";

    POCO::Guild::GuildMemberModel member;
    member.PlayerId = "other";
    member.PlayerName = "Orla";
    row->Setup(member);
    const std::size_t before = transport->SentCount();
    row->Inspect();
    scene.Settle();
    ASSERT_EQ(transport->SentCount(), before + 1);
    const std::size_t asked = LastSent("api/player/inspect");
    POCO::PlayerModel shown = Shown();
    shown.Bosses = {Boss(1, "Vex", POCO::UnitClassNew::Warrior)};
    transport->Answer(asked, Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(shown)));
    scene.Settle();
    auto* popup = scene.Top<InspectPopup>();
    ASSERT_NE(popup, nullptr);
    // The source given here decides later where the guild popup is told it was opened from, so it
    // must survive the trip through the request.
    EXPECT_EQ(popup->Source(), Source::Guild);
    ASSERT_NE(popup->InspectedPlayer(), nullptr);
    EXPECT_EQ(popup->InspectedPlayer()->Id, std::optional<std::string>("other"));
    ASSERT_NE(popup->SelectedBoss(), nullptr);
    EXPECT_EQ(popup->SelectedBoss()->Name, "Vex") << "no boss preselected: the first is selected";
}

// The guild button's rules, from the top, the first that holds deciding: locked guilds, nobody in a
// guild, the shown player's guild, and, for the local player's guild, the tutorial, an invitation
// already held, a closed guild's plain member, room, level and a request already made.
TEST(InspectPopupGuildButton, TheFirstRuleThatHoldsDecidesTheButtonAndItsLabel) {
    // One row per rule. The fields up to shownRequested describe the situation, the last four the
    // button expected from it. The name is printed when a check fails.
    struct Row {
        const char* name;
        bool unlocked;
        bool shownInGuild;
        bool localInGuild;
        bool shownTutorial;
        bool shownInvited;
        bool open;
        GuildPrivilege privilege;
        int members;
        int invites;
        int shownExperience;
        int minLevel;
        bool shownRequested;
        bool active;
        bool toggled;
        // Empty where the rules stop before there is any guild to look at or invite to, false
        // where inviting is ruled out or not the button's purpose, and true only when a tap would
        // send an invitation.
        std::optional<bool> canInvite;
        const char* label;
    };
    const auto P = GuildPrivilege::Member;
    const auto A = GuildPrivilege::Administrator;
    // GuildMaxMembers is 10 below; experience 0 is level 1.
    const Row rows[] = {
        {"guilds locked", false, true, true, true, false, true, P, 1, 0, 0, 0, false, false, true, std::nullopt, "InspectPlayerPopupGuildLocked"},
        {"nobody in a guild", true, false, false, true, false, true, P, 1, 0, 0, 0, false, false, true, std::nullopt, "InspectPlayerPopupPlayerNoGuild"},
        {"the shown player's guild", true, true, true, true, false, true, P, 1, 0, 0, 0, false, true, true, false, "InspectPlayerPopupViewGuild"},
        {"the shown player has not played the guild tutorial", true, false, true, false, false, true, P, 1, 0, 0, 0, false, false, false, false, "InspectPlayerPopupLockedGuild"},
        {"an invitation of this guild is held", true, false, true, true, true, true, P, 1, 0, 0, 0, false, false, false, false, "InspectPlayerPopupInviteSent"},
        {"a closed guild's plain member", true, false, true, true, false, false, P, 1, 0, 0, 0, false, false, false, false, "InspectPlayerPopupCannotInvite"},
        {"a closed guild's administrator passes to room", true, false, true, true, false, false, A, 9, 1, 0, 0, false, false, false, false, "InspectPlayerPopupNotEnoughSpace"},
        {"members and invitations at the bound", true, false, true, true, false, true, P, 8, 2, 0, 0, false, false, false, false, "InspectPlayerPopupNotEnoughSpace"},
        {"one below the bound passes to the level", true, false, true, true, false, true, P, 8, 1, 0, 2, false, false, false, false, "InspectPlayerPopupNotEnoughLevel"},
        {"a request already made", true, false, true, true, false, true, P, 1, 0, 0, 1, true, false, false, false, "InspectPlayerPopupPlayerRequest"},
        {"an invitation is offered", true, false, true, true, false, true, P, 1, 0, 0, 1, false, true, true, true, "InspectPlayerPopupIntiteToGuild"},
    };
    for (const Row& row : rows) {
        POCO::PlayerModel shown = ShownPlayer();
        shown.FinishedGuildTutorial = row.shownTutorial;
        shown.Experience = row.shownExperience;
        if (row.shownInGuild) {
            shown.Guild = std::make_shared<POCO::Guild::PlayerGuildModel>();
            shown.Guild->GuildId = "their";
        }
        // A held invitation is read from the shown player's record and matched by guild id, so it
        // names "ours".
        if (row.shownInvited) {
            auto invite = std::make_shared<POCO::Guild::GuildInviteToPlayerModel>();
            invite->GuildId = "ours";
            shown.GuildInvite.emplace(std::vector<std::shared_ptr<POCO::Guild::GuildInviteToPlayerModel>>{invite});
        }
        Corvane::Players::Player local;
        local.Id = "me";
        GuildModel guild;
        guild.Id = "ours";
        guild.IsOpen = row.open;
        guild.MembersCount = row.members;
        guild.MinLevel = row.minLevel;
        auto me = std::make_shared<POCO::Guild::GuildMemberModel>();
        me->PlayerId = "me";
        me->Privilege = row.privilege;
        guild.Members.emplace(std::vector<std::shared_ptr<POCO::Guild::GuildMemberModel>>{me});
        // The list is made even for zero invitations; the case without any list is checked on its
        // own after the loop.
        guild.InvitesToPlayers.emplace();
        for (int i = 0; i < row.invites; ++i) {
            auto invite = std::make_shared<POCO::Guild::GuildInviteToPlayerModel>();
            // These names never match the shown player's id, so they take up room without counting
            // as an invitation already made to that player.
            invite->PlayerId = "someone-" + std::to_string(i);
            guild.InvitesToPlayers->push_back(invite);
        }
        // The request already made is read from our guild's list instead and matched by the
        // player's id. It also takes a place, but 1 member + 1 invitation is far below 10, so the
        // room rule lets it through.
        if (row.shownRequested) {
            auto invite = std::make_shared<POCO::Guild::GuildInviteToPlayerModel>();
            invite->PlayerId = "other";
            guild.InvitesToPlayers->push_back(invite);
        }
        if (row.localInGuild) {
            auto membership = std::make_shared<POCO::Guild::PlayerGuildModel>();
            membership->GuildId = "ours";
            local.SetGuild(membership);
        }
        // The guild is passed as null when the local player has none, matching the missing
        // membership. The function gets everything as arguments, which is why this needs no popup
        // or engine.
        const auto state = InspectPopup::GuildButtonStateOf(shown, local, row.localInGuild ? &guild : nullptr, row.unlocked, 10);
        EXPECT_EQ(state.LabelKey, row.label) << row.name;
        EXPECT_EQ(state.Active, row.active) << row.name;
        EXPECT_EQ(state.Toggled, row.toggled) << row.name;
        EXPECT_EQ(state.CanInvite, row.canInvite) << row.name;
    }
    // A guild without its invitation list counts none: room is left for one more.
    POCO::PlayerModel shown = ShownPlayer();
    shown.FinishedGuildTutorial = true;
    Corvane::Players::Player local;
    auto membership = std::make_shared<POCO::Guild::PlayerGuildModel>();
    membership->GuildId = "ours";
    local.SetGuild(membership);
    GuildModel guild;
    guild.Id = "ours";
    guild.IsOpen = true;
    // 9 members + 0 invitations = 9, below the bound of 10. The missing list has to count as zero
    // and must not be read as if it were there.
    guild.MembersCount = 9;
    EXPECT_EQ(InspectPopup::GuildButtonStateOf(shown, local, &guild, true, 10).LabelKey, "InspectPlayerPopupIntiteToGuild");
}

TEST(InspectPopupGuildButton, TheGuildPopupIsToldWhereItWasOpenedFromInItsOwnNumbering) {
    const std::pair<Source, InspectGuildSource> rows[] = {
        {Source::BossForHire, InspectGuildSource::BossForHire}, {Source::Friends, InspectGuildSource::Friends},
        {Source::Guild, InspectGuildSource::Friends},           {Source::GuildRanking, InspectGuildSource::GuildRanking},
        {Source::AccountLink, InspectGuildSource::GuildPanel},  {Source::GlobalRanking, InspectGuildSource::GuildPanel},
    };
    for (const auto& [source, expected] : rows) EXPECT_EQ(InspectPopup::GuildSourceOf(source), expected) << static_cast<int>(source);
    // The numbers are pinned because the popup handler takes this source as an int, so renumbering
    // the enum would change what the guild popup is told.
    EXPECT_EQ(static_cast<int>(InspectGuildSource::BossForHire), 2);
    EXPECT_EQ(static_cast<int>(InspectGuildSource::GuildRanking), 5);
    EXPECT_EQ(static_cast<int>(InspectGuildSource::GuildPanel), 4);
}

TEST_F(InspectPopupTest, TheFriendButtonAsksTheShownPlayerByNameOnceAndThenReadsAlreadyAFriend) {
    auto* popup = InspectAs(Shown(), Source::Guild);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(LabelOf(popup->FriendButtonLabel), "InspectPlayerPopupAddFriend");
    EXPECT_TRUE(popup->FriendButtonBehavior->IsActive());
    const std::size_t before = transport->SentCount();
    scene.Press("FriendButton");
    scene.Press("FriendButton");
    // Nothing was answered between the two presses, so the button has to remember by itself that a
    // request is on its way.
    ASSERT_EQ(transport->SentCount(), before + 1) << "a second tap before the answer asks nothing";
    const auto sent = Wire::MessagePackSerializer::Deserialize<TO::Friends::SendFriendRequestTO>(transport->SentAt(before).Data().Body);
    ASSERT_TRUE(sent);
    // PlayerId is the one who asks, the local player. The one asked is given by name, not by id,
    // in FriendName.
    EXPECT_EQ(sent->PlayerId, std::optional<std::string>("me"));
    EXPECT_EQ(sent->FriendName, std::optional<std::string>("Orla"));
    transport->Answer(before, Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(Shown())));
    scene.Settle();
    // The sent list takes the id from the answered record, so a later inspection of the same
    // player finds it there and closes the button.
    EXPECT_EQ(scene.players->Player->FriendsRequestSent, (std::vector<std::string>{"other"}));
    EXPECT_EQ(scene.players->Player->FriendsRequestSentEntities.size(), 1u);
    EXPECT_EQ(LabelOf(popup->FriendButtonLabel), "InspectPlayerPopupAlreadyFriend");
    EXPECT_FALSE(popup->FriendButtonBehavior->IsActive());
    // Asked already: a tap changes nothing and sends nothing.
    scene.Press("FriendButton");
    EXPECT_EQ(transport->SentCount(), before + 1);
}

TEST_F(InspectPopupTest, OneselfAndAPlayerAlreadyAskedCannotBeAskedForFriendship) {
    // Each id meets a different reason: being oneself, having been asked, having asked, and being
    // a friend already. The outcome is the same label and an inactive button.
    for (const char* id : {"me", "asked", "asking", "friend"}) {
        scene.players->Player->FriendsRequestSent = {"asked"};
        scene.players->Player->FriendsRequestReceived = {"asking"};
        scene.players->Player->FriendIds = {"friend"};
        POCO::PlayerModel shown = Shown();
        shown.Id = id;
        auto* popup = InspectAs(shown, Source::Friends);
        ASSERT_NE(popup, nullptr) << id;
        EXPECT_EQ(LabelOf(popup->FriendButtonLabel), "InspectPlayerPopupAlreadyFriend") << id;
        EXPECT_FALSE(popup->FriendButtonBehavior->IsActive()) << id;
        scene.Press("CloseButton");
        // The closing has to finish within the pass, because an inspection still on top would keep
        // the next one from opening and the next pass would have no request to answer.
        scene.Settle(30);
    }
}

TEST_F(InspectPopupTest, APopupGoneBeforeItsFriendRequestIsAnsweredIsNotReached) {
    auto* popup = InspectAs(Shown(), Source::Friends);
    ASSERT_NE(popup, nullptr);
    const std::size_t before = transport->SentCount();
    scene.Press("FriendButton");
    ASSERT_EQ(transport->SentCount(), before + 1);
    Platform::Object::Destroy(popup->GetGameObject());
    scene.Settle();
    transport->Answer(before, Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(Shown())));
    scene.Settle();
    // The player's own list stays empty as well: with the popup gone the answer is dropped as a
    // whole, not just its label change.
    EXPECT_TRUE(scene.players->Player->FriendsRequestSent.empty());
}

TEST_F(InspectPopupTest, TheGuildButtonOpensTheShownPlayersGuildOrInvitesTheShownPlayerIntoOurs) {
    RecordingInspectGuild guilds;
    // The cast gives the slot's template argument as the interface pointer; from the plain address
    // it would be deduced as the recording type, which does not fit Current. The slot is declared
    // after the client, so it is undone first.
    Corvane::Util::ScopedSlot installed(Corvane::Social::IInspectGuild::Current, static_cast<Corvane::Social::IInspectGuild*>(&guilds));
    POCO::PlayerModel member = Shown();
    member.Guild = std::make_shared<POCO::Guild::PlayerGuildModel>();
    member.Guild->GuildId = "their";
    auto* popup = InspectAs(member, Source::GuildRanking);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(LabelOf(popup->GuildButtonLabel), "InspectPlayerPopupViewGuild");
    scene.Press("GuildButton");
    ASSERT_EQ(guilds.Opened.size(), 1u);
    // The popup source GuildRanking reaches the guild client in the guild popup's own numbering,
    // together with the shown player's guild id and not the local player's.
    EXPECT_EQ(guilds.Opened[0], std::make_pair(std::string("their"), InspectGuildSource::GuildRanking));
    scene.Press("CloseButton");
    // The first inspection must be fully closed before the helper opens another, as a second one
    // over it would not be opened.
    scene.Settle(30);

    popup = InspectAsOurGuildsMember(guilds);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(LabelOf(popup->GuildButtonLabel), "InspectPlayerPopupIntiteToGuild");
    scene.Press("GuildButton");
    ASSERT_EQ(guilds.Invites.size(), 1u);
    EXPECT_EQ(guilds.Invites[0].GuildId, "ours");
    EXPECT_EQ(guilds.Invites[0].InviteeId, "other");
    EXPECT_TRUE(guilds.Opened.size() == 1u) << "an invitation opens no guild popup";
    // Plays the server's acceptance. Until this call the label still offers the invitation;
    // afterwards it shows the invitation as made.
    guilds.Invites[0].Invited();
    EXPECT_EQ(LabelOf(popup->GuildButtonLabel), "InspectPlayerPopupGuildInvite");
    EXPECT_FALSE(popup->GuildButtonBehavior->IsActive());
    // Looking inactive is not enough: the touch area must be off too, so that another tap cannot
    // send a second invitation.
    EXPECT_FALSE(popup->GuildButtonBehavior->GetGameObject()->GetComponent<Platform::UI::TouchArea>()->Enabled());
}

TEST_F(InspectPopupTest, AnInvitationAnsweredAfterItsPopupWentIsNotReached) {
    RecordingInspectGuild guilds;
    Corvane::Util::ScopedSlot installed(Corvane::Social::IInspectGuild::Current, static_cast<Corvane::Social::IInspectGuild*>(&guilds));
    auto* popup = InspectAsOurGuildsMember(guilds);
    ASSERT_NE(popup, nullptr);
    scene.Press("GuildButton");
    ASSERT_EQ(guilds.Invites.size(), 1u);
    // The client still holds both callbacks of the destroyed popup. Each is called below, since
    // success and refusal are separate paths and either could reach for the popup.
    Platform::Object::Destroy(popup->GetGameObject());
    scene.Settle();
    guilds.Invites[0].Invited();
    guilds.Invites[0].Refused(Corvane::Network::Service::BusinessErrors::GuildPlayerTryingToInvitePlayerThatHasAlreadyBeenInvitedToGuild);
    EXPECT_EQ(scene.Top<InspectPopup>(), nullptr);
}

// The game's guild client opens the shipped guild popup from the inspection's guild button, named by
// the inspection's source, and from an invitation's mail, whose close it reports.
TEST_F(InspectPopupTest, TheGamesGuildClientOpensTheShippedGuildPopupFromTheInspectionAndFromAMail) {
    auto loaded = Platform::SceneTemplate::Load("bundles/popups/inspectguild", "InspectGuildPopup");
    ASSERT_TRUE(loaded) << loaded.Error;
    // The load result is a local, so the scene's list also holds the asset; the content is given
    // just its prototype to build popups from.
    scene.templates.push_back(loaded.Asset);
    scene.content.Templates["InspectGuildPopup"] = loaded.Asset->Prototype();
    scene.players->GetGameObject()->AddComponent<Corvane::Guild::GuildManager>();
    // With the guild manager added to the players' object, both interfaces must be available: the
    // inspection reaches guilds through one and the mail through the other.
    ASSERT_NE(Corvane::Social::IInspectGuild::Current, nullptr);
    ASSERT_NE(Corvane::Social::IMailGuild::Current, nullptr);
    POCO::PlayerModel member = Shown();
    member.Guild = std::make_shared<POCO::Guild::PlayerGuildModel>();
    member.Guild->GuildId = "their";
    ASSERT_NE(InspectAs(member, Source::GuildRanking), nullptr);
    scene.Press("GuildButton");
    scene.Settle();
    POCO::Guild::GuildModel guild;
    guild.Id = "their";
    guild.Name = "Their Keep";
    guild.IsOpen = true;
    // The guild popup asks for its guild by itself, with a request of its own, so this answer has
    // to be given before the name can be read.
    transport->Answer(LastSent("api/guild/retrieve_by_id"), Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(guild)));
    scene.Settle();
    auto* shown = scene.Top<Corvane::Guild::InspectGuildPopup>();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->Source(), static_cast<int>(InspectGuildSource::GuildRanking));
    EXPECT_EQ(shown->GuildNameLabel->PlainText(), "Their Keep");
    scene.Press("CloseButton");
    scene.Settle(30);
    EXPECT_NE(scene.Top<InspectPopup>(), nullptr) << "the inspection beneath is on top again";

    bool closed = false;
    // The callback writes to a local by reference, which is fine as the popup is closed before the
    // test ends. It must run at the close and not at the opening, so the flag is checked on both
    // sides.
    Corvane::Social::IMailGuild::Current->InspectGuild("their", [&] { closed = true; });
    scene.Settle();
    // No answer is given to any request this time, and the popup is there all the same: it opens
    // before its guild is known, and its source can be read at once.
    shown = scene.Top<Corvane::Guild::InspectGuildPopup>();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->Source(), static_cast<int>(InspectGuildSource::GuildInvite));
    EXPECT_FALSE(closed);
    scene.Press("CloseButton");
    scene.Settle(30);
    EXPECT_TRUE(closed);
}

// A member inspected from the guild popup's row sits above that guild: its guild button, which reads
// "View guild" for a member, closes the inspection onto the guild popup beneath rather than stacking a
// second popup of the same guild, and asks the server for nothing.
TEST_F(InspectPopupTest, AnInspectionOpenedAboveTheGuildPopupClosesOntoItFromItsGuildButton) {
    auto loaded = Platform::SceneTemplate::Load("bundles/popups/inspectguild", "InspectGuildPopup");
    ASSERT_TRUE(loaded) << loaded.Error;
    scene.templates.push_back(loaded.Asset);
    scene.content.Templates["InspectGuildPopup"] = loaded.Asset->Prototype();
    scene.players->GetGameObject()->AddComponent<Corvane::Guild::GuildManager>();
    // Sets the member limit that the guild code reads from the configuration. With one member of
    // thirty, the guild is far from full.
    auto config = std::make_shared<Corvane::Configuration::GuildConfigurationAsset>();
    config->GuildMaxMembers = 30;
    Corvane::Util::Alias::Set<Corvane::Configuration::GuildConfigurationAsset>(config);
    // Opened directly through the handler, without an inspection beneath, so the guild popup is
    // the lowest one and the member's inspection comes to lie above it.
    scene.popups->OpenInspectGuildPopup("their", static_cast<int>(InspectGuildSource::Friends), nullptr);
    scene.Settle();
    POCO::Guild::GuildModel guild;
    guild.Id = "their";
    guild.Name = "Their Keep";
    guild.MembersCount = 1;
    auto member = std::make_shared<POCO::Guild::GuildMemberModel>();
    member->PlayerId = "other";
    member->PlayerName = "Orla";
    guild.Members.emplace({member});
    transport->Answer(LastSent("api/guild/retrieve_by_id"), Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(guild)));
    scene.Settle();
    auto* guildPopup = scene.Top<Corvane::Guild::InspectGuildPopup>();
    ASSERT_NE(guildPopup, nullptr);
    ASSERT_EQ(guildPopup->MemberRows().size(), 1u);

    guildPopup->MemberRows()[0]->Inspect();
    scene.Settle();
    POCO::PlayerModel shown = Shown();
    shown.Guild = std::make_shared<POCO::Guild::PlayerGuildModel>();
    // The member's guild is the very guild shown beneath. That match is what makes closing the
    // right answer to "View guild".
    shown.Guild->GuildId = "their";
    transport->Answer(LastSent("api/player/inspect"), Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(shown)));
    scene.Settle(30);
    auto* inspection = scene.Top<InspectPopup>();
    ASSERT_NE(inspection, nullptr);
    // The inspection keeps a link to the guild popup it was opened from, and its guild button
    // needs that link to know it can close onto it.
    EXPECT_EQ(inspection->GuildPopup(), guildPopup);
    EXPECT_EQ(LabelOf(inspection->GuildButtonLabel), "InspectPlayerPopupViewGuild");
    ASSERT_EQ(scene.popups->OpenCount(), 2u);

    const std::size_t sent = transport->SentCount();
    scene.Press("GuildButton");
    scene.Settle(30);
    EXPECT_EQ(scene.popups->OpenCount(), 1u);
    // The same object has to return. A new popup of the same guild would leave the count at one
    // too if the old one had been closed.
    EXPECT_EQ(scene.Top<Corvane::Guild::InspectGuildPopup>(), guildPopup) << "the same guild popup is on top again";
    EXPECT_EQ(transport->SentCount(), sent) << "no second guild was asked for";
}

// The shipped guild popup of the player's own guild, "ours", whose owner the player is, beside the
// plain member Orla; the member and edit popups' templates loaded too.
Corvane::Guild::InspectGuildPopup* OpenOwnGuildAsOwner(TestSupport::AccountLinkScene& scene) {
    // Each pair is a bundle and the template inside it. A failed load is reported and gives null,
    // as the ASSERT macros cannot be used in a function that returns a value; the calling test
    // asserts on the result. Since the localisation table and the players are used below, the
    // scene must have been built.
    for (auto [bundle, name] : {std::pair{"inspectguild", "InspectGuildPopup"}, std::pair{"inspectguildmember", "InspectGuildMemberPopup"},
                                std::pair{"guildedit", "GuildEditPopup"}}) {
        auto loaded = Platform::SceneTemplate::Load(std::string("bundles/popups/") + bundle, name);
        EXPECT_TRUE(loaded) << loaded.Error;
        if (!loaded) return nullptr;
        scene.templates.push_back(loaded.Asset);
        scene.content.Templates[name] = loaded.Asset->Prototype();
    }
    for (const char* key : {"GuildPrivilegeMember", "GuildPrivilegeAdministrator", "InspectGuildMemberPopupKick", "InspectGuildMemberPopupDemote",
                            "GuildEditPopupInviteOnly"}) {
        Corvane::Localization::LocalizationUtil::Main->Data[key] = key;
    }
    auto config = std::make_shared<Corvane::Configuration::GuildConfigurationAsset>();
    config->GuildMaxMembers = 30;
    Corvane::Util::Alias::Set<Corvane::Configuration::GuildConfigurationAsset>(config);
    auto* guilds = scene.players->GetGameObject()->AddComponent<Corvane::Guild::GuildManager>();
    auto guild = std::make_shared<GuildModel>();
    guild->Id = "ours";
    guild->Name = "Our Keep";
    guild->Members.emplace();
    // The order matters to the tests: the owner "me" is at 0 and Orla at 1, and they reach for her
    // row and her record by index 1.
    for (auto [id, name, rank] : {std::tuple{"me", "Grim", GuildPrivilege::Owner}, std::tuple{"other", "Orla", GuildPrivilege::Member}}) {
        auto member = std::make_shared<POCO::Guild::GuildMemberModel>();
        member->PlayerId = id;
        member->PlayerName = name;
        member->Privilege = rank;
        guild->Members->push_back(member);
    }
    // The count is a field of its own, not taken from the list, so it has to be kept in step with
    // the two members by hand.
    guild->MembersCount = 2;
    guilds->Guild = guild;
    auto membership = std::make_shared<POCO::Guild::PlayerGuildModel>();
    membership->GuildId = "ours";
    scene.players->Player->SetGuild(membership);
    // The membership's change asks the server for the guild again: the guild the test set stays.
    guilds->Guild = guild;
    scene.popups->OpenInspectGuildPopup("ours", static_cast<int>(InspectGuildSource::GuildPanel), nullptr);
    scene.Settle(30);
    return scene.Top<Corvane::Guild::InspectGuildPopup>();
}

// In the player's own guild, the shipped guild popup's rows open the shipped member popup, whose
// buttons the owner uses in turn: a plain member promoted, demoted again and removed, each sent once
// and shown once answered; the removal closes the member popup onto the guild popup.
TEST_F(InspectPopupTest, TheOwnGuildsRowOpensTheShippedMemberPopupWhoseButtonsPromoteDemoteAndRemove) {
    auto* guildPopup = OpenOwnGuildAsOwner(scene);
    ASSERT_NE(guildPopup, nullptr);
    // Looked up again from the players' object, where the helper added it, to check the guild
    // client's own record beside what the popups show.
    auto* guilds = scene.players->GetGameObject()->GetComponent<Corvane::Guild::GuildManager>();
    ASSERT_NE(guilds, nullptr);
    ASSERT_EQ(guildPopup->MemberRows().size(), 2u);
    auto* row = guildPopup->MemberRows()[1];
    // A row knows whether its guild is the player's own, and that decides between the member popup
    // and an inspection.
    ASSERT_TRUE(row->OwnGuild());
    // Runs the action wired to the row in the shipped template instead of calling Inspect, so the
    // wiring is tested too.
    row->GetGameObject()->GetComponent<Corvane::UI::UIClickAction>()->Run();
    scene.Settle(30);
    auto* popup = scene.Top<Corvane::Guild::InspectGuildMemberPopup>();
    ASSERT_NE(popup, nullptr) << "the own guild's row opens the member popup, not an inspection";
    EXPECT_EQ(popup->MemberNameLabel->PlainText(), "Orla");
    EXPECT_EQ(popup->PrivilegeLabel->Text(), "GuildPrivilegeMember");
    EXPECT_TRUE(popup->PromoteButtonBehavior->IsActive());
    EXPECT_EQ(popup->DemoteButtonLabel->Text(), "InspectGuildMemberPopupKick");

    // Answers the latest request to the path with an empty package, which carries no error and so
    // counts as success. LastSent also fails if the button pressed before did not send to that
    // path.
    const auto answer = [&](const char* path) {
        transport->Answer(LastSent(path), Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(POCO::Misc::ReturnPackage{})));
        scene.Settle(30);
    };
    scene.Press("PromoteButton");
    answer("api/guild/promote_guild_adm");
    EXPECT_EQ(popup->PrivilegeLabel->Text(), "GuildPrivilegeAdministrator");
    // An administrator cannot be promoted further, so that button goes inactive, while the other
    // one changes its meaning from removing to demoting.
    EXPECT_FALSE(popup->PromoteButtonBehavior->IsActive());
    EXPECT_EQ(popup->DemoteButtonLabel->Text(), "InspectGuildMemberPopupDemote");
    scene.Press("DemoteButton");
    answer("api/guild/demote_guild_adm");
    EXPECT_EQ(popup->PrivilegeLabel->Text(), "GuildPrivilegeMember");
    EXPECT_EQ(popup->DemoteButtonLabel->Text(), "InspectGuildMemberPopupKick");
    // The same button as two steps before, but Orla is a plain member again, so this press goes to
    // the removal path.
    scene.Press("DemoteButton");
    answer("api/guild/remove_guild_player");
    EXPECT_EQ(scene.Top<Corvane::Guild::InspectGuildPopup>(), guildPopup) << "the member popup closed onto the guild";
    // The guild client's record has lost Orla, and the popup beneath must have rebuilt its rows
    // from it: one row is left, the owner's.
    EXPECT_EQ(guilds->Guild->Members->size(), 1u);
    ASSERT_EQ(guildPopup->MemberRows().size(), 1u) << "the guild popup lists the guild as it now stands";
    EXPECT_EQ(guildPopup->MemberRows()[0]->PlayerId(), "me");
}

// The guild popup a member popup was opened from may go while a change waits for its answer: the
// answer still reaches the guild client and the member popup, and nothing reaches the gone page.
TEST_F(InspectPopupTest, AGuildPopupGoneBeforeItsMembersChangeIsAnsweredIsNotReached) {
    auto* guildPopup = OpenOwnGuildAsOwner(scene);
    ASSERT_NE(guildPopup, nullptr);
    ASSERT_EQ(guildPopup->MemberRows().size(), 2u);
    guildPopup->MemberRows()[1]->GetGameObject()->GetComponent<Corvane::UI::UIClickAction>()->Run();
    scene.Settle(30);
    auto* popup = scene.Top<Corvane::Guild::InspectGuildMemberPopup>();
    ASSERT_NE(popup, nullptr);
    scene.Press("PromoteButton");
    // The index is fixed before the guild popup goes, so the answer is certain to belong to the
    // promotion asked for while it was still there.
    const std::size_t asked = LastSent("api/guild/promote_guild_adm");
    Platform::Object::Destroy(guildPopup->GetGameObject());
    scene.Settle();
    transport->Answer(asked, Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(POCO::Misc::ReturnPackage{})));
    scene.Settle(30);
    const auto* guilds = scene.players->GetGameObject()->GetComponent<Corvane::Guild::GuildManager>();
    // Index 1 is Orla. The change must be kept in the guild client although the page that led to
    // it no longer exists.
    EXPECT_EQ(guilds->Guild->Members->at(1)->Privilege, GuildPrivilege::Administrator);
    EXPECT_EQ(popup->PrivilegeLabel->Text(), "GuildPrivilegeAdministrator");
}

// The owner's own guild popup takes a tap on its edit button, which opens the shipped settings popup;
// its save sends the typed name, and once answered the guild popup shows the guild by its new name.
TEST_F(InspectPopupTest, TheOwnersEditButtonOpensTheShippedSettingsWhoseSaveRenamesTheGuild) {
    auto* guildPopup = OpenOwnGuildAsOwner(scene);
    ASSERT_NE(guildPopup, nullptr);
    ASSERT_TRUE(guildPopup->EditButtonBehavior->IsActive());
    scene.Press("EditButton");
    scene.Settle(30);
    auto* edit = scene.Top<Corvane::Guild::GuildEditPopup>();
    ASSERT_NE(edit, nullptr);
    ASSERT_NE(edit->NameInput.Get(), nullptr);
    // The field starts from the guild's present name, so saving without typing would send that
    // name and not an empty one.
    EXPECT_EQ(edit->NameInput->Value(), "Our Keep");
    EXPECT_EQ(edit->TypeLabel->Text(), "GuildEditPopupInviteOnly") << "the record's guild is not open";
    edit->NameInput->SetValue("Their Keep");
    scene.Press("SaveButton");
    const std::size_t asked = LastSent("api/guild/update_guild_basic_info");
    // The answer carries the whole guild as it stands after the change. It repeats the typed name,
    // and the guild popup is expected to show it without being opened again.
    GuildModel answered;
    answered.Id = "ours";
    answered.Name = "Their Keep";
    answered.IsOpen = true;
    transport->Answer(asked, Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(answered)));
    scene.Settle(30);
    EXPECT_EQ(scene.Top<Corvane::Guild::InspectGuildPopup>(), guildPopup) << "the settings closed onto the guild";
    // Read from the popup that was open all along: it has to take the new name from the changed
    // guild while lying beneath the settings.
    EXPECT_EQ(guildPopup->GuildNameLabel->PlainText(), "Their Keep");
}

}  // namespace

namespace {

// Two head pieces in the item catalogue, for the span of a test.
struct HeadPieces {
    // Puts the catalogue in place while the object lives, so it must be made before the inspection
    // is answered. Setting the asset replaces whatever catalogue was there.
    HeadPieces() {
        auto items = std::make_shared<Corvane::Units::Items::ItemCollectionAsset>();
        for (int id : {1000, 1001}) {
            auto& piece = items->EquipmentList.emplace_back();
            piece.Id = id;
            piece.Slot = Corvane::Units::Items::EquipmentSlot::Head;
        }
        Corvane::Util::Alias::Set<Corvane::Units::Items::ItemCollectionAsset>(items);
    }
    // Takes the catalogue out again, so a later test does not find these pieces by accident. As a
    // local of the test it goes before TearDown resets the engine.
    ~HeadPieces() { Corvane::Util::Alias::Set<Corvane::Units::Items::ItemCollectionAsset>(nullptr); }
};

std::shared_ptr<POCO::Item> Worn(int id) {
    auto item = std::make_shared<POCO::Item>();
    // Keeping the instance apart from the catalogue id shows which of the two a cell uses: piece
    // 1001 becomes instance 10010.
    item->InstanceId = id * 10;
    item->Id = id;
    return item;
}

// The game's boss view inside the shipped inspection.
Corvane::Game::InspectedBossView* ViewOf(InspectPopup& popup) { return dynamic_cast<Corvane::Game::InspectedBossView*>(popup.BossView.Get()); }

// The catalogue id of the piece the head cell shows (0 for an empty cell); a worn piece's instance
// is ten times its id.
int HeadCell(const Corvane::Game::InspectedBossView& view) {
    // Cell 0 is the one that shows head pieces. Instance 10010 / 10 gives 1001 back, and 0 is free
    // to mean empty since no piece here has that id.
    const auto* cell = view.EquipmentSlots.at(0).Get();
    return cell != nullptr && cell->Item() != nullptr ? cell->Item()->InstanceId / 10 : 0;
}

}  // namespace

TEST_F(InspectPopupTest, TheSelectedBossShowsItsStatsItsWornItemsAndItsModel) {
    HeadPieces catalogue;
    auto vex = Boss(1, "Vex", POCO::UnitClassNew::Warrior);
    // The equipped lists are optional in the record. Morrow is left without one, so selecting that
    // boss also covers a missing list.
    vex->EquippedItems.emplace(std::vector{Worn(1000)});
    auto* popup = Inspect({vex, Boss(2, "Morrow", POCO::UnitClassNew::Mage)});
    ASSERT_NE(popup, nullptr);
    auto* view = ViewOf(*popup);
    ASSERT_NE(view, nullptr) << "the shipped inspection carries the game's boss view";
    EXPECT_EQ(view->BossStatsHandler->Pairs.size(), 6u);
    EXPECT_TRUE(view->BossStatsHandler->GetGameObject()->ActiveSelf());
    EXPECT_EQ(HeadCell(*view), 1000);
    // This 1000 is the position of cell 0, not the id of the worn piece, although the numbers are
    // equal. Empty cells carry positions too, 1000 plus their index.
    EXPECT_EQ(view->EquipmentSlots.at(0)->SlotPosition(), 1000);
    // The model may be loading or already there, depending on how far the engine has come, so
    // either state is accepted.
    EXPECT_TRUE(view->ModelPending() || view->Model() != nullptr) << "a model is asked for";
    EXPECT_FALSE(view->SkinButtonContainer->ActiveSelf()) << "no skins, no toggle";

    popup->SelectBoss(1, false);
    // The cell has to be emptied on the change of boss; leaving it alone when there is nothing to
    // wear would keep showing Vex's piece.
    EXPECT_EQ(HeadCell(*view), 0);
    EXPECT_EQ(popup->SelectedBoss()->Name, "Morrow");
}

TEST_F(InspectPopupTest, ABossWearingSkinsTogglesCellsAndModelAndABossWithoutTurnsSkinsOff) {
    HeadPieces catalogue;
    auto vex = Boss(1, "Vex", POCO::UnitClassNew::Warrior);
    vex->EquippedItems.emplace(std::vector{Worn(1000)});
    // The same slot is filled in gear and in skins with different pieces, so the head cell alone
    // tells which set is on show: 1000 for gear, 1001 for skins.
    vex->EquippedSkins.emplace(std::vector{Worn(1001)});
    auto* popup = Inspect({vex, Boss(2, "Morrow", POCO::UnitClassNew::Mage)});
    ASSERT_NE(popup, nullptr);
    auto* view = ViewOf(*popup);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->SkinButtonContainer->ActiveSelf());
    // Having skins offers the toggle but does not turn it on: the inspection starts in gear, with
    // button 0 showing.
    EXPECT_FALSE(popup->IsSkin());
    EXPECT_TRUE(view->SkinButtons[0]->ActiveSelf());

    scene.Press("SkinToggle");
    EXPECT_TRUE(popup->IsSkin());
    // The cell now gives 10010 / 10 = 1001, the skin, and the toggle's two buttons have changed
    // places.
    EXPECT_EQ(HeadCell(*view), 1001);
    EXPECT_TRUE(view->SkinButtons[1]->ActiveSelf());
    EXPECT_FALSE(view->SkinButtons[0]->ActiveSelf());

    // The boss without skins is built once in skins (nothing to wear), then skins are off.
    popup->SelectBoss(1, false);
    EXPECT_FALSE(popup->IsSkin());
    EXPECT_FALSE(view->SkinButtonContainer->ActiveSelf());
    // Vex does have skins, but turning them off for Morrow lasts: the choice belongs to the popup
    // and is not remembered for each boss.
    popup->SelectBoss(0, false);
    EXPECT_EQ(HeadCell(*view), 1000) << "back in gear";
}

TEST_F(InspectPopupTest, APlayerWithoutBossesHidesTheStatsAndEmptiesEveryCell) {
    auto* popup = Inspect({});
    ASSERT_NE(popup, nullptr);
    auto* view = ViewOf(*popup);
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->BossStatsHandler->GetGameObject()->ActiveSelf());
    // With no boss selected the cells still exist and keep their positions, 1000, 1001 and so on;
    // just their items are missing.
    for (std::size_t i = 0; i < view->EquipmentSlots.size(); ++i) {
        const auto* cell = view->EquipmentSlots[i].Get();
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->Item(), nullptr) << "cell " << i;
        EXPECT_EQ(cell->SlotPosition(), 1000 + static_cast<int>(i)) << "cell " << i;
    }
    EXPECT_EQ(view->Model(), nullptr);
}

// The model window hides under another popup and comes back once the inspection is on top again.
TEST_F(InspectPopupTest, TheModelWindowHidesUnderAnotherPopupAndReturnsAfterIt) {
    auto* popup = Inspect({Boss(1, "Vex", POCO::UnitClassNew::Warrior)});
    ASSERT_NE(popup, nullptr);
    // A longer wait than usual, so that the opening is over and the window is up before its hiding
    // is tested.
    scene.Settle(60);
    auto* view = ViewOf(*popup);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->WindowShown());
    // The callback closes the popup it is handed, as this popup's owner has to do. The test closes
    // the popup itself below, without pressing the button.
    scene.popups->OpenSimplePopup([](bool, Corvane::UI::GenericConfirmationPopup* shown) { Corvane::UI::PopupHandler::Instance()->ClosePopup(shown); },
                                  "t", "d", "ok");
    scene.Settle(30);
    EXPECT_FALSE(view->WindowShown());
    scene.popups->ClosePopup(scene.popups->CurrentPopup());
    scene.Settle(30);
    EXPECT_TRUE(view->WindowShown());
}

// A model on its way when the inspection closes reaches nothing.
TEST_F(InspectPopupTest, AnInspectionClosedWhileItsModelIsOnItsWayIsNotReached) {
    auto* popup = Inspect({Boss(1, "Vex", POCO::UnitClassNew::Warrior)});
    ASSERT_NE(popup, nullptr);
    // A reference that reads null once its object is destroyed, so the end of the popup can be
    // checked without touching the old pointer.
    Platform::ObjectRef<InspectPopup> weak(popup);
    // Closed right after opening, with no extra wait for the model. The sixty steps after it leave
    // time both for the closing and for a model still on its way to arrive.
    scene.popups->ClosePopup(popup);
    scene.Settle(60);
    EXPECT_EQ(weak.Get(), nullptr);
}
