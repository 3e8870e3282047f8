// What one run of a software command list reads and writes: zero at the start of every run,
// on the stack of the submitting call. References are non-owning: the list's user keeps the
// objects alive until the run ends.
#pragma once

#include "Korvel.Graphics.Driver.SoftRenderer/SoftShaderRecords.hpp"

#include "Korvel.Graphics.Core.Math/Rectangle.hpp"
#include "Korvel.Graphics.Core.Raster/Raster/PixelSurface.hpp"

#include <cstdint>

namespace Korvel::Graphics::Driver::SoftRenderer {

class SoftFramebuffer;
class SoftPipelineState;
class SoftRenderPass;
class SoftVertexBinding;

inline constexpr std::uint32_t maximumColorTargets = 16;

struct SoftExecutionState {
    SoftRenderPass* renderPass = nullptr;
    SoftFramebuffer* framebuffer = nullptr;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    Math::IntRectangle clipBounds;
    std::uint32_t colorTargetCount = 0;
    Raster::PixelSurface colorSurfaces[maximumColorTargets];
    bool hasDepthSurface = false;
    Raster::PixelSurface depthSurface;
    void* const* graphicsBindings[maximumBindingBanks] = {};
    void* const* computeBindings[maximumBindingBanks] = {};
    SoftPipelineState* pipelineState = nullptr;
    SoftVertexBinding* vertexBinding = nullptr;
    const std::uint8_t* indexData = nullptr;
    std::uint64_t indexSize = 0;
    std::uint64_t indexDataSize = 0; // bytes from indexData to the end of the index buffer
};

} // namespace Korvel::Graphics::Driver::SoftRenderer
