// The 3D sample's frame on the GPU driver, through the loader and the driver library built
// beside the test, on the first Vulkan device (lavapipe without a GPU): the shader's SPIR-V
// draws what the ray cast expects, as its native build does on the software device.
#include "SceneRayCast.hpp"

#include "Korvel.Graphics.Driver.Orix/OrixGraphicsDriver.hpp"

#include "Korvel.Graphics.Driver.Interface/Texture.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <vector>

namespace Render3DSample {
namespace {

class DriverEnvironment : public ::testing::Environment {
public:
    void SetUp() override { setenv("ORIX_DRIVER_PATH", ORIX_DRIVER_LIBRARY, 1); }
};

const auto* const environment = ::testing::AddGlobalTestEnvironment(new DriverEnvironment);

TEST(Sample3DSceneOnVulkanTest, TheFrameShowsWhatTheRayCastExpects)
{
    Core::SharedPointer<Driver::RenderingDevice> device =
        Korvel::Graphics::Driver::Orix::orixGraphicsDriver().getMainDevice();
    ASSERT_TRUE(device) << "no Vulkan device through the driver library";
    std::unique_ptr<Sample3DScene> scene = Sample3DScene::create(device, *device->createTextureImageFactory(), true);
    ASSERT_TRUE(scene);
    for (const auto& [pitch, yaw] : {std::pair{0.0f, 0.0f}, std::pair{-0.5f, 0.6f}}) {
        SampleCamera camera;
        camera.angles = {pitch, yaw, 0.0f};
        camera.update();
        scene->render(camera.viewMatrix);
        std::vector<std::array<std::uint8_t, 4>> pixels(std::size_t(sceneWidth) * sceneHeight);
        scene->colorTexture()->readTextureData(0, 0, sceneWidth * 4, sceneWidth * sceneHeight * 4, pixels.data());
        int compared = 0;
        int differing = 0;
        for (int y = 0; y < int(sceneHeight); y += 2)
            for (int x = 0; x < int(sceneWidth); x += 2) {
                const auto expected = Testing::expectedPixel(camera, x, y);
                if (!expected)
                    continue;
                const int grey = expected->sky ? Testing::srgbByte(0.25f) : expected->grey;
                const auto& p = pixels[std::size_t(y) * sceneWidth + std::size_t(x)];
                ++compared;
                differing += std::abs(p[0] - grey) > 3 || std::abs(p[1] - grey) > 3 || std::abs(p[2] - grey) > 3;
            }
        EXPECT_GT(compared, 50000);
        EXPECT_EQ(differing, 0) << "pitch " << pitch << ", yaw " << yaw;
    }
}

} // namespace
} // namespace Render3DSample
