/*
 * Checks that a tapped download option reaches three places together: the stored preference, the
 * static current profile and the check marks. A fixture builds the popup by hand, and its helpers
 * open it, close it and read back marks and analytics events as plain vectors. Opening writes the
 * current profile to the preferences, and closing sends the report. Profile, preferences and
 * events are process-wide, so the fixture resets them around each test, while popups made within
 * one test share them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/assets/AssetBundleUtil.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/services/AnalyticsService.h"
#include "platform/storage/PlayerPrefs.h"
#include "social/settings/DownloadProfilePopup.h"
#include "support/EngineFixture.h"

namespace {

using Corvane::Assets::AssetBundleUtil;
using Corvane::Assets::AssetDownloadProfile;
using Corvane::Social::Settings::DownloadProfilePopup;
using Platform::GameObject;
using Platform::PlayerPrefs;

// The download profile choice with its three check marks, opened and closed as its opener does.
class DownloadProfilePopupTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        PlayerPrefs::SetStore(nullptr);
        Platform::AnalyticsService::Release();
        // The profile is a static that outlives the popup, so it is put back here and again in
        // TearDown; otherwise the last tap of one test would be the starting choice of the next.
        AssetBundleUtil::DownloadProfile = AssetDownloadProfile::SmallAndFrequent;
    }
    void TearDown() override {
        AssetBundleUtil::DownloadProfile = AssetDownloadProfile::SmallAndFrequent;
        Platform::AnalyticsService::Release();
        EngineFixture::TearDown();
        // The preferences go last, after the engine teardown, so they are still there while the
        // fixture's objects are taken down.
        PlayerPrefs::Release();
    }

    // Passing fewer than three check marks leaves the highest options without one: with 2, option
    // 2 has no mark.
    DownloadProfilePopup* Make(int checkboxes = 3) {
        GameObject* root = GameObject::Create("DownloadProfilePopup");
        // The root stays inactive until its check marks are attached, so activation finds the list
        // complete.
        root->SetActive(false);
        auto* popup = root->AddComponent<DownloadProfilePopup>();
        for (int i = 0; i < checkboxes; ++i) {
            GameObject* box = GameObject::Create("Check" + std::to_string(i));
            box->GetTransform().SetParent(&root->GetTransform());
            // Position in this list is the option's number: 0 is SmallAndFrequent, 1
            // BigAndInfrequent, 2 FullAtStartup.
            popup->Checkboxes.emplace_back(box);
        }
        root->SetActive(true);
        return popup;
    }
    static std::vector<bool> Marks(const DownloadProfilePopup& popup) {
        std::vector<bool> marks;
        for (const auto& box : popup.Checkboxes) marks.push_back(box->ActiveSelf());
        return marks;
    }
    void Open(DownloadProfilePopup* popup) {
        popup->OpenPanel();
        Step(2);
    }
    void Close(DownloadProfilePopup* popup) {
        popup->ClosePanel();
        Step(2);
    }
    static std::vector<std::string> Reports() {
        std::vector<std::string> reports;
        for (const auto& e : Platform::AnalyticsService::EngineEvents()) {
            // rfind with position 0 matches at the start of the name only, so both the "Option"
            // and the "Option Changed" events pass and other engine events are dropped. An entry
            // is the name, a space and the parameters.
            if (e.Name.rfind("DownloadAssetBundle", 0) == 0) reports.push_back(e.Name + " " + e.Parameters);
        }
        return reports;
    }
};

// Each option, tapped: the value stored, the current profile and the one check mark shown, at once.
TEST_F(DownloadProfilePopupTest, EachOptionTakesEffectTheMomentItIsTapped) {
    struct Row {
        void (DownloadProfilePopup::*tap)();
        int stored;
        AssetDownloadProfile profile;
        std::vector<bool> marks;
    };
    // The order matters: opening already leaves option 0 stored and marked, so that option comes
    // last, when its tap has something to change. Put first, it would pass even if the tap did
    // nothing.
    const Row rows[] = {
        {&DownloadProfilePopup::SetToFullDownload, 2, AssetDownloadProfile::FullAtStartup, {false, false, true}},
        {&DownloadProfilePopup::SetToBigAndInfrequent, 1, AssetDownloadProfile::BigAndInfrequent, {false, true, false}},
        {&DownloadProfilePopup::SetToSmallAndFrequent, 0, AssetDownloadProfile::SmallAndFrequent, {true, false, false}},
    };
    DownloadProfilePopup* popup = Make();
    Open(popup);
    for (const Row& row : rows) {
        (popup->*row.tap)();
        // The default of -1 tells a missing key from a stored 0.
        EXPECT_EQ(PlayerPrefs::GetInt("downloadProfile", -1), row.stored) << row.stored;
        EXPECT_EQ(AssetBundleUtil::DownloadProfile, row.profile) << row.stored;
        EXPECT_EQ(Marks(*popup), row.marks) << row.stored;
    }
}

TEST_F(DownloadProfilePopupTest, TheFirstClosingOnADeviceReportsTheChoiceAndLaterOnesAChange) {
    DownloadProfilePopup* first = Make();
    Open(first);
    // A fresh device: the first option is shown and stored again at opening.
    EXPECT_EQ(PlayerPrefs::GetInt("downloadProfile", -1), 0);
    EXPECT_EQ(Marks(*first), (std::vector<bool>{true, false, false}));
    Close(first);
    // This stored flag outlives the popup object, and it is set once the first closing has
    // reported. A new popup on the same preferences therefore reports "Option Changed".
    EXPECT_EQ(PlayerPrefs::GetInt("hasAnalysedDownloadProfile", 0), 1);
    ASSERT_EQ(Reports(), (std::vector<std::string>{R"(DownloadAssetBundle - Option {"AssetDownloadProfile":"SmallAndFrequent"})"}));

    // Opened again and closed without a tap: a change is reported with the unchanged profile.
    DownloadProfilePopup* second = Make();
    Open(second);
    Close(second);
    DownloadProfilePopup* third = Make();
    Open(third);
    third->SetToFullDownload();
    Close(third);
    // Events accumulate over the three popups, so the whole history is compared in order: one
    // first choice, then two changes.
    EXPECT_EQ(Reports(), (std::vector<std::string>{R"(DownloadAssetBundle - Option {"AssetDownloadProfile":"SmallAndFrequent"})",
                                                   R"(DownloadAssetBundle - Option Changed {"AssetDownloadProfile":"SmallAndFrequent"})",
                                                   R"(DownloadAssetBundle - Option Changed {"AssetDownloadProfile":"FullAtStartup"})"}));
}

TEST_F(DownloadProfilePopupTest, AProfileOutsideTheThreeIsKeptShownAsTheFirstAndReportedAsItsNumber) {
    // 7 has no enumerator, so there is neither a check mark nor a name for it. Opening must store
    // it unchanged, fall back to the first mark for display, and put the digits in the report.
    AssetBundleUtil::DownloadProfile = static_cast<AssetDownloadProfile>(7);
    DownloadProfilePopup* popup = Make();
    Open(popup);
    EXPECT_EQ(PlayerPrefs::GetInt("downloadProfile", -1), 7);
    EXPECT_EQ(static_cast<int>(AssetBundleUtil::DownloadProfile), 7);
    EXPECT_EQ(Marks(*popup), (std::vector<bool>{true, false, false}));
    Close(popup);
    EXPECT_EQ(Reports(), (std::vector<std::string>{R"(DownloadAssetBundle - Option {"AssetDownloadProfile":"7"})"}));
}

TEST_F(DownloadProfilePopupTest, MissingCheckMarksShowNothingForTheirOptions) {
    DownloadProfilePopup* popup = Make(2);
    Open(popup);
    popup->SetToFullDownload();
    // Option 2 has no box at index 2, so the two existing boxes are both off. The choice itself
    // still takes effect.
    EXPECT_EQ(Marks(*popup), (std::vector<bool>{false, false}));
    EXPECT_EQ(AssetBundleUtil::DownloadProfile, AssetDownloadProfile::FullAtStartup);
}

}  // namespace
