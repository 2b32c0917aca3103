// The lair's formation board: markers placed per cell kind and recycled, minion models loaded once
// per change of a position's minion, loads that land after their position moved on dropped, and no
// load reaching a board or tile that has gone.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/registry/Alias.h"
#include "net/records/pvp/EquippedFormation.h"
#include "net/records/pvp/FormationCell.h"
#include "net/records/pvp/MinionAtCell.h"
#include "platform/assets/SceneTemplate.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/tween/Tweens.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"
#include "pvp/config/ConfigAssetRows.h"
#include "pvp/config/MultiplayerConfiguration.h"
#include "pvp/match/BattleContext.h"
#include "pvp/match/IBattleServices.h"
#include "pvp/match/MultiplayerInventory.h"
#include "pvp/team/inventory/FormationModel.h"
#include "pvp/team/inventory/FormationTiles.h"
#include "pvp/team/inventory/IFormationBoard.h"
#include "pvp/team/inventory/InventoryPanelModelPreview.h"
#include "pvp/team/inventory/ItemRenderer.h"
#include "platform/camera/Camera.h"
#include "platform/physics/LayerMask.h"
#include "platform/ui/DragDropItem.h"
#include "ui/UIDragDropUtils.h"
#include "support/EngineFixture.h"
#include "units/core/skills/IUnitSkillComponent.h"

namespace {

using namespace Corvane::Multiplayer;
namespace Records = POCO::Multiplayer;
using Records::MinionArchetype;
using Platform::GameObject;

// Builds a small formation board in the engine and a player whose inventory comes from a hand-made
// record, then changes the inventory and steps frames to see what stands on the tiles. The board
// and the drag preview get their models from DelayedModels through the services of BattleContext,
// and its counters show how many loads were begun and finished. Place edits the party entry
// directly, while Reload builds the whole inventory again from the record. The preview tests
// derive from the board's fixture and share its player, minions and models.
constexpr int Cells = 4;
// The board's tiles are 0 to 8, so the tests use 9 and -1 as cells without a tile.
constexpr int TileCount = 9;

// The minions' models, each answered a set number of frames after it is first asked for; a name
// it does not hold is never there.
class DelayedModels final : public IMinionAssets {
public:
    // Each template is a single named object, and that name is how the tests recognise the copies.
    // The map owns the templates, so the raw pointers handed out stay valid as long as the
    // fixture.
    DelayedModels() {
        for (const char* name : {"Imp", "Ogre"}) {
            models[name] = Platform::SceneTemplate::Parse(nlohmann::json{{"objects", {{{"name", name}}}}}, name).Asset;
        }
    }
    const Platform::SceneTemplate* GetModel(int) override { return nullptr; }
    std::unique_ptr<Corvane::Gameplay::Unit::Skills::IUnitSkillComponent> GetSkill(std::string_view) override { return nullptr; }
    // Counts the questions about a name and not the frames, so a caller has to ask once a frame
    // for the delay to be one in frames. With delay 0 the first question is answered yes; with
    // delay 4 the first four are answered no and the fifth yes. Two loads of the same name share
    // one count.
    bool ModelArrived(std::string_view name) override {
        ++asked;
        return ++waits[std::string(name)] > delay;
    }
    // Forgetting the wait makes the next load of the same name take the full delay again. The call
    // is counted even when the name is unknown and the answer is null, so a missing model shows up
    // in handed too.
    const Platform::SceneTemplate* GetModelNamed(std::string_view name) override {
        waits.erase(std::string(name));
        ++handed;
        const auto found = models.find(std::string(name));
        return found != models.end() ? found->second.get() : nullptr;
    }
    int delay = 0;
    // Goes up with each question, so a value above 0 shows that a load has begun, not that one has
    // finished.
    int asked = 0;
    int handed = 0;
    std::map<std::string, int> waits;
    std::map<std::string, std::shared_ptr<Platform::SceneTemplate>> models;
};

// The model id is a key into the game data registered in SetUp: 1 is the imp, 2 the ogre and 3 the
// entry whose model is missing.
std::shared_ptr<Records::Minion> MinionWith(int id, int modelId) {
    auto minion = std::make_shared<Records::Minion>();
    minion->Id = id;
    minion->ModelId = modelId;
    minion->League = 1;
    minion->Level = 1;
    return minion;
}

std::shared_ptr<Records::Formation> FormationOf(int id, const std::vector<std::pair<int, MinionArchetype>>& cells) {
    auto formation = std::make_shared<Records::Formation>();
    formation->Id = id;
    // The list is optional in the record. Creating it here means a formation without cells carries
    // an empty list and not an absent one.
    formation->Cells.emplace();
    for (const auto& [number, archetype] : cells) {
        auto cell = std::make_shared<Records::FormationCell>();
        cell->Cell = number;
        cell->Archetype = archetype;
        formation->Cells->push_back(cell);
    }
    return formation;
}

// Holds one player, one board and one set of models for each test. The objects belong to the
// engine, so the raw pointers are borrowed, and a test that destroys the board sets its pointer to
// null.
class FormationBoardTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto config = std::make_shared<MultiplayerConfiguration>();
        // Reload passes the same 3 and Cells by hand, so a change here has to be made there too.
        config->MaxFormationSlots = 3;
        config->FormationCells = Cells;
        Corvane::Util::Alias::Set<MultiplayerConfiguration>(config);
        auto minions = std::make_shared<Slots::Minions::Slot>();
        // The third entry has game data but no template in DelayedModels, which gives a minion
        // that is known and yet has no model to show.
        for (auto [id, model] : {std::pair{1, "Imp"}, std::pair{2, "Ogre"}, std::pair{3, "Missing"}}) {
            MinionGameData data;
            data.Id = id;
            data.ModelTemplate = model;
            (*minions)[id] = data;
        }
        Corvane::Util::Alias::Set<Slots::Minions>(minions);
        // The function captures this fixture and lends out its assets. It is stored in a global,
        // so TearDown has to clear it before the fixture goes.
        BattleContext::GameServices = [this] {
            BattleContext::Services services;
            services.Minions = &assets;
            return services;
        };

