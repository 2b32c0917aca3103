// The screens of a player in no guild as the game lays them out in the lair, with the guild popups
// the game ships: the hub's create-guild button leads to the guild search, a found guild's page joins
// it, the shipped search options popup changes what is recommended (and a search gone before the
// popup's answer is not reached), and the founding shows the new guild on the guild screen.

#include <gtest/gtest.h>

#include "app/assets/CVAssetManager.h"

#include <memory>
#include <string>
#include <vector>

#include "app/localization/LocalizationManager.h"
#include "app/localization/LocalizationUtil.h"
#include "core/registry/Alias.h"
#include "game/GuildClient.h"
#include "game/SocialScreens.h"
#include "guild/GuildMainPanel.h"
#include "guild/GuildManager.h"
#include "guild/GuildSearchOptionsPopup.h"
#include "guild/GuildSearchPanel.h"
#include "guild/GuildSearchRow.h"
#include "guild/GuildEditPopup.h"
#include "social/inspect/CountrySelectionItem.h"
#include "social/inspect/CountrySelectionPopup.h"
#include "guild/InspectGuildPopup.h"
#include "items/config/GuildConfigurationAsset.h"
#include "net/NetworkConfiguration.h"
#include "net/records/base/MessagePackSerializer.h"
#include "net/records/base/ReturnPackage.h"
#include "net/records/resolvers/RecordResolvers.h"
#include "net/records/guild/CreateGuildTO.h"
#include "net/records/guild/GuildMemberModel.h"
#include "net/records/guild/GuildModel.h"
#include "net/records/guild/GuildModelList.h"
#include "net/records/guild/SearchRecommendedTO.h"
#include "net/records/guild/UpdateGuildBasicInfoTO.h"
#include "net/service/RequestHandler.h"
#include "platform/assets/SceneTemplate.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/input/TouchScreenKeyboard.h"
#include "platform/net/FakeHttpTransport.h"
#include "platform/services/AnalyticsService.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Input.h"
#include "platform/ui/TouchDriver.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"
#include "support/BootGuildClient.h"
#include "support/LairNavigationEntries.h"
#include "support/ContentBundles.h"
#include "support/GameFixture.h"
#include "support/HeldTemplateContent.h"
#include "support/PipelineEnvironment.h"
#include "support/PlayedTutorialsOfTheGame.h"
#include "support/UiStateTree.h"
#include "ui/CVUIState.h"
#include "ui/IUIContent.h"
#include "ui/PopupHandler.h"
#include "ui/KeyboardInput.h"
#include "ui/UIClickAction.h"

