// The offers tab of the shop and the lair's offer icon: tiles made once and reused, the selection,
// the large view, the countdowns on the views they fill and the pictures that arrive later.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/localization/LocalizationUtil.h"
#include "core/registry/ScopedSlot.h"
#include "meta/offers/OfferFixture.h"
#include "meta/offers/OfferGUIUtil.h"
#include "meta/offers/OfferLairIconReferences.h"
#include "meta/offers/OfferMenuItem.h"
#include "meta/offers/OfferPanel.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tweens.h"
#include "ui/ITutorialProgress.h"

namespace {

using Corvane::Offer::GUI::OfferGUIUtil;
using Corvane::Offer::GUI::OfferLairIconReferences;
using Corvane::Offer::GUI::OfferMenuItem;
using Corvane::Offer::GUI::OfferPanel;
using Platform::GameObject;

// Creates a named object and hangs it under `parent` at once, so the parts built in this file
// belong to one tree and go with it when their root is destroyed.
GameObject* OfferChild(GameObject* parent, const char* name) {
    GameObject* go = GameObject::Create(name);
    go->GetTransform().SetParent(&parent->GetTransform());
    return go;
}

// Adds the wanted component to a fresh child of its own, so hiding one part, such as a timer
// label, leaves its siblings as they were.
template <class T>
T* ChildWith(GameObject* parent, const char* name) {
    return OfferChild(parent, name)->AddComponent<T>();
}

// Answers no to whatever is asked, `ShopUnlocked` above all. The lair icon test puts it in the
// progress slot for a moment to see the icon hide although offers are on sale.
class LockedShop final : public Corvane::UI::ITutorialProgress {
public:
    bool HasBeenPlayed(int) override { return false; }
    bool HasBeenPlayedMultiplayer(int) override { return false; }
    bool ShopUnlocked() override { return false; }
};

// The offers tab as a scene lays it out, with pictures held until the test lets them arrive.
class OfferScreensTest : public TestSupport::OfferFixture {
protected:
    void SetUp() override {
        OfferFixture::SetUp();
        // The keys match what `Offer()` writes into an offer: id 2 gets the title key "Offer2",
        // which reads "Second" here. "NONE" and "No offers" are what the price label shows after
        // closing and with nothing on sale.
        auto texts = std::make_shared<Corvane::Localization::LocalizationManager>();
        texts->Data = {{"OfferDiscountLabel", "Save {0}"}, {"NoOffersLabel", "No offers"}, {"GenericNoneUpper", "NONE"},
                       {"OfferTimer", "{0}"}, {"Offer1", "First"}, {"Offer2", "Second"}, {"Offer3", "Third"}};
        Corvane::Localization::LocalizationUtil::Main = texts;
        // Stands in for the loading of pictures: a request is noted and its callback kept, and
        // nothing is delivered before `Arrive` is called. The lambda holds `this`, so `TearDown`
        // has to take it out before the fixture goes.
        OfferGUIUtil::LoadPicture = [this](const std::string& bundle, const std::string& asset, std::function<void(const std::string&)> loaded) {
            asked.push_back(bundle + "/" + asset);
            pictures.emplace_back(asset, std::move(loaded));
        };

        GameObject* tab = GameObject::Create("OffersTab");
        // The tab stays inactive while its references are filled in and is switched on as the last
        // step of the set-up, so the panel is never active with half of its views missing.
        tab->SetActive(false);
        panel = tab->AddComponent<OfferPanel>();
        auto& main = panel->References.MainPanelReferences;
        main.OfferContentHolder = OfferChild(tab, "Content");
        main.NoOfferElementsHolder = OfferChild(tab, "NoOffers");
        main.Texture = ChildWith<Platform::UI::Texture>(tab, "MainTexture");
        main.PriceLabel = ChildWith<Platform::UI::Label>(tab, "Price");
        main.TitleLabel = ChildWith<Platform::UI::Label>(tab, "Title");
        main.TimerLabel = ChildWith<Platform::UI::Label>(tab, "Timer");
        main.DiscountLabel = ChildWith<Platform::UI::Label>(tab, "Discount");
        main.RewardIconsParent = OfferChild(tab, "Rewards");
        main.RewardScrollView = ChildWith<Platform::UI::ScrollView>(tab, "RewardScroll");
        auto& menu = panel->References.MenuItemsReference;
        menu.OffersScrollView = ChildWith<Platform::UI::ScrollView>(tab, "MenuScroll");
        menu.OffersGrid = ChildWith<Platform::UI::Grid>(tab, "Grid");
        GameObject* templates = OfferChild(tab, "Templates");
        // The inactive holder keeps the template tile off the screen, while the tile's own active
        // flag is left on. `ShownTileIds` reads that own flag, on the tiles the panel lists.
        templates->SetActive(false);
        GameObject* tile = OfferChild(templates, "Tile");
        auto* item = tile->AddComponent<OfferMenuItem>();
        item->TitleLabel = ChildWith<Platform::UI::Label>(tile, "Title");
        item->MainTexture = ChildWith<Platform::UI::Texture>(tile, "Picture");
        item->SelectionBorderSprite = ChildWith<Platform::UI::Sprite>(tile, "Border");
        item->TimerLabel = ChildWith<Platform::UI::Label>(tile, "Timer");
        item->DiscountLabel = ChildWith<Platform::UI::Label>(tile, "Discount");
        menu.OfferMenuItemTemplate = item;
        tab->SetActive(true);
    }
    // The static hook, the pre-selection and the texts outlive a test, so they are cleared here or
    // the next test would start with them. The scene and its tweens go before the base fixture
    // takes down what it set up.
    void TearDown() override {
        OfferGUIUtil::LoadPicture = nullptr;
        OfferGUIUtil::preSelectedOffer = nullptr;
        Corvane::Localization::LocalizationUtil::Main.reset();
        Platform::Engine::Reset();
        Platform::Tweening::Tweens::Release();
        OfferFixture::TearDown();
    }

