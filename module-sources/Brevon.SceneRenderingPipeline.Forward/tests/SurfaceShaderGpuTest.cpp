// The surface shaders' SPIR-V run on the Vulkan device agrees with their C++ twins: a quad
// drawn with each vertex variant and fragment shader, lit by a directional, a point and a spot
// light, compared on every pixel with the twins' vertex outputs interpolated and shaded on the
// CPU. The projection keeps w at 1, so that interpolation is linear; no light has a shadow map
// (the twins have no shadow term) and the GPU's textures are white.
#include "VulkanShaderTest.hpp"

#include "Brevon.SceneRenderingPipeline.Forward/CameraStateData.hpp"
#include "Brevon.SceneRenderingPipeline.Forward/ForwardShaderEntryPoints.hpp"
#include "Brevon.SceneRenderingPipeline.Forward/GlobalLightingStateData.hpp"
#include "Brevon.SceneRenderingPipeline.Forward/SkinDeformationState.hpp"
#include "Brevon.SceneRenderingPipeline.Forward/testing/NativeBindingContext.hpp"

#include "Brevon.Runtime.Core/MetallicRoughnessMaterialStateData.hpp"
#include "Brevon.Runtime.Core/ObjectStateData.hpp"
#include "Brevon.Runtime.Core/WaterDeformationState.hpp"

#include <vulkan/vulkan.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace Brevon::Forward {
namespace {

using Math::Float4;
using Testing::bytesOf;

// The draw size, the camera's inverse screen size and the pixel loop all derive from this one
// number, so changing it keeps GPU and twins in step. At 16 a case compares 256 pixels.
constexpr std::uint32_t targetSize = 16;

// Two triangles a little larger than the view, at z = 0 of the object, counter-clockwise on the
// target (whose y runs down): front faces.
constexpr float quad[6][2] = {{-1.2f, -1.2f}, {-1.2f, 1.2f}, {1.2f, 1.2f}, {-1.2f, -1.2f}, {1.2f, 1.2f}, {1.2f, -1.2f}};

// One shader pair with the inputs its vertex variant reads. The flags choose vertex attributes,
// the renderable block and the material image, and must match what the shaders declare. Skin and
// waves share one binding, so at most one of skinned and water may be set.
struct Case {
    ForwardShader vertex;
    ForwardShader fragment;
    bool colors = false;
    bool tangents = false;
    bool skinned = false;
    bool water = false;
    bool sky = false;
};

class SurfaceShaderOnGpu : public Testing::VulkanShaderTest {
protected:
    void SetUp() override
    {
        VulkanShaderTest::SetUp();
        camera.matrix = camera.inverseMatrix = Math::Float4x4::identity();
        // Clip = (x, y, 0.5, 1) of the view position: inside the depth range, w 1.
        camera.projectionMatrix = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 0, 0}, {0, 0, 0.5f, 1}};
        camera.inverseScreenSize = {1.0f / targetSize, 1.0f / targetSize};
        camera.currentTime = 0.7f;
        // The inverse is written out by hand and must be kept in step with the matrix. At z = -2
        // the quad lies one unit behind the two lights placed at z = -1.
        object.matrix = Math::Float4x4::translation({0, 0, -2});
        object.inverseMatrix = Math::Float4x4::translation({0, 0, 2});
        object.color = {1.0f, 0.9f, 0.8f, 1.0f};
        material.emission = {0.05f, 0.02f, 0.0f, 0.0f};
        material.albedo = {0.8f, 0.7f, 0.6f, 1.0f};
        material.metallicFactor = 0.3f;
        material.roughnessFactor = 0.6f;

