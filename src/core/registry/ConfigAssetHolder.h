#pragma once

#include "core/registry/SingletonComponent.h"
#include "core/registry/TypeRegistry.h"
#include "core/registry/TypeSlots.h"
#include "platform/assets/AssetLoader.h"
#include "platform/log/LogSink.h"

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace Corvane::Utils {

class ConfigAssetHolder;

// Which file of the holder's content folder fills a holder slot, and whether it must be there;
// declared beside the slot's type, in its own folder:
//   template <> struct HolderAssetRow<MyAsset> {
//       static constexpr std::string_view Name = "MyAsset";   // "<folder>/MyAsset.json"
//       static constexpr bool Required = false;
//       static bool Load(ConfigAssetHolder& holder, std::string_view folder);  // optional
//   };
template <class K>
struct HolderAssetRow;

template <class K>
concept HasHolderAssetRow = requires {
    { HolderAssetRow<K>::Name } -> std::convertible_to<std::string_view>;
    { HolderAssetRow<K>::Required } -> std::convertible_to<bool>;
};

// The configuration assets authored into the boot scene rather than loaded by name. It survives
// scene loads and is the registry's Holder. Like the registry it knows none of their types: each
// lives in a slot keyed by its type, the lookups by id live beside the types, and the composition
// root registers which slots the authored content fills.
class ConfigAssetHolder : public SingletonComponent<ConfigAssetHolder> {
public:
    // The content folder the holder placed in a scene fills its registered slots from as it is
    // built; a holder made in code leaves it empty and loads what it is asked to.
    std::string AuthoredFolder;

    // The object of slot K, or null while nothing was set or loaded.
    template <class K>
    std::shared_ptr<Util::SlotOf<K>> Get() const {
        return _slots.Get<K>();
    }
    template <class K>
    void Set(std::shared_ptr<Util::SlotOf<K>> value) {
        _slots.Set<K>(std::move(value));
    }
    // The object of slot K, made empty first when the slot has none (lists and caches).
    template <class K>
    Util::SlotOf<K>& Edit() {
        return _slots.Edit<K>();
    }

    // A slot filled from the authored content by LoadAuthored, by the row declared beside it. A second
    // registration of a type is refused with an error naming it.
    template <class K>
        requires HasHolderAssetRow<K>
    static bool RegisterAuthored() {
        bool (*load)(ConfigAssetHolder&, std::string_view) = [](ConfigAssetHolder& holder, std::string_view folder) {
            if constexpr (requires { HolderAssetRow<K>::Load(holder, folder); }) {
                return HolderAssetRow<K>::Load(holder, folder);
            } else {
                auto result = Platform::AssetLoader::Load<Util::SlotOf<K>>(folder, HolderAssetRow<K>::Name);
                if (!result) {
                    Platform::Debug::LogError(result.Error);
                    return false;
                }
                holder.Set<K>(std::move(result.Asset));
                return true;
            }
        };
        return AddAuthored(std::type_index(typeid(K)), Util::TypeNameOf<K>(), HolderAssetRow<K>::Name,
                           HolderAssetRow<K>::Required, load);
    }

    // Run each time a scene has loaded (assets that cache references into a scene drop them).
    static void RegisterSceneLoadedAction(void (*action)());

    // Forgets every registration (tests that build a holder of their own).
    static void ForgetRegistrations();

    // Fills the registered slots from "<folder>/<row name>.json" of the content folder, in registration
    // order. A required file must be there; others are read when their file exists. Errors are logged.
    bool LoadAuthored(std::string_view folder = "holder");

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct AuthoredRow {
        std::type_index Key;
        std::string TypeName;
        std::string Name;
        bool Required;
        bool (*Load)(ConfigAssetHolder&, std::string_view folder);
    };

    static bool AddAuthored(std::type_index key, std::string_view typeName, std::string_view name, bool required,
                            bool (*load)(ConfigAssetHolder&, std::string_view)) {
        return _authored.Add(AuthoredRow{key, std::string(typeName), std::string(name), required, load});
    }
    void OnSceneLoaded();

    static inline Util::TypeRegistry<AuthoredRow> _authored{"ConfigAssetHolder"};
    static inline std::vector<void (*)()> _sceneLoadedActions;

    Util::TypeSlots _slots;
    int _sceneLoadedSubscription = 0;
    bool _standsAside = false;
};

}  // namespace Corvane::Utils
