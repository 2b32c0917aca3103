/*
 * Fills a mesh's colours and normals and copies whole meshes, counting colour uploads and normal
 * rebuilds per mesh.
 */
#include "platform/render/Mesh.h"

#include <cstddef>

namespace Platform {

void Mesh::SetColors32(const std::vector<Color32>& colors) {
    colors_ = colors;
    ++colorUploads_;
}

void Mesh::RecalculateNormals() {
    normals_.assign(vertices.size(), Vector3());
    const std::size_t n = vertices.size();
    // Testing i + 2 leaves out an incomplete last triple: with 7 indices only i = 0 and i = 3 run.
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const int a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
        if (a < 0 || b < 0 || c < 0 || static_cast<std::size_t>(a) >= n || static_cast<std::size_t>(b) >= n ||
            static_cast<std::size_t>(c) >= n) {
            continue;  // a broken index is skipped, never read
        }
        // The cross product stays unnormalised here: its length is twice the triangle's area,
        // which is what gives larger faces more weight in the sums.
        const Vector3 face = Vector3::Cross(vertices[static_cast<std::size_t>(b)] - vertices[static_cast<std::size_t>(a)],
                                            vertices[static_cast<std::size_t>(c)] - vertices[static_cast<std::size_t>(a)]);
        normals_[static_cast<std::size_t>(a)] += face;
        normals_[static_cast<std::size_t>(b)] += face;
        normals_[static_cast<std::size_t>(c)] += face;
    }
    for (auto& v : normals_) v = v.normalized();
    ++normalRecalculations_;
}

std::shared_ptr<Mesh> Mesh::MakeInstance() const {
    auto copy = std::make_shared<Mesh>(*this);
    copy->name = name + " Instance";
    // The counters came along with the copy, so they restart to count only the instance's own
    // work.
    copy->colorUploads_ = 0;
    copy->normalRecalculations_ = 0;
    return copy;
}

}  // namespace Platform
