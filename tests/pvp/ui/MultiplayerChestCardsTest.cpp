// The player-against-player cards the chest opening draws: a card object finds its renderer, a panel
// its description, and a minion's model comes from the minion catalogue only for an archetype the
// archetype collection knows.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>

#include "core/registry/Alias.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Label.h"
#include "pvp/config/ConfigAssetRows.h"
#include "pvp/match/MinionUtils.h"
#include "pvp/ui/FormationRenderer.h"
#include "pvp/ui/MinionDescription.h"
#include "pvp/ui/MultiplayerChestCards.h"
#include "pvp/ui/UpgradeRenderer.h"
#include "platform/math/Quaternion.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "pvp/config/MultiplayerUpgradeBoxAsset.h"
#include "pvp/team/inventory/ItemRenderer.h"
#include "pvp/ui/BuffUI.h"
#include "support/EngineFixture.h"

namespace {

using Corvane::Multiplayer::FormationRenderer;
using Corvane::Multiplayer::MinionDescription;
using Corvane::Multiplayer::MultiplayerChestCards;
using Corvane::Multiplayer::UpgradeRenderer;
using Platform::GameObject;

// Tests build their own game objects, pass them to a single MultiplayerChestCards and read the
// outcome back from the components on those objects. Configuration does not travel as an argument:
// minions, archetypes and boxes are placed in the Alias registry, so a test has to register them
// before the call that looks them up. What it registers lasts until TearDown releases the
// registry.
class MultiplayerChestCardsTest : public TestSupport::EngineFixture {
protected:
    void TearDown() override {
        // The registry is static, so entries left in it would outlive the fixture and be found by
        // the next test.
        Corvane::Util::Alias::Release();
        EngineFixture::TearDown();
    }
    static Platform::UI::Label* LabelOn(GameObject* object) { return object->AddComponent<Platform::UI::Label>(); }
    MultiplayerChestCards cards;
};

TEST_F(MultiplayerChestCardsTest, ACardIsDrawnByTheRendererItCarriesAndOnlyByThatKind) {
    GameObject* card = GameObject::Create("Card");
    GameObject* inner = GameObject::Create("Inner");
    // The renderer goes on a child, so the search has to reach below the object it is given; the
    // card itself carries no renderer.
    inner->GetTransform().SetParent(&card->GetTransform(), false);
    auto* renderer = inner->AddComponent<FormationRenderer>();
    renderer->LeagueLabel = LabelOn(inner);
    POCO::Multiplayer::Formation formation;
    formation.Id = 12;
    formation.League = 3;
    formation.Cells.emplace({std::make_shared<POCO::Multiplayer::FormationCell>(), std::make_shared<POCO::Multiplayer::FormationCell>()});
    EXPECT_TRUE(cards.RenderFormation(*card, formation));
    EXPECT_TRUE(renderer->IsBuilt());
    EXPECT_EQ(renderer->RenderedFormationId(), 12);
    EXPECT_EQ(renderer->LeagueLabel->Text(), "3");

    POCO::Multiplayer::UpgradeBox box;
    box.UpgradeBoxConfigId = 4;
    // The card already holds a FormationRenderer, yet a box must be refused until an
    // UpgradeRenderer exists. The same card and box succeed after the next line adds one.
    EXPECT_FALSE(cards.RenderUpgrade(*card, box));
    inner->AddComponent<UpgradeRenderer>();
    EXPECT_TRUE(cards.RenderUpgrade(*card, box));
    // No box configuration is registered in this test, so the id 4 comes straight from the box.
    EXPECT_EQ(inner->GetComponent<UpgradeRenderer>()->RenderedConfigId(), 4);
}

TEST_F(MultiplayerChestCardsTest, AMinionsDescriptionAndModelComeFromTheCatalogueOnlyForAKnownArchetype) {
    auto minions = std::make_shared<Corvane::Multiplayer::Slots::Minions::Slot>();
    Corvane::Multiplayer::MinionGameData data;
    data.Id = 7;
    data.ArchetypeId = 2;
    data.ModelTemplate = "Goblin-Model";
    (*minions)[7] = data;
    // The registry key is the Minions type, while the stored object is its nested Slot, a map from
    // model id to game data.
    Corvane::Util::Alias::Set<Corvane::Multiplayer::Slots::Minions>(minions);
    auto collection = std::make_shared<Corvane::Multiplayer::ArchetypeCollectionAsset>();
    // Archetypes 2 and 3 are known and 9 is not, which is what separates the third row below from
    // the first two.
    for (const int id : {2, 3}) {
        Corvane::Multiplayer::ArchetypeInfo info;
        info.Id = id;
        collection->Archetypes.push_back(info);
    }
    Corvane::Util::Alias::Set<Corvane::Multiplayer::ArchetypeCollectionAsset>(collection);

    const struct {
        int modelId;
        int archetypeId;
        const char* path;
    } cases[] = {
        {7, 2, "Goblin-Model"},
        {7, 3, "Goblin-Model"},  // the model is the game data's, whatever archetype the collection knows
        {7, 9, ""},              // an archetype the collection lacks
        {8, 2, ""},              // a model id the catalogue lacks
    };
    // Two lookups have to succeed: the archetype in the collection and the model id in the
    // catalogue. For {7, 3}, archetype 3 is found and entry 7 yields "Goblin-Model", although that
    // entry's own ArchetypeId is 2.
    for (const auto& c : cases) {
        POCO::Multiplayer::Minion minion;
        minion.ModelId = c.modelId;
        minion.ArchetypeId = c.archetypeId;
        EXPECT_EQ(cards.MinionModelPath(minion), c.path) << "model " << c.modelId << ", archetype " << c.archetypeId;
        // MinionUtils looks at the model id alone. For {7, 9} it still returns "Goblin-Model"
        // while MinionModelPath returns an empty string, so the archetype check belongs to
        // MinionModelPath.
        EXPECT_EQ(Corvane::Multiplayer::MinionUtils::GetPrefabPathOfMinion(minion), c.modelId == 7 ? "Goblin-Model" : "")
            << "model " << c.modelId;
    }

    GameObject* panel = GameObject::Create("MinionPanel");
    auto* description = panel->AddComponent<MinionDescription>();
    description->NameLabel = LabelOn(panel);
    cards.SetupDescription(*panel, MultiplayerChestCards::Description::Minion);
    cards.SetupDescription(*panel, MultiplayerChestCards::Description::Formation);  // not this panel's kind
    // Two setup calls were made but one counted: asking for a Formation description on a minion
    // panel must leave the minion description untouched.
    EXPECT_EQ(description->SetupCount(), 1);
    POCO::Multiplayer::Minion unknown;
    unknown.ModelId = 8;
    cards.ShowMinion(*panel, unknown);
    EXPECT_EQ(description->ShownModelId(), 8);
    // A model the catalogue does not hold is named by its id.
    EXPECT_EQ(description->NameLabel->Text(), "8");
    // The test registers nothing about rarity colours, and the answer is then an empty optional
    // rather than some default colour.
    EXPECT_FALSE(cards.RarityMainColor(POCO::Multiplayer::Rarity::Epic).has_value());
}

// A box card draws its configuration's icon, always in the common frame, and the statistic mark of
// the archetype the box improves.
TEST_F(MultiplayerChestCardsTest, ABoxCardShowsItsConfigurationsIconInTheCommonFrameAndItsArchetypesMark) {
    auto boxes = std::make_shared<Corvane::Multiplayer::MultiplayerUpgradeBoxAsset>();
    // Both configurations go into one asset, so a renderer that took the first entry instead of
    // matching the id would fail on box 5.
    for (auto [id, archetype, icon] : {std::tuple{4, POCO::Multiplayer::ArchetypeIds::Tank, "Box-Tank"},
                                       std::tuple{5, POCO::Multiplayer::ArchetypeIds::Mage, "Box-Mage"}}) {
        POCO::Multiplayer::UpgradeBoxConfig config;
        config.UpgradeBoxConfigId = id;
        config.Archetype = archetype;
        config.InventoryIconPath = std::string(icon);
        boxes->upgradeBoxesConfig.push_back(config);
    }
    Corvane::Util::Alias::Set<Corvane::Multiplayer::MultiplayerUpgradeBoxAsset>(boxes);
    GameObject* card = GameObject::Create("BoxCard");
    auto* renderer = card->AddComponent<UpgradeRenderer>();
    GameObject* frame = GameObject::Create("BoxFrame");
    renderer->Background = frame->AddComponent<Platform::UI::Sprite>();
    GameObject* icon = GameObject::Create("BoxIcon");
    renderer->Sprite = icon->AddComponent<Platform::UI::Sprite>();
    GameObject* mark = GameObject::Create("BoxMark");
    auto* buff = mark->AddComponent<Corvane::Multiplayer::GUI::BuffUI>();
    buff->AttributeIcon = mark->AddComponent<Platform::UI::Sprite>();
    renderer->buffUI = buff;
    // The mark starts inactive so that finding it active after the first render shows the renderer
    // switched it on.
    mark->SetActive(false);
    struct Case {
        int configId;
        const char* icon;
        const char* mark;
    };
    for (const Case& c : {Case{4, "Box-Tank", "Icon-Tank"}, Case{5, "Box-Mage", "Icon-Mage"}}) {
        SCOPED_TRACE(c.configId);
        POCO::Multiplayer::UpgradeBox box;
        box.UpgradeBoxConfigId = c.configId;
        // The frame is set to another name before the render, so "Common-Frame" has to come from
        // this pass and cannot be left over from the previous one.
        renderer->Background.Get()->SpriteName = "Epic-Frame";
        renderer->RenderUpgrade(box);
        EXPECT_EQ(renderer->Sprite.Get()->SpriteName, c.icon);
        EXPECT_EQ(renderer->Background.Get()->SpriteName, "Common-Frame");
        EXPECT_TRUE(mark->ActiveSelf());
        EXPECT_EQ(buff->AttributeIcon.Get()->SpriteName, c.mark);
    }
    // Hiding works on the active flag of the object that carries the background sprite, so the
    // frame object is what gets checked.
    renderer->HideBackground();
    EXPECT_FALSE(frame->ActiveSelf());
    renderer->ShowBackground();
    EXPECT_TRUE(frame->ActiveSelf());
}

// A party card dragged over the unequip area tilts by -20 degrees and fades to 0.35; off it, it
// stands straight and opaque again.
TEST_F(MultiplayerChestCardsTest, AnUnequipDecisionTiltsAndFadesTheCardAndHidingItPutsItBack) {
    GameObject* card = GameObject::Create("Card");
    auto* widget = card->AddComponent<Platform::UI::Widget>();
    GameObject* visuals = GameObject::Create("Visuals");
    visuals->GetTransform().SetParent(&card->GetTransform(), false);
    auto* renderer = card->AddComponent<Corvane::Multiplayer::ItemRenderer>();
    // The tilt is applied to this child transform, while the fade goes to the widget on the card
    // itself.
    renderer->Visuals = &visuals->GetTransform();
    // Setup has to come before the decision calls: Widget was left unset, and this is where the
    // renderer picks up the card's own.
    renderer->Setup();
    EXPECT_EQ(renderer->Widget.Get(), widget) << "the card's own widget when none is authored";
    renderer->ShowUnequipDecision();
    EXPECT_TRUE(visuals->GetTransform().LocalRotation() == Platform::Quaternion::Euler(0.0f, 0.0f, -20.0f));
    EXPECT_FLOAT_EQ(widget->Alpha(), 0.35f);
    renderer->HideUnequipDecision();
    // Hiding sets the rotation back to zero rather than adding a turn of 20 degrees to whatever is
    // there.
    EXPECT_TRUE(visuals->GetTransform().LocalRotation() == Platform::Quaternion::Euler(0.0f, 0.0f, 0.0f));
    EXPECT_FLOAT_EQ(widget->Alpha(), 1.0f);
}

}  // namespace
