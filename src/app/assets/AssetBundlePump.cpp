/*
 * Finds or creates a component that survives scene loads and advances the bundle requests; the
 * search comes first because a second pump would run UpdateRequests twice a frame.
 */
#include "app/assets/AssetBundlePump.h"

#include "app/assets/AssetBundleUtil.h"
#include "platform/engine/GameObject.h"

namespace Corvane::Assets {

AssetBundlePump* AssetBundlePump::Ensure() {
    if (auto* pump = Platform::Object::FindObjectOfType<AssetBundlePump>()) return pump;
    Platform::GameObject* host = Platform::GameObject::Create("PersistentTaskHost");
    Platform::Object::DontDestroyOnLoad(host);
    return host->AddComponent<AssetBundlePump>();
}

void AssetBundlePump::Update() { AssetBundleUtil::UpdateRequests(); }

}  // namespace Corvane::Assets
