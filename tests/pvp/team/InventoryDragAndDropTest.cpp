// The inventory screen's drags: which drop spot takes which card, what the item drag spot does at
// a drag's start, over a spot and at its release (the drop, the fallback, the clean-up, in order),
// the compare tab's hover opening, what the cards forward, and the general drag router.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/TouchArea.h"
#include "platform/ui/TouchDriver.h"
#include "ui/GuiSoundType.h"
#include "pvp/team/InventoryScreenFixture.h"
#include "pvp/team/inventory/CompareContainerDropSpot.h"
#include "pvp/team/inventory/EmptyFormationDropSpot.h"
#include "pvp/team/inventory/ItemRendererDragSpot.h"
#include "pvp/team/inventory/ItemRendererDropSpot.h"
#include "pvp/team/inventory/MergeContainerDropSpot.h"
#include "pvp/team/inventory/SellDropSpot.h"
#include "pvp/team/inventory/UIDragDropManager.h"
#include "pvp/team/inventory/UnequipContainerDropSpot.h"
#include "ui/UIDragDropItemEnhanced.h"

namespace {

using Corvane::UI::UIDragDropItemEnhanced;
using Platform::Audio::AudioManager;

// A spot that logs what the drag spot asks of it, and whether the card's clone was still there
// when it was dropped on.
class LoggingSpot : public GenericItemRendererDropSpot {
public:
    // May be switched in the middle of a drag, as validation reads it at the time of each
    // question.
    bool Accepts = true;
    // Points to a list the spot does not own. Spots that share one list show the order of calls
    // across all of them.
    std::vector<std::string>* Log = nullptr;
    // An ObjectRef reads as null once its object is destroyed, so it can be checked at a moment
    // when a plain pointer would dangle.
    Platform::ObjectRef<Platform::GameObject> WatchedClone;
    bool CloneAliveAtDrop = false;

