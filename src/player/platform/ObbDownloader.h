#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"

namespace Corvane::Device {

// The expansion-file download of the store build: this system ships its content whole, so the
// first frame does nothing and the fields stay as the scene sets them.
class ObbDownloader : public Platform::Component {
public:
    std::string _expPath;
    bool _downloadStarted = false;
    Platform::ObjectRef<Platform::GameObject> AllObjects;

protected:
    void Start() override {}
};

}  // namespace Corvane::Device
