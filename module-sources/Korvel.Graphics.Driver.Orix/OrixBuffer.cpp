/*
 * Forwards buffer operations to the orix functions with the handle held by OrixHandleOwner,
 * narrowing 64-bit offsets and sizes to 32 bits after a check.
 */
#include "Korvel.Graphics.Driver.Orix/OrixBuffer.hpp"

#include "Korvel.Graphics.Driver.Orix/OrixNarrowing.hpp"

namespace Korvel::Graphics::Driver::Orix {

void* OrixBuffer::map(std::uint32_t mappingFlags)
{
    return orixMapBuffer(handle().get(), mappingFlags);
}

void OrixBuffer::unmap()
{
    orixUnmapBuffer(handle().get());
}

void OrixBuffer::uploadBufferData(std::uint64_t offset, std::uint64_t size, const void* data)
{
    // Without the check an offset of 4294967296 would be cast to 0 and overwrite the buffer's
    // start.
    if (allFit32(offset, size))
        orixUploadBufferData(handle().get(), std::uint32_t(offset), std::uint32_t(size), data);
}

void OrixBuffer::readBufferData(std::uint64_t offset, std::uint64_t size, void* destination)
{
    // When the range does not fit, the destination is left as it was, and the caller gets no sign
    // of it.
    if (allFit32(offset, size))
        orixReadBufferData(handle().get(), std::uint32_t(offset), std::uint32_t(size), destination);
}

void OrixBuffer::flushWholeBuffer()
{
    orixFlushWholeBuffer(handle().get());
}

void OrixBuffer::invalidateWholeBuffer()
{
    orixInvalidateWholeBuffer(handle().get());
}

} // namespace Korvel::Graphics::Driver::Orix
