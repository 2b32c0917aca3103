// The league reward popup on what the game installs and ships: the mode home's league reward button
// in the shipped mode lair opens the popup from its bundle, which shows what the next league gives (a
// cage, or a minion skill with its icon and its archetype's icon), its models only once opened, takes
// the league reward's badge away, and closes by its own button; with no reward entry for the next
// league the button opens nothing.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/assets/AssetBundleUtil.h"
#include "app/localization/LocalizeLabel.h"
#include "game/GameScenes.h"
#include "net/records/pvp/MultiplayerData.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TouchDriver.h"
#include "player/handler/IMultiplayerRewards.h"
#include "player/model/Player.h"
#include "pvp/match/IMultiplayerBadges.h"
#include "pvp/ui/MultiplayerHomePanel.h"
#include "platform/engine/Object.h"
#include "pvp/ui/MultiplayerLeagueRewardPopup.h"
#include "support/ContentBundles.h"
#include "support/DevServerSession.h"
#include "support/ModeLairHome.h"
#include "support/ShippedLairFixture.h"
#include "ui/CVUIPanelType.h"
#include "ui/CVUIState.h"
#include "ui/CVUIStateMachine.h"
#include "ui/PopupHandler.h"

namespace {

using Corvane::Multiplayer::IMultiplayerBadges;
using Corvane::Multiplayer::LeagueRewardType;
using Corvane::Multiplayer::GUI::Panels::MultiplayerLeagueRewardPopup;
using Corvane::UI::CVUIPanelType;
using Corvane::UI::CVUIState;
namespace Records = POCO::Multiplayer;

class LeagueRewardPopupInTheGameTest : public TestSupport::ShippedLairFixture {
protected:
    void OpenTheHome(int league) {
        ASSERT_TRUE(TestSupport::OpenContentBundles(*holder));
        ASSERT_TRUE(session.Start()) << session.server.Problem();
        auto mode = std::make_shared<Records::MultiplayerData>();
        mode->League = league;
        ASSERT_NO_FATAL_FAILURE(TestSupport::OpenTheModeLairOnItsHome(*handler, session, mode));
    }
    void TearDown() override {
        session.Stop();
        ShippedLairFixture::TearDown();
    }
    static Corvane::UI::PopupHandler* Popups() { return Corvane::UI::PopupHandler::Instance(); }
    // As a finger on the home's league reward button, until a popup is up and done opening, or
    // `frames` have gone.
    MultiplayerLeagueRewardPopup* TapTheRewardButton(int frames) {
        Platform::GameObject* button = Platform::GameObject::Find("LeagueRewardButton");
        EXPECT_NE(button, nullptr);
        if (button == nullptr) return nullptr;
        Platform::UI::TouchDriver::Tap(button);
        MultiplayerLeagueRewardPopup* popup = nullptr;
        session.RunUntil([&popup] {
            Corvane::UI::PopupHandler* popups = Popups();
            if (popups == nullptr || popups->IsAnimating()) return false;
            popup = dynamic_cast<MultiplayerLeagueRewardPopup*>(popups->CurrentPopup());
            return popup != nullptr;
        }, frames);
        return popup;
    }

