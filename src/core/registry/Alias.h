#pragma once

#include "core/registry/ManagerRef.h"
#include "core/registry/TypeRegistry.h"
#include "core/registry/TypeSlots.h"
#include "platform/assets/AssetBundle.h"
#include "platform/assets/Resources.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/ObjectRef.h"
#include "platform/log/LogSink.h"

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace Corvane::Utils {
class ConfigAssetHolder;
}

namespace Corvane::Util {

// The five configuration bundles the asset manager holds open.
enum class ConfigBundle { Essential, Misc, Multiplayer, DynamicShop, Localization };

// The loading stages a configuration asset belongs to (a set of these flags). Stage A, "all", is the
// essential stage, then the rest, then the player-against-player stage.
enum AliasStage : unsigned { Essentials = 1u, Rest = 2u, Multiplayer = 4u };

// Which asset name and bundle a configuration asset type loads from, and in which stages; declared
// beside the asset type, in its own folder:
//   template <> struct ConfigAssetRow<MyAsset> {
//       static constexpr std::string_view Name = "MyAsset";
//       static constexpr ConfigBundle Bundle = ConfigBundle::Misc;
//       static constexpr unsigned Stages = AliasStage::Rest;
//       static void Cache();  // optional: what to keep of it (by default the asset in slot MyAsset)
//   };
template <class T>
struct ConfigAssetRow;

template <class T>
concept HasConfigAssetRow = requires {
    { ConfigAssetRow<T>::Name } -> std::convertible_to<std::string_view>;
    { ConfigAssetRow<T>::Bundle } -> std::convertible_to<ConfigBundle>;
    { ConfigAssetRow<T>::Stages } -> std::convertible_to<unsigned>;
};

// The registry through which the game reaches its configuration assets and its long-lived
// managers. It is filled in stages at start-up and on demand, and keeps what it holds for the run.
// It knows no asset or manager type: each lives in a slot keyed by its type, and the composition
// root (src/game/) registers every entry once, before the first stage.
class Alias {
public:
    using BundleSource = Platform::AssetBundle* (*)(ConfigBundle bundle);

    // The object of slot K: an asset type, or a key struct naming a table made from one. Null until
    // its stage (or Cache<K>) filled it.
    template <class K>
    static std::shared_ptr<SlotOf<K>> Get() {
        return Slots().Get<K>();
    }
    template <class K>
    static void Set(std::shared_ptr<SlotOf<K>> value) {
        Slots().Set<K>(std::move(value));
    }

    // The weak handle of a manager interface (filled at stage S).
    template <class I>
    static ManagerRef<I>& Manager() {
        static ManagerRef<I> manager;
        return manager;
    }

    static inline Platform::ObjectRef<Utils::ConfigAssetHolder> Holder;

    // ---- registration (the composition root, once per run). A second registration of a type is
    // refused with an error naming it.

    // A configuration asset, by the row declared beside it.
    template <class T>
        requires HasConfigAssetRow<T>
    static bool Register() {
        void (*cache)() = [] {
            if constexpr (requires { ConfigAssetRow<T>::Cache(); }) {
                ConfigAssetRow<T>::Cache();
            } else {
                Set<T>(LoadConfigAsset<T>(true));
            }
        };
        return AddEntry(std::type_index(typeid(T)), TypeNameOf<T>(), ConfigAssetRow<T>::Stages, false, cache);
    }

    // A manager found in the loaded scenes at stage S, held weakly. With a component class C, a
    // manager the scenes lack is made as the singleton services are: a C on a new object named
    // "(singleton) " and C's full name, so the entry is never empty after the stage. Without one the
    // entry stays empty until such a component exists (managers made later, at the player's load).
    template <class I, class C = void>
        requires(std::is_void_v<C> || (std::is_base_of_v<Platform::Component, C> && std::is_base_of_v<I, C>))
    static bool RegisterManager() {
        void (*cache)() = [] {
            I* found = Platform::Object::FindObjectOfType<I>();
            if constexpr (!std::is_void_v<C>) {
                if (found == nullptr) found = Platform::GameObject::Create(SingletonName(typeid(C)))->AddComponent<C>();
            }
            Manager<I>().SetFromInterface(found);
        };
        void (*reset)() = [] { Manager<I>().Reset(); };
        if (!AddEntry(std::type_index(typeid(I)), TypeNameOf<I>(), 0u, true, cache)) return false;
        _managerResets.push_back(reset);
        return true;
    }

    // An entry filled only on demand, through Cache<K>(), by the given function.
    template <class K>
    static bool RegisterEntry(void (*cache)()) {
        return AddEntry(std::type_index(typeid(K)), TypeNameOf<K>(), 0u, false, cache);
    }

