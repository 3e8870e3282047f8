// A binding context for calling the forward shaders' native functions by hand: six banks of
// seven slots, each slot a block's address (or null), as a device hands them over.
#pragma once
#include "Brevon.SceneRenderingPipeline.Forward/Shaders/ForwardShaderInterface.h"
#include "Brevon.SceneRenderingPipeline.Forward/Shaders/NativeShaderContract.hpp"

#include "Korvel.Graphics.Driver.Interface/ShaderEntryPoint.hpp"

#include <array>
#include <cstring>

namespace Brevon::Forward::Testing {

// Keeps block addresses by set and binding and passes them to a shader's native function together
// with a zeroed invocation record. A test binds its blocks first and then runs a vertex or
// fragment function, getting back by value the record that function worked on. Only addresses are
// kept, so a bound block must stay alive until the run is over.
class NativeBindingContext {
public:
    NativeBindingContext()
    {
        // The table points into this object's own banks, so a later bind shows through without
        // filling the table again.
        for (std::size_t set = 0; set < banks_.size(); ++set)
            table_[set] = banks_[set].data();
    }

    // Both indices are checked: at() throws std::out_of_range for a set or binding past the end.
    void bind(std::uint32_t set, std::uint32_t binding, void* block) { banks_.at(set).at(binding) = block; }
    void* const* const* table() const { return table_.data(); }

    Shaders::VertexInvocation runVertex(const Driver::ShaderEntryPoint& entryPoint, std::int32_t vertexIndex) const
    {
        Shaders::VertexInvocation vertex;
        std::memset(static_cast<void*>(&vertex), 0, sizeof vertex);
        vertex.vertexIndex = vertexIndex;
        entryPoint.nativeFunction(table(), &vertex);
        return vertex;
    }
    Shaders::FragmentInvocation runFragment(const Driver::ShaderEntryPoint& entryPoint, Math::Float4 fragCoord,
        const Math::Float4 (&inputs)[6] = {}, bool frontFacing = true) const
    {
        Shaders::FragmentInvocation fragment;
        std::memset(static_cast<void*>(&fragment), 0, sizeof fragment);
        fragment.fragCoord = fragCoord;
        fragment.frontFacing = frontFacing ? 1 : 0;
        for (int i = 0; i < 6; ++i)
            fragment.inputs[i] = inputs[i];
        entryPoint.nativeFunction(table(), &fragment);
        return fragment;
    }

private:
    std::array<std::array<void*, SAMPLER_COUNT>, BANK_COUNT> banks_{};
    std::array<void* const*, BANK_COUNT> table_{};
};

} // namespace Brevon::Forward::Testing
