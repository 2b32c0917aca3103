/*
 * Checks which resolver supplies a type's formatter and what the serializer does when none can.
 * The two generated resolvers are asked on their own, then through the composite that Resolver()
 * returns, and pointer equality shows whose formatter came back. Further tests compare the bytes
 * of twin formatters, the rows of each table with pinned lists, and small tables built by hand.
 * The resolvers are shared instances; the registration test swaps the serializer's default
 * resolver and releases it, so it needs a process where nothing has registered yet.
 */
#include <gtest/gtest.h>

#include "PinnedResolverRows.h"
#include "RecordTestSupport.h"
#include "net/records/account/AccountLinkType.h"
#include "net/records/base/AttributeFormatterResolver.h"
#include "net/records/base/BuiltinResolver.h"
#include "net/records/base/CalendarFormatters.h"
#include "net/records/base/IntReturnPackage.h"
#include "net/records/base/PrimitiveObjectResolver.h"
#include "net/records/base/TableResolver.h"
#include "net/records/base/SerializedDateTime.h"
#include "net/records/config/UnitRace.h"
#include "net/records/player/CreatePlayerTO.h"
#include "net/records/resolvers/POCOMessagePackGenerate.h"
#include "net/records/resolvers/TOMessagePackGenerate.h"
#include "net/records/server/ServerStatusModel.h"

using namespace RecordTests;
using POCO::MessagePackGenerate::Resolvers::POCOMessagePackGenerate;
using TO::MessagePackGenerate::Resolvers::TOMessagePackGenerate;
using TestSupport::FromHex;
using IntToText = Wire::Dictionary<std::int32_t, Wire::Text>;

namespace {

// The composite has no formatter for this record, although it declares its wire keys. Given a row
// of its own, it travels as a one-element array, 91 00 by default.
struct Unregistered {
    std::int32_t A = 0;
    static constexpr auto WireKeys = Wire::Keys<Unregistered>(Wire::Key<0>(&Unregistered::A));
};

struct NoCodec {};

// A type that names its own formatter: written as the text "custom".
struct Custom;
// Custom is still incomplete here. That is enough for a reference parameter and for declaring a
// by-value return, but not for defining Deserialize, so its body follows the definition of Custom.
class CustomFormatter final : public Wire::IMessagePackFormatter<Custom> {
public:
    std::size_t Serialize(Wire::Writer& w, const Custom&, const Wire::IFormatterResolver&) const override {
        w.WriteString("custom");
        // One header byte (a6, a text of six bytes) and the six letters make seven bytes written.
        return 7;
    }
    Custom Deserialize(Wire::Reader& r, const Wire::IFormatterResolver&, std::size_t& readSize) const override;
};
struct Custom {
    using WireFormatter = CustomFormatter;
};
Custom CustomFormatter::Deserialize(Wire::Reader& r, const Wire::IFormatterResolver&, std::size_t& readSize) const {
    r.Skip();
    readSize = 7;
    return Custom{};
}

// Calls the given formatter directly instead of having the serializer look one up, so the caller
// decides which twin writes. The composite is passed on for lookups the formatter makes itself.
// The pointer must not be null.
template <class T>
Bytes WriteWith(const Wire::IMessagePackFormatter<T>* f, typename Wire::FormatterValue<T>::In value) {
    Wire::Writer w;
    f->Serialize(w, value, Resolver());
    return w.TakeBytes();
}

}  // namespace

static_assert(!Wire::Encodable<NoCodec>, "a type without a codec cannot be a member");
static_assert(Wire::Encodable<TO::CreatePlayer::CreatePlayerTO>);