        handler = GameObject::Create("PlayerHandler")->AddComponent<Corvane::Players::PlayerHandler>();
        Corvane::Players::PlayerHandler::SetInstance(handler);
        // Minions 10 (an imp), 11 (an ogre), 12 (an imp), 13 (a model the bundle lacks); formation 1
        // with cells 0 to 3 on slot 0, minion 10 in its first position.
        data = std::make_shared<Records::MultiplayerData>();
        data->Minions.emplace(std::vector{MinionWith(10, 1), MinionWith(11, 2), MinionWith(12, 1), MinionWith(13, 3)});
        data->Formations.emplace(std::vector{FormationOf(1, {{0, MinionArchetype::ARCHER}, {1, MinionArchetype::ARCHER},
                                                             {2, MinionArchetype::TANK}, {3, MinionArchetype::TANK}})});
        auto equipped = std::make_shared<Records::EquippedFormation>();
        equipped->SlotId = 0;
        equipped->FormationId = 1;
        auto at = std::make_shared<Records::MinionAtCell>();
        at->MinionId = 10;
        // The other three positions are left out of the record, so the formation starts with a
        // single minion.
        at->CellIndex = 0;
        equipped->MinionAtCells.emplace().push_back(at);
        data->EquippedFormations.emplace().push_back(equipped);
        // The inventory has to exist before a test opens the board, because Open passes the
        // address of an entry in it.
        Reload();

