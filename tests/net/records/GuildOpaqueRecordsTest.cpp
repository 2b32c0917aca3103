#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RecordTestSupport.h"
#include "net/records/guild/ChatMessageModel.h"
#include "net/records/guild/ChatMessageModelList.h"
#include "net/records/guild/FragmentDonatorModel.h"
#include "net/records/guild/FragmentRequestModel.h"
#include "net/records/guild/FragmentRequestModelList.h"
#include "net/records/guild/GuildInviteToPlayerModelList.h"
#include "net/records/guild/GuildModel.h"
#include "net/records/guild/GuildRaidAndRankingModel.h"
#include "net/records/guild/GuildRaidModel.h"
#include "net/records/guild/GuildRaidPlayerContributionModel.h"
#include "net/records/guild/MessageOfTheDayModel.h"
#include "platform/msgpack/DecodeError.h"

using namespace RecordTests;
using TestSupport::Concat;
using TestSupport::FromHex;
using TestSupport::Repeat;
using TestSupport::ToHex;

namespace {

// Values the client never reads, in forms a normalising reader would change: longer integer and
// container headers than needed, both float widths, the three timestamp forms, maps, nils.
const Bytes FirstMessage = FromHex("93 a1 78 cb 3f f0 00 00 00 00 00 00 c0");
const Bytes SecondMessage = FromHex("dc 00 02 d6 ff 00 00 00 01 81 a1 6b ca 3f 80 00 00");
const Bytes Messages = Concat({FromHex("92"), FirstMessage, SecondMessage});
const Bytes FragmentRequests =
    FromHex("92 c7 0c ff 00 00 00 01 00 00 00 00 5e 0b e1 00 82 00 c0 01 92 c0 c0");
const Bytes LastGuildRaid = FromHex("93 cd 00 05 de 00 01 a1 70 92 d0 05 cc 07 d7 ff 00 00 00 04 5e 0b e1 00");

// Keys 0 to 13 of a guild named "G": texts and lists nil, numbers 0, not open, created at the epoch.
const Bytes GuildHead = FromHex("c0 a1 47 c0 c2 00 00 00 c0 c0 00 00 d6 ff 00 00 00 00 c0 c0");

// A guild with the given values at keys 14, 15, 17 and 18.
Bytes GuildWith(const Bytes& k14, const Bytes& k15, const Bytes& k17, const Bytes& k18) {
    const Bytes own = Concat({GuildHead, k14, k15, FromHex("d6 ff 00 00 00 00"), k17, k18, Repeat(0x00, 5)});
    return Answer(own, 24, EmptyEnvelope());
}

template <class T>
void ExpectUnknownElementsPassThrough() {
    // Elements at keys the record does not know, nil between them, then the envelope with an error.
    const Bytes own = Concat({FromHex("92 01 a1 61"), Repeat(0xc0, 2), FromHex("cb 40 09 21 fb 54 44 2d 18"),
                              FromHex("d6 ff 00 00 00 02")});
    const Bytes bytes = Answer(own, 5, FromHex("a3 31 30 31 00 00 c0 c2"));
    const auto record = Read<T>(bytes);
    ASSERT_NE(record, nullptr);
    const std::string name = Wire::TypeOf<T>().Name;
    EXPECT_EQ(record->Error, std::optional<std::string>("101")) << name;
    EXPECT_EQ(ToHex(Write(*record)), ToHex(bytes)) << name;
    ASSERT_NE(record->Unread.At(0), nullptr) << name;
    EXPECT_EQ(record->Unread.At(0)->Bytes, FromHex("92 01 a1 61")) << name;
    EXPECT_EQ(record->Unread.At(1), nullptr) << name << ": a nil is no element";
}

template <class... T>
void ExpectAllPassThrough() {
    (ExpectUnknownElementsPassThrough<T>(), ...);
}

}  // namespace

