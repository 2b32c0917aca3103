/*
 * Pins how records become MessagePack arrays and back, using small records declared here. A
 * record's WireKeys give each member its index in the array; Encode and Decode run the codec for a
 * type directly on a writer or reader, and the tests compare exact bytes or the values read back.
 * The later tests feed in malformed input, oversized length claims and deep nesting, and expect a
 * typed error instead of a crash or a large allocation. The last one goes through the serializer
 * call that reports failure by its return value.
 */
#include <gtest/gtest.h>

#include <map>

#include "RecordTestSupport.h"
#include "net/records/base/ReturnPackage.h"
#include "platform/msgpack/EncodeError.h"

using namespace RecordTests;
using Platform::MsgPack::DecodeError;
using TestSupport::Concat;
using TestSupport::FromHex;
using TestSupport::Repeat;
using TestSupport::ToHex;

namespace {

// Keys 0 to 4 and 6 to 8: key 5 has no member.
struct Gapped {
    std::int32_t A = 0, B = 0, C = 0, D = 0, E = 0, G = 0, H = 0, I = 0;
    static constexpr auto WireKeys = Wire::Keys<Gapped>(
        Wire::Key<0>(&Gapped::A), Wire::Key<1>(&Gapped::B), Wire::Key<2>(&Gapped::C), Wire::Key<3>(&Gapped::D),
        Wire::Key<4>(&Gapped::E), Wire::Key<6>(&Gapped::G), Wire::Key<7>(&Gapped::H), Wire::Key<8>(&Gapped::I));
};

struct Base {
    std::int32_t X = 0;
    static constexpr auto WireKeys = Wire::Keys<Base>(Wire::Key<0>(&Base::X, "X"));
};
// Passing Base::WireKeys first puts X at key 0 ahead of the record's own members. Key 1 is left
// free on purpose of the test, so the gap falls between base and derived keys.
struct Derived : Base {
    Wire::Text Y;
    static constexpr auto WireKeys = Wire::Keys<Derived>(Base::WireKeys, Wire::Key<2>(&Derived::Y, "Y"));
};

// The initial values are neither zero nor null, so a test can tell a member that was reset by
// reading from one that was left alone.
struct WithDefaults : POCO::Misc::ReturnPackage {
    std::int32_t Level = 7;
    Wire::Text Name = "unnamed";
    static constexpr auto WireKeys = Wire::Keys<WithDefaults>(Wire::Key<0>(&WithDefaults::Level),
                                                              Wire::Key<1>(&WithDefaults::Name));
};

// No enumerator has the value 0, so a default Parent writes 01 for its tint, not 00.
enum class Colour : std::int32_t { Red = 1, Blue = 2 };

// Only Id and Label are listed here, yet the inherited ServerTime also has to survive the round
// trip; NestedRecordsListsMapsAndValuesRoundTrip checks it.
struct Child : POCO::Misc::ReturnPackage {
    std::int32_t Id = 0;
    Wire::Text Label;
    static constexpr auto WireKeys =
        Wire::Keys<Child>(Wire::Key<0>(&Child::Id, "Id"), Wire::Key<1>(&Child::Label, "Label"));
};

// One member for each kind of value the codecs handle. The keys run from 0 to 11 without a gap, so
// an encoded Parent starts with 9c, an array of twelve. The hex strings in the tests depend on
// this order: moving a key or adding one means rewriting them.
struct Parent {
    std::shared_ptr<Child> Single;
    Wire::List<std::shared_ptr<Child>> Children;
    Wire::List<std::int32_t> Numbers;
    Wire::Dictionary<std::int32_t, Wire::Text> Names;
    std::pair<Wire::Text, Wire::Text> Pair;
    Colour Tint = Colour::Red;
    float Ratio = 0;
    std::int64_t Big = 0;
    Wire::Untyped Any;
    std::vector<Wire::Text> Plain;
    std::string Never;
    std::optional<std::int32_t> Maybe;
    static constexpr auto WireKeys = Wire::Keys<Parent>(
        Wire::Key<0>(&Parent::Single), Wire::Key<1>(&Parent::Children), Wire::Key<2>(&Parent::Numbers),
        Wire::Key<3>(&Parent::Names), Wire::Key<4>(&Parent::Pair), Wire::Key<5>(&Parent::Tint),
        Wire::Key<6>(&Parent::Ratio), Wire::Key<7>(&Parent::Big), Wire::Key<8>(&Parent::Any),
        Wire::Key<9>(&Parent::Plain), Wire::Key<10>(&Parent::Never), Wire::Key<11>(&Parent::Maybe));
};

// Each node is an array of one element, so a chain of n nodes is exactly n levels of nesting,
// which makes the depth limit easy to hit precisely.
struct Node {
    std::shared_ptr<Node> Next;
    static constexpr auto WireKeys = Wire::Keys<Node>(Wire::Key<0>(&Node::Next));
};

// A tree node with its children in a list: each level of the tree is two levels of nesting.
struct Branch {
    Wire::List<std::shared_ptr<Branch>> Childs;
    static constexpr auto WireKeys = Wire::Keys<Branch>(Wire::Key<0>(&Branch::Childs));
};

// Builds a single line of nodes, one child per level, and leaves the last node's list without a
// value. A count of 1 or less gives just the root.
std::shared_ptr<Branch> Tree(int levels) {
    auto root = std::make_shared<Branch>();
    Branch* at = root.get();
    for (int i = 1; i < levels; ++i) {
        at->Childs.emplace();
        at->Childs->push_back(std::make_shared<Branch>());
        // The raw pointer stays valid because the parent's list owns the new node, and the root
        // owns the whole line.
        at = at->Childs->back().get();
    }
    return root;
}

template <class T>
Bytes Encode(const T& v) {
    Platform::MsgPack::Writer w;
    Wire::Codec<T>::Write(w, v);
    return w.TakeBytes();
}

// Bytes left over after the value are not an error here. Tests that care pass used and compare it
// with the expected length.
template <class T>
T Decode(std::span<const std::uint8_t> bytes, std::size_t* used = nullptr) {
    Platform::MsgPack::Reader r(bytes);
    T v{};
    Wire::Codec<T>::Read(r, v);
    if (used != nullptr) {
        *used = r.Position();
    }
    return v;
}

Parent FullParent() {
    Parent p;
    p.Single = std::make_shared<Child>();
    p.Single->Id = 3;
    p.Single->Label = "solo";
    p.Single->ServerTime = 99;
    p.Children.emplace();
    p.Children->push_back(std::make_shared<Child>());
    p.Children->push_back(nullptr);
    // -40000 does not fit in 16 bits, so the signed 32-bit form is needed.
    p.Children->front()->Id = -40000;
    // The four numbers need different encoded widths: 1 and -1 fit in a single byte, 300 needs 16
    // bits and 70000 needs 32.
    p.Numbers = std::vector<std::int32_t>{1, -1, 300, 70000};
    p.Names = std::map<std::int32_t, Wire::Text>{{2, "two"}, {1, std::nullopt}};
    p.Pair = {"k", std::nullopt};
    p.Tint = Colour::Blue;
    p.Ratio = 0.5f;
    // Beyond the 32-bit range, so a codec that narrowed the value would be caught.
    p.Big = -5000000000LL;
    p.Any = Wire::Untyped(Wire::Untyped::Array{Wire::Untyped(1), Wire::Untyped("x")});
    p.Plain = {"a", std::nullopt};
    p.Never = "n";
    p.Maybe = 4;
    return p;
}

}  // namespace