namespace {

using Corvane::UI::CVUIPanelType;
using Corvane::UI::CVUIState;
using Platform::GameObject;
using Serializer = Wire::MessagePackSerializer;

// Plays a guildless player through the lair's social screens with taps, presses and typed text,
// and answers the client's requests by hand on a fake transport. SetUp loads the popups'
// templates, creates the player and the client, builds the lair and taps through to the guild
// search, so each test begins there with one recommendation request already sent. The helpers
// share the transport and the popup handler: Last and Count find requests, Body reads them, Answer
// replies, Press and Pick work on the popup on top. Popup content is held back until Settle lets
// it arrive, so frames must pass through Settle.
class GuildSearchScreensTest : public TestSupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Platform::PlayerPrefs::SetStore(nullptr);
        transport = std::make_shared<Platform::FakeHttpTransport>();
        env.Start(transport);
        Corvane::Network::Service::RequestHandler::UrlPrefix = "http://game.test/";
        env.Config().NewsCoolDownIdle = 30.0f;
        // Has to come before the lair is built, as the guilds stay closed until the guild tutorial
        // is played.
        TestSupport::PlayTheLairsTutorials();
        config = std::make_shared<Corvane::Configuration::GuildConfigurationAsset>();
        config->GuildMaxMembers = 30;
        config->GuildSearchResultCount = 20;
        config->GuildCreationPrice = 200;
        // The asset is shared, not copied: a test can still change a rule through config after
        // this, as the keyboard test does with the name and description lengths.
        Corvane::Util::Alias::Set<Corvane::Configuration::GuildConfigurationAsset>(config);
        // The shipped country list, from the installed game's holder.
        ASSERT_TRUE(TestSupport::LoadShippedContent(Corvane::Util::Alias::Holder.Get()));
        // Each pair is a bundle path and the name of the popup in it; the same name is the key
        // under which the content hands the popup out.
        for (auto [bundle, name] : {std::pair{"popups/guildsearchoptions", "GuildSearchOptionsPopup"},
                                    std::pair{"popups/inspectguild", "InspectGuildPopup"},
                                    std::pair{"popups/countryselection", "CountrySelectionPopup"},
                                    std::pair{"popups/guildedit", "GuildEditPopup"}}) {
            auto loaded = Platform::SceneTemplate::Load(std::string("bundles/") + bundle, name);
            ASSERT_TRUE(loaded) << loaded.Error;
            // The loaded asset is kept for the whole test, because content is given only its
            // prototype.
            templates.push_back(loaded.Asset);
            content.Templates[name] = loaded.Asset->Prototype();
        }
        // A pointer to a member of the fixture goes into a static here, so TearDown has to take it
        // out again.
        Corvane::UI::UIContent::Install(&content);
        // The manager starts without entries of the test's own; a test that checks a translated
        // text adds it to Data itself.
        Corvane::Localization::LocalizationUtil::Main = std::make_shared<Corvane::Localization::LocalizationManager>();
        popups = GameObject::Create("PopupHandler")->AddComponent<Corvane::UI::PopupHandler>();
        players = GameObject::Create("Players")->AddComponent<Corvane::Players::PlayerHandler>();
        // The handler is made the instance before the boot's client is placed and pointed at it.
        Corvane::Players::PlayerHandler::SetInstance(players);
        players->Player->Id = "me";
        players->Player->Name = "Grim";
        // The level shows up in the requests: the first search asks for guilds from level 9, and
        // one step up in the options makes it 10.
        players->Player->SetExperienceLevel(9);
        // Enough for the founding price of 200, which leaves 300.
        players->Player->SetSoftCurrency(500);
        ASSERT_NE(TestSupport::PlaceBootGuildClient(players), nullptr);
        client = Corvane::Guild::GuildManager::Instance();
        ASSERT_NE(client, nullptr);

