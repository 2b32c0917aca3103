/*
 * Post-increments one static counter: the first call yields 1, the next 2.
 */
#include "core/collections/IdGenerator.h"

namespace Corvane::Gameplay::Utils {

int32_t IdGenerator::_nextId = 1;

int32_t IdGenerator::GetNewId() { return _nextId++; }

void IdGenerator::Release() { _nextId = 1; }

} // namespace Corvane::Gameplay::Utils
