// The mode's team editing: a warm cycle of the inventory screen's batching (twenty edits taken from
// the pools, their arguments set, added, the batch sent at the size limit and answered) in time per
// edit and heap allocations per cycle, which the pools keep at 0 once warmed up. The server call is a
// stand-in answering at once: its request record is the network layer's, measured by the wire bench.
// And the card row scrolling through 100 and through 10,000 items: eight cards serve any length, so a
// frame costs the same for both (within 1.2 times) and allocates nothing.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

#include "CountingAllocator.h"
#include "net/records/pvp/CachedAction.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"
#include "pvp/match/MultiplayerInventory.h"
#include "pvp/team/inventory/CachedActionsManager.h"
#include "pvp/team/inventory/CustomScrollView.h"
#include "pvp/team/inventory/InventoryList.h"
#include "pvp/team/inventory/ItemRenderer.h"
#include "pvp/team/inventory/ItemRendererList.h"
#include "pvp/ui/MinionRenderer.h"
#include "platform/engine/Transform.h"

namespace {

using Corvane::Multiplayer::CachedActionsManager;
using POCO::Multiplayer::CachedAction;

// The manager's Sender is replaced by a lambda that only keeps the reply callback, and the cycle
// calls that callback itself once its edits are in. The reply therefore comes from outside the
// send call, not from within it.
void BM_BatchingCycle(benchmark::State& state) {
    auto* manager = Platform::GameObject::Create("Batches")->AddComponent<CachedActionsManager>();
    // Captured by reference in Sender, so it has to outlive every send the manager makes.
    std::function<void()> answer;
    // The error callback is left unnamed and dropped: a batch here is never answered with a
    // business error.
    manager->Sender = [&answer](const CachedActionsManager::Batch&, std::function<void()> done,
                                std::function<void(Corvane::Network::Service::BusinessErrors)>) { answer = std::move(done); };
    auto cycle = [&] {
        // One full batch per cycle. The minion ids run from 0 and the cells repeat 0 to 3, so edit
        // 6 puts minion 6 in cell 2.
        for (int i = 0; i < CachedActionsManager::CACHED_ACTIONS_LENGTH; ++i) {
            auto action = manager->Get();
            action->ActionType = CachedAction::Type::EQUIP_MINION;
            manager->SetArg(*action, CachedAction::Arg::MINION_ID, i);
            manager->SetArg(*action, CachedAction::Arg::FORMATION_ID, 1);
            manager->SetArg(*action, CachedAction::Arg::CELL_INDEX, i % 4);
            // The move gives the action up to the manager, so each edit has to take a new one with
            // Get().
            manager->Add(std::move(action));
        }
        // Empty until a first batch has been sent, and calling an empty std::function throws.
        if (answer) answer();
    };
    // Run before the counter and the clock are read, so that the pools' first growth stays out of
    // both figures.
    for (int i = 0; i < 3; ++i) cycle();
    const std::uint64_t allocationsBefore = Bench::HeapAllocations();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) cycle();
    const auto elapsed = std::chrono::steady_clock::now() - start;
    const auto iterations = static_cast<double>(state.iterations());
    // 1,000 cycles of twenty edits in 10 ms give 10,000,000 / (1,000 * 20) = 500 ns per edit.
    state.counters["ns_per_edit"] = static_cast<double>(std::chrono::duration_cast<std::chrono::nanoseconds>(elapsed).count()) /
                                    (iterations * CachedActionsManager::CACHED_ACTIONS_LENGTH);
    state.counters["allocs_per_cycle"] = static_cast<double>(Bench::HeapAllocations() - allocationsBefore) / iterations;
    // The library may call this function several times while it settles on an iteration count, and
    // each call creates its own manager.
    Platform::Engine::Reset();
}
BENCHMARK(BM_BatchingCycle);

// Switched off before it is returned, so the component the caller adds lands on an inactive
// object.
Platform::GameObject* Template(const char* name) {
    Platform::GameObject* object = Platform::GameObject::Create(name);
    object->SetActive(false);
    return object;
}