        lair = TestSupport::UiStateTree::State(CVUIPanelType::Lair, nullptr);
        TestSupport::UiStateTree::State(CVUIPanelType::LairHub, lair);
        GameObject* bar = GameObject::Create("NavigationBar");
        bar->GetTransform().SetParent(&lair->GetGameObject()->GetTransform());
        TestSupport::LairNavigationEntries::Social(lair, bar);
        Corvane::Game::SocialScreens::BuildInLair(lair);
        // Entered only once the hub, the navigation entry and the social screens are in place
        // below it.
        lair->EnterState(nullptr);
        Settle(2);
        Tap("SocialButton");
        ASSERT_NE(CVUIState::CurrentState()->ParentState(), nullptr);
        ASSERT_EQ(CVUIState::CurrentState()->ParentState()->Type, CVUIPanelType::LairSocial) << "the hub opens on one of its screens";
        Tap("CreateGuildButton");
        // A failed assertion inside Tap leaves only Tap, so the state is checked here to stop
        // SetUp itself.
        ASSERT_EQ(CVUIState::CurrentState()->Type, CVUIPanelType::LairSocialFindGuild);
        // A plain pointer into the scene: it is dead once the search screen is destroyed, as one
        // test does on purpose.
        search = GameObject::Find("LairSocialFindGuild")->GetComponent<Corvane::Guild::GuildSearchPanel>();
        ASSERT_NE(search, nullptr);
    }
    void TearDown() override {
        // The scene goes first, while the content, the texts and the configuration its objects use
        // are still installed. Every raw pointer of the fixture into the scene is dead after this
        // line.
        Platform::Engine::Reset();
        Corvane::UI::KeyboardInput::Release();
        // The content is a member of this fixture, so the static must not keep pointing at it
        // after the test.
        Corvane::UI::UIContent::Install(nullptr);
        Corvane::Localization::LocalizationUtil::Main.reset();
        Corvane::Util::Alias::Set<Corvane::Configuration::GuildConfigurationAsset>(nullptr);
        // The configuration bundles the shipped content opened go with the test.
        Corvane::Assets::CVAssetManager::Release();
        env.Stop();
        Platform::Tweening::Tweens::Release();
        // The UI states went with the engine's reset; their statics are cleared so the next test
        // starts without a current state.
        CVUIState::ResetStatics();
        GameFixture::TearDown();
        Platform::PlayerPrefs::Release();
    }

    void Settle(int frames = 30) {
        for (int i = 0; i < frames; ++i) {
            // Content arrives before the frame runs, so that the frame already sees it. A popup
            // asked for during one frame can therefore show from the next one on, and a popup that
            // opens another needs several rounds.
            content.Arrive();
            Step(1);
        }
    }
    void Tap(const char* name) {
        // The name is looked up in the whole scene, so it has to be unique among the objects found
        // there; for a button in a popup Press is the one to use.
        GameObject* target = GameObject::Find(name);
        ASSERT_NE(target, nullptr) << name;
        ASSERT_TRUE(Platform::UI::TouchDriver::Tap(target).Reached) << name;
        Settle();
    }
    // Presses the named button of the popup on top.
    void Press(const std::string& button) {
        auto* popup = popups->CurrentPopup();
        ASSERT_NE(popup, nullptr);
        // Only the popup's own tree is searched: the options popup and the settings popup both
        // have a CountryButton, and the one on top is meant.
        GameObject* found = InTree(popup->GetGameObject(), button);
        ASSERT_NE(found, nullptr) << button;
        // The click action is run directly, without a touch, so this doesn't show that the button
        // can be reached on the screen. The named object must carry a UIClickAction itself.
        found->GetComponent<Corvane::UI::UIClickAction>()->Run();
        Settle();
    }
    // Depth first: a child is compared before its own children, and its whole branch before the
    // next sibling. The root itself is never matched, and null means that no object below it has
    // the name.
    static GameObject* InTree(GameObject* root, const std::string& name) {
        Platform::Transform& t = root->GetTransform();
        for (std::size_t i = 0; i < t.ChildCount(); ++i) {
            GameObject* child = t.GetChild(i)->GetGameObject();
            if (child->Name() == name) return child;
            if (GameObject* deeper = InTree(child, name)) return deeper;
        }
        return nullptr;
    }
    // The entries of the country popup on top, by country id.
    std::vector<int> ListedCountries() const {
        std::vector<int> ids;
        auto* popup = dynamic_cast<Corvane::Social::CountrySelectionPopup*>(popups->CurrentPopup());
        // With no popup or another kind on top the list is empty, which fails the comparison with
        // the expected ids.
        if (popup == nullptr) return ids;
        for (const auto& item : popup->Items()) {
            // Items that are gone or hidden are left out; the rest keep the popup's order, which
            // the tests compare as well.
            if (item.Get() != nullptr && item->GetGameObject()->ActiveSelf()) ids.push_back(item->Country().Id);
        }
        return ids;
    }
    void Pick(int countryId) {
        auto* popup = dynamic_cast<Corvane::Social::CountrySelectionPopup*>(popups->CurrentPopup());
        ASSERT_NE(popup, nullptr);
        for (const auto& item : popup->Items()) {
            if (item.Get() != nullptr && item->Country().Id == countryId) {
                ASSERT_TRUE(Platform::UI::TouchDriver::Tap(item->GetGameObject()).Reached);
                Settle();
                // Leaves at once, since the pick can close the popup and the loop would go on over
                // its items.
                return;
            }
        }
        FAIL() << "no country " << countryId;
    }
    std::size_t Last(const std::string& path) const {
        // The index is tested before it is lowered: with three requests it runs 2, 1, 0, and with
        // none the body is never entered. Going backwards finds the newest request when a route
        // was used more than once.
        for (std::size_t i = transport->SentCount(); i-- > 0;) {
            if (transport->SentAt(i).Data().Url == "http://game.test/" + path) return i;
        }
        // An ASSERT can't be used in a function that returns a value, so the failure is recorded
        // and the caller goes on with index 0.
        ADD_FAILURE() << "nothing sent to " << path;
        return 0;
    }
    static std::size_t DesignCount(const std::string& id) {
        std::size_t n = 0;
        // The comparison adds 0 or 1. Only events with the value 1 count; an event without a value
        // or with another one does not. Callers compare the number before and after a step, not
        // the total.
        for (const auto& e : Platform::AnalyticsService::DesignEvents()) n += e.Id == id && e.Value == std::optional<float>(1.0f);
        return n;
    }
    // Unlike Last, it takes no request as a plain zero, so it suits checks that nothing more was
    // sent.
    std::size_t Count(const std::string& path) const {
        std::size_t n = 0;
        for (std::size_t i = 0; i < transport->SentCount(); ++i) n += transport->SentAt(i).Data().Url == "http://game.test/" + path;
        return n;
    }
    // Reads the body of the request at this index with the game's record resolvers. The result can
    // be null and is asserted by the callers before use.
    template <class T>
    std::shared_ptr<T> Body(std::size_t i) const {
        return Serializer::Deserialize<T>(transport->SentAt(i).Data().Body, Corvane::Network::RecordResolvers::Composite());
    }
    // Replies with success and settles, so the client has handled the record and the screens have
    // changed by the time it returns. The index must be that of a request already sent.
    template <class T>
    void Answer(std::size_t i, const T& record) {
        transport->Answer(i, Platform::FakeHttpAnswer::Ok(Serializer::Serialize(record)));
        Settle();
    }
    // Builds a new guild on each call, so a test can add members to one without changing another.
    // It is open and has one member, its owner, who is not the player.
    static std::shared_ptr<POCO::Guild::GuildModel> OpenKeep() {
        auto guild = std::make_shared<POCO::Guild::GuildModel>();
        guild->Id = "g-9";
        guild->Name = "Orla's Keep";
        guild->IsOpen = true;
        guild->MembersCount = 1;
        auto owner = std::make_shared<POCO::Guild::GuildMemberModel>();
        owner->PlayerId = "orla";
        owner->PlayerName = "Orla";
        owner->Privilege = POCO::Guild::GuildPrivilege::Owner;
        // Members is optional and starts empty; emplace creates the list in it, and only then can
        // a caller push further members.
        guild->Members.emplace({owner});
        return guild;
    }

    // The keep as the player's own guild, the player among its owners.
    std::shared_ptr<POCO::Guild::GuildModel> OwnKeep(int country = 0) {
        auto guild = OpenKeep();
        // Zero stands for no choice and leaves the guild's country unset.
        if (country != 0) guild->Country = country;
        auto me = std::make_shared<POCO::Guild::GuildMemberModel>();
        me->PlayerId = "me";
        // The player is added as a second owner beside the first.
        me->Privilege = POCO::Guild::GuildPrivilege::Owner;
        guild->Members->push_back(me);
        client->SetupGuild(guild);
        Settle();
        // Hands back the guild the client holds after the setup, not the local one.
        return client->Guild;
    }

    std::shared_ptr<Platform::FakeHttpTransport> transport;
    TestSupport::PipelineEnvironment env;
    TestSupport::HeldTemplateContent content;
    std::vector<std::shared_ptr<Platform::SceneTemplate>> templates;
    std::shared_ptr<Corvane::Configuration::GuildConfigurationAsset> config;
    Corvane::UI::PopupHandler* popups = nullptr;
    Corvane::Players::PlayerHandler* players = nullptr;
    Corvane::Guild::GuildManager* client = nullptr;
    CVUIState* lair = nullptr;
    Corvane::Guild::GuildSearchPanel* search = nullptr;
};