        GameObject* boardObject = GameObject::Create("Board");
        board = boardObject->AddComponent<FormationTiles>();
        GameObject* parent = GameObject::Create("TilesParent");
        parent->GetTransform().SetParent(&boardObject->GetTransform(), false);
        for (int i = 0; i < TileCount; ++i) {
            GameObject* tile = GameObject::Create("Tile" + std::to_string(i));
            tile->GetTransform().SetParent(&parent->GetTransform(), false);
            board->Tiles.emplace_back(tile);
        }
        GameObject* templates = GameObject::Create("MarkerTemplates");
        templates->GetTransform().SetParent(&boardObject->GetTransform(), false);
        templates->SetActive(false);
        // ModelsOn and the marker count tell markers from minion models by the word Marker in the
        // name, so these names have to keep it.
        for (const char* name : {"TankMarker", "ArcherMarker", "MeleeMarker", "MageMarker", "HealerMarker"}) {
            GameObject* marker = GameObject::Create(name);
            marker->GetTransform().SetParent(&templates->GetTransform(), false);
            board->AllyArchetypeTemplates.emplace_back(marker);
        }
        for (const char* name : {"Highlight", "StartHighlight"}) {
            GameObject* effect = GameObject::Create(name);
            effect->GetTransform().SetParent(&boardObject->GetTransform(), false);
            auto* particles = effect->AddComponent<Platform::ParticleSystem>();
            if (std::string(name) == "Highlight") {
                board->Highlight = particles;
            } else {
                board->StartHighlightTemplate = particles;
            }
        }
        // Comes last, when the tiles, the marker templates and both effects are assigned. After it
        // there are Cells markers of each kind in the pools and Cells copies of the burst beside
        // its template.
        board->Setup();
    }
    void TearDown() override {
        // The scene's objects go first, while the player, the configuration and the services they
        // may still reach are in place.
        Platform::Engine::Reset();
        Platform::Tweening::Tweens::Release();
        BattleContext::GameServices = nullptr;
        Corvane::Players::PlayerHandler::SetInstance(nullptr);
        Corvane::Util::Alias::Release();
        EngineFixture::TearDown();
    }
    // The player's inventory built again from its record, as a reload does.
    void Reload() {
        handler->Player->MultiplayerData = data;
        // The old inventory is replaced as a whole, so a reference taken from Inventory() or
        // Party() before this call must not be used after it.
        handler->Player->MultiplayerInventory = MultiplayerInventory::GetMultiplayerMinions(data, 3, Cells);
    }
    MultiplayerInventory& Inventory() { return *handler->Player->MultiplayerInventory; }
    ItemFormation& Party() { return Inventory().Equipped.at(0); }
    // Puts a minion (by its index in the record's list) or an empty cell at a party position.
    void Place(std::size_t position, std::optional<int> minionIndex) {
        // Writes into the live entry without telling the board, which has to notice the change by
        // itself in a later frame. The record is not touched, so a Reload undoes it.
        InventoryItem& entry = Party().Minions[position];
        if (minionIndex) {
            // Index 1, for example, gives id 11, index 1 and the class MINION.
            entry = {(*data->Minions)[static_cast<std::size_t>(*minionIndex)]->Id, *minionIndex, Records::ClassType::MINION};
        } else {
            // An empty cell is not a blank entry: it holds the archetype the cell asks for, with a
            // class type that tells it from a minion.
            entry = {static_cast<int>(MinionArchetype::ARCHER), static_cast<int>(MinionArchetype::ARCHER), Records::ClassType::ARCHETYPE};
        }
    }
    void Open() {
        board->AnimateTilesOpening();
        board->SetCurrentPartyFormation(&Party());
    }
    // The models standing on a tile (markers are named after their template).
    std::vector<std::string> ModelsOn(int tile) const {
        std::vector<std::string> names;
        const Platform::Transform& t = board->Tiles[static_cast<std::size_t>(tile)].Get()->GetTransform();
        // A destroyed object can stay among the children until the frame ends, so those waiting to
        // go are left out. Otherwise a model just replaced would be listed beside its successor.
        for (std::size_t i = 0; i < t.ChildCount(); ++i) {
            const std::string& name = t.GetChild(i)->GetGameObject()->Name();
            if (name.find("Marker") == std::string::npos && !t.GetChild(i)->GetGameObject()->IsDestroyPending()) names.push_back(Model(name));
        }
        return names;
    }

    // The model a copy was made from (copies carry "(Clone)" after their template's name).
    static std::string Model(const std::string& name) { return name.substr(0, name.find("(Clone)")); }
    // Searches the whole scene and not one tile, so a model placed under the wrong parent or under
    // none is found as well.
    static bool AnyNamed(const std::string& name) {
        const auto all = Platform::Object::FindObjectsOfType<GameObject>();
        return std::any_of(all.begin(), all.end(), [&name](GameObject* o) { return Model(o->Name()) == name; });
    }

    DelayedModels assets;
    Corvane::Players::PlayerHandler* handler = nullptr;
    std::shared_ptr<Records::MultiplayerData> data;
    FormationTiles* board = nullptr;
};

