#pragma once

namespace Corvane::Tutorials {

// The first level's component types that scene templates may name: its start
// ("IngameTutorialGameInitialization"), its position triggers ("IngameTutorialGoToPositionTrigger"),
// its intro ("IngameTutorialIntroManager") and its script ("IngameTutorialManager").
class FirstLevelTemplateTypes {
public:
    static void Register();
};

}  // namespace Corvane::Tutorials