    // Makes an offer whose texts and pictures can be told from its id. A positive `hoursLeft`
    // gives a window ending that many hours after the fixture's clock; zero gives a permanent
    // offer. The discount is a fraction, so 0.25 stands for 25%.
    std::shared_ptr<POCO::Offer::OfferConfig> Offer(int id, int hoursLeft, float discount = 0.0f) {
        auto offer = hoursLeft > 0 ? Timed(id, clock->Now.AddHours(hoursLeft)) : Add(id, Type::Permanent, 0);
        offer->TitleNameKey = "Offer" + std::to_string(id);
        offer->MenuItemTexturePath = "Tile" + std::to_string(id);
        offer->MainTexturePath = "Main" + std::to_string(id);
        offer->LairIconTexturePath = "Icon" + std::to_string(id);
        offer->DiscountPercentage = discount;
        return offer;
    }
    // Lists the tiles in the panel's own order, hidden ones included, so index 0 is the first
    // place in the menu and the size tells how many tiles were made.
    std::vector<OfferMenuItem*> Tiles() const {
        std::vector<OfferMenuItem*> tiles;
        for (const auto& ref : panel->References.AllMenuItems) tiles.push_back(ref.Get());
        return tiles;
    }
    // Gives the ids in menu order and skips hidden tiles, because a tile kept for reuse stays in
    // the panel's list after its offer has gone.
    std::vector<int> ShownTileIds() const {
        std::vector<int> ids;
        for (OfferMenuItem* tile : Tiles()) {
            if (tile != nullptr && tile->GetGameObject()->ActiveSelf()) ids.push_back(tile->OfferConfig->Id);
        }
        return ids;
    }
    // Zero means that nothing is selected, which works because the offers of these tests have ids
    // from 1 up.
    int Selected() const {
        const auto& selected = panel->References.SelectedOfferConfig;
        return selected ? selected->Id : 0;
    }
    // The held picture asked for `asset` arrives as present.
    void Arrive(const std::string& asset, bool present = true) {
        // Requests are searched from the oldest, so when the same picture was asked for twice the
        // earlier request is answered first and the latest one stays held.
        for (auto it = pictures.begin(); it != pictures.end(); ++it) {
            if (it->first != asset) continue;
            // The callback is taken out and its entry erased before it runs: a callback that asks
            // for another picture adds to `pictures`, which could invalidate the iterator.
            auto loaded = std::move(it->second);
            pictures.erase(it);
            loaded(present ? asset : std::string());
            return;
        }
        ADD_FAILURE() << "no picture " << asset << " was asked";
    }

