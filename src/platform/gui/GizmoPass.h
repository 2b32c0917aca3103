#pragma once

#include <functional>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

namespace Platform {

// The headless stand-in of the editor's gizmo drawing: components add their drawing, a pass runs
// every drawing whose component still lives and records the lines and spheres drawn, each in the
// colour set when it was drawn.
class GizmoPass {
public:
    enum class Shape { Line, Sphere };
    struct Drawn {
        Shape What = Shape::Line;
        Vector3 From;
        Vector3 To;
        float Radius = 0.0f;
        Platform::Color Colour;
    };

    // `draw` runs at each pass for as long as `owner` lives.
    static void Add(const Object* owner, std::function<void()> draw);
    // Runs every live drawing once; what they drew replaces the record of the pass before.
    static void Run();

    static void SetColor(const Platform::Color& colour) { _colour = colour; }
    static void DrawLine(const Vector3& from, const Vector3& to);
    static void DrawSphere(const Vector3& centre, float radius);

    static const std::vector<Drawn>& Recorded() { return _drawn; }
    static void Reset();

private:
    struct Drawing {
        int OwnerId = 0;
        std::function<void()> Draw;
    };
    static inline std::vector<Drawing> _drawings;
    static inline std::vector<Drawn> _drawn;
    static inline Platform::Color _colour = Platform::Color::white;
};

}  // namespace Platform