void BM_CardRowFrame(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    auto* players = Platform::GameObject::Create("Players")->AddComponent<Corvane::Players::PlayerHandler>();
    Corvane::Players::PlayerHandler::SetInstance(players);
    auto data = std::make_shared<POCO::Multiplayer::MultiplayerData>();
    // The loop appends through Minions, so a list has to be there first.
    data->Minions.emplace();
    for (int i = 0; i < count; ++i) {
        auto minion = std::make_shared<POCO::Multiplayer::Minion>();
        minion->Id = i + 1;
        // Leagues cycle from 1 to 7: the minion with id 7 is in league 7, the one with id 8 in
        // league 1 again.
        minion->League = 1 + i % 7;
        data->Minions->push_back(minion);
    }
    players->Player->MultiplayerData = data;
    // Comes after the loop, so that the inventory is made from the filled list.
    players->Player->MultiplayerInventory = Corvane::Multiplayer::MultiplayerInventory::GetMultiplayerMinions(data, 3, 4);

    Platform::GameObject* root = Platform::GameObject::Create("Row");
    Platform::GameObject* container = Platform::GameObject::Create("Scroll");
    // The chain is Row, Scroll, Spring, List: moving Scroll carries everything below it along.
    container->GetTransform().SetParent(&root->GetTransform(), false);
    Platform::GameObject* spring = Platform::GameObject::Create("Spring");
    spring->GetTransform().SetParent(&container->GetTransform(), false);
    Platform::GameObject* listObject = Platform::GameObject::Create("List");
    listObject->GetTransform().SetParent(&spring->GetTransform(), false);
    auto* list = listObject->AddComponent<Corvane::Multiplayer::ItemRendererList>();
    list->RendererTemplate = Template("Card")->AddComponent<Corvane::Multiplayer::ItemRenderer>()->GetGameObject();
    list->MinionRendererTemplate = Template("MinionKind")->AddComponent<Corvane::Multiplayer::MinionRenderer>()->GetGameObject();
    list->ItemsToRender = 8;
    list->Spacing = 210.0f;
    auto* view = container->AddComponent<Corvane::Multiplayer::CustomScrollView>();
    view->SpringContainer = &spring->GetTransform();
    auto* row = root->AddComponent<Corvane::Multiplayer::InventoryList>();
    row->List = list;
    row->ScrollContainer = &container->GetTransform();
    row->ScrollView = view;
    row->ItemsOnScreen = 6;
    // The row and the view point at each other, so this link waits until both exist; all the
    // wiring is done before the first step.
    view->InventoryListRef = row;
    Platform::Engine::Step(1.0f / 60.0f);

    // A steady fling across the first hundred items, back and forth: a card re-pointed now and then.
    float step = -35.0f;
    // 95 cards of 210 make -19,950, inside even the 100-item row, so both lengths are scrolled
    // over the same stretch. At 35 a frame a card passes in 6 frames and one way takes 570.
    const float far = -210.0f * 95.0f;
    auto frame = [&] {
        Platform::Vector3 position = container->GetTransform().LocalPosition();
        position.x += step;
        // The turn comes one step past the limit: at -19,985 the step becomes +35, and the next
        // frame is back at -19,950, which is not below the limit, so the direction does not flip
        // again.
        if (position.x < far || position.x > 0.0f) step = -step;
        container->GetTransform().SetLocalPosition(position);
        Platform::Engine::Step(1.0f / 60.0f);
    };
    // From 0, 600 frames cover the whole way out and the first turn, so the timed frames start on
    // a row that has already shown that stretch.
    for (int i = 0; i < 600; ++i) frame();
    const std::uint64_t allocationsBefore = Bench::HeapAllocations();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) frame();
    const auto elapsed = std::chrono::steady_clock::now() - start;
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["ns_per_frame"] =
        static_cast<double>(std::chrono::duration_cast<std::chrono::nanoseconds>(elapsed).count()) / iterations;
    state.counters["allocs_per_frame"] = static_cast<double>(Bench::HeapAllocations() - allocationsBefore) / iterations;
    Platform::Engine::Reset();
}
BENCHMARK(BM_CardRowFrame)->Arg(100)->Arg(10000);

}  // namespace

BENCHMARK_MAIN();
