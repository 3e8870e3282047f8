/*
 * Binds vertex buffers, with or without offsets, by turning shared buffer wrappers into the
 * contiguous handle array that the C interface takes. Both methods check that the count fits 32
 * bits, then collect owned handles in a local vector that keeps its references until the driver
 * call has returned. One handle is added for each buffer, so positions in the array match
 * positions in the caller's list.
 */
#include "Korvel.Graphics.Driver.Orix/OrixVertexBinding.hpp"

#include "Korvel.Graphics.Driver.Orix/OrixBuffer.hpp"
#include "Korvel.Graphics.Driver.Orix/OrixNarrowing.hpp"

#include "Korvel.Core/Raise.hpp"

namespace Korvel::Graphics::Driver::Orix {
namespace {

// The buffers' handles, each with a reference of its own for the time of the call.
Basl::Vector<OrixOwnedHandle<orix_buffer>> heldHandles(const Basl::Vector<Core::SharedPointer<Buffer>>& buffers)
{
    Basl::Vector<OrixOwnedHandle<orix_buffer>> handles;
    for (const Core::SharedPointer<Buffer>& buffer : buffers)
        handles.add(handleOf<OrixBuffer>(buffer));
    return handles;
}

// OrixOwnedHandle holds nothing but the handle, so an array of them is an array of handles.
static_assert(sizeof(OrixOwnedHandle<orix_buffer>) == sizeof(orix_buffer));

// Points into the vector's own storage, so the result is valid only while the vector lives and
// does not grow.
const orix_buffer* handleArray(const Basl::Vector<OrixOwnedHandle<orix_buffer>>& handles)
{
    return reinterpret_cast<const orix_buffer*>(handles.data());
}

} // namespace

void OrixVertexBinding::bindVertexBuffers(const Basl::Vector<Core::SharedPointer<Buffer>>& buffers)
{
    if (!allFit32(buffers.size()))
        return;
    const Basl::Vector<OrixOwnedHandle<orix_buffer>> handles = heldHandles(buffers);
    orixBindVertexBuffers(handle().get(), std::uint32_t(handles.size()), handleArray(handles));
}

void OrixVertexBinding::bindVertexBuffersWithOffsets(
    const Basl::Vector<Core::SharedPointer<Buffer>>& buffers, const Basl::Vector<std::uint64_t>& offsets)
{
    if (buffers.size() != offsets.size())
        Core::raiseAssertionFailure("Assertion theVertexBuffers size = offsets size FAILED in "
                                    "Korvel.Graphics.Driver.Orix\\OrixVertexBinding:41:5");
    if (!allFit32(buffers.size()))
        return;
    // All offsets are narrowed before the driver is called, so a single one that is too large,
    // such as 4294967296, drops the whole bind instead of leaving it half done.
    Basl::Vector<std::uint32_t> narrowOffsets;
    narrowOffsets.reserveExactly(offsets.size());
    for (std::uint64_t offset : offsets) {
        const std::optional<std::uint32_t> narrow = narrowed32(offset);
        if (!narrow)
            return;
        narrowOffsets.add(*narrow);
    }
    const Basl::Vector<OrixOwnedHandle<orix_buffer>> handles = heldHandles(buffers);
    orixBindVertexBuffersWithOffsets(
        handle().get(), std::uint32_t(handles.size()), handleArray(handles), narrowOffsets.data());
}

} // namespace Korvel::Graphics::Driver::Orix
