#include "net/records/resolvers/POCOMessagePackGenerateGetFormatterHelper.h"

#include "net/records/account/AccountRecordRows.h"
#include "net/records/base/BaseRecordRows.h"
#include "net/records/server/ServerRecordRows.h"

namespace POCO::MessagePackGenerate::Resolvers {

const Wire::FormatterTable& POCOMessagePackGenerateGetFormatterHelper::Table() {
    static const Wire::FormatterTable table = [] {
        namespace Records = Corvane::Network::Records;
        Wire::FormatterTable t;
        // One call per record group; a group adds its records, enumerations and collections.
        Records::AddBaseServerRecordRows(t);
        Records::AddAccountServerRecordRows(t);
        Records::AddServerStatusServerRecordRows(t);
        t.Seal();
        return t;
    }();
    return table;
}

std::unique_ptr<Wire::IFormatter> POCOMessagePackGenerateGetFormatterHelper::GetFormatter(const Wire::TypeInfo& type) {
    return Table().Create(type);
}

}  // namespace POCO::MessagePackGenerate::Resolvers
