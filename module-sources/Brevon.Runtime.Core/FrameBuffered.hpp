// Three objects of one kind, one per frame slot, of which the engine's frame index picks the
// current one: what the CPU writes for a frame while the GPU may still read the previous two
// (uniform buffers, resource bindings).
#pragma once
#include "Brevon.Runtime.Core/Engine.hpp"

#include "Korvel.Graphics.Driver.Interface/Buffer.hpp"
#include "Korvel.Graphics.Driver.Interface/ShaderResourceBinding.hpp"
#include "Korvel.Graphics.Driver.Interface/ShaderSignature.hpp"

#include <array>
#include <concepts>

namespace Brevon::Runtime {

template <class T>
struct FrameBuffered {
    Core::SharedPointer<Engine> engine;
    std::array<Core::SharedPointer<T>, framesInFlight> slots;

    // True once the slots were made.
    bool isCreated() const { return engine != nullptr; }

    // The slot of the engine's current frame; slot 0 of a holder not made yet.
    Core::SharedPointer<T>& current() { return slots[engine ? currentFrameSlot(*engine) : 0]; }

    // Three buffers of the engine's device, each given the same initial data (may be null).
    void createBuffers(const Core::SharedPointer<Engine>& owner, const Driver::BufferDescription& description,
        const void* initialData) requires std::same_as<T, Driver::Buffer>
    {
        engine = owner;
        for (Core::SharedPointer<T>& slot : slots)
            slot = engine->getDevice()->createBuffer(description, initialData);
    }

    // Three resource bindings of one bank of the signature.
    void createResourceBindings(const Core::SharedPointer<Engine>& owner,
        const Core::SharedPointer<Driver::ShaderSignature>& signature,
        std::uint32_t bankIndex) requires std::same_as<T, Driver::ShaderResourceBinding>
    {
        engine = owner;
        for (Core::SharedPointer<T>& slot : slots)
            slot = signature->createShaderResourceBinding(bankIndex);
    }

    void finalize()
    {
        for (Core::SharedPointer<T>& slot : slots)
            slot.reset();
        engine.reset();
    }
};

// A uniform block kept three times: one buffer and one resource binding of it per frame slot,
// both made by the scene renderer on the block's first upload.
struct FrameBufferedStateBlock {
    FrameBuffered<Driver::Buffer> buffers;
    FrameBuffered<Driver::ShaderResourceBinding> bindings;

    void finalize()
    {
        buffers.finalize();
        bindings.finalize();
    }
};

} // namespace Brevon::Runtime