TEST_F(FormationBoardTest, MarkersArePlacedPerCellKindAndEveryPoolKeepsItsCount) {
    using A = MinionArchetype;
    struct Row {
        const char* name;
        std::vector<std::pair<int, A>> cells;
        // A kind that is not listed is expected to have no marker.
        std::map<A, int> placed;
    };
    // The counts follow from two limits. A pool holds Cells = 4 markers, so six MELEE cells get
    // four; and a marker needs a tile, so of the tank cells 0, 9 and -1 only the first gets one.
    const Row rows[] = {
        {"one of each of two kinds", {{0, A::ARCHER}, {1, A::ARCHER}, {2, A::TANK}, {3, A::TANK}}, {{A::ARCHER, 2}, {A::TANK, 2}}},
        {"every cell one kind", {{0, A::HEALER}, {4, A::HEALER}, {5, A::HEALER}, {8, A::HEALER}}, {{A::HEALER, 4}}},
        {"cells asking for any minion have no marker", {{0, A::ANY}, {1, A::MAGE}, {2, A::ANY}}, {{A::MAGE, 1}}},
        {"more cells of one kind than the configuration's", {{0, A::MELEE}, {1, A::MELEE}, {2, A::MELEE}, {3, A::MELEE}, {4, A::MELEE}, {5, A::MELEE}},
         {{A::MELEE, 4}}},
        {"a cell past the tiles", {{0, A::TANK}, {TileCount, A::TANK}, {-1, A::TANK}}, {{A::TANK, 1}}},
        {"no cells", {}, {}},
    };
    for (const Row& row : rows) {
        // Nothing is hidden between the rows, so each call also has to take back the markers of
        // the row before.
        board->ShowAlliesTiles(*FormationOf(5, row.cells));
        for (A kind : {A::TANK, A::ARCHER, A::MELEE, A::MAGE, A::HEALER}) {
            const int expected = row.placed.contains(kind) ? row.placed.at(kind) : 0;
            const auto placed = board->PlacedMarkers(kind);
            EXPECT_EQ(static_cast<int>(placed.size()), expected) << row.name << ", kind " << static_cast<int>(kind);
            // Placed and free markers of a kind add up to 4 whatever is shown, for example 2 + 2
            // archers in the first row. A marker lost or returned twice would break the sum.
            EXPECT_EQ(board->FreeMarkers(kind) + static_cast<int>(placed.size()), Cells) << row.name << ", kind " << static_cast<int>(kind);
        }
        // The placed markers stand on the tiles their cells name.
        int onTiles = 0;
        int placedInAll = 0;
        for (const auto& [kind, count] : row.placed) placedInAll += count;
        for (const auto& tile : board->Tiles) {
            const Platform::Transform& t = tile.Get()->GetTransform();
            // Counts what really hangs under the tiles, each match adding 1. This finds a marker
            // left over from an earlier row, which the board's own lists might no longer mention.
            for (std::size_t i = 0; i < t.ChildCount(); ++i) onTiles += t.GetChild(i)->GetGameObject()->Name().find("Marker") != std::string::npos;
        }
        EXPECT_EQ(onTiles, placedInAll) << row.name;
    }
    board->HideAlliesTiles();
    for (A kind : {A::TANK, A::ARCHER, A::MELEE, A::MAGE, A::HEALER}) EXPECT_EQ(board->FreeMarkers(kind), Cells) << "all back in the pool";
}

