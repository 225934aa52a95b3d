/*
 * Builds models from short texts and checks the meshes, the error messages and the materials of a
 * renderer. Shapes are judged by the volume their triangles enclose, which shows holes, wrong
 * sizes and faces turned inward in one number. Bad models go through both loading and checking,
 * since either may refuse them.
 */
#include "engine/render/Model.h"

#include <numbers>

#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "tests/support/RunTest.h"

namespace Testing {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class ModelTest : public RunTest {
protected:
    // Wraps the parts in a model that exists only as text. The result holds one mesh for each slot
    // up to the highest in use.
    static std::vector<Mesh> Meshes(const std::string& parts) {
        return MeshesOf(Run::Get<Assets>().AssetFromText("{type: Model, parts: [" + parts + "]}").As<Model>()->Parts());
    }

    /// Only right for a closed surface, and negative for one that is inside out.
    static float Volume(const Mesh& mesh, const std::vector<std::uint32_t>& indices) {
        const auto at = [&](std::size_t i) { return mesh.vertices.at(indices[i]).position; };
        float volume = 0;
        // Each triangle and the origin span a tetrahedron with a signed volume. Over a closed
        // surface the parts outside the shape cancel out.
        for (std::size_t i = 0; i < indices.size(); i += 3) volume += Dot(at(i), glm::cross(at(i + 1), at(i + 2))) / 6;
        return volume;
    }
};

TEST_F(ModelTest, EveryShapeIsClosedFacesOutwardAndHasItsSize) {
    constexpr float Pi = std::numbers::pi_v<float>;
    // The expected volumes follow from geometry. The rounded box is a core of 1, six slabs of 0.5,
    // twelve quarter cylinders that make three whole ones, and eight corners that make one sphere
    // of radius 0.5. The tapered box is (1 + 0.5 + 0.25) / 3 = 7/12, which bending does not
    // change.
    const std::pair<std::string, float> cases[] = {
        {"shape: Sphere, size: [2, 4, 2]", 8 * Pi / 3},
        {"shape: Box, size: [1, 2, 3]", 6},
        {"shape: Box, size: 2, round: 0.5", 1 + 3 + 3 * Pi / 4 + Pi / 6},
        {"shape: Box, taper: 0.5, bend: [1, 0]", 7.0f / 12},
        {"shape: Capsule, size: [2, 4, 2]", 10 * Pi / 3},
        {"shape: Cylinder, size: 2, mirrorX: true", 4 * Pi},
        {"shape: Cone, size: [2, 3, 2], repeat: {count: 3, offset: [3, 0, 0], turn: [0, 0, 20]}", 3 * Pi},
        {"shape: Torus, size: [3, 1, 3]", Pi * Pi / 2},
        {"shape: Lathe, points: [[1, 2], [1, 0]]", 2 * Pi},
        {"shape: Extrude, points: [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]]", 3},
    };
    for (const auto& [part, volume] : cases) {
        SCOPED_TRACE(part);
        // Away from the origin, where a hole would change the sum.
        const Mesh mesh = Meshes("{position: [5, 6, 7], detail: 2, " + part + "}").at(0);
        EXPECT_NEAR(Volume(mesh, mesh.surface), volume, volume * 0.03f);
        // The hull faces inward, so the same sum comes out negative. The 3 percent allows for
        // curves made of flat faces.
        EXPECT_NEAR(Volume(mesh, mesh.hull), -volume, volume * 0.03f);
    }
}

TEST_F(ModelTest, AGroupsFinishReachesThePartsThatHaveNoneOfTheirOwn) {
    const auto meshes = Meshes(R"({slot: 1, color: "#ff0000", outline: false, parts: [
        {shape: Box}, {model: {parts: [{shape: Box, slot: 2, outline: true}]}}]})");
    // Slot 2 is the highest, so there are three meshes, and the first is empty because no part
    // uses slot 0. The inner box keeps its own slot and outline but takes the group's red, even
    // through the nested model.
    ASSERT_EQ(meshes.size(), 3u);
    EXPECT_TRUE(meshes[0].surface.empty());
    EXPECT_TRUE(meshes[1].hull.empty());
    EXPECT_FALSE(meshes[2].hull.empty());
    EXPECT_EQ(meshes[2].vertices.at(0).color, Vec4(1, 0, 0, 1));
}

TEST_F(ModelTest, WhatCannotBeMeshedIsRefusedAtItsLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"{color: gold}", ":3: a part needs a shape"},
        {"{shape: Lathe}", ":3: a Lathe needs two points"},
        {"{shape: Box, size: [1, 0, 1]}", ":3: a part's size"},
        {"{shape: Box, slot: -1}", ":3: a slot must be"},
        {"{model: models/bad}", ":1: this model holds itself"},
        {"{shape: Quad, tiles: 100, repeat: {count: 100}}", ":1: a model may have at most"},
    };
    for (const auto& [part, message] : cases) {
        // Every case adds a file under the same name, so each one needs a fresh run.
        Restart();
        // The part lands on the third line of the text, hence ":3" for faults in a part and ":1"
        // for those of the whole model.
        Run::Get<Assets>().Files().AddText("models/bad", "type: Model\nparts:\n  - " + part);
        const auto load = [] {
            const Ref<Model> model = Run::Get<Assets>().Load<Model>("models/bad");
            model->Check(Checker(DataFiles::OriginOf("models/bad")));
        };
        EXPECT_THAT(load, ThrowsMessage<DataError>(HasSubstr("models/bad.yaml" + message)));
    }
}

TEST_F(ModelTest, ARenderersOwnMaterialIsCopiedOnceAndFreedWhenReplaced) {
    const auto renderer =
        Spawn("{name: A, components: [MeshRenderer: {model: {parts: [{shape: Box, slot: 1}]}}]}")->Find<MeshRenderer>();
    ASSERT_EQ(renderer->Materials().size(), 2u);
    const Ref<Material> shared = renderer->Materials()[1];
    const Ref<Material> own = renderer->OwnMaterial(1);
    EXPECT_NE(own, shared);
    EXPECT_EQ(renderer->OwnMaterial(1), own);

    // Its own material now sits in slot 0 instead of 1 and must survive the change, because it is
    // still in use.
    renderer->SetMaterials({own, shared});
    EXPECT_TRUE(own);
    renderer->SetMaterials({shared, shared});
    // No slot holds the copy any more, so it is freed and the reference tests false.
    EXPECT_FALSE(own);
}

}  // namespace
}  // namespace Testing