TEST(RecordMechanism, AKeyWithoutAMemberIsWrittenAsNilAndTheArrayEndsAtTheLastKey) {
    // The values skip 6 so that each equals its key plus one, which makes the c0 at key 5 easy to
    // spot in the bytes.
    Gapped g{1, 2, 3, 4, 5, 7, 8, 9};
    EXPECT_EQ(ToHex(Encode(g)), "99 01 02 03 04 05 c0 07 08 09");
    std::size_t used = 0;
    // Key 5 now holds the text "abc" instead of nil. The reader must skip its four bytes whole for
    // G to get 7: one header byte, five numbers, four text bytes and three numbers make the 13
    // bytes used.
    const Gapped back = Decode<Gapped>(FromHex("99 01 02 03 04 05 a3 61 62 63 07 08 09"), &used);
    EXPECT_EQ(used, 13u);
    EXPECT_EQ(back.E, 5);
    EXPECT_EQ(back.G, 7);
    EXPECT_EQ(back.I, 9);
}

TEST(RecordMechanism, ADerivedRecordTakesItsBaseKeysFirst) {
    Derived d;
    d.X = 1;
    d.Y = "y";
    // 93 is an array of three: X, nil for the free key 1, then "y". Reading accepts another value
    // in the gap, here c3 for true, and skips it.
    EXPECT_EQ(ToHex(Encode(d)), "93 01 c0 a1 79");
    EXPECT_EQ(Decode<Derived>(FromHex("93 05 c3 a1 7a")).X, 5);
}

