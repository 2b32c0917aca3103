#pragma once

#include <vector>

#include <nlohmann/json.hpp>

#include "level/presentation/cutscenes/CharacterPresentationInfo.h"
#include "platform/assets/AssetJson.h"

namespace Corvane::Gameplay::Cutscenes {

// The configuration asset of the character presentations, keyed by the id the timelines pass.
class CharacterPresentationsScriptableObject {
public:
    std::vector<CharacterPresentationInfo> Infos;

    // The first entry with the id, or none.
    const CharacterPresentationInfo* InfoById(int id) const {
        for (const auto& info : Infos) {
            if (info.Id == id) return &info;
        }
        return nullptr;
    }
};

inline void from_json(const nlohmann::json& j, CharacterPresentationsScriptableObject& a) {
    Platform::Json::Read(j, "Infos", a.Infos);
}

}  // namespace Corvane::Gameplay::Cutscenes
