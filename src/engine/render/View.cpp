/*
 * Works out the eye, the axes, the pixel size and six frustum planes once from the two matrices,
 * so that a visibility test is only a few dot products.
 */
#include "engine/render/View.h"

namespace Engine {

// With projection[1][1] = 1 and 1000 rows, pixelAngle is 2 / 1000 = 0.002.
View::View(const Mat4& viewMatrix, const Mat4& projection, Vec2Int pictureSize)
    : worldToClip(projection * viewMatrix), pixelAngle(2 / (projection[1][1] * pictureSize.y)) {
    const Mat4 pose = glm::inverse(viewMatrix);
    right = pose[0];
    up = pose[1];
    forward = pose[2];
    eye = pose[3];

    const Mat4 rows = glm::transpose(worldToClip);
    for (int i = 0; i < std::ssize(_planes); ++i) {
        // Index 2 gives rows[3] + rows[1], index 3 rows[3] - rows[1].
        const Vec4 plane = i % 2 == 0 ? rows[3] + rows[i / 2] : rows[3] - rows[i / 2];
        _planes[i] = plane / Length(plane);
    }
}

bool View::Sees(const Vec3& center, float radius) const {
    return std::ranges::all_of(_planes, [&](const Vec4& plane) { return Dot(plane, center) + plane.w > -radius; });
}

}  // namespace Engine
