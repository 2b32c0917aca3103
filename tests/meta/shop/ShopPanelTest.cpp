// The shop screen's tabs: the tab it opens on and reopens on, switches and what refuses them, the
// gated buttons, and the faults around tabs that finish at once, missing tabs and closing mid-switch.

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "core/registry/ScopedSlot.h"
#include "meta/shop/ShopNavigationButton.h"
#include "meta/shop/ShopPanel.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "support/EngineFixture.h"
#include "ui/ITutorialProgress.h"
#include "ui/UIPassiveButtonEnhanced.h"

namespace {

using Corvane::Shop::ShopPanel;
using Corvane::UI::BasePanel;
using Corvane::UI::CVUIPanelType;
using Corvane::UI::UIPassiveButtonEnhanced;
using Platform::GameObject;

// Answers "played" only for the shop tutorial, so code that asks about a different tutorial type
// gets false.
class ShopTutorial : public Corvane::UI::ITutorialProgress {
public:
    // True by default, which leaves the gated buttons usable; a test that wants them gated clears
    // it before Build.
    bool Played = true;
    bool HasBeenPlayed(int type) override { return type == ShopPanel::ShopTutorialType && Played; }
    bool HasBeenPlayedMultiplayer(int) override { return false; }
};

// A tab without animation: it finishes within its own open or close call.
class InstantTab : public BasePanel {
public:
    void StartOpeningPanel() override { FinishOpeningPanel(); }
    void StartClosingPanel() override { FinishClosingPanel(); }
};

// The shop with five tabs (rubies, potions, schematics, artifacts, minerals) and their buttons.
// The tabs stand outside the screen's object, as a scene may place them.
class ShopPanelTest : public TestSupport::EngineFixture {
protected:
    // The position here is the tab index used throughout: Build gives tab i, its button and its
    // navigation target Types[i], so 1 means potions and 4 minerals.
    static constexpr CVUIPanelType Types[] = {CVUIPanelType::ShopRubies, CVUIPanelType::ShopPotions,
                                              CVUIPanelType::ShopSchematics, CVUIPanelType::ShopArtifacts,
                                              CVUIPanelType::ShopMinerals};

    void SetUp() override {
        EngineFixture::SetUp();
        // This value is static and closing a screen rewrites it, so without the reset a test could
        // open on the tab an earlier one closed on.
        ShopPanel::InitialWindowType = CVUIPanelType::ShopRubies;
        tutorialSlot.emplace(Corvane::UI::ITutorialProgress::Current, &tutorial);
    }
    void TearDown() override {
        tutorialSlot.reset();
        EngineFixture::TearDown();
    }

    // instantTab is the index of the tab to make an InstantTab; the default -1 matches none. Each
    // call appends to tabs and buttons, so a test that builds twice must clear them first or its
    // indices keep pointing at the first shop.
    ShopPanel* Build(int instantTab = -1) {
        GameObject* root = GameObject::Create("Shop");
        // Kept inactive while it is assembled, so the screen comes alive at SetActive(true) with
        // its lists filled and its listener registered.
        root->SetActive(false);
        shop = root->AddComponent<ShopPanel>();
        for (int i = 0; i < 5; ++i) {
            GameObject* tab = GameObject::Create("Tab");
            tab->SetActive(false);
            BasePanel* panel = i == instantTab ? tab->AddComponent<InstantTab>() : tab->AddComponent<BasePanel>();
            tabs.push_back(panel);
            // SubPanels and SubPanelTypes run in parallel: a tab pushed without its type would
            // shift the types of those after it.
            shop->SubPanels.emplace_back(panel);
            shop->SubPanelTypes.push_back(Types[i]);
            GameObject* button = GameObject::Create("Button");
            // Only the buttons hang under the root; the tabs get no parent, which lets them
            // survive when the root is destroyed.
            button->GetTransform().SetParent(&root->GetTransform());
            buttons.push_back(button->AddComponent<UIPassiveButtonEnhanced>());
            button->AddComponent<Corvane::Shop::ShopNavigationButton>()->PanelType = Types[i];
            shop->NavButtons.emplace_back(buttons.back());
        }
        // Registered by address, so the listener is a fixture member and not a local of Build.
        shop->OnOpenPanel.Register(&heard);
        root->SetActive(true);
        return shop;
    }
    void Settle() { Step(6); }
    bool Shown(int tab) const { return tabs[static_cast<std::size_t>(tab)]->GetGameObject()->ActiveSelf(); }

    struct Heard {
        ShopPanelTest* test;
        void operator()(CVUIPanelType type) const {
            test->events.push_back(type);
            // Sampled inside the event, because once the switch has settled the potions tab is
            // shown whichever came first.
            test->potionsShownAtEvent = test->Shown(1);
        }
    };

