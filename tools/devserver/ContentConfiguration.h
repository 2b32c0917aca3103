#pragma once

#include <algorithm>
#include <exception>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "items/config/PlayerAndBossConfigurationAsset.h"

namespace DevServer {

// The content folder's configurations, read as the game reads them, so that this server
// charges, bounds and hands out what the client expects. A file that is missing or does not read
// gives none, and the caller applies no rule of it.
class ContentConfiguration {
public:
    // The asset at a path below the content folder, e.g. "bundles/multiplayer/scriptableobjects/misc/X.json".
    template <class T>
    static std::optional<T> Read(const std::string& contentDir, const std::filesystem::path& relative) {
        std::ifstream file(std::filesystem::path(contentDir) / relative);
        if (!file) return std::nullopt;
        try {
            return nlohmann::json::parse(file).get<T>();
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }

    template <class T>
    static std::optional<T> ReadEssential(const std::string& contentDir, const char* name) {
        return Read<T>(contentDir, std::filesystem::path("bundles") / "scriptableobjects" / "essential" / (std::string(name) + ".json"));
    }

    // The gold each piece of the item catalogue sells for (its "SellingValue"), by id: read once per
    // request, however many pieces it sells. A piece the catalogue does not name sells for 0.
    class SellingValues {
    public:
        explicit SellingValues(const std::string& contentDir) {
            const auto catalogue = ReadEssential<nlohmann::json>(contentDir, "ItemCollection");
            if (!catalogue || !catalogue->is_object()) return;
            for (const char* list : {"EquipmentList", "ItemList"}) {
                const auto found = catalogue->find(list);
                if (found == catalogue->end() || !found->is_array()) continue;
                for (const auto& item : *found) {
                    if (!item.is_object()) continue;
                    const auto id = item.find("Id");
                    const auto value = item.find("SellingValue");
                    if (id == item.end() || !id->is_number_integer()) continue;
                    byId_.emplace(id->get<int>(), value != item.end() && value->is_number_integer() ? std::max(value->get<int>(), 0) : 0);
                }
            }
        }
        int Of(int itemId) const {
            const auto found = byId_.find(itemId);
            return found == byId_.end() ? 0 : found->second;
        }

    private:
        std::map<int, int> byId_;
    };

    // A piece of the equipment catalogue as a recipe: the fragments the player must hold of it and
    // the mineral slots its alloy fills. None for a piece the catalogue does not name.
    struct Recipe {
        int FragmentsNeeded = 0;
        int MineralSlots = 0;
    };
    static std::optional<Recipe> RecipeOf(const std::string& contentDir, int itemId) {
        const auto catalogue = ReadEssential<nlohmann::json>(contentDir, "ItemCollection");
        if (!catalogue || !catalogue->is_object()) return std::nullopt;
        const auto found = catalogue->find("EquipmentList");
        if (found == catalogue->end() || !found->is_array()) return std::nullopt;
        for (const auto& item : *found) {
            if (!item.is_object() || item.value("Id", -1) != itemId) continue;
            const auto number = [&](const char* key) {
                const auto value = item.find(key);
                return value != item.end() && value->is_number_integer() ? value->get<int>() : 0;
            };
            return Recipe{number("FragmendsNeeded"), number("MineralSlots")};
        }
        return std::nullopt;
    }

    static std::optional<Corvane::Configuration::PlayerAndBossConfigurationAsset> Bosses(const std::string& contentDir) {
        return ReadEssential<Corvane::Configuration::PlayerAndBossConfigurationAsset>(contentDir,
                                                                                      "PlayerAndBossConfiguration");
    }
};

}  // namespace DevServer