TEST(Resolvers, EachGeneratedResolverAnswersOnlyForItsTable) {
    const auto& poco = POCOMessagePackGenerate::Instance();
    const auto& to = TOMessagePackGenerate::Instance();

    const auto* create = to.GetFormatter<TO::CreatePlayer::CreatePlayerTO>();
    ASSERT_NE(create, nullptr);
    EXPECT_NE(dynamic_cast<const TO::CreatePlayer::CreatePlayerTOFormatter*>(create), nullptr);
    // Taken after the first lookup, so the repeated request must give the same pointer without
    // raising the count.
    const std::size_t lookups = to.TableLookups();
    EXPECT_EQ(to.GetFormatter<TO::CreatePlayer::CreatePlayerTO>(), create);
    EXPECT_EQ(to.TableLookups(), lookups);

    // None, and none again without a second look at the table.
    EXPECT_EQ(to.GetFormatter<std::int32_t>(), nullptr);
    EXPECT_EQ(to.GetFormatter<POCO::Misc::ReturnPackage>(), nullptr);
    EXPECT_EQ(to.GetFormatter<POCO::Server::ServerStatus>(), nullptr);
    const std::size_t afterNone = to.TableLookups();
    EXPECT_EQ(to.GetFormatter<POCO::Misc::ReturnPackage>(), nullptr);
    EXPECT_EQ(to.TableLookups(), afterNone);

    EXPECT_EQ(poco.GetFormatter<TO::CreatePlayer::CreatePlayerTO>(), nullptr);
    // The namespace does not tell which table holds a type: AccountLinkType is a POCO type, yet
    // only the request-record table of these two answers for it, as the last check shows.
    EXPECT_EQ(poco.GetFormatter<POCO::AccountLinkType>(), nullptr);
    EXPECT_EQ(poco.GetFormatter<Wire::Text>(), nullptr);
    EXPECT_EQ(poco.GetFormatter<std::int64_t>(), nullptr);
    EXPECT_EQ(poco.GetFormatter<Platform::DateTime>(), nullptr);
    EXPECT_NE(dynamic_cast<const POCO::DateTimeKindFormatter*>(poco.GetFormatter<Platform::DateTimeKind>()), nullptr);
    EXPECT_NE(poco.GetFormatter<IntToText>(), nullptr);
    EXPECT_NE(dynamic_cast<const POCO::AccountLinkTypeFormatter*>(to.GetFormatter<POCO::AccountLinkType>()), nullptr);
}

// Equal pointers show who answered, because asking one resolver again for a type yields the same
// object. The server-record resolver wins over the request-record one, and types in neither table
// fall to the built-in, attribute or untyped resolver.
TEST(Resolvers, TheCompositeTakesTheFirstAnswerInItsOrder) {
    const auto& composite = Resolver();
    const auto& poco = POCOMessagePackGenerate::Instance();
    const auto& to = TOMessagePackGenerate::Instance();

    // Shared types come from the server-record resolver although the request-record one has twins.
    ASSERT_NE(to.GetFormatter<POCO::SerializedDateTime>(), nullptr);
    EXPECT_EQ(composite.GetFormatter<POCO::SerializedDateTime>(), poco.GetFormatter<POCO::SerializedDateTime>());
    EXPECT_EQ(composite.GetFormatter<Platform::DateTimeKind>(), poco.GetFormatter<Platform::DateTimeKind>());
    EXPECT_EQ(composite.GetFormatter<Wire::List<std::int32_t>>(), poco.GetFormatter<Wire::List<std::int32_t>>());
    EXPECT_EQ(composite.GetFormatter<POCO::Misc::IntReturnPackage>(), poco.GetFormatter<POCO::Misc::IntReturnPackage>());
    // Both twins must exist first: two null answers would compare equal and prove nothing about
    // the order.
    ASSERT_NE(poco.GetFormatter<POCO::UnitRace>(), nullptr);
    ASSERT_NE(to.GetFormatter<POCO::UnitRace>(), nullptr);
    EXPECT_EQ(composite.GetFormatter<POCO::UnitRace>(), poco.GetFormatter<POCO::UnitRace>());

    EXPECT_EQ(composite.GetFormatter<POCO::AccountLinkType>(), to.GetFormatter<POCO::AccountLinkType>());
    EXPECT_EQ(composite.GetFormatter<TO::CreatePlayer::CreatePlayerTO>(), to.GetFormatter<TO::CreatePlayer::CreatePlayerTO>());

    EXPECT_EQ(composite.GetFormatter<std::int64_t>(), Wire::BuiltinResolver::Instance().GetFormatter<std::int64_t>());
    EXPECT_EQ(composite.GetFormatter<Wire::Text>(), Wire::BuiltinResolver::Instance().GetFormatter<Wire::Text>());
    EXPECT_EQ(composite.GetFormatter<Platform::DateTime>(),
              Wire::BuiltinResolver::Instance().GetFormatter<Platform::DateTime>());
    EXPECT_NE(dynamic_cast<const CustomFormatter*>(composite.GetFormatter<Custom>()), nullptr);
    EXPECT_EQ(composite.GetFormatter<Custom>(), Wire::AttributeFormatterResolver::Instance().GetFormatter<Custom>());
    EXPECT_EQ(composite.GetFormatter<Wire::Untyped>(), Wire::PrimitiveObjectResolver::Instance().GetFormatter<Wire::Untyped>());
    EXPECT_EQ(composite.GetFormatter<Unregistered>(), nullptr);
    EXPECT_EQ(composite.GetFormatter<Unregistered>(), nullptr);

    EXPECT_THROW(Wire::MessagePackSerializer::Serialize<Unregistered>(Unregistered{}, composite),
                 Wire::FormatterNotRegisteredError);
    // 90 is a well-formed empty array, so the throw comes from the lookup and not from decoding.
    EXPECT_THROW(Wire::MessagePackSerializer::Deserialize<Unregistered>(FromHex("90"), composite),
                 Wire::FormatterNotRegisteredError);
    EXPECT_EQ(Wire::MessagePackSerializer::Serialize<Custom>(Custom{}, composite), FromHex("a6 63 75 73 74 6f 6d"));
}

