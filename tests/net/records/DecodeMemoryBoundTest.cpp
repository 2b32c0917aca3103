// What a decode builds stays within a fixed multiple of the bytes it reads: a hostile answer of
// many one-byte elements that would each become a large record is a decode error, while honest
// answers of the same element count decode as before.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/records/base/MessagePackSerializer.h"
#include "net/records/base/PrimitiveValue.h"
#include "net/records/player/PlayerModel.h"
#include "net/records/player/PlayerModelList.h"
#include "platform/msgpack/Reader.h"
#include "platform/msgpack/Value.h"
#include "RecordTestSupport.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// An array32 header of n elements followed by n copies of one element byte.
Bytes ArrayOf(std::uint32_t n, std::uint8_t element) {
    Bytes bytes{0xdd, static_cast<std::uint8_t>(n >> 24), static_cast<std::uint8_t>(n >> 16),
                static_cast<std::uint8_t>(n >> 8), static_cast<std::uint8_t>(n)};
    bytes.insert(bytes.end(), n, element);
    return bytes;
}

// A player list of its first key alone, the players (the envelope keys that follow stay unset).
Bytes PlayerListOf(std::uint32_t n, std::uint8_t element) {
    Bytes bytes{0x91};
    const Bytes players = ArrayOf(n, element);
    bytes.insert(bytes.end(), players.begin(), players.end());
    return bytes;
}

TEST(DecodeMemoryBoundTest, ManyEmptyRecordsThatWouldGrowFarBeyondTheAnswerAreADecodeError) {
    // 200000 empty arrays, each read as a whole player record.
    const Bytes hostile = PlayerListOf(200000, 0x90);
    ASSERT_GT(200000 * sizeof(POCO::PlayerModel), Platform::MsgPack::Reader::BudgetFor(hostile.size()));
    std::shared_ptr<POCO::PlayerModelList> list;
    std::string error;
    EXPECT_FALSE(Wire::MessagePackSerializer::TryDeserialize<POCO::PlayerModelList>(hostile, list, &error, RecordTests::Resolver()));
    EXPECT_NE(error.find("more memory than its size allows"), std::string::npos) << error;
    EXPECT_EQ(list, nullptr);
}

TEST(DecodeMemoryBoundTest, HonestAnswersOfManyElementsStillDecode) {
    // The same count of nil players costs only their pointers.
    std::shared_ptr<POCO::PlayerModelList> list;
    ASSERT_TRUE(Wire::MessagePackSerializer::TryDeserialize<POCO::PlayerModelList>(PlayerListOf(200000, 0xc0), list, nullptr, RecordTests::Resolver()));
    ASSERT_TRUE(list && list->Players);
    EXPECT_EQ(list->Players->size(), 200000u);

    // Real players as the server writes them.
    POCO::PlayerModelList players;
    players.Players.emplace();
    for (int i = 0; i < 300; ++i) {
        auto player = std::make_shared<POCO::PlayerModel>();
        player->Id = "player-" + std::to_string(i);
        player->Name = "Grim";
        player->Bosses.emplace();
        players.Players->push_back(player);
    }
    const Bytes honest = Wire::MessagePackSerializer::Serialize(players, RecordTests::Resolver());
    ASSERT_TRUE(Wire::MessagePackSerializer::TryDeserialize<POCO::PlayerModelList>(honest, list, nullptr, RecordTests::Resolver()));
    ASSERT_TRUE(list && list->Players);
    EXPECT_EQ(list->Players->size(), 300u);
    EXPECT_EQ((*list->Players)[299]->Id, "player-299");
}

TEST(DecodeMemoryBoundTest, UntypedValuesAreChargedToTheSameBudget) {
    // A million nested empty arrays: each one byte, each a whole value in memory.
    const Bytes deep = ArrayOf(1000000, 0x90);
    const std::span<const std::uint8_t> bytes(deep);
    Platform::MsgPack::Reader tight(bytes);
    tight.Charge(1, tight.RemainingBudget() - deep.size());
    EXPECT_THROW(Platform::MsgPack::Value::Read(tight), Platform::MsgPack::DecodeError);

    Platform::MsgPack::Reader reader(bytes);
    EXPECT_NO_THROW(Platform::MsgPack::Value::Read(reader));
    EXPECT_LT(reader.RemainingBudget(), Platform::MsgPack::Reader::BudgetFor(deep.size()));
}

TEST(DecodeMemoryBoundTest, TheBudgetIsAFixedMultipleOfTheInput) {
    using Platform::MsgPack::Reader;
    EXPECT_EQ(Reader::BudgetFor(0), Reader::FloorBytes);
    EXPECT_EQ(Reader::BudgetFor(1000), 1000 * Reader::ExpansionFactor + Reader::FloorBytes);
    const Bytes one{0xc0};
    Reader reader{std::span<const std::uint8_t>(one)};
    reader.Charge(2, Reader::BudgetFor(1) / 2);
    EXPECT_THROW(reader.Charge(1, 1), Platform::MsgPack::DecodeError);
}

}  // namespace
