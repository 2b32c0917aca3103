// The integer-keyed table, the integer set and the list against the standard containers doing the
// same work. Every benchmark reports its heap allocations per iteration ("allocs/iter"); a table of
// standard-container time over our time closes the run.
#include "core/collections/CVCollection.h"
#include "core/collections/CVHash.h"
#include "core/collections/CVList.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <random>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "CountingAllocator.h"
#include "RunTimesReporter.h"

namespace {

using Corvane::Gameplay::Collections::CVCollection;
using Corvane::Gameplay::Collections::CVHash;
using Corvane::Gameplay::Collections::CVList;

// The closing table's heading spells out 1024 as text, so a change here needs that string changed
// too. The loops that step by 2, 4 and 64 divide this count evenly, which the numbers below rely
// on.
constexpr int kCount = 1024;

// The payload the tables and the list point to. The reading loops sum Health, so every pointer is
// really followed and the work can't be optimised away.
struct Unit {
    int32_t Id = 0;
    int32_t Health = 0;
};

// Unit ids as the game hands them out (run-wide counter, so dense but offset) and a shuffled lookup order.
struct Fixture {
    // Lookups hold pointers into this vector, so it must not grow or move once a benchmark has
    // filled its table.
    std::vector<Unit> units;
    std::vector<int32_t> keys;
    std::vector<int32_t> order;
    Fixture() {
        std::mt19937 gen(1);
        // Ids run 1000, 1003, up to 4069, while Health is the plain index. A full pass over all
        // units therefore sums to 0 + 1 + ... + 1023 = 523776, whichever container is read.
        for (int i = 0; i < kCount; ++i) units.push_back({1000 + i * 3, i});
        for (const auto& u : units) keys.push_back(u.Id);
        order = keys;
        // The generator has a fixed seed, so each run with the same standard library gets the same
        // order. Only this copy is shuffled: order[i] is in general not the Id of units[i], while
        // keys[i] is.
        std::shuffle(order.begin(), order.end(), gen);
    }
};
// Built on the first call and then shared. Each benchmark calls it before creating its
// AllocationCounter, so the fixture's own allocations are never counted. Callers cast the const
// away because the containers hold Unit*, but they only read through those pointers, and that must
// stay so for every benchmark to see the same data.
const Fixture& Data() {
    static const Fixture f;
    return f;
}

// Counts allocations over the timed loop only.
struct AllocationCounter {
    benchmark::State& state;
    // Read when the counter is constructed, so it has to be declared after the container is filled
    // and right before the timed loop.
    std::size_t start = Bench::HeapAllocations();
    explicit AllocationCounter(benchmark::State& s) : state(s) {}
    // Runs when the benchmark function returns, after the loop, when the iteration count is final.
    // kAvgIterations divides the difference by that count: 5120 allocations over 10 iterations
    // report as 512.
    ~AllocationCounter() {
        state.counters["allocs/iter"] =
            benchmark::Counter(static_cast<double>(Bench::HeapAllocations() - start), benchmark::Counter::kAvgIterations);
    }
};

// ---- table: lookups

void Lookup_CVCollection(benchmark::State& state) {
    const auto& d = Data();
    CVCollection<Unit*> table(kCount);
    for (auto& u : const_cast<std::vector<Unit>&>(d.units)) table.Add(u.Id, &u);
    AllocationCounter count(state);
    for (auto _ : state) {
        int64_t sum = 0;
        // The result is used without a check because every key in order was added above.
        for (int32_t key : d.order) sum += table.Item(key)->Health;
        benchmark::DoNotOptimize(sum);
    }
}
void Lookup_unordered_map(benchmark::State& state) {
    const auto& d = Data();
    std::unordered_map<int32_t, Unit*> table;
    // Gives the map room for all entries up front, as the constructor argument does for
    // CVCollection, so neither starts the loop short of space.
    table.reserve(kCount);
    for (auto& u : const_cast<std::vector<Unit>&>(d.units)) table[u.Id] = &u;
    AllocationCounter count(state);
    for (auto _ : state) {
        int64_t sum = 0;
        // No comparison with end() is needed, since each key was inserted during setup.
        for (int32_t key : d.order) sum += table.find(key)->second->Health;
        benchmark::DoNotOptimize(sum);
    }
}

// ---- table: removals and inserts of half the entries (units dying and spawning)

void Churn_CVCollection(benchmark::State& state) {
    const auto& d = Data();
    auto& units = const_cast<std::vector<Unit>&>(d.units);
    CVCollection<Unit*> table(kCount);
    for (auto& u : units) table.Add(u.Id, &u);
    AllocationCounter count(state);
    for (auto _ : state) {
        // Takes out 512 keys scattered over the id range, and the next loop puts the same 512
        // back. Each iteration thus starts and ends with the same 1024 keys; without the second
        // loop, later iterations would remove nothing.
        for (int i = 0; i < kCount; i += 2) table.Remove(d.order[i]);
        for (int i = 0; i < kCount; i += 2) table.Add(d.order[i], &units[i]);
        benchmark::DoNotOptimize(table.Count());
    }
}
void Churn_unordered_map(benchmark::State& state) {
    const auto& d = Data();
    auto& units = const_cast<std::vector<Unit>&>(d.units);
    std::unordered_map<int32_t, Unit*> table;
    table.reserve(kCount);
    for (auto& u : units) table[u.Id] = &u;
    AllocationCounter count(state);
    for (auto _ : state) {
        // The standard map keeps each entry in its own node, so erasing 512 keys frees 512 nodes
        // and inserting them again allocates as many. That is the cost this pair of benchmarks
        // brings out.
        for (int i = 0; i < kCount; i += 2) table.erase(d.order[i]);
        for (int i = 0; i < kCount; i += 2) table[d.order[i]] = &units[i];
        benchmark::DoNotOptimize(table.size());
    }
}

// ---- table: a walk over every value

void Walk_CVCollection(benchmark::State& state) {
    const auto& d = Data();
    CVCollection<Unit*> table(kCount);
    for (auto& u : const_cast<std::vector<Unit>&>(d.units)) table.Add(u.Id, &u);
    AllocationCounter count(state);
    for (auto _ : state) {
        int64_t sum = 0;
        // The table itself carries the position of the walk, so it has to be started afresh in
        // every iteration before Next() is called.
        table.StartIterator();
        while (table.Next()) sum += table.Current()->Health;
        benchmark::DoNotOptimize(sum);
    }
}
void Walk_unordered_map(benchmark::State& state) {
    const auto& d = Data();
    std::unordered_map<int32_t, Unit*> table;
    table.reserve(kCount);
    for (auto& u : const_cast<std::vector<Unit>&>(d.units)) table[u.Id] = &u;
    AllocationCounter count(state);
    for (auto _ : state) {
        int64_t sum = 0;
        for (const auto& [id, unit] : table) sum += unit->Health;
        benchmark::DoNotOptimize(sum);
    }
}

// ---- set: an area query marking units already hit, cleared around each use

void Query_CVHash(benchmark::State& state) {
    const auto& d = Data();
    CVHash hit(kCount);
    AllocationCounter count(state);
    for (auto _ : state) {
        // The previous iteration leaves 768 ids behind. Without this call, later iterations would
        // add only the missing 256 instead of all 1024.
        hit.Clear();
        int found = 0;
        for (int i = 0; i < kCount; ++i) {
            const int32_t id = d.order[i];
            if (!hit.Contains(id)) hit.Add(id);
            // Probes in ascending id order while the set fills in shuffled order, so the answers
            // mix hits and misses: keys[i] is found only if it was among the first i + 1 ids
            // added.
            found += hit.Contains(d.keys[i]);
        }
        // Removes 256 of the 1024 ids, so removal is timed on a full set.
        for (int i = 0; i < kCount; i += 4) hit.Remove(d.order[i]);
        benchmark::DoNotOptimize(found);
    }
}
void Query_unordered_set(benchmark::State& state) {
    const auto& d = Data();
    std::unordered_set<int32_t> hit;
    hit.reserve(kCount);
    AllocationCounter count(state);
    for (auto _ : state) {
        // Destroys the nodes, so the 1024 inserts that follow allocate a node each in every
        // iteration.
        hit.clear();
        int found = 0;
        for (int i = 0; i < kCount; ++i) {
            const int32_t id = d.order[i];
            // insert alone would reject a duplicate; the separate count keeps the same two steps
            // as the CVHash loop.
            if (!hit.count(id)) hit.insert(id);
            found += static_cast<int>(hit.count(d.keys[i]));
        }
        for (int i = 0; i < kCount; i += 4) hit.erase(d.order[i]);
        benchmark::DoNotOptimize(found);
    }
}

// ---- list: a query result list cleared, refilled, read, and thinned out in order

void Refill_CVList(benchmark::State& state) {
    auto& units = const_cast<std::vector<Unit>&>(Data().units);
    // No capacity is given, so any growth while filling happens inside the counted loop and is
    // averaged over the iterations.
    CVList<Unit*> list;
    AllocationCounter count(state);
    for (auto _ : state) {
        list.Clear();
        for (auto& u : units) list.Add(&u);
        // Walks down from the end, so a removal shifts only items already passed and the indexes
        // still to come stay valid. It removes 1023, 959, down to 63: 16 items, leaving 1008.
        for (int i = list.Count - 1; i >= 0; i -= 64) list.RemoveAt(i);
        int64_t sum = 0;
        for (int i = 0; i < list.Count; ++i) sum += list.Items[i]->Health;
        benchmark::DoNotOptimize(sum);
    }
}
void Refill_vector(benchmark::State& state) {
    auto& units = const_cast<std::vector<Unit>&>(Data().units);
    std::vector<Unit*> list;
    AllocationCounter count(state);
    for (auto _ : state) {
        list.clear();
        for (auto& u : units) list.push_back(&u);
        // The size is cast to int because i must go below zero to end the loop: after 63 comes -1,
        // which an unsigned index would turn into a huge value. The sum read afterwards is 523776
        // - 8688 = 515088.
        for (int i = static_cast<int>(list.size()) - 1; i >= 0; i -= 64) list.erase(list.begin() + i);
        int64_t sum = 0;
        for (Unit* u : list) sum += u->Health;
        benchmark::DoNotOptimize(sum);
    }
}

BENCHMARK(Lookup_CVCollection);
BENCHMARK(Lookup_unordered_map);
BENCHMARK(Churn_CVCollection);
BENCHMARK(Churn_unordered_map);
BENCHMARK(Walk_CVCollection);
BENCHMARK(Walk_unordered_map);
BENCHMARK(Query_CVHash);
BENCHMARK(Query_unordered_set);
BENCHMARK(Refill_CVList);
BENCHMARK(Refill_vector);

// The closing table: each work's time and allocations, ours beside the standard library's.
void PrintRatios(const RunTimesReporter& reporter) {
    // These strings must match the registered function names exactly. After a rename on one side
    // only, the lookup finds no run and the row is dropped without a message.
    const struct {
        const char *work, *ours, *theirs;
    } pairs[] = {
        {"table lookups", "Lookup_CVCollection", "Lookup_unordered_map"},
        {"table remove+insert", "Churn_CVCollection", "Churn_unordered_map"},
        {"table walk", "Walk_CVCollection", "Walk_unordered_map"},
        {"set add/contains/remove", "Query_CVHash", "Query_unordered_set"},
        {"list refill/remove/read", "Refill_CVList", "Refill_vector"},
    };
    // A run without the counter shows as 0.0, the same as a run that allocated nothing.
    const auto allocations = [](const RunTimesReporter::Times& run) {
        const auto it = run.Counters.find("allocs/iter");
        return it != run.Counters.end() ? it->second : 0.0;
    };
    std::printf("\n%-26s %12s %12s %8s %12s %12s\n", "work (1024 entries)", "ours ns", "std ns", "std/ours",
                "ours alloc", "std alloc");
    for (const auto& p : pairs) {
        const auto* ours = reporter.Last(p.ours);
        const auto* theirs = reporter.Last(p.theirs);
        // A benchmark left out by a command-line filter has no run, so its pair is skipped rather
        // than printed half empty.
        if (ours == nullptr || theirs == nullptr) continue;
        // The ratio is standard time over ours, so above 1 means ours is faster: 1500 ns against
        // 3000 ns prints 2.00.
        std::printf("%-26s %12.0f %12.0f %8.2f %12.1f %12.1f\n", p.work, ours->Real, theirs->Real, theirs->Real / ours->Real,
                    allocations(*ours), allocations(*theirs));
    }
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Initialize has already removed the flags it knows from argv; anything left is reported and
    // ends the program before a benchmark runs.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RunTimesReporter reporter;
    // The reporter is our own because PrintRatios needs the collected times after the run.
    benchmark::RunSpecifiedBenchmarks(&reporter);
    PrintRatios(reporter);
    benchmark::Shutdown();
    return 0;
}
