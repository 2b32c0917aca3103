#pragma once

namespace Corvane::Util {

// Hooks for configuration checks; none is written yet.
class SanityChecker {
public:
    static void FullSanityCheck() {}
    static void SkillSanityCheck() {}
};

}  // namespace Corvane::Util
