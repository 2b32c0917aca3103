#pragma once

#include <cstdint>

namespace Corvane::Notifications {

// The menus a badge lights, as bits; a badge may light several. None is 1, not 0, and 8192 and
// 524288 stand for no menu.
enum class Menu : std::int32_t {
    None = 1,
    Boss = 2,
    Shop = 4,
    Chests = 8,
    Quests = 16,
    Inventory = 32,
    Recipes = 64,
    Skill = 128,
    Power = 256,
    Craft = 512,
    DailyRewards = 1024,
    Social = 2048,
    Friends = 4096,
    DailyQuests = 16384,
    Achievement = 32768,
    Guild = 65536,
    CreateGuild = 131072,
    FindGuild = 262144,
    MultiplayerInventory = 1048576,
    MultiplayerShop = 2097152,
    MultiplayerLeagueReward = 4194304,
};

constexpr Menu operator|(Menu a, Menu b) { return static_cast<Menu>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b)); }
constexpr Menu operator&(Menu a, Menu b) { return static_cast<Menu>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b)); }
constexpr Menu& operator|=(Menu& a, Menu b) { return a = a | b; }
constexpr std::int32_t Bits(Menu m) { return static_cast<std::int32_t>(m); }
// Whether `lit` holds every bit of `asked`.
constexpr bool Covers(Menu lit, Menu asked) { return (lit & asked) == asked; }

}  // namespace Corvane::Notifications
