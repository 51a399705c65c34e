#include "support/Harness.h"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

namespace zorbel::test {
namespace {

/// An object without a parent is placed by its quaternion's matrix, its scale and its position, to the bit, whether it
/// is turned or not, and a rotation that only equals none, by a zero's sign, is taken as it is.
TEST(Placement, AnObjectIsPlacedByItsQuaternionsMatrixToTheBit) {
    const struct {
        const char* what;
        Quat rotation;
    } cases[] = {
        {"none", NoRotation()},
        {"none but for a zero's sign", Quat(1, -0.f, 0, 0)},
        {"none, the other way round", Quat(-1, 0, 0, 0)},
        {"turned", glm::angleAxis(0.7f, Vec3(0, 0, 1))},
    };
    for (const auto& [what, rotation] : cases) {
        const auto object = SceneObject::Create("placed");
        object->SetLocalPosition({3.25f, -4.5f, 0.125f});
        object->SetLocalScale(Vec3(1.5f, -2, 0.75f));
        object->SetLocalRotation(rotation);
        Mat4 wanted = glm::mat4_cast(rotation);
        for (int axis = 0; axis < 3; ++axis)
            wanted[axis] *= object->LocalScale()[axis];
        wanted[3] = Vec4(object->LocalPosition(), 1);
        EXPECT_EQ(std::memcmp(&object->WorldMatrix(), &wanted, sizeof(Mat4)), 0) << what;
        DestroyNow(object);
    }
}

/// The frame's walk reads the depth of every object's world matrix and its layer, and its renderer the whole matrix:
/// they lie in two lines of memory wherever the heap, which places objects at sixteen bytes, puts the object.
TEST(Placement, AnObjectsMatrixAndLayerLieInTwoLinesOfMemory) {
    constexpr std::uintptr_t LINE = 64, HEAP_ALIGNMENT = 16;
    const auto object = SceneObject::Create("placed");
    const auto matrix = reinterpret_cast<std::uintptr_t>(&object->WorldMatrix());
    const auto layer = reinterpret_cast<std::uintptr_t>(&object->layer);
    ASSERT_GT(layer, matrix);
    const std::uintptr_t span = layer + sizeof(Layer) - matrix;
    // The latest place in a line that the heap can give the matrix, and the span from there.
    EXPECT_LE(LINE - HEAP_ALIGNMENT + matrix % HEAP_ALIGNMENT + span, 2 * LINE);
    DestroyNow(object);
}

} // namespace
} // namespace zorbel::test
