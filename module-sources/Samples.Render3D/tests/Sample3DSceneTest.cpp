// The 3D sample's frame drawn off screen by the software device, pixel by pixel against what a
// ray from the camera meets; and the two meshes.
#include "Render3DSample.hpp"
#include "SceneRayCast.hpp"

#include "Korvel.Graphics.Driver.SoftRenderer/SoftRenderingDevice.hpp"

#include "Korvel.Graphics.Driver.Interface/Texture.hpp"

#include "Korvel.Core/ObjectFactory.hpp"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace Render3DSample {
namespace {

using Testing::expectedPixel;

// Pixels of the target as the device stores them: blue, green, red, alpha.
std::vector<std::array<std::uint8_t, 4>> targetPixels(Sample3DScene& scene)
{
    // One four-byte entry per pixel in row order, without padding, so pixel (x, y) sits at y *
    // sceneWidth + x.
    std::vector<std::array<std::uint8_t, 4>> pixels(std::size_t(sceneWidth) * sceneHeight);
    scene.colorTexture()->readTextureData(0, 0, sceneWidth * 4, sceneWidth * sceneHeight * 4, pixels.data());
    return pixels;
}

// Every pixel whose value the ray cast knows, with the count of those that differ by more than
// the tolerance and the count compared.
struct Comparison {
    // Pixels for which the ray cast gave a value; pixels it declined are in none of the counts.
    int compared = 0;
    int sky = 0;
    int differing = 0;
    // Position, red, green, blue, alpha and the expected grey of the first mismatch in row order;
    // empty when nothing differs.
    std::string firstDifference;
};

// Looks at every second pixel in both directions, a quarter of the frame. The scene must have been
// rendered last with this camera's view matrix, since the ray cast works from the camera and the
// pixels from that frame.
Comparison compareWithRayCast(Sample3DScene& scene, const SampleCamera& camera, int tolerance)
{
    const auto pixels = targetPixels(scene);
    Comparison result;
    // Linear 0.25 encodes to about 0.537 in sRGB, which is byte 137. The ray cast leaves grey at 0
    // for the sky, so the value has to come from here.
    const int skyGrey = Testing::srgbByte(0.25f);
    for (int y = 0; y < int(sceneHeight); y += 2)
        for (int x = 0; x < int(sceneWidth); x += 2) {
            const std::optional<Testing::ExpectedPixel> expected = expectedPixel(camera, x, y);
            if (!expected)
                continue;
            const auto& p = pixels[std::size_t(y) * sceneWidth + std::size_t(x)];
            const int grey = expected->sky ? skyGrey : expected->grey;
            ++result.compared;
            result.sky += expected->sky;
            // Alpha is stored linearly, so the sky's 0.25 becomes 64 and not 137, and surfaces are
            // opaque at 255. It gets its own tolerance of 1. The colours are grey, so the
            // blue-first order does not matter here.
            const bool differs = std::abs(p[0] - grey) > tolerance || std::abs(p[1] - grey) > tolerance ||
                                 std::abs(p[2] - grey) > tolerance || std::abs(p[3] - (expected->sky ? 64 : 255)) > 1;
            // The increment runs for each differing pixel, but the old count is 0 only once, so
            // the text is built for the first one alone.
            if (differs && result.differing++ == 0)
                result.firstDifference = "(" + std::to_string(x) + ", " + std::to_string(y) +
                                         "): " + std::to_string(p[2]) + " " + std::to_string(p[1]) + " " +
                                         std::to_string(p[0]) + " " + std::to_string(p[3]) + " for " +
                                         std::to_string(grey);
        }
    return result;
}

class Sample3DSceneTest : public testing::Test {
protected:
    // Runs before each test, so no frame or device state carries over. When the assertion fails,
    // the test body does not run and cannot dereference a null scene.
    void SetUp() override
    {
        device = Core::makeSharedObject<Driver::SoftRenderer::SoftRenderingDevice>();
        scene = Sample3DScene::create(device, *device->createTextureImageFactory());
        ASSERT_TRUE(scene);
    }

