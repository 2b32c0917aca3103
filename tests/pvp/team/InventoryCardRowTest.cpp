// The inventory's card row: which items the fixed cards show as the row scrolls (the offset, the
// rotating cycles, each card keeping its item and kind renderer), the jump button's ramp, and the
// scroll view's gestures, momentum dampening and slides.

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "platform/device/DeviceInfo.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tweens.h"
#include "pvp/match/MultiplayerUtils.h"
#include "pvp/team/InventoryScreenFixture.h"
#include "pvp/team/inventory/CustomScrollView.h"
#include "pvp/team/inventory/EquippedFormationRenderer.h"
#include "pvp/team/inventory/InventoryList.h"
#include "pvp/team/inventory/ItemRendererList.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Sprite.h"
#include "pvp/ui/ArchetypeRenderer.h"
#include "pvp/ui/LeagueSkulls.h"
#include "pvp/ui/FormationRenderer.h"
#include "pvp/ui/MinionRenderer.h"
#include "pvp/ui/UpgradeRenderer.h"

namespace {

using Platform::Vector3;

TEST(InventoryRowOffsetTest, TheOffsetLeansDownNearTheStartUpNearTheEndAndHalfEvenBetween) {
    // Twelve items on four cards from x0 = 0 to the end at -1000: t = x / -1000, v = 8t.
    struct Case {
        float x;
        int offset;
    };
    // With v = 8t, -320 gives 2.56 and is floored to 2, while -330 gives 2.64 and is already
    // rounded to 3. In the middle, -437.5 and -562.5 give exactly 3.5 and 4.5, and both go to the
    // even 4. Towards the end, -660 gives 5.28 and rounds to 5, but -670 gives 5.36 and is raised
    // to 6. The positions 50 and -1300 lie outside the row's travel and are held at offsets 0 and
    // 8.
    for (const Case c : {Case{50.0f, 0}, Case{0.0f, 0}, Case{-100.0f, 0}, Case{-320.0f, 2}, Case{-330.0f, 3},
                         Case{-437.5f, 4}, Case{-562.5f, 4}, Case{-660.0f, 5}, Case{-670.0f, 6}, Case{-1000.0f, 8},
                         Case{-1300.0f, 8}}) {
        EXPECT_EQ(InventoryList::OffsetAt(c.x, 0.0f, -1000.0f, 12, 4), c.offset) << "x " << c.x;
    }
    // With start and end both at 100 the travel is zero, so t cannot be had by dividing by it. The
    // expected answer is the last offset, 12 - 4 = 8.
    EXPECT_EQ(InventoryList::OffsetAt(-20.0f, 100.0f, 100.0f, 12, 4), 8) << "equal bounds count as the end";
}

TEST(InventoryRowOffsetTest, TheJumpButtonShowsFrom200BeforeTheEndAndFullyFrom400) {
    struct Case {
        float x;
        bool more;
        float ramp;
    };
    // The ramp grows from 0 to 1 between 200 and 400 units short of the end. At -700 the row is
    // 300 short, which gives (300 - 200) / 200 = 0.5. The last case is 1000 short and would be
    // fully shown, but with nothing more to show the ramp is 0 wherever the row stands.
    for (const Case c : {Case{-1000.0f, true, 0.0f}, Case{-800.0f, true, 0.0f}, Case{-700.0f, true, 0.5f}, Case{-600.0f, true, 1.0f},
                         Case{0.0f, true, 1.0f}, Case{0.0f, false, 0.0f}}) {
        EXPECT_FLOAT_EQ(InventoryList::JumpRamp(c.x, -1000.0f, c.more), c.ramp) << "x " << c.x;
    }
}

TEST(InventoryRowOffsetTest, MomentumIsDampenedPerWholeMillisecondWithTheFrameCappedAtOneSecond) {
    const Vector3 start(100.0f, 10.0f, 0.0f);
    struct Case {
        float strength;
        float dt;
        int milliseconds;
    };
    // A frame of 1/60 s is 16.67 ms and counts as 17 whole steps, so at strength 9 the factor is
    // 0.991 to the 17th, about 0.858, and an x of 100 falls to about 85.8. Two seconds are cut to
    // 1000 steps. A frame of no length leaves the momentum unchanged, since the power of zero is
    // 1.
    for (const Case c : {Case{9.0f, 1.0f / 60.0f, 17}, Case{9.0f, 2.0f, 1000}, Case{5.0f, 0.0f, 0}, Case{5.0f, 0.1f, 100}}) {
        const Vector3 damped = CustomScrollView::Dampen(start, c.strength, c.dt);
        const float factor = std::pow(1.0f - c.strength * 0.001f, static_cast<float>(c.milliseconds));
        EXPECT_NEAR(damped.x, 100.0f * factor, 1e-3f) << c.strength << " over " << c.dt;
        EXPECT_NEAR(damped.y, 10.0f * factor, 1e-4f);
    }
}

// Builds a working card row on top of the shared inventory fixture. The objects nest as Row,
// Scroll, Spring and List: the InventoryList sits on Row, the CustomScrollView on Scroll and the
// ItemRendererList on List. Scrolling is a change of Scroll's local x, negative towards the later
// items.
class InventoryCardRowTest : public InventoryScreenFixture {
protected:
    static constexpr float Spacing = 100.0f;

