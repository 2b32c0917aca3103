/*
 * Shows an avatar picture and, for a ranked guild, its frame on the widgets of an interface
 * element. The overloads that take a number store their arguments and end in the parameterless
 * Setup, which finds the collection, requests the textures and switches between the frame texture
 * and the plain frame sprite. Two counters tie a load to the Setup that began it, and a callback
 * compares its copy with the current count before it touches a widget.
 */
#include "player/model/AvatarComponent.h"

#include "core/registry/Alias.h"
#include "core/registry/ConfigAssetHolder.h"
#include "items/config/GuildConfigurationAsset.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/log/LogSink.h"

namespace Corvane::Players {
namespace {

void SetActive(Platform::Component* widget, bool active) {
    if (widget != nullptr) widget->GetGameObject()->SetActive(active);
}

// The registered configuration wins; the static value serves only while none is found.
int RankingMaxSize() {
    if (const auto guild = Util::Alias::Get<Configuration::GuildConfigurationAsset>()) return guild->GuildRankingMaxSize;
    return AvatarComponent::GuildRankingMaxSize;
}

}  // namespace

void AvatarComponent::Start() {
    if (AutoSetupOnStart) Setup();
}

void AvatarComponent::Setup(int id) {
    Id = id;
    Setup();
}

void AvatarComponent::Setup(int id, int guildRanking) {
    Id = id;
    GuildRanking = guildRanking;
    Setup();
}

void AvatarComponent::Setup(int id, int guildRanking, Players::AvatarType type) {
    Id = id;
    GuildRanking = guildRanking;
    AvatarType = type;
    Setup();
}

void AvatarComponent::Setup(const std::string& texture, const Platform::Color& color) {
    // Shown at once, it is newer than any avatar in flight; the frame is not its business.
    ++_avatarSetup;
    if (auto* widget = AvatarTexture.Get()) {
        widget->TextureName = texture;
        widget->SetColor(color);
    }
}

void AvatarComponent::Setup() {
    // Raised before the copies below are taken, so callbacks of earlier calls stop matching while
    // the new ones match. It also precedes the early return: a Setup that finds no collection
    // still drops the older loads.
    DropLoads();
    const std::uint64_t avatarSetup = _avatarSetup;
    const std::uint64_t frameSetup = _frameSetup;
    // Keeps the holder's collection alive until the function returns, as the raw pointer owns
    // nothing. The callbacks capture no pointer to it.
    std::shared_ptr<AvatarCollection> held;
    const AvatarCollection* collection = Collection;
    if (collection == nullptr && Util::Alias::Holder.Get() != nullptr) {
        held = Util::Alias::Holder.Get()->Get<AvatarCollection>();
        collection = held.get();
    }
    if (collection == nullptr) {
        Platform::Debug::LogError("AvatarComponent: no avatar collection");
        return;
    }
    IAvatarTextures* textures = IAvatarTextures::Current;
    const Platform::ObjectRef<AvatarComponent> self(this);
    // A number the collection does not list (a record's 0 for no picture) names no texture: nothing is
    // asked of the bundle, and the widget keeps what it shows.
    const std::string name = collection->AvatartPathByPath(Id, AvatarType);
    if (textures != nullptr && !name.empty()) {
        const std::string& bundle = AvatarType == Players::AvatarType::Player ? collection->PlayerIconsAssetBundleName
                                                                                : collection->GuildIconsAssetBundleName;
        // The component is looked up again on arrival, as it may be gone by then. OnTextureLoaded
        // is called even when only the widget is missing, but not for a dropped load.
        textures->LoadTexture(bundle, name, [self, avatarSetup](const std::string& texture) {
            AvatarComponent* avatar = self.Get();
            if (avatar == nullptr || avatar->_avatarSetup != avatarSetup) return;
            if (auto* widget = avatar->AvatarTexture.Get()) widget->TextureName = texture;
            avatar->OnTextureLoaded.Call(texture);
        });
    }
    // Both ends count: with a limit of 100, position 100 is framed and 101 gets the plain sprite.
    // Without a frame texture widget the sprite is used for any position.
    const bool framed = GuildRanking >= 1 && GuildRanking <= RankingMaxSize() && FrameTexture.Get() != nullptr;
    if (framed) {
        if (textures != nullptr) {
            textures->LoadTexture(collection->GuildIconsAssetBundleName,
                                  collection->AvatartPathByPath(GuildRanking, Players::AvatarType::Frame),
                                  [self, frameSetup](const std::string& texture) {
                                      AvatarComponent* avatar = self.Get();
                                      if (avatar == nullptr || avatar->_frameSetup != frameSetup) return;
                                      if (auto* frame = avatar->FrameTexture.Get()) frame->TextureName = texture;
                                  });
        }
        // Switched whether or not the frame texture has arrived, and even with no loader
        // installed.
        SetActive(FrameSprite.Get(), false);
        SetActive(FrameTexture.Get(), true);
        return;
    }
    SetActive(FrameSprite.Get(), true);
    SetActive(FrameTexture.Get(), false);
}

void AvatarComponent::RemapReferences(const Platform::CloneMap& map) {
    AvatarTexture = map.Map(AvatarTexture);
    FrameTexture = map.Map(FrameTexture);
    FrameSprite = map.Map(FrameSprite);
}

}  // namespace Corvane::Players
