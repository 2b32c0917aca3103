// The pass of every catalogue entry through the achievement unlock, as a load and a boss's level-up
// make it: 500 achievements in chains of five tiers over the sixteen types, a player who has
// collected the first tier of every chain, completed the second and had it unlocked already, and
// reached nothing beyond. Closes with the pass's share of a 16.7 ms frame; the goal is at most 5%.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "core/registry/Alias.h"
#include "core/registry/ConfigAssetHolder.h"
#include "meta/HolderAssetRows.h"
#include "meta/achievements/AchievementByTypeAsset.h"
#include "meta/achievements/AchievementCollectionAsset.h"
#include "meta/achievements/AchievementManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "player/handler/PlayerHandler.h"
#include "RunTimesReporter.h"

namespace {

using Corvane::Achievements::AchievementInfo;
using POCO::Misc::AchievementType;

constexpr int Entries = 500;
constexpr int Tiers = 5;

struct World {
    Corvane::Achievements::AchievementManager manager;
    std::vector<int> ids;

    World() {
        Platform::Engine::Reset();
        auto* holder = Platform::GameObject::Create("Holder")->AddComponent<Corvane::Utils::ConfigAssetHolder>();
        Corvane::Util::Alias::Holder = Platform::ObjectRef<Corvane::Utils::ConfigAssetHolder>(holder);
        auto catalogue = std::make_shared<Corvane::Achievements::AchievementCollectionAsset>();
        auto byType = std::make_shared<Corvane::Achievements::AchievementByTypeAsset>();
        auto* handler = Platform::GameObject::Create("PlayerHandler")->AddComponent<Corvane::Players::PlayerHandler>();
        Corvane::Players::PlayerHandler::SetInstance(handler);
        auto& player = *handler->Player;
        player.SoldItemsLifetime = player.CraftedItemsLifetime = player.TimesRaidedLifetime = 20;
        player.UsedPotionsLifetime = player.DatabaseInventoryUpgrades = player.UnlockedBossSlots = 20;
        player.GuildRaidLifeTime = 20;
        for (int i = 0; i < Entries; ++i) {
            AchievementInfo entry;
            entry.Id = i + 1;
            const int chain = i / Tiers;
            const int tier = i % Tiers;
            // Types 4 and 6 count matches; they get two values so their lists are walked.
            entry.Type = static_cast<AchievementType>(chain % 16);
            entry.Level = tier + 1;
            if (tier > 0) entry.PreviousAchievements = {entry.Id - 1};
            const int target = tier < 2 ? 10 : 1000 * tier;
            entry.ValueRequired = entry.Type == AchievementType::CompleteKillAchievements ||
                                          entry.Type == AchievementType::SpecificOptionalObjectives
                                      ? std::vector<int>{1, entry.Id}
                                      : std::vector<int>{target};
            if (tier == 0) player.CollectedAchievements.push_back(entry.Id);
            if (tier == 1) player.UnlockedAchievements.push_back(entry.Id);
            byType->Lists[entry.Type].push_back(entry.Id);
            catalogue->Achievements.push_back(entry);
            ids.push_back(entry.Id);
        }
        player.OptionalConditionsCompleted.assign(40, 1);
        holder->Set<Corvane::Achievements::AchievementCollectionAsset>(catalogue);
        holder->Set<Corvane::Achievements::AchievementByTypeAsset>(byType);
    }
    ~World() {
        Corvane::Players::PlayerHandler::SetInstance(nullptr);
        Corvane::Util::Alias::Holder = {};
        Platform::Engine::Reset();
    }
};

void UnlockPass_500Entries(benchmark::State& state) {
    World world;
    for (auto _ : state) {
        for (int id : world.ids) world.manager.UnlockAchievement(id);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * Entries);
}

}  // namespace

BENCHMARK(UnlockPass_500Entries)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RunTimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (const auto* run = reporter.Last("UnlockPass_500Entries")) {
        std::printf("\nunlock pass over %d achievements: %.1f us, %.2f%% of a 16.7 ms frame (goal <= 5%%)\n", Entries,
                    run->RealSeconds * 1e6, *reporter.FrameShare("UnlockPass_500Entries"));
    }
    benchmark::Shutdown();
    return 0;
}
