/*
 * Registers the shared base types in a formatter table passed in by the caller. Of the two
 * functions, the request one adds a subset of what the server one adds, so a type that travels in
 * both directions needs a row in both.
 */
#include "net/records/base/BaseRecordRows.h"

#include "net/records/base/BoolReturnPackage.h"
#include "net/records/base/IntReturnPackage.h"
#include "net/records/base/ReturnPackage.h"
#include "net/records/base/SerializedDateTime.h"
#include "platform/time/DayOfWeek.h"

namespace Corvane::Network::Records {

void AddBaseServerRecordRows(Wire::FormatterTable& table) {
    table.Add<Wire::List<Wire::Text>>();
    table.Add<Wire::List<std::int32_t>>();
    // The list and the dictionary it holds are separate types, so each has its own row.
    table.Add<Wire::List<Wire::Dictionary<std::string, Wire::Text>>>();
    table.Add<Wire::Dictionary<std::string, Wire::Text>>();
    table.Add<Wire::Dictionary<Wire::PrimitiveValue, Wire::PrimitiveValue>>();
    table.Add<Wire::Dictionary<std::int32_t, Wire::Text>>();
    table.Add<std::pair<Wire::Text, Wire::Text>>();
    table.Add<Platform::DateTimeKind>();
    table.Add<Platform::DayOfWeek>();
    table.Add<POCO::SerializedDateTime>();
    table.Add<POCO::Misc::BoolReturnPackage>();
    table.Add<POCO::Misc::IntReturnPackage>();
    table.Add<POCO::Misc::ReturnPackage>();
}

void AddBaseRequestRecordRows(Wire::FormatterTable& table) {
    table.Add<Wire::List<std::int32_t>>();
    table.Add<Wire::List<Wire::Text>>();
    table.Add<Wire::Dictionary<std::int32_t, Wire::Text>>();
    table.Add<Platform::DateTimeKind>();
    table.Add<POCO::SerializedDateTime>();
}

}  // namespace Corvane::Network::Records
