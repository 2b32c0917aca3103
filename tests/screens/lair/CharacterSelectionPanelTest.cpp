/*
 * Drives the lair's boss slot panel through its public buttons and checks the outcome in the
 * player's data, the recorded popups, the recorded server calls and the panel's own display
 * fields. A typical test fills the player and config, makes the panel, focuses a slot with
 * SelectBoss, presses a button, answers the popup and then answers the server. That order matters,
 * because the popup's answer is what sends the request and the server's answer is what changes the
 * player. Several tests repeat a press between these stages to show that a pending step blocks a
 * second one. Others destroy the panel before the answer comes, where a purchase and a deletion
 * behave differently.
 */
#include "screens/lair/CharacterSelectionPanel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "app/localization/LabelGroup.h"
#include "items/IItemsPlayerContext.h"
#include "items/bosses/CharacterCreationHandler.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TouchArea.h"
#include "screens/lair/LairFixture.h"
#include "ui/PopupHandler.h"
#include "ui/UIButtonEnhanced.h"

namespace LairTests {
namespace {

using Lair::CharacterSelectionPanel;

class CharacterSelectionPanelTest : public LairFixture {
protected:
    // Steps once so that the panel has started before a test uses it. Player and config have to be
    // filled before this call: the first test finds its list already padded to the unlocked slots
    // when it returns.
    CharacterSelectionPanel* MakePanel() {
        auto* panel = Platform::GameObject::Create("Selection")->AddComponent<CharacterSelectionPanel>();
        Step();
        return panel;
    }
    // TutorialRunning is static and outlives the test. One test stores a lambda there that refers
    // to a local variable, so leaving it set would let a later test call into a dead stack frame.
    // Clearing it here also covers a test that stops early at a failed ASSERT.
    void TearDown() override {
        UI::PopupHandler::TutorialRunning = nullptr;
        LairFixture::TearDown();
    }
};

// Three slots are unlocked but two bosses exist, so index 0 holds a boss, index 2 is the padded
// null entry and index 3 lies one past the list and counts as locked.
TEST_F(CharacterSelectionPanelTest, SlotsShowCreatedEmptyAndLockedBoxes) {
    player.UnlockedBossSlots = 3;
    player.Bosses = {Boss(11, "Grim"), Boss(12, "Mor")};
    auto* panel = MakePanel();
    ASSERT_EQ(player.Bosses.size(), 3u) << "the list is padded to the unlocked slots";

    struct Row {
        int slot;
        const char* nameKey;
        const char* name;
        const char* titleKey;
        const char* buttonKey;
        const char* classSprite;
        float deleteY;
    };
    const Row rows[] = {
        {0, "", "Grim", "", "GenericSelect", "Class-Warrior", 0.0f},
        {2, "CharacterSelectionBaseEmptySlotBoss", "", "CharacterSelectionBaseCreateNewBoss",
         "CharacterSelectionBaseCreateBossButton", "Class-All", -300.0f},
        {3, "CharacterSelectionBaseLocketSlotBoss", "", "CharacterSelectionBaseBuySlotBoss",
         "CharacterSelectionBaseBuySlotButton", "Class-All", -300.0f},
    };
    // One panel serves all rows, so a text left over from the slot focused before would fail the
    // next row. The empty strings in the table are therefore real expectations: a created boss
    // must clear the title key, and an empty slot must clear the name.
    for (const auto& row : rows) {
        panel->SelectBoss(row.slot, false);
        const auto& box = panel->Infos;
        EXPECT_EQ(box.NameKey, row.nameKey) << "slot " << row.slot;
        EXPECT_EQ(box.Name, row.name) << "slot " << row.slot;
        EXPECT_EQ(box.TitleKey, row.titleKey) << "slot " << row.slot;
        EXPECT_EQ(box.ButtonKey, row.buttonKey) << "slot " << row.slot;
        EXPECT_EQ(box.ClassSprite, row.classSprite) << "slot " << row.slot;
        EXPECT_EQ(panel->DeleteButtonY, row.deleteY) << "slot " << row.slot;
    }
    // An index below zero is accepted and yields no boss instead of reading before the start of
    // the list.
    EXPECT_EQ(panel->SelectBoss(-1, false), nullptr);
}

// Worked price: with two slots unlocked the base is 100 + 2 * 50 = 200. The tier's -10 % makes it
// 180, and 500 - 180 leaves 320 rubies. The points use the undiscounted price: 200 * 0.5 = 100.
TEST_F(CharacterSelectionPanelTest, BuyingASlotChargesTheVipPriceAfterTheAnswerAndSendsOnce) {
    config->UnlockBossSlotBasePrice = 100;
    config->UnlockBossSlotPriceIncrementPerSlot = 50;
    context.Vip[static_cast<int>(Units::Items::VipPercent::BossSlotPrice)] = -10.0f;
    auto programme = std::make_shared<POCO::VIP::VipConfig>();
    programme->HardCurrencyToVipPointsRate = 0.5f;
    Players::Player::VipProgramme = programme;
    player.UnlockedBossSlots = 2;
    player.Bosses = {Boss(1, "A"), Boss(2, "B")};
    player.SetHardCurrency(500);
    auto* panel = MakePanel();
    // Index 2 is the first locked slot, since indexes 0 and 1 are unlocked. That is why the select
    // button below leads to the price popup and not to a boss.
    panel->SelectBoss(2, false);

    panel->SelectButton();
    Step();
    ASSERT_EQ(popups.Opened, std::vector<std::string>{"price"});
    EXPECT_EQ(popups.Top().Price, 180) << "200 with the tier's -10 %";
    EXPECT_EQ(popups.Top().VipPoints, 100) << "points of the price before the discount";
    panel->BuySlotButton();
    EXPECT_EQ(popups.Opened.size(), 1u) << "a second press opens nothing while the first is pending";

    // Accepting the popup sends the request and ends the popup's own guard. From here the request
    // in flight has to block further presses, which the next press checks.
    popups.Answer(true);
    ASSERT_EQ(server.Count("buy_boss_slot"), 1);
    panel->BuySlotButton();
    EXPECT_EQ(server.Count("buy_boss_slot"), 1) << "one request at a time";
    EXPECT_EQ(player.HardCurrency(), 500) << "nothing is charged before the answer";

    // The answer does the booking in one go: rubies, slot count, a null entry at the new index and
    // one camera turn to that index.
    ASSERT_TRUE(server.AnswerLast());
    EXPECT_EQ(player.HardCurrency(), 320);
    EXPECT_EQ(player.UnlockedBossSlots, 3);
    ASSERT_EQ(player.Bosses.size(), 3u);
    EXPECT_EQ(player.Bosses[2], nullptr);
    EXPECT_EQ(camera.Turns, std::vector<int>{2});
    EXPECT_FALSE(panel->RequestInFlight());
    // The programme is static, so it is cleared for the tests that run afterwards.
    Players::Player::VipProgramme = nullptr;
}

// The increment is 0, so the price is the plain base of 100 and 500 - 100 leaves 400. The purchase
// must be booked on the player even without a panel, because the server has already taken the
// rubies. Only the display part, the camera turn, is dropped.
TEST_F(CharacterSelectionPanelTest, ASlotAnsweredAfterThePanelIsGoneIsStillBooked) {
    config->UnlockBossSlotBasePrice = 100;
    config->UnlockBossSlotPriceIncrementPerSlot = 0;
    player.UnlockedBossSlots = 1;
    player.Bosses = {Boss(1, "A")};
    player.SetHardCurrency(500);
    auto* panel = MakePanel();
    panel->BuySlotButton();
    popups.Answer(true);
    ASSERT_EQ(server.Count("buy_boss_slot"), 1);
    Platform::Object::Destroy(panel->GetGameObject());
    // Gives the destruction a frame to take effect, so that the answer really arrives without a
    // panel.
    Step();
    ASSERT_TRUE(server.AnswerLast()) << "the answer is taken without the screen";
    EXPECT_EQ(player.HardCurrency(), 400) << "the server took the rubies";
    EXPECT_EQ(player.UnlockedBossSlots, 2);
    ASSERT_EQ(player.Bosses.size(), 2u);
    EXPECT_EQ(player.Bosses[1], nullptr);
    EXPECT_TRUE(camera.Turns.empty()) << "no screen to show it";
}

// A bought slot's gate opens half a second later with its effect, the achievements are checked and
// the unlock sound follows after 0.1 s; a gate gone meanwhile is not reached.
TEST_F(CharacterSelectionPanelTest, ABoughtSlotsGateOpensWithItsSoundAndTheAchievementsAreChecked) {
    auto* creation = Platform::GameObject::Create("Creation")->AddComponent<Units::Items::CharacterCreationHandler>();
    auto* gate = Platform::GameObject::Create("Gate1");
    auto* gateAnimator = gate->AddComponent<Platform::Animator>();
    // The gates are indexed by slot. With one slot unlocked the purchase adds index 1, so the
    // watched gate has to be the second entry and Gate0 merely fills the first.
    creation->SelectionSlotGates = {Platform::ObjectRef<Platform::GameObject>(Platform::GameObject::Create("Gate0")),
                                    Platform::ObjectRef<Platform::GameObject>(gate)};
    config->UnlockBossSlotBasePrice = 10;
    player.UnlockedBossSlots = 1;
    player.Bosses = {Boss(1, "A")};
    player.SetHardCurrency(50);
    auto* panel = MakePanel();
    // The sound journal is static and may already hold earlier sounds. Emptying it here means the
    // unlock sound found below was requested by this purchase.
    Platform::Audio::AudioManager::ClearJournal();
    panel->SelectBoss(1, false);
    panel->BuySlotButton();
    popups.Answer(true);
    ASSERT_TRUE(server.AnswerLast());
    EXPECT_EQ(context.AchievementChecks, 1);
    const auto plays = Platform::Audio::AudioManager::Journal();
    auto unlock = std::find_if(plays.begin(), plays.end(), [](const auto& call) { return call.Name == "Slot-Unlock"; });
    ASSERT_NE(unlock, plays.end());
    // The journal holds the delay with the request, so the 0.1 s can be checked without letting
    // time pass.
    EXPECT_FLOAT_EQ(unlock->Seconds, 0.1f);
    gateAnimator->ClearJournal();
    // 0.3 s is still short of the half second. The two steps of 0.15 s below bring the total to
    // 0.6 s, which is past it.
    Step(1, 0.3f);
    EXPECT_TRUE(gateAnimator->Journal().empty()) << "the gate waits half a second";
    Step(2, 0.15f);
    ASSERT_FALSE(gateAnimator->Journal().empty());
    EXPECT_EQ(gateAnimator->Journal().back().Op, Platform::AnimatorCall::Kind::SetTrigger);

    // The next slot's gate is destroyed during the wait.
    player.SetHardCurrency(50);
    panel->BuySlotButton();
    popups.Answer(true);
    ASSERT_TRUE(server.AnswerLast());
    Platform::Object::Destroy(creation->GetGameObject());
    // Runs 0.9 s, well past the half-second wait. Nothing is expected afterwards: the test passes
    // here by getting through the steps without touching a destroyed object.
    Step(3, 0.3f);
}

// The arrows fade in 0.2 s to what the focused slot allows (the left one from slot 1, the right one
// up to the last page dot) and take touches only then; the focused slot's dot fades in and the
// previous one out; the delete button slides in for a created boss only.
TEST_F(CharacterSelectionPanelTest, ArrowsDotsAndTheDeleteButtonFollowTheFocusedSlot) {
    // Two slots are unlocked but there are three dots, so index 2 is the locked page behind them.
    // It still counts as a page, which is why the right arrow stays visible on slot 1.
    player.UnlockedBossSlots = 2;
    player.Bosses = {Boss(1, "A"), nullptr};
    auto* panel = MakePanel();
    auto sprite = [](const char* name) {
        auto* go = Platform::GameObject::Create(name);
        go->AddComponent<Platform::UI::TouchArea>();
        return go->AddComponent<Platform::UI::Sprite>();
    };
    auto* left = sprite("Left");
    auto* right = sprite("Right");
    panel->NavLeftArrow = left;
    panel->NavRightArrow = right;
    std::vector<Platform::UI::Sprite*> dots;
    for (int i = 0; i < 3; ++i) {
        dots.push_back(sprite(("Dot" + std::to_string(i)).c_str()));
        // Starts the dots invisible, so that a focused dot at 1 proves it was faded in.
        dots.back()->SetAlpha(0.0f);
        panel->NavSlots.emplace_back(dots.back());
    }
    panel->NavSlotCount = 3;
    auto* deleteButton = Platform::GameObject::Create("Delete");
    panel->DeleteBossButton = deleteButton;
    struct Row {
        int index;
        float left;
        float right;
        float deleteY;
    };
    // The last row jumps from index 2 back to 0. This covers a move over more than one page, where
    // the dot to fade out is not a neighbour of the new one.
    const Row rows[] = {{0, 0.0f, 1.0f, 0.0f}, {1, 1.0f, 1.0f, -300.0f}, {2, 1.0f, 0.0f, -300.0f}, {0, 0.0f, 1.0f, 0.0f}};
    int previous = -1;
    for (const auto& row : rows) {
        panel->SelectBoss(row.index, false);
        // Two steps of 0.15 s make 0.3 s, enough for the 0.2 s fades to have finished before exact
        // alpha values are compared.
        Step(2, 0.15f);
        EXPECT_FLOAT_EQ(left->Alpha(), row.left) << row.index;
        EXPECT_FLOAT_EQ(right->Alpha(), row.right) << row.index;
        EXPECT_EQ(left->GetGameObject()->GetComponent<Platform::UI::TouchArea>()->Enabled(), row.left > 0.0f) << row.index;
        EXPECT_EQ(right->GetGameObject()->GetComponent<Platform::UI::TouchArea>()->Enabled(), row.right > 0.0f) << row.index;
        EXPECT_FLOAT_EQ(dots[static_cast<std::size_t>(row.index)]->Alpha(), 1.0f) << row.index;
        // The first row has no earlier slot, hence the -1, so there is no dot to look for.
        if (previous >= 0 && previous != row.index) {
            EXPECT_FLOAT_EQ(dots[static_cast<std::size_t>(previous)]->Alpha(), 0.0f) << row.index;
        }
        EXPECT_FLOAT_EQ(deleteButton->GetTransform().LocalPosition().y, row.deleteY) << row.index;
        previous = row.index;
    }
}

// The price is asked first and the rubies are checked on acceptance. With 99 rubies against a
// price of at least 100, the accepted popup is followed by the rubies popup instead of a request.
TEST_F(CharacterSelectionPanelTest, TooFewRubiesOpenTheShopAndSendNothing) {
    config->UnlockBossSlotBasePrice = 100;
    player.UnlockedBossSlots = 1;
    player.Bosses = {Boss(1, "A")};
    player.SetHardCurrency(99);
    auto* panel = MakePanel();
    panel->BuySlotButton();
    popups.Answer(true);
    EXPECT_EQ(popups.Top().Kind, "rubies");
    EXPECT_EQ(popups.Top().Text, "BuyBossSlotPopupValidationRuby");
    EXPECT_EQ(server.Calls.size(), 0u);
    EXPECT_FALSE(panel->RequestInFlight()) << "the player may try again";
}

// Presses at three moments: the first opens the question, the second meets the open popup and the
// third meets the request in flight. One popup and one server call must come of it. The call
// carries the boss's id, 2, and not its index, 1.
TEST_F(CharacterSelectionPanelTest, DeletingLeavesAnEmptySlotAtTheSameIndexAndSendsOnce) {
    player.UnlockedBossSlots = 3;
    player.Bosses = {Boss(1, "A"), Boss(2, "B"), Boss(3, "C")};
    player.Progression = {4, 5};
    auto* panel = MakePanel();
    panel->SelectBoss(1, false);
    panel->DeleteButton();
    panel->DeleteButton();
    ASSERT_EQ(popups.Open.size(), 1u);
    EXPECT_EQ(popups.Top().Title, "DeleteBossPopupTitle");
    popups.Answer(true);
    panel->DeleteButton();
    ASSERT_EQ(server.Count("remove_boss"), 1);
    EXPECT_EQ(server.Calls[0].BossId, 2);

    ASSERT_TRUE(server.AnswerLast());
    // The entry is emptied and not erased. Erasing would move boss 3 from index 2 to index 1 and
    // so into another slot.
    ASSERT_EQ(player.Bosses.size(), 3u);
    EXPECT_EQ(player.Bosses[1], nullptr);
    EXPECT_EQ(player.Bosses[2]->Id, 3);
    EXPECT_TRUE(player.Progression.empty()) << "cleared before the class-skill tutorial";
    EXPECT_EQ(panel->SelectedBoss, nullptr);
    EXPECT_EQ(panel->DeleteButtonY, -300.0f);
    EXPECT_EQ(panel->Infos.NameKey, "CharacterSelectionBaseEmptySlotBoss");
}

// Declining has to release the guard that blocks a second press, otherwise the button would stay
// dead for as long as the panel lives.
TEST_F(CharacterSelectionPanelTest, CancellingADeleteLetsTheNextPressAskAgain) {
    player.UnlockedBossSlots = 1;
    player.Bosses = {Boss(1, "A")};
    auto* panel = MakePanel();
    panel->SelectBoss(0, false);
    panel->DeleteButton();
    popups.Answer(false);
    EXPECT_TRUE(popups.Open.empty());
    panel->DeleteButton();
    EXPECT_EQ(popups.Open.size(), 1u);
    EXPECT_TRUE(server.Calls.empty());
}

// Unlike a bought slot, a deletion answered without its panel is not applied: AnswerLast returns
// false and the player's data stay untouched.
TEST_F(CharacterSelectionPanelTest, ADeleteAnsweredAfterThePanelIsGoneReachesNothing) {
    player.UnlockedBossSlots = 2;
    player.Bosses = {Boss(1, "A"), Boss(2, "B")};
    player.Progression = {4, 5};
    // A copy of the list, taken before the panel exists. Comparing the lists compares the boss
    // pointers, so a replaced or moved boss would show as well as an emptied slot.
    const auto before = player.Bosses;
    auto* panel = MakePanel();
    panel->SelectBoss(0, false);
    panel->DeleteButton();
    popups.Answer(true);
    ASSERT_EQ(server.Count("remove_boss"), 1);
    Platform::Object::Destroy(panel->GetGameObject());
    Step();
    EXPECT_FALSE(server.AnswerLast());
    // The list as it was: every boss in its slot, none emptied, the progression kept.
    EXPECT_EQ(player.Bosses, before);
    EXPECT_EQ(player.Progression, (std::vector<int>{4, 5}));
}

TEST_F(CharacterSelectionPanelTest, SelectPressedTwiceIsHandledOnceAndWaitsForTheTutorial) {
    player.UnlockedBossSlots = 1;
    player.Bosses = {Boss(1, "A")};
    bool tutorial = true;
    // The lambda refers to the local flag, so changing the flag later is seen the next time the
    // panel asks.
    UI::PopupHandler::TutorialRunning = [&tutorial] { return tutorial; };
    auto* panel = MakePanel();
    panel->SelectBoss(0, false);
    int selected = 0;
    auto count = [&selected] { ++selected; };
    // The event is given the callable's address, so the callable must be a named variable that
    // stays alive while the event can fire.
    panel->OnSelectBoss.Register(&count);
    panel->SelectButton();
    panel->SelectButton();
    Step(3);
    // The event has already fired while the tutorial is still running. What waits for the
    // tutorial's end is the pressed state, and that state is what swallows the second press.
    EXPECT_EQ(selected, 1);
    EXPECT_TRUE(panel->SelectPressed()) << "still waiting while the tutorial runs";
    tutorial = false;
    Step(2);
    EXPECT_FALSE(panel->SelectPressed());
}

TEST_F(CharacterSelectionPanelTest, OnlyABossAtItsRanksLevelCapShowsTheRankUpButton) {
    FillExperienceLevels(*config, 120);
    config->LevelCapByRank = {5900, 11900};
    struct Row {
        int rank;
        int level;
        bool shown;
        const char* icon;
    };
    // Rank 0 reaches its cap at level 60 and rank 1 at level 120, so 59 and 61 fall short. The
    // icon names the rank to be gained: a rank 0 boss shows Prestige-Rank-1.
    const Row rows[] = {{0, 60, true, "Prestige-Rank-1"}, {0, 59, false, ""}, {1, 120, true, "Prestige-Rank-2"}, {1, 61, false, ""}};
    player.UnlockedBossSlots = 2;
    player.Bosses = {Boss(1, "A"), Boss(2, "B")};
    auto* panel = MakePanel();
    int slot = 0;
    for (const auto& row : rows) {
        // Refers to the shared entry in the player's list, so rank and level are changed in place.
        // This happens before SelectBoss, which decides from them whether the button is shown.
        auto& boss = player.Bosses[static_cast<std::size_t>(slot)];
        boss->Rank = row.rank;
        boss->SetExperienceLevel(row.level);
        panel->SelectBoss(slot, false);
        // The button counts as shown once its opening has played.
        Step(30);
        EXPECT_EQ(!panel->RankUpButtonHide, row.shown) << "rank " << row.rank << " level " << row.level;
        if (row.shown) {
            EXPECT_EQ(panel->RankUpIcon, row.icon);
        }
        // Alternates between slots 0 and 1, so that each row moves the focus to another boss. As
        // shown and hidden rows alternate too, both the opening and the closing are played.
        slot = 1 - slot;
    }
}

// The rank-up button's parts: hidden from the panel's creation (its header, value and frame shrunk to
// nothing, no presses), the creation then switching its effect object on; shown for a boss at its
// cap, the parts grow back together
// after a short wait and only then does it take presses, play its effect and count as shown, with
// the next rank's badge on its icon; hidden again for another boss, it stops taking presses at once.
TEST_F(CharacterSelectionPanelTest, TheRankUpButtonsPartsGrowTogetherAndItTakesPressesOnlyOnceOpened) {
    FillExperienceLevels(*config, 120);
    config->LevelCapByRank = {5900, 11900};
    player.UnlockedBossSlots = 2;
    player.Bosses = {Boss(1, "A"), Boss(2, "B")};
    player.Bosses[0]->Rank = 1;
    player.Bosses[0]->SetExperienceLevel(120);
    player.Bosses[1]->SetExperienceLevel(10);
    auto* go = Platform::GameObject::Create("Selection");
    // Kept inactive while the parts are attached, so that the panel starts with all of them in
    // place once the object is switched on.
    go->SetActive(false);
    auto* panel = go->AddComponent<CharacterSelectionPanel>();
    auto part = [go](const char* name) {
        Platform::GameObject* made = Platform::GameObject::Create(name);
        made->GetTransform().SetParent(&go->GetTransform());
        return made;
    };
    Platform::GameObject* button = part("RankUpButton");
    button->AddComponent<Platform::UI::TouchArea>();
    panel->ButtonRankUp = button->AddComponent<UI::UIButtonEnhanced>();
    Platform::GameObject* header = part("Header");
    header->AddComponent<Platform::UI::Label>();
    panel->LabelHeaderRankUp = header->AddComponent<Localization::LabelGroup>();
    Platform::GameObject* value = part("Value");
    value->AddComponent<Platform::UI::Label>();
    panel->LabelValueRankUp = value->AddComponent<Localization::LabelGroup>();
    panel->ButtonFrame = part("Frame")->AddComponent<Platform::UI::Sprite>();
    panel->IconRankUp = part("Icon")->AddComponent<Platform::UI::Sprite>();
    panel->ButtonGFX = part("GFX");
    go->SetActive(true);
    Step(30);
    // Reads the scales anew on each call, in the order header, value, frame. The icon and the
    // effect object are not part of it.
    const auto scales = [&] {
        return std::vector<float>{header->GetTransform().LocalScale().x, value->GetTransform().LocalScale().x,
                                  panel->ButtonFrame->GetGameObject()->GetTransform().LocalScale().x};
    };
    EXPECT_TRUE(panel->RankUpButtonHide);
    EXPECT_FALSE(panel->ButtonRankUp->IsActive());
    EXPECT_TRUE(panel->ButtonGFX->ActiveSelf()) << "the creation's last step";
    EXPECT_EQ(scales(), std::vector<float>(3, 0.0f));

    panel->SelectBoss(0, false);
    // Right after the selection the icon is already set, but the button is still hidden and takes
    // no presses, because the parts have had no time to grow.
    EXPECT_TRUE(panel->RankUpButtonHide) << "not yet opened";
    EXPECT_FALSE(panel->ButtonRankUp->IsActive());
    EXPECT_EQ(panel->IconRankUp->SpriteName, "Prestige-Rank-2");
    Step(30);
    EXPECT_EQ(scales(), std::vector<float>(3, 1.0f));
    EXPECT_FALSE(panel->RankUpButtonHide);
    EXPECT_TRUE(panel->ButtonRankUp->IsActive());
    EXPECT_TRUE(panel->ButtonGFX->ActiveSelf());

    // Closing runs the other way round: the flag, the presses and the effect object change at
    // once, while the parts are still at full size and shrink over the following steps.
    panel->SelectBoss(1, false);
    EXPECT_TRUE(panel->RankUpButtonHide);
    EXPECT_FALSE(panel->ButtonRankUp->IsActive()) << "no press while it shrinks";
    EXPECT_FALSE(panel->ButtonGFX->ActiveSelf());
    EXPECT_EQ(scales()[0], 1.0f) << "still seen until its closing has played";
    Step(30);
    EXPECT_EQ(scales(), std::vector<float>(3, 0.0f));
}

}  // namespace
}  // namespace LairTests
