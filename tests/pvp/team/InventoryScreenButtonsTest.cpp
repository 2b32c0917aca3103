// The inventory screen's two button rows, made from the screen's templates as it is first built: the
// filters (one per archetype of the catalogue but the debugging ones, in catalogue order, then
// formations, then boxes) with the highlight sliding under the chosen one, and the party slots
// (numbered from "1", the current one lit), each click reaching the mediator.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/audio/AudioManager.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "app/localization/LabelGroup.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TouchArea.h"
#include "platform/ui/TouchDriver.h"
#include "pvp/team/inventory/FilterButton.h"
#include "pvp/ui/IndexButton.h"
#include "ui/UIButtonEnhanced.h"
#include "pvp/team/InventoryScreenFixture.h"

namespace {

using Corvane::UI::UIButtonEnhanced;
using Platform::UI::TouchDriver;

// A filter button cut down to what the tests compare. Equality over all three fields lets a whole
// row be checked with one EXPECT_EQ, so a missing, extra or misplaced button fails it too.
struct Row {
    std::string icon;
    InventortyFilterType type;
    // The archetype's enum value for an archetype button, 0 for formations, and the button's own
    // place in the row for boxes: with four archetypes, formations stand at 4 and boxes at 5.
    int index;
    bool operator==(const Row&) const = default;
};

// Adds the two grids, their templates and the highlight to the bare panel of the base fixture. The
// base SetUp calls AuthorScreen between creating the panel and opening the mediator, so everything
// set here is in place when the rows are built.
class InventoryScreenButtonsTest : public InventoryScreenFixture {
protected:
    void AuthorScreen() override {
        // Replaces the three-entry catalogue that SetUp registered just before. An unset optional
        // keeps that one, while an empty vector is a real catalogue with no archetypes; the tests
        // need both.
        if (catalogue) {
            auto archetypes = std::make_shared<ArchetypeCollectionAsset>();
            archetypes->Archetypes = *catalogue;
            Corvane::Util::Alias::Set<ArchetypeCollectionAsset>(archetypes);
        }
        Platform::GameObject* screen = panel->GetGameObject();
        filterGrid = Child(*screen, "Filters")->AddComponent<Platform::UI::Grid>();
        Platform::GameObject* filter = Child(*screen, "FilterTemplate");
        filter->AddComponent<Platform::UI::TouchArea>();
        // The component's references are wired by hand here, to parts of the template's own object
        // and its child, before the template is handed to the panel.
        auto* filterButton = filter->AddComponent<FilterButton>();
        filterButton->Button = filter->AddComponent<UIButtonEnhanced>();
        filterButton->Icon = Child(*filter, "Icon")->AddComponent<Platform::UI::Sprite>();
        filter->SetActive(false);
        highlight = Child(*screen, "FilterHighlight")->AddComponent<Platform::UI::Sprite>();
        // The y and z differ from those given to the buttons in the tests, so a slide that moved
        // more than x would show up.
        highlight->GetTransform()->SetPosition({-50.0f, 7.0f, 3.0f});
        highlight->GetGameObject()->SetActive(false);

        partyGrid = Child(*screen, "Party")->AddComponent<Platform::UI::Grid>();
        Platform::GameObject* party = Child(*screen, "PartyButtonTemplate");
        party->AddComponent<Platform::UI::TouchArea>();
        auto* index = party->AddComponent<IndexButton>();
        index->Button = party->AddComponent<UIButtonEnhanced>();
        index->Background = party->AddComponent<Platform::UI::Sprite>();
        Platform::GameObject* number = Child(*party, "Number");
        index->LabelGroup = number->AddComponent<Corvane::Localization::LabelGroup>();
        // The order counts: the outline is label 0 and the number label 1, and the party test
        // reads them by these positions.
        index->LabelGroup->Labels = {Child(*number, "Outline")->AddComponent<Platform::UI::Label>(),
                                     Child(*number, "Text")->AddComponent<Platform::UI::Label>()};
        party->SetActive(false);

        // These have to be assigned before this method returns, as SetUp opens the mediator
        // straight afterwards.
        panel->FilterGrid = filterGrid;
        panel->FilterTemplate = filter;
        panel->FilterHighlightSprite = highlight;
        panel->SelectPartyGrid = partyGrid;
        panel->PartyButtonTemplate = party;
        // Held as object references and not plain pointers, because the tests ask later whether
        // the templates still exist; Get() then answers nullptr.
        filterTemplate = filter;
        partyTemplate = party;
    }
    static Platform::GameObject* Child(Platform::GameObject& parent, const std::string& name) {
        Platform::GameObject* child = Platform::GameObject::Create(name);
        child->GetTransform().SetParent(&parent.GetTransform(), false);
        return child;
    }
    // Reads the row back from the panel in display order, as plain values that can be compared and
    // printed after the buttons themselves are gone.
    std::vector<Row> Rows() const {
        std::vector<Row> rows;
        for (const auto& ref : panel->FilterButtons()) {
            const FilterButton* button = ref.Get();
            // A reference whose button was destroyed is skipped, which makes the result shorter
            // than the panel's list.
            if (button == nullptr) continue;
            rows.push_back({button->Icon.Get()->SpriteName, button->Filter.FilterType, button->Filter.Index});
        }
        return rows;
    }
    // An index past the end throws from at(), which fails the test instead of reading beyond the
    // list. The pointer can still be null when the component was destroyed.
    FilterButton* FilterAt(std::size_t i) const { return panel->FilterButtons().at(i).Get(); }
    IndexButton* PartyAt(std::size_t i) const { return panel->PartyButtons().at(i).Get(); }
    // The current slot is told apart by its background colour alone: white means lit.
    static bool Lit(const IndexButton& button) { return button.Background.Get()->GetColor() == Platform::Color::white; }

