/*
 * Keeps a software layout's vertex buffers in parallel arrays, one slot per stride, and turns each
 * buffer and offset into a raw address with a remaining byte count. Creation fixes the slot count;
 * both bind calls check their input against it, store buffers and offsets, then rebuild all
 * addresses. The shared pointers stored beside the raw addresses keep the buffers alive.
 */
#include "Korvel.Graphics.Driver.SoftRenderer/SoftVertexBinding.hpp"

#include "Korvel.Graphics.Driver.SoftRenderer/SoftBuffer.hpp"

#include "Korvel.Core/ObjectFactory.hpp"
#include "Korvel.Core/Raise.hpp"

namespace Korvel::Graphics::Driver::SoftRenderer {
namespace {

[[noreturn]] void raiseBufferCountMismatch(bool withOffsets)
{
    if (withOffsets)
        Core::raiseAssertionFailure("Assertion theVertexBuffers size = buffers size FAILED in "
                                    "Korvel.Graphics.Driver.SoftRenderer\\SoftRenderer\\SoftVertexBinding:40:22");
    Core::raiseAssertionFailure("Assertion theVertexBuffers size = buffers size FAILED in "
                                "Korvel.Graphics.Driver.SoftRenderer\\SoftRenderer\\SoftVertexBinding:30:22");
}

} // namespace

Core::SharedPointer<SoftVertexBinding> SoftVertexBinding::create(const Core::SharedPointer<VertexLayout>& layout)
{
    // A null layout also ends here, since dynamic_cast of a null pointer yields null.
    auto* softLayout = dynamic_cast<SoftVertexLayout*>(layout.get());
    if (softLayout == nullptr)
        return {};
    Core::SharedPointer<SoftVertexBinding> binding = Core::makeSharedObject<SoftVertexBinding>();
    binding->vertexLayout = layout;
    // A plain pointer, valid because vertexLayout holds the same object.
    binding->softLayout = softLayout;
    // Strides must be in the layout by now: the slots are not resized when it grows later.
    const std::uint64_t count = softLayout->strides.size();
    binding->vertexBuffers.resize(count);
    binding->offsets.resize(count);
    binding->bufferAddresses.resize(count);
    binding->availableBytes.resize(count);
    return binding;
}

void SoftVertexBinding::bindVertexBuffers(const Basl::Vector<Core::SharedPointer<Buffer>>& buffers)
{
    if (buffers.size() != vertexBuffers.size())
        raiseBufferCountMismatch(false);
    for (std::uint64_t i = 0; i < buffers.size(); ++i) {
        vertexBuffers.at(i) = buffers.at(i);
        offsets.at(i) = 0;
    }
    recomputeAddresses();
}

void SoftVertexBinding::bindVertexBuffersWithOffsets(
    const Basl::Vector<Core::SharedPointer<Buffer>>& buffers, const Basl::Vector<std::uint64_t>& newOffsets)
{
    // Both counts are checked before the first store, so a mismatch leaves the earlier buffers and
    // addresses in place.
    if (buffers.size() != vertexBuffers.size())
        raiseBufferCountMismatch(true);
    if (buffers.size() != newOffsets.size())
        Core::raiseAssertionFailure("Assertion offsets size = buffers size FAILED in "
                                    "Korvel.Graphics.Driver.SoftRenderer\\SoftRenderer\\SoftVertexBinding:41:22");
    for (std::uint64_t i = 0; i < buffers.size(); ++i) {
        vertexBuffers.at(i) = buffers.at(i);
        offsets.at(i) = newOffsets.at(i);
    }
    recomputeAddresses();
}

void SoftVertexBinding::recomputeAddresses()
{
    for (std::uint64_t i = 0; i < vertexBuffers.size(); ++i) {
        auto* buffer = dynamic_cast<SoftBuffer*>(vertexBuffers.at(i).get());
        const std::uint64_t offset = offsets.at(i);
        // Testing first keeps the unsigned subtraction below from wrapping. With 64 bytes, offset
        // 16 leaves 48, while offset 64 gives null and 0, as does an empty buffer at offset 0.
        if (buffer == nullptr || offset >= buffer->getSize()) {
            bufferAddresses.at(i) = nullptr;
            availableBytes.at(i) = 0;
        } else {
            bufferAddresses.at(i) = buffer->data() + offset;
            availableBytes.at(i) = buffer->getSize() - offset;
        }
    }
}

} // namespace Korvel::Graphics::Driver::SoftRenderer
