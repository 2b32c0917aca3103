// The world map and its reward grid: CreateIcons of 1,000 and of 10,000 recipe records spread over
// 100 ids (the goal: the larger at most 12 times the smaller, the ratio printed last), and a frame
// of a map of 255 bobbing nodes (the goal: no allocation per frame).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "core/registry/Alias.h"
#include "game/CompositionRoot.h"
#include "items/ItemCollectionAsset.h"
#include "level/flow/LocationAsset.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "player/helpers/RewardItemGui.h"
#include "screens/map/rewards/RewardIconCreator.h"
#include "screens/map/worldmap/Node.h"

#include "CountingAllocator.h"
#include "RunTimesReporter.h"
#include "SteadyFrames.h"

namespace {

using namespace Corvane;
using GUI::Rewards::IconsToCreate;
using GUI::Rewards::RewardIconCreator;

constexpr int kIds = 100;

// The object is switched off before its components are added, so the template itself stays
// dormant. The widget's three references all point to components of this same object.
Platform::GameObject* Template(const char* name) {
    Platform::GameObject* object = Platform::GameObject::Create(name);
    object->SetActive(false);
    auto* widget = object->AddComponent<Players::RewardItemGui>();
    widget->QuantityLabel = object->AddComponent<Platform::UI::Label>();
    widget->IconSprite = object->AddComponent<Platform::UI::Sprite>();
    widget->RaritySprite = object->AddComponent<Platform::UI::Sprite>();
    return object;
}

// Both sizes share this body. The configs, the template and the reward are built before the loop,
// so the timing covers CreateIcons alone, and the engine is reset first so that objects of an
// earlier benchmark do not weigh on this one.
void Grid(benchmark::State& state, int records) {
    Game::CompositionRoot::Install();
    Platform::Engine::Reset();
    auto items = std::make_shared<Units::Items::ItemCollectionAsset>();
    for (int id = 0; id < kIds; ++id) {
        Units::Items::EquipmentConfig equipment;
        equipment.Id = id;
        equipment.IconSpriteName = "Recipe-" + std::to_string(id);
        items->EquipmentList.push_back(equipment);
    }
    Util::Alias::Set<Units::Items::ItemCollectionAsset>(items);
    RewardIconCreator creator;
    creator.RewardsParent = Platform::GameObject::Create("Grid");
    creator.FragmentRewardPrefab = Template("Recipe");
    POCO::RewardInfo reward;
    reward.Fragments.emplace();
    for (int i = 0; i < records; ++i) {
        auto fragment = std::make_shared<POCO::Fragment>();
        // Ids repeat after 100 records: record 250 gets id 50. With 1,000 records each id comes 10
        // times, with 10,000 it comes 100 times, so only the repeats grow between the two sizes
        // and every id has its config above.
        fragment->Id = i % kIds;
        fragment->Quantity = 1;
        reward.Fragments->push_back(fragment);
    }
    for (auto _ : state) {
        creator.CreateIcons(reward, IconsToCreate::Fragment);
        // Clearing the icons and the zero-length frame after it stay out of the timing, and each
        // pass starts with the icons of the pass before cleared.
        state.PauseTiming();
        creator.ClearAllIcons();
        Platform::Engine::Step(0.0f);
        state.ResumeTiming();
    }
    Util::Alias::Release();
    Platform::Engine::Reset();
}

void BM_CreateIcons1000(benchmark::State& state) { Grid(state, 1000); }
void BM_CreateIcons10000(benchmark::State& state) { Grid(state, 10000); }

void BM_BobbingNodes(benchmark::State& state) {
    Game::CompositionRoot::Install();
    Platform::Engine::Reset();
    Level::LocationAsset location;
    Platform::GameObject* map = Platform::GameObject::Create("Map");
    for (int i = 0; i < 255; ++i) {
        Platform::GameObject* object = Platform::GameObject::Create("Node");
        object->GetTransform().SetParent(&map->GetTransform());
        object->SetActive(false);
        auto* node = object->AddComponent<GUI::WorldMap::Node>();
        // All 255 nodes point to the one local location, so it has to outlive the frames; the
        // reset at the end runs before it leaves scope.
        node->Location = &location;
        Platform::GameObject* infos = Platform::GameObject::Create("Infos");
        infos->GetTransform().SetParent(&object->GetTransform());
        node->InfosHolder = &infos->GetTransform();
        // Switched on only now that the location and the infos holder are set, so nothing that
        // runs on activation finds them unset.
        object->SetActive(true);
    }
    Bench::MeasureSteadyFrames(state, 30, [] { Platform::Engine::Step(1.0f / 60.0f); });
    Platform::Engine::Reset();
}

}  // namespace

BENCHMARK(BM_CreateIcons1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CreateIcons10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BobbingNodes)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RunTimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // Time growing in step with the records would give 10, and quadratic growth would give about
    // 100. The ratio is only printed: the exit code is 0 whatever it is.
    if (const auto ratio = reporter.Ratio("BM_CreateIcons10000", "BM_CreateIcons1000")) {
        std::printf("10,000 records / 1,000 records, time per grid: %.2f (goal at most 12)\n", *ratio);
    }
    return 0;
}