TEST_F(GuildSearchScreensTest, APlayerInNoGuildFindsAGuildFromTheCreateGuildButtonAndJoinsItFromItsPage) {
    // This request was sent when SetUp opened the search, so the test reads it without a tap of
    // its own.
    const auto asked = Body<TO::Guild::SearchRecommendedTO>(Last("api/guild/search_recommended_guild"));
    ASSERT_TRUE(asked);
    EXPECT_EQ(asked->MinLevel, 9) << "the guilds open to the player's level";
    EXPECT_TRUE(asked->IsOpen);
    POCO::Guild::GuildModelList found;
    found.Guilds.emplace({OpenKeep()});
    Answer(Last("api/guild/search_recommended_guild"), found);
    // One guild in the answer makes one row; the row is tapped next, which asks for that guild by
    // id.
    ASSERT_EQ(search->Rows().size(), 1u);

    ASSERT_TRUE(Platform::UI::TouchDriver::Tap(search->Rows()[0]->GetGameObject()).Reached);
    Settle();
    // The shipped configuration talks to the development server, where no analytics are sent: the
    // guild's answer comes as on the live server, which counts the inspection.
    auto network = Corvane::Util::Alias::Holder->Get<Corvane::Network::NetworkConfiguration>();
    ASSERT_NE(network, nullptr);
    ASSERT_TRUE(network->UseDevelopmentServer);
    // The flag is off only while the answer is handled: Answer settles before it returns, so the
    // inspection is counted within it, and the shared configuration is put back right after.
    network->UseDevelopmentServer = false;
    const std::size_t inspections = DesignCount("Guild - General:InspectedGuild");
    Answer(Last("api/guild/retrieve_by_id"), *OpenKeep());
    network->UseDevelopmentServer = true;
    auto* page = dynamic_cast<Corvane::Guild::InspectGuildPopup*>(popups->CurrentPopup());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->Source(), 1) << "opened from a search";
    ASSERT_NE(page->ShownGuild(), nullptr);
    EXPECT_EQ(DesignCount("Guild - General:InspectedGuild"), inspections + 1) << "an inspection counted on the guild's answer";

    // Joining takes two exchanges: the request to add the player, answered by an empty package,
    // and then a second retrieval of the guild.
    page->JoinButton();
    Settle();
    Answer(Last("api/guild/add_guild_player"), POCO::Misc::ReturnPackage{});
    auto joined = OpenKeep();
    auto me = std::make_shared<POCO::Guild::GuildMemberModel>();
    me->PlayerId = "me";
    me->PlayerName = "Grim";
    joined->Members->push_back(me);
    // The same route was used for the inspection; Last picks the newer request, the one sent after
    // the join.
    Answer(Last("api/guild/retrieve_by_id"), *joined);
    ASSERT_TRUE(client->Guild);
    EXPECT_EQ(client->Guild->Id, std::optional<std::string>("g-9"));
    // The join has to arrive in two places, the client's guild and the player's own membership.
    ASSERT_TRUE(players->Player->Guild());
    EXPECT_EQ(players->Player->Guild()->GuildId, std::optional<std::string>("g-9"));
}

