/*
 * Both calls go through EngineCore to the capacity of the transform's children_ vector, so
 * reserving a count at or below the present capacity changes nothing.
 */
#include "platform/engine/TransformChildren.h"

#include "platform/engine/EngineInternal.h"
#include "platform/engine/Transform.h"

namespace Platform {

void EngineCore::ReserveChildren(Transform& t, std::size_t count) { t.children_.reserve(count); }
std::size_t EngineCore::ChildRoom(const Transform& t) { return t.children_.capacity(); }

void TransformChildren::Reserve(Transform& parent, std::size_t count) { EngineCore::ReserveChildren(parent, count); }
std::size_t TransformChildren::Room(const Transform& parent) { return EngineCore::ChildRoom(parent); }

}  // namespace Platform