    bool ValidateDrop(ItemRenderer* dragged) override { return dragged != nullptr && Accepts; }
    void Focus(ItemRenderer*) override { Note("focus"); }
    void Unfocus(ItemRenderer*) override { Note("unfocus"); }
    void Over(ItemRenderer*) override { Note("over"); }
    void Out(ItemRenderer*) override { Note("out"); }
    void Drop(ItemRenderer*) override {
        // Taken during the drop itself, because the clone is destroyed soon after and a check made
        // later could not show which came first.
        CloneAliveAtDrop = WatchedClone.Get() != nullptr;
        Note("drop");
    }

private:
    void Note(const char* what) {
        if (Log != nullptr) Log->push_back(GetGameObject()->Name() + " " + what);
    }
};

// Adds drag helpers to the shared inventory fixture: inventory and party cards, cards with a drag
// or drop spot attached, and logging spots that write into one common list.
class InventoryDragAndDropTest : public InventoryScreenFixture {
protected:
    void SetUp() override {
        InventoryScreenFixture::SetUp();
        // The tests count played sounds by name, so each one has to start from an empty journal,
        // without sounds left over from the set-up.
        AudioManager::ClearJournal();
    }
    ItemRenderer* Listed(ClassType type, int id) { return ListedCard(type, id); }
    ItemRenderer* Party(int cell) { return CellCard(cell); }
    ItemRenderer* PartyFormation() { return Card(Slot().Formation, 0, true); }
    // A card that carries its own drop spot, as the screen's cards do.
    ItemRendererDropSpot* SpotOn(ItemRenderer* card) { return card->GetGameObject()->AddComponent<ItemRendererDropSpot>(); }
    ItemRenderer* DraggableCard(ItemRenderer* card) {
        card->GetGameObject()->AddComponent<ItemRendererDragSpot>();
        return card;
    }
    // The spot gets its own object, whose name begins each of its log lines, as in "taking focus".
    LoggingSpot* Spot(const std::string& name, bool accepts) {
        auto* spot = Platform::GameObject::Create(name)->AddComponent<LoggingSpot>();
        spot->Accepts = accepts;
        spot->Log = &log;
        return spot;
    }
    std::vector<std::string> log;
};

TEST_F(InventoryDragAndDropTest, ACardsDropSpotTakesMinionsOfItsCellsArchetypeAndSwapsOfTheOtherSide) {
    struct Case {
        const char* what;
        std::function<ItemRenderer*()> dragged;
        std::function<ItemRenderer*()> target;
        bool accepted;
    };
    // The cards are given as functions, so each is looked up or made when its case runs. Between
    // the inventory and a party cell, a minion must match the cell's archetype, whether the cell
    // is filled or empty. Two party cells may trade, but two inventory cards may not, and
    // formations trade only between the inventory and the party.
    const std::vector<Case> cases = {
        {"an inventory archer onto the empty archer cell", [&] { return Listed(ClassType::MINION, 3); }, [&] { return Party(2); }, true},
        {"an inventory archer onto the empty tank cell", [&] { return Listed(ClassType::MINION, 3); }, [&] { return Party(3); }, false},
        {"an inventory tank onto the tank's cell", [&] { return Listed(ClassType::MINION, 4); }, [&] { return Party(1); }, true},
        {"an inventory archer onto the tank's cell", [&] { return Listed(ClassType::MINION, 3); }, [&] { return Party(1); }, false},
        {"an equipped archer onto the empty archer cell", [&] { return Party(0); }, [&] { return Party(2); }, true},
        {"an inventory archer onto an inventory archer", [&] { return Listed(ClassType::MINION, 3); }, [&] { return Listed(ClassType::MINION, 5); }, false},
        {"an equipped archer onto an inventory archer", [&] { return Party(0); }, [&] { return Listed(ClassType::MINION, 3); }, true},
        {"an equipped archer onto an inventory tank", [&] { return Party(0); }, [&] { return Listed(ClassType::MINION, 4); }, false},
        {"a minion of an unknown archetype onto an empty cell", [&] { return Listed(ClassType::MINION, 7); }, [&] { return Party(2); }, false},
        {"an upgrade box onto a cell", [&] { return Listed(ClassType::UPGRADE, 100); }, [&] { return Party(0); }, false},
        {"a minion onto an upgrade box", [&] { return Listed(ClassType::MINION, 3); }, [&] { return Listed(ClassType::UPGRADE, 100); }, false},
        {"an inventory formation onto the equipped one", [&] { return Listed(ClassType::FORMATION, 11); }, [&] { return PartyFormation(); }, true},
        {"the equipped formation onto an inventory one", [&] { return PartyFormation(); }, [&] { return Listed(ClassType::FORMATION, 11); }, true},
        {"an inventory formation onto an inventory one", [&] { return Listed(ClassType::FORMATION, 11); }, [&] { return Listed(ClassType::FORMATION, 11); }, false},
        {"a minion onto a formation", [&] { return Listed(ClassType::MINION, 3); }, [&] { return PartyFormation(); }, false},
    };
    for (const auto& c : cases) {
        ItemRenderer* dragged = c.dragged();
        ItemRenderer* target = c.target();
        ASSERT_NE(dragged, nullptr);
        ASSERT_NE(target, nullptr);
        ItemRendererDropSpot* spot = SpotOn(target);
        EXPECT_EQ(spot->ValidateDrop(dragged), c.accepted) << c.what;
        // Focusing uses the same answer as dropping, so a spot is not marked for a card it would
        // then refuse.
        EXPECT_EQ(spot->ValidateFocus(dragged), c.accepted) << c.what << ": the focus follows the drop";
    }
    ItemRenderer* self = Listed(ClassType::MINION, 3);
    EXPECT_FALSE(SpotOn(self)->ValidateDrop(self)) << "a card dropped on itself";
}

TEST_F(InventoryDragAndDropTest, TheScreensAreasTakeTheCardsTheirEditsApplyTo) {
    auto* sell = Platform::GameObject::Create("Sell")->AddComponent<SellDropSpot>();
    auto* unequip = Platform::GameObject::Create("Unequip")->AddComponent<UnequipContainerDropSpot>();
    auto* compare = Platform::GameObject::Create("Compare")->AddComponent<CompareContainerDropSpot>();
    auto* empty = Platform::GameObject::Create("EmptyFormation")->AddComponent<EmptyFormationDropSpot>();
    auto* merge = Platform::GameObject::Create("Merge")->AddComponent<MergeContainerDropSpot>();
    struct Case {
        const char* what;
        std::function<ItemRenderer*()> card;
        bool sell, unequip, compare, empty, mergeUnselected;
    };
    // Selling takes what lies in the inventory and unequipping takes what is in the party.
    // Comparing takes all five cards, and the empty formation place takes a formation from either
    // side. The merge column is false throughout because there is no selected minion yet.
    const std::vector<Case> cases = {
        {"an inventory minion", [&] { return Listed(ClassType::MINION, 3); }, true, false, true, false, false},
        {"an equipped minion", [&] { return Party(0); }, false, true, true, false, false},
        {"an inventory formation", [&] { return Listed(ClassType::FORMATION, 11); }, true, false, true, true, false},
        {"the equipped formation", [&] { return PartyFormation(); }, false, true, true, true, false},
        {"an upgrade box", [&] { return Listed(ClassType::UPGRADE, 100); }, true, false, true, false, false},
    };
    for (const auto& c : cases) {
        ItemRenderer* card = c.card();
        EXPECT_EQ(sell->ValidateDrop(card), c.sell) << c.what;
        EXPECT_EQ(unequip->ValidateDrop(card), c.unequip) << c.what;
        EXPECT_EQ(compare->ValidateDrop(card), c.compare) << c.what;
        EXPECT_EQ(empty->ValidateDrop(card), c.empty) << c.what;
        EXPECT_EQ(merge->ValidateDrop(card), c.mergeUnselected) << c.what << ": nothing is selected to merge into";
    }

    // With the equipped archer 1 selected the merge area takes what can be merged into it.
    mediator->ToggleItemSelection(Party(0));
    struct Merge {
        const char* what;
        std::function<ItemRenderer*()> card;
        bool accepted;
    };
    // The selected minion is an archer, so an archer from the inventory and an archer's box are
    // taken, while a tank's box is refused. A minion that is itself equipped cannot be merged
    // away.
    const std::vector<Merge> merges = {
        {"an inventory archer", [&] { return Listed(ClassType::MINION, 3); }, true},
        {"an archer's upgrade box", [&] { return Listed(ClassType::UPGRADE, 100); }, true},
        {"a tank's upgrade box", [&] { return Listed(ClassType::UPGRADE, 101); }, false},
        {"an equipped minion", [&] { return Party(1); }, false},
        {"a formation", [&] { return Listed(ClassType::FORMATION, 11); }, false},
    };
    for (const auto& m : merges) EXPECT_EQ(merge->ValidateDrop(m.card()), m.accepted) << m.what;
}

TEST_F(InventoryDragAndDropTest, FocusingTheMergeAreaWithABoxGivesTheSelectedMinionAnEmptyUpgradeList) {
    auto* merge = Platform::GameObject::Create("Merge")->AddComponent<MergeContainerDropSpot>();
    // The hit area sits on the same object as the drop spot, which switches it on at focus and off
    // again at unfocus.
    auto* area = merge->GetGameObject()->AddComponent<Platform::UI::TouchArea>();
    mediator->ToggleItemSelection(Party(0));
    const auto selected = mediator->GetSelectedMinion();
    ASSERT_TRUE(selected);
    // Takes the list away altogether, which is not the same as leaving it empty: the optional has
    // no value until the merge area is focused.
    selected->UpgradesActive.reset();
    ItemRenderer* box = Listed(ClassType::UPGRADE, 100);
    const auto config = Corvane::Util::Alias::Get<MultiplayerConfiguration>();
    merge->Focus(box);
    ASSERT_TRUE(selected->UpgradesActive.has_value());
    EXPECT_TRUE(selected->UpgradesActive->empty());
    // The expected cost comes from the shared helper and the live configuration instead of a fixed
    // number, so changed prices do not break the test.
    EXPECT_EQ(MergeContainerDropSpot::CostOf(*box),
              SharedUtil::Multiplayer::SharedInventoryUtil::GetUpgradeBoxUseCost(*box->GetUpgradeBox(), *config, 0));
    EXPECT_TRUE(area->Enabled()) << "the hit area is live while focused";
    merge->Unfocus(box);
    EXPECT_FALSE(area->Enabled());
}

TEST_F(InventoryDragAndDropTest, TheSellAreaPeeksFromItsHiddenPlaceAndComesFullyInUnderTheCard) {
    Platform::GameObject* object = Platform::GameObject::Create("Sell");
    auto* sell = object->AddComponent<SellDropSpot>();
    // The offset from the shown place to the hidden one. Shown at y 50, the area hides at 50 - 300
    // = -250, and it peeks a tenth of the offset away from its shown place, at 50 - 30 = 20.
    sell->Translation = Platform::Vector3(0.0f, -300.0f, 0.0f);
    object->GetTransform().SetPosition(Platform::Vector3(100.0f, 50.0f, 0.0f));
    ItemRenderer* card = Listed(ClassType::MINION, 3);
    auto settle = [&] {
        // Finishes the running tween at once, so the place read next is its target and not a point
        // on the way.
        Platform::Tweening::Tweens::Complete(&object->GetTransform());
        return object->GetTransform().Position();
    };
    sell->Focus(card);
    ASSERT_TRUE(sell->FinalPosition().has_value());
    EXPECT_EQ(settle(), Platform::Vector3(100.0f, 20.0f, 0.0f)) << "a tenth of the way out of hiding";
    sell->Over(card);
    EXPECT_EQ(settle(), Platform::Vector3(100.0f, 50.0f, 0.0f));
    sell->Out(card);
    EXPECT_EQ(settle(), Platform::Vector3(100.0f, 20.0f, 0.0f));
    sell->Unfocus(card);
    EXPECT_EQ(settle(), Platform::Vector3(100.0f, -250.0f, 0.0f));
    // The area now stands in hiding at -250. Were the shown place read again at this focus, the
    // peek would end at -250 - 30 = -280 instead of 20.
    sell->Focus(card);
    EXPECT_EQ(settle(), Platform::Vector3(100.0f, 20.0f, 0.0f)) << "the shown place is taken once";
}

TEST_F(InventoryDragAndDropTest, ADragMarksOnlyTheSpotsThatTakeTheCardAndItsReleaseDropsBeforeCleaningUp) {
    LoggingSpot* taking = Spot("taking", true);
    Spot("refusing", false);
    ItemRenderer* card = DraggableCard(Listed(ClassType::MINION, 3));
    auto* spot = card->GetGameObject()->GetComponent<ItemRendererDragSpot>();
    // The signals are called directly on the drag spot, which leaves the card's own handlers out
    // and tests the spot by itself.
    spot->OnDragStart.Call(card);
    EXPECT_EQ(log, (std::vector<std::string>{"taking focus"}));
    // The marked spots are kept for the class as a whole, not for one drag spot. The refusing spot
    // must not be among them.
    ASSERT_EQ(ItemRendererDragSpot::Focused().size(), 1u);

    spot->OnDragOver.Call(card, nullptr, taking->GetGameObject());
    spot->OnDragOut.Call(card, nullptr, taking->GetGameObject());
    Platform::GameObject* clone = Platform::GameObject::Create("The Clone");
    auto* cloneItem = clone->AddComponent<UIDragDropItemEnhanced>();
    taking->WatchedClone = clone;
    spot->OnDragEnd.Call(card, cloneItem, taking->GetGameObject());
    // The marks are taken off after the drop, so a spot still counts as focused while it handles
    // the card. Hovering out does not unfocus it.
    EXPECT_EQ(log, (std::vector<std::string>{"taking focus", "taking over", "taking out", "taking drop", "taking unfocus"}));
    EXPECT_TRUE(taking->CloneAliveAtDrop) << "the drop comes before the clone goes";
    // The clone's destruction is checked after a frame, since it need not be complete when the
    // release call returns.
    Step();
    EXPECT_EQ(taking->WatchedClone.Get(), nullptr) << "the clone is destroyed";
    EXPECT_EQ(AudioManager::CountOf("MultUIFallback"), 0);
}

TEST_F(InventoryDragAndDropTest, AReleaseOnNothingOrOnASpotThatRefusesFallsBackAndStillCleansUp) {
    struct Case {
        const char* what;
        std::function<Platform::GameObject*()> surface;
    };
    // Each surface is made only when the release is reported, after the drag has started. The
    // refusing spot therefore gets no focus line and is asked for the first time at the release.
    const std::vector<Case> cases = {
        {"nothing", [] { return nullptr; }},
        {"an object without a drop spot", [] { return Platform::GameObject::Create("Floor"); }},
        {"a spot that refuses the card", [&] { return Spot("refusing", false)->GetGameObject(); }},
    };
    // The sound journal is not cleared between the cases, so the expected count grows with them:
    // 1, 2, then 3.
    int fallbacks = 0;
    for (const auto& c : cases) {
        log.clear();
        Spot("taking", true);
        ItemRenderer* card = DraggableCard(Listed(ClassType::MINION, 3));
        auto* spot = card->GetGameObject()->GetComponent<ItemRendererDragSpot>();
        spot->OnDragStart.Call(card);
        Platform::GameObject* clone = Platform::GameObject::Create("The Clone");
        // Watches the clone through a reference, as the plain pointer can no longer be used once
        // the release has destroyed the object.
        const Platform::ObjectRef<Platform::GameObject> watched(clone);
        spot->OnDragEnd.Call(card, clone->AddComponent<UIDragDropItemEnhanced>(), c.surface());
        Step();
        EXPECT_EQ(AudioManager::CountOf("MultUIFallback"), ++fallbacks) << c.what;
        EXPECT_EQ(watched.Get(), nullptr) << c.what << ": the clone is gone";
        EXPECT_EQ(log.back(), "taking unfocus") << c.what;
        // The log is emptied per case, so a drop line here could come only from this release. The
        // spot called "taking" would accept the card, but the card was not released on it.
        for (const auto& line : log) EXPECT_EQ(line.find("drop"), std::string::npos) << c.what;
        // Spots of this case would be marked by the next drag too and would write into the same
        // log, so they are removed at once before the next round.
        for (auto* old : Platform::Object::FindObjectsOfType<LoggingSpot>()) Platform::Object::DestroyImmediate(old->GetGameObject());
    }
}

TEST_F(InventoryDragAndDropTest, ACardWithoutADragSpotStillLosesItsCloneAndItsMarks) {
    Spot("taking", true);
    ItemRenderer* withSpot = DraggableCard(Listed(ClassType::MINION, 3));
    // The drag is started from another card, since a card without a drag spot marks nothing. The
    // marks are shared, so the release of the bare card can clear them.
    withSpot->GetGameObject()->GetComponent<ItemRendererDragSpot>()->OnDragStart.Call(withSpot);
    ItemRenderer* bare = Listed(ClassType::MINION, 5);
    Platform::GameObject* clone = Platform::GameObject::Create("The Clone");
    const Platform::ObjectRef<Platform::GameObject> watched(clone);
    bare->Handle_DragEnd(clone->AddComponent<UIDragDropItemEnhanced>(), nullptr);
    Step();
    EXPECT_EQ(watched.Get(), nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"taking focus", "taking unfocus"})) << "no drop and no fallback, but unmarked";
    EXPECT_EQ(AudioManager::CountOf("MultUIFallback"), 0);
}

