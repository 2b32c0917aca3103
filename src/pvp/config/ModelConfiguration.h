#pragma once

#include <string>

#include "items/UnitType.h"
#include "platform/assets/AssetJson.h"

namespace Corvane::Multiplayer {

// A kind of unit and the template of the model it is drawn with.
class ModelConfiguration {
public:
    Units::UnitType Type;
    std::string Template;
};

inline void from_json(const nlohmann::json& j, ModelConfiguration& a) {
    Platform::Json::RequireObject(j, "ModelConfiguration");
    Platform::Json::Read(j, "Type", a.Type);
    Platform::Json::Read(j, "Template", a.Template);
}

}  // namespace Corvane::Multiplayer
