/*
 * Joins the two record resolvers and the encoder's own resolvers into one, and installs it as the
 * serializer's default. Composite builds it on first use, which in turn builds both record tables.
 */
#include "net/records/resolvers/RecordResolvers.h"

#include "net/records/base/AttributeFormatterResolver.h"
#include "net/records/base/BuiltinResolver.h"
#include "net/records/base/CompositeResolver.h"
#include "net/records/base/MessagePackSerializer.h"
#include "net/records/base/PrimitiveObjectResolver.h"
#include "net/records/resolvers/POCOMessagePackGenerate.h"
#include "net/records/resolvers/TOMessagePackGenerate.h"

namespace Corvane::Network {

// Holds addresses, not copies. The record resolvers are finished before the composite is, so they
// also outlive it.
const Wire::IFormatterResolver& RecordResolvers::Composite() {
    static const Wire::CompositeResolver composite{
        &POCO::MessagePackGenerate::Resolvers::POCOMessagePackGenerate::Instance(),
        &TO::MessagePackGenerate::Resolvers::TOMessagePackGenerate::Instance(),
        &Wire::BuiltinResolver::Instance(),
        &Wire::AttributeFormatterResolver::Instance(),
        &Wire::PrimitiveObjectResolver::Instance(),
    };
    return composite;
}

// Calling it again passes the same composite object.
void RecordResolvers::Register() { Wire::MessagePackSerializer::SetDefaultResolver(Composite()); }

}  // namespace Corvane::Network
