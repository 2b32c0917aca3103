// Decoding and encoding a guild of 50 members whose chat holds 500 messages the client keeps opaque
// (their exact bytes), beside the same guild with the chat, the fragment requests and the raids nil.
// Closes with the time of the full guild over the one without those values; the goal is at most 1.5.
// An encode's one allocation is the bytes it hands back: it writes into a buffer kept from the last.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "net/records/base/MessagePackSerializer.h"
#include "net/records/guild/GuildModel.h"
#include "net/records/resolvers/RecordResolvers.h"
#include "platform/msgpack/Timestamp.h"
#include "CountingAllocator.h"
#include "RunTimesReporter.h"

namespace {

using POCO::Guild::GuildModel;

// One chat message as the server might send it: its kind, the player's id, name and experience, the
// time of their last login and a privilege.
std::vector<std::uint8_t> Message(int i) {
    Wire::Writer w;
    w.WriteArrayHeader(6);
    w.WriteInteger(i % 7);
    w.WriteString("player-" + std::to_string(i % 50));
    w.WriteString("Name " + std::to_string(i % 50));
    w.WriteInteger(1000 + i);
    w.WriteTimestamp(Platform::MsgPack::Timestamp::FromDateTime(Platform::DateTime(2026, 1, 1, 0, 0, i % 60)));
    w.WriteInteger(3);
    return w.TakeBytes();
}

Wire::RawValue ListOf(int count) {
    Wire::Writer w;
    w.WriteArrayHeader(static_cast<std::uint32_t>(count));
    for (int i = 0; i < count; ++i) w.WriteRaw(Message(i));
    return Wire::RawValue{w.TakeBytes()};
}

GuildModel MakeGuild(bool withOpaqueValues) {
    GuildModel g;
    g.Id = "guild-1";
    g.Name = "The Fifty";
    g.Description = "A guild of fifty members";
    g.Members.emplace();
    for (int i = 0; i < 50; ++i) {
        auto m = std::make_shared<POCO::Guild::GuildMemberModel>();
        m->PlayerId = "player-" + std::to_string(i);
        m->PlayerName = "Name " + std::to_string(i);
        m->Privilege = POCO::Guild::GuildPrivilege::Member;
        m->EntryTime = Platform::DateTime(2025, 6, 1, 0, 0, 0, Platform::DateTimeKind::Utc);
        m->LastLogin = Platform::DateTime(2026, 1, 1, 0, 0, 0, Platform::DateTimeKind::Utc);
        m->Experience = 100 * i;
        m->CurrentGuildRaidContribution = i;
        g.Members->push_back(m);
    }
    g.MembersCount = 50;
    if (withOpaqueValues) {
        g.Messages = ListOf(500);
        g.FragmentRequests = ListOf(20);
        g.LastGuildRaid = ListOf(3);
        g.CurrentGuildRaid = ListOf(3);
    }
    return g;
}

const std::vector<std::uint8_t>& Encoded(bool withOpaqueValues) {
    static const std::vector<std::uint8_t> full = Wire::MessagePackSerializer::Serialize(MakeGuild(true));
    static const std::vector<std::uint8_t> bare = Wire::MessagePackSerializer::Serialize(MakeGuild(false));
    return withOpaqueValues ? full : bare;
}

void Decode(benchmark::State& state, bool withOpaqueValues) {
    const auto& bytes = Encoded(withOpaqueValues);
    for (auto _ : state) {
        auto guild = Wire::MessagePackSerializer::Deserialize<GuildModel>(bytes);
        benchmark::DoNotOptimize(guild);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

void Encode(benchmark::State& state, bool withOpaqueValues) {
    const GuildModel guild = MakeGuild(withOpaqueValues);
    const std::uint64_t before = Bench::HeapAllocations();
    for (auto _ : state) {
        auto bytes = Wire::MessagePackSerializer::Serialize(guild);
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["allocs/op"] = static_cast<double>(Bench::HeapAllocations() - before) / static_cast<double>(state.iterations());
}

void Decode_GuildWith500Messages(benchmark::State& state) { Decode(state, true); }
void Decode_GuildWithoutThem(benchmark::State& state) { Decode(state, false); }
void Encode_GuildWith500Messages(benchmark::State& state) { Encode(state, true); }
void Encode_GuildWithoutThem(benchmark::State& state) { Encode(state, false); }

void PrintRatio(const RunTimesReporter& reporter, const char* label, const char* full, const char* bare) {
    if (const auto ratio = reporter.Ratio(full, bare)) std::printf("%s, with over without (goal <= 1.5): %.2f\n", label, *ratio);
}

}  // namespace

BENCHMARK(Decode_GuildWith500Messages);
BENCHMARK(Decode_GuildWithoutThem);
BENCHMARK(Encode_GuildWith500Messages);
BENCHMARK(Encode_GuildWithoutThem);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // The game's records are read and written through the resolvers the game registers at start-up.
    Corvane::Network::RecordResolvers::Register();
    RunTimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nguild: %zu bytes with 500 messages, %zu without\n", Encoded(true).size(), Encoded(false).size());
    PrintRatio(reporter, "decode", "Decode_GuildWith500Messages", "Decode_GuildWithoutThem");
    PrintRatio(reporter, "encode", "Encode_GuildWith500Messages", "Encode_GuildWithoutThem");
    benchmark::Shutdown();
    return 0;
}
