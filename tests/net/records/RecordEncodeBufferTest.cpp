#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "RecordFill.h"
#include "RecordTestSupport.h"
#include "net/records/base/BuiltinResolver.h"
#include "net/records/base/Formatter.h"
#include "net/records/base/IFormatterResolver.h"
#include "net/records/guild/GuildModel.h"
#include "platform/msgpack/EncodeError.h"
#include "support/AllocationCounter.h"

using namespace RecordTests;
using POCO::Guild::GuildModel;
using TestSupport::AllocationCounter;
using TestSupport::ToHex;
using Wire::MessagePackSerializer;

namespace {

// A value whose formatter frames its text by encoding it on its own first, as a formatter that
// writes a nested value's bytes does: an encode inside an encode.
struct Framed {
    std::string Text;
};

class FramedFormatter final : public Wire::IMessagePackFormatter<Framed> {
public:
    std::size_t Serialize(Wire::Writer& writer, const Framed& value, const Wire::IFormatterResolver& resolver) const override {
        const std::size_t start = writer.Size();
        writer.WriteArrayHeader(2);
        const Bytes inner = MessagePackSerializer::Serialize<std::string>(value.Text, resolver);
        writer.WriteRaw(inner);
        writer.WriteRaw(inner);
        return writer.Size() - start;
    }
    Framed Deserialize(Wire::Reader&, const Wire::IFormatterResolver&, std::size_t&) const override {
        throw std::logic_error("framed values are only written");
    }
};

class FramedResolver final : public Wire::IFormatterResolver {
public:
    const Wire::IFormatter* GetFormatter(const Wire::TypeInfo& type) const override {
        if (&type == &Wire::TypeOf<Framed>()) return &formatter_;
        return Wire::BuiltinResolver::Instance().GetFormatter(type);
    }

private:
    FramedFormatter formatter_;
};

// A list of lists nested one deeper than the writer takes.
struct TooDeep {
    int Depth;
};

class TooDeepFormatter final : public Wire::IMessagePackFormatter<TooDeep> {
public:
    std::size_t Serialize(Wire::Writer& writer, const TooDeep& value, const Wire::IFormatterResolver&) const override {
        Nest(writer, value.Depth);
        return 0;
    }
    TooDeep Deserialize(Wire::Reader&, const Wire::IFormatterResolver&, std::size_t&) const override {
        throw std::logic_error("only written");
    }

private:
    static void Nest(Wire::Writer& writer, int depth) {
        writer.WriteArrayHeader(1);
        auto scope = writer.Nest();
        if (depth > 1) Nest(writer, depth - 1);
        else writer.WriteNil();
    }
};

class TooDeepResolver final : public Wire::IFormatterResolver {
public:
    const Wire::IFormatter* GetFormatter(const Wire::TypeInfo& type) const override {
        if (&type == &Wire::TypeOf<TooDeep>()) return &formatter_;
        return Wire::BuiltinResolver::Instance().GetFormatter(type);
    }

private:
    TooDeepFormatter formatter_;
};

}  // namespace

// A guild with every member set, its members, chat, requests and raids among them: encoded again
// into the writer that held it, it allocates nothing and writes the same bytes.
TEST(RecordEncodeBuffer, ARecordEncodedIntoAReusedWriterAllocatesNothingAfterTheFirst) {
    if (!AllocationCounter::Available()) GTEST_SKIP() << "allocations are counted in sanitizer builds only";
    const auto guild = Filled<GuildModel>();
    Wire::Writer writer;
    MessagePackSerializer::Serialize<GuildModel>(writer, &guild, Resolver());
    const Bytes first(writer.Bytes().begin(), writer.Bytes().end());
    ASSERT_GT(first.size(), 256u) << "the first encode grew the writer";
    for (int round = 0; round < 3; ++round) {
        writer.Clear();
        std::size_t allocations = 0;
        {
            AllocationCounter counter;
            MessagePackSerializer::Serialize<GuildModel>(writer, &guild, Resolver());
            allocations = counter.Count();
        }
        EXPECT_EQ(allocations, 0u) << "round " << round;
        EXPECT_EQ(Bytes(writer.Bytes().begin(), writer.Bytes().end()), first) << "round " << round;
    }
}

// The encode to bytes writes into a buffer kept from the encode before: the bytes it hands back are
// its one allocation.
TEST(RecordEncodeBuffer, AnEncodeToBytesAllocatesOnlyTheBytesItReturnsAfterTheFirst) {
    if (!AllocationCounter::Available()) GTEST_SKIP() << "allocations are counted in sanitizer builds only";
    const auto guild = Filled<GuildModel>();
    const Bytes first = Write(guild);
    Wire::Writer writer;
    MessagePackSerializer::Serialize<GuildModel>(writer, &guild, Resolver());
    ASSERT_EQ(first, Bytes(writer.Bytes().begin(), writer.Bytes().end()));
    std::size_t allocations = 0;
    Bytes again;
    {
        AllocationCounter counter;
        again = Write(guild);
        allocations = counter.Count();
    }
    EXPECT_EQ(allocations, 1u);
    EXPECT_EQ(again, first);
}

// A formatter that encodes a value on its own while its record is being encoded gets a buffer of its
// own: the outer encode's bytes are neither overwritten nor handed back by the inner one.
TEST(RecordEncodeBuffer, AnEncodeInsideAnEncodeLeavesTheOuterBytesWhole) {
    const FramedResolver resolver;
    EXPECT_EQ(ToHex(MessagePackSerializer::Serialize<Framed>(Framed{"hi"}, resolver)), "92 a2 68 69 a2 68 69");
    EXPECT_EQ(ToHex(MessagePackSerializer::Serialize<Framed>(Framed{std::string(40, 'z')}, resolver)),
              "92 d9 28 " + ToHex(Bytes(40, 'z')) + " d9 28 " + ToHex(Bytes(40, 'z')));
}

// An encode refused half-way leaves nothing of its bytes to the next one.
TEST(RecordEncodeBuffer, AnEncodeRefusedHalfWayLeavesNothingToTheNext) {
    const TooDeepResolver resolver;
    EXPECT_THROW(MessagePackSerializer::Serialize<TooDeep>(TooDeep{65}, resolver), Platform::MsgPack::EncodeError);
    EXPECT_EQ(ToHex(MessagePackSerializer::Serialize<TooDeep>(TooDeep{2}, resolver)), "91 91 c0");
    EXPECT_EQ(ToHex(MessagePackSerializer::Serialize<std::string>(std::string("ok"), resolver)), "a2 6f 6b");
}