// The guild's chat, fragment requests and raids come back byte for byte, each element readable as
// the exact bytes it covers, and a nil stays none.
TEST(GuildOpaqueRecords, GuildKeepsChatRequestsAndRaidsByteForByte) {
    const Bytes bytes = GuildWith(Messages, FragmentRequests, LastGuildRaid, FromHex("c0"));
    const auto guild = Read<POCO::Guild::GuildModel>(bytes);
    ASSERT_NE(guild, nullptr);
    EXPECT_EQ(guild->Name, std::optional<std::string>("G"));
    EXPECT_EQ(ToHex(Write(*guild)), ToHex(bytes));

    EXPECT_EQ(guild->Messages.ListLength(), 2u);
    const auto elements = guild->Messages.Elements();
    ASSERT_EQ(elements.size(), 2u);
    EXPECT_EQ(ToHex(elements[0]), ToHex(FirstMessage));
    EXPECT_EQ(ToHex(elements[1]), ToHex(SecondMessage));
    EXPECT_EQ(guild->FragmentRequests.ListLength(), 2u);
    EXPECT_EQ(guild->LastGuildRaid.ListLength(), 3u);
    EXPECT_TRUE(guild->CurrentGuildRaid.IsNil());
    EXPECT_EQ(guild->CurrentGuildRaid.ListLength(), std::nullopt);
    EXPECT_TRUE(guild->CurrentGuildRaid.Elements().empty());
}

TEST(GuildOpaqueRecords, ListLengthOnlyForLists) {
    struct Case {
        const char* Name;
        const char* Hex;
        std::optional<std::uint32_t> Length;
    };
    const Case cases[] = {
        {"empty fixarray", "90", 0u},
        {"array16 of one", "dc 00 01 c0", 1u},
        {"map", "81 01 02", std::nullopt},
        {"integer", "05", std::nullopt},
        {"nil", "c0", std::nullopt},
        {"nothing read", "", std::nullopt},
    };
    for (const Case& c : cases) {
        Wire::RawValue v;
        v.Bytes = FromHex(c.Hex);
        EXPECT_EQ(v.ListLength(), c.Length) << c.Name;
    }
    // Bytes set by hand that do not hold what they claim fail as a decode error, not a read past them.
    Wire::RawValue broken;
    broken.Bytes = FromHex("93 01");
    EXPECT_THROW(broken.Elements(), Platform::MsgPack::DecodeError);
}

// An opaque value obeys the reader's limits: nesting beyond the depth limit and a value that ends
// early are refused, like any other value.
TEST(GuildOpaqueRecords, OpaqueValuesObeyTheReadersLimits) {
    const Bytes deep = Concat({Repeat(0x91, Platform::MsgPack::Reader::DefaultMaxDepth + 1), FromHex("c0")});
    EXPECT_THROW(Read<POCO::Guild::GuildModel>(GuildWith(deep, FromHex("c0"), FromHex("c0"), FromHex("c0"))),
                 Platform::MsgPack::DecodeError);
    const Bytes shortList = Concat({GuildHead, FromHex("93 01 02")});
    EXPECT_THROW(Read<POCO::Guild::GuildModel>(Concat({FromHex("dc 03 89"), shortList})),
                 Platform::MsgPack::DecodeError);
}

// The answers whose keys the client does not know pass whatever they carry back unchanged.
TEST(GuildOpaqueRecords, AnswersKeepTheirUnknownElements) {
    ExpectAllPassThrough<POCO::Guild::FragmentDonatorModel, POCO::Guild::GuildRaidPlayerContributionModel,
                         POCO::Guild::GuildRaidModel, POCO::Guild::MessageOfTheDayModel,
                         POCO::Guild::GuildRaidAndRankingModel>();
    // A record read twice keeps only what the second read brought.
    auto twice = Read<POCO::Guild::GuildRaidModel>(Answer(FromHex("01 02"), 2, EmptyEnvelope()));
    ASSERT_NE(twice, nullptr);
    const Bytes second = Answer(FromHex("c0 03"), 2, EmptyEnvelope());
    Wire::Reader r(second);
    Wire::Codec<POCO::Guild::GuildRaidModel>::Read(r, *twice);
    ASSERT_EQ(twice->Unread.Elements.size(), 1u);
    EXPECT_EQ(twice->Unread.Elements[0].Position, 1u);
}

