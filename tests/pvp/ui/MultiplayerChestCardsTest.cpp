// The player-against-player cards the chest opening draws: a card object finds its renderer, a panel
// its description, and a minion's model comes from the minion catalogue only for its own archetype.

#include <gtest/gtest.h>

#include <memory>

#include "core/registry/Alias.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Label.h"
#include "pvp/config/ConfigAssetRows.h"
#include "pvp/ui/FormationRenderer.h"
#include "pvp/ui/MinionDescription.h"
#include "pvp/ui/MultiplayerChestCards.h"
#include "pvp/ui/UpgradeRenderer.h"
#include "support/EngineFixture.h"

namespace {

using Corvane::Multiplayer::FormationRenderer;
using Corvane::Multiplayer::MinionDescription;
using Corvane::Multiplayer::MultiplayerChestCards;
using Corvane::Multiplayer::UpgradeRenderer;
using Platform::GameObject;

class MultiplayerChestCardsTest : public TestSupport::EngineFixture {
protected:
    void TearDown() override {
        Corvane::Util::Alias::Release();
        EngineFixture::TearDown();
    }
    static Platform::UI::Label* LabelOn(GameObject* object) { return object->AddComponent<Platform::UI::Label>(); }
    MultiplayerChestCards cards;
};

TEST_F(MultiplayerChestCardsTest, ACardIsDrawnByTheRendererItCarriesAndOnlyByThatKind) {
    GameObject* card = GameObject::Create("Card");
    GameObject* inner = GameObject::Create("Inner");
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
    EXPECT_FALSE(cards.RenderUpgrade(*card, box));
    inner->AddComponent<UpgradeRenderer>();
    EXPECT_TRUE(cards.RenderUpgrade(*card, box));
    EXPECT_EQ(inner->GetComponent<UpgradeRenderer>()->RenderedConfigId(), 4);
}

TEST_F(MultiplayerChestCardsTest, AMinionsDescriptionAndModelComeFromTheCatalogueEntryOfItsArchetype) {
    auto minions = std::make_shared<Corvane::Multiplayer::Slots::Minions::Slot>();
    Corvane::Multiplayer::MinionGameData data;
    data.Id = 7;
    data.ArchetypeId = 2;
    data.ModelTemplate = "Goblin-Model";
    (*minions)[7] = data;
    Corvane::Util::Alias::Set<Corvane::Multiplayer::Slots::Minions>(minions);

    POCO::Multiplayer::Minion minion;
    minion.ModelId = 7;
    minion.ArchetypeId = 2;
    EXPECT_EQ(cards.MinionModelPath(minion), "Goblin-Model");
    minion.ArchetypeId = 3;
    EXPECT_EQ(cards.MinionModelPath(minion), "");
    minion.ModelId = 8;
    EXPECT_EQ(cards.MinionModelPath(minion), "");

    GameObject* panel = GameObject::Create("MinionPanel");
    auto* description = panel->AddComponent<MinionDescription>();
    description->NameLabel = LabelOn(panel);
    cards.SetupDescription(*panel, MultiplayerChestCards::Description::Minion);
    cards.SetupDescription(*panel, MultiplayerChestCards::Description::Formation);  // not this panel's kind
    EXPECT_EQ(description->SetupCount(), 1);
    cards.ShowMinion(*panel, minion);
    EXPECT_EQ(description->ShownModelId(), 8);
    // A model the catalogue does not hold is named by its id.
    EXPECT_EQ(description->NameLabel->Text(), "8");
    EXPECT_FALSE(cards.RarityMainColor(POCO::Multiplayer::Rarity::Epic).has_value());
}

}  // namespace
