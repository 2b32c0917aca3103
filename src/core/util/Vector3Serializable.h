/*
 * Stores a position as three floats and converts it to and from the platform's Vector3, an archive
 * and JSON.
 */
#pragma once

#include "platform/assets/AssetJson.h"
#include "platform/math/Vector3.h"

namespace Corvane::Util {

// A position as configuration data stores it.
struct Vector3Serializable {
    float X = 0.0f;
    float Y = 0.0f;
    float Z = 0.0f;

    constexpr Vector3Serializable() = default;
    constexpr Vector3Serializable(float x, float y, float z) : X(x), Y(y), Z(z) {}
    // This and the operator below are both implicit, so either type can be passed where the other
    // is expected.
    constexpr Vector3Serializable(const Platform::Vector3& v) : X(v.x), Y(v.y), Z(v.z) {}  // NOLINT: implicit on purpose
    constexpr operator Platform::Vector3() const { return {X, Y, Z}; }

    template <class Archive>
    void Serialize(Archive& archive) {
        // An archive that stores values by position depends on this order.
        archive(X, Y, Z);
    }
};

inline void from_json(const nlohmann::json& j, Vector3Serializable& v) {
    Platform::Json::RequireObject(j, "Vector3Serializable");
    Platform::Json::Read(j, "X", v.X);
    Platform::Json::Read(j, "Y", v.Y);
    Platform::Json::Read(j, "Z", v.Z);
}

}  // namespace Corvane::Util