// A chat message and the chat and request lists keep what an answer carries beyond their keys.
TEST(GuildOpaqueRecords, ChatRecordsKeepWhatLiesBeyondTheirKeys) {
    const Bytes extra = FromHex("cb 40 09 21 fb 54 44 2d 18");
    const Bytes message = Answer(Concat({FromHex("00 a1 61 c0 00 d6 ff 00 00 00 00 00 c0"), extra}), 8, EmptyEnvelope());
    const auto read = Read<POCO::Guild::ChatMessageModel>(message);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->PlayerId, std::optional<std::string>("a"));
    ASSERT_NE(read->Unread.At(7), nullptr);
    EXPECT_EQ(read->Unread.At(7)->Bytes, extra);
    EXPECT_EQ(ToHex(Write(*read)), ToHex(message));

    const Bytes list = Answer(Concat({FromHex("90"), extra}), 2, EmptyEnvelope());
    const auto chat = Read<POCO::Guild::ChatMessageModelList>(list);
    ASSERT_NE(chat, nullptr);
    EXPECT_EQ(ToHex(Write(*chat)), ToHex(list));
    const auto requests = Read<POCO::Guild::FragmentRequestModelList>(list);
    ASSERT_NE(requests, nullptr);
    EXPECT_EQ(ToHex(Write(*requests)), ToHex(list));
}

TEST(GuildOpaqueRecords, RetrievedMessagesAreCountedFromTheListTheAnswerCarries) {
    const Bytes one = Answer(FromHex("00 a1 61 c0 00 d6 ff 00 00 00 00 00 c0"), 7, EmptyEnvelope());
    const Bytes two = Answer(FromHex("00 a1 62 c0 00 d6 ff 00 00 00 00 00 c0"), 7, EmptyEnvelope());
    struct Case {
        const char* Name;
        Bytes Own;
        std::uint32_t Count;
    };
    const Case cases[] = {
        {"two messages", Concat({FromHex("92"), one, two}), 2},
        {"an empty list", FromHex("90"), 0},
        {"nothing", FromHex("c0"), 0},
    };
    for (const Case& c : cases) {
        const auto answer = Read<POCO::Guild::ChatMessageModelList>(Answer(c.Own, 1, EmptyEnvelope()));
        ASSERT_NE(answer, nullptr) << c.Name;
        EXPECT_EQ(answer->MessageCount(), c.Count) << c.Name;
    }
}

namespace {

// A chat message whose six described members stand at keys 0 to 5 (type 2, "p", "Pat", experience 5,
// last seen at the epoch, privilege 0), each as its own element so a case can swap one.
std::vector<Bytes> DescribedMessage() {
    return {FromHex("02"), FromHex("a1 70"), FromHex("a3 50 61 74"), FromHex("05"), FromHex("d6 ff 00 00 00 00"), FromHex("00")};
}

// The elements one after another.
Bytes Joined(const std::vector<Bytes>& elements) {
    Bytes out;
    for (const Bytes& e : elements) out.insert(out.end(), e.begin(), e.end());
    return out;
}

}  // namespace