    TestSupport::DevServerSession session;
};

TEST_F(LeagueRewardPopupInTheGameTest, TheHomesButtonShowsTheNextLeaguesRewardAndTakesItsBadgeAway) {
    struct Case {
        const char* name;
        int league;  // the player's; the popup shows the one after
        LeagueRewardType type;
        const char* title;
        const char* nameKey;
        const char* skillIcon;  // empty: the icons are hidden
        const char* classIcon;
    };
    // From the shipped league rewards: league 2 gives its cage, league 3 the archers' ice path.
    const Case cases[] = {
        {"a cage", 1, LeagueRewardType::CHEST, "WinACageKey", "CommonCageNameKey", "", ""},
        {"an active skill", 2, LeagueRewardType::ACTIVE_SKILL, "UnlockNewSkillKey", "MinionIcePathNameKey", "MinionIcePath-Icon", "Icon-Archer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        ASSERT_FALSE(HasFatalFailure());
        OpenTheHome(c.league);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_NE(IMultiplayerBadges::Current, nullptr) << "the game installs the mode's badges";
        IMultiplayerBadges::Current->AddBadge(IMultiplayerBadges::Menu::LeagueReward, 0.0f);
        ASSERT_TRUE(IMultiplayerBadges::Current->HasBadge(IMultiplayerBadges::Menu::LeagueReward));

        MultiplayerLeagueRewardPopup* popup = TapTheRewardButton(300);
        ASSERT_NE(popup, nullptr) << "the button opens the shipped popup";
        EXPECT_EQ(popup->RewardType(), c.type);
        ASSERT_NE(popup->TitleLabel.Get(), nullptr);
        EXPECT_EQ(popup->TitleLabel->DesiredKey, c.title);
        ASSERT_NE(popup->SkillNameLabel.Get(), nullptr);
        EXPECT_EQ(popup->SkillNameLabel->DesiredKey, c.nameKey);
        const bool skill = std::string(c.skillIcon).size() > 0;
        ASSERT_NE(popup->MinionSkillIconTexture.Get(), nullptr);
        ASSERT_NE(popup->MinionClassIconTexture.Get(), nullptr);
        if (skill) {
            EXPECT_EQ(popup->MinionSkillIconTexture->SpriteName, c.skillIcon);
            EXPECT_EQ(popup->MinionClassIconTexture->SpriteName, c.classIcon);
            EXPECT_TRUE(popup->ChestIconHolder->ActiveSelf());
        } else {
            EXPECT_EQ(popup->MinionSkillIconTexture->Alpha(), 0.0f);
            EXPECT_EQ(popup->MinionClassIconTexture->Alpha(), 0.0f);
            EXPECT_FALSE(popup->ChestIconHolder->ActiveSelf());
        }
        EXPECT_EQ(popup->MinionModel->ActiveSelf(), skill) << "the skill's model once opened";
        EXPECT_EQ(popup->ChestModel->ActiveSelf(), !skill) << "the cage's model once opened";
        EXPECT_FALSE(IMultiplayerBadges::Current->HasBadge(IMultiplayerBadges::Menu::LeagueReward)) << "seen: its badge goes";

        Platform::Transform* close = popup->GetGameObject()->GetTransform().Find("CloseButton");
        ASSERT_NE(close, nullptr);
        Platform::UI::TouchDriver::Tap(close->GetGameObject());
        EXPECT_FALSE(popup->MinionModel->ActiveSelf() || popup->ChestModel->ActiveSelf()) << "the models go as closing starts";
        const Platform::ObjectRef<MultiplayerLeagueRewardPopup> shown(popup);
        EXPECT_TRUE(session.RunUntil([shown] { return shown.Get() == nullptr || (Popups()->CurrentPopup() != shown.Get() && !Popups()->IsAnimating()); }, 300))
            << "its own button closes it";
    }
}

TEST_F(LeagueRewardPopupInTheGameTest, NoRewardEntryForTheNextLeagueOpensNothing) {
    // The shipped rewards end at league 15, the top one, whose home hides the button; its press still
    // finds nothing to show.
    OpenTheHome(15);
    ASSERT_FALSE(HasFatalFailure());
    auto* home = Platform::Object::FindObjectOfType<Corvane::Multiplayer::MultiplayerHomePanel>();
    ASSERT_NE(home, nullptr);
    home->OnLeagueRewardButton();
    session.RunUntil([] { return false; }, 30);
    EXPECT_EQ(dynamic_cast<MultiplayerLeagueRewardPopup*>(Popups()->CurrentPopup()), nullptr)
        << (Popups()->CurrentPopup() != nullptr ? Popups()->CurrentPopup()->GetGameObject()->Name() : std::string());
}

TEST(LeagueRewardDescriptionTest, EveryWordInBracesShowsAsTheColouredQuestionMark) {
    const struct {
        const char* text;
        const char* shown;
    } cases[] = {
        {"Deals {Damage} damage", "Deals [FDE05DFF]?[-] damage"},
        {"{a}{b_2}", "[FDE05DFF]?[-][FDE05DFF]?[-]"},
        {"No braces here", "No braces here"},
        {"Empty {} stays", "Empty {} stays"},
        {"Not a word {two words} stays", "Not a word {two words} stays"},
        {"Unclosed {Damage", "Unclosed {Damage"},
        {"{{Damage}}", "{[FDE05DFF]?[-]}"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MultiplayerLeagueRewardPopup::HidePlaceholders(c.text), c.shown) << "for \"" << c.text << "\"";
    }
}

}  // namespace