    void SetUp() override {
        InventoryScreenFixture::SetUp();
        // A fatal assertion in the base SetUp leaves only that function, so without this check the
        // code below would go on with a half-built inventory.
        if (HasFatalFailure()) return;
        // At this width a finger's pixel moves the row by one unit, which is why the drag tests
        // can expect -50 for a drag of -50. A test that sets another width changes that scale.
        Platform::DeviceInfo::SetScreenSize(1920, 1080);
        Platform::GameObject* root = Platform::GameObject::Create("Row");
        container = Platform::GameObject::Create("Scroll");
        container->GetTransform().SetParent(&root->GetTransform(), false);
        Platform::GameObject* spring = Platform::GameObject::Create("Spring");
        spring->GetTransform().SetParent(&container->GetTransform(), false);
        Platform::GameObject* listObject = Platform::GameObject::Create("List");
        listObject->GetTransform().SetParent(&spring->GetTransform(), false);

        list = listObject->AddComponent<ItemRendererList>();
        // AddComponent returns the new component, and GetGameObject leads back to the inactive
        // object it was put on, so the template gets its component and is stored in one
        // expression. The kind templates below are made the same way.
        list->RendererTemplate = Template("Card")->AddComponent<ItemRenderer>()->GetGameObject();
        list->MinionRendererTemplate = Template("MinionKind")->AddComponent<MinionRenderer>()->GetGameObject();
        list->FormationRendererTemplate = Template("FormationKind")->AddComponent<FormationRenderer>()->GetGameObject();
        list->ArchetypeRendererTemplate = Template("ArchetypeKind")->AddComponent<ArchetypeRenderer>()->GetGameObject();
        list->UpgradeRendererTemplate = Template("UpgradeKind")->AddComponent<UpgradeRenderer>()->GetGameObject();
        list->ItemsToRender = Cards;
        list->Spacing = Spacing;

        view = container->AddComponent<CustomScrollView>();
        view->SpringContainer = &spring->GetTransform();
        row = root->AddComponent<InventoryList>();
        row->List = list;
        row->ScrollContainer = &container->GetTransform();
        row->ScrollView = view;
        row->ItemsOnScreen = 3;
        // The row and the scroll view refer to each other, so both have to exist before this link
        // can be closed, and both links are set before the first frame runs.
        view->InventoryListRef = row;
        // One frame lets the row set itself up. The tests read Cycles(), Renderers and GetMinPos()
        // straight away and rely on that having happened.
        Step();
        ASSERT_TRUE(row->IsSetup());
        // More items than cards is a precondition of the tests and of XFor, which divides by
        // Count() - Cards. An inventory of exactly four items would make that divisor zero.
        ASSERT_GT(Count(), Cards) << "the fixture's inventory scrolls on four cards";
    }
    // The template object is switched off, so it is not itself shown as a card; it only serves as
    // the model handed to the list.
    Platform::GameObject* Template(const char* name) {
        Platform::GameObject* object = Platform::GameObject::Create(name);
        object->SetActive(false);
        return object;
    }
    int Count() { return static_cast<int>(Inv().Inventory.size()); }
    // Writes the container's position directly and renders at once, with no gesture, momentum or
    // frame in between. The offset and the cards can therefore be checked right after the call.
    void ScrollTo(float x) {
        Vector3 position = container->GetTransform().LocalPosition();
        position.x = x;
        container->GetTransform().SetLocalPosition(position);
        row->RenderItems();
    }
    // Where the row starts showing item `offset` first, whatever rounding band that falls in.
    float XFor(int offset) { return row->GetMinPos() * static_cast<float>(offset) / static_cast<float>(Count() - Cards); }
    // Holds what one card shows at a given moment. The kind renderer is kept as an address, so two
    // equal values mean the very same renderer object and not merely one of the same sort.
    struct Shown {
        int id;
        IItemRenderer* kind;
        bool operator==(const Shown&) const = default;
    };
    // Reads the cards in the order they were made, not in the order they stand on screen. Index i
    // is thus the same card before and after a scroll, which lets a test tell a card that kept its
    // item from one that was pointed elsewhere.
    std::vector<Shown> ByMadeCard() {
        std::vector<Shown> shown;
        for (const auto& handle : list->MadeCards()) shown.push_back({handle->PointerId, handle->CurrentRenderer()});
        return shown;
    }