TEST_F(GuildSearchScreensTest, TheShippedOptionsPopupChangesTheRecommendationAndASearchGoneMeanwhileIsNotReached) {
    Tap("GuildSearchOptionsButton");
    ASSERT_NE(dynamic_cast<Corvane::Guild::GuildSearchOptionsPopup*>(popups->CurrentPopup()), nullptr);
    // One press turns the search from open guilds only, as SetUp's request had it, to all guilds.
    Press("TypeButton");
    Press("MinLevelUp");
    // The shipped countries, the entry for any country first (it is listed for a search).
    Press("CountryButton");
    EXPECT_EQ(ListedCountries(), (std::vector<int>{-1, 1, 2, 3, 4, 5, 6}));
    Pick(3);
    ASSERT_NE(dynamic_cast<Corvane::Guild::GuildSearchOptionsPopup*>(popups->CurrentPopup()), nullptr);
    // Counted before applying, because the opening of the search has already sent one.
    const std::size_t searches = Count("api/guild/search_recommended_guild");
    Press("ApplyButton");
    ASSERT_EQ(Count("api/guild/search_recommended_guild"), searches + 1);
    const auto asked = Body<TO::Guild::SearchRecommendedTO>(Last("api/guild/search_recommended_guild"));
    ASSERT_TRUE(asked);
    EXPECT_FALSE(asked->IsOpen) << "invite-only guilds too";
    EXPECT_EQ(asked->MinLevel, 10);
    EXPECT_EQ(asked->Country, 3);
    EXPECT_EQ(popups->OpenCount(), 0u);

    Tap("GuildSearchOptionsButton");
    ASSERT_NE(dynamic_cast<Corvane::Guild::GuildSearchOptionsPopup*>(popups->CurrentPopup()), nullptr);
    // The popup is still open while the search that opened it goes; its answer comes only with the
    // press below.
    Platform::Object::Destroy(search->GetGameObject());
    Settle(2);
    Press("ApplyButton");
    // The same number as after the first answer, so applying sent nothing, yet the popup still
    // closes.
    EXPECT_EQ(Count("api/guild/search_recommended_guild"), searches + 1) << "a search that is gone asks nothing";
    EXPECT_EQ(popups->OpenCount(), 0u);
}

