#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace DevServer {

// What the content says of one level: its double-loot price and its conditions' rewards.
struct LevelRewards {
    std::int32_t DoubleLootPrice = 0;
    struct Condition {
        std::int32_t Id = 0;
        bool IsOptional = false;
        std::int32_t SoftCurrency = 0;
        std::int32_t HardCurrency = 0;
        std::int32_t Xp = 0;
    };
    std::vector<Condition> Conditions;
};

// The levels of the content folder, read once per folder. Requests are served on several threads,
// and the condition reader is the client's own, made for one: one lock covers reading and lookup.
class ContentLevels {
public:
    static std::optional<LevelRewards> Find(const std::string& contentDir, std::int32_t levelId);

private:
    static std::map<std::int32_t, LevelRewards> Read(const std::string& contentDir);

    static inline std::mutex mutex_;
    static inline std::map<std::string, std::map<std::int32_t, LevelRewards>> byFolder_;
};

}  // namespace DevServer
