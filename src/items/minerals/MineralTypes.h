#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "items/minerals/MineralType.h"
#include "platform/assets/AssetJson.h"

namespace Corvane::Minerals {

// The regular mineral types of an alloy, in slot order. Two type lists are equal when they hold the
// same number of entries of each type, in any order.
class MineralTypes {
public:
    std::vector<MineralType> Types;

    MineralTypes() = default;
    explicit MineralTypes(std::vector<MineralType> types) : Types(std::move(types)) {}

    // "-" followed by each type's name and "-"; "-" alone for no types. Built once.
    const std::string& ToString() const;

    bool Equals(const MineralTypes& other) const;
    int Count(MineralType type) const;

private:
    mutable std::string _text;
    mutable bool _textBuilt = false;
};

// The key comparison of the alloy-name table: the same length and the same counts of the four
// regular types; the hash adds 1 per DPS, 10 per Regen, 100 per Speed and 1000 per Tank.
class MineralsComparer {
public:
    bool Equals(const MineralTypes& x, const MineralTypes& y) const;
    std::size_t GetHashCode(const MineralTypes& obj) const;

    std::size_t operator()(const MineralTypes& obj) const { return GetHashCode(obj); }
    bool operator()(const MineralTypes& x, const MineralTypes& y) const { return Equals(x, y); }
};

inline void from_json(const nlohmann::json& j, MineralTypes& a) {
    Platform::Json::RequireObject(j, "MineralTypes");
    Platform::Json::Read(j, "Types", a.Types);
}

}  // namespace Corvane::Minerals