        // Zeroing sets numberOfLights to 0, from which addLight counts, so this has to come before
        // the first light is added.
        std::memset(static_cast<void*>(lighting.get()), 0, sizeof *lighting);
        lighting->groundLighting = {0.05f, 0.04f, 0.03f, 0};
        lighting->skyLighting = {0.2f, 0.25f, 0.3f, 0};
        lighting->sunDirection = {0.3f, 0.9f, 0.3f};
        // A w of 0 makes the position a direction, here of length 1 (0.09 + 0.16 + 0.75); the two
        // lights below have w = 1 and a place in view space.
        addLight({0.3f, 0.4f, 0.8660254f, 0}, {1.0f, 0.9f, 0.8f, 0});
        addLight({0.5f, 0.5f, -1.0f, 1}, {2.0f, 1.0f, 0.5f, 0}).radius = 3.0f;
        // On the flat quad the cone's edge crosses the target. At one unit from the light, a
        // cosine of 0.95 is reached about 0.33 from the axis and 0.8 at 0.75, so some pixels lie
        // in the full cone, some in the fade and some outside.
        Runtime::LightSourceData& spot = addLight({-0.5f, 0.0f, -1.0f, 1}, {0.5f, 2.0f, 1.0f, 0});
        spot.radius = 4.0f;
        spot.spotDirection = Math::Float3{0, 0, 1};
        spot.outerCosCutoff = 0.8f;
        spot.innerCosCutoff = 0.95f;
        spot.spotExponent = 2.0f;

        skin->skinMatrices[0] = Math::Float4x4::identity();
        skin->skinMatrices[1] = Math::Float4x4::translation({0.1f, -0.05f, 0});
        waves.harmonics[0] = {{0.2f, -0.1f}, 0.05f, 0.5f, 0, 0, 0, 1};
        waves.harmonics[1] = {{0.6f, 0.8f}, 0.03f, 1.5f, 0, 0, 0, 0};

