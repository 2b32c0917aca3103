#pragma once

#include "app/localization/LocalizationManager.h"
#include "app/localization/LocalizationManagerType.h"
#include "core/registry/Alias.h"
#include "core/util/TextTable.h"

#include <memory>
#include <string>
#include <string_view>

namespace Corvane::Localization {

// The owner of the current language's text table and its lookups. The table is loaded by the
// start-up; until then every lookup reads as the empty text.
class LocalizationUtil {
public:
    static inline std::shared_ptr<LocalizationManager> Main;

    static LocalizationManager* GetManagerByType(LocalizationManagerType type) {
        switch (type) {
            case LocalizationManagerType::Main:
            case LocalizationManagerType::Shop: return Main.get();
        }
        return nullptr;
    }

    // "GenericDefault" reads as "GenericDefaultText"; a key the table lacks gives that default text.
    static std::string GetLocalizedText(std::string_view key,
                                        LocalizationManagerType type = LocalizationManagerType::Main) {
        const LocalizationManager* table = GetManagerByType(type);
        if (table == nullptr) return {};
        std::string wanted = key == "GenericDefault" ? std::string("GenericDefaultText") : std::string(key);
        if (auto it = table->Data.find(wanted); it != table->Data.end()) return it->second;
        if (auto it = table->Data.find("GenericDefaultText"); it != table->Data.end()) return it->second;
        return {};
    }

    // The registry's text table entry: the main table as it is now.
    static void CacheMainTable() { Util::Alias::Set<Util::TextTable>(Main); }

    // The text of a key in the main table; what the core's text lookup reads.
    static std::string MainText(std::string_view key) { return GetLocalizedText(key, LocalizationManagerType::Main); }
};

}  // namespace Corvane::Localization