TEST(Resolvers, TwinFormattersWriteAndReadTheSameBytes) {
    const auto& poco = POCOMessagePackGenerate::Instance();
    const auto& to = TOMessagePackGenerate::Instance();

    POCO::SerializedDateTime date;
    date.Day = 17;
    date.Month = 5;
    date.Year = 2018;
    date.Kind = Platform::DateTimeKind::Local;
    date.Error = "e";
    const auto* serverDate = poco.GetFormatter<POCO::SerializedDateTime>();
    const auto* requestDate = to.GetFormatter<POCO::SerializedDateTime>();
    // With one formatter shared by both resolvers, the byte comparisons below would hold
    // trivially.
    ASSERT_NE(serverDate, requestDate);
    const Bytes bytes = WriteWith(serverDate, &date);
    EXPECT_EQ(WriteWith(requestDate, &date), bytes);
    Wire::Reader r(bytes);
    std::size_t readSize = 0;
    const auto back = requestDate->Deserialize(r, Resolver(), readSize);
    EXPECT_EQ(WriteWith(serverDate, back.get()), bytes);

    const Wire::List<std::int32_t> numbers = std::vector<std::int32_t>{1, 1000, -7};
    EXPECT_EQ(WriteWith(to.GetFormatter<Wire::List<std::int32_t>>(), numbers),
              WriteWith(poco.GetFormatter<Wire::List<std::int32_t>>(), numbers));
    // The map sorts by key, so key 1 with its null text comes out before key 3: 82 opens two
    // entries, 01 c0 is the first and 03 a1 63 the second.
    const IntToText names = std::map<std::int32_t, Wire::Text>{{3, "c"}, {1, {}}};
    EXPECT_EQ(WriteWith(to.GetFormatter<IntToText>(), names),
              FromHex("82 01 c0 03 a1 63"));
    EXPECT_EQ(WriteWith(poco.GetFormatter<IntToText>(), names),
              FromHex("82 01 c0 03 a1 63"));
}

TEST(Resolvers, TablesHoldEachTypeOnce) {
    for (const Wire::FormatterTable* table :
         {&POCOMessagePackGenerate::Instance().Table(), &TOMessagePackGenerate::Instance().Table()}) {
        EXPECT_GT(table->RowCount(), 0u);
        EXPECT_EQ(table->LookupSize(), table->RowCount());
    }
    Wire::FormatterTable twice;
    twice.Add<std::int32_t>();
    twice.Add<std::int32_t>();
    // Adding the duplicate raises no error; sealing is the step that detects it.
    EXPECT_THROW(twice.Seal(), std::logic_error);
}

namespace {

// Compares a table's rows with the described ones: each described record or enumeration names
// exactly one row (by its name, or the tail of its qualified name), no other named row exists, and
// the collections (rows whose type takes template arguments) are as many as described.
void ExpectRows(const Wire::FormatterTable& table, const std::vector<std::vector<std::string>>& named,
                std::size_t collections, std::size_t rows, const char* which) {
    SCOPED_TRACE(which);
    std::vector<std::string> names;
    std::size_t collectionRows = 0;
    for (std::size_t i = 0; i < table.RowCount(); ++i) {
        const std::string& name = table.RowType(i).Name;
        if (name.find('<') != std::string::npos) {
            ++collectionRows;
        } else {
            names.push_back(name);
        }
    }
    const auto names_ = [](const std::string& row, const std::string& described) {
        // The leading :: keeps the match on a whole name: ReturnPackage fits a row named
        // POCO::Misc::ReturnPackage but not POCO::Misc::IntReturnPackage. The size test asks for
        // at least one character ahead of the separator.
        return row == described ||
               (row.size() > described.size() + 2 && row.ends_with("::" + described));
    };
    std::vector<bool> matched(names.size(), false);
    for (const auto& group : named) {
        for (const std::string& described : group) {
            int hits = 0;
            for (std::size_t i = 0; i < names.size(); ++i) {
                if (names_(names[i], described)) {
                    ++hits;
                    matched[i] = true;
                }
            }
            // No hit means the described row is absent; two or more mean the short name fits
            // several rows and is ambiguous.
            EXPECT_EQ(hits, 1) << described;
        }
    }
    // The opposite direction: a row added to a table but not to the pinned lists stays unmatched
    // and is reported by name.
    for (std::size_t i = 0; i < names.size(); ++i) EXPECT_TRUE(matched[i]) << "a row not described: " << names[i];
    EXPECT_EQ(collectionRows, collections);
    EXPECT_EQ(table.RowCount(), rows);
}

}  // namespace

