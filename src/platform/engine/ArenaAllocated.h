#pragma once

#include <cstddef>
#include <new>

namespace Platform {

// A base for the types a frame walks in crowds (scene objects, components, the records a
// per-frame manager walks): `new` makes them in the shared arena. Over-aligned types keep the general
// heap.
struct ArenaAllocated {
    static void* operator new(std::size_t size);
    static void operator delete(void* p, std::size_t size) noexcept;
    static void* operator new(std::size_t size, std::align_val_t align) { return ::operator new(size, align); }
    static void operator delete(void* p, std::size_t, std::align_val_t align) noexcept { ::operator delete(p, align); }
};

}  // namespace Platform

// Builds that check memory with a sanitizer keep every object on the general heap, where a use after
// destruction is caught; the arena itself is tested there through its own instances.
#if defined(__SANITIZE_ADDRESS__)
#define PLATFORM_OBJECT_ARENA 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PLATFORM_OBJECT_ARENA 0
#endif
#endif
#ifndef PLATFORM_OBJECT_ARENA
#define PLATFORM_OBJECT_ARENA 1
#endif
