#pragma once

#include "net/records/base/TableResolver.h"

namespace POCO::MessagePackGenerate::Resolvers {

// The server-record resolver: first of the composite.
class POCOMessagePackGenerate final : public Wire::TableResolver {
public:
    static const POCOMessagePackGenerate& Instance();

private:
    POCOMessagePackGenerate();
};

}  // namespace POCO::MessagePackGenerate::Resolvers