// The server may lay its chat out otherwise beyond the keys the guild record describes: a member in
// another form than the client's is kept as it came and the rest is still read, so a chat answer of
// another layout is taken whole, and it goes back byte for byte.
TEST(GuildOpaqueRecords, AMemberInAnotherFormIsKeptAsItCameAndTheMessageIsStillRead) {
    struct Case {
        const char* Name;
        std::uint32_t Position;
        Bytes Element;
    };
    const Case cases[] = {
        {"a date where the text stands", 6, FromHex("d6 ff 00 00 00 07")},
        {"a text for the experience", 3, FromHex("a1 78")},
        {"a number for the last login", 4, FromHex("07")},
        {"a list for the privilege", 5, FromHex("92 01 02")},
        {"a 64-bit number for the type", 0, FromHex("cf 00 00 00 01 00 00 00 00")},
    };
    for (const Case& c : cases) {
        std::vector<Bytes> elements = DescribedMessage();
        elements.push_back(FromHex("a2 68 69"));  // the text at key 6
        elements.push_back(FromHex("2a"));         // something beyond the keys
        elements[c.Position] = c.Element;
        const Bytes own = Joined(elements);
        const Bytes bytes = Answer(own, elements.size(), EmptyEnvelope());
        std::shared_ptr<POCO::Guild::ChatMessageModel> read;
        ASSERT_NO_THROW(read = Read<POCO::Guild::ChatMessageModel>(bytes)) << c.Name;
        ASSERT_NE(read, nullptr) << c.Name;
        ASSERT_NE(read->Unread.At(c.Position), nullptr) << c.Name;
        EXPECT_EQ(ToHex(read->Unread.At(c.Position)->Bytes), ToHex(c.Element)) << c.Name;
        EXPECT_EQ(read->PlayerName, c.Position == 2 ? std::nullopt : std::optional<std::string>("Pat")) << c.Name;
        EXPECT_EQ(read->PlayerExperience, c.Position == 3 ? 0 : 5) << c.Name;
        EXPECT_EQ(static_cast<int>(read->MessageType), c.Position == 0 ? 0 : 2) << c.Name;
        EXPECT_EQ(read->Content, c.Position == 6 ? std::nullopt : std::optional<std::string>("hi")) << c.Name;
        ASSERT_NE(read->Unread.At(7), nullptr) << c.Name;
        EXPECT_EQ(ToHex(Write(*read)), ToHex(bytes)) << c.Name << ": written back as it came";
    }
}

TEST(GuildOpaqueRecords, AChatAnswerOfAnotherLayoutIsReadWhole) {
    std::vector<Bytes> ours = DescribedMessage();
    ours.push_back(FromHex("a2 68 69"));
    // Another layout: the message's time at key 6 and its text at key 7.
    std::vector<Bytes> theirs = DescribedMessage();
    theirs.push_back(FromHex("d6 ff 00 00 00 07"));
    theirs.push_back(FromHex("a2 68 6f"));
    const Bytes list = Concat({FromHex("92"), Answer(Joined(ours), ours.size(), EmptyEnvelope()),
                               Answer(Joined(theirs), theirs.size(), EmptyEnvelope())});
    const Bytes bytes = Answer(list, 1, EmptyEnvelope());
    std::shared_ptr<POCO::Guild::ChatMessageModelList> chat;
    ASSERT_NO_THROW(chat = Read<POCO::Guild::ChatMessageModelList>(bytes));
    ASSERT_NE(chat, nullptr);
    ASSERT_EQ(chat->MessageCount(), 2u);
    EXPECT_EQ((*chat->Messages)[0]->Content, std::optional<std::string>("hi"));
    EXPECT_EQ((*chat->Messages)[1]->Content, std::nullopt);
    EXPECT_EQ((*chat->Messages)[1]->PlayerName, std::optional<std::string>("Pat"));
    EXPECT_EQ(ToHex(Write(*chat)), ToHex(bytes));

    // A fragment request whose piece is named by text and whose gifts come as a list.
    std::vector<Bytes> request = DescribedMessage();
    request.push_back(FromHex("c0"));
    request.push_back(FromHex("a5 48 65 6c 6d 31"));
    request.push_back(FromHex("92 01 02"));
    const Bytes requests = Answer(Concat({FromHex("91"), Answer(Joined(request), request.size(), EmptyEnvelope())}), 1, EmptyEnvelope());
    std::shared_ptr<POCO::Guild::FragmentRequestModelList> asked;
    ASSERT_NO_THROW(asked = Read<POCO::Guild::FragmentRequestModelList>(requests));
    ASSERT_NE(asked, nullptr);
    ASSERT_TRUE(asked->FragmentRequests && asked->FragmentRequests->size() == 1u);
    const auto& first = *(*asked->FragmentRequests)[0];
    EXPECT_EQ(first.FragmentId, 0);
    EXPECT_EQ(first.ReceivedQuantity, 0);
    EXPECT_EQ(first.PlayerId, std::optional<std::string>("p"));
    ASSERT_NE(first.Unread.At(7), nullptr);
    EXPECT_EQ(ToHex(first.Unread.At(7)->Bytes), ToHex(FromHex("a5 48 65 6c 6d 31")));
    EXPECT_EQ(ToHex(Write(*asked)), ToHex(requests));
}

