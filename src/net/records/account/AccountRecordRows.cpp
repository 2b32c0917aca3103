/*
 * Fills a caller's formatter table with the account link types, one function for each direction of
 * traffic.
 */
#include "net/records/account/AccountRecordRows.h"

#include "net/records/account/AccountLinkDeviceCode.h"
#include "net/records/account/AccountLinkModel.h"
#include "net/records/account/AccountLinkTO.h"
#include "net/records/account/AccountLinkType.h"

namespace Corvane::Network::Records {

void AddAccountServerRecordRows(Wire::FormatterTable& table) {
    table.Add<POCO::AccountLinkDeviceCode>();
    table.Add<POCO::AccountLinkModel>();
}

void AddAccountRequestRecordRows(Wire::FormatterTable& table) {
    // A separate row lets the enumeration be looked up by itself, outside AccountLinkTO.
    table.Add<POCO::AccountLinkType>();
    table.Add<TO::AccountLink::AccountLinkTO>();
}

}  // namespace Corvane::Network::Records
