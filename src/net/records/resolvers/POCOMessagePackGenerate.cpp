/*
 * Builds the server-record resolver on first use and hands out that one instance from then on.
 */
#include "net/records/resolvers/POCOMessagePackGenerate.h"

#include "net/records/resolvers/POCOMessagePackGenerateGetFormatterHelper.h"

namespace POCO::MessagePackGenerate::Resolvers {

// The table is complete before the instance is, so it is destroyed after it.
POCOMessagePackGenerate::POCOMessagePackGenerate()
    : TableResolver(POCOMessagePackGenerateGetFormatterHelper::Table()) {}

const POCOMessagePackGenerate& POCOMessagePackGenerate::Instance() {
    static const POCOMessagePackGenerate instance;
    return instance;
}

}  // namespace POCO::MessagePackGenerate::Resolvers
