#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Color32.h"
#include "platform/math/Vector3.h"

namespace Platform {

// Mesh data as the game touches it: vertices, per-vertex colours and normals, and triangles. Every
// colour assignment counts as one upload, so tests and benchmarks can see needless ones.
class Mesh {
public:
    std::string name;
    std::vector<Vector3> vertices;
    std::vector<int> triangles;  // three vertex indices each

    int VertexCount() const { return static_cast<int>(vertices.size()); }

    const std::vector<Color32>& Colors32() const { return colors_; }
    void SetColors32(const std::vector<Color32>& colors);
    // Room for that many colours, so that their first upload takes none from the heap.
    void ReserveColors32(std::size_t count) { colors_.reserve(count); }
    int ColorUploads() const { return colorUploads_; }

    const std::vector<Vector3>& Normals() const { return normals_; }
    // Area-weighted vertex normals from the triangles; vertices of no triangle get zero.
    void RecalculateNormals();
    int NormalRecalculations() const { return normalRecalculations_; }

    std::shared_ptr<Mesh> MakeInstance() const;

private:
    std::vector<Color32> colors_;
    std::vector<Vector3> normals_;
    int colorUploads_ = 0;
    int normalRecalculations_ = 0;
};

}  // namespace Platform
