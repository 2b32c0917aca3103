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
#elif defined(__cpp_sized_deallocation)
    // The size handed back lets a sanitizer check it against the size the object was made with.
    ::operator delete(p, size);
#else
    (void)size;
    ::operator delete(p);
#endif
}

}  // namespace Platform
