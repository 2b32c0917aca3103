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

// The buffer the lent writer keeps between encodes: the largest answer or request a session writes is
// well below it; a bigger value's buffer goes back once that encode ends.
constexpr std::size_t KeptScratchBytes = std::size_t{1} << 20;

thread_local Writer scratchWriter;
thread_local bool scratchLent = false;

}  // namespace

void MessagePackSerializer::SetDefaultResolver(const IFormatterResolver& resolver) { registered = &resolver; }

const IFormatterResolver& MessagePackSerializer::DefaultResolver() {
    return registered != nullptr ? *registered : StandardResolver();
}

void MessagePackSerializer::Release() { registered = nullptr; }

MessagePackSerializer::ScratchWriter::ScratchWriter() {
    if (scratchLent) {
        writer_ = &own_.emplace();
        return;
    }
    scratchLent = true;
    scratchWriter.Clear();
    writer_ = &scratchWriter;
}

MessagePackSerializer::ScratchWriter::~ScratchWriter() {
    if (writer_ != &scratchWriter) return;
    if (scratchWriter.Capacity() > KeptScratchBytes) {
        scratchWriter.Shrink();
    } else {
        scratchWriter.Clear();
    }
    scratchLent = false;
}

}  // namespace Wire
