/*
 * Carries a command list from recording to closed and back, and checks and records its copies and
 * barriers. The recording methods first ask canRecord, then check their arguments, and append to
 * commands_ last, so a refused command leaves no record behind. A refusal goes through fail, whose
 * mark stays until Reset and decides what Close returns. The allocator's count of recording lists
 * goes up in the constructor and in Reset, and down in Close, or in the destructor if the list was
 * never closed.
 */
#include "CommandList.hpp"

#include "CopyRegions.hpp"
#include "Device.hpp"
#include "Resource.hpp"
#include "ResourceStateTable.hpp"
#include "Subresources.hpp"

#include <cstdarg>

namespace D3D12OnVulkan {
namespace {

// Bounds a record's size; no caller needs more in one call.
constexpr UINT maximumBarriers = 1u << 16;

} // namespace

CommandList::CommandList(Device& device, D3D12_COMMAND_LIST_TYPE type, CommandAllocator& allocator)
    : device_(&device), type_(type), allocator_(&allocator)
{
    // A new list is already recording (closed_ starts false), so it counts against the allocator
    // from here on.
    allocator.listOpened();
}

// Forgets what the previous recording had set, so that new commands are not checked against it.
// After this a list other than a bundle must set a root signature again before it takes root
// arguments.
void CommandList::resetRecordingState()
{
    rootSignatures_[0] = rootSignatures_[1] = nullptr;
    heaps_[0] = heaps_[1] = nullptr;
    heapsSet_ = false;
    lastBuffer_ = {};
}

CommandList::~CommandList()
{
    // Close has already lowered the count for a closed list. Lowering it here for one still
    // recording lets the allocator's Reset succeed again.
    if (!closed_)
        allocator_->listClosed();
}

ComPointer<CommandList> CommandList::create(
    Device& device, D3D12_COMMAND_LIST_TYPE type, CommandAllocator& allocator, ID3D12PipelineState* initialState)
{
    ComPointer<CommandList> list = ComPointer<CommandList>::adopt(new CommandList(device, type, allocator));
    // The initial state becomes an ordinary first record. If it is refused, the list is still
    // returned, but faulty, and Close reports it.
    if (initialState)
        list->SetPipelineState(initialState);
    return list;
}

Device& CommandList::device()
{
    return deviceOf(device_.get());
}

// Ends recording even when the list is faulty: the allocator is released either way and only the
// result differs. A second Close changes nothing and returns E_FAIL.
HRESULT CommandList::Close()
{
    if (closed_) {
        device().reportUsageError("Close: the command list is already closed.");
        return E_FAIL;
    }
    closed_ = true;
    allocator_->listClosed();
    return faulty_ ? E_INVALIDARG : S_OK;
}

HRESULT CommandList::Reset(ID3D12CommandAllocator* allocator, ID3D12PipelineState* initialState)
{
    if (!closed_) {
        device().reportUsageError("Reset: the command list is still recording.");
        return E_FAIL;
    }
    // Checked before anything changes, so a refused Reset leaves the list closed with its old
    // commands.
    if (!allocator || allocatorOf(allocator)->type() != type_)
        return E_INVALIDARG;
    allocator_ = ComPointer<CommandAllocator>(allocatorOf(allocator));
    // Close lowered the old allocator's count, so only the new one is raised, after allocator_ has
    // been replaced.
    allocator_->listOpened();
    commands_.clear();
    closed_ = false;
    faulty_ = false;
    resetRecordingState();
    // Must come after closed_ is cleared, or canRecord would turn the command away. A refused
    // state still gives S_OK here and shows up at Close.
    if (initialState)
        SetPipelineState(initialState);
    return S_OK;
}

bool CommandList::canRecord(const char* command, unsigned types)
{
    // Only reported: a command sent to a closed list does not make its finished recording faulty.
    if (closed_) {
        device().reportUsageError("%s: the command list is closed.", command);
        return false;
    }
    // Each list type is one bit. A compute list is type 2, so its bit is 4; drawing is 1 | 2 = 3,
    // and 3 & 4 is 0, so drawing commands are refused.
    if (!(types & (1u << type_))) {
        fail("%s: lists of type %u do not take this command.", command, static_cast<unsigned>(type_));
        return false;
    }
    return true;
}

// Returns nothing, so void methods can report and leave with one "return fail(...)".
void CommandList::fail(const char* format, ...)
{
    faulty_ = true;
    va_list arguments;
    va_start(arguments, format);
    device().reportUsageErrorV(format, arguments);
    va_end(arguments);
}

void CommandList::CopyBufferRegion(ID3D12Resource* destination, UINT64 destinationOffset, ID3D12Resource* source,
    UINT64 sourceOffset, UINT64 byteCount)
{
    if (!canRecord("CopyBufferRegion", direct | compute | copy))
        return;
    Resource* to = resourceOf(destination);
    Resource* from = resourceOf(source);
    if (!to || !from || !to->isBuffer() || !from->isBuffer())
        return fail("CopyBufferRegion: source and destination must be buffers.");
    // Comes before the overlap test: once both regions lie in their buffers, the sums of offset
    // and count below cannot wrap.
    if (!fitsWithin(destinationOffset, byteCount, to->desc().Width) ||
        !fitsWithin(sourceOffset, byteCount, from->desc().Width))
        return fail("CopyBufferRegion: the region passes the end of a buffer.");
    // Half-open ranges: with source 0 and destination 64 in one buffer, 64 bytes may be copied but
    // 65 overlap. An empty copy never overlaps.
    if (to == from && destinationOffset < sourceOffset + byteCount && sourceOffset < destinationOffset + byteCount)
        return fail("CopyBufferRegion: source and destination regions overlap.");
    CopyBufferCommand& command = commands_.append<CopyBufferCommand>();
    command.destination = to;
    command.destinationOffset = destinationOffset;
    command.source = from;
    command.sourceOffset = sourceOffset;
    command.byteCount = byteCount;
}

// Turns one end of a texture copy into a place: a subresource of a texture, or a footprint in a
// buffer. On false the fault is already reported, and the place may be partly filled.
bool CommandList::checkCopyPlace(const D3D12_TEXTURE_COPY_LOCATION* location, const char* role, TextureCopyPlace& place)
{
    if (!location || !location->pResource) {
        fail("CopyTextureRegion: the %s location has no resource.", role);
        return false;
    }
    Resource* resource = resourceOf(location->pResource);
    place = TextureCopyPlace{resource, false, {}, 0};
    if (location->Type == D3D12_TEXTURE_COPY_TYPE_SUBRESOURCE_INDEX) {
        if (resource->isBuffer() || location->SubresourceIndex >= resource->subresourceCount()) {
            fail("CopyTextureRegion: the %s subresource %u does not exist.", role, location->SubresourceIndex);
            return false;
        }
        place.subresource = location->SubresourceIndex;
        return true;
    }
    // Location types other than these two are refused here as well.
    if (location->Type != D3D12_TEXTURE_COPY_TYPE_PLACED_FOOTPRINT || !resource->isBuffer()) {
        fail("CopyTextureRegion: the %s footprint must lie in a buffer.", role);
        return false;
    }
    const D3D12_PLACED_SUBRESOURCE_FOOTPRINT& footprint = location->PlacedFootprint;
    std::optional<FootprintShape> shape = footprintShape(footprint.Footprint);
    // Offsets must be multiples of 512 and row pitches multiples of 256: offset 256 is refused,
    // pitch 256 is not.
    if (!shape || footprint.Offset % D3D12_TEXTURE_DATA_PLACEMENT_ALIGNMENT != 0 ||
        footprint.Footprint.RowPitch % D3D12_TEXTURE_DATA_PITCH_ALIGNMENT != 0) {
        fail("CopyTextureRegion: the %s footprint is not aligned or its format has no whole texels per row.", role);
        return false;
    }
    if (!fitsWithin(footprint.Offset, shape->byteSize, resource->desc().Width)) {
        fail("CopyTextureRegion: the %s footprint passes the end of its buffer.", role);
        return false;
    }
    place.placed = true;
    place.footprint = footprint;
    return true;
}

void CommandList::CopyTextureRegion(const D3D12_TEXTURE_COPY_LOCATION* destination, UINT x, UINT y, UINT z,
    const D3D12_TEXTURE_COPY_LOCATION* source, const D3D12_BOX* sourceBox)
{
    if (!canRecord("CopyTextureRegion"))
        return;
    CopyTextureCommand command{};
    // Stops at the first bad end, so one call gives one report.
    if (!checkCopyPlace(destination, "destination", command.destination) ||
        !checkCopyPlace(source, "source", command.source))
        return;
    if (command.destination.placed && command.source.placed)
        return fail("CopyTextureRegion: at least one location must be a texture subresource.");
    command.x = x;
    command.y = y;
    command.z = z;
    // Kept apart from the box, as a missing box would otherwise look like one of all zeros.
    command.hasBox = sourceBox != nullptr;
    if (sourceBox)
        command.box = *sourceBox;
    // Runs last because it needs both places, the offsets and the box filled in.
    if (const char* problem = copyRegionProblem(command))
        return fail("CopyTextureRegion: %s", problem);
    commands_.push(command);
}

void CommandList::ResourceBarrier(UINT count, const D3D12_RESOURCE_BARRIER* barriers)
{
    if (!canRecord("ResourceBarrier"))
        return;
    if (count == 0)
        return;
    if (!barriers)
        return fail("ResourceBarrier: no barriers given.");
    if (count > maximumBarriers)
        return fail("ResourceBarrier: %u barriers in one call; at most %u are taken.", count, maximumBarriers);
    // The first pass checks all barriers and counts those to record; one bad barrier drops the
    // whole call.
    UINT kept = 0;
    for (UINT i = 0; i < count; ++i) {
        const D3D12_RESOURCE_BARRIER& barrier = barriers[i];
        if (barrier.Type == D3D12_RESOURCE_BARRIER_TYPE_TRANSITION) {
            const D3D12_RESOURCE_TRANSITION_BARRIER& transition = barrier.Transition;
            Resource* resource = resourceOf(transition.pResource);
            if (!resource)
                return fail("ResourceBarrier: transition %u has no resource.", i);
            // ALL_SUBRESOURCES is the largest UINT, so it has to be let through before the range
            // check.
            if (transition.Subresource != D3D12_RESOURCE_BARRIER_ALL_SUBRESOURCES &&
                transition.Subresource >= resource->subresourceCount())
                return fail("ResourceBarrier: transition %u names subresource %u, which does not exist.", i,
                    transition.Subresource);
            if (!isKnownResourceState(transition.StateBefore) || !isKnownResourceState(transition.StateAfter))
                return fail("ResourceBarrier: transition %u has an unknown state.", i);
            // The first half of a split barrier does nothing here; the second half does it all.
            if (barrier.Flags & D3D12_RESOURCE_BARRIER_FLAG_BEGIN_ONLY)
                continue;
        } else if (barrier.Type != D3D12_RESOURCE_BARRIER_TYPE_UAV &&
                   barrier.Type != D3D12_RESOURCE_BARRIER_TYPE_ALIASING) {
            return fail("ResourceBarrier: barrier %u has an unknown type.", i);
        }
        ++kept;
    }
    if (kept == 0)
        return;
    D3D12_RESOURCE_BARRIER* recorded = nullptr;
    commands_.append<BarrierCommand>(kept, &recorded).count = kept;
    for (UINT i = 0; i < count; ++i) {
        // Must skip just what the first pass skipped, as the record has room for kept barriers
        // only. Of three barriers with a begin-only transition in the middle, kept is 2 and the
        // first and third are copied.
        if (barriers[i].Type != D3D12_RESOURCE_BARRIER_TYPE_TRANSITION ||
            !(barriers[i].Flags & D3D12_RESOURCE_BARRIER_FLAG_BEGIN_ONLY))
            *recorded++ = barriers[i];
    }
}

} // namespace D3D12OnVulkan
