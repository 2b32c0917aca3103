#pragma once

#include "net/records/base/TableResolver.h"

namespace TO::MessagePackGenerate::Resolvers {

// The request-record resolver: second of the composite, after the server-record resolver.
class TOMessagePackGenerate final : public Wire::TableResolver {
public:
    static const TOMessagePackGenerate& Instance();

private:
    TOMessagePackGenerate();
};

}  // namespace TO::MessagePackGenerate::Resolvers
