#pragma once

#include <memory>

#include "net/records/base/FormatterTable.h"

namespace POCO::MessagePackGenerate::Resolvers {

// The type table of the server-record resolver: the server records, the enumerations they use
// and the collections they hold.
class POCOMessagePackGenerateGetFormatterHelper {
public:
    static const Wire::FormatterTable& Table();
    // A new formatter for a type of the table, or none.
    static std::unique_ptr<Wire::IFormatter> GetFormatter(const Wire::TypeInfo& type);
};

}  // namespace POCO::MessagePackGenerate::Resolvers
