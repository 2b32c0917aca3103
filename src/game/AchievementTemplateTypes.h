#pragma once

namespace Corvane::Game {

// The template types of the achievements screen: its panel and its row.
class AchievementTemplateTypes {
public:
    static void Register();
};

}  // namespace Corvane::Game