    ShopTutorial tutorial;
    std::optional<Corvane::Util::ScopedSlot<Corvane::UI::ITutorialProgress*>> tutorialSlot;
    ShopPanel* shop = nullptr;
    std::vector<BasePanel*> tabs;
    std::vector<UIPassiveButtonEnhanced*> buttons;
    std::vector<CVUIPanelType> events;
    bool potionsShownAtEvent = false;
    Heard heard{this};
};

// A dynamic shop event's panel is a copy of a template: it must open its own tabs, with its own
// buttons, and leave the dormant template's alone.
TEST_F(ShopPanelTest, ACopiedScreenOpensItsOwnTabsNotItsTemplates) {
    GameObject* root = GameObject::Create("EventShop");
    root->SetActive(false);
    auto* original = root->AddComponent<ShopPanel>();
    GameObject* tab = GameObject::Create("EventTab");
    // Unlike in Build, the tab sits under the root, so copying the root copies the tab too.
    tab->GetTransform().SetParent(&root->GetTransform());
    tab->SetActive(false);
    original->SubPanels.emplace_back(tab->AddComponent<BasePanel>());
    original->SubPanelTypes.push_back(CVUIPanelType::ShopRubies);
    GameObject* button = GameObject::Create("EventButton");
    button->GetTransform().SetParent(&root->GetTransform());
    original->NavButtons.emplace_back(button->AddComponent<UIPassiveButtonEnhanced>());

    GameObject* copyRoot = Platform::Object::Instantiate(root, nullptr);
    ASSERT_NE(copyRoot, nullptr);
    auto* copy = copyRoot->GetComponent<ShopPanel>();
    ASSERT_NE(copy->SubPanels.front().Get(), nullptr);
    // The copied references must point into the copy: one still aimed at the template's tab would
    // show root as its parent here.
    EXPECT_EQ(copy->SubPanels.front()->GetGameObject()->GetTransform().Parent(), &copyRoot->GetTransform());
    EXPECT_EQ(copy->NavButtons.front()->GetGameObject()->GetTransform().Parent(), &copyRoot->GetTransform());
    copyRoot->SetActive(true);
    copy->OpenPanel();
    Settle();
    EXPECT_TRUE(copy->SubPanels.front()->GetGameObject()->ActiveSelf()) << "the copy's own tab opened";
    EXPECT_FALSE(tab->ActiveSelf()) << "the template's tab stays dormant";
}

TEST_F(ShopPanelTest, TheScreenOpensOnRubiesAndReopensOnTheTabItClosedOn) {
    Build();
    shop->OpenPanel();
    EXPECT_TRUE(shop->IsAnimating()) << "the screen waits for its first tab";
    Settle();
    EXPECT_FALSE(shop->IsAnimating());
    EXPECT_EQ(shop->CurrentSubPanel(), 0);
    EXPECT_TRUE(Shown(0));
    EXPECT_TRUE(buttons[0]->IsSelected());

    // No step runs between the click and the two checks after it, so the event has to be raised
    // within the click itself.
    buttons[1]->OnClick();
    EXPECT_EQ(events, (std::vector<CVUIPanelType>{CVUIPanelType::ShopPotions}));
    EXPECT_FALSE(potionsShownAtEvent) << "the event comes before the new tab opens";
    Settle();
    EXPECT_EQ(shop->CurrentSubPanel(), 1);
    EXPECT_FALSE(Shown(0));
    EXPECT_TRUE(Shown(1));
    EXPECT_TRUE(buttons[1]->IsSelected());
    EXPECT_FALSE(buttons[0]->IsSelected());

    shop->ClosePanel();
    Settle();
    // Closing stores the current tab's type in the static, which the next OpenPanel starts from.
    EXPECT_EQ(ShopPanel::InitialWindowType, CVUIPanelType::ShopPotions);
    shop->OpenPanel();
    Settle();
    EXPECT_EQ(shop->CurrentSubPanel(), 1);
    EXPECT_TRUE(Shown(1));
    EXPECT_EQ(events.size(), 1u) << "reopening is no switch";
}

TEST_F(ShopPanelTest, SwitchesAreRefusedWhileAnimatingLockedOrOnTheCurrentTab) {
    Build();
    shop->OpenPanel();
    Settle();
    shop->OpenSubPanel(CVUIPanelType::ShopRubies);
    shop->OpenSubPanel(CVUIPanelType::ShopOffers);
    shop->LockTransitions = true;
    shop->OpenSubPanel(CVUIPanelType::ShopPotions);
    EXPECT_TRUE(events.empty()) << "the current tab, a tab the scene lacks, a locked screen";
    shop->LockTransitions = false;

    // The second request falls in the same frame as the first and the third comes one step later.
    // Both are dropped and not queued, so minerals stays hidden after settling.
    shop->OpenSubPanel(CVUIPanelType::ShopPotions);
    shop->OpenSubPanel(CVUIPanelType::ShopMinerals);
    Step(1);
    shop->OpenSubPanel(CVUIPanelType::ShopMinerals);
    Settle();
    EXPECT_EQ(events, (std::vector<CVUIPanelType>{CVUIPanelType::ShopPotions})) << "one switch at a time";
    EXPECT_EQ(shop->CurrentSubPanel(), 1);
    EXPECT_FALSE(Shown(4));
}

TEST_F(ShopPanelTest, ButtonsTwoAndFourWaitForTheShopTutorialAndThreeIsOff) {
    for (const bool played : {false, true}) {
        // Set before Build, as the buttons' state is checked straight after it with no step
        // between.
        tutorial.Played = played;
        buttons.clear();
        tabs.clear();
        Build();
        for (int i = 0; i < 5; ++i) {
            // Button 3 is off in both passes. Not played leaves 0 and 1 active; played leaves 0,
            // 1, 2 and 4.
            const bool off = i == 3 || (!played && (i == 2 || i == 4));
            EXPECT_EQ(buttons[static_cast<std::size_t>(i)]->IsActive(), !off) << "button " << i << (played ? ", played" : ", not played");
        }
    }
}

TEST_F(ShopPanelTest, ATabThatFinishesWithinItsCallStillLetsTheScreenFinish) {
    // The rubies tab finishes opening and closing inside its own call; heard only after the call,
    // the screen would wait on it for good.
    Build(0);
    shop->OpenPanel();
    Settle();
    EXPECT_FALSE(shop->IsAnimating());
    // The opening above covered the instant open; this switch makes the same tab close instantly,
    // and potions must still follow.
    shop->OpenSubPanel(CVUIPanelType::ShopPotions);
    Settle();
    EXPECT_FALSE(shop->IsAnimating());
    EXPECT_EQ(shop->CurrentSubPanel(), 1);
    EXPECT_FALSE(Shown(0));
}

TEST_F(ShopPanelTest, ATabTheSceneLacksOpensRubiesAndClosingWithoutATabRemembersRubies) {
    Build();
    ShopPanel::InitialWindowType = CVUIPanelType::ShopOffers;
    shop->ClosePanel();
    Settle();
    EXPECT_EQ(ShopPanel::InitialWindowType, CVUIPanelType::ShopRubies) << "closed before any tab was shown";
    EXPECT_FALSE(shop->IsAnimating());

    // Set again because the close above has just replaced it with rubies.
    ShopPanel::InitialWindowType = CVUIPanelType::ShopOffers;
    shop->OpenPanel();
    Settle();
    EXPECT_EQ(shop->CurrentSubPanel(), 0);
    EXPECT_TRUE(Shown(0));
    EXPECT_FALSE(shop->IsAnimating());
}

TEST_F(ShopPanelTest, ClosingMidSwitchCancelsThePendingTab) {
    Build();
    shop->OpenPanel();
    Settle();
    shop->OpenSubPanel(CVUIPanelType::ShopPotions);
    // Closed in the same frame as the switch, when potions is requested but not yet open. Rubies
    // is therefore the tab remembered, and the reopening below lands on index 0.
    shop->ClosePanel();
    Settle();
    EXPECT_FALSE(Shown(1)) << "the closing screen opens no tab";
    EXPECT_FALSE(shop->IsAnimating());
    EXPECT_EQ(ShopPanel::InitialWindowType, CVUIPanelType::ShopRubies);
    shop->OpenPanel();
    Settle();
    EXPECT_EQ(shop->CurrentSubPanel(), 0);
    EXPECT_TRUE(Shown(0));
}

TEST_F(ShopPanelTest, ATabThatOutlivesTheScreenNeverCallsIntoIt) {
    Build();
    shop->OpenPanel();
    Settle();
    // The screen goes mid-switch, listening to its tabs; they finish after it is gone, and one
    // that reached it would be a use after free under the address sanitizer.
    shop->OpenSubPanel(CVUIPanelType::ShopPotions);
    Platform::Object::Destroy(shop->GetGameObject());
    Settle();
    EXPECT_EQ(ShopPanel::Instance(), nullptr);
    // Takes the surviving tab through a full open and close, so that it finishes both with no
    // screen left to hear it.
    tabs[1]->GetGameObject()->SetActive(true);
    tabs[1]->OpenPanel();
    tabs[1]->ClosePanel();
    Settle();
    EXPECT_FALSE(tabs[1]->IsAnimating());
}

}  // namespace
