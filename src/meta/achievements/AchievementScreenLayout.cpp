#include "meta/achievements/AchievementScreenLayout.h"

#include <string>

#include "platform/assets/SceneTemplate.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/log/LogSink.h"

namespace Corvane::Achievements {

AchievementPanel* AchievementScreenLayout::Build(Platform::Transform* parent) {
    auto loaded = Platform::SceneTemplate::Load(Folder, Template);
    if (!loaded.Asset) {
        Platform::Debug::LogError("the achievements screen: " + loaded.Error);
        return nullptr;
    }
    Platform::GameObject* screen = loaded.Asset->Instantiate(parent);
    screen->SetName(Template);
    return screen->GetComponent<AchievementPanel>();
}

}  // namespace Corvane::Achievements