TEST(RecordMechanism, AMissingKeyLeavesItsMemberAtZeroWhateverTheConstructorSet) {
    auto record = Decode<std::shared_ptr<WithDefaults>>(FromHex("90"));
    EXPECT_EQ(record->Level, 0);
    EXPECT_FALSE(record->Name.has_value());
    // One element is present, so Level is read as 9 while Name, past the end of the array, becomes
    // null and not "unnamed".
    auto partial = Decode<std::shared_ptr<WithDefaults>>(FromHex("91 09"));
    EXPECT_EQ(partial->Level, 9);
    EXPECT_FALSE(partial->Name.has_value());
}

TEST(RecordMechanism, NestedRecordsListsMapsAndValuesRoundTrip) {
    const Parent p = FullParent();
    const Bytes bytes = Encode(p);
    // Each nested answer record carries its own 905 elements.
    EXPECT_GT(bytes.size(), 2u * 908u);
    std::size_t used = 0;
    const Parent q = Decode<Parent>(bytes, &used);
    EXPECT_EQ(used, bytes.size());
    ASSERT_NE(q.Single, nullptr);
    EXPECT_EQ(q.Single->Id, 3);
    EXPECT_EQ(q.Single->Label, "solo");
    EXPECT_EQ(q.Single->ServerTime, 99);
    ASSERT_TRUE(q.Children.has_value());
    ASSERT_EQ(q.Children->size(), 2u);
    EXPECT_EQ((*q.Children)[0]->Id, -40000);
    EXPECT_EQ((*q.Children)[1], nullptr);
    EXPECT_EQ(q.Numbers, p.Numbers);
    EXPECT_EQ(q.Names, p.Names);
    EXPECT_EQ(q.Pair, p.Pair);
    EXPECT_EQ(q.Tint, Colour::Blue);
    EXPECT_EQ(q.Ratio, 0.5f);
    EXPECT_EQ(q.Big, p.Big);
    EXPECT_EQ(q.Any, p.Any);
    EXPECT_EQ(q.Plain, p.Plain);
    EXPECT_EQ(q.Never, "n");
    EXPECT_EQ(q.Maybe, 4);
    // Encoding the result again and comparing bytes also covers members that have no check of
    // their own above.
    EXPECT_EQ(Encode(q), bytes);

    // Null members are nil and come back null; the never-null forms read nil as empty.
    const Bytes nils = FromHex("9c c0 c0 c0 c0 92 c0 c0 01 ca 00 00 00 00 00 c0 c0 c0 c0");
    EXPECT_EQ(ToHex(Encode(Parent{})), "9c c0 c0 c0 c0 92 c0 c0 01 ca 00 00 00 00 00 c0 90 a0 c0");
    const Parent empty = Decode<Parent>(nils);
    EXPECT_EQ(empty.Single, nullptr);
    EXPECT_FALSE(empty.Children.has_value());
    EXPECT_FALSE(empty.Names.has_value());
    EXPECT_TRUE(empty.Plain.empty());
    EXPECT_TRUE(empty.Never.empty());
    EXPECT_FALSE(empty.Maybe.has_value());
}