TEST_F(FormationBoardTest, ModelLoadsKeepOnlyTheNewestMinionOfAPosition) {
    // Position 0 holds minion 10 (an imp) as the board opens; each row then changes it before or
    // after its model lands.
    struct Change {
        int frames;                 // frames stepped before the change
        std::optional<int> minion;  // index into the record's minions; none empties the cell
    };
    struct Row {
        const char* name;
        int delay;
        std::vector<Change> steps;
        std::vector<std::string> models;  // on tile 0 at the end
        int loaded;                       // models handed over in all
    };
    // A load that has been overtaken still runs to its end and is counted; only its result is
    // dropped. So a minion changed before the first model lands gives two loads and one model, and
    // a cell emptied in time gives one load and none. The missing model counts as the second load
    // after the imp's.
    const Row rows[] = {
        {"a landed model stays while its minion does", 0, {{5, 0}}, {"Imp"}, 1},
        {"another minion replaces a landed model", 0, {{3, 1}}, {"Ogre"}, 2},
        {"another minion before the first lands", 4, {{1, 1}}, {"Ogre"}, 2},
        {"the same minion leaving and coming back before its model lands", 4, {{1, std::nullopt}, {1, 0}}, {"Imp"}, 2},
        {"the cell emptied before the model lands", 4, {{1, std::nullopt}}, {}, 1},
        {"a model the bundle lacks", 0, {{2, 3}}, {}, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Place(0, 0);
        // The rows share one DelayedModels, so the delay, the count and any unfinished waits are
        // set afresh before the board opens.
        assets.delay = row.delay;
        assets.handed = 0;
        assets.waits.clear();
        Open();
        for (const Change& step : row.steps) {
            Step(step.frames);
            Place(0, step.minion);
        }
        // A load begun after the last change needs delay + 1 questions, five for a delay of 4, and
        // ten frames leave room for it to be noticed and placed.
        Step(row.delay + 6);
        EXPECT_EQ(ModelsOn(0), row.models);
        EXPECT_EQ(assets.handed, row.loaded);
        // The record of a position exists even when no model stands there; its reference is then
        // empty.
        const ModelTileRenderer* record = board->PartyModel(0);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->Model.Get() != nullptr, !row.models.empty());
        // Leave the board empty for the next row.
        board->SetCurrentPartyFormation(nullptr);
        Step(2);
        EXPECT_TRUE(ModelsOn(0).empty()) << "no party formation: every model goes";
        // With the id back at 0 the next row's minion 10 counts as a change and is loaded again,
        // although the last row may have ended with the same one.
        EXPECT_EQ(board->PartyModel(0)->Id, 0);
    }
}

TEST_F(FormationBoardTest, TheSameMinionStayingIsNeverReloadedAndAMissingModelIsNotAskedAgain) {
    Place(1, 3);  // minion 13, whose model the bundle lacks
    Open();
    Step(10);
    // Ten frames pass with no delay, so a board that asked again each frame would show a far
    // higher count.
    EXPECT_EQ(assets.handed, 2) << "one request for the imp, one for the missing model";
    EXPECT_EQ(ModelsOn(0), std::vector<std::string>{"Imp"});
    EXPECT_TRUE(ModelsOn(1).empty());
}

TEST_F(FormationBoardTest, TheBoardFollowsAReloadedInventoryRatherThanTheEntryItWasGiven) {
    Open();
    Step(3);
    ASSERT_EQ(ModelsOn(0), std::vector<std::string>{"Imp"});
    // The record now holds minion 11 (an ogre) in the first position; the reload replaces the entry.
    (*(*data->EquippedFormations)[0]->MinionAtCells)[0]->MinionId = 11;
    // The board was opened with the address of the entry that this replaces, so from here on it
    // has to find the party formation through the player's current inventory.
    Reload();
    Step(3);
    EXPECT_EQ(ModelsOn(0), std::vector<std::string>{"Ogre"});
}

