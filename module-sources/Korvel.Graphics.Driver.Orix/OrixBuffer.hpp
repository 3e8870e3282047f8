// A buffer of the Orix device, with a copy of the description it was made from.
#pragma once

#include "Korvel.Graphics.Driver.Orix/OrixHandleOwner.hpp"

#include "Korvel.Graphics.Driver.Interface/Buffer.hpp"

namespace Korvel::Graphics::Driver::Orix {

class OrixBuffer final : public Buffer, public OrixHandleOwner<orix_buffer> {
    KORVEL_CLASS(OrixBuffer, Buffer)

public:
    OrixBuffer() = default;
    explicit OrixBuffer(const BufferDescription& description) : description(description) { }

    BufferDescription getDescription() const override { return description; }
    std::uint32_t getStride() const override { return description.stride; }
    std::uint64_t getSize() const override { return description.size; }
    void* map(std::uint32_t mappingFlags) override;
    void unmap() override;
    // Ranges beyond 32-bit offsets and sizes are not passed on.
    void uploadBufferData(std::uint64_t offset, std::uint64_t size, const void* data) override;
    void readBufferData(std::uint64_t offset, std::uint64_t size, void* destination) override;
    void flushWholeBuffer() override;
    void invalidateWholeBuffer() override;

private:
    BufferDescription description;
};

} // namespace Korvel::Graphics::Driver::Orix