TEST(RecordMechanism, MalformedMembersEndInADecodeError) {
    // A type is judged by its encoded form, not only by its value: d3 carries a 1 that would fit
    // in 32 bits and is still refused in a list of 32-bit integers, as is a float 64 holding zero
    // for a float 32.
    struct Case {
        const char* name;
        const char* hex;
    };
    // Each replaces one element of an otherwise valid Parent (keys 0 to 11).
    const Case cases[] = {
        {"map where a record is expected", "9c 80 c0 c0 c0 92 c0 c0 01 ca 00 00 00 00 00 c0 90 a0 c0"},
        {"integer where a record is expected", "9c 05 c0 c0 c0 92 c0 c0 01 ca 00 00 00 00 00 c0 90 a0 c0"},
        {"map where a list is expected", "9c c0 80 c0 c0 92 c0 c0 01 ca 00 00 00 00 00 c0 90 a0 c0"},
        {"text in a list of integers", "9c c0 c0 91 a0 c0 92 c0 c0 01 ca 00 00 00 00 00 c0 90 a0 c0"},
        {"64-bit form in a list of 32-bit integers", "9c c0 c0 91 d3 00 00 00 00 00 00 00 01 c0 92 c0 c0 01 ca 00 00 00 00 00 c0 90 a0 c0"},
        {"array where a dictionary is expected", "9c c0 c0 c0 90 92 c0 c0 01 ca 00 00 00 00 00 c0 90 a0 c0"},
        {"a key twice", "9c c0 c0 c0 82 01 c0 01 c0 92 c0 c0 01 ca 00 00 00 00 00 c0 90 a0 c0"},
        {"pair of three", "9c c0 c0 c0 c0 93 c0 c0 c0 01 ca 00 00 00 00 00 c0 90 a0 c0"},
        {"nil enumeration", "9c c0 c0 c0 c0 92 c0 c0 c0 ca 00 00 00 00 00 c0 90 a0 c0"},
        {"float 64 for a float 32", "9c c0 c0 c0 c0 92 c0 c0 01 cb 00 00 00 00 00 00 00 00 00 c0 90 a0 c0"},
        {"text for a 64-bit integer", "9c c0 c0 c0 c0 92 c0 c0 01 ca 00 00 00 00 a0 c0 90 a0 c0"},
        {"bin for a text", "9c c0 c0 c0 c0 92 c0 c0 01 ca 00 00 00 00 00 c0 90 c4 00 c0"},
        {"ends inside the record", "9c c0 c0 c0 c0 92 c0 c0 01 ca 00 00 00 00 00 c0 90 a0"},
        {"ends inside a float", "9c c0 c0 c0 c0 92 c0 c0 01 ca 00 00"},
        {"nested record of the wrong shape", "9c 91 a0 c0 c0 c0 92 c0 c0 01 ca 00 00 00 00 00 c0 90 a0 c0"},
    };
    // The unchanged bytes must decode, or the cases could all throw for a reason they share and
    // prove nothing.
    EXPECT_NO_THROW(Decode<Parent>(FromHex("9c c0 c0 c0 c0 92 c0 c0 01 ca 00 00 00 00 00 c0 90 a0 c0")));
    for (const auto& c : cases) {
        EXPECT_THROW(Decode<Parent>(FromHex(c.hex)), DecodeError) << c.name;
    }
}

TEST(RecordMechanism, AListLengthIsCheckedAgainstTheBytesBeforeAnythingIsReserved) {
    // Four billion elements claimed in a dozen bytes: refused before the list is reserved.
    const Bytes claim = FromHex("93 c0 c0 dd ff ff ff ff 01 02 03");
    // A plain try block is used because the offset in the exception is checked too: 3 is the index
    // of the dd byte, so the error points at the list's header and not at the end of the input.
    try {
        Decode<Parent>(claim);
        FAIL();
    } catch (const DecodeError& e) {
        EXPECT_EQ(e.Offset(), 3u);
    }
    // The same check for a list of records: 00 10 00 00 claims 1048576 children with one byte
    // left.
    const Bytes children = FromHex("92 c0 dd 00 10 00 00 c0");
    EXPECT_THROW(Decode<Parent>(children), DecodeError);
    // And for a dictionary at key 3, which claims 2147483647 entries with one byte left.
    const Bytes dictionary = FromHex("94 c0 c0 c0 df 7f ff ff ff 01");
    EXPECT_THROW(Decode<Parent>(dictionary), DecodeError);
}

