#pragma once

#include "net/records/base/FormatterTable.h"

namespace Corvane::Network::Records {

// The rows of the friend, boss-for-hire, mail, news and feedback records.
void AddSocialServerRecordRows(Wire::FormatterTable& table);
void AddSocialRequestRecordRows(Wire::FormatterTable& table);

}  // namespace Corvane::Network::Records
