#pragma once

// Records on the wire.
//
// A record travels as a MessagePack array indexed by key: element i is the member whose key is
// i, nil where no member sits. A record declares its keys once, in one table beside its members,
// and its formatter is made from that table; there are no hand-written Write/Read pairs.
//
//     namespace POCO {
//     struct AccountLinkModel : Misc::ReturnPackage {          // an answer record: + envelope
//         Wire::Text Id;                                        // string, nil when null
//         Wire::Text Code;
//         Wire::Text UniqueDeviceId;
//         Platform::DateTime ExpirationDate;                    // timestamp extension
//
//         static constexpr auto WireKeys = Wire::Keys<AccountLinkModel>(
//             Wire::Key<0>(&AccountLinkModel::Id, "Id"),
//             Wire::Key<1>(&AccountLinkModel::Code, "Code"),
//             Wire::Key<2>(&AccountLinkModel::UniqueDeviceId, "UniqueDeviceId"),
//             Wire::Key<3>(&AccountLinkModel::ExpirationDate, "ExpirationDate"));
//     };
//     using AccountLinkModelFormatter = Wire::Formatter<AccountLinkModel>;
//     }  // namespace POCO
//
// Rules of the declaration:
// - Keys ascend and are unique (checked at build time). A gap is simply a key left out: it is
//   written as nil and whatever stands there is skipped on reading.
// - A record derived from Misc::ReturnPackage inherits the envelope (keys 900 to 904), so its
//   array always has 905 elements; its own keys must stay below 900. Any other record's array
//   has its highest key plus one elements.
// - A record derived from another record names the base's table first:
//       static constexpr auto WireKeys = Wire::Keys<Derived>(Base::WireKeys, Wire::Key<7>(&Derived::X, "X"));
//   Every record must declare its own WireKeys (checked at build time), even with no own members:
//       static constexpr auto WireKeys = Wire::Keys<Derived>();
// - The name string is the member's name for the JSON form; give it.
// - The wire form of a member follows from its C++ type (Codec.h):
//       int32_t, int64_t (and other widths)  shortest integer form; a 32-bit member refuses 64-bit forms
//       bool                                false / true
//       float                               float 32 always (integers accepted on reading)
//       double                              float 64 always
//       enum class E : int32_t              its number as an integer, unknown numbers kept
//       Wire::Text                          nil or string            (std::string: never nil)
//       Platform::DateTime                  timestamp of its UTC instant, read back as UTC
//       std::shared_ptr<R>                  nil or R's array         (R by value: nil is an error)
//       Wire::List<E>                       nil or array of E        (std::vector<E>: nil reads empty)
//       Wire::List<std::shared_ptr<R>>      a list of records; a nil element is a null record
//       Wire::Array<E>                      as Wire::List<E>; its own row where the server has an array
//       Wire::Reserved                      a reserved key: nil out, skipped in
//       Wire::Dictionary<K, V>              nil or map, key order    (std::map<K, V>: nil reads empty)
//       std::pair<K, V>                     array of exactly two
//       std::optional<T>                    nil or T
//       Wire::Untyped                       by its run-time kind
//       Wire::RawValue                      the bytes that arrived, written back unchanged (nil when empty)
//       Wire::PrimitiveValue                by its run-time kind, integers in the fixed form of their width
// - Reading resets every member to its type's zero value before the elements are read, so a
//   short array leaves the missing members at zero, whatever the constructor set. Decoding is all
//   or nothing: malformed bytes throw Platform::MsgPack::DecodeError and no record is returned.
//
// To reach a record through the resolvers, give it a row in its record group's rows file
// (net/records/<group>/<Group>RecordRows.cpp, see account/AccountRecordRows.cpp): server records
// (POCO) with their enumerations and collections in Add<Group>ServerRecordRows, request records
// (TO) in Add<Group>RequestRecordRows, plus a row there for each server record, enumeration or
// collection the request records use (its twin: the same formatter, so the same bytes). A new
// group's two functions are called from the type tables in
// net/records/resolvers/*GetFormatterHelper.cpp. Member types need no rows: members are written
// by their codecs, chosen at build time.

#include "net/records/base/Codec.h"
#include "net/records/base/Formatter.h"
#include "net/records/base/KeyTable.h"
#include "net/records/base/WireTypes.h"
