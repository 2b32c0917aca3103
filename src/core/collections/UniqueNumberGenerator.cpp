/*
 * Keeps one static counter that is raised before it is returned, without locking.
 */
#include "core/collections/UniqueNumberGenerator.h"

namespace Assets::_Scripts::Util {

int32_t UniqueNumberGenerator::_number = 0;

int32_t UniqueNumberGenerator::GetNumber() { return ++_number; }

void UniqueNumberGenerator::Release() { _number = 0; }

} // namespace Assets::_Scripts::Util
