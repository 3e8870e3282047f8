// Device memory for vertices, indices, uniforms and storage. Offsets and sizes are bytes.
#pragma once

#include "Korvel.Graphics.Driver.Interface/ResourceDescriptions.hpp"

#include "Korvel.Core/Shareable.hpp"

#include <cstdint>

namespace Korvel::Graphics::Driver {

class Buffer : public Core::Shareable {
    KORVEL_CLASS(Buffer, Core::Shareable)

public:
    virtual BufferDescription getDescription() const = 0;
    virtual std::uint32_t getStride() const = 0;
    virtual std::uint64_t getSize() const = 0;
    // Null when the buffer cannot be mapped with these flags.
    virtual void* map(std::uint32_t mappingFlags) = 0;
    virtual void unmap() = 0;
    virtual void uploadBufferData(std::uint64_t offset, std::uint64_t size, const void* data) = 0;
    virtual void readBufferData(std::uint64_t offset, std::uint64_t size, void* destination) = 0;
    virtual void flushWholeBuffer() = 0;
    virtual void invalidateWholeBuffer() = 0;
};

} // namespace Korvel::Graphics::Driver
