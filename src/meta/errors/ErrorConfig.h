#pragma once

#include "meta/errors/SpecialBusinessErrorConfig.h"
#include "platform/assets/AssetJson.h"

#include <string>
#include <vector>

namespace Corvane::Meta {

// The special business-error popups, in authoring order; a built-in resource so that it exists even
// when the bundles failed.
class ErrorConfig {
public:
    std::vector<Meta::SpecialBusinessErrorConfig> SpecialBusinessErrorConfig{};

    // The first entry for the error, or nothing.
    const Meta::SpecialBusinessErrorConfig* GetSpecialBusinessErrorConfig(int businessError) const {
        for (const auto& entry : SpecialBusinessErrorConfig) {
            if (entry.BusinessError == businessError) return &entry;
        }
        return nullptr;
    }
};

inline void from_json(const nlohmann::json& j, ErrorConfig& a) {
    Platform::Json::RequireObject(j, "ErrorConfig");
    Platform::Json::Read(j, "SpecialBusinessErrorConfig", a.SpecialBusinessErrorConfig);
}

}  // namespace Corvane::Meta