// Both tables hold exactly the rows their descriptions list.
TEST(Resolvers, TablesHoldTheRowsTheirDescriptionsList) {
    namespace Rows = RecordTests::PinnedRows;
    ExpectRows(POCOMessagePackGenerate::Instance().Table(), {Rows::ServerRecords, Rows::ServerEnumerations},
               Rows::ServerCollections, Rows::ServerRows, "server-record resolver");
    ExpectRows(TOMessagePackGenerate::Instance().Table(),
               {Rows::RequestSideServerRecords, Rows::RequestRecords, Rows::RequestEnumerations},
               Rows::RequestCollections, Rows::RequestRows, "request-record resolver");
}

TEST(Resolvers, RegistrationMakesTheCompositeTheDefault) {
    // Until registration the default resolver knows no ReturnPackage, yet it already writes texts.
    EXPECT_THROW(Wire::MessagePackSerializer::Serialize(POCO::Misc::ReturnPackage{}), Wire::FormatterNotRegisteredError);
    EXPECT_EQ(Wire::MessagePackSerializer::Serialize<Wire::Text>(Wire::Text("a")), FromHex("a1 61"));
    Corvane::Network::RecordResolvers::Register();
    // A three-byte array header and 905 elements of one byte each give 908.
    EXPECT_EQ(Wire::MessagePackSerializer::Serialize(POCO::Misc::ReturnPackage{}).size(), 908u);
    const auto answer = Wire::MessagePackSerializer::Deserialize<POCO::Misc::IntReturnPackage>(FromHex("91 2a"));
    EXPECT_EQ(answer->Result, 42);
    // The default resolver outlives this test, so without the release later tests would run with
    // the composite installed.
    Wire::MessagePackSerializer::Release();
    EXPECT_EQ(&Wire::MessagePackSerializer::DefaultResolver() == &Resolver(), false);
}

namespace {

// A record holding a nested record, as the server records hold theirs.
struct Holder {
    std::int32_t N = 0;
    std::shared_ptr<Unregistered> Inner;
    static constexpr auto WireKeys = Wire::Keys<Holder>(Wire::Key<0>(&Holder::N), Wire::Key<1>(&Holder::Inner));
};
struct ListHolder {
    Wire::List<std::shared_ptr<Unregistered>> Inner;
    static constexpr auto WireKeys = Wire::Keys<ListHolder>(Wire::Key<0>(&ListHolder::Inner));
};

}  // namespace

// A value whose member (a nested record, or a list's element) has a type in no table fails with the
// missing-formatter error, writing and reading, as the lookup of that member would; with the member's
// row in the table the same value is written.
TEST(Resolvers, AMemberWhoseTypeIsInNoTableFailsWithTheMissingFormatterError) {
    for (const bool innerInTable : {false, true}) {
        SCOPED_TRACE(innerInTable);
        // No row is added for std::int32_t, yet N and A are written in the second round, so
        // integer members do not depend on this table.
        Wire::FormatterTable table;
        table.Add<Holder>();
        table.Add<ListHolder>();
        if (innerInTable) {
            table.Add<Unregistered>();
            // A list is a type of its own and needs a row beside that of its element.
            table.Add<Wire::List<std::shared_ptr<Unregistered>>>();
        }
        table.Seal();
        const Wire::TableResolver resolver(table);
        Holder holder;
        holder.Inner = std::make_shared<Unregistered>();
        ListHolder list;
        if (innerInTable) {
            // 92 opens the holder, 00 is N, and 91 00 is the nested record with A at zero.
            EXPECT_EQ(Wire::MessagePackSerializer::Serialize(holder, resolver), FromHex("92 00 91 00"));
            EXPECT_EQ(Wire::MessagePackSerializer::Serialize(list, resolver), FromHex("91 c0"));
            EXPECT_NE(Wire::MessagePackSerializer::Deserialize<Holder>(FromHex("92 00 91 00"), resolver), nullptr);
        } else {
            EXPECT_THROW(Wire::MessagePackSerializer::Serialize(holder, resolver), Wire::FormatterNotRegisteredError);
            // The list has no value, so there is no element to write, and still the call throws:
            // the member's formatter is sought by type, whatever the member holds.
            EXPECT_THROW(Wire::MessagePackSerializer::Serialize(list, resolver), Wire::FormatterNotRegisteredError);
            // The same bytes decode in the other round, so only the absent row can cause this
            // error.
            EXPECT_THROW(Wire::MessagePackSerializer::Deserialize<Holder>(FromHex("92 00 91 00"), resolver),
                         Wire::FormatterNotRegisteredError);
        }
    }
}
