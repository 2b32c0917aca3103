// The schematics screen's filter over 300 sets and 5,000 catalogue items: one opening followed by
// filter changes, each showing the items of every passing set. "Cached" looks each set's items up
// once per opening; "Uncached" scans the catalogue for every shown set on every filter change. The
// cached run is expected to take at most a tenth of the uncached one.
#include <benchmark/benchmark.h>

#include <vector>

#include "AnchorRatios.h"
#include "items/ItemCollectionAsset.h"
#include "screens/lair/items/SchematicsFilter.h"

namespace {

using namespace Corvane;
using Lair::Items::EquipmentFilterSet;
using Lair::Items::SchematicsFilter;
using Units::Items::EquipmentSetAsset;
using Units::Items::EquipmentSource;
using Units::Items::EquipmentTier;

constexpr int kSets = 300;
constexpr int kItems = 5000;
constexpr int kFilterChanges = 8;

Units::UnitType AnyType() {
    Units::UnitType t;
    t.Race = Units::UnitRace::AnyPlayableRace;
    t.Class = Units::UnitClassNew::AnyClass;
    t.Spec = Units::UnitSpec::AnySpec;
    return t;
}

struct Catalogue {
    std::vector<EquipmentSetAsset> sets;
    Units::Items::ItemCollectionAsset items;
    std::vector<EquipmentFilterSet> filters;
    Catalogue() {
        for (int i = 0; i < kSets; ++i) {
            EquipmentSetAsset set;
            set.Id = i;
            set.Rank = i % 2;
            set.Tier = static_cast<EquipmentTier>(2 + i % 6);
            set.SetIndex = i / 12;
            set.Source = EquipmentSource::Campaign;
            set.UnitType = AnyType();
            sets.push_back(set);
        }
        for (int i = 0; i < kItems; ++i) {
            auto& e = items.EquipmentList.emplace_back();
            const auto& set = sets[static_cast<std::size_t>(i % kSets)];
            e.Id = i;
            e.Rank = set.Rank;
            e.Tier = set.Tier;
            e.SetIndex = set.SetIndex;
            e.Source = set.Source;
            e.Slot = static_cast<Units::Items::EquipmentSlot>(1 + i % 5);
            e.Type = AnyType();
        }
        for (int i = 0; i < kFilterChanges; ++i) {
            EquipmentFilterSet f;
            f.UnitType = AnyType();
            f.Rank = i % 2;
            f.Tier = i < 4 ? EquipmentTier::AnyTier : static_cast<EquipmentTier>(2 + i % 6);
            filters.push_back(f);
        }
    }
};

const Catalogue& Data() {
    static const Catalogue c;
    return c;
}

void Cached(benchmark::State& state) {
    const auto& c = Data();
    SchematicsFilter filter;
    for (auto _ : state) {
        filter.Open(&c.sets, &c.items);
        std::size_t shown = 0;
        for (const auto& f : c.filters) {
            for (const auto* set : filter.Filter(f)) shown += filter.ItemsOf(*set).size();
        }
        benchmark::DoNotOptimize(shown);
    }
}
BENCHMARK(Cached);

void Uncached(benchmark::State& state) {
    const auto& c = Data();
    SchematicsFilter filter;
    for (auto _ : state) {
        filter.Open(&c.sets, &c.items);
        std::size_t shown = 0;
        for (const auto& f : c.filters) {
            for (const auto* set : filter.Filter(f)) shown += c.items.GetSetEquipmentConfigs(*set).size();
        }
        benchmark::DoNotOptimize(shown);
    }
}
BENCHMARK(Uncached);

}  // namespace

int main(int argc, char** argv) {
    return Bench::RunPrintingRatios(argc, argv, {{"the looked-up filter over the scanning one", "Cached", "Uncached", "<= 0.1"}});
}
