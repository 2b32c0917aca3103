#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/render/Texture2D.h"

namespace Platform {

class AssetBundle;

// The pictures held in memory, by texture name (a name is one picture whichever bundle holds it). A
// texture is read from its bundle through the asset loader when first asked for and stays until it is
// unloaded; a reference taken before the unload keeps its name, so its holder can tell it is gone.
class TextureCache {
public:
    // The texture `name` of `bundle`, read now when not in memory; nothing when the bundle lacks it or
    // its asset cannot be read (the reason goes to `error` when given).
    static std::shared_ptr<const Texture2D> Load(const AssetBundle& bundle, std::string_view name,
                                                 std::string* error = nullptr);
    // Frees what is held for that texture; false when it was not in memory.
    static bool Unload(const Texture2D& texture);
    static bool IsLoaded(const Texture2D& texture);
    // The bytes held for the textures in memory.
    static std::size_t HeldBytes();

private:
    static inline std::map<std::string, std::string, std::less<>> _held;
};

}  // namespace Platform