    // Declared before the scene: members are destroyed in reverse order, so the scene goes before
    // the fixture drops its device.
    Core::SharedPointer<Driver::RenderingDevice> device;
    std::unique_ptr<Sample3DScene> scene;
};

TEST_F(Sample3DSceneTest, TheFirstFrameShowsTheCubeOnTheFloorUnderTheSky)
{
    SampleCamera camera;
    camera.update();
    scene->render(camera.viewMatrix);
    const Comparison result = compareWithRayCast(*scene, camera, 3);
    // Without a lower bound, a ray cast that answered nothing for any pixel would pass with zero
    // differences.
    EXPECT_GT(result.compared, 50000);
    EXPECT_GT(result.sky, 10000);
    EXPECT_EQ(result.differing, 0) << result.firstDifference;
}

TEST_F(Sample3DSceneTest, TurnedAndMovedTheCameraSeesTheCubeFromAboveAndTheFarFloorGrey)
{
    SampleCamera camera;
    camera.drag(true, false, -60, 50); // yaw left 0.6, pitch down 0.5
    // Pan and wheel move along the orientation of the last update, so the turn has to be applied
    // before them or they would follow the starting axes.
    camera.update();
    camera.drag(false, true, 100, 0); // then 1 unit to the right
    camera.dolly(-20);                // and 2 back
    // The ray cast reads position and orientation while the renderer gets the view matrix;
    // updating after the last move makes both describe the same view.
    camera.update();
    scene->render(camera.viewMatrix);
    const Comparison result = compareWithRayCast(*scene, camera, 3);
    EXPECT_GT(result.compared, 50000);
    EXPECT_EQ(result.differing, 0) << result.firstDifference;

    // Frames are drawn again from scratch: back at the start, the first picture.
    SampleCamera start;
    start.update();
    scene->render(start.viewMatrix);
    EXPECT_EQ(compareWithRayCast(*scene, start, 3).differing, 0);
}

TEST(SampleMeshTest, TheFloorFansOutToInfinityAndTheCubeHasSixFacesOfTwoTriangles)
{
    const SampleMeshBuilder floor = floorMesh();
    // One finite centre with w = 1 and four directions with w = 0, which are points at infinity.
    ASSERT_EQ(floor.vertices().size(), 5u);
    EXPECT_EQ(floor.vertices().at(0).position.w, 1.0f);
    for (std::uint64_t i = 1; i < 5; ++i)
        EXPECT_EQ(floor.vertices().at(i).position.w, 0.0f) << i;
    // Each triangle starts at the centre, and the outer edges close the loop 1, 3, 4, 2, 1, so the
    // fan leaves no gap.
    EXPECT_EQ(std::vector<std::uint32_t>(floor.indices().begin(), floor.indices().end()),
        (std::vector<std::uint32_t>{0, 2, 1, 0, 4, 2, 0, 3, 4, 0, 1, 3}));

    const SampleMeshBuilder cube = cubeMesh();
    // Six faces with four vertices of their own, so that each face keeps a flat normal, and six
    // indices per face.
    ASSERT_EQ(cube.vertices().size(), 24u);
    ASSERT_EQ(cube.indices().size(), 36u);
    // Every triangle winds counter-clockwise seen from outside, where its normal points.
    for (std::uint64_t t = 0; t < 36; t += 3) {
        const VertexIO& a = cube.vertices().at(cube.indices().at(t));
        const VertexIO& b = cube.vertices().at(cube.indices().at(t + 1));
        const VertexIO& c = cube.vertices().at(cube.indices().at(t + 2));
        const Math::Float3 ab{b.position.x - a.position.x, b.position.y - a.position.y, b.position.z - a.position.z};
        const Math::Float3 ac{c.position.x - a.position.x, c.position.y - a.position.y, c.position.z - a.position.z};
        // The cross product of two edges points to the side from which a, b, c run
        // counter-clockwise; a positive dot product means that the normal points there too.
        const Math::Float3 cross{ab.y * ac.z - ab.z * ac.y, ab.z * ac.x - ab.x * ac.z, ab.x * ac.y - ab.y * ac.x};
        EXPECT_GT(dot(cross, a.normal), 0.0f) << "triangle " << t / 3;
        // A face takes six indices and four vertices: the triangles at t = 6 and t = 9 both belong
        // to face 1 and must start at one of the vertices 4 to 7.
        EXPECT_EQ(cube.indices().at(t) / 4, std::uint32_t(t / 6)) << "a face's triangles use its own vertices";
    }
}

TEST(TimingTextTest, ThreeLinesEachEndedByALineBreak)
{
    // The first value is printed as it is, the other two are scaled by 1000: 0.0025 reads 2.5 ms.
    EXPECT_EQ(std::string(timingText(1.5f, 0.0025f, 0.0f).view()),
        "Current time 1.5\r\nRendering 3D time 2.5 ms\r\nRendering time 0.0 ms\r\n");
}

} // namespace
} // namespace Render3DSample