TEST(RecordMechanism, RecordsNestedBeyondTheDepthLimitAreADecodeError) {
    // Each 91 opens a node and the closing c0 is the innermost null Next, so the input is well
    // formed at any depth and only the limit can refuse it.
    const auto chain = [](std::size_t depth) {
        Bytes bytes;
        for (std::size_t i = 0; i < depth; ++i) {
            bytes.push_back(0x91);
        }
        bytes.push_back(0xc0);
        return bytes;
    };
    const std::size_t limit = Platform::MsgPack::Reader::DefaultMaxDepth;
    EXPECT_NO_THROW(Decode<Node>(chain(limit)));
    EXPECT_THROW(Decode<Node>(chain(limit + 1)), DecodeError);
    // Far past the limit, recursion that was not stopped early could exhaust the stack, so this
    // must end in the same error.
    EXPECT_THROW(Decode<Node>(chain(200000)), DecodeError);
}

TEST(RecordMechanism, TheWriterRefusesWhatTheReaderWouldRefuse) {
    using Platform::MsgPack::EncodeError;
    const std::size_t limit = Platform::MsgPack::Reader::DefaultMaxDepth;
    // Were the two limits to differ, one side could produce or accept what the other refuses, and
    // the cases below would lose their meaning.
    ASSERT_EQ(Platform::MsgPack::Writer::DefaultMaxDepth, limit);
    // 32 levels of a tree are 63 nestings (the last node's list is nil): written and read back.
    Bytes written;
    // 32 record arrays plus the 31 lists between them make the 63.
    ASSERT_NO_THROW(written = Encode(Tree(32)));
    EXPECT_NO_THROW(Decode<std::shared_ptr<Branch>>(written));
    // 40 levels would be 79: refused on write instead of by our own reader.
    EXPECT_THROW(Encode(Tree(40)), EncodeError);

    // A record holding itself is refused at the limit instead of running out of stack.
    auto loop = std::make_shared<Node>();
    loop->Next = loop;
    EXPECT_THROW(Encode(loop), EncodeError);
    // Breaks the cycle; otherwise the node would hold a reference to itself and never be freed.
    loop->Next = nullptr;

    // The same limit for untyped values.
    Wire::Untyped deep(Wire::Untyped::Array{});
    // The value starts as one empty array and is wrapped limit times, which gives limit + 1
    // levels, the first depth that is too deep.
    for (std::size_t i = 0; i < limit; ++i) deep = Wire::Untyped(Wire::Untyped::Array{deep});
    EXPECT_THROW(Encode(deep), EncodeError);

    // A refused write leaves the writer usable for the next value.
    Platform::MsgPack::Writer w;
    // The codec is called on a writer owned by the test, because the one inside Encode is gone
    // once the exception leaves it. Depth 0 shows that the arrays opened before the refusal no
    // longer count.
    EXPECT_THROW(Wire::Codec<std::shared_ptr<Branch>>::Write(w, Tree(40)), EncodeError);
    EXPECT_EQ(w.Depth(), 0u);
}

TEST(RecordMechanism, TryDeserializeReportsTheErrorInsteadOfThrowing) {
    std::shared_ptr<POCO::Misc::ReturnPackage> out;
    std::string error;
    // The header dc 03 89 announces 905 elements but only one byte follows. The call returns
    // false, leaves the output null and puts the position in the message.
    EXPECT_FALSE(Wire::MessagePackSerializer::TryDeserialize<POCO::Misc::ReturnPackage>(FromHex("dc 03 89 c0"), out,
                                                                                       &error, Resolver()));
    EXPECT_EQ(out, nullptr);
    EXPECT_NE(error.find("offset"), std::string::npos);
    // An empty array is a valid record with each key missing, so this succeeds and gives a record,
    // not null.
    EXPECT_TRUE(Wire::MessagePackSerializer::TryDeserialize<POCO::Misc::ReturnPackage>(FromHex("90"), out, &error,
                                                                                      Resolver()));
    EXPECT_NE(out, nullptr);
}
