/*
 * Draws the minerals for an equipment's slots at random. The catalogue is first narrowed to the
 * equipment's tier, then a second pool without enhancers is split off from it. As the slots are
 * filled, the number of enhancers already in the alloy decides which pool the next draw uses.
 */
#include "player/helpers/ItemUtil.h"

#include "items/ItemsConfig.h"
#include "items/minerals/MineralAsset.h"
#include "items/minerals/MineralType.h"
#include "platform/log/LogSink.h"

namespace Corvane::Players {

std::vector<int> ItemUtil::GetRandomAlloy(const Units::Items::EquipmentConfig& equipment, const Next& next) {
    using Minerals::MineralType;
    std::vector<const Minerals::MineralAsset*> candidates;
    for (const auto& mineral : Units::Items::ItemsConfig::Minerals()) {
        if (mineral.Tier == equipment.Tier) candidates.push_back(&mineral);
    }
    std::vector<const Minerals::MineralAsset*> plain;
    for (const auto* mineral : candidates) {
        if (mineral->Type != MineralType::Enhancer) plain.push_back(mineral);
    }
    std::vector<int> alloy;
    int enhancers = 0;
    for (int slot = 0; slot < equipment.MineralSlots; ++slot) {
        // With 3 slots the limit is 2 enhancers, so after two of them the third slot draws from
        // the plain pool. With 1 slot the test is 0 < 0 and that slot cannot be an enhancer.
        const bool enhancerAllowed = enhancers < equipment.MineralSlots - 1;
        // Drawing again until a non-enhancer comes up is a draw among the non-enhancers.
        const auto& pool = enhancerAllowed ? candidates : plain;
        if (pool.empty()) {
            Platform::Debug::LogError("ItemUtil: equipment " + std::to_string(equipment.Id) +
                                      " has no mineral of its tier left to draw; its alloy stays short");
            break;
        }
        // A drawn mineral stays in its pool, so an alloy may hold the same one twice.
        const auto* mineral = pool[static_cast<std::size_t>(next(static_cast<int>(pool.size())))];
        alloy.push_back(mineral->Id);
        if (mineral->Type == MineralType::Enhancer) ++enhancers;
    }
    return alloy;
}

}  // namespace Corvane::Players
