/*
 * Builds the request-record resolver on first use and hands out that one instance from then on.
 */
#include "net/records/resolvers/TOMessagePackGenerate.h"

#include "net/records/resolvers/TOMessagePackGenerateGetFormatterHelper.h"

namespace TO::MessagePackGenerate::Resolvers {

// Fetching the table here forces it to be filled and sealed first.
TOMessagePackGenerate::TOMessagePackGenerate()
    : TableResolver(TOMessagePackGenerateGetFormatterHelper::Table()) {}

const TOMessagePackGenerate& TOMessagePackGenerate::Instance() {
    static const TOMessagePackGenerate instance;
    return instance;
}

}  // namespace TO::MessagePackGenerate::Resolvers
