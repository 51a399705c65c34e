#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"

#include <cstring>

namespace zorbel {

void SceneObject::SetLocalPosition(Vec3 position) {
    localPosition = position;
    InvalidateMatrix();
    if (rect)
        rect->FollowLocalPosition();
}

void SceneObject::SetLocalRotation(Quat rotation) {
    localRotation = rotation;
    InvalidateMatrix();
}

void SceneObject::SetLocalScale(Vec3 scale) {
    localScale = scale;
    InvalidateMatrix();
}

void SceneObject::SetPosition(Vec3 position) {
    SetLocalPosition(parent ? parent->WorldToLocal(position) : position);
}

Quat SceneObject::Rotation() const {
    return parent ? parent->Rotation() * localRotation : localRotation;
}

void SceneObject::SetRotation(Quat rotation) {
    SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * rotation : rotation);
}

Vec3 SceneObject::WorldScale() const {
    return parent ? parent->WorldScale() * localScale : localScale;
}

namespace {

/// `parent * local` for placements, whose bottom rows are (0, 0, 0, 1): the same values at half the work, which
/// counts with thousands of moving objects.
Mat4 Affine(const Mat4& parent, const Mat4& local) {
    Mat4 product;
    for (int column = 0; column < 3; ++column)
        product[column] = parent[0] * local[column].x + parent[1] * local[column].y + parent[2] * local[column].z;
    product[3] = parent[0] * local[3].x + parent[1] * local[3].y + parent[2] * local[3].z + parent[3];
    return product;
}

} // namespace

// A stale matrix always has stale ones below it, so the walk may stop there.
void SceneObject::InvalidateMatrix() {
    if (!std::exchange(matrixStale, true))
        for (SceneObject* child : children)
            child->InvalidateMatrix();
}

const Mat4& SceneObject::WorldMatrix() const {
    if (std::exchange(matrixStale, false)) {
        // Most objects are not turned, and the matrix of a quaternion is some forty operations: that of no rotation,
        // to the bit, is made once.
        static const Quat UNTURNED = NoRotation();
        static const Mat4 UNTURNED_MATRIX = glm::mat4_cast(UNTURNED);
        Mat4 local =
            std::memcmp(&localRotation, &UNTURNED, sizeof(Quat)) == 0 ? UNTURNED_MATRIX : glm::mat4_cast(localRotation);
        for (int axis = 0; axis < 3; ++axis)
            local[axis] *= localScale[axis];
        local[3] = Vec4(localPosition, 1);
        worldMatrix = parent ? Affine(parent->WorldMatrix(), local) : local;
    }
    return worldMatrix;
}

Vec3 SceneObject::LocalToWorld(Vec3 point) const {
    return WorldMatrix() * Vec4(point, 1);
}

Vec3 SceneObject::WorldToLocal(Vec3 point) const {
    Vec3 local = (parent ? parent->WorldToLocal(point) : point) - localPosition;
    if (localRotation != NoRotation())
        local = glm::inverse(localRotation) * local;
    for (int axis = 0; axis < 3; ++axis)
        local[axis] = localScale[axis] == 0 ? 0 : local[axis] / localScale[axis];
    return local;
}

} // namespace zorbel
