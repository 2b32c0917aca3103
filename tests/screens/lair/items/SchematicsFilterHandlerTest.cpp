// A schematics filter bar on its own: its choices mapped to the items the screens' table gives, its
// opening and closing by touch, and its tweens and subscriptions when a part goes while they run.

#include "screens/lair/items/SchematicsFilterHandler.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/TouchDriver.h"
#include "screens/lair/items/SchematicsFilterTierHandler.h"
#include "support/EngineFixture.h"

namespace {

using namespace Corvane;
using Lair::Items::SchematicsFilterHandler;
using Lair::Items::SchematicsFilterItem;
using Platform::GameObject;

class SchematicsFilterHandlerTest : public TestSupport::EngineFixture {
protected:
    void TearDown() override {
        EngineFixture::TearDown();
        Platform::Tweening::Tweens::Release();
    }

    // A bar of `count` items, each with a touch area and a sprite named "Item-<index>", built in the
    // order a scene template builds it (the items before the bar wakes).
    template <class Bar = SchematicsFilterHandler>
    Bar* MakeBar(int count) {
        GameObject* root = GameObject::Create("Bar");
        root->SetActive(false);
        auto* bar = root->AddComponent<Bar>();
        auto* frame = GameObject::Create("Frame");
        frame->GetTransform().SetParent(&root->GetTransform(), false);
        bar->FilterContainer = frame->AddComponent<Platform::UI::Sprite>();
        auto* arrow = GameObject::Create("Arrow");
        arrow->GetTransform().SetParent(&root->GetTransform(), false);
        bar->FilterArrow = &arrow->GetTransform();
        auto* icon = GameObject::Create("Icon");
        icon->GetTransform().SetParent(&root->GetTransform(), false);
        bar->SelectedIcon = icon->AddComponent<Platform::UI::Sprite>();
        auto* marker = GameObject::Create("Marker");
        marker->GetTransform().SetParent(&root->GetTransform(), false);
        bar->SelectedFeedback = &marker->GetTransform();
        for (int i = 0; i < count; ++i) {
            auto* item = GameObject::Create("Item" + std::to_string(i));
            item->GetTransform().SetParent(&root->GetTransform(), false);
            item->GetTransform().SetLocalPosition({150.0f * static_cast<float>(i + 1), 0.0f, 0.0f});
            item->AddComponent<Platform::UI::TouchArea>();
            auto* sprite = GameObject::Create("Sprite");
            sprite->GetTransform().SetParent(&item->GetTransform(), false);
            sprite->AddComponent<Platform::UI::Sprite>()->SpriteName = "Item-" + std::to_string(i);
            bar->FilterPossibleItems.emplace_back(item->AddComponent<SchematicsFilterItem>());
        }
        root->SetActive(true);
        bar->OnSelect.Register({this, &SchematicsFilterHandlerTest::Chosen});
        return bar;
    }
    void Chosen(int item) { chosen.push_back(item); }

    std::vector<int> chosen;
};

TEST_F(SchematicsFilterHandlerTest, ValuesMapToTheItemsOfTheScreensTable) {
    auto* bar = MakeBar(7);
    using Units::UnitClassNew;
    using Units::UnitRace;
    using Units::Items::EquipmentSource;
    const std::pair<void (*)(SchematicsFilterHandler&), int> rows[] = {
        {[](SchematicsFilterHandler& b) { b.SelectRace(UnitRace::AnyPlayableRace, false); }, 0},
        {[](SchematicsFilterHandler& b) { b.SelectRace(UnitRace::Dragon, false); }, 1},
        {[](SchematicsFilterHandler& b) { b.SelectRace(UnitRace::Squid, false); }, 2},
        {[](SchematicsFilterHandler& b) { b.SelectRace(UnitRace::Skeleton, false); }, 3},
        {[](SchematicsFilterHandler& b) { b.SelectRace(UnitRace::NPC, false); }, 0},
        {[](SchematicsFilterHandler& b) { b.SelectClass(UnitClassNew::AnyClass, false); }, 0},
        {[](SchematicsFilterHandler& b) { b.SelectClass(UnitClassNew::Warrior, false); }, 1},
        {[](SchematicsFilterHandler& b) { b.SelectClass(UnitClassNew::Mage, false); }, 2},
        {[](SchematicsFilterHandler& b) { b.SelectClass(UnitClassNew::Archer, false); }, 3},
        {[](SchematicsFilterHandler& b) { b.SelectSource(EquipmentSource::Campaign, false); }, 1},
        {[](SchematicsFilterHandler& b) { b.SelectSource(EquipmentSource::Guild, false); }, 2},
        {[](SchematicsFilterHandler& b) { b.SelectSource(EquipmentSource::Skin, false); }, 3},
        {[](SchematicsFilterHandler& b) { b.SelectSource(EquipmentSource::Everything, false); }, 0},
        {[](SchematicsFilterHandler& b) { b.SelectRank(1, false); }, 1},
        {[](SchematicsFilterHandler& b) { b.SelectRank(0, false); }, 0},
        {[](SchematicsFilterHandler& b) { b.SelectRank(2, false); }, 0},
    };
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        chosen.clear();
        rows[i].first(*bar);
        ASSERT_EQ(chosen, std::vector<int>{rows[i].second}) << "row " << i;
        // Chosen without a touch: the icon takes the item's sprite and the marker jumps to it.
        EXPECT_EQ(bar->SelectedIcon->SpriteName, "Item-" + std::to_string(rows[i].second)) << "row " << i;
        EXPECT_FLOAT_EQ(bar->SelectedFeedback->LocalPosition().x, 150.0f * static_cast<float>(rows[i].second + 1)) << "row " << i;
    }
}

