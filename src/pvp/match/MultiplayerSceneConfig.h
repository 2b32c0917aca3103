#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "core/registry/ContextStates.h"
#include "core/util/PlaceholdersGroupReferences.h"
#include "level/presentation/lighting/VertexLightingSceneConfig.h"
#include "level/presentation/lighting/VertexLightingTimeIndex.h"
#include "net/records/pvp/Formation.h"
#include "net/records/pvp/Minion.h"
#include "net/records/pvp/MinionAtCell.h"
#include "net/records/pvp/MultiplayerData.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/tasks/Task.h"
#include "pvp/match/BattleStateSlot.h"
#include "units/core/combat/Teams.h"

namespace Platform {
class GameObject;
class SceneTemplate;
class Scene;
class Transform;
}  // namespace Platform
namespace POCO::Multiplayer {
struct Opponent;
}

namespace Corvane::Multiplayer {

class MultiplayerInventory;
struct TutorialTeam;

// The arena scene's set-up: on its first frame it begins the battle's context, re-seeds the shared
// generator with 1000 and sets up the unit simulation in its fixed order (two steps, the passive
// skills between them), hands the arena's cells to the match manager and is ready; when the next scene
// has loaded it releases everything in its fixed order, the frame loop last, and ends the context.
// It also spawns teams: every minion record is another player's data here, so each index it follows
// is checked, and a bad entry leaves its cell empty.
class MultiplayerSceneConfig final : public Platform::Component {
public:
    static constexpr int MAX_MINIONS_PER_PARTY = 4;
    static constexpr std::uint32_t Seed = 1000u;
    using Minions = std::array<std::shared_ptr<POCO::Multiplayer::Minion>, MAX_MINIONS_PER_PARTY>;
    using MinionAtCells = std::vector<std::shared_ptr<POCO::Multiplayer::MinionAtCell>>;

    // The arena's world grid, in the grid cache format.
    std::vector<std::uint8_t> CacheData;
    // The arena's lighting, and the variant switched on as it is set up (an arena without settings
    // has no vertex lighting).
    std::optional<Gameplay::Lighting::VertexLightingSceneConfig> VertexLightingConfig;
    Gameplay::Lighting::VertexLightingTimeIndex DefaultLightIndex = Gameplay::Lighting::VertexLightingTimeIndex::None;
    // The arena's cell placeholders, indexed by formation cell number; the arena host's group when
    // the set-up's own scene names none.
    Platform::ObjectRef<Utils::PlaceholdersGroupReferences> Cells;

    void Start() override;
    void OnDestroy() override;

    Platform::Task Setup();
    // Released once; also when the scene goes without a next one loading.
    static void Release();
    bool IsReady() const { return _ready; }
    // The running battle's arena (none between battles, and before its set-up has begun the battle).
    static MultiplayerSceneConfig* Instance();

    // One team, one unit at a time, each standing on its cell and set up before the next is made.
    static Platform::Task SpawnTeam(const Platform::SceneTemplate* unitTemplate, Minions minions,
                                    std::shared_ptr<POCO::Multiplayer::Formation> formation, MinionAtCells minionAtCells,
                                    Gameplay::Unit::Teams team);
    static int GetCellIndexByMinionId(const MinionAtCells* minionAtCells, int minionId);
    // The two teams of the mode's first scripted match, those of the running tutorial, once the arena
    // is ready: the ally team whole before the opponent's first unit.
    static Platform::Task SetupInitialTutorial();
    // A tutorial team's minions by its cell entries, at most four; an entry naming none stays empty.
    static Minions CreateTutorialMinions(const TutorialTeam& team);
    // The equipped team of a player's mode data (its current slot): the minions by their cell entries,
    // at most four; none named by an entry stays empty.
    static Minions CreateOpponentMinions(const POCO::Multiplayer::MultiplayerData& data);
    // The player's team: the minions of the inventory's formation on the current slot, by cell.
    static Minions CreatePlayerMinions(const MultiplayerInventory& inventory);
    // The archetype collection's test match: its side's formation (league of the collection, a cell of
    // any archetype per listed cell number), cell entries (entry i on cell i) and minions (an archetype
    // per place, -1 any but the first, the list ending at its end).
    static std::shared_ptr<POCO::Multiplayer::Formation> CreateArchetypeCollectionFormation(Gameplay::Unit::Teams team);
    static MinionAtCells CreateArchetypeCollectionMinionAtCell(Gameplay::Unit::Teams team);
    static Minions CreateArchetypeCollectionMinions(Gameplay::Unit::Teams team);
    // One side's team of the choice screen's preview: its formation, its cell entries and, in entry
    // order, each minion with the arena cell it stands on (an entry naming no minion, or a cell its
    // formation lacks, is left out: another player's record may name any).
    struct PreviewTeam {
        std::shared_ptr<POCO::Multiplayer::Formation> Formation;
        std::vector<std::shared_ptr<POCO::Multiplayer::MinionAtCell>> MinionAtCells;
        std::vector<std::pair<std::shared_ptr<POCO::Multiplayer::Minion>, int>> Minions;
    };
    // The player's team on a formation slot (item j of the slot on the formation's cell j), and an
    // opponent's on its current slot (each entry on the formation's cell its CellIndex names), at most four.
    static PreviewTeam PlayerPreviewTeam(int slot);
    static PreviewTeam OpponentPreviewTeam(const POCO::Multiplayer::Opponent& opponent);
    // One minion's model for the preview: its game data's model from the minions' models bundle, made
    // under `parent`, hidden, and handed to the match: to formation slot `slot` (0 or more) or, for
    // -1, to the opponents; `loaded` then receives it. Nothing is made for a minion without a model
    // or a parent gone before its model arrived.
    static Platform::Task LoadPreviewModel(std::shared_ptr<POCO::Multiplayer::Minion> minion, Platform::ObjectRef<Platform::Transform> parent, int slot,
                                           std::function<void(Platform::GameObject*)> loaded);
    // The preview of both teams on the arena's cells: the quick-play opponents asked for the player
    // (the answer handed to the match), then each formation slot's models and the current opponent's
    // loaded one after another onto their cells' placeholders, hidden. The models are the choice
    // screen's own kind, not units: the unit template is kept for the hand-over that makes them units.
    Platform::Task ChooseScreenSetup(const Platform::SceneTemplate* unitTemplate);

    static const POCO::Multiplayer::EquippedFormation* EquippedOf(const POCO::Multiplayer::MultiplayerData& data);
    static std::shared_ptr<POCO::Multiplayer::Formation> FormationOf(const POCO::Multiplayer::MultiplayerData& data);

private:
    bool _ready = false;
    int _sceneLoaded = 0;

    // The battle's own systems: whether they are set up, and the scene change that releases them.
    struct State final : Util::ContextStates::State {
        static constexpr BattleStateSlot Slot = BattleStateSlot::Scene;
        bool SetUp = false;
        // Whether this arena set the vertex lighting up, and so lets it go.
        bool Lit = false;
        int Subscription = 0;
        Platform::ObjectRef<MultiplayerSceneConfig> Config;
    };
    static State& S();
};

}  // namespace Corvane::Multiplayer
