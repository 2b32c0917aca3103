/*
 * Turns the placeholder records in DebugData into random data that agrees with itself. The first
 * overload collects its inputs from the registry and hands them to the second, which works in a
 * fixed order: minions, formations, then equipped slots, because a slot refers to ids, archetypes
 * and cells written before it. The refusals come before a record is touched, and DebugData's lists
 * are replaced at the end. Adding or moving a draw changes what the same random sequence yields.
 */
#include "pvp/config/MockMultiplayerData.h"

#include <algorithm>
#include <string>

#include "core/registry/Alias.h"
#include "core/util/CVRandom.h"
#include "platform/log/LogSink.h"
#include "platform/math/Mathf.h"
#include "pvp/config/ArchetypeCollectionAsset.h"
#include "pvp/ui/DebugCVUIStateHolder.h"
#include "pvp/config/ConfigAssetRows.h"
#include "pvp/config/MinionGameData.h"
#include "pvp/config/MultiplayerConfiguration.h"

namespace Corvane::Multiplayer {

namespace Records = POCO::Multiplayer;

namespace {
// A whole number from [min, max): the upper end is never drawn.
int DrawBelow(Gameplay::Wrappers::CVRandom& random, int min, int max) {
    // An empty range gives min without a draw, so a caller that indexes a list must first rule out
    // an empty one: size 0 still answers 0.
    if (max <= min) return min;
    // The cut to max - 1 covers a product that reaches the full width. For [1, 4), a One() of 0.5
    // gives 1 + floor(1.5) = 2, while 1.0 would give 4 and is cut to 3.
    return std::min(min + Platform::Mathf::FloorToInt(random.One() * static_cast<float>(max - min)), max - 1);
}
}  // namespace

bool MockMultiplayerData::BakeDebugData() {
    DebugCVUIStateHolder::DefineEssentials();
    const auto archetypes = Util::Alias::Get<ArchetypeCollectionAsset>();
    const auto catalogue = Util::Alias::Get<Slots::Minions>();
    const auto config = Util::Alias::Get<MultiplayerConfiguration>();
    if (archetypes == nullptr || catalogue == nullptr || config == nullptr) {
        Platform::Debug::LogError("MockMultiplayerData: the archetypes, the minion catalogue and the mode's configuration are needed to bake");
        return false;
    }
    std::vector<MinionGameData> entries;
    for (const auto& [id, entry] : *catalogue) entries.push_back(entry);
    // The catalogue by its ids, as the authored list orders it.
    std::sort(entries.begin(), entries.end(), [](const MinionGameData& a, const MinionGameData& b) { return a.Id < b.Id; });
    return BakeDebugData(*archetypes, entries, *config, Gameplay::Wrappers::CVRandom::GlobalRandom());
}

bool MockMultiplayerData::BakeDebugData(const ArchetypeCollectionAsset& archetypes, const std::vector<MinionGameData>& catalogue,
                                        const MultiplayerConfiguration& config, Gameplay::Wrappers::CVRandom& random) {
    const auto& kinds = archetypes.Archetypes;
    // This copies the pointers, not the records, so existing records are rewritten in place below.
    // An unset list counts as an empty one.
    std::vector<std::shared_ptr<Records::Minion>> minions = DebugData.Minions.value_or(std::vector<std::shared_ptr<Records::Minion>>{});
    std::vector<std::shared_ptr<Records::Formation>> formations = DebugData.Formations.value_or(std::vector<std::shared_ptr<Records::Formation>>{});
    // Widened before multiplying so that a large product can't overflow int; a negative cell count
    // is taken as 0.
    const long long cellsWanted = static_cast<long long>(std::max(config.FormationCells, 0)) * static_cast<long long>(formations.size());
    if (kinds.empty()) {
        Platform::Debug::LogError("MockMultiplayerData: no archetype to bake minions of");
        return false;
    }
    // Every formation takes its cells out of one pool of the grid's numbers.
    if (cellsWanted > std::max(config.GridCells, 0)) {
        Platform::Debug::LogError("MockMultiplayerData: " + std::to_string(formations.size()) + " formations of " + std::to_string(config.FormationCells) +
                                  " cells need more than the grid's " + std::to_string(config.GridCells) + " cells");
        return false;
    }
    for (std::size_t i = 0; i < minions.size(); ++i) {
        auto& minion = minions[i];
        if (minion == nullptr) minion = std::make_shared<Records::Minion>();
        const ArchetypeInfo& archetype = kinds[static_cast<std::size_t>(DrawBelow(random, 0, static_cast<int>(kinds.size())))];
        // Only the first model of the archetype is ever used; with no such model, ModelId becomes
        // 0 further down.
        const auto model = std::find_if(catalogue.begin(), catalogue.end(), [&](const MinionGameData& m) { return m.ArchetypeId == archetype.Id; });
        // Ids start at 1 and follow the list position, so they are unique within the list.
        minion->Id = static_cast<std::int32_t>(i + 1);
        minion->Level = DrawBelow(random, 1, 4);
        minion->Experience = DrawBelow(random, 0, 30);
        minion->League = DrawBelow(random, 1, 8);
        // These four bounds are fixed here, giving 0 to 99; the configuration's DV ranges play no
        // part.
        minion->AttackDV = DrawBelow(random, 0, 100);
        minion->HealthDV = DrawBelow(random, 0, 100);
        minion->CriticalDV = DrawBelow(random, 0, 100);
        minion->SpeedDV = DrawBelow(random, 0, 100);
        minion->ModelId = model != catalogue.end() ? model->Id : 0;
        minion->ArchetypeId = archetype.Id;
    }
    std::vector<int> cells;
    for (int cell = 0; cell < config.GridCells; ++cell) cells.push_back(cell);
    for (std::size_t i = 0; i < formations.size(); ++i) {
        auto& formation = formations[i];
        if (formation == nullptr) formation = std::make_shared<Records::Formation>();
        formation->Id = static_cast<std::int32_t>(i + 1);
        formation->League = DrawBelow(random, 1, 8);
        std::vector<std::shared_ptr<Records::FormationCell>> made;
        for (int c = 0; c < config.FormationCells; ++c) {
            auto cell = std::make_shared<Records::FormationCell>();
            cell->Archetype = kinds[static_cast<std::size_t>(DrawBelow(random, 0, static_cast<int>(kinds.size())))].MinionArchetype;
            // The pool can't be empty here, since the check above proved that the grid covers each
            // formation's cells. Erasing the taken number keeps cells distinct across all
            // formations, not just within one.
            const std::size_t taken = static_cast<std::size_t>(DrawBelow(random, 0, static_cast<int>(cells.size())));
            cell->Cell = cells[taken];
            cells.erase(cells.begin() + static_cast<std::ptrdiff_t>(taken));
            made.push_back(std::move(cell));
        }
        // Equipped slots address a cell by its position in this sorted list, not by its grid
        // number. Cells drawn as 7, 2, 5 are stored as 2, 5, 7, so CellIndex 0 means grid cell 2.
        std::sort(made.begin(), made.end(), [](const auto& a, const auto& b) { return a->Cell < b->Cell; });
        formation->Cells = std::move(made);
    }
    // Cells ask for a MinionArchetype while minions carry an archetype id, so the two are compared
    // through this lookup.
    const auto archetypeOf = [&kinds](const Records::Minion& minion) {
        for (const auto& info : kinds) {
            if (info.Id == minion.ArchetypeId) return info.MinionArchetype;
        }
        return Records::MinionArchetype::ANY;
    };
    std::vector<std::shared_ptr<Records::EquippedFormation>> equipped;
    // The pools are copies, so taking from them leaves the full lists intact. A formation is
    // equipped at most once, and slots run out when either MaxFormationSlots or the formations do.
    std::vector<std::shared_ptr<Records::Formation>> formationPool = formations;
    std::vector<std::shared_ptr<Records::Minion>> minionPool = minions;
    for (int slot = 0; slot < config.MaxFormationSlots && !formationPool.empty(); ++slot) {
        const std::size_t picked = static_cast<std::size_t>(DrawBelow(random, 0, static_cast<int>(formationPool.size())));
        const std::shared_ptr<Records::Formation> formation = formationPool[picked];
        formationPool.erase(formationPool.begin() + static_cast<std::ptrdiff_t>(picked));
        auto entry = std::make_shared<Records::EquippedFormation>();
        entry->FormationId = formation->Id;
        entry->SlotId = slot;
        // Creates the list even if no minion ends up in it, which push_back below relies on.
        entry->MinionAtCells.emplace();
        const auto& formationCells = *formation->Cells;
        for (int c = 0; c < config.FormationCells && !minionPool.empty() && static_cast<std::size_t>(c) < formationCells.size(); ++c) {
            const Records::MinionArchetype wanted = formationCells[static_cast<std::size_t>(c)]->Archetype;
            // Draws blindly and rejects mismatches. If MaxDraws attempts find no match, the cell
            // gets no entry and its CellIndex is simply absent from the list.
            for (int draw = 0; draw < MaxDraws; ++draw) {
                const std::size_t candidate = static_cast<std::size_t>(DrawBelow(random, 0, static_cast<int>(minionPool.size())));
                if (archetypeOf(*minionPool[candidate]) != wanted) continue;
                auto at = std::make_shared<Records::MinionAtCell>();
                at->MinionId = minionPool[candidate]->Id;
                at->CellIndex = c;
                entry->MinionAtCells->push_back(std::move(at));
                // Removed from the shared pool, so one minion never stands in two cells, even of
                // different slots.
                minionPool.erase(minionPool.begin() + static_cast<std::ptrdiff_t>(candidate));
                break;
            }
        }
        equipped.push_back(std::move(entry));
    }
    DebugData.Minions = std::move(minions);
    DebugData.Formations = std::move(formations);
    DebugData.EquippedFormations = std::move(equipped);
    return true;
}

}  // namespace Corvane::Multiplayer