TEST_F(InventoryDragAndDropTest, AListenerRegisteredLaterOnTheDragsEndHearsItBeforeTheDrop) {
    LoggingSpot* taking = Spot("taking", true);
    ItemRenderer* card = DraggableCard(Listed(ClassType::MINION, 3));
    auto* spot = card->GetGameObject()->GetComponent<ItemRendererDragSpot>();
    // Inside this test the struct's name hides the fixture's Step(), so no frame can be run with
    // that name here.
    struct Step {
        std::vector<std::string>* log;
        void operator()(ItemRenderer*, UIDragDropItemEnhanced*, Platform::GameObject*) { log->push_back("tutorial"); }
    } tutorial{&log};
    // The signal gets a pointer, so the listener must outlive its registration. It joins after the
    // drag spot's own handling is in place, yet its line comes before the drop.
    spot->OnDragEnd.Register(&tutorial);
    spot->OnDragStart.Call(card);
    // There is no clone in this release, and the drop and the unmarking must go on without one.
    spot->OnDragEnd.Call(card, nullptr, taking->GetGameObject());
    EXPECT_EQ(log, (std::vector<std::string>{"taking focus", "tutorial", "taking drop", "taking unfocus"}));
    // The listener is a local variable and the drag spot lives longer, so it has to be taken off
    // before the test returns.
    spot->OnDragEnd.Unregister(&tutorial);
}

