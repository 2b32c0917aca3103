#pragma once

#include <string>

namespace Platform {

// One entry of an animator's journal: what it was asked, with the name and number involved.
struct AnimatorCall {
    enum class Kind { Play, CrossFade, SetFloat, SetTrigger, SetSpeed, SetFireEvents };
    Kind Op = Kind::Play;
    std::string Name;
    float Value = 0.0f;
};

}  // namespace Platform
