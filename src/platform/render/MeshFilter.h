#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/render/Mesh.h"

namespace Platform {

// Holds the mesh an object draws. GetMesh() gives the filter's own instance, copied from the shared
// mesh on first use, so per-object vertex colours leave the shared mesh alone.
class MeshFilter : public Component {
public:
    MeshFilter() = default;
    MeshFilter(const MeshFilter& other) : Component(other), sharedMesh(other.sharedMesh) {}

    std::shared_ptr<Mesh> sharedMesh;

    Mesh* GetMesh() {
        if (!instance_ && sharedMesh) {
            instance_ = sharedMesh->MakeInstance();
            sharedMesh = instance_;
        }
        return instance_.get();
    }
    bool HasInstance() const { return static_cast<bool>(instance_); }

private:
    std::shared_ptr<Mesh> instance_;
};

}  // namespace Platform
