// What buffers, textures, texture views and samplers are created from.
#pragma once

#include "Korvel.Graphics.Driver.Interface/CompareFunction.hpp"

#include "Korvel.Graphics.Core.Math/Float4.hpp"
#include "Korvel.Graphics.Core.Raster/Raster/TextureType.hpp"

#include <array>
#include <cstdint>

namespace Korvel::Graphics::Driver {

using Raster::TextureType;

// Zero is DeviceLocal, so a description that leaves its heapType unset asks for device memory.
enum class HeapType : std::uint8_t {
    DeviceLocal = 0,
    Upload = 1,   // host to device
    Readback = 2, // device to host
    Host = 3,
    Custom = 4,
};

namespace BufferUsage {
// Each usage is a bit of its own: a buffer filled by a copy and then read as vertices has
// usageModes 0x1 | 0x4 = 0x5.
inline constexpr std::uint32_t CopyDestination = 0x1;
inline constexpr std::uint32_t CopySource = 0x2;
inline constexpr std::uint32_t VertexBuffer = 0x4;
inline constexpr std::uint32_t IndexBuffer = 0x8;
inline constexpr std::uint32_t UniformBuffer = 0x10;
inline constexpr std::uint32_t DrawIndirectBuffer = 0x20;
} // namespace BufferUsage

namespace MappingFlags {
inline constexpr std::uint32_t Read = 0x1;
inline constexpr std::uint32_t Write = 0x2;
// The bits 0x4 and 0x8 have no name here; the values do not run on from Write.
inline constexpr std::uint32_t DynamicStorage = 0x10;
} // namespace MappingFlags

struct BufferDescription {
    std::uint64_t size = 0; // bytes
    HeapType heapType{};
    std::uint32_t usageModes = 0;
    std::uint32_t mainUsageMode = 0;
    std::uint32_t mappingFlags = 0;
    std::uint32_t stride = 0; // bytes per element
};

namespace TextureUsage {
// Not interchangeable with BufferUsage: CopySource is 32 here but 0x2 there, where 32 means
// DrawIndirectBuffer.
inline constexpr std::uint32_t Sampled = 1;
inline constexpr std::uint32_t ColorAttachment = 2;
inline constexpr std::uint32_t DepthAttachment = 4;
inline constexpr std::uint32_t StencilAttachment = 8;
inline constexpr std::uint32_t Storage = 16;
inline constexpr std::uint32_t CopySource = 32;
inline constexpr std::uint32_t CopyDestination = 64;
inline constexpr std::uint32_t Present = 128;
} // namespace TextureUsage

struct TextureDescription {
    TextureType type{};
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint32_t depth = 0;
    // Counts start at 0, not 1, so even a plain 2D texture has to set depth, layers, mipLevels and
    // sampleCount to 1, as createSwapChainBackBuffer does.
    std::uint32_t layers = 0;
    std::uint32_t mipLevels = 0;
    std::uint32_t format = 0;
    std::uint32_t usageModes = 0;
    // The one usage that fullViewDescription hands to the view, while usageModes holds the whole
    // set.
    std::uint32_t mainUsageMode = 0;
    HeapType heapType{};
    std::uint32_t sampleCount = 0;
    std::uint32_t sampleQuality = 0;
    std::array<std::uint8_t, 4> swizzle{}; // component selectors, passed on to the views
};

struct TextureViewDescription {
    TextureType type{};
    std::uint32_t format = 0;
    std::uint32_t sampleCount = 0;
    std::array<std::uint8_t, 4> swizzle{};
    std::uint32_t usageMode = 0;
    // Base and count give a range: base 2 with count 3 covers levels 2, 3 and 4. Array layers work
    // the same way.
    std::uint32_t baseMipLevel = 0;
    std::uint32_t levelCount = 0;
    std::uint32_t baseArrayLayer = 0;
    std::uint32_t layerCount = 0;
};

// Values start at 1, so the {} default in SamplerDescription is 0 and names no mode until an axis
// is set.
enum class AddressMode : std::uint8_t {
    Wrap = 1,
    Mirror = 2,
    Clamp = 3,
    Border = 4,
    MirrorOnce = 5,
};

struct SamplerDescription {
    std::uint8_t filter = 0; // the GPU layer's filter numbers
    AddressMode addressU{};
    AddressMode addressV{};
    AddressMode addressW{};
    float mipLodBias = 0.0f;
    float maxAnisotropy = 0.0f;
    bool comparisonEnabled = false;
    CompareFunction comparisonFunction{};
    Math::Float4 borderColor;
    float minLod = 0.0f;
    float maxLod = 0.0f;
};

} // namespace Korvel::Graphics::Driver
