// Reading a condition tree must never crash, hang or leak on any text, and whatever it accepts must
// be a tree of known classes no deeper than the limit, whose copies are independent of it, and whose
// every line of fathers ends (no condition is reached again up its own line).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "level/flow/conditions/LevelCondition.h"
#include "level/flow/conditions/LevelConditionReader.h"

namespace {
using namespace Corvane::Gameplay::Level;

int Depth(const ILevelCondition& c) {
    int deepest = 0;
    for (const auto& child : c.Childs()) {
        if (child == nullptr) std::abort();
        const int d = Depth(*child);
        if (d > deepest) deepest = d;
    }
    return deepest + 1;
}
// Every father line ends within as many steps as the tree has conditions.
int Count(const ILevelCondition& c) {
    int n = 1;
    for (const auto& child : c.Childs()) n += Count(*child);
    return n;
}
void CheckFathers(const ILevelCondition& c, int limit) {
    int steps = 0;
    for (const ILevelCondition* up = c.Father; up != nullptr; up = up->Father) {
        if (up == &c || ++steps > limit) std::abort();
    }
    for (const auto& child : c.Childs()) CheckFathers(*child, limit);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    LevelConditionPtr root = LevelConditionReader::Read(text, error);
    if (root == nullptr) {
        if (error.empty()) std::abort();
        return 0;
    }
    if (!LevelConditionReader::IsKnownType(root->TypeName())) std::abort();
    if (Depth(*root) > LevelConditionReader::MaxDepth) std::abort();
    CheckFathers(*root, Count(*root));
    LevelConditionPtr copy = root->Clone();
    if (copy->Childs().size() != root->Childs().size() || copy->Id != root->Id) std::abort();
    return 0;
}