    static constexpr int Cards = 4;
    Platform::GameObject* container = nullptr;
    ItemRendererList* list = nullptr;
    InventoryList* row = nullptr;
    CustomScrollView* view = nullptr;
};

// Walks the whole row one offset at a time and compares the cards before and after. Going from
// offset 0 to 1, the card of item 0 is reused for item 4, while the cards of items 1 to 3 stay
// untouched.
TEST_F(InventoryCardRowTest, ScrollingByOneItemRepointsOnlyTheCardThatLeavesTheEnd) {
    const auto& cycles = row->Cycles();
    ASSERT_EQ(cycles.size(), static_cast<std::size_t>(Cards));
    // Cycle k is the list of made cards rotated by k places. Cycle 1, for example, holds cards 1,
    // 2, 3 and 0, so the card that leaves the front becomes the last one without the others
    // changing their items.
    for (std::size_t k = 0; k < cycles.size(); ++k) {
        for (std::size_t j = 0; j < cycles[k].size(); ++j) {
            EXPECT_EQ(cycles[k][j].Get(), list->MadeCards()[(k + j) % Cards].Get()) << "cycle " << k << " entry " << j;
        }
    }
    for (int step = 1; step <= Count() - Cards; ++step) {
        const std::vector<Shown> before = ByMadeCard();
        ScrollTo(XFor(step));
        ASSERT_EQ(row->Offset, step);
        const std::vector<Shown> after = ByMadeCard();
        int changed = 0;
        for (std::size_t i = 0; i < before.size(); ++i) {
            if (before[i].id == after[i].id) {
                EXPECT_EQ(before[i].kind, after[i].kind) << "a card that keeps its item keeps its kind renderer";
            } else {
                ++changed;
            }
        }
        EXPECT_EQ(changed, 1) << "step " << step;
        // Now the cards are read through Renderers, in display order, so place p has to show item
        // step + p.
        for (int p = 0; p < Cards; ++p) {
            ItemRenderer* card = (*list->Renderers)[static_cast<std::size_t>(p)].Get();
            const InventoryItem& item = Inv().Inventory[static_cast<std::size_t>(step + p)];
            EXPECT_EQ(card->PointerId, item.Id);
            EXPECT_EQ(card->PointerType, item.Type);
            // A card's position follows the item's index in the whole inventory, not its place on
            // screen. At step 2 the card in place 1 shows item 3 and sits at 300; the container's
            // own x brings it into view.
            EXPECT_FLOAT_EQ(card->GetTransform()->LocalPosition().x, static_cast<float>(step + p) * Spacing)
                << "item i sits at i times the spacing";
        }
    }
    EXPECT_EQ(row->Offset, Count() - Cards) << "at the very end the last card shows the last item";
    EXPECT_EQ((*list->Renderers)[Cards - 1]->PointerId, Inv().Inventory.back().Id);
}

TEST_F(InventoryCardRowTest, AKindChangeTradesTheKindRendererAndASameKindChangeKeepsIt) {
    ItemRenderer* first = (*list->Renderers)[0].Get();
    ItemRenderer* second = (*list->Renderers)[1].Get();
    ASSERT_EQ(Inv().Inventory[0].Type, ClassType::MINION);
    ASSERT_EQ(Inv().Inventory[1].Type, ClassType::MINION);
    IItemRenderer* firstKind = first->CurrentRenderer();
    IItemRenderer* secondKind = second->CurrentRenderer();
    // Both entries are minions, so the swap changes which item each of the two cards shows but not
    // the kind of renderer it needs.
    std::swap(Inv().Inventory[0], Inv().Inventory[1]);
    // Calls the list directly with offset 0, which leaves the row's own scroll position and choice
    // of cycle out of this test.
    list->RenderItems(Inv().Inventory, 0);
    EXPECT_EQ(first->PointerId, Inv().Inventory[0].Id);
    EXPECT_EQ(first->CurrentRenderer(), firstKind);
    EXPECT_EQ(second->CurrentRenderer(), secondKind);

    const InventoryItem formation = *std::find_if(Inv().Inventory.begin(), Inv().Inventory.end(),
                                                  [](const InventoryItem& e) { return e.Type == ClassType::FORMATION; });
    // The change is made on a copy, so the model's inventory keeps its first entry and only the
    // list given to RenderItems begins with a formation.
    std::vector<InventoryItem> mixed = Inv().Inventory;
    mixed[0] = formation;
    list->RenderItems(mixed, 0);
    EXPECT_EQ(first->PointerType, ClassType::FORMATION);
    EXPECT_NE(dynamic_cast<FormationRenderer*>(first->CurrentRenderer()), nullptr);
    // A returned renderer is put at the back of its kind's pool, so the one given up last is found
    // there, and it is the same object the card held before.
    EXPECT_EQ(list->PoolOf(ClassType::MINION)->back(), firstKind) << "the minion renderer went back to its pool";
}

TEST_F(InventoryCardRowTest, CardsPastTheLastItemAreHiddenAndPointAtNothing) {
    mediator->SelectFilter(nullptr);
    Inv().Filter(MultiplayerFilter{InventortyFilterType::UPGRADE, 0});
    ASSERT_LT(Count(), Cards);
    Step();
    EXPECT_EQ(row->Offset, 0);
    // Compared by address: Renderers points at one of the row's own cycles, and at offset 0 that
    // is the first.
    EXPECT_EQ(list->Renderers, &row->Cycles()[0]);
    for (int p = 0; p < Cards; ++p) {
        ItemRenderer* card = (*list->Renderers)[static_cast<std::size_t>(p)].Get();
        // Places up to the item count show upgrade boxes. The remaining cards still exist but are
        // switched off, and index and id are both set to -1, so no stale item can be read from
        // them.
        if (p < Count()) {
            EXPECT_TRUE(card->GetGameObject()->ActiveSelf());
            EXPECT_EQ(card->PointerType, ClassType::UPGRADE);
        } else {
            EXPECT_FALSE(card->GetGameObject()->ActiveSelf()) << "card " << p;
            EXPECT_EQ(card->PointerIndex, -1);
            EXPECT_EQ(card->PointerId, -1);
        }
    }
}

TEST_F(InventoryCardRowTest, OnlyASpacingChangeOfMoreThanAThousandthRepositionsTheCards) {
    // The second card is used because the first sits at 0 times the spacing and would stand at 0
    // whatever the spacing was.
    ItemRenderer* second = (*list->Renderers)[1].Get();
    list->Spacing = Spacing + 0.001f;
    list->RenderItems(Inv().Inventory, 0);
    // The float comparison allows about 0.00003 near 100, so a card moved to 100.001 would fail
    // here. The check really shows that the card stayed where it was.
    EXPECT_FLOAT_EQ(second->GetTransform()->LocalPosition().x, Spacing);
    list->Spacing = Spacing + 0.01f;
    list->RenderItems(Inv().Inventory, 0);
    EXPECT_FLOAT_EQ(second->GetTransform()->LocalPosition().x, Spacing + 0.01f);
}

TEST_F(InventoryCardRowTest, DragsMoveTheRowSidewaysOnlyAndNotAtAllWhenEverythingFits) {
    auto x = [&] { return container->GetTransform().LocalPosition().x; };
    view->Press(true);
    view->Drag(Vector3(-3.0f, 3.0f, 0.0f));
    // The direction is decided by the first move of a press and holds until the next press. The
    // first move was 3 across and 3 up, so this purely sideways one is ignored as well.
    view->Drag(Vector3(-50.0f, 0.0f, 0.0f));
    EXPECT_FLOAT_EQ(x(), 0.0f) << "a first move exactly diagonal is not a scroll";
    // A new press lets the direction be decided afresh. The next move is 50 across against 10 up,
    // so it counts as a scroll, and only its x reaches the row.
    view->Press(true);
    view->Drag(Vector3(-50.0f, 10.0f, 0.0f));
    EXPECT_FLOAT_EQ(x(), -50.0f);
    EXPECT_FLOAT_EQ(view->Momentum().x, -50.0f) << "its first drag sets the momentum from zero";
    view->Press(true);
    view->ScrollModifier = 20.0f;
    view->Scroll(1.0f);
    EXPECT_FLOAT_EQ(x(), -70.0f) << "a wheel step of +1 is a drag of -ScrollModifier";

    // Filtered down to what fits: drags are ignored, the row is not clamped, no jump button.
    Inv().Filter(MultiplayerFilter{InventortyFilterType::UPGRADE, 0});
    // Puts the row back at 0 first, so the 0 expected below means the drag did nothing and not
    // that an earlier position was kept.
    view->JumpToStart();
    view->Press(true);
    view->Drag(Vector3(-50.0f, 0.0f, 0.0f));
    EXPECT_FLOAT_EQ(x(), 0.0f);
    EXPECT_FLOAT_EQ(InventoryList::JumpRamp(x(), row->GetMinPos(), row->HasMoreItemsToShow()), 0.0f);
}

// A finger's pixels scale by the reference width over the screen's; a screen reporting no width (a
// headless device before its first frame) leaves them as they are rather than dividing by zero.
TEST_F(InventoryCardRowTest, ADragOnAScreenReportingNoWidthMovesTheRowByTheFingersPixels) {
    auto x = [&] { return container->GetTransform().LocalPosition().x; };
    struct Case {
        int width;
        float moved;
    };
    // The reference width is 1920, so on a screen 960 wide a finger's 50 pixels count double and
    // move the row by 100. With width 0 the factor stays 1 and the move is 50.
    const Case cases[] = {{960, -100.0f}, {0, -50.0f}};
    for (const Case& c : cases) {
        Platform::DeviceInfo::SetScreenSize(c.width, 1080);
        // Brings the row back to the start for each width, so the expected value is the distance
        // of one drag and does not add up over the cases.
        ScrollTo(0.0f);
        view->Press(true);
        view->Drag(Vector3(-50.0f, 0.0f, 0.0f));
        EXPECT_FLOAT_EQ(x(), c.moved) << "screen width " << c.width;
    }
}

// A row authored without cards has no cycle to pick a card from: it shows nothing and keeps going.
TEST_F(InventoryCardRowTest, ARowWithoutCardsShowsNothingAndScrollsWithoutFault) {
    Platform::GameObject* root = Platform::GameObject::Create("EmptyRow");
    Platform::GameObject* scroll = Platform::GameObject::Create("EmptyScroll");
    scroll->GetTransform().SetParent(&root->GetTransform(), false);
    auto* empty = Platform::GameObject::Create("EmptyList")->AddComponent<ItemRendererList>();
    empty->GetTransform()->SetParent(&scroll->GetTransform(), false);
    empty->RendererTemplate = Template("EmptyCard")->AddComponent<ItemRenderer>()->GetGameObject();
    // With no cards asked for, the list makes none, and the row has to get through its set-up and
    // its frames with an empty set of cycles.
    empty->ItemsToRender = 0;
    auto* other = root->AddComponent<InventoryList>();
    other->List = empty;
    other->ScrollContainer = &scroll->GetTransform();
    other->ItemsOnScreen = 3;
    Step();
    Vector3 position = scroll->GetTransform().LocalPosition();
    position.x = -250.0f;
    scroll->GetTransform().SetLocalPosition(position);
    // The row is scrolled away from its start and rendered by a direct call, then again by the
    // three frames below, so both ways into rendering are run without cards.
    other->RenderItems();
    Step(3);
    EXPECT_TRUE(empty->MadeCards().empty());
    EXPECT_EQ(other->Offset, 0);
}

TEST_F(InventoryCardRowTest, TheJumpSlidesToTheEndUntilADragStopsItAndAFilterPutsTheRowBack) {
    auto x = [&] { return container->GetTransform().LocalPosition().x; };
    // The mediator calls further down are expected to act on this view, which the fixture's panel
    // is given here.
    panel->ScrollView = view;
    row->JumpToEndDuration = 1.0f;
    row->ClickJumpToEnd();
    // Thirty frames of 1/60 s are half of the one-second slide, so the row has to be strictly
    // between its start and its end.
    Step(30, 1.0f / 60.0f);
    const float midway = x();
    EXPECT_LT(midway, 0.0f);
    EXPECT_GT(midway, row->GetMinPos());
    mediator->StartDragItem(ListedCard(ClassType::MINION, 3));
    // Another full second passes, enough for the slide to reach the end had it gone on. An
    // unchanged x therefore proves that the drag stopped it and did not merely slow it down.
    Step(60, 1.0f / 60.0f);
    EXPECT_FLOAT_EQ(x(), midway) << "a card drag stopped it where it was";
    row->ClickJumpToEnd();
    // Ninety frames are 1.5 seconds, longer than the slide, so the row has arrived and stands
    // exactly on the end position.
    Step(90, 1.0f / 60.0f);
    EXPECT_FLOAT_EQ(x(), row->GetMinPos());
    mediator->SelectFilter(nullptr);
    EXPECT_FLOAT_EQ(x(), view->DefaultPosition().x) << "at once";
}

TEST_F(InventoryCardRowTest, AListRemovedBeforeItsCardsLeavesTheirTapsNothingToReach) {
    ItemRenderer* card = (*list->Renderers)[0].Get();
    // Removes just the list component, at once; the card has its own object and lives on. The
    // fixture's list pointer dangles from here and must not be used again.
    Platform::Object::DestroyImmediate(list);
    card->Handle_Click();
    EXPECT_EQ(mediator->SelectedItem(), nullptr);
}

}  // namespace