TEST_F(FormationBoardTest, AModelLoadReachesNoBoardOrTileThatWentWhileItWasOnItsWay) {
    assets.delay = 5;
    Open();
    // Two frames against a delay of 5: the load has begun but cannot have landed.
    Step(2);
    ASSERT_GT(assets.asked, 0) << "the load is in flight";
    // The tile goes first: the load lands on nothing.
    Platform::Object::Destroy(board->Tiles[0].Get());
    Step(8);
    // The load did run to its end, so the missing imp is due to the missing tile and not to a load
    // that was stopped early.
    EXPECT_EQ(assets.handed, 1);
    EXPECT_FALSE(AnyNamed("Imp")) << "nothing placed under a tile that went";

    // Another position in flight, then the board goes.
    Place(1, 1);
    // Long enough to begin the ogre's load, too short to finish it.
    Step(2);
    Platform::Object::Destroy(board->GetGameObject());
    board = nullptr;
    Step(10);
    EXPECT_FALSE(AnyNamed("Ogre")) << "nothing placed once the board went";
}

TEST_F(FormationBoardTest, BurstsAreUsedInTurnAndWrapAfterTheLast) {
    ASSERT_EQ(board->StartHighlights().size(), static_cast<std::size_t>(Cells + 1)) << "the copies and the template itself";
    // One model more than there are bursts. With five bursts the index after each use runs 1, 2,
    // 3, 4, 0, 1, so the last model uses the first burst again.
    GameObject* models[Cells + 2];
    for (int i = 0; i < Cells + 2; ++i) {
        models[i] = GameObject::Create("Model" + std::to_string(i));
        // Called directly, without a load, so the burst and the scaling are tested apart from the
        // model's arrival.
        board->OnLoaded(models[i]);
        EXPECT_EQ(board->StartHighlightPoolIndex(), (i + 1) % (Cells + 1)) << "after burst " << i;
    }
    // One second of frames, which lets the scaling finish before the final size is read.
    Step(60);
    for (int i = 0; i < Cells + 2; ++i) {
        EXPECT_FLOAT_EQ(models[i]->GetTransform().LocalScale().x, FormationTiles::RestScale) << "model " << i << " settles at its rest scale";
    }
}

TEST_F(FormationBoardTest, FocusIgnoresTilesTheBoardLacksAndUnfocusForgetsTheTile) {
    // The first index past the end; with -1 below it covers both sides of the valid range.
    board->FocusTile(TileCount);
    EXPECT_EQ(board->CurrentTile(), nullptr);
    board->FocusTile(-1);
    EXPECT_EQ(board->CurrentTile(), nullptr);
    board->FocusTile(4);
    EXPECT_EQ(board->CurrentTile(), board->Tiles[4].Get());
    EXPECT_TRUE(board->Highlight.Get()->GetGameObject()->ActiveSelf());
    // There is one highlight for the whole board, and focusing moves it under the tile in
    // question.
    EXPECT_EQ(board->Highlight.Get()->GetTransform()->Parent(), &board->Tiles[4].Get()->GetTransform());
    board->UnfocusTile();
    EXPECT_EQ(board->CurrentTile(), nullptr);
    EXPECT_FALSE(board->Highlight.Get()->GetGameObject()->ActiveSelf());
}

TEST_F(FormationBoardTest, TheStageIsTheScreensBoardOnlyWhileItIsThere) {
    GameObject* stage = GameObject::Create("Stage");
    auto* model = stage->AddComponent<FormationModel>();
    model->Tiles = board;
    // The component makes itself the current board during this frame, so the global is read after
    // it.
    Step(1);
    EXPECT_EQ(IFormationBoard::Current, model);
    Platform::Object::Destroy(stage);
    Step(1);
    // The global would otherwise keep pointing at a destroyed component.
    EXPECT_EQ(IFormationBoard::Current, nullptr) << "the screen is left with the do-nothing board";
}

}  // namespace