TEST_F(InventoryDragAndDropTest, CardsForwardTheirDragsNamingTheCardThatStartedIt) {
    LoggingSpot* taking = Spot("taking", true);
    ItemRenderer* started = DraggableCard(Listed(ClassType::MINION, 3));
    ItemRenderer* reporting = DraggableCard(Listed(ClassType::MINION, 5));
    reporting->Handle_DragOver(nullptr, taking->GetGameObject());
    EXPECT_TRUE(log.empty()) << "no drag runs: the report is ignored";

    started->Handle_DragStart(nullptr);
    EXPECT_EQ(ItemRenderer::Dragged.Get(), started);
    EXPECT_EQ(AudioManager::CountOf(Corvane::Sound::GuiSoundGroupName(Corvane::Sound::GuiSoundType::MultDrag)), 1)
        << "the mediator heard the start";
    // The hover is reported by a different card than the one being dragged. The handler passes on
    // the card that started the drag, and the spot logs it.
    reporting->Handle_DragOver(nullptr, taking->GetGameObject());
    // Leaving a spot is validated just like entering it. While the spot refuses, the out report
    // adds no line, which is why the final log has "over" but no "out".
    taking->Accepts = false;
    reporting->Handle_DragOut(nullptr, taking->GetGameObject());
    // Accepts again, so the missing drop below comes from where the card was released and not from
    // a refusal.
    taking->Accepts = true;
    // A card released on the interface's root (an object with no parent) drops on nothing.
    Platform::GameObject* root = Platform::GameObject::Create("UI Root");
    started->Handle_DragEnd(nullptr, root);
    EXPECT_EQ(log, (std::vector<std::string>{"taking focus", "taking over", "taking unfocus"}));
    EXPECT_EQ(AudioManager::CountOf("MultUIFallback"), 1);
    EXPECT_EQ(ItemRenderer::Dragged.Get(), nullptr);

    struct Kind {
        ClassType type;
        bool draggable;
    };
    // A placeholder of an archetype stands for an empty cell and has nothing to pick up, so it is
    // the one kind that refuses to be dragged.
    for (const Kind k : {Kind{ClassType::MINION, true}, Kind{ClassType::FORMATION, true}, Kind{ClassType::ARCHETYPE, false},
                         Kind{ClassType::UPGRADE, true}}) {
        ItemRenderer* card = Card({1, 1, k.type}, 0, true);
        EXPECT_EQ(card->Handle_DragValidation(), k.draggable) << static_cast<int>(k.type);
    }
}

