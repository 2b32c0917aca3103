#pragma once

#include "net/records/base/FormatterTable.h"

namespace Corvane::Network::Records {

// The rows of the friend, boss-for-hire, mail, news and feedback records the server answers with.
void AddSocialServerRecordRows(Wire::FormatterTable& table);

}  // namespace Corvane::Network::Records
