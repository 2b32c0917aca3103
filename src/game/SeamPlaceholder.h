#pragma once

#include <string>
#include <string_view>

namespace Corvane::Game {

// What every placeholder of a seam shares: the seam's name and the subsystem that will replace it,
// and the one line it logs the first time the seam is asked anything ("<seam> is a placeholder until
// the <subsystem> subsystem is built: it answers its default"), so a run shows which answers were
// not real without repeating it every frame.
class SeamPlaceholder {
public:
    SeamPlaceholder(std::string_view seam, std::string_view subsystem) : _seam(seam), _subsystem(subsystem) {}

    const std::string& Seam() const { return _seam; }
    const std::string& Subsystem() const { return _subsystem; }
    bool HasLogged() const { return _logged; }
    // A new install logs again on its first question.
    void Rearm() { _logged = false; }

protected:
    ~SeamPlaceholder() = default;
    void Asked() const;

private:
    std::string _seam;
    std::string _subsystem;
    mutable bool _logged = false;
};

}  // namespace Corvane::Game
