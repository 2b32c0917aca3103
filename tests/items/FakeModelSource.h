/*
 * Plays the loader of bundles, models and animator controllers for tests. A request only stores
 * its callback under a new handle, and nothing is answered until the test calls a delivery method,
 * so a test can look at the state between two rounds of arrivals. Cancelling drops the callback
 * before it can run, while the logs of loads and cancelled handles stay for the assertions.
 */
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "items/equipment/IModelAssetSource.h"
#include "platform/engine/GameObject.h"

namespace ItemsTests {

using Corvane::Units::Items::IModelAssetSource;
using Platform::GameObject;

// Answers requests only when the test says so, like bundles and models arriving in later frames.
class FakeModelSource : public IModelAssetSource {
public:
    struct Request {
        std::string Bundle;
        std::string Asset;
        std::variant<std::function<void()>, std::function<void(GameObject*)>, std::function<void(bool)>> Done;
    };
    // Handles only grow and the map is ordered by them, so walking it answers requests in the
    // order they were made.
    std::map<int, Request> Open;
    // Written when a load is asked for, not when it is delivered, as "bundle/asset"; bundle
    // requests leave no entry.
    std::vector<std::string> Loaded;
    std::set<int> Cancelled;
    // Asset names without their bundle: a listed model is answered with null, a listed controller
    // with false.
    std::set<std::string> Missing;
    // Builds what a delivered model carries (renderers, effects); none by default.
    std::function<void(GameObject*)> Decorate;
    int NextHandle = 1;

    int RequestBundles(const std::vector<std::string>& bundles, std::function<void()> done) override {
        std::string joined;
        for (const auto& b : bundles) joined += b + ";";
        Open[NextHandle] = Request{joined, "", std::move(done)};
        return NextHandle++;
    }
    int LoadModel(const std::string& bundle, const std::string& asset, std::function<void(GameObject*)> done) override {
        Loaded.push_back(bundle + "/" + asset);
        Open[NextHandle] = Request{bundle, asset, std::move(done)};
        return NextHandle++;
    }
    int LoadController(const std::string& bundle, const std::string& asset, std::function<void(bool)> done) override {
        Loaded.push_back(bundle + "/" + asset);
        Open[NextHandle] = Request{bundle, asset, std::move(done)};
        return NextHandle++;
    }
    void Cancel(int handle) override {
        // A handle already answered or never given out is not logged.
        if (Open.erase(handle) > 0) Cancelled.insert(handle);
    }

    // Answers every open request of the moment, oldest first; answers may open new ones.
    int DeliverAll() {
        int delivered = 0;
        // Taken out before the loop because a callback may insert requests, which then wait for
        // the next round.
        auto open = std::move(Open);
        Open.clear();
        for (auto& [handle, request] : open) {
            ++delivered;
            std::visit(
                [&](auto& done) {
                    using F = std::decay_t<decltype(done)>;
                    if constexpr (std::is_same_v<F, std::function<void()>>) {
                        done();
                    } else if constexpr (std::is_same_v<F, std::function<void(GameObject*)>>) {
                        GameObject* made = Missing.count(request.Asset) ? nullptr : GameObject::Create(request.Asset);
                        if (made != nullptr && Decorate) Decorate(made);
                        done(made);
                    } else {
                        done(!Missing.count(request.Asset));
                    }
                },
                request.Done);
        }
        return delivered;
    }
    void DeliverUntilQuiet() {
        while (DeliverAll() > 0) {
        }
    }
};

}  // namespace ItemsTests