namespace {

// The count is (league - 1) % 5 + 1, and league 0 has no skulls. Each skull after the first takes
// 0.075 off the scale and 6.25 off the cell width: league 7 gives 6 % 5 + 1 = 2 skulls, scale
// 0.925 and width 49.25. League 6 starts the next rank with one skull at full size.
TEST(LeagueSkullsTest, ALeagueShowsItsStepWithinItsRankSmallerTheMoreSkulls) {
    struct Case {
        int league;
        int skulls;
        float scale;
        float width;
    };
    // Five leagues a rank.
    for (const Case c : {Case{0, 0, 1.0f, 55.5f}, Case{1, 1, 1.0f, 55.5f}, Case{2, 2, 0.925f, 49.25f}, Case{3, 3, 0.85f, 43.0f},
                         Case{4, 4, 0.775f, 36.75f}, Case{5, 5, 0.7f, 30.5f}, Case{6, 1, 1.0f, 55.5f}, Case{7, 2, 0.925f, 49.25f}}) {
        const auto layout = Corvane::Multiplayer::LeagueSkulls::For(c.league, 5);
        EXPECT_EQ(layout.Skulls, c.skulls) << "league " << c.league;
        EXPECT_FLOAT_EQ(layout.Scale, c.scale) << "league " << c.league;
        EXPECT_FLOAT_EQ(layout.CellWidth, c.width) << "league " << c.league;
    }
}

TEST(LeagueSkullsTest, TheLastSkullsShowAndTheGridIsLaidOutAgainOnlyWhenTheirNumberChanges) {
    // This test has no fixture, so it clears the engine itself, here and again at its end, to keep
    // its objects apart from those of other tests.
    Platform::Engine::Reset();
    Corvane::Multiplayer::LeagueSkulls skulls;
    skulls.SkullsGrid = Platform::GameObject::Create("Skulls")->AddComponent<Platform::UI::Grid>();
    for (int i = 0; i < 5; ++i) skulls.Sprites.emplace_back(Platform::GameObject::Create("Skull")->AddComponent<Platform::UI::Sprite>());
    skulls.Set(7, 5);
    std::vector<bool> shown;
    for (const auto& sprite : skulls.Sprites) shown.push_back(sprite->GetGameObject()->ActiveSelf());
    // League 7 with five leagues a rank has two skulls. They take the last two of the five
    // sprites, and the three before them are switched off.
    EXPECT_EQ(shown, (std::vector<bool>{false, false, false, true, true}));
    EXPECT_FLOAT_EQ(skulls.Sprites[4]->GetTransform()->LocalScale().x, 0.925f);
    EXPECT_TRUE(skulls.SkullsGrid->RepositionNow);
    // The flag is cleared by hand because no frame runs to do the layout. If the second Set asked
    // for a layout again, the flag would be true once more.
    skulls.SkullsGrid->RepositionNow = false;
    skulls.Set(7, 5);
    EXPECT_FALSE(skulls.SkullsGrid->RepositionNow) << "the same league twice lays nothing out again";
    Platform::Engine::Reset();
}

}  // namespace

