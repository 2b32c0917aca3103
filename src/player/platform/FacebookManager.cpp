#include "player/platform/FacebookManager.h"

#include <memory>
#include <utility>

#include "platform/services/SocialNetwork.h"

namespace Corvane::Social {

void FacebookManager::AutoInitialization(std::function<void(bool)> completed) {
    if (Platform::SocialNetwork::IsInitialized()) {
        if (completed) completed(true);
        return;
    }
    // Each request keeps its own callback, and a flag makes sure it is called once only even if
    // the SDK reported twice.
    auto pending = std::make_shared<std::function<void(bool)>>(std::move(completed));
    Platform::SocialNetwork::Init([pending] {
        auto callback = std::exchange(*pending, nullptr);
        if (callback) callback(Platform::SocialNetwork::IsInitialized());
    });
}

}  // namespace Corvane::Social