    std::optional<std::vector<ArchetypeInfo>> catalogue;
    Platform::UI::Grid* filterGrid = nullptr;
    Platform::UI::Grid* partyGrid = nullptr;
    Platform::UI::Sprite* highlight = nullptr;
    Platform::ObjectRef<Platform::GameObject> filterTemplate;
    Platform::ObjectRef<Platform::GameObject> partyTemplate;
};

// Only the fields that the filter row depends on are given; the rest keep their defaults.
ArchetypeInfo Entry(int id, MinionArchetype kind, bool debug = false) {
    ArchetypeInfo info;
    info.Id = id;
    info.MinionArchetype = kind;
    info.IsDebugArchetype = debug;
    return info;
}

TEST_F(InventoryScreenButtonsTest, TheFilterRowHoldsTheCataloguesArchetypesThenFormationsThenBoxes) {
    struct Case {
        const char* name;
        std::vector<ArchetypeInfo> catalogue;
        std::vector<Row> rows;
    };
    using F = InventortyFilterType;
    // The expected index is the enum value, not the catalogue id passed to Entry, so the two must
    // not be swapped in the cases below.
    const int archer = static_cast<int>(MinionArchetype::ARCHER), tank = static_cast<int>(MinionArchetype::TANK);
    const int mage = static_cast<int>(MinionArchetype::MAGE), healer = static_cast<int>(MinionArchetype::HEALER);
    const Case cases[] = {
        {"four archetypes and a debugging one, which gets no button and does not count",
         {Entry(1, MinionArchetype::ARCHER), Entry(2, MinionArchetype::TANK), Entry(9, MinionArchetype::MELEE, true),
          Entry(3, MinionArchetype::HEALER), Entry(4, MinionArchetype::MAGE)},
         {{"Icon-Archer", F::ARCHETYPE, archer}, {"Icon-Tank", F::ARCHETYPE, tank}, {"IconSupp", F::ARCHETYPE, healer},
          {"Icon-Mage", F::ARCHETYPE, mage}, {"Icon-Formation", F::FORMATION, 0}, {"Upgrade-Icon", F::UPGRADE, 5}}},
        {"catalogue order, not the archetypes' values",
         {Entry(4, MinionArchetype::MAGE), Entry(1, MinionArchetype::ARCHER)},
         {{"Icon-Mage", F::ARCHETYPE, mage}, {"Icon-Archer", F::ARCHETYPE, archer}, {"Icon-Formation", F::FORMATION, 0},
          {"Upgrade-Icon", F::UPGRADE, 3}}},
        {"an empty catalogue still filters formations and boxes", {}, {{"Icon-Formation", F::FORMATION, 0}, {"Upgrade-Icon", F::UPGRADE, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // GoogleTest has already run SetUp once, with the default catalogue. The screen is taken
        // down, the catalogue exchanged and the screen built again, in this order, because
        // AuthorScreen reads the catalogue during SetUp. The last case is taken down by GoogleTest
        // itself.
        TearDown();
        catalogue = c.catalogue;
        SetUp();
        EXPECT_EQ(Rows(), c.rows);
        for (const auto& ref : panel->FilterButtons()) {
            EXPECT_EQ(ref.Get()->GetTransform()->Parent(), filterGrid->GetTransform());
            EXPECT_EQ(ref.Get()->Button.Get()->ClickSoundGroup, "MultMinionFilter");
        }
        // The count is taken before the frame, since building the screen may already have laid the
        // grid out; only the one further layout matters.
        const int laidOut = filterGrid->Repositions();
        Step();
        EXPECT_EQ(filterGrid->Repositions(), laidOut + 1) << "the row is laid out the frame after";
        EXPECT_EQ(filterTemplate.Get(), nullptr) << "the template goes once it is copied";
    }
}

TEST_F(InventoryScreenButtonsTest, PartyButtonsAreNumberedFromOneAndTheCurrentSlotIsLit) {
    // Three comes from MaxFormationSlots in the fixture's configuration. It is an ASSERT because
    // the loop below reads buttons 0 to 2.
    ASSERT_EQ(panel->PartyButtons().size(), 3u) << "one per configured slot";
    const std::vector<std::string> labels{"1", "2", "3"};
    for (std::size_t slot = 0; slot < 3; ++slot) {
        SCOPED_TRACE(slot);
        IndexButton* button = PartyAt(slot);
        EXPECT_EQ(button->LabelGroup.Get()->GetLabel(0)->Text(), labels[slot]) << "the outline";
        EXPECT_EQ(button->LabelGroup.Get()->GetLabel(1)->Text(), labels[slot]) << "the number";
        // The index stays zero-based while the label counts from one: the button that reads "3"
        // has index 2.
        EXPECT_EQ(button->Index(), static_cast<int>(slot));
        EXPECT_FALSE(button->Blocked()) << "every slot can be chosen here";
        EXPECT_EQ(Lit(*button), slot == 0) << "slot 0 is current";
        EXPECT_EQ(button->Button.Get()->ClickSoundGroup, "MultMinionFilter");
        EXPECT_EQ(button->GetTransform()->Parent(), partyGrid->GetTransform());
    }
    Step();
    EXPECT_EQ(partyTemplate.Get(), nullptr) << "the template goes once it is copied";

    // A tap on "3": the slot changes, its button lights, and nothing is sent before the screen is left.
    Platform::Audio::AudioManager::ClearJournal();
    // The tap goes through the touch driver to the button's object, so the touch area and the
    // click wiring are tested along with the handler.
    EXPECT_TRUE(TouchDriver::Tap(PartyAt(2)->GetGameObject()).Reached);
    EXPECT_EQ(data->CurrentFormationSlot, 2);
    EXPECT_FALSE(Lit(*PartyAt(0)));
    EXPECT_TRUE(Lit(*PartyAt(2)));
    EXPECT_EQ(Platform::Audio::AudioManager::CountOf("MultMinionFilter"), 1) << "the button's own click sound";
    // Flush forces a send, so an empty result shows that choosing a slot queued no action at all,
    // not merely that the interval had not passed.
    EXPECT_EQ(Flush(), std::vector<Sent>{});
    mediator->GoBack();
    // Only slot 0 has an equipped formation in the fixture's data, so leaving with slot 2 chosen
    // saves 0. Only the last action is compared; others may come before it.
    EXPECT_EQ(Flush().back(), (Sent{Type::SAVE_CURRENT_SLOT, {{Arg::SLOT_ID, 0}}})) << "an empty slot gives way on leaving";
}

TEST_F(InventoryScreenButtonsTest, AFilterTapListsItsKindSlidesTheHighlightAndASecondTapClearsIt) {
    struct Case {
        const char* name;
        std::size_t button;
        // Samples that must and must not be listed, not the full contents. Minion 4 is a tank, so
        // it checks the archetype within the minions, while the other ids check the kind.
        std::vector<std::pair<ClassType, int>> listed, unlisted;
    };
    // The fixture's catalogue: archer, tank, healer; then formations (3) and boxes (4).
    const Case cases[] = {
        {"archers", 0, {{ClassType::MINION, 3}, {ClassType::MINION, 5}}, {{ClassType::MINION, 4}, {ClassType::FORMATION, 11}, {ClassType::UPGRADE, 100}}},
        {"formations", 3, {{ClassType::FORMATION, 11}}, {{ClassType::MINION, 3}, {ClassType::UPGRADE, 100}}},
        {"boxes", 4, {{ClassType::UPGRADE, 100}, {ClassType::UPGRADE, 101}}, {{ClassType::MINION, 3}, {ClassType::FORMATION, 11}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts on a fresh screen, so no filter or highlight position carries over from
        // the one before.
        TearDown();
        SetUp();
        // Three archetypes plus formations and boxes; the button numbers of the cases rest on
        // this.
        ASSERT_EQ(panel->FilterButtons().size(), 5u);
        FilterButton* button = FilterAt(c.button);
        // Placed by hand at an x that the highlight can be checked against, with a y of -30 that
        // it must not take over from the button.
        button->GetTransform()->SetPosition({120.0f, -30.0f, 0.0f});
        EXPECT_TRUE(TouchDriver::Tap(button->GetGameObject()).Reached);
        EXPECT_EQ(mediator->SelectedFilter(), button);
        for (auto [type, id] : c.listed) EXPECT_TRUE(Listed(type, id)) << id;
        for (auto [type, id] : c.unlisted) EXPECT_FALSE(Listed(type, id)) << id;
        EXPECT_TRUE(highlight->GetGameObject()->ActiveSelf());
        // Enough frames for the slide to end; the position is checked only after that, whereas the
        // highlight is active right after the tap.
        Step(30);
        EXPECT_FLOAT_EQ(highlight->GetTransform()->Position().x, 120.0f) << "under the button";
        EXPECT_FLOAT_EQ(highlight->GetTransform()->Position().y, 7.0f) << "only x moves";
        EXPECT_FLOAT_EQ(highlight->GetTransform()->Position().z, 3.0f);

        // The same button again: tapping the chosen filter drops it, hides the highlight and lists
        // everything.
        EXPECT_TRUE(TouchDriver::Tap(button->GetGameObject()).Reached);
        EXPECT_EQ(mediator->SelectedFilter(), nullptr);
        EXPECT_FALSE(highlight->GetGameObject()->ActiveSelf());
        EXPECT_TRUE(Listed(ClassType::MINION, 3) && Listed(ClassType::MINION, 4) && Listed(ClassType::FORMATION, 11) &&
                    Listed(ClassType::UPGRADE, 100))
            << "the whole inventory again";
    }
}

TEST_F(InventoryScreenButtonsTest, AnotherFilterWhileTheHighlightSlidesStartsFromWhereTheFirstWasGoing) {
    FilterAt(0)->GetTransform()->SetPosition({100.0f, 0.0f, 0.0f});
    FilterAt(1)->GetTransform()->SetPosition({200.0f, 0.0f, 0.0f});
    TouchDriver::Tap(FilterAt(0)->GetGameObject());
    // A single frame, so that the second tap arrives while the first slide is still under way.
    Step();
    TouchDriver::Tap(FilterAt(1)->GetGameObject());
    // Checked before any further frame: the second tap itself puts the highlight at 100, and the
    // frames below then carry it on to 200.
    EXPECT_FLOAT_EQ(highlight->GetTransform()->Position().x, 100.0f) << "the first slide completed at once";
    EXPECT_EQ(mediator->SelectedFilter(), FilterAt(1));
    Step(30);
    EXPECT_FLOAT_EQ(highlight->GetTransform()->Position().x, 200.0f);
}

TEST_F(InventoryScreenButtonsTest, AButtonWhoseFilterComponentWentReachesNothing) {
    FilterButton* archers = FilterAt(0);
    // Fetched while the filter component still exists. The button is a separate component on the
    // same object, so destroying the filter leaves it able to raise clicks.
    UIButtonEnhanced* button = archers->Button.Get();
    Platform::Object::Destroy(archers);
    // Lets a frame pass so that the destruction has taken effect before the click.
    Step();
    button->onClick.Raise();
    EXPECT_EQ(mediator->SelectedFilter(), nullptr);
    // Minion 4 is a tank, which the archers' filter would have hidden.
    EXPECT_TRUE(Listed(ClassType::MINION, 4)) << "no filter applied";
}

TEST_F(InventoryScreenButtonsTest, AFilterButtonWithoutAnActionIgnoresClicks) {
    auto* lone = Child(*panel->GetGameObject(), "Lone")->AddComponent<FilterButton>();
    lone->Button = lone->GetGameObject()->AddComponent<UIButtonEnhanced>();
    // The null action is the point of the test: the click below has to return normally and leave
    // the selection as it was.
    lone->Setup("Icon-Archer", {InventortyFilterType::ARCHETYPE, 1}, nullptr);
    lone->Button.Get()->onClick.Raise();
    EXPECT_EQ(mediator->SelectedFilter(), nullptr);
}

}  // namespace
