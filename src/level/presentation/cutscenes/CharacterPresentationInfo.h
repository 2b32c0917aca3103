#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "core/registry/Alias.h"
#include "core/util/TextTable.h"
#include "platform/assets/AssetJson.h"
#include "platform/assets/MathJson.h"
#include "platform/math/Color.h"

namespace Corvane::Gameplay::Cutscenes {

// One character presentation: its texts (keys of the current language's table), the lengths of the
// attack and defence bars (1 is full) and the tint of the border strips.
struct CharacterPresentationInfo {
    int Id = 0;
    std::string ClassTitleKey;
    std::string SpeakerTextKey;
    std::string DescriptionKey;
    float AttackPower = 0.0f;
    float DefensePower = 0.0f;
    Platform::Color BorderColor;

    // The texts in the current language; a key the table lacks reads empty.
    std::string ClassTitle() const { return Text(ClassTitleKey); }
    std::string SpeakerText() const { return Text(SpeakerTextKey); }
    std::string Description() const { return Text(DescriptionKey); }

private:
    static std::string Text(const std::string& key) {
        auto table = Util::Alias::Get<Util::TextTable>();
        if (!table) return {};
        auto it = table->Data.find(key);
        return it != table->Data.end() ? it->second : std::string();
    }
};

inline void from_json(const nlohmann::json& j, CharacterPresentationInfo& a) {
    Platform::Json::Read(j, "Id", a.Id);
    Platform::Json::Read(j, "ClassTitleKey", a.ClassTitleKey);
    Platform::Json::Read(j, "SpeakerTextKey", a.SpeakerTextKey);
    Platform::Json::Read(j, "DescriptionKey", a.DescriptionKey);
    Platform::Json::Read(j, "AttackPower", a.AttackPower);
    Platform::Json::Read(j, "DefensePower", a.DefensePower);
    Platform::Json::Read(j, "BorderColor", a.BorderColor);
}

}  // namespace Corvane::Gameplay::Cutscenes