// Leniency is about forms, not broken bytes: a member that ends early or nests beyond the depth limit
// still fails the answer.
TEST(GuildOpaqueRecords, BrokenBytesInALenientMemberStillFailTheAnswer) {
    std::vector<Bytes> elements = DescribedMessage();
    const Bytes truncated = Concat({FromHex("dc 03 89"), Joined(elements), FromHex("a5 68 69")});
    EXPECT_THROW(Read<POCO::Guild::ChatMessageModel>(truncated), Platform::MsgPack::DecodeError);
    elements.push_back(Concat({Repeat(0x91, Platform::MsgPack::Reader::DefaultMaxDepth + 1), FromHex("c0")}));
    EXPECT_THROW(Read<POCO::Guild::ChatMessageModel>(Answer(Joined(elements), elements.size(), EmptyEnvelope())),
                 Platform::MsgPack::DecodeError);
}

namespace {

// The names of the messages or requests a list answer brings, in order; "(null)" for a nil element.
template <class T>
std::vector<std::string> NamesIn(const T& list) {
    std::vector<std::string> names;
    for (const auto& m : list) names.push_back(m && m->PlayerName ? *m->PlayerName : "(null)");
    return names;
}

// A described message (or request) whose player name is the text `nameHex` encodes, as its own array.
Bytes MessageOf(const char* nameHex) {
    std::vector<Bytes> elements = DescribedMessage();
    elements[2] = FromHex(nameHex);
    return Answer(Joined(elements), elements.size(), EmptyEnvelope());
}

}  // namespace