    OfferPanel* panel = nullptr;
    // Full paths in the order they were asked for. Entries stay after the picture has arrived, so
    // `asked.back()` is the latest request.
    std::vector<std::string> asked;
    // Requests still waiting, oldest first, keyed by the asset name without its bundle, which is
    // the name `Arrive` takes.
    std::vector<std::pair<std::string, std::function<void(const std::string&)>>> pictures;
};

TEST_F(OfferScreensTest, OpeningSelectsTheOfferEndingFirstOrThePreSelectedOne) {
    Offer(1, 5);
    auto second = Offer(2, 1);
    Offer(3, 3);
    panel->StartOpeningPanel();
    // The windows end in 5, 1 and 3 hours, so sorting by the end puts offer 2 first, then 3, then
    // 1, whatever the order they were added in.
    EXPECT_EQ(ShownTileIds(), (std::vector<int>{2, 3, 1}));
    EXPECT_EQ(Selected(), 2) << "the one that ends first";
    EXPECT_TRUE(panel->References.MainPanelReferences.OfferContentHolder->ActiveSelf());
    EXPECT_FALSE(panel->References.MainPanelReferences.NoOfferElementsHolder->ActiveSelf());
    EXPECT_EQ(panel->References.MainPanelReferences.TitleLabel->Text(), "Second");
    panel->FinishClosingPanel();
    EXPECT_EQ(Selected(), 0);
    EXPECT_EQ(panel->References.MainPanelReferences.PriceLabel->Text(), "NONE");
    EXPECT_EQ(ShownTileIds(), std::vector<int>{}) << "closing hides every tile";

    // Index 2 is the third offer added, id 3. It is second in the menu, so selecting it shows that
    // the pre-selection goes before the sorting.
    OfferGUIUtil::preSelectedOffer = catalogue->Offers[2];
    panel->StartOpeningPanel();
    EXPECT_EQ(Selected(), 3);
    EXPECT_EQ(OfferGUIUtil::preSelectedOffer, nullptr) << "used once";
    panel->FinishClosingPanel();
}

// A pre-selected offer that is no longer on sale has no tile: the first offer is selected, and the
// pre-selection is spent.
TEST_F(OfferScreensTest, AnUnlistedPreSelectedOfferSelectsTheFirst) {
    Offer(1, 5);
    Offer(2, 1);
    // The window ended five seconds before the fixture's clock, so the offer is real but gets no
    // tile.
    auto gone = Timed(9, clock->Now.AddSeconds(-5));
    OfferGUIUtil::preSelectedOffer = gone;
    panel->StartOpeningPanel();
    EXPECT_EQ(Selected(), 2);
    EXPECT_EQ(OfferGUIUtil::preSelectedOffer, nullptr);
    panel->FinishClosingPanel();
}

TEST_F(OfferScreensTest, TilesAreMadeOnceAndReusedAsTheSetShrinksAndGrows) {
    // Offer n ends in n hours, so the menu order is the id order: 1, 2, 3, 4, 5.
    for (int id = 1; id <= 5; ++id) Offer(id, id);
    panel->StartOpeningPanel();
    ASSERT_EQ(Tiles().size(), 5u);
    const std::vector<OfferMenuItem*> made = Tiles();
    // Three offers go: the set changes while the tab is open and the menu is filled again.
    handler->Player->OfferData->OffersBought = std::vector<std::int32_t>{1, 2, 3};
    // The test writes the bought offers straight into the player's data, which tells nobody, so
    // the event is raised by hand to have the open tab fill its menu again.
    Corvane::Offer::OfferClientUtil::OnOffersChanged.Call();
    EXPECT_EQ(Tiles().size(), 5u) << "the array never shrinks";
    EXPECT_EQ(ShownTileIds(), (std::vector<int>{4, 5}));
    EXPECT_EQ(Selected(), 4) << "the first offer is selected again";
    handler->Player->OfferData->OffersBought = std::vector<std::int32_t>{1};
    Corvane::Offer::OfferClientUtil::OnOffersChanged.Call();
    // Comparing the pointers, not just the count, shows that the same five tiles are still in
    // their places. Four are in use and the fifth is hidden.
    EXPECT_EQ(Tiles(), made) << "no new tile for four offers";
    EXPECT_EQ(ShownTileIds(), (std::vector<int>{2, 3, 4, 5}));
    panel->FinishClosingPanel();
    // Closed: the changes no longer reach the tab.
    handler->Player->OfferData->OffersBought.reset();
    // With the bought list gone five offers are on sale again, so a tab that still listened would
    // show its tiles.
    Corvane::Offer::OfferClientUtil::OnOffersChanged.Call();
    EXPECT_EQ(ShownTileIds(), std::vector<int>{});
}

TEST_F(OfferScreensTest, TheSelectedTileIsHighlightedAndTheOthersFade) {
    Offer(1, 1);
    Offer(2, 2);
    panel->StartOpeningPanel();
    // The border fades over time, so the tween gets forty steps to reach its end before the alpha
    // is compared.
    Step(40);
    EXPECT_FLOAT_EQ(Tiles()[0]->SelectionBorderSprite->Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(Tiles()[1]->SelectionBorderSprite->Alpha(), 0.0f);
    Tiles()[1]->OnClick();
    EXPECT_EQ(Selected(), 2);
    EXPECT_EQ(panel->References.MainPanelReferences.TitleLabel->Text(), "Second");
    Step(40);
    EXPECT_FLOAT_EQ(Tiles()[0]->SelectionBorderSprite->Alpha(), 0.0f);
    EXPECT_FLOAT_EQ(Tiles()[1]->SelectionBorderSprite->Alpha(), 1.0f);
    panel->FinishClosingPanel();
}

TEST_F(OfferScreensTest, NoOffersShowsTheEmptyView) {
    panel->StartOpeningPanel();
    const auto& main = panel->References.MainPanelReferences;
    // The empty view has no label of its own for this text: the price label carries it.
    EXPECT_EQ(main.PriceLabel->Text(), "No offers");
    EXPECT_FALSE(main.OfferContentHolder->ActiveSelf());
    EXPECT_TRUE(main.NoOfferElementsHolder->ActiveSelf());
    EXPECT_EQ(Selected(), 0);
    EXPECT_TRUE(Tiles().empty());
    panel->FinishClosingPanel();
}

TEST_F(OfferScreensTest, DiscountsAndCountdownsOfAView) {
    // The fraction becomes a percentage with decimals just where they are needed: 0.25 gives 25,
    // 0.125 gives 12.5. 0.3f is not exact in binary, yet has to read 30.
    const struct {
        float discount;
        const char* text;
    } rows[] = {{0.25f, "Save 25%"}, {0.3f, "Save 30%"}, {0.0f, "Save 0%"}, {0.125f, "Save 12.5%"}};
    for (const auto& row : rows) EXPECT_EQ(OfferGUIUtil::DiscountText(row.discount), row.text) << row.discount;

    Offer(1, 0, 0.5f);  // permanent: no countdown
    Offer(2, 1, 0.25f);
    panel->StartOpeningPanel();
    Step(2);
    // The offer with a window is listed ahead of the permanent one, although it was added second.
    OfferMenuItem* timed = Tiles()[0];
    OfferMenuItem* permanent = Tiles()[1];
    EXPECT_EQ(timed->OfferConfig->Id, 2);
    EXPECT_EQ(timed->DiscountLabel->Text(), "Save 25%");
    EXPECT_TRUE(timed->TimerLabel->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(timed->TimerLabel->Text().empty()) << "the countdown writes its label";
    EXPECT_FALSE(permanent->TimerLabel->GetGameObject()->ActiveSelf()) << "an offer without a window shows no countdown";
    panel->FinishClosingPanel();
}

// The pictures come from "sprites/offers"; a missing one shows plain white, and one that arrives
// after its tile was filled again for another offer is dropped.
TEST_F(OfferScreensTest, PicturesArriveOnTheViewStillShowingTheirOffer) {
    Offer(1, 1);
    Offer(2, 2);
    panel->StartOpeningPanel();
    EXPECT_NE(std::find(asked.begin(), asked.end(), "sprites/offers/Tile1"), asked.end());
    OfferMenuItem* first = Tiles()[0];
    // The main picture is reported as not found, so the large view falls back to "white".
    Arrive("Main1", false);
    EXPECT_EQ(panel->References.MainPanelReferences.Texture->TextureName, "white");
    // The first offer goes before its tile picture came: the tile now shows the second offer.
    handler->Player->OfferData->OffersBought = std::vector<std::int32_t>{1};
    Corvane::Offer::OfferClientUtil::OnOffersChanged.Call();
    ASSERT_EQ(first->OfferConfig->Id, 2);
    // Pictures asked for the tile meanwhile: the latest one wins, earlier ones are dropped.
    while (std::count_if(pictures.begin(), pictures.end(), [](const auto& p) { return p.first == "Tile2"; }) > 1) Arrive("Tile2");
    // One request for "Tile2" is still held, so the tile is waiting for that picture when the one
    // for its former offer comes in.
    Arrive("Tile1");
    EXPECT_NE(first->MainTexture->TextureName, "Tile1") << "the late picture of the first offer is dropped";
    Arrive("Tile2");
    EXPECT_EQ(first->MainTexture->TextureName, "Tile2");
    panel->FinishClosingPanel();
}

// Countdowns run on the views they fill and pictures hold their views weakly: a tab destroyed with
// its countdowns running and its pictures in flight is reached by neither.
TEST_F(OfferScreensTest, ATabGoneWithItsCountdownsAndPicturesInFlightIsNotReached) {
    Offer(1, 1);
    Offer(2, 2);
    panel->StartOpeningPanel();
    Step(2);
    Platform::Object::Destroy(panel->GetGameObject());
    Step(2);
    EXPECT_EQ(OfferGUIUtil::References(), nullptr) << "the gone tab is no longer filled";
    while (!pictures.empty()) Arrive(pictures.front().first);
    // Two hundred steps of 0.1 are 20 seconds, enough for a countdown left running to tick and
    // touch the destroyed views.
    Step(200, 0.1f);
    // The tab was destroyed without being closed, so this also checks that its listener does not
    // run on the gone panel. Getting through the call is the whole check.
    Corvane::Offer::OfferClientUtil::OnOffersChanged.Call();
}

TEST_F(OfferScreensTest, TheLairIconShowsTheOfferEndingFirstAndTheCount) {
    GameObject* screen = GameObject::Create("LairHome");
    OfferLairIconReferences icon;
    icon.Parent = OfferChild(screen, "OfferIcon");
    icon.OfferTexture = ChildWith<Platform::UI::Texture>(icon.Parent.Get(), "Picture");
    icon.NameLabel = ChildWith<Platform::UI::Label>(icon.Parent.Get(), "Name");
    icon.TimerLabel = ChildWith<Platform::UI::Label>(icon.Parent.Get(), "Timer");
    icon.AvailableOffersCountLabel = ChildWith<Platform::UI::Label>(icon.Parent.Get(), "Count");
    // The countdown runs on the screen's widget and not on the icon's own object, which is the one
    // that gets hidden.
    icon.CountdownHost = screen->AddComponent<Platform::UI::Widget>();

    OfferGUIUtil::UpdateOfferLairIcon(icon);
    EXPECT_FALSE(icon.Parent->ActiveSelf()) << "no offer";
    Offer(1, 5);
    Offer(2, 1);
    // Zero hours makes this offer permanent: it counts towards the 3 but has no end, so offer 2
    // with its one hour is still the one shown.
    Offer(3, 0);
    OfferGUIUtil::UpdateOfferLairIcon(icon);
    EXPECT_TRUE(icon.Parent->ActiveSelf());
    EXPECT_EQ(icon.NameLabel->Text(), "Second");
    EXPECT_EQ(icon.AvailableOffersCountLabel->Text(), "3");
    EXPECT_EQ(asked.back(), "sprites/offers/Icon2");
    Step(2);
    EXPECT_FALSE(icon.TimerLabel->Text().empty());

    LockedShop locked;
    // The slot holds the locked shop until `Restore` puts the former value back. Without that call
    // the next update would hide the icon again and start no countdown to destroy.
    Corvane::Util::ScopedSlot tutorialSlot(Corvane::UI::ITutorialProgress::Current, &locked);
    OfferGUIUtil::UpdateOfferLairIcon(icon);
    EXPECT_FALSE(icon.Parent->ActiveSelf()) << "hidden while the shop is locked";
    tutorialSlot.Restore();

    // The screen goes with its countdown running and its picture in flight.
    OfferGUIUtil::UpdateOfferLairIcon(icon);
    Platform::Object::Destroy(screen);
    Step(2);
    while (!pictures.empty()) Arrive(pictures.front().first);
    Step(200, 0.1f);
}

}  // namespace