namespace {

// The dragged minion's model: the finger is the dragged copy's place (no interface camera here, so
// its world x and y are the screen's).
class ModelPreviewTest : public FormationBoardTest {
protected:
    void SetUp() override {
        FormationBoardTest::SetUp();
        GameObject* object = GameObject::Create("Preview");
        preview = object->AddComponent<InventoryPanelModelPreview>();
        GameObject* holder = GameObject::Create("FakeContainer");
        holder->GetTransform().SetParent(&object->GetTransform(), false);
        preview->FakeContainer = holder;
        preview->InspectPlayerCamera = GameObject::Create("InspectCamera")->AddComponent<Platform::Camera>();
        // The step counts below rest on these values at 60 frames a second: the finger has to hold
        // still for 30 frames, a move above 5 restarts that wait, and each fade takes 15 frames.
        preview->LoadingDuration = 0.5f;
        preview->DistanceThreshold = 5.0f;
        preview->RotationSpeed = 2.0f;
        preview->FadeInDuration = 0.25f;
        preview->FadeOutDuration = 0.25f;
        drags = GameObject::Create("DragDropUtils")->AddComponent<Corvane::UI::UIDragDropUtils>();
        card = GameObject::Create("Card")->AddComponent<ItemRenderer>();
        // Id 10 at index 0 of the record's list is the first imp, so a drag of this card should
        // ask for the model Imp.
        card->SetItem(InventoryItem{10, 0, Records::ClassType::MINION});
        clone = GameObject::Create("The Clone");
        cloneItem = clone->AddComponent<Platform::UI::DragDropItem>();
        // The layer table is global, so the name added here is removed again in TearDown.
        Platform::LayerMask::SetLayerName(13, "InspectBoss");
    }
    void TearDown() override {
        Platform::LayerMask::ResetTable();
        FormationBoardTest::TearDown();
    }
    void BeginDrag(ItemRenderer* dragged) {
        // The copy has to be known before the drag starts, because the preview reads the finger's
        // position from it.
        drags->DraggedClone = cloneItem;
        preview->StartDrag(dragged);
    }
    void EndDrag() {
        // Ends the drag while the copy is still set, the reverse of BeginDrag.
        preview->EndDrag(card);
        drags->DraggedClone = Platform::ObjectRef<Platform::UI::DragDropItem>();
    }
    // Moves the copy from where it stands, so the moves of one test add up, also across drags.
    void MoveFinger(float dx) {
        Platform::Transform& t = clone->GetTransform();
        t.SetPosition(t.Position() + Platform::Vector3(dx, 0.0f, 0.0f));
    }
    float HolderScale() const { return preview->FakeContainer.Get()->GetTransform().LocalScale().x; }