        // The context keeps these addresses, not copies, so the twins see later changes to the
        // members. The renderable binding differs by case and is set in expectAgreement.
        cpu.bind(CAMERA_SET, CAMERA_STATE_BINDING, &camera);
        cpu.bind(LIGHTING_SET, LIGHTING_STATE_BINDING, lighting.get());
        cpu.bind(OBJECT_SET, OBJECT_STATE_BINDING, &object);
        cpu.bind(MATERIAL_SET, MATERIAL_STATE_BINDING, &material);
    }

    // Appends a light and returns a reference into the lighting block, through which the caller
    // sets the fields that only its kind of light needs.
    Runtime::LightSourceData& addLight(Float4 position, Float4 intensity)
    {
        Runtime::LightSourceData& light = lighting->lightSources[lighting->numberOfLights++];
        // The slot holds zero bytes from the memset; a fresh object brings in the type's own
        // defaults for fields a caller leaves alone.
        light = Runtime::LightSourceData{};
        light.position = position;
        light.intensity = intensity;
        light.shadowMapLayer = -1.0f;
        return light;
    }

    // The vertex attribute of each location a variant reads, per vertex of the quad.
    std::vector<Testing::VertexAttribute> attributesFor(const Case& entry) const
    {
        std::vector<Testing::VertexAttribute> attributes;
        // Evaluates value at the six corners and stores a full Float4 whatever the format. The GPU
        // reads as many components as the format names from that 16-byte slot, while the twin
        // receives the whole slot.
        const auto add = [&](std::uint32_t location, VkFormat format, auto value) {
            Testing::VertexAttribute attribute{location, std::uint32_t(format), {}};
            for (int i = 0; i < 6; ++i)
                attribute.values.push_back(value(quad[i][0], quad[i][1]));
            attributes.push_back(attribute);
        };
        add(POSITION_LOCATION, VK_FORMAT_R32G32B32_SFLOAT, [](float x, float y) { return Float4{x, y, 0, 0}; });
        add(TEXCOORD_LOCATION, VK_FORMAT_R32G32_SFLOAT, [](float x, float y) {
            return Float4{x * 0.5f + 0.5f, y, 0, 0};
        });
        if (entry.water || entry.sky)
            return attributes;
        // The normals differ between vertices and are not of unit length, for example (0.24, 0.12,
        // 1) at the corner (1.2, 1.2), so the comparison covers interpolated normals too.
        add(NORMAL_LOCATION, VK_FORMAT_R32G32B32_SFLOAT, [](float x, float y) {
            return Float4{0.2f * x, 0.1f * y, 1, 0};
        });
        // The factors keep colours between 0 and 1 even at the corners outside the view: red runs
        // from 0.02 to 0.98, blue from 0.14 to 0.86.
        if (entry.colors)
            add(COLOR_LOCATION, VK_FORMAT_R32G32B32A32_SFLOAT, [](float x, float y) {
                return Float4{0.5f + 0.4f * x, 0.6f, 0.5f - 0.3f * y, 1};
            });
        if (entry.tangents)
            add(TANGENT4_LOCATION, VK_FORMAT_R32G32B32A32_SFLOAT, [](float, float y) {
                return Float4{1, 0.1f * y, 0, -1};
            });
        if (entry.skinned) {
            add(JOINTS_LOCATION, VK_FORMAT_R32G32B32A32_UINT, [](float x, float) {
                const std::uint32_t joints[4] = {0, x > 0 ? 1u : 0u, 0, 0};
                Float4 slot;
                // The joint numbers travel as raw integer bits in a float slot, which the UINT
                // format reads back unchanged. Converting them to float instead would turn joint 1
                // into the bit pattern of 1.0f, a huge index.
                std::memcpy(&slot, joints, sizeof joints);
                return slot;
            });
            // The weights add up to 1. Vertices with x > 0 blend joints 0 and 1 and move by 0.6 *
            // (0.1, -0.05) = (0.06, -0.03), which still leaves the target covered; the others use
            // joint 0 twice and stay put.
            add(WEIGHTS_LOCATION, VK_FORMAT_R32G32B32A32_SFLOAT, [](float, float) { return Float4{0.4f, 0.6f, 0, 0}; });
        }
        return attributes;
    }

    // Draws the case on the GPU, then repeats it on the CPU: the vertex twin runs on the same
    // attribute values, its outputs are interpolated at the pixel centres, and the fragment twin
    // shades them.
    void expectAgreement(const Case& entry)
    {
        const Driver::ShaderEntryPoint& vertexShader = *forwardShader(entry.vertex);
        const Driver::ShaderEntryPoint& fragmentShader = *forwardShader(entry.fragment);
        SCOPED_TRACE(std::string(vertexShader.name) + " with " + fragmentShader.name);
        Testing::Draw draw;
        draw.vertex = &vertexShader;
        draw.fragment = &fragmentShader;
        draw.width = draw.height = targetSize;
        draw.vertexCount = 6;
        draw.attributes = attributesFor(entry);
        draw.cubeMapMaterial = entry.sky;
        draw.blocks = {{{CAMERA_SET, CAMERA_STATE_BINDING}, bytesOf(camera)},
            {{LIGHTING_SET, LIGHTING_STATE_BINDING}, bytesOf(*lighting)},
            {{OBJECT_SET, OBJECT_STATE_BINDING}, bytesOf(object)},
            {{MATERIAL_SET, MATERIAL_STATE_BINDING}, bytesOf(material)}};
        if (entry.skinned)
            draw.blocks[{RENDERABLE_SET, RENDERABLE_STATE_BINDING}] = bytesOf(*skin);
        if (entry.water)
            draw.blocks[{RENDERABLE_SET, RENDERABLE_STATE_BINDING}] = bytesOf(waves);
        // Bound anew for each case because the context outlives this call; otherwise the skin of
        // one case would still be bound in the next.
        cpu.bind(RENDERABLE_SET, RENDERABLE_STATE_BINDING,
            entry.skinned ? static_cast<void*>(skin.get())
            : entry.water ? static_cast<void*>(&waves)
                          : nullptr);
        const std::vector<Float4> pixels = runner->draw(draw);

        // The twins' vertices, from the same attribute values.
        Shaders::VertexInvocation vertices[6];
        for (int i = 0; i < 6; ++i) {
            std::memset(static_cast<void*>(&vertices[i]), 0, sizeof vertices[i]);
            vertices[i].vertexIndex = i;
            for (const Testing::VertexAttribute& attribute : draw.attributes)
                vertices[i].inputs[attribute.location] = attribute.values[i];
            vertexShader.nativeFunction(cpu.table(), &vertices[i]);
        }
        std::uint32_t compared = 0;
        std::uint32_t mismatches = 0;
        for (std::uint32_t y = 0; y < targetSize; ++y)
            for (std::uint32_t x = 0; x < targetSize; ++x) {
                Shaders::FragmentInvocation fragment;
                std::memset(static_cast<void*>(&fragment), 0, sizeof fragment);
                fragment.fragCoord = {x + 0.5f, y + 0.5f, 0.5f, 1.0f};
                fragment.frontFacing = 1;
                // Pixel centres map to clip space as in Vulkan, with y = -1 at the top row: x = 0
                // gives 0.5 / 16 * 2 - 1 = -0.9375, and x = 15 gives 0.9375.
                const float px = (x + 0.5f) / targetSize * 2.0f - 1.0f;
                const float py = (y + 0.5f) / targetSize * 2.0f - 1.0f;
                const Shaders::VertexInvocation* first[3] = {&vertices[0], &vertices[1], &vertices[2]};
                const Shaders::VertexInvocation* second[3] = {&vertices[3], &vertices[4], &vertices[5]};
                // Pixels with x = y lie on the diagonal both triangles share when the quad is not
                // deformed. Either triangle gives the same values there, so the order of the two
                // tries does not matter.
                if (!Testing::interpolateAt(first, px, py, fragment, 6) &&
                    !Testing::interpolateAt(second, px, py, fragment, 6))
                    continue;
                fragmentShader.nativeFunction(cpu.table(), &fragment);
                const Float4 expected = fragment.outputs[0];
                const Float4 actual = pixels[y * targetSize + x];
                ++compared;
                const float e[4] = {expected.x, expected.y, expected.z, expected.w};
                const float a[4] = {actual.x, actual.y, actual.z, actual.w};
                bool close = true;
                for (int k = 0; k < 4; ++k)
                    close &= std::fabs(a[k] - e[k]) <= 5e-4f * std::max(1.0f, std::fabs(e[k]));
                // Only the first three mismatches are printed, but the increment runs for all of
                // them, so the final count is complete.
                if (!close && mismatches++ < 3)
                    ADD_FAILURE() << "pixel " << x << ", " << y << ": GPU (" << a[0] << ", " << a[1] << ", " << a[2]
                                  << ", " << a[3] << "), twin (" << e[0] << ", " << e[1] << ", " << e[2] << ", " << e[3]
                                  << ")";
            }
        // Without this check a quad that missed the target would pass, with nothing compared and
        // no mismatches.
        EXPECT_EQ(compared, targetSize * targetSize);
        EXPECT_EQ(mismatches, 0u);
    }

    // The context holds addresses of the members below, so they must stay in place, and the two
    // heap blocks must not be replaced, while it is in use.
    CameraStateData camera;
    std::unique_ptr<GlobalLightingStateData> lighting = std::make_unique<GlobalLightingStateData>();
    Runtime::ObjectStateData object;
    Runtime::MetallicRoughnessMaterialStateData material;
    std::unique_ptr<SkinDeformationState> skin = std::make_unique<SkinDeformationState>();
    Runtime::WaterDeformationState waves;
    Testing::NativeBindingContext cpu;
};

