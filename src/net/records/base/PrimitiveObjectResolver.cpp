#include "net/records/base/PrimitiveObjectResolver.h"

namespace Wire {

namespace {

const FormatterTable& PrimitiveObjectTable() {
    static const FormatterTable table = [] {
        FormatterTable t;
        t.Add<Platform::MsgPack::Value>();
        t.Add<PrimitiveValue>();
        t.Seal();
        return t;
    }();
    return table;
}

}  // namespace

PrimitiveObjectResolver::PrimitiveObjectResolver() : TableResolver(PrimitiveObjectTable()) {}

const PrimitiveObjectResolver& PrimitiveObjectResolver::Instance() {
    static const PrimitiveObjectResolver instance;
    return instance;
}

}  // namespace Wire
