/*
 * Brings up the systems of a battle scene in a fixed order, takes them down again, and builds the
 * teams that fight or are previewed there. Setup begins the battle context first, since the shared
 * state behind S() is reached through it, and raises the ready flag last; the tutorial's spawning
 * waits for that flag. Teams come from an opponent's record, the player's inventory, tutorial
 * content or an archetype collection. Each is reduced to minions, a formation and cell entries,
 * which SpawnTeam turns into units. The next scene load triggers Release, which ends the context
 * after the systems.
 */
#include "pvp/match/MultiplayerSceneConfig.h"

#include "app/assets/CVAssetManager.h"
#include "core/loop/DeathManager.h"
#include "core/loop/GameLoopManager.h"
#include "core/loop/TaskUtil.h"
#include "core/loop/WaitForSecondsManager.h"
#include "core/pools/GlobalPool.h"
#include "core/pools/scene/ScenePool.h"
#include "core/util/CVRandom.h"
#include "level/flow/projectiles/ProjectileController.h"
#include "level/presentation/effects/GizmoManager.h"
#include "level/presentation/EntityHealthBar.h"
#include "level/presentation/PoolableGFXHandler.h"
#include "level/presentation/hud/HealthBarController.h"
#include "level/presentation/hud/HealthBarType.h"
#include "level/presentation/hud/HealthBarUtil.h"
#include "level/presentation/hud/InputHandler.h"
#include "level/presentation/lighting/VertexLightingUtil.h"
#include "platform/tasks/TaskScheduler.h"
#include "level/presentation/hud/UIFollowerController.h"
#include "level/presentation/followers/tooltip/TooltipHandler.h"
#include "platform/assets/SceneTemplate.h"
#include "platform/camera/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/log/LogSink.h"
#include "core/registry/Alias.h"
#include "net/records/pvp/FormationCell.h"
#include "net/records/pvp/Opponent.h"
#include "pvp/config/ConfigAssetRows.h"
#include "pvp/config/TutorialChestsAsset.h"
#include "pvp/match/MultiplayerPool.h"
#include "ui/ITutorialProgress.h"
#include "pvp/match/BattleContext.h"
#include "pvp/match/MinionUtils.h"
#include "pvp/match/DomeController.h"
#include "pvp/match/IBattleServices.h"
#include "pvp/match/MultiplayerConditionManager.h"
#include "pvp/match/MultiplayerGameplayManager.h"
#include "pvp/match/MultiplayerInventory.h"
#include "pvp/match/MultiplayerUnit.h"
#include "pvp/match/MultiplayerUnitController.h"
#include "pvp/match/MultiplayerUtils.h"
#include "pvp/skills/AreaObserver.h"
#include "units/core/combat/AliveUtil.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/effects/ApplicableEffectManager.h"
#include "units/core/entities/UnitRegister.h"
#include "units/core/movement/FollowerManager.h"
#include "units/core/movement/MovementManager.h"
#include "units/core/movement/PathfindUtil.h"
#include "units/core/passives/PassiveSkillUtil.h"
#include "units/core/world/WorldGraph.h"
#include "units/core/world/WorldNode.h"
#include "units/core/skills/SkillAnimationManager.h"
#include "units/core/world/WorldManager.h"
#include "units/core/world/WorldUtil.h"
#include "ui/CVUIStateHolder.h"
#include "net/records/pvp/EquippedFormation.h"
#include "net/records/pvp/OpponentList.h"
#include "net/service/PlayerService.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"
#include "pvp/config/MinionGameData.h"
#include "pvp/config/MultiplayerConfiguration.h"
#include "pvp/team/inventory/FormationTiles.h"
#include "pvp/team/inventory/ModelTileRenderer.h"