TEST_F(SurfaceShaderOnGpu, MetallicRoughnessVariantsAgreeWithTheirTwins)
{
    // The trailing flags are positional: colors, tangents, skinned. The third case therefore needs
    // two false values before its true.
    const Case cases[] = {
        {ForwardShader::MetallicRoughnessVertex, ForwardShader::MetallicRoughnessFragment},
        {ForwardShader::MetallicRoughnessVertexColorsTangents, ForwardShader::MetallicRoughnessNormalMappedFragment,
            true, true},
        {ForwardShader::MetallicRoughnessVertexSkinned, ForwardShader::MetallicRoughnessFragment, false, false, true},
        {ForwardShader::MetallicRoughnessVertexColors, ForwardShader::MetallicRoughnessSurfaceNormalValueFragment,
            true},
    };
    for (const Case& entry : cases)
        expectAgreement(entry);
}

TEST_F(SurfaceShaderOnGpu, WaterAndSkyAgreeWithTheirTwins)
{
    Case water{ForwardShader::WaterVertex, ForwardShader::WaterFragment};
    water.water = true;
    expectAgreement(water);
    // The sky flag makes the runner bind a cube view as the first material texture, and limits the
    // attributes to position and texture coordinate.
    Case sky{ForwardShader::SkyVertex, ForwardShader::SkyFragment};
    sky.sky = true;
    expectAgreement(sky);
}

} // namespace
} // namespace Brevon::Forward