TEST_F(SchematicsFilterHandlerTest, ATouchOpensTheBarAndAChoiceTouchedClosesIt) {
    auto* bar = MakeBar(3);
    bar->CloseFilter(true);
    EXPECT_EQ(bar->FilterContainer->Width(), 200);
    EXPECT_FLOAT_EQ(bar->FilterArrow->LocalScale().x, -1.0f);
    // Closed, its items take no touch.
    EXPECT_FALSE(Platform::UI::TouchDriver::Tap(bar->FilterPossibleItems[2]->GetGameObject()).Reached);

    bar->OpenFilter();
    Step(30);
    EXPECT_TRUE(bar->IsOpen());
    EXPECT_EQ(bar->FilterContainer->Width(), 1000);
    EXPECT_FLOAT_EQ(bar->FilterArrow->LocalScale().x, 1.0f);
    ASSERT_TRUE(Platform::UI::TouchDriver::Tap(bar->FilterPossibleItems[2]->GetGameObject()).Reached);
    EXPECT_EQ(chosen, std::vector<int>{2});
    EXPECT_FALSE(bar->IsOpen());
    Step(30);
    EXPECT_EQ(bar->FilterContainer->Width(), 200);
    EXPECT_FLOAT_EQ(bar->SelectedFeedback->LocalPosition().x, 450.0f);

    // Locked, the bar's button does nothing; a second tap of an open bar closes it.
    bar->LockInteraction = true;
    bar->OpenFilter();
    EXPECT_FALSE(bar->IsOpen());
    bar->LockInteraction = false;
    bar->OpenFilter();
    bar->OpenFilter();
    EXPECT_FALSE(bar->IsOpen());
}

TEST_F(SchematicsFilterHandlerTest, TheTierBarShowsItsChoiceByItsMarkerAlone) {
    auto* bar = MakeBar<Lair::Items::SchematicsFilterTierHandler>(3);
    for (int i = 0; i < 3; ++i) bar->Markers.emplace_back(GameObject::Create("Chosen" + std::to_string(i)));
    bar->SelectItem(1, false);
    EXPECT_FALSE(bar->Markers[0]->ActiveSelf());
    EXPECT_TRUE(bar->Markers[1]->ActiveSelf());
    EXPECT_FALSE(bar->Markers[2]->ActiveSelf());
    EXPECT_EQ(bar->SelectedIcon->SpriteName, "");
    EXPECT_EQ(chosen, std::vector<int>{1});
}

// The bar goes while it opens, its object and items staying: its items no longer reach it, and the
// tweens it started stop with it.
TEST_F(SchematicsFilterHandlerTest, ABarDestroyedWhileItOpensIsReachedByNothing) {
    auto* bar = MakeBar(2);
    bar->OpenFilter();
    Step(5);
    Platform::GameObject* item = bar->FilterPossibleItems[1]->GetGameObject();
    Platform::UI::Sprite* frame = bar->FilterContainer.Get();
    Platform::Object::Destroy(bar);
    Step();
    const int width = frame->Width();
    EXPECT_LT(width, 1000);
    Step(30);
    EXPECT_EQ(frame->Width(), width);
    ASSERT_TRUE(Platform::UI::TouchDriver::Tap(item).Reached);
    Step(5);
    EXPECT_TRUE(chosen.empty());
}

// A part of the bar goes while its tween runs: the tween writes nothing to it, and the bar keeps
// working with the parts it has.
TEST_F(SchematicsFilterHandlerTest, APartDestroyedWhileItsTweenRunsIsLeftAlone) {
    auto* bar = MakeBar(2);
    bar->OpenFilter();
    Step(5);
    Platform::Object::Destroy(bar->FilterContainer->GetGameObject());
    Platform::Object::Destroy(bar->SelectedFeedback->GetGameObject());
    Step(30);
    EXPECT_TRUE(bar->IsOpen());
    EXPECT_FLOAT_EQ(bar->FilterArrow->LocalScale().x, 1.0f);
    ASSERT_TRUE(Platform::UI::TouchDriver::Tap(bar->FilterPossibleItems[0]->GetGameObject()).Reached);
    Step(30);
    EXPECT_EQ(chosen, std::vector<int>{0});
    EXPECT_FALSE(bar->IsOpen());
}

}  // namespace
