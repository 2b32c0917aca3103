#include "net/records/base/MessagePackSerializer.h"

#include "net/records/base/AttributeFormatterResolver.h"
#include "net/records/base/BuiltinResolver.h"
#include "net/records/base/CompositeResolver.h"
#include "net/records/base/PrimitiveObjectResolver.h"

namespace Wire {

namespace {

const IFormatterResolver& StandardResolver() {
    static const CompositeResolver standard{&BuiltinResolver::Instance(), &AttributeFormatterResolver::Instance(),
                                            &PrimitiveObjectResolver::Instance()};
    return standard;
}

const IFormatterResolver* registered = nullptr;

}  // namespace

void MessagePackSerializer::SetDefaultResolver(const IFormatterResolver& resolver) { registered = &resolver; }

const IFormatterResolver& MessagePackSerializer::DefaultResolver() {
    return registered != nullptr ? *registered : StandardResolver();
}

void MessagePackSerializer::Release() { registered = nullptr; }

}  // namespace Wire
