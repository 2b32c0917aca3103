#include "platform/engine/ArenaAllocated.h"

#include "platform/engine/ObjectArena.h"

namespace Platform {

void* ArenaAllocated::operator new(std::size_t size) {
#if PLATFORM_OBJECT_ARENA
    return ObjectArena::Shared().Allocate(size);
#else
    return ::operator new(size);
#endif
}

void ArenaAllocated::operator delete(void* p, std::size_t size) noexcept {
#if PLATFORM_OBJECT_ARENA
    ObjectArena::Shared().Release(p, size);
#else
    ::operator delete(p, size);
#endif
}

}  // namespace Platform
