/*
 * Drives the language popup through scrolling, clicking, confirming and closing, against real
 * localization tables written to temporary bundles. SetUp writes the bundles, starts the asset
 * system and then localization, and the popup builds its list from the languages registered
 * through Offer. A drag, a click or the centring moves the selection, and ChangeLanguage opens a
 * separate confirmation whose yes applies it. Results are read from the drawn labels, the panel
 * position, the current language and the popup's callback. Much of this state is static, so
 * TearDown releases it piece by piece.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/assets/AssetBundleUtil.h"
#include "app/assets/CVAssetManager.h"
#include "app/config/LocalizationConfigurationAsset.h"
#include "app/localization/GameLanguageItem.h"
#include "app/localization/LabelGroup.h"
#include "app/localization/LocalizationUtil.h"
#include "app/localization/LocalizeLabel.h"
#include "core/registry/Alias.h"
#include "core/util/TextTable.h"
#include "platform/assets/AssetBundle.h"
#include "platform/engine/Object.h"
#include "platform/gzip/Gzip.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/tasks/TaskScheduler.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Panel.h"
#include "SettingsPopupKit.h"
#include "social/settings/GameLanguagesPopup.h"
#include "support/EngineFixture.h"
#include "support/TempContent.h"
#include "ui/CVUIState.h"

namespace {

using Corvane::Localization::GameLanguageItem;
using Corvane::Localization::LocalizationUtil;
using Corvane::Localization::SystemLanguage;
using Corvane::Social::Settings::GameLanguagesPopup;
using Platform::GameObject;
using SettingsTest::ChildOf;

// Plain ints because the offered list and the stored "system_language" preference hold numbers;
// the tests cast them to SystemLanguage where they compare a selection.
constexpr int English = 10;
constexpr int French = 14;
constexpr int German = 15;

// The language list as its template lays it out: a scrolled panel at rest at y 0, the grid of
// 100-high cells with its centring, and an entry template whose name is drawn by two labels.
class GameLanguagesPopupTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Platform::PlayerPrefs::SetStore(nullptr);
        content = std::make_unique<TestSupport::TempContent>();
        WriteTable("english", R"({"GenericDefaultText": "...", "GenericEnglishKey": "English", "GenericFrenchKey": "Francais"})");
        WriteTable("french", R"({"GenericDefaultText": "...", "GenericEnglishKey": "Anglais", "GenericFrenchKey": "Francais"})");
        // The tables must be written before this line, since Manifest opens their bundles to read
        // the content hashes.
        content->WriteBundleAsset("Android", "AssetBundleManifest", Manifest());
        content->WriteBundleAsset("scriptableobjects/assetbundletable", "AssetBundleTable", R"({"AndroidBundles": []})");
        Offer({English, French, German});
        // Init runs as a task over several frames, so the steps below let it proceed before
        // localization is set up on top of it.
        Platform::TaskScheduler::Start(Platform::TaskScheduler::PersistentHost, Corvane::Assets::AssetBundleUtil::Init());
        Step(4);
        LocalizationUtil::Setup();
        Step(2);
        handler = SettingsTest::MessageHandler();
    }
    void TearDown() override {
        // The engine's objects are taken down first, while the localization, assets and aliases
        // they may refer to still exist. The temporary content is removed only after the asset
        // manager is released.
        EngineFixture::TearDown();
        Platform::Tweening::Tweens::Release();
        Corvane::UI::CVUIState::ResetStatics();
        LocalizationUtil::Release();
        Corvane::Assets::CVAssetManager::Release();
        Corvane::Util::Alias::Set<Corvane::Configuration::LocalizationConfigurationAsset>(nullptr);
        Corvane::Util::Alias::Set<Corvane::Util::TextTable>(nullptr);
        content.reset();
        Platform::PlayerPrefs::Release();
    }
    void WriteTable(const char* language, const std::string& json) {
        // A table is gzipped JSON stored as Main.bytes in the bundle "localization/<language>".
        content->WriteBundleFile(std::string("localization/") + language, "Main.bytes", Platform::Gzip::Deflate(json));
    }
    static std::string Manifest() {
        std::string m = R"({"Bundles": {)";
        bool first = true;
        // German is offered in the list but has no table here, so tests may select it but should
        // not switch the language to it.
        for (const char* b : {"localization/english", "localization/french"}) {
            if (!first) m += ",";
            first = false;
            m += std::string("\"") + b + R"(": {"Hash": ")" + Platform::AssetBundle::Open(b)->ContentHash().ToString() + R"("})";
        }
        return m + "}}";
    }
    // Replaces the registered configuration as a whole. A test that wants another list calls this
    // before Opened, overriding the three languages from SetUp.
    static void Offer(std::vector<int> languages) {
        auto config = std::make_shared<Corvane::Configuration::LocalizationConfigurationAsset>();
        config->AvailableLanguages = std::move(languages);
        Corvane::Util::Alias::Set<Corvane::Configuration::LocalizationConfigurationAsset>(config);
    }

    GameLanguagesPopup* Make() {
        GameObject* root = SettingsTest::LanguagePopupTemplate();
        root->SetActive(true);
        return root->GetComponent<GameLanguagesPopup>();
    }
    GameLanguagesPopup* Opened() {
        GameLanguagesPopup* popup = Make();
        // The lambda captures the fixture, so the popup must not call back after the fixture is
        // gone.
        popup->Callback = [this](bool confirmed, Corvane::UI::GenericConfirmationPopup*) { answers.push_back(confirmed); };
        popup->OpenPanel();
        Step(3);
        return popup;
    }
    // Each entry as "<name> <font size> <alpha>", in list order.
    static std::vector<std::string> Drawn(const GameLanguagesPopup& popup) {
        std::vector<std::string> drawn;
        for (const auto& ref : popup.Items()) {
            const auto* group = ref->NameLocalizeLabel->Group.Get();
            std::string line = ref->GetGameObject()->Name();
            for (const auto& label : group->Labels) {
                // The comparison is exact: an alpha that is neither 1 nor 0.2, such as one in
                // mid-fade, gives "?" and fails the expected text. An entry has two labels, hence
                // "English 120/1 120/1".
                line += " " + std::to_string(label->FontSize) + "/" + (label->Alpha() == 1.0f ? "1" : label->Alpha() == 0.2f ? "0.2" : "?");
            }
            drawn.push_back(line);
        }
        return drawn;
    }
    static Platform::Transform& PanelOf(GameLanguagesPopup& popup) { return popup.ScrollViewFlagLanguage->GetGameObject()->GetTransform(); }
    // The finger holds the list so that the panel stands at y, and the late pass runs.
    void DragTo(GameLanguagesPopup& popup, float y) {
        // Dragging stays on after this returns, so a test that wants the list to settle must
        // switch it off itself.
        popup.ScrollViewFlagLanguage->SetDragging(true);
        PanelOf(popup).SetLocalPosition(Platform::Vector3(0.0f, y, 0.0f));
        Step();
    }
    void AnswerConfirmation(bool yes) {
        Corvane::UI::GenericConfirmationPopup* confirmation = handler->CurrentPopup();
        // A fatal assertion leaves only this function; the calling test goes on to its own
        // expectations.
        ASSERT_NE(confirmation, nullptr);
        // The confirmation gets frames to finish opening before it is answered, and more
        // afterwards to close and let the answer take effect.
        Step(2);
        if (yes) {
            confirmation->Confirm();
        } else {
            confirmation->Cancel();
        }
        Step(4);
    }

    std::unique_ptr<TestSupport::TempContent> content;
    // Not owned here; fetched anew in SetUp and used to reach the open confirmation and count open
    // popups.
    Corvane::UI::PopupHandler* handler = nullptr;
    // What the popup's callback received, in order: true for confirmed, false for cancelled. Empty
    // means that it has not been called.
    std::vector<bool> answers;
};

TEST_F(GameLanguagesPopupTest, OpeningCentresTheListOnTheCurrentLanguageDrawnLargeAndOpaque) {
    GameLanguagesPopup* popup = Opened();
    EXPECT_EQ(Drawn(*popup), (std::vector<std::string>{"English 120/1 120/1", "French 90/0.2 90/0.2", "German 90/0.2 90/0.2"}));
    EXPECT_EQ(popup->SelectedIndex(), 0);
    EXPECT_EQ(popup->LanguageSelected, SystemLanguage::English);
    EXPECT_EQ(popup->Items()[1]->NameLocalizeLabel->DesiredKey, "GenericFrenchKey");
    // The window reaches half of a 100-high cell to either side of the middle.
    EXPECT_FLOAT_EQ(popup->SelectItemLimit.Min, -50.0f);
    EXPECT_FLOAT_EQ(popup->SelectItemLimit.Max, 50.0f);
    EXPECT_FLOAT_EQ(popup->ScrollViewFlagLanguage->GetGameObject()->GetComponent<Platform::UI::Panel>()->Alpha, 1.0f);
}

// Both passes choose by one rule: the entry in the window (drag) or the one centred, and an end entry
// that is the selection stays it while the list is pulled beyond that end.
TEST_F(GameLanguagesPopupTest, TheSelectionPassesFollowTheMiddleAndKeepAnEndWhileItIsPulledBeyond) {
    // An entry's distance from the middle is panelY plus its own y. At 120 French stands at 20,
    // inside the window of -50 to 50. At 150 French is at 50 and German at -50, both on an edge,
    // and German is expected. At 400 the nearest, German, is at 200, so nothing is in the window.
    struct Row {
        const char* what;
        float panelY;  // where the finger holds the panel; entries stand at 0, -100, -200
        int selected;
    };
    const Row rows[] = {
        {"French within half a cell of the middle", 120.0f, 1},
        {"German at the window's lower edge", 150.0f, 2},
        {"German at the middle", 210.0f, 2},
        {"pulled beyond the bottom end", 400.0f, 2},
        {"back to English", -20.0f, 0},
        {"pulled beyond the top end", -300.0f, 0},
    };
    // One popup serves all rows, and their order counts: the two "pulled beyond" rows expect the
    // end entry chosen by the row before them to be kept.
    GameLanguagesPopup* popup = Opened();
    for (const Row& row : rows) {
        DragTo(*popup, row.panelY);
        EXPECT_EQ(popup->SelectedIndex(), row.selected) << row.what;
        EXPECT_EQ(popup->LanguageSelected, static_cast<SystemLanguage>(std::vector<int>{English, French, German}[row.selected])) << row.what;
    }
    // Letting go centres the nearest entry, which the centring's report selects.
    DragTo(*popup, 90.0f);
    popup->ScrollViewFlagLanguage->SetDragging(false);
    // From 90 the nearest entry is French, at -10, so the panel moves on to 100. No frame is
    // stepped in between: the centring acts as soon as the drag ends.
    EXPECT_FLOAT_EQ(PanelOf(*popup).LocalPosition().y, 100.0f);
    EXPECT_EQ(popup->SelectedIndex(), 1);
    EXPECT_EQ(Drawn(*popup), (std::vector<std::string>{"English 90/0.2 90/0.2", "French 120/1 120/1", "German 90/0.2 90/0.2"}));
}

TEST_F(GameLanguagesPopupTest, AClickOnAnotherEntryCentresAndSelectsItAndOnTheSelectedOneDoesNothing) {
    GameLanguagesPopup* popup = Opened();
    popup->Items()[2]->OnClickButton();
    EXPECT_EQ(popup->SelectedIndex(), 2);
    EXPECT_FLOAT_EQ(PanelOf(*popup).LocalPosition().y, 200.0f);
    // Moves the panel 30 off German's centre, so a second centring would show as a jump back to
    // 200. No frame is run, which leaves the click as the sole thing that could move it.
    PanelOf(*popup).SetLocalPosition(Platform::Vector3(0.0f, 170.0f, 0.0f));
    popup->Items()[2]->OnClickButton();
    EXPECT_FLOAT_EQ(PanelOf(*popup).LocalPosition().y, 170.0f);
}

TEST_F(GameLanguagesPopupTest, ASingleLanguageIsAlwaysTheSelection) {
    // The current language, English, is not in this offer, so the popup has to fall back to the
    // one entry it has.
    Offer({French});
    GameLanguagesPopup* popup = Opened();
    EXPECT_EQ(popup->LanguageSelected, SystemLanguage::French);
    // At 500 the entry is far outside the window, but it is both the first and the last, so it is
    // kept in either direction.
    DragTo(*popup, 500.0f);
    EXPECT_EQ(Drawn(*popup), (std::vector<std::string>{"French 120/1 120/1"}));
}

TEST_F(GameLanguagesPopupTest, NoOfferedLanguageOpensAnEmptyListThatChangesNothing) {
    Offer({});
    GameLanguagesPopup* popup = Opened();
    EXPECT_TRUE(popup->Items().empty());
    EXPECT_FALSE(popup->IsAnimating());
    DragTo(*popup, 30.0f);
    popup->ScrollViewFlagLanguage->SetDragging(false);
    // With nothing selected the confirmation still opens; a yes leaves English in place, and the
    // popup still reports itself cancelled.
    popup->ChangeLanguage();
    AnswerConfirmation(true);
    EXPECT_EQ(LocalizationUtil::CurrentLanguage, SystemLanguage::English);
    EXPECT_EQ(answers, std::vector<bool>{false});
}

TEST_F(GameLanguagesPopupTest, TheConfirmationChangesTheLanguageOnlyOnYesAndThenReportsThePopupCancelled) {
    GameLanguagesPopup* popup = Opened();
    popup->Items()[1]->OnClickButton();
    popup->ChangeLanguage();
    EXPECT_EQ(handler->OpenCount(), 1u);
    AnswerConfirmation(false);
    EXPECT_EQ(handler->OpenCount(), 0u);
    // A no closes just the confirmation: the popup has reported nothing and keeps French selected,
    // so the second attempt below needs no new click.
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(popup->LanguageSelected, SystemLanguage::French);
    EXPECT_EQ(LocalizationUtil::CurrentLanguage, SystemLanguage::English);

    popup->ChangeLanguage();
    AnswerConfirmation(true);
    EXPECT_EQ(LocalizationUtil::CurrentLanguage, SystemLanguage::French);
    EXPECT_EQ(Platform::PlayerPrefs::GetInt("system_language"), French);
    // The French table needs further frames to load before its texts can be looked up.
    Step(3);
    EXPECT_EQ(LocalizationUtil::GetLocalizedText("GenericEnglishKey"), "Anglais");
    // Even after a successful change the callback gets false, so a caller cannot read false as
    // "language unchanged".
    EXPECT_EQ(answers, std::vector<bool>{false});
}

TEST_F(GameLanguagesPopupTest, ConfirmReportsTrueAndChangesNoLanguage) {
    GameLanguagesPopup* popup = Opened();
    popup->Items()[1]->OnClickButton();
    // Confirm bypasses the confirmation and the language change: the caller is told true and has
    // to act on the selection itself.
    popup->Confirm();
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(LocalizationUtil::CurrentLanguage, SystemLanguage::English);
}

TEST_F(GameLanguagesPopupTest, APopupGoneBeforeItsConfirmationIsAnsweredChangesNothingAndTheConfirmationCloses) {
    GameLanguagesPopup* popup = Opened();
    popup->Items()[1]->OnClickButton();
    popup->ChangeLanguage();
    // The confirmation belongs to the handler and outlives the popup, so its yes arrives when the
    // popup that asked is gone. The answer must then do nothing except close the confirmation.
    Platform::Object::Destroy(popup->GetGameObject());
    Step();
    AnswerConfirmation(true);
    EXPECT_EQ(LocalizationUtil::CurrentLanguage, SystemLanguage::English);
    EXPECT_EQ(handler->OpenCount(), 0u);
}

TEST_F(GameLanguagesPopupTest, ClosingReleasesTheEntriesClicksAndTheCentringsReports) {
    GameLanguagesPopup* popup = Opened();
    // Both pointers are taken before closing, because closing empties the item list.
    GameLanguageItem* french = popup->Items()[1].Get();
    auto* centring = popup->CenterOnChildFlagLanguage.Get();
    popup->ClosePanel();
    Step(3);
    EXPECT_TRUE(popup->Items().empty());
    EXPECT_EQ(centring->OnCenter.Count(), 0u);
    french->OnClickButton();
    // English was centred, so the panel rests at 0; a click still connected would have moved it to
    // 100 for French.
    EXPECT_FLOAT_EQ(PanelOf(*popup).LocalPosition().y, 0.0f);
}

}  // namespace
