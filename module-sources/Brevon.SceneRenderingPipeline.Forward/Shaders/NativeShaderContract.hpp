// The calling contract of the CPU builds of the forward shaders: what a device passes to an
// entry point's native function. The binding context is six (or more) bank pointers in set
// order, each to the bank's resources by binding number: the contents' address for a buffer,
// the device's object for a texture or sampler. The invocation records hold every value in a
// 16-byte slot from its first byte.
#pragma once
#include "Brevon.SceneRenderingPipeline.Forward/ForwardNamespaces.hpp"

#include "Korvel.Graphics.Core.Math/Float2.hpp"
#include "Korvel.Graphics.Core.Math/Float4.hpp"

#include <cstddef>
#include <cstdint>

namespace Brevon::Shaders {

inline constexpr std::uint32_t invocationSlotCount = 16;

struct VertexInvocation {
    std::int32_t vertexIndex;
    std::int32_t instanceIndex;
    std::uint8_t reservedBuiltIns[8];
    Math::Float4 inputs[invocationSlotCount]; // by attribute location
    Math::Float4 position;                    // clip space
    Math::Float4 outputs[invocationSlotCount];
};
static_assert(offsetof(VertexInvocation, inputs) == 16 && offsetof(VertexInvocation, position) == 272);
static_assert(offsetof(VertexInvocation, outputs) == 288);

struct FragmentInvocation {
    Math::Float4 fragCoord; // (x + 0.5, y + 0.5, z, 1 / w)
    Math::Float2 pointCoord;
    std::uint8_t frontFacing; // bit 0
    std::uint8_t reservedBuiltIns[7];
    Math::Float4 inputs[invocationSlotCount];
    Math::Float4 outputs[invocationSlotCount]; // output j is colour target j
};
static_assert(offsetof(FragmentInvocation, pointCoord) == 16 && offsetof(FragmentInvocation, frontFacing) == 24);
static_assert(offsetof(FragmentInvocation, inputs) == 32 && offsetof(FragmentInvocation, outputs) == 288);

// The binding context seen by a native function.
class NativeBindings {
public:
    explicit NativeBindings(void* const* const* banks) : banks_(banks) { }

    // The block bound at the set and binding; a block of zeros where nothing is bound, so that a
    // draw with a missing binding computes from zeros instead of reading through null.
    template <class Block>
    const Block& block(std::uint32_t set, std::uint32_t binding) const
    {
        static_assert(sizeof(Block) <= zeroBlockSize);
        const void* address = resource(set, binding);
        return *static_cast<const Block*>(address != nullptr ? address : zeroBlock());
    }
    // The writable block (storage buffers); null where nothing is bound.
    template <class Block>
    Block* writableBlock(std::uint32_t set, std::uint32_t binding) const
    {
        return static_cast<Block*>(resource(set, binding));
    }
    void* resource(std::uint32_t set, std::uint32_t binding) const
    {
        if (banks_ == nullptr || banks_[set] == nullptr)
            return nullptr;
        return banks_[set][binding];
    }

private:
    static constexpr std::size_t zeroBlockSize = 16384; // the largest block: 256 skinning matrices
    static const void* zeroBlock();

    void* const* const* banks_;
};

// The software renderer's sampling routine: every lookup of a CPU build answers (1, 1, 1, 1),
// whatever the texture, sampler and coordinate; a size query answers 0.
template <class Coordinate>
Math::Float4 sampleTexture(const void* /*texture*/, const void* /*sampler*/, Coordinate /*coordinate*/)
{
    return Math::Float4::ones();
}
inline Math::Float2 textureSize(const void* /*texture*/)
{
    return {0.0f, 0.0f};
}

template <class Record>
Record& invocationRecord(void* record)
{
    return *static_cast<Record*>(record);
}

} // namespace Brevon::Shaders
