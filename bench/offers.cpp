// One pass of the offer watcher over a catalogue of 200 offers of every kind (fixed windows open,
// ended and to come, shop and item-skins tutorial windows, permanent offers, a tenth bought, some
// bound to a closed playthrough, some of the other offer type), as it runs every half second for the
// whole run. Goals: at most 1% of a 16.7 ms frame (167 us) and one heap allocation per pass; the run
// prints its share of a frame, and the counter "allocs_per_pass" the allocations.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "CountingAllocator.h"
#include "core/registry/Alias.h"
#include "core/registry/IServerClock.h"
#include "meta/offers/OfferClientUtil.h"
#include "meta/offers/OfferCollectionAsset.h"
#include "net/records/base/SerializedDateTime.h"
#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "player/handler/PlayerHandler.h"
#include "RunTimesReporter.h"
#include "player/helpers/PlaythroughClientUtil.h"
#include "player/model/Player.h"

namespace {

using Corvane::Offer::OfferClientUtil;
using Platform::DateTime;
using Type = POCO::Offer::OfferAvailabilityType;

// Gives the same instant on every call, so no offer window opens or closes during the run and each
// pass sees the same state.
class StillClock : public Platform::Component, public Corvane::Util::IServerClock {
public:
    DateTime Now{2026, 5, 10, 12, 0, 0};
    DateTime ServerDateSkewed() const override { return Now; }
};

std::shared_ptr<POCO::SerializedDateTime> Bound(DateTime value) {
    return std::make_shared<POCO::SerializedDateTime>(POCO::SerializedDateTime::FromDateTime(value));
}

void BuildWorld() {
    Platform::Engine::Reset();
    auto* clock = Platform::GameObject::Create("GameManager")->AddComponent<StillClock>();
    // Registered under the interface, not the concrete type, so that code asking for a server
    // clock gets this one.
    Corvane::Util::Alias::Manager<Corvane::Util::IServerClock>().Set(clock);
    auto info = std::make_shared<POCO::Playthrough::PlaythroughInfo>();
    // The list does not exist until emplace() creates it empty, and the push_back calls in the
    // loop need it.
    info->PlaythroughConfigs.emplace();
    for (int i = 0; i < 3; ++i) {
        auto config = std::make_shared<POCO::Playthrough::PlaythroughConfig>();
        config->Index = i;
        // The three playthroughs share the same past dates, but only index 2 is limited, so only
        // there do the dates mark a closed one.
        config->IsLimited = i == 2;
        config->Start = Bound(DateTime(2020, 1, 1));
        config->End = Bound(DateTime(2020, 2, 1));
        info->PlaythroughConfigs->push_back(config);
    }
    Corvane::Players::PlaythroughClientUtil::PlaythroughInfo = info;
    auto* handler = Platform::GameObject::Create("PlayerHandler")->AddComponent<Corvane::Players::PlayerHandler>();
    Corvane::Players::PlayerHandler::SetInstance(handler);
    handler->Player->FinishedShopTutorial = true;
    handler->Player->OfferData = std::make_shared<POCO::Offer::OfferData>();
    handler->Player->OfferData->Triggers = std::make_shared<POCO::Offer::OfferTriggersData>();
    // Measured from the still clock, 3 hours ago lies inside the 24 hours most offers are given,
    // and 30 hours ago lies outside them. The two tutorial kinds therefore cover both a running
    // and an expired window.
    handler->Player->OfferData->Triggers->ShopTutorialCompletionTime = clock->Now.AddHours(-3);
    handler->Player->OfferData->Triggers->ItemSkinsTutorialCompletionTime = clock->Now.AddHours(-30);
    handler->Player->OfferData->OffersBought.emplace();
    auto catalogue = std::make_shared<Corvane::Offer::OfferCollectionAsset>();
    for (int id = 1; id <= 200; ++id) {
        auto offer = std::make_shared<POCO::Offer::OfferConfig>();
        offer->Id = id;
        // Every twentieth id is also a multiple of 4 and of 10, so the ten multiplayer offers are
        // all permanent and all bought.
        offer->OfferType = id % 20 == 0 ? POCO::Offer::OfferType::Multiplayer : POCO::Offer::OfferType::SinglePlayer;
        offer->PlaythroughIndex = id % 3;
        offer->RelativeDurationInHours = id % 7 == 0 ? 0 : 24;
        switch (id % 4) {
            case 0: offer->AvailabilityType = Type::Permanent; break;
            case 1: offer->AvailabilityType = Type::FinishedShopTutorial; break;
            case 2: offer->AvailabilityType = Type::FinishedItemSkinsTutorial; break;
            default: {
                offer->AvailabilityType = Type::AbsoluteTimeSpan;
                offer->AbsoluteTimeSpan = std::make_shared<POCO::Offer::OfferTimeSpan>();
                // Each window lasts one day and starts between two days before now and two days
                // after. Id 15 gives -2 to -1 (ended), id 7 gives 0 to 1 (starting exactly now),
                // id 11 gives -1 to 0 (ending exactly now) and id 3 gives 1 to 2 (to come).
                offer->AbsoluteTimeSpan->Start = Bound(clock->Now.AddDays(id % 5 - 2));
                offer->AbsoluteTimeSpan->End = Bound(clock->Now.AddDays(id % 5 - 1));
            }
        }
        if (id % 10 == 0) handler->Player->OfferData->OffersBought->push_back(id);
        catalogue->Offers.push_back(offer);
    }
    Corvane::Util::Alias::Set<Corvane::Offer::OfferCollectionAsset>(catalogue);
}

// The library may call this several times with growing iteration counts, so each call builds its
// own world and takes it down again.
void OfferWatcherPass_200Offers(benchmark::State& state) {
    BuildWorld();
    // The first pass has nothing to compare with; the measured ones compare with the pass before.
    OfferClientUtil::GetAllAvailableOffers(POCO::Offer::OfferType::SinglePlayer, &OfferClientUtil::OnAllAvailableOffersLoaded);
    // Read after the unmeasured pass, so that its allocations and those of BuildWorld stay out of
    // the count.
    const std::uint64_t before = Bench::HeapAllocations();
    for (auto _ : state) {
        OfferClientUtil::GetAllAvailableOffers(POCO::Offer::OfferType::SinglePlayer, &OfferClientUtil::OnAllAvailableOffersLoaded);
    }
    const double passes = static_cast<double>(state.iterations());
    state.counters["allocs_per_pass"] = static_cast<double>(Bench::HeapAllocations() - before) / passes;
    // Must be read before Release() below, while the result of the last pass is still held.
    state.counters["available"] = static_cast<double>(OfferClientUtil::CurrentOffers()->size());
    // The static holders are cleared before the engine is reset, because the clock and the player
    // handler they refer to are components on engine objects.
    OfferClientUtil::Release();
    Corvane::Players::PlayerHandler::SetInstance(nullptr);
    Corvane::Players::PlaythroughClientUtil::PlaythroughInfo = nullptr;
    Corvane::Util::Alias::Release();
    Platform::Engine::Reset();
}

}  // namespace

BENCHMARK(OfferWatcherPass_200Offers)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RunTimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The share is absent when the benchmark has no result, for example when a filter skipped it,
    // and then nothing is printed.
    if (const auto share = reporter.FrameShare("OfferWatcherPass_200Offers")) {
        std::printf("\nwatcher pass over 200 offers: %.3f%% of a 16.7 ms frame (goal <= 1%%)\n", *share);
    }
    benchmark::Shutdown();
    return 0;
}
