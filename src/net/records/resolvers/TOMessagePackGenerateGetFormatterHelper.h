#pragma once

#include <memory>

#include "net/records/base/FormatterTable.h"

namespace TO::MessagePackGenerate::Resolvers {

// The type table of the request-record resolver: the request records, the enumerations they use,
// the collections they hold and twins of the server records they embed.
class TOMessagePackGenerateGetFormatterHelper {
public:
    static const Wire::FormatterTable& Table();
    // A new formatter for a type of the table, or none.
    static std::unique_ptr<Wire::IFormatter> GetFormatter(const Wire::TypeInfo& type);
};

}  // namespace TO::MessagePackGenerate::Resolvers
