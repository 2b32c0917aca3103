#pragma once

namespace Corvane::Gameplay::Unit::Skills {

// A passive skill of a boss or minion: it listens to its unit's events while registered.
class IPassiveSkill {
public:
    virtual ~IPassiveSkill() = default;
    virtual bool Setup() = 0;
    virtual void Release() = 0;
    virtual void Register() = 0;
    virtual void Unregister() = 0;
};

}  // namespace Corvane::Gameplay::Unit::Skills
