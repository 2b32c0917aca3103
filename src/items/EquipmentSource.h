#pragma once

#include <nlohmann/json.hpp>

#include <array>

#include "core/collections/EnumCache.h"
#include "core/collections/EnumJson.h"

namespace Corvane::Units::Items {

// Where a piece comes from, as bit flags. None is 1, not 0; as a search filter it means no filter.
enum class EquipmentSource : int {
    None = 1,
    Campaign = 2,
    Guild = 4,
    Skin = 8,
    Everything = -1,
};

constexpr std::array<Corvane::Utils::EnumMember<EquipmentSource>, 5> EnumMembers(EquipmentSource) {
    return {{{EquipmentSource::None, "None"},
             {EquipmentSource::Campaign, "Campaign"},
             {EquipmentSource::Guild, "Guild"},
             {EquipmentSource::Skin, "Skin"},
             {EquipmentSource::Everything, "Everything"}}};
}

inline void from_json(const nlohmann::json& j, EquipmentSource& value) { value = static_cast<EquipmentSource>(j.get<int>()); }
constexpr bool HasAllFlags(EquipmentSource value, EquipmentSource flags) { return (static_cast<int>(value) & static_cast<int>(flags)) == static_cast<int>(flags); }
inline void to_json(nlohmann::json& j, EquipmentSource value) { j = static_cast<int>(value); }

}  // namespace Corvane::Units::Items
