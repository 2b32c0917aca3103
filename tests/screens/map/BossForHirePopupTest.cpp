// The boss-for-hire popup: its rows, the first boss hired as it opens, the row for none, and the
// skills it shows of a boss.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TouchArea.h"
#include "platform/ui/TouchDriver.h"
#include "screens/map/entry/BossForHirePopup.h"
#include "support/MapScreenFixture.h"
#include "platform/ui/Widget.h"
#include "ui/PopupHandler.h"

namespace {

using Corvane::GUI::Panels::BossForHirePopup;
using Platform::GameObject;

class BossForHirePopupTest : public TestSupport::MapScreenFixture {
protected:
    BossForHirePopup* MakePopup() {
        GameObject* root = GameObject::Create("BossForHirePopup");
        auto* popup = root->AddComponent<BossForHirePopup>();
        GameObject* row = GameObject::Create("Row");
        row->SetActive(false);
        row->AddComponent<Platform::UI::TouchArea>();
        row->AddComponent<Corvane::UI::UIButtonEnhanced>();
        popup->BossItemPrefab = row;
        GameObject* grid = GameObject::Create("Grid");
        grid->GetTransform().SetParent(&root->GetTransform());
        popup->BossListGrid = grid->AddComponent<Platform::UI::Grid>();
        return popup;
    }
    static std::vector<std::shared_ptr<POCO::BossForHire>> Bosses(int count) {
        std::vector<std::shared_ptr<POCO::BossForHire>> bosses;
        for (int i = 0; i < count; ++i) {
            auto boss = std::make_shared<POCO::BossForHire>();
            boss->BossId = 70 + i;
            bosses.push_back(boss);
        }
        return bosses;
    }
};

TEST_F(BossForHirePopupTest, ThreeBossesGiveFourRowsAndTheFirstIsHiredAtOnce) {
    auto* popup = MakePopup();
    const auto bosses = Bosses(3);
    popup->Setup(bosses);
    EXPECT_EQ(popup->InspectedBosses(), bosses) << "the bosses shown, in the server's order";
    EXPECT_EQ(popup->RowCount(), 4u);
    EXPECT_EQ(popup->SelectedBossIndex(), 0);
    EXPECT_EQ(handler->HiredBoss, bosses[0]);

    // A tap on the last row hires none; a tap on a boss row hires that boss.
    Step();
    ASSERT_TRUE(Platform::UI::TouchDriver::Tap(popup->Row(3)).Reached);
    EXPECT_EQ(popup->SelectedBossIndex(), 3);
    EXPECT_EQ(handler->HiredBoss, nullptr);
    popup->SelectBoss(2, false);
    EXPECT_EQ(handler->HiredBoss, bosses[2]);
    // An index past the rows selects nothing and leaves the hire as it was.
    popup->SelectBoss(9, false);
    EXPECT_EQ(popup->SelectedBossIndex(), -1);
    EXPECT_EQ(handler->HiredBoss, bosses[2]);
}

TEST_F(BossForHirePopupTest, AnEmptyListShowsNoRowsAndKeepsNoHire) {
    auto* popup = MakePopup();
    handler->HiredBoss.reset();
    popup->Setup({});
    EXPECT_EQ(popup->RowCount(), 0u);
    EXPECT_EQ(popup->SelectedBossIndex(), -1);
    EXPECT_EQ(handler->HiredBoss, nullptr);
}

TEST_F(BossForHirePopupTest, ARowTappedAfterThePopupIsGoneHiresNothing) {
    auto* popup = MakePopup();
    const auto bosses = Bosses(2);
    popup->Setup(bosses);
    GameObject* row = popup->Row(1);
    row->GetTransform().SetParent(nullptr);
    Platform::Object::Destroy(popup->GetGameObject());
    Step();
    Platform::UI::TouchDriver::Tap(row);
    EXPECT_EQ(handler->HiredBoss, bosses[0]);
}

// Closing stops hearing the rows: a row touched while the popup closes leaves the hire as the
// popup's last selection made it.
TEST_F(BossForHirePopupTest, ARowTouchedWhileThePopupClosesLeavesTheHireAsItWas) {
    auto* popup = MakePopup();
    const auto bosses = Bosses(3);
    popup->Setup(bosses);
    Step();
    ASSERT_TRUE(Platform::UI::TouchDriver::Tap(popup->Row(1)).Reached);
    ASSERT_EQ(handler->HiredBoss, bosses[1]) << "an open popup hears its rows";
    popup->StartClosingPanel();
    Platform::UI::TouchDriver::Tap(popup->Row(2));
    Platform::UI::TouchDriver::Tap(popup->Row(3));
    EXPECT_EQ(handler->HiredBoss, bosses[1]);
    EXPECT_EQ(popup->SelectedBossIndex(), 1);
}

// The list is laid out and scrolled back to its start as it is filled, and again one frame after
// UpdateUI; a popup gone within that frame is not reached.
TEST_F(BossForHirePopupTest, TheListScrollsBackToItsStartAsItFillsAndAFrameAfterUpdateUI) {
    auto* popup = MakePopup();
    // The list lies outside the popup's own objects, so that it outlives the popup below.
    auto* list = GameObject::Create("BossList")->AddComponent<Platform::UI::ScrollView>();
    popup->BossListScrollview = list;
    list->ScrollY = 120.0f;
    const int laidOut = popup->BossListGrid->Repositions();
    popup->Setup(Bosses(2));
    EXPECT_FLOAT_EQ(list->ScrollY, 0.0f);
    EXPECT_EQ(popup->BossListGrid->Repositions(), laidOut + 1);

    list->ScrollY = 80.0f;
    popup->UpdateUI();
    EXPECT_FLOAT_EQ(list->ScrollY, 80.0f) << "not before the next frame";
    Step();
    EXPECT_FLOAT_EQ(list->ScrollY, 0.0f);
    EXPECT_EQ(popup->BossListGrid->Repositions(), laidOut + 2);

    list->ScrollY = 60.0f;
    popup->UpdateUI();
    // Gone before the frame's tasks run (a plain Destroy would let it live through that frame).
    Platform::Object::DestroyImmediate(popup->GetGameObject());
    Step(3);
    EXPECT_FLOAT_EQ(list->ScrollY, 60.0f) << "the relayout of a popup gone is not reached";
}

TEST_F(BossForHirePopupTest, TheSkillSlotsShowTheLastFiveUnlockedSkills) {
    const struct {
        int unlocked;
        int first;
    } rows[] = {{8, 3}, {5, 0}, {2, 0}, {0, 0}};
    for (const auto& row : rows) EXPECT_EQ(BossForHirePopup::FirstShownSkill(row.unlocked, 5), row.first) << row.unlocked;
}

// The boss window goes when another popup opens over this one and comes back only when this one is
// on top again; a popup that opens and closes within the hide's fade leaves the window shown, and a
// popup gone or closing hears the handler's events no more.
TEST_F(BossForHirePopupTest, TheBossWindowHidesUnderAnotherPopupAndComesBackOnTop) {
    auto* popups = GameObject::Create("PopupHandler")->AddComponent<Corvane::UI::PopupHandler>();
    auto* popup = MakePopup();
    GameObject* container = GameObject::Create("BossContainer");
    container->GetTransform().SetParent(&popup->GetGameObject()->GetTransform());
    popup->BossContainer = container;
    auto* black = GameObject::Create("Black")->AddComponent<Platform::UI::Widget>();
    popup->BossContainerBlack = black->GetGameObject();
    black->SetAlpha(1.0f);
    auto* other = GameObject::Create("Other")->AddComponent<Corvane::UI::GenericConfirmationPopup>();
    Step();

    popup->StartOpeningPanel();
    EXPECT_FALSE(container->ActiveSelf());
    popup->Setup(Bosses(2));
    popup->FinishOpeningPanel();
    EXPECT_TRUE(container->ActiveSelf());
    Step(20);
    EXPECT_FLOAT_EQ(black->Alpha(), 0.0f);

    popups->OnPopupOpened.Call(other);
    Step(12);
    EXPECT_FALSE(container->ActiveSelf()) << "hidden under another popup";
    popups->OnPopupClosed.Call(other, other);
    EXPECT_FALSE(container->ActiveSelf()) << "another popup is still on top";
    popups->OnPopupClosed.Call(other, popup);
    EXPECT_TRUE(container->ActiveSelf());

    // A quick popup: closed again before the hide has switched the window off.
    Step(20);
    popups->OnPopupOpened.Call(other);
    Step(2);
    popups->OnPopupClosed.Call(other, popup);
    Step(20);
    EXPECT_TRUE(container->ActiveSelf()) << "the pending switch-off was cancelled";
    EXPECT_FLOAT_EQ(black->Alpha(), 0.0f);

    popup->StartClosingPanel();
    Step(12);
    EXPECT_FALSE(container->ActiveSelf());
    popups->OnPopupClosed.Call(other, popup);
    EXPECT_FALSE(container->ActiveSelf()) << "a closing popup no longer listens";

    // A destroyed popup is never reached by the handler's events.
    auto* second = MakePopup();
    second->StartOpeningPanel();
    Platform::Object::Destroy(second->GetGameObject());
    Step();
    popups->OnPopupOpened.Call(other);
    popups->OnPopupClosed.Call(other, other);
}

}  // namespace
