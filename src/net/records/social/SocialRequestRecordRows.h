#pragma once

#include "net/records/base/FormatterTable.h"

namespace Corvane::Network::Records {

// The rows of the friend, boss-for-hire, mail, news and feedback requests; apart from the answers'
// rows, so that neither source takes a sanitized compiler near 2 GB.
void AddSocialRequestRecordRows(Wire::FormatterTable& table);

}  // namespace Corvane::Network::Records