TEST_F(InventoryDragAndDropTest, ACardDestroyedWhileItsCloneIsDraggedLeavesTheReleaseNothingToReach) {
    ItemRenderer* card = DraggableCard(Listed(ClassType::MINION, 3));
    Platform::GameObject* object = card->GetGameObject();
    object->AddComponent<Platform::UI::TouchArea>();
    auto* item = object->AddComponent<UIDragDropItemEnhanced>();
    item->CloneOnDrag = true;
    // Set up again after the touch area and the drag item are added, so that the card works with
    // both of them.
    card->Setup();
    Platform::UI::TouchDriver::Press(object);
    ASSERT_TRUE(Platform::UI::TouchDriver::BeginDrag());
    EXPECT_EQ(ItemRenderer::Dragged.Get(), card);
    // The clone was made by the drag item as the drag began, and it is found by its name because
    // the test has no pointer to it.
    Platform::GameObject* clone = Platform::GameObject::Find("The Clone");
    ASSERT_NE(clone, nullptr);
    const Platform::ObjectRef<Platform::GameObject> watched(clone);
    // Destroys the card's object at once while its clone is still held. Dragged is a reference to
    // that card and has to read as null straight away.
    Platform::Object::DestroyImmediate(object);
    EXPECT_EQ(ItemRenderer::Dragged.Get(), nullptr);
    // The release now comes from the clone alone. There is no card to report to, but the clone
    // must still be cleaned up.
    Platform::UI::TouchDriver::Release();
    Step();
    EXPECT_EQ(watched.Get(), nullptr) << "the orphaned clone is destroyed";
}

