#pragma once

#include <functional>
#include <string>
#include <vector>

#include "items/equipment/IModelAssetSource.h"
#include "platform/engine/GameObject.h"

namespace TestSupport {

// Boss models that arrive at once, as plain objects named by their unit type; counts the loads.
class InstantBossModels final : public Corvane::Units::Items::IModelAssetSource {
public:
    int RequestBundles(const std::vector<std::string>&, std::function<void()> done) override {
        if (done) done();
        return 1;
    }
    int LoadModel(const std::string&, const std::string& asset, std::function<void(Platform::GameObject*)> done) override {
        ++Loads;
        if (done) done(Platform::GameObject::Create(asset));
        return 1;
    }
    int LoadController(const std::string&, const std::string&, std::function<void(bool)> done) override {
        if (done) done(true);
        return 1;
    }
    void Cancel(int) override {}

    int Loads = 0;
};

}  // namespace TestSupport
