// Encoding and decoding of an answer record with nested records and lists, and of the full player
// profile answer (every member set, the fixture of the profile's tests), beside msgpack-cxx
// unpacking the same bytes into its object tree. Reports MB/s and heap allocations per
// operation ("allocs/op", every malloc of the process counted, msgpack-cxx's zone included), and
// closes with the decode speed of ours over msgpack-cxx's.
#define MSGPACK_NO_BOOST
#include <msgpack.hpp>

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "net/records/base/MessagePackSerializer.h"
#include "net/records/base/ReturnPackage.h"
#include "net/records/base/SerializedDateTime.h"
#include "net/records/player/PlayerModel.h"
#include "net/records/RecordFill.h"
#include "RunTimesReporter.h"

extern "C" void* __libc_malloc(std::size_t);
extern "C" void* __libc_calloc(std::size_t, std::size_t);
extern "C" void* __libc_realloc(void*, std::size_t);

namespace {
std::atomic<std::size_t> g_allocations{0};
}

extern "C" void* malloc(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}
extern "C" void* calloc(std::size_t n, std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(n, size);
}
extern "C" void* realloc(void* p, std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(p, size);
}

namespace {

using POCO::Misc::ReturnPackage;

// A player-like answer: bosses with equipment, an inventory, flags and dates.
struct Item : ReturnPackage {
    std::int32_t InstanceId = 0;
    std::int32_t Id = 0;
    std::int32_t Upgrade = 0;
    Wire::List<std::int32_t> Minerals;
    static constexpr auto WireKeys =
        Wire::Keys<Item>(Wire::Key<0>(&Item::InstanceId), Wire::Key<1>(&Item::Id), Wire::Key<2>(&Item::Upgrade),
                         Wire::Key<3>(&Item::Minerals));
};

struct Boss : ReturnPackage {
    std::int32_t Id = 0;
    Wire::Text Name;
    std::int32_t Experience = 0;
    Wire::List<std::int32_t> Skills;
    Wire::List<std::shared_ptr<Item>> Equipped;
    Platform::DateTime LastTimeEnergyChanged;
    float Energy = 0;
    static constexpr auto WireKeys = Wire::Keys<Boss>(
        Wire::Key<0>(&Boss::Id), Wire::Key<1>(&Boss::Name), Wire::Key<2>(&Boss::Experience),
        Wire::Key<3>(&Boss::Skills), Wire::Key<4>(&Boss::Equipped), Wire::Key<5>(&Boss::LastTimeEnergyChanged),
        Wire::Key<6>(&Boss::Energy));
};

struct Player : ReturnPackage {
    Wire::Text Id;
    Wire::Text Name;
    std::int32_t SoftCurrency = 0;
    std::int32_t HardCurrency = 0;
    Wire::List<std::shared_ptr<Boss>> Bosses;
    Wire::List<std::shared_ptr<Item>> Inventory;
    Wire::List<Wire::Text> Flags;
    std::shared_ptr<POCO::SerializedDateTime> Created;
    bool TutorialFinished = false;
    static constexpr auto WireKeys = Wire::Keys<Player>(
        Wire::Key<0>(&Player::Id), Wire::Key<1>(&Player::Name), Wire::Key<2>(&Player::SoftCurrency),
        Wire::Key<3>(&Player::HardCurrency), Wire::Key<18>(&Player::Bosses), Wire::Key<20>(&Player::Inventory),
        Wire::Key<40>(&Player::Flags), Wire::Key<41>(&Player::Created), Wire::Key<60>(&Player::TutorialFinished));
};

std::shared_ptr<Item> MakeItem(int i) {
    auto item = std::make_shared<Item>();
    item->InstanceId = 100000 + i;
    item->Id = 300 + i;
    item->Upgrade = i % 5;
    item->Minerals = std::vector<std::int32_t>{i, i + 1, 70000 + i};
    return item;
}

Player MakePlayer() {
    Player p;
    p.Id = "5f8d0c2e9a1b4c3d2e1f0a9b";
    p.Name = "Lord of the Sunken Crypt";
    p.SoftCurrency = 123456;
    p.HardCurrency = 789;
    p.ServerTime = 638400000000000000;
    p.Bosses.emplace();
    for (int b = 0; b < 3; ++b) {
        auto boss = std::make_shared<Boss>();
        boss->Id = b + 1;
        boss->Name = "Boss " + std::to_string(b);
        boss->Experience = 50000 * (b + 1);
        boss->Skills = std::vector<std::int32_t>{1, 2, 3, 4, 5, 6};
        boss->Equipped.emplace();
        for (int i = 0; i < 4; ++i) boss->Equipped->push_back(MakeItem(b * 10 + i));
        boss->LastTimeEnergyChanged = Platform::DateTime(2024, 1, 2, 3, 4, 5, Platform::DateTimeKind::Utc);
        boss->Energy = 12.5f;
        p.Bosses->push_back(boss);
    }
    p.Inventory.emplace();
    for (int i = 0; i < 10; ++i) p.Inventory->push_back(MakeItem(100 + i));
    p.Flags = std::vector<Wire::Text>{"first_level_done", "shop_seen", std::nullopt, "raid_unlocked_long_text_here"};
    p.Created = std::make_shared<POCO::SerializedDateTime>(
        POCO::SerializedDateTime::FromDateTime(Platform::DateTime(2023, 5, 17, 10, 30, 0, Platform::DateTimeKind::Utc)));
    p.TutorialFinished = true;
    return p;
}

const std::vector<std::uint8_t>& Encoded() {
    static const std::vector<std::uint8_t> bytes = [] {
        Wire::Writer w;
        Wire::Codec<Player>::Write(w, MakePlayer());
        return w.TakeBytes();
    }();
    return bytes;
}

void Encode_Wire(benchmark::State& state) {
    const Player player = MakePlayer();
    Wire::Writer w;
    Wire::Codec<Player>::Write(w, player);
    std::size_t allocations = 0;
    for (auto _ : state) {
        w.Clear();
        const std::size_t before = g_allocations.load(std::memory_order_relaxed);
        Wire::Codec<Player>::Write(w, player);
        allocations += g_allocations.load(std::memory_order_relaxed) - before;
        benchmark::DoNotOptimize(w.Bytes().data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * w.Size()));
    state.counters["allocs/op"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}

// Decodes the same bytes as record T over and over, counting the heap allocations of each decode.
template <class T>
void DecodeRecord(benchmark::State& state, const std::vector<std::uint8_t>& bytes) {
    std::size_t allocations = 0;
    for (auto _ : state) {
        const std::size_t before = g_allocations.load(std::memory_order_relaxed);
        Wire::Reader r(bytes);
        std::shared_ptr<T> record;
        Wire::Codec<std::shared_ptr<T>>::Read(r, record);
        allocations += g_allocations.load(std::memory_order_relaxed) - before;
        benchmark::DoNotOptimize(record.get());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
    state.counters["allocs/op"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}

// msgpack-cxx unpacking the same bytes into its object tree.
void UnpackMsgPackCxx(benchmark::State& state, const std::vector<std::uint8_t>& bytes) {
    std::size_t allocations = 0;
    for (auto _ : state) {
        const std::size_t before = g_allocations.load(std::memory_order_relaxed);
        msgpack::object_handle handle = msgpack::unpack(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        allocations += g_allocations.load(std::memory_order_relaxed) - before;
        benchmark::DoNotOptimize(handle.get().via.array.ptr);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
    state.counters["allocs/op"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}

void Decode_Wire(benchmark::State& state) { DecodeRecord<Player>(state, Encoded()); }

void Unpack_MsgPackCxx(benchmark::State& state) { UnpackMsgPackCxx(state, Encoded()); }

// What decoding must allocate at the least: each record, each non-empty list, each text too long
// for the string's inline buffer.
std::size_t RecordAllocations(const Player& p) {
    const auto text = [](const Wire::Text& t) { return t && t->size() > 15 ? 1u : 0u; };
    std::size_t n = 1 + text(p.Id) + text(p.Name) + 1;  // the player, its ids, its created date
    const auto item = [&](const Item& i) { return 1 + (i.Minerals && !i.Minerals->empty() ? 1 : 0); };
    n += 1;  // bosses list
    for (const auto& b : *p.Bosses) {
        n += 1 + text(b->Name) + 1 + 1;
        for (const auto& i : *b->Equipped) n += item(*i);
    }
    n += 1;  // inventory list
    for (const auto& i : *p.Inventory) n += item(*i);
    n += 1;  // flags list
    for (const auto& f : *p.Flags) n += text(f);
    return n;
}


// The full player profile answer, as its tests build it: every member set, nested records two
// levels deep, two elements in every list.
const std::vector<std::uint8_t>& EncodedProfile() {
    static const std::vector<std::uint8_t> bytes = [] {
        Wire::Writer w;
        Wire::Codec<POCO::PlayerModel>::Write(w, RecordTests::Filled<POCO::PlayerModel>());
        return w.TakeBytes();
    }();
    return bytes;
}

void DecodeProfile_Wire(benchmark::State& state) { DecodeRecord<POCO::PlayerModel>(state, EncodedProfile()); }

void UnpackProfile_MsgPackCxx(benchmark::State& state) { UnpackMsgPackCxx(state, EncodedProfile()); }

// The least a decoded value must allocate, walking records through their key tables: one block
// per record (made with its control block), per non-empty list, per text too long for the
// string's inline buffer, per map entry.
template <class M>
std::size_t LeastAllocations(const M& value);

template <class R>
std::size_t LeastRecordAllocations(const R& record) {
    std::size_t n = 0;
    Wire::Apply([&](const auto&... e) { ((n += LeastAllocations(record.*(e.Pointer))), ...); },
               Wire::RecordLayout<R>::Entries);
    return n;
}

template <class M>
std::size_t LeastAllocations(const M& value) {
    using namespace Wire::MemberKinds;
    if constexpr (std::is_same_v<M, std::string>) {
        return value.size() > 15 ? 1 : 0;
    } else if constexpr (IsArray<M>::value) {
        return LeastAllocations(static_cast<const std::optional<typename M::value_type>&>(value));
    } else if constexpr (IsOptional<M>::value) {
        return value ? LeastAllocations(*value) : 0;
    } else if constexpr (IsShared<M>::value) {
        return value ? 1 + LeastAllocations(*value) : 0;
    } else if constexpr (IsVector<M>::value) {
        std::size_t n = value.empty() ? 0 : 1;
        for (const auto& e : value) n += LeastAllocations(e);
        return n;
    } else if constexpr (IsMap<M>::value) {
        std::size_t n = 0;
        for (const auto& [k, v] : value) n += 1 + LeastAllocations(k) + LeastAllocations(v);
        return n;
    } else if constexpr (Wire::Record<M>) {
        return LeastRecordAllocations(value);
    } else {
        return 0;
    }
}

// The closing lines: the record sizes, the allocations decoding must make, and our decoders' speed
// over msgpack-cxx's.
void PrintRatios(const RunTimesReporter& reporter) {
    std::printf("\nanswer record: %zu bytes; decoding it must allocate %zu times (records, lists, long texts)\n",
                Encoded().size(), RecordAllocations(MakePlayer()));
    if (const auto ratio = reporter.Ratio("Unpack_MsgPackCxx", "Decode_Wire")) {
        std::printf("decode speed, ours over msgpack-cxx unpack: %.2f\n", *ratio);
    }
    const auto profile = std::make_shared<POCO::PlayerModel>(RecordTests::Filled<POCO::PlayerModel>());
    std::printf("\nfull player profile answer: %zu bytes; decoding it must allocate %zu times\n",
                EncodedProfile().size(), LeastAllocations(profile));
    if (const auto ratio = reporter.Ratio("UnpackProfile_MsgPackCxx", "DecodeProfile_Wire")) {
        std::printf("profile decode speed, ours over msgpack-cxx unpack: %.2f\n", *ratio);
    }
}

}  // namespace

BENCHMARK(Encode_Wire);
BENCHMARK(Decode_Wire);
BENCHMARK(Unpack_MsgPackCxx);
BENCHMARK(DecodeProfile_Wire);
BENCHMARK(UnpackProfile_MsgPackCxx);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RunTimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    PrintRatios(reporter);
    benchmark::Shutdown();
    return 0;
}
