// Runs the SPIR-V of the forward shaders on the first Vulkan device (lavapipe on machines without
// a GPU), so that a test can hold each module against its C++ twin. Descriptor sets follow the
// forward shader signature; every sampled image is white (a 1 x 1 texture of ones, as the twins'
// lookups answer), the shadow-map array a 1 x 1 depth image, the samplers linear and clamping.
// Blocks are given per set and binding; the rest are zeros. The validation layer is on where it
// is installed, and its errors are counted.
#pragma once
#include "Brevon.SceneRenderingPipeline.Forward/Shaders/ForwardShaderInterface.h"

#include "Korvel.Graphics.Driver.Interface/ShaderEntryPoint.hpp"

#include "Korvel.Graphics.Core.Math/Float4.hpp"

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace Brevon::Forward::Testing {

using Bytes = std::vector<std::uint8_t>;
using BlockBindings = std::map<std::pair<std::uint32_t, std::uint32_t>, Bytes>;

template <class Block>
Bytes bytesOf(const Block& block)
{
    const auto* first = reinterpret_cast<const std::uint8_t*>(&block);
    return Bytes(first, first + sizeof block);
}

// One vertex attribute: its location, its Vulkan format number and four 32-bit lanes per vertex
// (the format reads as many as it has).
struct VertexAttribute {
    std::uint32_t location;
    std::uint32_t format;
    std::vector<Korvel::Graphics::Math::Float4> values;
};

struct Draw {
    const Korvel::Graphics::Driver::ShaderEntryPoint* vertex = nullptr;
    const Korvel::Graphics::Driver::ShaderEntryPoint* fragment = nullptr;
    std::uint32_t width = 1;
    std::uint32_t height = 1;
    std::uint32_t vertexCount = 3;
    std::vector<VertexAttribute> attributes;
    BlockBindings blocks;
    bool cubeMapMaterial = false; // texture0 of the material bank is a cube map (the sky)
};

class VulkanShaderRunner {
public:
    // Null when the machine has no Vulkan device.
    static std::unique_ptr<VulkanShaderRunner> create();
    ~VulkanShaderRunner();

    // The RGBA32F target, row by row from the top; cleared to (0, 0, 0, 0) first.
    std::vector<Korvel::Graphics::Math::Float4> draw(const Draw& draw);
    // One work group of the compute entry point; the contents of the storage buffer at set 1,
    // binding 1 afterwards (given in blocks or zero).
    Bytes dispatch(const Korvel::Graphics::Driver::ShaderEntryPoint& compute, const BlockBindings& blocks);

    std::uint32_t validationErrors() const;
    bool hasValidation() const;

    struct State;

private:
    explicit VulkanShaderRunner(std::unique_ptr<State> state);
    std::unique_ptr<State> state_;
};

} // namespace Brevon::Forward::Testing
