/*
 * Checks how the language is chosen, how its text table is loaded, and how keys are looked up.
 * LocalizationLoadTest writes small gzip tables into temporary bundles, and Setup or
 * UpdateManagersData loads one over the following engine steps. ShopTableTest adds an event table
 * whose arrival the test controls, and AccountLanguageTest a player handler and a fake server.
 * LocalizationUtil, the aliases and the preferences are static state, so fixtures undo their
 * changes in TearDown and the free tests at the end put back the table they swap.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/assets/AssetBundleUtil.h"
#include "app/assets/CVAssetManager.h"
#include "app/config/LocalizationConfigurationAsset.h"
#include "app/localization/LocalizationUtil.h"
#include "app/localization/LocalizeLabel.h"
#include "platform/ui/Label.h"
#include "core/registry/Alias.h"
#include "core/util/LocalizedText.h"
#include "platform/assets/AssetBundle.h"
#include "platform/engine/GameObject.h"
#include "platform/gzip/Gzip.h"
#include "platform/log/LogSink.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/tasks/TaskScheduler.h"
#include "platform/ui/Input.h"
#include "support/EngineFixture.h"
#include "support/PipelineEnvironment.h"
#include "net/service/PlayerService.h"
#include "net/service/RequestHandler.h"
#include "platform/net/FakeHttpTransport.h"
#include "player/handler/PlayerHandler.h"
#include "ui/CVUISceneState.h"
#include "ui/CVUIStateMachine.h"
#include "support/TempContent.h"

namespace {

using Corvane::Localization::LocalizationUtil;
using Corvane::Localization::SystemLanguage;
using Corvane::Localization::LocalizationManagerType;

TEST(LocalizationCharactersTest, NameInputsAcceptTheirLanguagesCharacters) {
    struct Case {
        SystemLanguage language;
        std::size_t includeCodePoints;
        std::size_t excludeBytes;
    };
    // Counts the characters of a UTF-8 string by skipping continuation bytes, those of the form
    // 10xxxxxx. A Cyrillic letter takes two bytes but counts once, so the expected numbers do not
    // depend on the encoded length.
    auto codePoints = [](const std::string& s) {
        std::size_t n = 0;
        for (unsigned char c : s) n += (c & 0xC0) != 0x80 ? 1 : 0;
        return n;
    };
    // Included characters are counted as code points, excluded ones as bytes. Japanese is the one
    // row without an include list and the one with an exclude list.
    const Case cases[] = {{SystemLanguage::English, 157, 0}, {SystemLanguage::German, 157, 0},
                          {SystemLanguage::Polish, 226, 0},  {SystemLanguage::Portuguese, 85, 0},
                          {SystemLanguage::Russian, 128, 0}, {SystemLanguage::Spanish, 76, 0},
                          {SystemLanguage::Japanese, 0, 32}, {SystemLanguage::Romanian, 62, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(codePoints(LocalizationUtil::GetIncludeCharactersByLanguage(c.language)), c.includeCodePoints)
            << static_cast<int>(c.language);
        EXPECT_EQ(LocalizationUtil::GetExcludeCharactersByLanguage(c.language).size(), c.excludeBytes)
            << static_cast<int>(c.language);
    }
}

class LocalizationInputTest : public TestSupport::EngineFixture {};

TEST_F(LocalizationInputTest, ARussianNameKeepsCyrillicDigitsAndSpacesAndAJapaneseOneDropsPunctuation) {
    auto* input = Platform::GameObject::Create("Name")->AddComponent<Platform::UI::Input>();
    input->Validation = Platform::UI::InputValidation::Custom;
    input->IncludeCharacters = LocalizationUtil::GetIncludeCharactersByLanguage(SystemLanguage::Russian);
    input->Type("Босс 7!");
    EXPECT_EQ(input->Value(), "Босс 7");
    // Cleared so that the second half compares only what is typed after it.
    input->SetValue("");
    // The Japanese include list is empty, so it must not be read as "nothing allowed": the exclude
    // list alone decides, dropping '!' and '?' and keeping the 7 and the Latin a.
    input->IncludeCharacters = LocalizationUtil::GetIncludeCharactersByLanguage(SystemLanguage::Japanese);
    input->ExcludeCharacters = LocalizationUtil::GetExcludeCharactersByLanguage(SystemLanguage::Japanese);
    input->Type("魔王!7?a");
    EXPECT_EQ(input->Value(), "魔王7a");
}

// Base for the tests that need a loaded table. It offers English and German, and adds one bundle
// whose content is not gzip at all.
class LocalizationLoadTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Platform::PlayerPrefs::SetStore(nullptr);
        content = std::make_unique<TestSupport::TempContent>();
        WriteTable("english", R"({"GenericDefaultText": "Default", "Hello": "Hello", "Fmt": "{0} of {1}"})");
        WriteTable("german", R"({"GenericDefaultText": "Standard", "Hello": "Hallo"})");
        content->WriteBundleFile("localization/broken", "Main.bytes", "not gzip at all");
        // Manifest() opens the bundles to take their hashes, so the three bundle files above must
        // already have been written.
        content->WriteBundleAsset("Android", "AssetBundleManifest", Manifest());
        content->WriteBundleAsset("scriptableobjects/assetbundletable", "AssetBundleTable", R"({"AndroidBundles": []})");
        auto config = std::make_shared<Corvane::Configuration::LocalizationConfigurationAsset>();
        // 10 and 15 are the numbers of English and German, the same ones the tests read back from
        // the system_language preference.
        config->AvailableLanguages = {10, 15};
        // For language 15 the font in slot 0 is replaced; the German test reads it back through
        // Fonts[0].
        config->LabelConfig = {{15, {{0, "Romulus-DE"}}}};
        Corvane::Util::Alias::Set<Corvane::Configuration::LocalizationConfigurationAsset>(config);
        Platform::TaskScheduler::Start(Platform::TaskScheduler::PersistentHost, Corvane::Assets::AssetBundleUtil::Init());
        // Init runs as a task, and these steps let it get through the manifest and the table
        // before a test calls Setup.
        Step(4);
    }
    void TearDown() override {
        // Engine objects go first, then the static tables and bundles, and the files they came
        // from after that. The device language is put back to English, which the tests that don't
        // set it rely on.
        EngineFixture::TearDown();
        LocalizationUtil::Release();
        Corvane::Assets::CVAssetManager::Release();
        Corvane::Util::Alias::Set<Corvane::Configuration::LocalizationConfigurationAsset>(nullptr);
        Corvane::Util::Alias::Set<Corvane::Util::TextTable>(nullptr);
        content.reset();
        Platform::PlayerPrefs::Release();
        LocalizationUtil::DeviceLanguage = SystemLanguage::English;
    }
    // Tables are stored compressed under the name Main.bytes in the bundle of their language; a
    // test reads the same entry as "Main".
    void WriteTable(const char* language, const std::string& json) {
        content->WriteBundleFile(std::string("localization/") + language, "Main.bytes", Platform::Gzip::Deflate(json));
    }
    // Lists each bundle with the hash of the file just written, so the entries match the content
    // whatever the tables hold.
    std::string Manifest() {
        std::string m = R"({"Bundles": {)";
        bool first = true;
        for (const char* b : {"localization/english", "localization/german", "localization/broken"}) {
            if (!first) m += ",";
            first = false;
            m += std::string("\"") + b + R"(": {"Hash": ")" + Platform::AssetBundle::Open(b)->ContentHash().ToString() +
                 R"("})";
        }
        return m + "}}";
    }
    std::unique_ptr<TestSupport::TempContent> content;
};

TEST_F(LocalizationLoadTest, AGermanDeviceWithGermanOfferedLoadsTheGermanTable) {
    LocalizationUtil::DeviceLanguage = SystemLanguage::German;
    bool ready = false;
    LocalizationUtil::Setup([&ready] { ready = true; });
    // Setup only starts the load. Nothing may count as loaded until the steps below have run, even
    // though the call has returned.
    EXPECT_FALSE(LocalizationUtil::IsManagerLoaded(Corvane::Localization::LocalizationManagerType::Main));
    Step(2);
    ASSERT_TRUE(ready);
    EXPECT_EQ(Platform::PlayerPrefs::GetInt("system_language"), 15);
    EXPECT_EQ(LocalizationUtil::GetLocalizedText("Hello"), "Hallo");
    // The table has neither "Missing" nor "GenericDefault" as a key, and both lookups give the
    // text stored under GenericDefaultText.
    EXPECT_EQ(LocalizationUtil::GetLocalizedText("Missing"), "Standard");
    EXPECT_EQ(LocalizationUtil::GetLocalizedText("GenericDefault"), "Standard");
    EXPECT_EQ(LocalizationUtil::Fonts[0], "Romulus-DE");
    // The loaded table is also published through Alias as the core's TextTable. The pointers are
    // compared, so a copy would fail.
    EXPECT_EQ(Corvane::Util::Alias::Get<Corvane::Util::TextTable>(), LocalizationUtil::Main);
}

// What a line said while a level plays reads: the same text as the copies, where the table keeps it.
TEST_F(LocalizationLoadTest, AKeysTextIsFoundWhereTheTableKeepsItAsTheCopiesReadIt) {
    LocalizationUtil::DeviceLanguage = SystemLanguage::German;
    LocalizationUtil::Setup([] {});
    Step(2);
    const struct {
        const char* key;
        const char* text;
    } rows[] = {{"Hello", "Hallo"}, {"Missing", "Standard"}, {"GenericDefault", "Standard"}};
    for (const auto& row : rows) {
        // The pointer leads into the loaded table's own storage, so it is of use only as long as
        // that table is kept.
        const std::string* found = LocalizationUtil::FindMainText(row.key);
        ASSERT_NE(found, nullptr) << row.key;
        EXPECT_EQ(*found, row.text) << row.key;
        EXPECT_EQ(*found, LocalizationUtil::GetLocalizedText(row.key)) << row.key;
    }
    const std::string* hello = LocalizationUtil::FindMainText("Hello");
    EXPECT_EQ(LocalizationUtil::FindMainText("Hello"), hello) << "the table's own text, not a copy";
    // The core's reading: through the finder the game installs; without one, the lookup's copy; none
    // for an empty text or no lookup.
    using Corvane::Util::LocalizedText;
    // With a finder installed, Find hands out the finder's pointer unchanged, which is why the
    // address can be compared with hello.
    LocalizedText::Install(&LocalizationUtil::MainText, &LocalizationUtil::FindMainText);
    EXPECT_EQ(LocalizedText::Find("Hello"), hello);
    // Without the finder, only a function returning a string by value is left. Find then has to
    // keep that text somewhere itself, so the content matches but the address differs.
    LocalizedText::Install(&LocalizationUtil::MainText);
    const std::string* copy = LocalizedText::Find("Hello");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(*copy, "Hallo");
    EXPECT_NE(copy, hello);
    // The unary plus turns the captureless lambda into a plain function pointer, the kind of
    // argument the other installs pass.
    LocalizedText::Install(+[](std::string_view) { return std::string(); });
    EXPECT_EQ(LocalizedText::Find("Hello"), nullptr);
    // Checks the case without a lookup and also leaves none installed, since the installation is
    // static and would carry over to later tests.
    LocalizedText::Install(nullptr);
    EXPECT_EQ(LocalizedText::Find("Hello"), nullptr);
}

TEST_F(LocalizationLoadTest, ALanguageThatIsNotOfferedFallsBackToEnglish) {
    // Portuguese is not among the available languages 10 and 15. The fallback is saved too, so the
    // preference reads 10 and not the device's language.
    LocalizationUtil::DeviceLanguage = SystemLanguage::Portuguese;
    LocalizationUtil::Setup();
    Step(2);
    EXPECT_EQ(Platform::PlayerPrefs::GetInt("system_language"), 10);
    EXPECT_EQ(LocalizationUtil::GetLocalizedText("Hello"), "Hello");
    // The arguments fill the numbered places in order: "{0} of {1}" with 3 and 5 becomes "3 of 5".
    EXPECT_EQ(LocalizationUtil::GetTextFormated("Fmt", {"3", "5"}), "3 of 5");
}

TEST_F(LocalizationLoadTest, ACorruptTableKeepsThePreviousOneAndReportsTheError) {
    LocalizationUtil::Setup();
    Step(2);
    ASSERT_EQ(LocalizationUtil::GetLocalizedText("Hello"), "Hello");
    Platform::PlayerPrefs::SetInt("system_language", 999);
    // A language without a bundle name of its own is not offered: a broken table is forced directly.
    Corvane::Assets::CVAssetManager::LoadAssetBundle("localization/broken", [](Corvane::Assets::LoadedBundle b) {
        // The bytes are unpacked into a table local to the callback. The failure must come back as
        // false with an error text, and the English table in use must still answer afterwards.
        Corvane::Localization::LocalizationManager table;
        std::string error;
        EXPECT_FALSE(LocalizationUtil::SetDataFromCompressed(table, *b->ReadBytes("Main").Asset, &error));
        EXPECT_NE(error.find("cannot be decompressed"), std::string::npos) << error;
    });
    Step(2);
    EXPECT_EQ(LocalizationUtil::GetLocalizedText("Hello"), "Hello");
}

// During a dynamic shop event the shop kind reads the event's own table once it has arrived, the main
// table answering what it lacks; without an event, or with a table that cannot be read, the shop kind
// reads the main table, and it counts as loaded either way.
class ShopTableTest : public LocalizationLoadTest {
protected:
    void SetUp() override {
        LocalizationLoadTest::SetUp();
        // Stands in for the game's event shop. Returning false says that no event runs; returning
        // true promises an answer through done, which is kept in pending until the test delivers
        // it.
        LocalizationUtil::EventShopTable = [this](SystemLanguage language, auto done) {
            if (!eventRuns) return false;
            languages.push_back(language);
            pending = std::move(done);
            return true;
        };
    }
    void TearDown() override {
        // The callback captures this fixture, so it is removed before the rest of the teardown and
        // cannot be called on a destroyed object.
        LocalizationUtil::EventShopTable = nullptr;
        LocalizationLoadTest::TearDown();
    }
    std::string ShopText(const char* key) { return LocalizationUtil::GetLocalizedText(key, LocalizationManagerType::Shop); }
    // Answers the outstanding request, with an empty optional meaning that no table could be had.
    // The callback is moved out and pending cleared before the call, so a new request made during
    // it would not be overwritten and a second Deliver without a request fails.
    void Deliver(std::optional<std::string> table) {
        ASSERT_TRUE(pending) << "the event's table was asked for";
        auto done = std::move(pending);
        pending = nullptr;
        done(std::move(table));
    }
    bool eventRuns = true;
    // One entry for each time the event's table was asked for, so its size also tells how many
    // requests there were.
    std::vector<SystemLanguage> languages;
    std::function<void(std::optional<std::string>)> pending;
};

TEST_F(ShopTableTest, TheEventsTableOverridesTheShopKindsTextsOnceItArrives) {
    LocalizationUtil::Setup();
    Step(2);
    EXPECT_EQ(languages, std::vector<SystemLanguage>{SystemLanguage::English}) << "asked after the main table";
    EXPECT_TRUE(LocalizationUtil::IsManagerLoaded(LocalizationManagerType::Main));
    // Main and shop load separately: a running event keeps the shop kind unloaded until its table
    // has come, while lookups already fall back to the main table.
    EXPECT_FALSE(LocalizationUtil::IsManagerLoaded(LocalizationManagerType::Shop));
    EXPECT_EQ(ShopText("Hello"), "Hello") << "the main table answers meanwhile";
    std::vector<LocalizationManagerType> heard;
    struct Listener {
        std::vector<LocalizationManagerType>* Heard;
        void operator()(LocalizationManagerType type) { Heard->push_back(type); }
    } listener{&heard};
    // Registered after the main table has loaded, so the shop table's arrival is the one event it
    // should hear. It is registered by address and therefore has to be unregistered before it goes
    // out of scope.
    LocalizationUtil::OnManagerLoaded.Register(&listener);
    Deliver(Platform::Gzip::Deflate(R"({"Hello": "Winter Market"})"));
    LocalizationUtil::OnManagerLoaded.Unregister(&listener);
    EXPECT_EQ(heard, std::vector<LocalizationManagerType>{LocalizationManagerType::Shop});
    EXPECT_TRUE(LocalizationUtil::IsManagerLoaded(LocalizationManagerType::Shop));
    const struct {
        const char* key;
        LocalizationManagerType kind;
        const char* shown;
    } rows[] = {
        {"Hello", LocalizationManagerType::Shop, "Winter Market"},
        {"Fmt", LocalizationManagerType::Shop, "{0} of {1}"},  // the event lacks it
        {"Missing", LocalizationManagerType::Shop, "Default"},  // neither has it
        {"Hello", LocalizationManagerType::Main, "Hello"},      // the main kind never reads the event's
    };
    // Fallback goes in three stages: the event's table, the main table, then the main table's
    // default text. Fmt stops at the second and Missing at the third.
    for (const auto& row : rows) {
        EXPECT_EQ(LocalizationUtil::GetLocalizedText(row.key, row.kind), row.shown) << row.key;
    }
}

TEST_F(ShopTableTest, AShopKindLabelShowsTheEventsTextOnceItArrivesAndAMainKindLabelKeepsTheMainOne) {
    LocalizationUtil::Setup();
    Step(2);
    auto makeLabel = [](const char* name, LocalizationManagerType kind) {
        // Set up before it is enabled, as a template's label is.
        Platform::GameObject* go = Platform::GameObject::Create(name);
        go->SetActive(false);
        auto* label = go->AddComponent<Platform::UI::Label>();
        auto* localized = go->AddComponent<Corvane::Localization::LocalizeLabel>();
        localized->Label = label;
        localized->TableKind = kind;
        localized->DesiredKey = "Hello";
        go->SetActive(true);
        return label;
    };
    // Both labels use the key Hello, so the table kind alone makes the difference between "Winter
    // Market" and "Hello".
    Platform::UI::Label* shop = makeLabel("ShopTitle", LocalizationManagerType::Shop);
    Platform::UI::Label* main = makeLabel("MainTitle", LocalizationManagerType::Main);
    Step();
    EXPECT_EQ(shop->Text(), "") << "a shop-kind label waits for its table";
    Deliver(Platform::Gzip::Deflate(R"({"Hello": "Winter Market"})"));
    Step();
    EXPECT_EQ(shop->Text(), "Winter Market");
    EXPECT_EQ(main->Text(), "Hello");
}

TEST_F(ShopTableTest, WithoutAnEventOrWithAnUnreadableTableTheShopKindReadsTheMainTable) {
    eventRuns = false;
    LocalizationUtil::Setup();
    Step(2);
    EXPECT_TRUE(languages.empty());
    EXPECT_TRUE(LocalizationUtil::IsManagerLoaded(LocalizationManagerType::Shop)) << "at once, with the main table";
    EXPECT_EQ(ShopText("Hello"), "Hello");

    eventRuns = true;
    // Two ways to fail: bytes that are not gzip, and no table at all. Either must still end the
    // wait, or shop-kind labels would stay empty for good.
    for (std::optional<std::string> table : {std::optional<std::string>("not gzip at all"), std::optional<std::string>()}) {
        // Cleared in each round, so the error found below belongs to this table and not to the one
        // before.
        Platform::LogSink::Clear();
        // Starts a fresh load, which asks for the event's table again and so gives Deliver a
        // request to answer.
        LocalizationUtil::UpdateManagersData(nullptr);
        Step(2);
        Deliver(table);
        EXPECT_TRUE(LocalizationUtil::IsManagerLoaded(LocalizationManagerType::Shop));
        EXPECT_EQ(ShopText("Hello"), "Hello");
        EXPECT_TRUE(Platform::LogSink::Contains(Platform::LogLevel::Error, "shop table of English")) << table.value_or("(none)");
    }
}

TEST_F(ShopTableTest, AnEventsTableArrivingAfterANewerLoadBeganIsNotKept) {
    LocalizationUtil::Setup();
    Step(2);
    // Keeps the first load's callback aside and empties pending, so that what pending holds later
    // can only belong to the second load.
    auto stale = std::move(pending);
    pending = nullptr;
    LocalizationUtil::UpdateManagersData(nullptr);
    Step(2);
    ASSERT_EQ(languages.size(), 2u);
    // The late answer is well-formed, so it can be turned down only for belonging to an older
    // load. The shop kind must go on waiting, not count as loaded with the old event's text.
    stale(Platform::Gzip::Deflate(R"({"Hello": "Autumn Market"})"));
    EXPECT_FALSE(LocalizationUtil::IsManagerLoaded(LocalizationManagerType::Shop));
    EXPECT_EQ(ShopText("Hello"), "Hello");
    Deliver(Platform::Gzip::Deflate(R"({"Hello": "Winter Market"})"));
    EXPECT_EQ(ShopText("Hello"), "Winter Market");
}

// The account's language and the player's changes of language, with the server behind a fake transport.
class AccountLanguageTest : public LocalizationLoadTest {
protected:
    void SetUp() override {
        LocalizationLoadTest::SetUp();
        transport = std::make_shared<Platform::FakeHttpTransport>();
        // Every request is answered with success and an empty body, so the tests judge the
        // language updates by what was sent.
        transport->SetResponder([](const Platform::HttpRequestData&) { return Platform::FakeHttpAnswer::Ok({}); });
        env.Start(transport);
        Corvane::Network::Service::RequestHandler::UrlPrefix = "http://game.test/";
        LocalizationUtil::OnLanguageChanged.Register(&changed);
    }
    void TearDown() override {
        // The handler, the state machine and other engine objects are destroyed first; the static
        // instances that may still point to them are cleared next, before the network and the base
        // fixture go.
        Platform::Engine::Reset();
        Assets::Scripts::Service::PlayerService::ResetInstance();
        Corvane::Players::PlayerHandler::SetInstance(nullptr);
        Corvane::UI::CVUIStateMachine::SetInstance(nullptr);
        env.Stop();
        LocalizationLoadTest::TearDown();
    }
    // A handler whose player arrives later, as the boot's loader has it.
    Corvane::Players::PlayerHandler* Handler() {
        auto* handler = Platform::GameObject::Create("PlayerHandler")->AddComponent<Corvane::Players::PlayerHandler>();
        Corvane::Players::PlayerHandler::SetInstance(handler);
        return handler;
    }
    // The language is set before OnPlayerLoaded is called, because the listeners read it from the
    // player during that call.
    static void Load(Corvane::Players::PlayerHandler& handler, const char* language) {
        handler.Player->Id = "p-17";
        handler.Player->Language = language;
        handler.OnPlayerLoaded.Call();
    }
    // The languages sent to the server, in order.
    std::vector<std::string> LanguageUpdates() const {
        std::vector<std::string> sent;
        for (const auto& request : transport->Sent()) {
            if (request->Data().Url.find("api/player/update_language") == std::string::npos) continue;
            const auto& body = request->Data().Body;
            const std::string text(body.begin(), body.end());
            // Looks for the language's name in the raw body instead of decoding the record. Just
            // these three names are recognised, so a test with another language would have to add
            // it here.
            for (const char* name : {"English", "German", "Portuguese"}) {
                if (text.find(name) != std::string::npos) sent.push_back(name);
            }
        }
        return sent;
    }
    // Counts the announcements of OnLanguageChanged, which takes it by address as a callable
    // object.
    struct Counter {
        int calls = 0;
        void operator()() { ++calls; }
    } changed;
    std::shared_ptr<Platform::FakeHttpTransport> transport;
    TestSupport::PipelineEnvironment env;
};

TEST_F(AccountLanguageTest, AnOfferedAccountLanguageBecomesTheSavedOneOnceThePlayerHasLoaded) {
    // The handler exists before Setup runs, so Setup can listen to it without a call to
    // ListenForPlayer.
    auto* handler = Handler();
    LocalizationUtil::Setup();
    Step(2);
    ASSERT_EQ(LocalizationUtil::GetLocalizedText("Hello"), "Hello");
    Load(*handler, "German");
    Step(2);
    EXPECT_EQ(Platform::PlayerPrefs::GetInt("system_language"), 15);
    EXPECT_EQ(LocalizationUtil::GetLocalizedText("Hello"), "Hallo");
    // The account already has German, so taking it over must not send it back to the server.
    EXPECT_TRUE(LanguageUpdates().empty());
    // The wait was for one load only.
    Load(*handler, "English");
    Step(2);
    EXPECT_EQ(LocalizationUtil::GetLocalizedText("Hello"), "Hallo");
}

TEST_F(AccountLanguageTest, AnAccountLanguageNotOfferedIsReplacedByEnglishHereOnTheModelAndOnTheServer) {
    // The device's German is loaded first. That makes the result telling: an unusable account
    // language leads to English, not back to the device's language.
    LocalizationUtil::DeviceLanguage = SystemLanguage::German;
    LocalizationUtil::Setup();
    Step(2);
    ASSERT_EQ(LocalizationUtil::GetLocalizedText("Hello"), "Hallo");
    // The handler appears only when the boot loads the player.
    auto* handler = Handler();
    LocalizationUtil::ListenForPlayer(*handler);
    Load(*handler, "Portuguese");
    Step(3);
    EXPECT_EQ(Platform::PlayerPrefs::GetInt("system_language"), 10);
    // The model is corrected along with the preference and the server, so a later reader of the
    // player does not find Portuguese again.
    EXPECT_EQ(handler->Player->Language, "English");
    EXPECT_EQ(LocalizationUtil::GetLocalizedText("Hello"), "Hello");
    EXPECT_EQ(LanguageUpdates(), (std::vector<std::string>{"English"}));
}

TEST_F(AccountLanguageTest, AChangeGoesToTheServerUnlessTheInterfaceIsAtHome) {
    auto* handler = Handler();
    // The player is filled in directly and OnPlayerLoaded is not called, so the changes below come
    // from ChangeLanguage alone.
    handler->Player->Id = "p-17";
    handler->Player->Language = "English";
    LocalizationUtil::Setup();
    Step(2);

    LocalizationUtil::ChangeLanguage(SystemLanguage::English);  // the saved one: nothing at all
    Step(2);
    EXPECT_EQ(changed.calls, 0);
    EXPECT_TRUE(LanguageUpdates().empty());

    LocalizationUtil::ChangeLanguage(SystemLanguage::German);
    // The model changes within the call, before any step; the new table, the announcement and the
    // request are checked after two steps.
    EXPECT_EQ(handler->Player->Language, "German");
    Step(2);
    EXPECT_EQ(changed.calls, 1);
    EXPECT_EQ(LocalizationUtil::GetLocalizedText("Hello"), "Hallo");
    EXPECT_EQ(LanguageUpdates(), (std::vector<std::string>{"German"}));

    // Builds an interface whose current state is the home scene, the condition under which a
    // change is kept from the server.
    auto* machineObject = Platform::GameObject::Create("UIStateMachine");
    auto* machine = machineObject->AddComponent<Corvane::UI::CVUIStateMachine>();
    auto* home = machineObject->AddComponent<Corvane::UI::CVUISceneState>();
    home->State = Corvane::UI::CVUIPanelType::HomeSceneState;
    machine->CurrentState = Platform::ObjectRef<Corvane::UI::CVUISceneState>(home);
    Corvane::UI::CVUIStateMachine::SetInstance(machine);
    LocalizationUtil::ChangeLanguage(SystemLanguage::English);
    Step(2);
    EXPECT_EQ(changed.calls, 2);
    EXPECT_EQ(LocalizationUtil::GetLocalizedText("Hello"), "Hello");
    // The count is still 1, from the change to German, although the text and the announcement have
    // followed the change to English.
    EXPECT_EQ(LanguageUpdates().size(), 1u);
    // The developer's change always tells the server; the boot scene's never does.
    LocalizationUtil::ChangeLocalLanguageForTest(SystemLanguage::German);
    LocalizationUtil::ChangeLanguageOnPreLoadScene(SystemLanguage::English);
    Step(2);
    // The first German is from the ordinary change before the interface was at home, the second
    // from the developer's change. Neither change to English appears: one was made at home, the
    // other on the boot scene.
    EXPECT_EQ(LanguageUpdates(), (std::vector<std::string>{"German", "German"}));
}

TEST_F(AccountLanguageTest, AHandlerDestroyedBeforeItsPlayerLoadedIsNotReached) {
    auto* handler = Handler();
    LocalizationUtil::Setup();
    Step(2);
    // Setup was listening to this handler. Once it is gone, the listening must not block a new
    // handler or touch the old one.
    Platform::Object::Destroy(handler->GetGameObject());
    Step();
    // A later handler is listened to instead, and once.
    auto* next = Handler();
    LocalizationUtil::ListenForPlayer(*next);
    Load(*next, "German");
    Step(2);
    EXPECT_EQ(LocalizationUtil::GetLocalizedText("Hello"), "Hallo");
}

TEST(LocalizationParseTest, OnlyAnObjectOfTextsIsATable) {
    // Filled beforehand to show that a failed parse leaves the caller's table as it was.
    std::unordered_map<std::string, std::string> out{{"kept", "yes"}};
    std::string error;
    EXPECT_FALSE(LocalizationUtil::ParseText("[1, 2]", out, &error));
    // A value that is not text rejects the whole table, and the error names its key so the faulty
    // entry can be found.
    EXPECT_FALSE(LocalizationUtil::ParseText(R"({"a": 1})", out, &error));
    EXPECT_NE(error.find("'a'"), std::string::npos);
    // The closing brace is missing. The entry before the break must not reach out either.
    EXPECT_FALSE(LocalizationUtil::ParseText(R"({"a": "x")", out, &error));
    EXPECT_EQ(out.at("kept"), "yes");
    EXPECT_TRUE(LocalizationUtil::ParseText(R"({"a": "x", "b": "[c6ff1c]y[-]"})", out, &error));
    // Success replaces the content instead of adding to it: a and b make 2, while keeping "kept"
    // would make 3.
    EXPECT_EQ(out.size(), 2u);
}

}  // namespace

namespace {

// The screens that read the main text table straight show a key it lacks as the key itself, and
// say which key was missing.
TEST(LocalizationMainTableTest, AMissingKeyShowsAsItselfAndIsLogged) {
    using Corvane::Localization::LocalizationUtil;
    // Main is shared static state. The test swaps in a table of its own and puts this one back at
    // the end.
    const auto previous = LocalizationUtil::Main;
    auto table = std::make_shared<Corvane::Localization::LocalizationManager>();
    table->Data["GenericOk"] = "OK";
    LocalizationUtil::Main = table;
    Platform::LogSink::Clear();
    const struct {
        const char* key;
        const char* shown;
        bool logged;
    } rows[] = {{"GenericOk", "OK", false}, {"InvalidLevelRequirement", "InvalidLevelRequirement", true}, {"", "", false}};
    for (const auto& row : rows) {
        // Warnings are counted before and after each lookup, so a row is judged by its own: one
        // for the missing key, none for a known or an empty one.
        const std::size_t before = Platform::LogSink::Count(Platform::LogLevel::Warning);
        EXPECT_EQ(LocalizationUtil::MainTableText(row.key), row.shown) << row.key;
        EXPECT_EQ(Platform::LogSink::Count(Platform::LogLevel::Warning) - before, row.logged ? 1u : 0u) << row.key;
    }
    EXPECT_TRUE(Platform::LogSink::Contains(Platform::LogLevel::Warning, "InvalidLevelRequirement"));
    // Without a table every key shows as itself.
    LocalizationUtil::Main.reset();
    EXPECT_EQ(LocalizationUtil::MainTableText("GenericOk"), "GenericOk");
    LocalizationUtil::Main = previous;
    Platform::LogSink::Clear();
}

}  // namespace

// Only the main and shop kinds have a table: a lookup of any other kind gives no text, not the main
// table's.
TEST(LocalizationMainTableTest, OnlyTheMainAndShopKindsHaveATable) {
    using Corvane::Localization::LocalizationManagerType;
    using Corvane::Localization::LocalizationUtil;
    // Kept so that the table in use before the test can be put back at the end.
    const auto previous = LocalizationUtil::Main;
    auto table = std::make_shared<Corvane::Localization::LocalizationManager>();
    table->Data["GenericOk"] = "OK";
    // The default text is there on purpose: a kind without a table must give an empty text, and
    // without this entry a wrong fall back to the main table could go unnoticed.
    table->Data["GenericDefaultText"] = "Default";
    LocalizationUtil::Main = table;
    const struct {
        LocalizationManagerType kind;
        const char* key;
        const char* text;
        bool hasTable;
    } rows[] = {
        {LocalizationManagerType::Main, "GenericOk", "OK", true},
        {LocalizationManagerType::Shop, "GenericOk", "OK", true},
        {LocalizationManagerType::Main, "Missing", "Default", true},
        {static_cast<LocalizationManagerType>(2), "GenericOk", "", false},
        {static_cast<LocalizationManagerType>(-1), "GenericDefault", "", false},
    };
    // Kinds 2 and -1 are cast in from outside the two that have a table. Both must give a null
    // manager and an empty text, even for GenericOk, which the main table knows.
    for (const auto& row : rows) {
        EXPECT_EQ(LocalizationUtil::GetLocalizedText(row.key, row.kind), row.text) << static_cast<int>(row.kind) << " " << row.key;
        EXPECT_EQ(LocalizationUtil::GetManagerByType(row.kind) != nullptr, row.hasTable) << static_cast<int>(row.kind);
    }
    LocalizationUtil::Main = previous;
}
