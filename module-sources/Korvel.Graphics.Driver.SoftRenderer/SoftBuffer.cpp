/*
 * Allocates, fills, reads and frees the single memory block behind a buffer. Creation allocates
 * the block first and hands it to the new object, whose destructor releases it. Uploads and reads
 * both go through one clamp, so a range running past the end is shortened and not reported.
 */
#include "Korvel.Graphics.Driver.SoftRenderer/SoftBuffer.hpp"

#include "Korvel.Core/Allocation.hpp"
#include "Korvel.Core/ObjectFactory.hpp"

#include <algorithm>
#include <cstring>

namespace Korvel::Graphics::Driver::SoftRenderer {
namespace {

// The bytes of [offset, offset + size) that lie inside a buffer of bufferSize bytes.
std::uint64_t clampedLength(std::uint64_t offset, std::uint64_t size, std::uint64_t bufferSize)
{
    if (offset >= bufferSize)
        return 0;
    // With bufferSize 16, offset 12 and size 8 this gives 4. The sum offset + size is never
    // formed, so a huge size cannot wrap.
    return std::min(size, bufferSize - offset);
}

} // namespace

Core::SharedPointer<SoftBuffer> SoftBuffer::create(const BufferDescription& description, const void* initialData)
{
    auto* storage = static_cast<std::uint8_t*>(Core::allocateZeroed(description.size));
    if (storage == nullptr)
        return {};
    // Without initial data the block keeps its zeros.
    if (initialData != nullptr && description.size != 0)
        std::memcpy(storage, initialData, description.size);
    Core::SharedPointer<SoftBuffer> buffer = Core::makeSharedObject<SoftBuffer>();
    buffer->description = description;
    buffer->storage = storage;
    return buffer;
}

SoftBuffer::~SoftBuffer()
{
    Core::freeAllocation(storage);
}

void SoftBuffer::uploadBufferData(std::uint64_t offset, std::uint64_t size, const void* data)
{
    const std::uint64_t length = clampedLength(offset, size, description.size);
    if (length != 0)
        std::memcpy(storage + offset, data, length);
}

void SoftBuffer::readBufferData(std::uint64_t offset, std::uint64_t size, void* destination)
{
    const std::uint64_t length = clampedLength(offset, size, description.size);
    if (length != 0)
        std::memcpy(destination, storage + offset, length);
}

} // namespace Korvel::Graphics::Driver::SoftRenderer