TEST_F(GuildSearchScreensTest, AGuildFoundedFromTheSearchIsShownOnTheGuildScreenForItsPrice) {
    Tap("GuildCreateOpenButton");
    ASSERT_EQ(CVUIState::CurrentState()->Type, CVUIPanelType::LairSocialCreateGuild);
    // The text is set on the fields directly here; the typing by keyboard has tests of its own.
    GameObject::Find("CreateGuildName")->GetComponent<Platform::UI::Input>()->SetValue("Grimhold");
    GameObject::Find("CreateGuildDescription")->GetComponent<Platform::UI::Input>()->SetValue("the dark hold");
    // A guild's own location is a country: the list has no entry for any.
    Tap("CreateGuildCountryButton");
    EXPECT_EQ(ListedCountries(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    Pick(2);
    Tap("CreateGuildConfirmButton");
    const std::size_t sent = Last("api/guild/create_guild");
    const auto form = Body<TO::CreateGuild::CreateGuildTO>(sent);
    ASSERT_TRUE(form);
    EXPECT_EQ(form->Name, std::optional<std::string>("Grimhold"));
    EXPECT_EQ(form->PlayerId, std::optional<std::string>("me"));
    EXPECT_EQ(form->Country, 2);

    // The answer carries no name, so the Grimhold that the guild screen shows further down is the
    // one typed into the form.
    POCO::Guild::GuildModel founded;
    founded.Id = "guild-Grimhold";
    auto me = std::make_shared<POCO::Guild::GuildMemberModel>();
    me->PlayerId = "me";
    me->PlayerName = "Grim";
    me->Privilege = POCO::Guild::GuildPrivilege::Owner;
    founded.Members.emplace({me});
    Answer(sent, founded);
    Settle(60);
    // 500 less the price of 200.
    EXPECT_EQ(players->Player->SoftCurrency(), 300);
    ASSERT_EQ(CVUIState::CurrentState()->Type, CVUIPanelType::LairSocialGuild);
    auto* screen = GameObject::Find("LairSocialGuild")->GetComponent<Corvane::Guild::GuildMainPanel>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->GuildNameLabel->PlainText(), "Grimhold");
    EXPECT_EQ(screen->MemberRows().size(), 1u);
}

// A player types the founding form's fields on the on-screen keyboard: a tap on a field opens it
// empty, what is typed shows in the field as it is typed, cut to the guild rules' length; a tap on the
// other field closes the first keyboard, and a cancelled one gives the field back.
TEST_F(GuildSearchScreensTest, TheFoundingFormsFieldsAreTypedOnTheOnScreenKeyboardUpToTheGuildRulesLengths) {
    // The shipped guild configuration's lengths.
    config->GuildMaxLenghtName = 20;
    // Set before the form is opened and its fields are used.
    config->GuildMaxLenghtDescription = 140;
    Tap("GuildCreateOpenButton");
    ASSERT_EQ(CVUIState::CurrentState()->Type, CVUIPanelType::LairSocialCreateGuild);
    auto* name = GameObject::Find("CreateGuildName")->GetComponent<Platform::UI::Input>();
    auto* description = GameObject::Find("CreateGuildDescription")->GetComponent<Platform::UI::Input>();

    Tap("CreateGuildName");
    // Last gives the keyboard opened most recently; the pointer is kept to compare it with the
    // later ones.
    auto nameKeys = Platform::TouchScreenKeyboard::Last();
    ASSERT_NE(nameKeys, nullptr);
    EXPECT_EQ(nameKeys->Text, "");
    EXPECT_FALSE(nameKeys->Multiline);
    // The limit counts the two leading spaces: the first twenty characters are the spaces and the
    // eighteen of "Grimhold of the No". The field then drops the spaces and shows eighteen.
    nameKeys->Text = "  Grimhold of the Northern Wastes";
    Settle(1);
    EXPECT_EQ(nameKeys->Text, "  Grimhold of the No") << "cut on the keyboard to twenty characters";
    EXPECT_EQ(name->Value(), "Grimhold of the No") << "shown trimmed while typed";
    nameKeys->Submit();
    Settle(2);
    EXPECT_EQ(name->Value(), "Grimhold of the No");

    Tap("CreateGuildDescription");
    auto descriptionKeys = Platform::TouchScreenKeyboard::Last();
    ASSERT_NE(descriptionKeys, nullptr);
    // Each field opens a keyboard of its own, so the name's is not used again.
    ASSERT_NE(descriptionKeys, nameKeys);
    EXPECT_TRUE(descriptionKeys->Multiline);
    descriptionKeys->Text = "the dark hold\nof the north";
    Settle(1);
    // The line break is kept, as the description takes several lines.
    EXPECT_EQ(description->Value(), "the dark hold\nof the north");

    // Tapped while the description's keyboard is still open, without submitting it first.
    Tap("CreateGuildName");
    EXPECT_FALSE(descriptionKeys->Active()) << "the description's keyboard closed for the name's";
    auto again = Platform::TouchScreenKeyboard::Last();
    ASSERT_NE(again, descriptionKeys);
    again->Text = "Gloom";
    Settle(1);
    EXPECT_EQ(name->Value(), "Gloom");
    EXPECT_EQ(description->Value(), "the dark hold\nof the north") << "only the field tapped takes the typing";
    // The field goes back to the value it had when this keyboard opened, not to empty.
    again->Cancel();
    Settle(2);
    EXPECT_EQ(name->Value(), "Grimhold of the No") << "a cancelled keyboard gives the field back";

    Tap("CreateGuildConfirmButton");
    const auto form = Body<TO::CreateGuild::CreateGuildTO>(Last("api/guild/create_guild"));
    ASSERT_TRUE(form);
    // The cancelled "Gloom" is not sent; the form takes the name last submitted, already cut and
    // trimmed.
    EXPECT_EQ(form->Name, std::optional<std::string>("Grimhold of the No"));
}

// The keyboard types on: a field gone meanwhile is not reached, and the form's other field keeps its text.
TEST_F(GuildSearchScreensTest, AFoundingFieldGoneWhileItsKeyboardTypesIsNotReached) {
    Tap("GuildCreateOpenButton");
    auto* description = GameObject::Find("CreateGuildDescription")->GetComponent<Platform::UI::Input>();
    // A marker text: it would change if the typing went to the field that is left.
    description->SetValue("kept");
    Tap("CreateGuildName");
    auto keys = Platform::TouchScreenKeyboard::Last();
    ASSERT_NE(keys, nullptr);
    // Typed once while the field still exists, so the keyboard is known to be in use before the
    // field goes.
    keys->Text = "Grim";
    Settle(1);
    Platform::Object::Destroy(GameObject::Find("CreateGuildName"));
    Settle(1);
    // Both ways in are tried on the missing field, first more typing and then the submit.
    keys->Text = "Grimhold";
    Settle(2);
    keys->Submit();
    Settle(2);
    EXPECT_EQ(GameObject::Find("CreateGuildName"), nullptr);
    EXPECT_EQ(description->Value(), "kept");
}

// The guild's settings move it to another country from the same list, with no entry for any.
TEST_F(GuildSearchScreensTest, TheShippedSettingsPopupMovesTheGuildToACountryPickedFromTheList) {
    OwnKeep(1);
    // Added before the popup opens, since its label shows the translated name of the guild's
    // country, here country 1.
    Corvane::Localization::LocalizationUtil::Main->Data["CountryFrance"] = "France";
    Corvane::Guild::GuildEditPopup::Open(*client->Guild);
    Settle();
    auto* edit = dynamic_cast<Corvane::Guild::GuildEditPopup*>(popups->CurrentPopup());
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->CountryLabel->PlainText(), "France") << "the guild's own country";
    Press("CountryButton");
    EXPECT_EQ(ListedCountries(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    Pick(5);
    // The country list has closed and the same settings popup is on top again, not a new one.
    ASSERT_EQ(popups->CurrentPopup(), edit);
    EXPECT_EQ(edit->Country(), 5);
    Press("SaveButton");
    const auto sent = Body<TO::Guild::Update::UpdateGuildBasicInfoTO>(Last("api/guild/update_guild_basic_info"));
    ASSERT_TRUE(sent);
    // The country goes from 1 to 5 only with the save; the pick alone changed just the popup.
    EXPECT_EQ(sent->Country, 5);
}

// The settings popup's name is typed on the keyboard as the founding form's is, and the popup closing
// closes a keyboard still open.
TEST_F(GuildSearchScreensTest, TheSettingsPopupsNameIsTypedOnTheKeyboardAndItsCloseClosesTheKeyboard) {
    OwnKeep();
    Corvane::Guild::GuildEditPopup::Open(*client->Guild);
    Settle();
    auto* edit = dynamic_cast<Corvane::Guild::GuildEditPopup*>(popups->CurrentPopup());
    ASSERT_NE(edit, nullptr);
    // The field's own click action opens the keyboard, as a button's would run.
    Press("GuildName");
    auto keys = Platform::TouchScreenKeyboard::Last();
    ASSERT_NE(keys, nullptr);
    // Empty although the guild already has a name, which the field held until now.
    EXPECT_EQ(keys->Text, "") << "the keyboard opens empty";
    keys->Text = "Orla's Dark Keep";
    Settle(1);
    keys->Submit();
    Settle(2);
    EXPECT_EQ(edit->NameInput->Value(), "Orla's Dark Keep");
    Press("SaveButton");
    const auto sent = Body<TO::Guild::Update::UpdateGuildBasicInfoTO>(Last("api/guild/update_guild_basic_info"));
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->Name, std::optional<std::string>("Orla's Dark Keep"));

    // The save has left the popup open, so its other field can still be pressed.
    Press("GuildDescription");
    auto open = Platform::TouchScreenKeyboard::Last();
    ASSERT_NE(open, nullptr);
    EXPECT_TRUE(open->Multiline);
    Press("CloseButton");
    // The keyboard was neither submitted nor cancelled by the test; closing the popup is what
    // ended it.
    EXPECT_FALSE(open->Active());
}

}  // namespace