TEST_F(InventoryDragAndDropTest, TheCompareTabOpensUnderAPassingCardAndStaysOpenOnlyWhereItWasDropped) {
    Platform::GameObject* object = Platform::GameObject::Create("Compare");
    // The x of 1200 is the tab's hidden place. Focus brings it to 880, opening it to 710, and
    // Unfocus sends it back to 1200.
    object->GetTransform().SetLocalPosition(Platform::Vector3(1200.0f, 0.0f, 0.0f));
    auto* tab = object->AddComponent<CompareContainerDropSpot>();
    auto x = [&] {
        Platform::Tweening::Tweens::Complete(&object->GetTransform());
        return object->GetTransform().LocalPosition().x;
    };
    ItemRenderer* card = Listed(ClassType::MINION, 3);
    tab->Focus(card);
    EXPECT_FLOAT_EQ(x(), 880.0f) << "peeking at its fixed place";
    tab->Over(card);
    EXPECT_TRUE(tab->IsOpened());
    EXPECT_FLOAT_EQ(x(), 710.0f);
    tab->Out(card);
    EXPECT_TRUE(tab->IsOpened()) << "closed only a frame later";
    // Hovering out only arranges the close for the next frame. Two frames are run, so it has taken
    // place before the check.
    Step();
    Step();
    EXPECT_FALSE(tab->IsOpened());
    EXPECT_FLOAT_EQ(x(), 880.0f) << "closed while the drag runs: back to peeking";

    tab->Over(card);
    // The drop comes between Over and Out. It makes the tab keep itself open, so the close
    // arranged by the Out below does not shut it.
    tab->Drop(card);
    tab->Out(card);
    Step();
    Step();
    EXPECT_TRUE(tab->IsOpened()) << "dropped on: it stays open on the compared item";
    EXPECT_EQ(mediator->ComparedItemId(), 3);
    tab->ToggleOpen();
    EXPECT_FLOAT_EQ(x(), 880.0f) << "a tap closes it to the peeking place while the drag runs";
    tab->Unfocus(card);
    EXPECT_FLOAT_EQ(x(), 1200.0f);
    // The tab was opened and closed by hovering as well, but just the one tap made this sound.
    EXPECT_EQ(AudioManager::CountOf("MultUIXButton"), 1);

    // The one-frame close finds no tab once it is gone.
    tab->Over(card);
    tab->Out(card);
    // The close from the Out above is still waiting when the tab goes, and the two frames below
    // carry the engine past the moment it was due.
    Platform::Object::DestroyImmediate(object);
    Step();
    Step();
}