    InventoryPanelModelPreview* preview = nullptr;
    Corvane::UI::UIDragDropUtils* drags = nullptr;
    ItemRenderer* card = nullptr;
    GameObject* clone = nullptr;
    Platform::UI::DragDropItem* cloneItem = nullptr;
};

TEST_F(ModelPreviewTest, AModelLoadsOnceAfterTheFingerHeldStillAndGoesWithTheDrag) {
    BeginDrag(card);
    Step(20);  // a third of a second
    EndDrag();
    // Twenty frames of holding and these forty would together pass the half second, so a timer
    // that ran on after the release would load the model here.
    Step(40);
    EXPECT_EQ(assets.handed, 0) << "released before the stillness ran out: nothing loaded";

    BeginDrag(card);
    Step(20);
    MoveFinger(20.0f);
    Step(1);
    EXPECT_EQ(preview->TimerToShow(), 0.0f) << "a move past the threshold starts the wait again";
    // Two thirds of a second, counted from the restart, is past the half second needed. The delay
    // is 0, so the model lands within these frames too.
    Step(40);
    ASSERT_NE(preview->DraggedModel(), nullptr);
    EXPECT_EQ(Model(preview->DraggedModel()->Name()), "Imp");
    EXPECT_EQ(preview->DraggedModel()->Layer(), Platform::LayerMask::NameToLayer("InspectBoss"));
    // The finger stays still for twice the waiting time, which would start a second load if the
    // timer could fire again within a drag.
    Step(60);
    EXPECT_EQ(assets.handed, 1) << "one load a drag";
    EXPECT_FLOAT_EQ(HolderScale(), 1.0f);

    // 10 pixels left of where the model was placed turns it by 10 x the speed.
    MoveFinger(-10.0f);
    Step(1);
    EXPECT_NEAR(preview->DraggedModel()->GetTransform().LocalEulerAngles().y, 20.0f, 1e-2f);

    // The reference turns null when its object is destroyed, which a raw pointer could not show.
    Platform::ObjectRef<GameObject> shown(preview->DraggedModel());
    EndDrag();
    // Destruction is carried out with the frame, so the reference is checked after one.
    Step(1);
    EXPECT_EQ(shown.Get(), nullptr) << "the drag's end destroys its model";
    BeginDrag(card);
    Step(1);
    EXPECT_EQ(preview->DraggedModel(), nullptr) << "the next drag starts with an empty holder";
}

TEST_F(ModelPreviewTest, AModelArrivingOverAPositionWaitsAtScaleZeroUntilShown) {
    assets.delay = 10;
    BeginDrag(card);
    // The wait uses about 30 frames, and the few left are not enough for the 11 questions a delay
    // of 10 takes. The model is therefore still on its way.
    Step(35);
    ASSERT_TRUE(preview->IsLoading());
    ASSERT_EQ(preview->DraggedModel(), nullptr);
    preview->HideModel();
    // Enough for the rest of the delay. Hiding must not stop the load, only keep the holder at
    // scale 0 when the model arrives.
    Step(15);
    ASSERT_NE(preview->DraggedModel(), nullptr) << "the load begun before the card came over the position lands";
    EXPECT_FLOAT_EQ(HolderScale(), 0.0f);
    preview->ShowModel();
    Step(6);  // 0.1 s: still in the delay
    EXPECT_FLOAT_EQ(HolderScale(), 0.0f);
    // Together with the six frames above this is 0.6 s, enough for the delay and the quarter
    // second of fading in.
    Step(30);
    EXPECT_FLOAT_EQ(HolderScale(), 1.0f);
    // Entering the unequip area shrinks it without delay.
    preview->HideModel();
    // A third of a second covers the quarter second of fading out, with no room for much of a
    // delay before it.
    Step(20);
    EXPECT_FLOAT_EQ(HolderScale(), 0.0f);
}

TEST_F(ModelPreviewTest, OnlyAMinionCardArmsThePreview) {
    ItemRenderer* formation = GameObject::Create("FormationCard")->AddComponent<ItemRenderer>();
    // Index 0 would also be a valid place in the list of minions, so it is the class type alone
    // that keeps this card from showing an imp.
    formation->SetItem(InventoryItem{1, 0, Records::ClassType::FORMATION});
    BeginDrag(formation);
    Step(60);
    EXPECT_EQ(assets.handed, 0);
    EXPECT_EQ(preview->DraggedModel(), nullptr);
}

TEST_F(ModelPreviewTest, APreviewGoneOrADragEndedWhileItsModelIsOnItsWayPlacesNothing) {
    assets.delay = 10;
    BeginDrag(card);
    Step(35);
    ASSERT_TRUE(preview->IsLoading());
    EndDrag();
    // Longer than the delay, so a load that was still running would have placed its model by now.
    Step(20);
    EXPECT_FALSE(AnyNamed("Imp")) << "the ended drag's load was stopped";

    BeginDrag(card);
    Step(35);
    ASSERT_TRUE(preview->IsLoading());
    Platform::Object::Destroy(preview->GetGameObject());
    // The preview is gone, so EndDrag must not be called any more; the drag is simply left open.
    preview = nullptr;
    Step(20);
    EXPECT_FALSE(AnyNamed("Imp")) << "nothing placed once the preview went";
}

}  // namespace