    // A built-in resource, loaded from "Resources/<path>" on its first read through Resource<K>().
    template <class K>
    static bool RegisterResource(std::string_view path) {
        void (*cache)() = [] {
            auto result = Platform::Resources::Load<SlotOf<K>>(ResourcePath(std::type_index(typeid(K))));
            if (!result) {
                Platform::Debug::LogError(result.Error);
                return;
            }
            Set<K>(std::move(result.Asset));
        };
        if (!AddEntry(std::type_index(typeid(K)), TypeNameOf<K>(), 0u, false, cache)) return false;
        _resourcePaths.emplace_back(std::type_index(typeid(K)), std::string(path));
        return true;
    }

    // Where the configuration bundles come from (the asset bundle manager's).
    static void SetBundleSource(BundleSource source) { _bundleSource = source; }

    template <class K>
    static bool IsRegistered() {
        return FindEntry(std::type_index(typeid(K))) != nullptr;
    }

    // Forgets every registration (tests that build a registry of their own).
    static void ForgetRegistrations();

    // ---- stages

    // Stage S: the holder and the registered managers.
    static void InitCacheWithEssentialsSingletons();
    // Stage E: the essential assets.
    static void InitEssentialsConfigAssetCache();
    static void InitEssentialsAssetCache() { InitEssentialsConfigAssetCache(); }
    // Stage A: stage E, the remaining assets, then stage M.
    static void InitCacheAllConfigAssets();
    static void InitCacheAllAssets() { InitCacheAllConfigAssets(); }
    // Stage M: the player-against-player assets.
    static void InitMultiplayerCacheWithEssentialsConfigAssets();

    // Fills the entry that belongs to T (loading again when called again); a type without an entry
    // changes nothing.
    template <class T>
    static void Cache() {
        if constexpr (std::is_same_v<T, Utils::ConfigAssetHolder>) {
            CacheHolder();
        } else if (const Entry* entry = FindEntry(std::type_index(typeid(T)))) {
            entry->Cache();
        }
    }

    // The built-in resource of slot K, loaded on first read; null (logged) when it cannot be read.
    template <class K>
    static std::shared_ptr<SlotOf<K>> Resource() {
        if (auto loaded = Get<K>()) return loaded;
        Cache<K>();
        return Get<K>();
    }

    // The configuration asset of type T from its bundle; nothing when `useAssetBundle` is false, when
    // T has no row, or when the bundle lacks it (then "Can't load asset {0}" is logged as an error).
    template <class T>
    static std::shared_ptr<T> LoadConfigAsset(bool useAssetBundle);

    // Empties every entry. The game never does; tests and the end of a run do.
    static void Release();

    static Platform::AssetBundle* BundleFor(ConfigBundle bundle);
    static void ReportMissingAsset(std::string_view assetName, std::string_view reason);

private:
    struct Entry {
        std::type_index Key;
        std::string TypeName;
        unsigned Stages;
        bool Manager;
        void (*Cache)();
    };

    static void CacheHolder();
    static std::string SingletonName(const std::type_info& type);
    static bool AddEntry(std::type_index key, std::string_view typeName, unsigned stages, bool manager,
                         void (*cache)()) {
        return _entries.Add(Entry{key, std::string(typeName), stages, manager, cache});
    }
    static const Entry* FindEntry(std::type_index key) { return _entries.Find(key); }
    static void RunStage(unsigned stage);
    static std::string ResourcePath(std::type_index key);
    static TypeSlots& Slots();

    static inline TypeRegistry<Entry> _entries{"Alias"};
    static inline std::vector<void (*)()> _managerResets;
    static inline std::vector<std::pair<std::type_index, std::string>> _resourcePaths;
    static inline BundleSource _bundleSource = nullptr;
};

template <class T>
std::shared_ptr<T> Alias::LoadConfigAsset(bool useAssetBundle) {
    if constexpr (!HasConfigAssetRow<T>) {
        return nullptr;
    } else {
        if (!useAssetBundle) return nullptr;
        const std::string_view name = ConfigAssetRow<T>::Name;
        Platform::AssetBundle* bundle = BundleFor(ConfigAssetRow<T>::Bundle);
        if (bundle == nullptr) {
            ReportMissingAsset(name, "its bundle is not open");
            return nullptr;
        }
        auto result = bundle->template LoadAsset<T>(name);
        if (!result) {
            ReportMissingAsset(name, result.Error);
            return nullptr;
        }
        return result.Asset;
    }
}

}  // namespace Corvane::Util