namespace Corvane::Multiplayer {

namespace Records = POCO::Multiplayer;

// The context is checked first because S() reads through it. The result is null outside a battle
// and until Setup has stored its component.
MultiplayerSceneConfig* MultiplayerSceneConfig::Instance() { return BattleContext::Current() != nullptr ? S().Config.Get() : nullptr; }

MultiplayerSceneConfig::State& MultiplayerSceneConfig::S() { return BattleContext::StateOf<State>(); }

// Setup spans a frame break, so the scene is not usable when Start returns; callers wait for
// IsReady.
void MultiplayerSceneConfig::Start() { StartCoroutine(Setup()); }

// Clears the entry only if it still names this component, so one that has registered since keeps
// its place.
void MultiplayerSceneConfig::OnDestroy() {
    if (BattleContext::Current() != nullptr && S().Config.Get() == this) S().Config.Reset();
}

Platform::Task MultiplayerSceneConfig::Setup() {
    // Begun before the re-seed: what the context draws at its start is not the battle's.
    if (BattleContext::Begin(BattleContext::GameServicesOrNone()) == nullptr) co_return;
    // From here Instance() finds this component, while IsReady stays false until the end of Setup.
    S().Config = this;
    // Seeded before any system or unit is set up, so that the draws they make from the global
    // generator follow from Seed.
    Gameplay::Wrappers::CVRandom::GlobalRandom().SetSeed(Seed);
    // The result is kept across the frame break and handed to WorldManager in the second half. A
    // failed read is logged and the set-up goes on without a grid.
    auto world = Gameplay::Unit::World::WorldUtil::LoadWorldData(CacheData);
    if (!world.Asset) Platform::Debug::LogError("MultiplayerSceneConfig: the arena's world grid cannot be read: " + world.Error);
    // The frame loop comes up ahead of the systems that register on it, and Release takes it down
    // after them.
    Gameplay::GameLoop::GameLoopManager::Setup();
    if (VertexLightingConfig) {
        // The variant's lightmaps load on their own; the battle does not wait for them.
        Gameplay::Lighting::VertexLightingUtil::Setup(*VertexLightingConfig);
        // Remembered so that Release undoes the lighting only in a battle that set it up.
        S().Lit = true;
        Platform::TaskScheduler::Start(Platform::TaskScheduler::PersistentHost,
                                       Gameplay::Lighting::VertexLightingUtil::SetVertexLightVariant(DefaultLightIndex, true));
    }
    // Registered on the frame loop before the units, so auras are checked before the units act.
    AreaObserver::Setup();
    Gameplay::Level::ProjectileController::Setup();
    Gameplay::Unit::Movement::FollowerManager::Setup();
    Gameplay::Unit::AliveUtil::Setup();
    Gameplay::Unit::CombatUtil::Setup();
    Gameplay::Tasks::WaitForSecondsManager::Setup();
    Gameplay::UI::InGame::HealthBar::HealthBarUtil::Setup();
    Gameplay::Unit::UnitRegister::Setup();
    // Besides limiting the register, this value is read back below as the room each grid cell
    // reserves for entities.
    Gameplay::Unit::UnitRegister::EnemiesCountLimit() = 24;
    MultiplayerUnitController::Setup();
    Gameplay::Unit::Movement::MovementManager::Setup();
    Gameplay::Inputs::InputHandler::Setup();
    Gameplay::Gizmos::GizmoManager::Setup();
    Gameplay::Tasks::DeathManager::Setup();
    Gameplay::Unit::Skills::SkillAnimationManager::Setup();
    Gameplay::Unit::Passives::PassiveSkillUtil::Setup(true);
    Gameplay::Unit::Passives::PassiveSkillUtil::LoadGfxConfig();
    // Raised before the frame break, so a Release that comes between the two halves still runs the
    // teardown instead of returning early.
    S().SetUp = true;
    co_yield nullptr;

    Gameplay::Unit::ApplicableEffectManager::Setup();
    Gameplay::Unit::Movement::PathfindUtil::Setup();
    Gameplay::Tasks::TaskUtil::Setup();
    // The grid is moved out of the result here, so world.Asset must not be read for its contents
    // afterwards.
    if (world.Asset) Gameplay::Unit::World::WorldManager::SetupWithWorldCacheData(std::move(*world.Asset));
    // The fighters crowd into a few cells of this small grid: each cell holds the battle's whole crowd
    // from the start, so the melee's first huddle grows no cell's list mid-fight.
    if (auto* graph = Gameplay::Unit::World::WorldManager::World()) {
        // With the limit at 24, a cell with room for 8 entities is raised to 24 and one with room
        // for 32 is left as it is.
        const int crowd = Gameplay::Unit::UnitRegister::EnemiesCountLimit();
        graph->NodeById.ExecuteOnAll([crowd](Gameplay::Unit::World::WorldNode* node) {
            if (node != nullptr && node->Entities.Capacity() < crowd) node->Entities.SetCapacity(crowd);
        });
    }
    Gameplay::Pool::GlobalPool::Setup();
    // The host is optional. Without one, the cells are those already set on this component and no
    // health bar controller is set up.
    IArenaHost* arena = BattleContext::Current() != nullptr ? BattleContext::Current()->GetServices().Arena : nullptr;
    Gameplay::UI::InGame::UIFollowers::UIFollowerController::Setup(Platform::Camera::Main(), Platform::Camera::Main());
    Gameplay::UI::InGame::UIFollowers::UIFollowerController::SetupBoundlessLayer(Gameplay::UI::InGame::UIFollowers::UIFollowerLayer::HealthBars);
    Gameplay::Pool::Scene::ScenePool::Setup();
    // The passives' visuals are made ahead, so the first enemy to walk into an area does not build one mid-fight.
    if (const auto* visuals = Gameplay::Unit::Passives::PassiveSkillUtil::GfxConfig()) {
        for (const auto& info : visuals->GfxInfo) {
            for (const auto& item : info.GfxList) {
                // An entry whose effect object is gone, or that carries no PoolableGFXHandler, is
                // passed over; each of the others asks for one instance.
                Platform::GameObject* gfx = item.Gfx.Gfx.Get();
                auto* handler = gfx != nullptr ? gfx->GetComponent<Gameplay::Gfx::PoolableGFXHandler>() : nullptr;
                if (handler != nullptr) {
                    Gameplay::Pool::Scene::ScenePool::AddGFXToBeBaked(handler, 1);
                }
            }
        }
    }
    Corvane::UI::CVUIStateHolder::Setup();
    // The choice screen's skill tooltips show in this scene, whose tooltip handler is not the mode
    // lair's: it loads the mode's templates as the lair's does.
    if (auto* tooltips = Followers::Tooltip::TooltipHandler::Instance()) tooltips->InitializeMultiplayer();
    // Cells already set on the component win over the host's. The manager is given the result
    // before the ready flag goes up, so waiting spawners find it in place.
    if (Cells.Get() == nullptr && arena != nullptr) Cells = arena->Cells();
    MultiplayerGameplayManager::Cells() = Cells;
    // The units' bars: one widget for each unit of two full teams.
    // (The skills that bring units in mid-fight add their own room as they are baked.)
    Gameplay::UI::InGame::HealthBar::HealthBarUtil::AddPooledWidgets(Gameplay::UI::InGame::HealthBar::HealthBarType::Small, 2 * MAX_MINIONS_PER_PARTY);
    Platform::GameObject* bars = arena != nullptr ? arena->HealthBarsParent() : nullptr;
    if (bars != nullptr) Gameplay::UI::InGame::HealthBar::HealthBarController::Setup(bars, 1.0f);
    // The handler captures nothing: Release is static and works on the battle's state, so it runs
    // even when this component has already gone with its scene.
    S().Subscription = Platform::SceneManager::SceneLoaded.Subscribe([](Platform::Scene&) { Release(); });
    // Must stay the last step: SetupInitialTutorial starts spawning units as soon as it sees this
    // flag.
    _ready = true;
}

void MultiplayerSceneConfig::Release() {
    State& state = S();
    // Dropped ahead of the SetUp check, so the subscription goes in either case. Zero stands for
    // no subscription.
    if (state.Subscription != 0) Platform::SceneManager::SceneLoaded.Unsubscribe(state.Subscription);
    state.Subscription = 0;
    if (!state.SetUp) return;
    // Cleared before the teardown starts, so a further call during this battle's teardown returns
    // at the check above.
    state.SetUp = false;
    AreaObserver::Release();
    Gameplay::Inputs::InputHandler::Release();
    Gameplay::Level::ProjectileController::Release();
    Gameplay::Unit::Movement::FollowerManager::Release();
    Gameplay::Unit::AliveUtil::Release();
    Gameplay::Unit::CombatUtil::Release();
    Gameplay::Tasks::WaitForSecondsManager::Release();
    Gameplay::UI::InGame::HealthBar::HealthBarUtil::Release();
    Gameplay::UI::InGame::HealthBar::HealthBarController::Release();
    MultiplayerGameplayManager::Release();
    DomeController::Release();
    MultiplayerUnitController::Release();
    Gameplay::Unit::UnitRegister::Release();
    Gameplay::Unit::Movement::MovementManager::Release();
    Gameplay::Gizmos::GizmoManager::Release();
    Gameplay::Tasks::DeathManager::Release();
    Gameplay::Unit::Skills::SkillAnimationManager::Release();
    Gameplay::Unit::Passives::PassiveSkillUtil::Release();
    Gameplay::Unit::ApplicableEffectManager::Release();
    Gameplay::Unit::Movement::PathfindUtil::Release();
    Gameplay::Tasks::TaskUtil::Release();
    Gameplay::Unit::World::WorldManager::Release();
    Gameplay::Pool::GlobalPool::Release();
    Gameplay::Pool::Scene::ScenePool::Release();
    Corvane::UI::CVUIStateHolder::Release();
    Gameplay::UI::InGame::UIFollowers::UIFollowerController::Release();
    // Unlike the systems above, the lighting is optional, so it has a flag of its own.
    if (state.Lit) Gameplay::Lighting::VertexLightingUtil::Release();
    state.Lit = false;
    Gameplay::GameLoop::GameLoopManager::Release();
    // Ends the context only now because state refers to data reached through it; nothing below may
    // use state or S().
    BattleContext::End();
    // The battle's units, models and effects have gone with their scene: what only they used goes too.
    Assets::CVAssetManager::UnloadUnusedAssets();
}

// The first entry with the id wins. A missing list or an unlisted id gives 0, which is also the
// index of the formation's first cell.
int MultiplayerSceneConfig::GetCellIndexByMinionId(const MinionAtCells* list, int minionId) {
    if (list == nullptr) return 0;
    for (const auto& entry : *list) {
        if (entry != nullptr && entry->MinionId == minionId) return entry->CellIndex;
    }
    return 0;
}

const Records::EquippedFormation* MultiplayerSceneConfig::EquippedOf(const Records::MultiplayerData& data) {
    return MultiplayerUtils::GetEquippedFormation(data);
}

// Joins the equipped record to its formation by id. The result is null when nothing is equipped,
// the data has no formations or no id matches; otherwise it shares ownership with the data.
std::shared_ptr<Records::Formation> MultiplayerSceneConfig::FormationOf(const Records::MultiplayerData& data) {
    const Records::EquippedFormation* equipped = EquippedOf(data);
    if (equipped == nullptr || !data.Formations) return nullptr;
    for (const auto& formation : *data.Formations) {
        if (formation != nullptr && formation->Id == equipped->FormationId) return formation;
    }
    return nullptr;
}

// Slot k of the result belongs to entry k, and an entry without a matching minion leaves its slot
// null. With entries for minions 7 and 9 and only 9 in the data, slot 0 is null and slot 1 holds
// minion 9. ChooseScreenSetup relies on this pairing.
MultiplayerSceneConfig::Minions MultiplayerSceneConfig::CreateOpponentMinions(const Records::MultiplayerData& data) {
    Minions minions{};
    const Records::EquippedFormation* equipped = EquippedOf(data);
    if (equipped == nullptr || !equipped->MinionAtCells || !data.Minions) return minions;
    const auto& entries = *equipped->MinionAtCells;
    // A team is at most four: entries past the fourth are another player's data this battle ignores.
    if (entries.size() > static_cast<std::size_t>(MAX_MINIONS_PER_PARTY))
        Platform::Debug::LogWarning("MultiplayerSceneConfig: a team lists more than four minions; the rest are left out");
    // Both bounds are needed: the list may be shorter than the fixed array, or longer.
    for (std::size_t k = 0; k < entries.size() && k < minions.size(); ++k) {
        if (entries[k] == nullptr) continue;
        for (const auto& minion : *data.Minions) {
            if (minion != nullptr && minion->Id == entries[k]->MinionId) {
                minions[k] = minion;
                break;
            }
        }
    }
    return minions;
}

namespace {
// Every team other than PlayerTeam gets the opponents' cells.
const std::vector<int>* CollectionCells(const ArchetypeCollectionAsset& collection, Gameplay::Unit::Teams team) {
    return team == Gameplay::Unit::Teams::PlayerTeam ? &collection.AllyFormation : &collection.OpponentFormation;
}
}  // namespace

// Builds a formation in memory from the collection's cell numbers, each open to any archetype. A
// number's place in the list becomes its cell index: a list of 12 and 15 gives Cells[0].Cell = 12
// and Cells[1].Cell = 15. Null without a cached collection.
std::shared_ptr<Records::Formation> MultiplayerSceneConfig::CreateArchetypeCollectionFormation(
    Gameplay::Unit::Teams team) {
    const auto collection = Util::Alias::Get<ArchetypeCollectionAsset>();
    if (!collection) return nullptr;
    auto formation = std::make_shared<Records::Formation>();
    formation->Id = 0;
    formation->Rarity = Records::Rarity::Common;
    formation->League = collection->GetLeague();
    formation->Cells.emplace();
    for (int number : *CollectionCells(*collection, team)) {
        auto cell = std::make_shared<Records::FormationCell>();
        cell->Cell = number;
        cell->Archetype = Records::MinionArchetype::ANY;
        formation->Cells->push_back(cell);
    }
    return formation;
}

MultiplayerSceneConfig::MinionAtCells MultiplayerSceneConfig::CreateArchetypeCollectionMinionAtCell(
    Gameplay::Unit::Teams team) {
    MinionAtCells entries;
    const auto collection = Util::Alias::Get<ArchetypeCollectionAsset>();
    if (!collection) return entries;
    // No more entries than a party holds: six listed cells give entries 0 to 3, two give entries 0
    // and 1.
    const std::size_t count = std::min(CollectionCells(*collection, team)->size(), static_cast<std::size_t>(MAX_MINIONS_PER_PARTY));
    for (std::size_t i = 0; i < count; ++i) {
        auto entry = std::make_shared<Records::MinionAtCell>();
        // Cell index and minion id are both the position in the list.
        // CreateArchetypeCollectionMinions numbers its minions the same way, which is how the two
        // results match up in SpawnTeam.
        entry->CellIndex = static_cast<int>(i);
        entry->MinionId = static_cast<int>(i);
        entries.push_back(entry);
    }
    return entries;
}

MultiplayerSceneConfig::Minions MultiplayerSceneConfig::CreateArchetypeCollectionMinions(Gameplay::Unit::Teams team) {
    Minions minions{};
    const auto collection = Util::Alias::Get<ArchetypeCollectionAsset>();
    if (!collection) return minions;
    for (int i = 0; i < MAX_MINIONS_PER_PARTY; ++i) {
        const int id = team == Gameplay::Unit::Teams::PlayerTeam ? collection->GetIdFromHeroes(i) : collection->GetIdFromEnemies(i);
        // An id of -2 ends the roster: later positions are not asked for. A model that cannot be
        // created only leaves its own slot empty.
        if (id == -2) break;
        auto minion = MinionUtils::CreateModel(collection->GetLeague(), 0, 0, 0, 0, 0, 0, id);
        if (minion == nullptr) continue;
        // Replaces whatever id the new record has with its position, the id its cell entry looks
        // for.
        minion->Id = i;
        MinionUtils::SetModel(minion.get());
        minions[static_cast<std::size_t>(i)] = minion;
    }
    return minions;
}

// Takes the minions of the inventory's current formation slot in their equipped order. Without
// data, or with nothing equipped in that slot, all places stay null.
MultiplayerSceneConfig::Minions MultiplayerSceneConfig::CreatePlayerMinions(const MultiplayerInventory& inventory) {
    Minions minions{};
    if (inventory.Data() == nullptr) return minions;
    auto slot = inventory.Equipped.find(inventory.Data()->CurrentFormationSlot);
    if (slot == inventory.Equipped.end()) return minions;
    const auto& items = slot->second.Minions;
    for (std::size_t i = 0; i < items.size() && i < minions.size(); ++i) minions[i] = inventory.GetMinion(items[i]);
    return minions;
}

// The team's data is taken by value because the coroutine runs over several frames and the
// caller's copies may be gone by then. The template is a plain pointer, so it has to outlive the
// spawning.
Platform::Task MultiplayerSceneConfig::SpawnTeam(const Platform::SceneTemplate* unitTemplate, Minions minions,
                                                 std::shared_ptr<Records::Formation> formation, MinionAtCells minionAtCells, Gameplay::Unit::Teams team) {
    if (unitTemplate == nullptr || formation == nullptr) {
        Platform::Debug::LogError("MultiplayerSceneConfig.SpawnTeam: no unit template or no formation; the team is not spawned");
        co_return;
    }
    for (const auto& minion : minions) {
        if (minion == nullptr) continue;
        // Two lookups lead to the place: the entry gives an index into the formation, and the
        // formation gives the arena's cell number. For minion 7 with CellIndex 2 and Cells[2].Cell
        // = 15, the unit stands at the position of arena cell 15.
        const int cellIndex = GetCellIndexByMinionId(&minionAtCells, minion->Id);
        // The tests run left to right, so the index is known to be in range before the cell is
        // read.
        const bool knownCellIndex = formation->Cells && cellIndex >= 0 && static_cast<std::size_t>(cellIndex) < formation->Cells->size() &&
                                    (*formation->Cells)[static_cast<std::size_t>(cellIndex)] != nullptr;
        // Stays empty for an index the formation lacks as well as for a cell the manager has no
        // position for; one check handles both, and the rest of the team is still spawned.
        const std::optional<Platform::Vector3> at =
            knownCellIndex ? MultiplayerGameplayManager::CellPosition((*formation->Cells)[static_cast<std::size_t>(cellIndex)]->Cell)
                           : std::nullopt;
        if (!at) {
            Platform::Debug::LogError("MultiplayerSceneConfig.SpawnTeam: minion " + std::to_string(minion->Id) +
                                      " names no cell of its formation or of the arena; its cell stays empty");
            continue;
        }
        // Worked out from the entries of the whole team, not just from this minion's.
        const auto archetypes = MultiplayerUtils::GetFormationArchetypes(*formation, minionAtCells);
        Platform::GameObject* copy = unitTemplate->Instantiate();
        auto* unit = copy->GetComponent<MultiplayerUnit>();
        if (unit == nullptr) {
            // The other copies come from the same template, so the whole team stops here rather
            // than this one minion; the useless copy is destroyed first.
            Platform::Debug::LogError("MultiplayerSceneConfig.SpawnTeam: the unit template carries no MultiplayerUnit");
            Platform::Object::Destroy(copy);
            co_return;
        }
        // Placed before the unit's own Setup, so that it runs with the unit already on its cell.
        copy->GetTransform().SetPosition(*at);
        // The unit can be destroyed while its Setup is under way, so it is reached through a weak
        // reference afterwards. Only a unit that is still there and reports itself in battle is
        // added to the manager.
        Platform::ObjectRef<MultiplayerUnit> spawned(unit);
        co_yield unit->Setup(minion, team, formation, archetypes);
        if (MultiplayerUnit* done = spawned.Get(); done != nullptr && done->IsInBattle()) MultiplayerGameplayManager::Add(*done);
    }
}

// Matches entries to minions as CreateOpponentMinions does, but from a tutorial team's lists: slot
// k belongs to entry k, unmatched entries leave null, and entries beyond the array's size are not
// read.
MultiplayerSceneConfig::Minions MultiplayerSceneConfig::CreateTutorialMinions(const TutorialTeam& team) {
    Minions minions{};
    for (std::size_t k = 0; k < team.MinionAtCells.size() && k < minions.size(); ++k) {
        const auto& at = team.MinionAtCells[k];
        if (at == nullptr) continue;
        for (const auto& minion : team.Minions) {
            if (minion != nullptr && minion->Id == at->MinionId) {
                minions[k] = minion;
                break;
            }
        }
    }
    return minions;
}

Platform::Task MultiplayerSceneConfig::SetupInitialTutorial() {
    // Null when the pool has not read its unit template, in which case no team is spawned.
    const Platform::SceneTemplate* unitTemplate = MultiplayerPool::MultiplayerUnitTemplate();
    // The asset is cached on first need; the second lookup may still find nothing, and the check
    // below covers that.
    if (Util::Alias::Get<TutorialChestsAsset>() == nullptr) Util::Alias::Cache<TutorialChestsAsset>();
    const auto teams = Util::Alias::Get<TutorialChestsAsset>();
    const Corvane::UI::ITutorialProgress* progress = Corvane::UI::ITutorialProgress::Current;
    // Without a progress service the tutorial value is 0, and the team lookup goes on with that.
    const auto tutorial = static_cast<POCO::Multiplayer::Tutorial>(progress != nullptr ? progress->CurrentMultiplayerTutorial() : 0);
    const TutorialTeam* allies = teams != nullptr ? teams->GetAlliesByTutorial(tutorial) : nullptr;
    const TutorialTeam* opponents = teams != nullptr ? teams->GetOponnentByTutorial(tutorial) : nullptr;
    // Authored content: a tutorial without its two teams has no match to fight.
    if (unitTemplate == nullptr || allies == nullptr || opponents == nullptr) {
        Platform::Debug::LogError("MultiplayerSceneConfig.SetupInitialTutorial: no unit template or no teams for tutorial " +
                                  std::to_string(static_cast<int>(tutorial)) + "; no team is spawned");
        co_return;
    }
    // Copies: the asset may be cached again while the units are set up.
    const TutorialTeam ally = *allies;
    const TutorialTeam opponent = *opponents;
    MultiplayerGameplayManager::AllyName = ally.Name;
    // An opponent that is already set keeps its other data and only takes the tutorial's name; a
    // new record is made when there is none.
    if (MultiplayerGameplayManager::CurrentOpponent == nullptr) MultiplayerGameplayManager::CurrentOpponent = std::make_shared<POCO::Multiplayer::Opponent>();
    MultiplayerGameplayManager::CurrentOpponent->Name = opponent.Name;
    while (Instance() == nullptr || !Instance()->IsReady()) co_yield nullptr;
    // The teams follow one another: the opponents start only after the last ally's Setup has
    // finished.
    co_yield SpawnTeam(unitTemplate, CreateTutorialMinions(ally), ally.Formation, ally.MinionAtCells, Gameplay::Unit::Teams::PlayerTeam);
    co_yield SpawnTeam(unitTemplate, CreateTutorialMinions(opponent), opponent.Formation, opponent.MinionAtCells, Gameplay::Unit::Teams::HeroesTeam);
}

namespace {
// The arena cell of a formation cell index; none for an index the formation lacks.
std::optional<int> ArenaCell(const Records::Formation& formation, int cellIndex) {
    // With three cells, index 2 gives the third cell's arena number and index 3 gives none; a null
    // cell gives none too.
    if (!formation.Cells || cellIndex < 0 || static_cast<std::size_t>(cellIndex) >= formation.Cells->size()) return std::nullopt;
    const auto& cell = (*formation.Cells)[static_cast<std::size_t>(cellIndex)];
    if (cell == nullptr) return std::nullopt;
    return cell->Cell;
}

}  // namespace

// Pairs each minion equipped in the slot with its arena cell. A missing player, inventory, slot or
// formation gives a team without minions, so callers can loop over the result unchecked.
MultiplayerSceneConfig::PreviewTeam MultiplayerSceneConfig::PlayerPreviewTeam(int slot) {
    PreviewTeam team;
    Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    if (player == nullptr || player->MultiplayerInventory == nullptr) return team;
    MultiplayerInventory& inventory = *player->MultiplayerInventory;
    const auto equipped = inventory.Equipped.find(slot);
    if (equipped == inventory.Equipped.end()) return team;
    team.Formation = inventory.GetFormation(equipped->second.Formation);
    if (team.Formation == nullptr) return team;
    // Each entry is copied into a record of its own, so the preview does not depend on the
    // inventory's list afterwards.
    for (const auto& at : inventory.ToMinionAtCells(slot)) team.MinionAtCells.push_back(std::make_shared<Records::MinionAtCell>(at));
    const auto& items = equipped->second.Minions;
    // The item's place j is also its cell index in the formation. Items of another type are
    // skipped but still count: a minion at place 2 takes Cells[2] even if place 1 holds something
    // else.
    for (std::size_t j = 0; j < items.size(); ++j) {
        if (items[j].Type != Records::ClassType::MINION) continue;
        auto minion = inventory.GetMinion(items[j]);
        const auto cell = ArenaCell(*team.Formation, static_cast<int>(j));
        if (minion != nullptr && cell) team.Minions.emplace_back(std::move(minion), *cell);
    }
    return team;
}

// Unlike CreateOpponentMinions, the result has no gaps: an entry without a minion or a cell is
// left out, and each remaining minion carries its arena cell with it.
MultiplayerSceneConfig::PreviewTeam MultiplayerSceneConfig::OpponentPreviewTeam(const Records::Opponent& opponent) {
    PreviewTeam team;
    if (opponent.MultiplayerData == nullptr) return team;
    const Records::MultiplayerData& data = *opponent.MultiplayerData;
    const Records::EquippedFormation* equipped = EquippedOf(data);
    team.Formation = FormationOf(data);
    if (equipped == nullptr || team.Formation == nullptr || !equipped->MinionAtCells) return team;
    // The list is copied, but the entry records in it are shared with the opponent's data.
    team.MinionAtCells = *equipped->MinionAtCells;
    for (const auto& at : *equipped->MinionAtCells) {
        if (at == nullptr || !data.Minions) continue;
        std::shared_ptr<Records::Minion> minion;
        for (const auto& candidate : *data.Minions) {
            if (candidate != nullptr && candidate->Id == at->MinionId) {
                minion = candidate;
                break;
            }
        }
        const auto cell = ArenaCell(*team.Formation, at->CellIndex);
        // The limit counts minions accepted, not entries read. Of five entries whose first names
        // no known minion, the other four are all taken.
        if (minion != nullptr && cell && team.Minions.size() < static_cast<std::size_t>(MAX_MINIONS_PER_PARTY)) {
            team.Minions.emplace_back(std::move(minion), *cell);
        }
    }
    return team;
}

// Loads one minion's model under the given parent and files it with the manager. A slot of 0 or
// more is one of the player's formation slots; a negative one means the opponents.
Platform::Task MultiplayerSceneConfig::LoadPreviewModel(std::shared_ptr<Records::Minion> minion, Platform::ObjectRef<Platform::Transform> parent, int slot,
                                                        std::function<void(Platform::GameObject*)> loaded) {
    const std::string path = minion != nullptr ? MinionUtils::GetTemplatePathOfMinion(*minion) : std::string();
    if (path.empty()) {
        Platform::Debug::LogError("MultiplayerSceneConfig: minion " + std::to_string(minion != nullptr ? minion->Id : 0) + " has no model (model id " +
                                  std::to_string(minion != nullptr ? minion->ModelId : 0) + ")");
        co_return;
    }
    // The holder is shared with the callback, so a model that lands after this coroutine has ended
    // still has somewhere to be written. The reference inside is weak and reads null once the
    // model is destroyed.
    auto made = std::make_shared<Platform::ObjectRef<Platform::GameObject>>();
    std::function<void(Platform::GameObject*)> landed = [made](Platform::GameObject* model) { *made = model; };
    // Named, not temporaries of the yield: this compiler's coroutines end such temporaries too early.
    Platform::Task load = FormationTiles::LoadModel(std::make_shared<ModelTileRenderer>(), 0, path, parent, std::move(landed));
    co_yield std::move(load);
    Platform::GameObject* model = made->Get();
    if (model == nullptr) {
        Platform::Debug::LogError("MultiplayerSceneConfig: the model '" + path + "' of minion " + std::to_string(minion->Id) + " did not load");
        co_return;
    }
    // Switched off before it is handed to the manager, so a loaded model does not show by itself.
    model->SetActive(false);
    if (slot >= 0) {
        MultiplayerGameplayManager::AddUnitToSlot(slot, *model);
    } else {
        MultiplayerGameplayManager::AddUnitToOpponents(*model);
    }
    // Reached only when a model was loaded and filed; the error paths above return without calling
    // it.
    if (loaded) loaded(model);
}

// Asks the server for opponents, waits for the answer, then loads the player's models slot by slot
// and the opponent's after them. Each load is awaited before the next begins.
Platform::Task MultiplayerSceneConfig::ChooseScreenSetup(const Platform::SceneTemplate* unitTemplate) {
    (void)unitTemplate;
    auto* service = ::Assets::Scripts::Service::PlayerService::Instance();
    const Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    if (service == nullptr || player == nullptr) {
        Platform::Debug::LogError("MultiplayerSceneConfig.ChooseScreenSetup: no player or no server to ask for the opponents");
        co_return;
    }
    // The answer may land after the arena went: only a preview still there takes it.
    auto answer = std::make_shared<int>(0);
    auto opponentMinions = std::make_shared<Minions>();
    const Platform::ObjectRef<MultiplayerSceneConfig> self(this);
    // The callback sets the answer to 1 for a list the manager accepts and to -1 for a missing or
    // refused one; 0 means still waiting, and the loop below looks again each frame. It captures
    // shared holders, not locals, because it may run after this coroutine has gone.
    service->GetQuickPlayOpponent(player->Id, [self, answer, opponentMinions](const std::shared_ptr<Records::OpponentList>& list) {
        if (self.Get() == nullptr) return;
        *answer = list != nullptr && MultiplayerGameplayManager::SetQuickplayOpponents(*list) ? 1 : -1;
        const auto& opponent = MultiplayerGameplayManager::CurrentOpponent;
        // Read only after the manager has accepted the list, and kept aside for the loop at the
        // end of this method.
        if (*answer > 0 && opponent != nullptr && opponent->MultiplayerData != nullptr) *opponentMinions = CreateOpponentMinions(*opponent->MultiplayerData);
    }, nullptr);
    while (*answer == 0) co_yield nullptr;
    if (*answer < 0) {
        Platform::Debug::LogError("MultiplayerSceneConfig.ChooseScreenSetup: the server's opponents cannot be played; nothing is previewed");
        co_return;
    }
    const auto config = Util::Alias::Get<MultiplayerConfiguration>();
    // Without a configuration there are no slots to go through, and only the opponent is
    // previewed.
    const int slots = config != nullptr ? config->MaxFormationSlots : 0;
    for (int slot = 0; slot < slots; ++slot) {
        // Looked up again for every slot, since the loads of the slot before took frames in which
        // the current player or inventory may have changed.
        const Players::Player* owner = Players::PlayerHandler::CurrentPlayer();
        if (owner == nullptr || owner->MultiplayerInventory == nullptr || owner->MultiplayerInventory->GetEquippedMinionsCountAt(slot) == 0) continue;
        // Binding to the member keeps the temporary team alive for the whole loop, so minion and
        // cell stay valid across the yields.
        for (const auto& [minion, cell] : PlayerPreviewTeam(slot).Minions) {
            Platform::Task load = LoadPreviewModel(minion, Platform::ObjectRef<Platform::Transform>(MultiplayerGameplayManager::CellPlaceholder(cell)), slot, {});
            co_yield std::move(load);
        }
    }
    // This copy keeps the opponent's record alive while the models load, even if the manager moves
    // on to another one.
    const std::shared_ptr<Records::Opponent> opponent = MultiplayerGameplayManager::CurrentOpponent;
    const Records::EquippedFormation* equipped = opponent != nullptr && opponent->MultiplayerData != nullptr ? EquippedOf(*opponent->MultiplayerData) : nullptr;
    const auto formation = equipped != nullptr ? FormationOf(*opponent->MultiplayerData) : nullptr;
    if (formation == nullptr || !equipped->MinionAtCells) co_return;
    // Each minion stands on the cell its own entry names, as in the battle, not on the formation's cell of its place in the list.
    const auto entries = *equipped->MinionAtCells;
    // Slot k and entry k describe the same minion because CreateOpponentMinions keeps the entries'
    // order. A null slot is skipped without shifting the ones after it: with slot 0 empty, slot 1
    // still uses entry 1.
    for (std::size_t k = 0; k < opponentMinions->size() && k < entries.size(); ++k) {
        const auto& minion = (*opponentMinions)[k];
        if (minion == nullptr || entries[k] == nullptr) continue;
        const auto cell = ArenaCell(*formation, entries[k]->CellIndex);
        if (!cell) continue;
        // The slot of -1 files the model with the opponents instead of one of the player's
        // formation slots.
        Platform::Task load = LoadPreviewModel(minion, Platform::ObjectRef<Platform::Transform>(MultiplayerGameplayManager::CellPlaceholder(*cell)), -1, {});
        co_yield std::move(load);
    }
}

}  // namespace Corvane::Multiplayer
