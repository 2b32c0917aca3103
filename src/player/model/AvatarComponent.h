#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/collections/Callback.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/math/Color.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Texture.h"
#include "player/model/AvatarCollection.h"

namespace Corvane::Players {

// Loads the textures the avatars show; the asset manager above this layer installs itself in
// Current. `loaded` is called with the texture's name once it has arrived, possibly on a later
// frame; with none installed no texture arrives.
class IAvatarTextures {
public:
    virtual ~IAvatarTextures() = default;
    virtual void LoadTexture(const std::string& bundleName, const std::string& assetName,
                             std::function<void(const std::string& texture)> loaded) = 0;
    static inline IAvatarTextures* Current = nullptr;
};

// The interface element that shows an avatar by number, with the frame of a high guild ranking.
// Each Setup starts new loads without cancelling earlier ones, but only the latest Setup fills the
// widgets: a texture of an earlier one that arrives late is dropped (it would replace the newer
// picture), and so is one that arrives after the element (or one of its widgets) is gone.
class AvatarComponent : public Platform::Component {
public:
    Platform::ObjectRef<Platform::UI::Texture> AvatarTexture;
    // Either may be missing.
    Platform::ObjectRef<Platform::UI::Texture> FrameTexture;
    Platform::ObjectRef<Platform::UI::Sprite> FrameSprite;
    Players::AvatarType AvatarType = Players::AvatarType::Player;
    int Id = 0;
    // 0: no ranking frame.
    int GuildRanking = 0;
    bool AutoSetupOnStart = false;
    Callback<const std::string&> OnTextureLoaded{1, false};

    // When not set, the data holder's.
    static inline const AvatarCollection* Collection = nullptr;
    // The guild configuration's largest position that still gets a frame; installed with it.
    static inline int GuildRankingMaxSize = 0;

    void Setup();
    void Setup(int id);
    void Setup(int id, int guildRanking);
    void Setup(int id, int guildRanking, Players::AvatarType type);
    // Shows the texture at once with a tint; nothing is loaded and the frame is left as it is.
    void Setup(const std::string& texture, const Platform::Color& color);
    // The loads in flight fill nothing when they arrive: for an owner that shows a picture of its own
    // on the avatar's widget.
    void DropLoads() {
        ++_avatarSetup;
        ++_frameSetup;
    }

    void RemapReferences(const Platform::CloneMap& map) override;

protected:
    void Start() override;

private:
    // Which Setup an avatar or frame load belongs to; a load of an earlier one fills nothing. A texture
    // shown at once replaces the avatar only.
    std::uint64_t _avatarSetup = 0;
    std::uint64_t _frameSetup = 0;
};

}  // namespace Corvane::Players