namespace {

// Builds the party display: one parent with a Current object, which holds a list of four cells and
// a list of one formation, and an Empty object to show in its place.
class EquippedFormationDisplayTest : public InventoryScreenFixture {
protected:
    void SetUp() override {
        InventoryScreenFixture::SetUp();
        if (HasFatalFailure()) return;
        Platform::GameObject* root = Platform::GameObject::Create("Party");
        current = Platform::GameObject::Create("Current");
        current->GetTransform().SetParent(&root->GetTransform(), false);
        empty = Platform::GameObject::Create("Empty");
        empty->GetTransform().SetParent(&root->GetTransform(), false);
        auto list = [&](const char* name, int cards) {
            auto* made = Platform::GameObject::Create(name)->AddComponent<ItemRendererList>();
            made->GetTransform()->SetParent(&current->GetTransform(), false);
            made->RendererTemplate = Template("Card")->AddComponent<ItemRenderer>()->GetGameObject();
            made->MinionRendererTemplate = Template("MinionKind")->AddComponent<MinionRenderer>()->GetGameObject();
            made->FormationRendererTemplate = Template("FormationKind")->AddComponent<FormationRenderer>()->GetGameObject();
            made->ArchetypeRendererTemplate = Template("ArchetypeKind")->AddComponent<ArchetypeRenderer>()->GetGameObject();
            made->ItemsToRender = cards;
            made->Spacing = 100.0f;
            // Marks the list's cards as belonging to the party rather than to the inventory row.
            made->IsAtParty = true;
            return made;
        };
        cells = list("Cells", 4);
        formation = list("Formation", 1);
        display = root->AddComponent<EquippedFormationRenderer>();
        display->PartyList = cells;
        display->FormationList = formation;
        display->CurrentFormationContainer = current;
        display->EmptyFormationContainer = empty;
        Step();
    }
    static Platform::GameObject* Template(const char* name) {
        Platform::GameObject* object = Platform::GameObject::Create(name);
        object->SetActive(false);
        return object;
    }
    std::vector<int> Shown() {
        std::vector<int> ids;
        // A minion's card gives its id, and a card of another kind gives -100 minus its id. A
        // placeholder of id 2 becomes -102 and cannot be mistaken for a minion with id 2.
        for (const auto& card : *cells->Renderers) ids.push_back(card->PointerType == ClassType::MINION ? card->PointerId : -100 - card->PointerId);
        return ids;
    }
    Platform::GameObject* current = nullptr;
    Platform::GameObject* empty = nullptr;
    ItemRendererList* cells = nullptr;
    ItemRendererList* formation = nullptr;
    EquippedFormationRenderer* display = nullptr;
};

TEST_F(EquippedFormationDisplayTest, TheSlotsCellsFollowTheModelAndOnlyChangedCellsAreRedrawn) {
    EXPECT_EQ(Shown(), CellIds());
    EXPECT_EQ((*formation->Renderers)[0]->PointerId, 10);
    EXPECT_TRUE(current->ActiveSelf());
    EXPECT_FALSE(empty->ActiveSelf());

    // Archer 1 of cell 0 onto the empty archer cell 2: cells 1 and 3 keep their drawings.
    IItemRenderer* keptTank = (*cells->Renderers)[1]->CurrentRenderer();
    IItemRenderer* keptEmpty = (*cells->Renderers)[3]->CurrentRenderer();
    mediator->EquipMinion(CellCard(0), CellCard(2));
    Step();
    EXPECT_EQ(Shown(), CellIds());
    // The same renderer address as before the move shows that this cell was left alone, as nothing
    // in it had changed.
    EXPECT_EQ((*cells->Renderers)[1]->CurrentRenderer(), keptTank);
    EXPECT_EQ((*cells->Renderers)[3]->CurrentRenderer(), keptEmpty);

    // A slot without a formation: the empty place shows, in the same frame.
    data->CurrentFormationSlot = 1;
    Step();
    EXPECT_FALSE(current->ActiveSelf());
    EXPECT_TRUE(empty->ActiveSelf());
    data->CurrentFormationSlot = 0;
    Step();
    EXPECT_TRUE(current->ActiveSelf());
}

TEST_F(EquippedFormationDisplayTest, AReloadedInventoryIsDrawnFromItsOwnEntriesNotTheOldOnes) {
    // The model rebuilt under the same slot: the old entries are gone with the old inventory.
    players->Player->MultiplayerInventory = MultiplayerInventory::GetMultiplayerMinions(data, 3, 4);
    // The slot number is the same as before, so the display cannot rely on it to notice the
    // reload. Cell 2 of the new inventory gets minion 3 to make old and new entries tell apart.
    Inv().Equipped.at(0).Minions.at(2) = InventoryItem{3, 2, ClassType::MINION};
    Step();
    EXPECT_EQ((*cells->Renderers)[2]->PointerId, 3);
}

TEST_F(InventoryCardRowTest, AnEntryIsFoundOnTheCardThatShowsItAndOnNoneOnceScrolledOff) {
    // The search goes by an entry's index and type, not by its id, and asks which card currently
    // shows that entry.
    const auto at = [this](const InventoryItem& item) { return MultiplayerUtils::GetItemRendererByIndexAndType(item.Index, item.Type, row); };
    for (const auto& handle : list->MadeCards()) {
        ASSERT_TRUE(handle->HasItem());
        EXPECT_EQ(at(handle->Item()), handle.Get()) << "entry " << handle->PointerId;
    }
    // A copy, so the entry's index and type stay at hand whatever the row shows later.
    const InventoryItem leaving = Inv().Inventory.front();
    ASSERT_NE(at(leaving), nullptr) << "the row starts on its first entry";
    ScrollTo(XFor(Count() - Cards));
    ASSERT_EQ(row->Offset, Count() - Cards);
    EXPECT_EQ(at(leaving), nullptr) << "scrolled off, no card shows the first entry";
    for (const auto& handle : list->MadeCards()) EXPECT_EQ(at(handle->Item()), handle.Get()) << "entry " << handle->PointerId;
    for (ClassType kind : {ClassType::MINION, ClassType::FORMATION, ClassType::UPGRADE}) {
        EXPECT_EQ(MultiplayerUtils::GetItemRendererByIndexAndType(999, kind, row), nullptr) << "no entry of index 999";
    }
    EXPECT_EQ(MultiplayerUtils::GetItemRendererByIndexAndType(leaving.Index, leaving.Type, nullptr), nullptr) << "no row";
}

}  // namespace