// An element of the chat or request list that is no record at all (a map, a number, a text, ...) is
// skipped and the rest of the list taken, where it used to refuse the whole answer (and quit the game);
// what was skipped goes back at its place.
TEST(GuildOpaqueRecords, ListElementsThatAreNoRecordAreSkippedAndTheRestIsTaken) {
    const Bytes ann = MessageOf("a3 41 6e 6e");
    const Bytes bob = MessageOf("a3 42 6f 62");
    struct Case {
        const char* Name;
        Bytes List;
        std::vector<std::string> Names;
        std::vector<std::uint32_t> SkippedAt;
    };
    const Case cases[] = {
        {"a map, a number and a text between two messages",
         Concat({FromHex("95"), ann, FromHex("81 a1 6b 01"), FromHex("05"), FromHex("a4 74 65 78 74"), bob}),
         {"Ann", "Bob"}, {1, 2, 3}},
        {"a valid list", Concat({FromHex("92"), ann, bob}), {"Ann", "Bob"}, {}},
        {"a nil element stays a null record", Concat({FromHex("93"), ann, FromHex("c0"), bob}), {"Ann", "(null)", "Bob"}, {}},
        {"first and last skipped, a boolean, a float and a timestamp",
         Concat({FromHex("95 c3"), ann, FromHex("cb 3f f0 00 00 00 00 00 00"), bob, FromHex("d6 ff 00 00 00 07")}),
         {"Ann", "Bob"}, {0, 2, 4}},
        {"nothing but skipped elements", FromHex("92 80 a0"), {}, {0, 1}},
    };
    for (const Case& c : cases) {
        const Bytes bytes = Answer(c.List, 1, EmptyEnvelope());
        std::shared_ptr<POCO::Guild::ChatMessageModelList> chat;
        ASSERT_NO_THROW(chat = Read<POCO::Guild::ChatMessageModelList>(bytes)) << c.Name;
        ASSERT_NE(chat, nullptr) << c.Name;
        ASSERT_TRUE(chat->Messages.has_value()) << c.Name;
        EXPECT_EQ(NamesIn(*chat->Messages), c.Names) << c.Name;
        EXPECT_EQ(chat->MessageCount(), c.Names.size()) << c.Name;
        std::vector<std::uint32_t> skippedAt;
        for (const auto& e : chat->Skipped.Elements) skippedAt.push_back(e.Position);
        EXPECT_EQ(skippedAt, c.SkippedAt) << c.Name;
        EXPECT_TRUE(chat->Unread.Elements.empty()) << c.Name;
        EXPECT_EQ(ToHex(Write(*chat)), ToHex(bytes)) << c.Name << ": written back as it came";

        std::shared_ptr<POCO::Guild::FragmentRequestModelList> requests;
        ASSERT_NO_THROW(requests = Read<POCO::Guild::FragmentRequestModelList>(bytes)) << c.Name;
        ASSERT_NE(requests, nullptr) << c.Name;
        ASSERT_TRUE(requests->FragmentRequests.has_value()) << c.Name;
        EXPECT_EQ(NamesIn(*requests->FragmentRequests), c.Names) << c.Name;
        EXPECT_EQ(requests->Skipped.Elements.size(), c.SkippedAt.size()) << c.Name;
        EXPECT_EQ(ToHex(Write(*requests)), ToHex(bytes)) << c.Name << ": written back as it came";
    }
    // A record read again keeps only what the second answer skipped; a nil list is none.
    auto again = Read<POCO::Guild::ChatMessageModelList>(Answer(FromHex("91 05"), 1, EmptyEnvelope()));
    ASSERT_NE(again, nullptr);
    const Bytes none = Answer(FromHex("c0"), 1, EmptyEnvelope());
    Wire::Reader r(none);
    Wire::Codec<POCO::Guild::ChatMessageModelList>::Read(r, *again);
    EXPECT_FALSE(again->Messages.has_value());
    EXPECT_TRUE(again->Skipped.Elements.empty());
}

// Skipping is about kinds, not broken bytes, and stays with these two lists: a skipped element that ends
// early or nests beyond the depth limit still fails the answer, and other records' lists still refuse a
// map where a record stands.
TEST(GuildOpaqueRecords, BrokenOrOtherListsStillFailTheAnswer) {
    const Bytes ann = MessageOf("a3 41 6e 6e");
    const Bytes deep = Concat({Repeat(0x81, Platform::MsgPack::Reader::DefaultMaxDepth + 1), FromHex("c0")});
    const Bytes cases[] = {
        Concat({FromHex("dc 03 89 92"), ann, FromHex("82 a1 6b")}),
        Answer(Concat({FromHex("92"), ann, FromHex("c1")}), 1, EmptyEnvelope()),
        Answer(Concat({FromHex("92"), ann, deep}), 1, EmptyEnvelope()),
    };
    for (const Bytes& bytes : cases) {
        EXPECT_THROW(Read<POCO::Guild::ChatMessageModelList>(bytes), Platform::MsgPack::DecodeError) << ToHex(bytes);
        EXPECT_THROW(Read<POCO::Guild::FragmentRequestModelList>(bytes), Platform::MsgPack::DecodeError) << ToHex(bytes);
    }
    // A guild's invitations are read strictly still.
    const Bytes invites = Answer(FromHex("91 05"), 1, EmptyEnvelope());
    EXPECT_THROW(Read<POCO::Guild::GuildInviteToPlayerModelList>(invites), Platform::MsgPack::DecodeError);
}