// -- The general router ---------------------------------------------------------------------------

class Draggable : public Platform::Component {};
// Serves to show that the router looks a view up by its exact type: an entry for the base type
// does not cover it.
class DerivedDraggable : public Draggable {};
class Surface : public Platform::Component {};
class OtherSurface : public Platform::Component {};

TEST_F(InventoryDragAndDropTest, TheRouterActsOnTheFirstSurfaceKindThatValidatesAndFallsBackOtherwise) {
    std::vector<std::string> calls;
    // The returned function outlives the call that made it, so the text is captured by value. The
    // list of calls belongs to the test and is captured by reference.
    auto note = [&calls](std::string what) { return [&calls, what](Platform::Component*) { calls.push_back(what); }; };
    auto act = [&calls](std::string what) { return [&calls, what](Platform::Component*, Platform::Component*) { calls.push_back(what); }; };
    // Accepts whatever it is asked about. Both entries for Surface would therefore take the view,
    // and only their order in Specifics can decide between them.
    auto yes = [](Platform::Component*, UIDragDropItemEnhanced*, Platform::Component*) { return true; };
    UIDragDropManager::DragDropBehaviour behaviour;
    behaviour.Start = note("start");
    behaviour.End = note("end");
    behaviour.ShowDropPoints = note("show");
    behaviour.HideDropPoints = note("hide");
    behaviour.Fallback = note("fallback");
    behaviour.Specifics = {
        {UIDragDropManager::DragDropSpecifics::Of<Surface>(), yes, act("over first"), act("out first"), act("drop first")},
        {UIDragDropManager::DragDropSpecifics::Of<Surface>(), yes, act("over second"), act("out second"), act("drop second")},
    };
    const UIDragDropManager::Behaviours behaviours{{std::type_index(typeid(Draggable)), behaviour}};
    Platform::GameObject* viewObject = Platform::GameObject::Create("View");
    auto* view = viewObject->AddComponent<Draggable>();
    Platform::GameObject* surface = Platform::GameObject::Create("Surface");
    surface->AddComponent<Surface>();
    Platform::GameObject* other = Platform::GameObject::Create("Other");
    other->AddComponent<OtherSurface>();

    // A view of a derived type has no entry: nothing starts, hover and end do nothing.
    auto* derived = Platform::GameObject::Create("Derived")->AddComponent<DerivedDraggable>();
    // The table is keyed by the view's run-time type, so no entry is found and no drag begins. The
    // hover and the end that follow have no running drag to act on.
    UIDragDropManager::DragStart(behaviours, derived);
    UIDragDropManager::DragOver(derived, nullptr, surface);
    UIDragDropManager::DragEnd(derived, nullptr, surface);
    EXPECT_TRUE(calls.empty());

    UIDragDropManager::DragStart(behaviours, view);
    UIDragDropManager::DragOver(view, nullptr, surface);
    UIDragDropManager::DragOut(view, nullptr, surface);
    // No entry names this kind of surface, so the hover is passed over in silence; the fallback
    // belongs to the end of a drag.
    UIDragDropManager::DragOver(view, nullptr, other);
    // The view itself is its drag item: nothing is destroyed.
    UIDragDropManager::DragEnd(view, viewObject->AddComponent<UIDragDropItemEnhanced>(), surface);
    // The drop points are hidden before the drop acts, and End is the last call. The second
    // entry's actions do not appear, although it would have validated as well.
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "show", "over first", "out first", "hide", "drop first", "end"}));
    Step();
    // Looked up by name after a frame, so a destruction that was merely put off until then would
    // show here too.
    EXPECT_NE(Platform::GameObject::Find("View"), nullptr);
    EXPECT_FALSE(UIDragDropManager::Dragging());

    struct Miss {
        const char* what;
        Platform::GameObject* surface;
    };
    // Both misses have to take the same path: the fallback stands where the drop would be, between
    // hiding the drop points and the end.
    for (const Miss m : {Miss{"no surface", nullptr}, Miss{"a surface no entry knows", other}}) {
        calls.clear();
        Platform::GameObject* clone = Platform::GameObject::Create("Clone");
        const Platform::ObjectRef<Platform::GameObject> watched(clone);
        UIDragDropManager::DragStart(behaviours, view);
        // This time the drag item sits on an object other than the view, so it counts as a clone
        // and is destroyed when the drag ends.
        UIDragDropManager::DragEnd(view, clone->AddComponent<UIDragDropItemEnhanced>(), m.surface);
        Step();
        EXPECT_EQ(calls, (std::vector<std::string>{"start", "show", "hide", "fallback", "end"})) << m.what;
        EXPECT_EQ(watched.Get(), nullptr) << m.what << ": a clone is destroyed";
    }
}

}  // namespace
