/*
 * Turns the root arguments of one bind point into bound Vulkan descriptor sets. The setters only
 * store values and mark the parameter's bit in changed_; Vulkan is not called until bind(). There
 * each set whose tables or constants changed gets new constant memory if it needs it, and setFor()
 * looks for a set built earlier from the same tables and buffers, calling build() when there is
 * none. build() finds the descriptors through tableSlot() and usableImage() and puts null
 * descriptors where one cannot be read. Constants need a root signature set first, since it
 * decides where they are stored.
 */
#include "DescriptorBinder.hpp"

#include "DescriptorHeap.hpp"
#include "Device.hpp"
#include "PipelineState.hpp"
#include "Resource.hpp"
#include "ResourceStateTable.hpp"
#include "RootSignature.hpp"
#include "Subresources.hpp"
#include "TransientAllocator.hpp"
#include "VulkanStruct.hpp"

#include <algorithm>
#include <bit>
#include <cstring>

namespace D3D12OnVulkan {
namespace {

// These types take their data from pImageInfo in a descriptor write, samplers included; build()
// sizes and fills its arrays by this split.
bool isImage(VkDescriptorType type)
{
    return type == VK_DESCRIPTOR_TYPE_SAMPLER || type == VK_DESCRIPTOR_TYPE_SAMPLED_IMAGE ||
           type == VK_DESCRIPTOR_TYPE_STORAGE_IMAGE;
}

bool isTexelBuffer(VkDescriptorType type)
{
    return type == VK_DESCRIPTOR_TYPE_UNIFORM_TEXEL_BUFFER || type == VK_DESCRIPTOR_TYPE_STORAGE_TEXEL_BUFFER;
}

// The layouts a sampled image may be read in.
bool sampleable(VkImageLayout layout)
{
    return layout == VK_IMAGE_LAYOUT_SHADER_READ_ONLY_OPTIMAL || layout == VK_IMAGE_LAYOUT_GENERAL ||
           layout == VK_IMAGE_LAYOUT_DEPTH_STENCIL_READ_ONLY_OPTIMAL;
}

} // namespace

// Multiplying before each XOR makes the hash depend on order, so the same two tables in swapped
// positions normally hash differently. The fields covered are those that operator== compares.
std::size_t DescriptorBinder::SetKeyHash::operator()(const SetKey& key) const
{
    std::size_t hash = std::hash<const void*>()(key.plan);
    for (UINT64 table : key.tables)
        hash = hash * 1000003u ^ std::hash<UINT64>()(table);
    for (VkBuffer buffer : key.buffers)
        hash = hash * 1000003u ^ std::hash<const void*>()(buffer);
    return hash;
}

DescriptorBinder::DescriptorBinder(
    Device& device, TransientAllocator& transients, VkCommandBuffer buffer, VkPipelineBindPoint point)
    : device_(device), transients_(transients), buffer_(buffer), point_(point)
{
}

void DescriptorBinder::setRootSignature(RootSignature* rootSignature)
{
    // A new root signature starts without arguments; setting the same one again keeps them
    // (bundles do so to run under the root signature they inherit).
    if (rootSignature == rootSignature_)
        return;
    rootSignature_ = rootSignature;
    // A handle of zero lies in no heap for slotAtGpuHandle(), so a table that is never set reads
    // as null descriptors.
    tables_.fill(0);
    constants_.fill(0);
    // With all bits set, the next bind() treats each set that uses a table or constants as
    // changed.
    changed_ = ~std::uint64_t(0);
}

void DescriptorBinder::setTable(std::uint32_t parameter, UINT64 baseDescriptor)
{
    // The bound also keeps the shift below 64, the width of changed_.
    if (parameter >= tables_.size())
        return;
    tables_[parameter] = baseDescriptor;
    changed_ |= std::uint64_t(1) << parameter;
}

void DescriptorBinder::setConstants(
    std::uint32_t parameter, std::uint32_t offset, std::span<const std::uint32_t> values)
{
    if (!rootSignature_) {
        device_.reportUsageError("Root constants were set before a root signature; they are ignored.");
        return;
    }
    const RootSignatureLayout& layout = rootSignature_->layout();
    if (parameter >= layout.parameters.size() ||
        layout.parameters[parameter].type != D3D12_ROOT_PARAMETER_TYPE_32BIT_CONSTANTS ||
        !fitsWithin(offset, values.size(), layout.parameters[parameter].valueCount)) {
        device_.reportUsageError(
            "Root constants of parameter %u do not fit the root signature; they are ignored.", parameter);
        return;
    }
    // The constants of all parameters share one array. If a parameter's constants start at 4, an
    // offset of 2 with three values writes elements 6 to 8.
    std::uint32_t first = rootSignature_->pipelineLayouts().constantOffset(parameter) + offset;
    std::copy(values.begin(), values.end(), constants_.begin() + first);
    changed_ |= std::uint64_t(1) << parameter;
}

void DescriptorBinder::forgetSets()
{
    // Sets record the image layouts that held when they were built, so none may be found again.
    // Clearing boundLayout_ makes the next bind() start with empty BoundSets, which also gives the
    // constants new memory.
    sets_.clear();
    boundLayout_ = nullptr;
}

const DescriptorSlot* DescriptorBinder::tableSlot(
    const SetBinding& binding, const ShaderVisibleHeaps& heaps, std::uint32_t element)
{
    const DescriptorHeap* heap = binding.type == VK_DESCRIPTOR_TYPE_SAMPLER ? heaps.samplers : heaps.resources;
    UINT available = 0;
    const DescriptorSlot* first = heap ? heap->slotAtGpuHandle(tables_[binding.parameter], available) : nullptr;
    // The sum is made in 64 bits so that it cannot wrap. For a table at slot 90 of a 100-slot
    // heap, available is 10: with a tableOffset of 8, element 1 gives index 9 and is found, while
    // element 2 gives 10 and reads as null.
    std::uint64_t index = std::uint64_t(binding.tableOffset) + element;
    if (!first || index >= available) {
        if (!reported_)
            device_.reportUsageError("The table of root parameter %u does not lie in the descriptor heaps set; its "
                                     "descriptors read as null.",
                binding.parameter);
        // Never reset, so a binder reports this mistake once, however many elements and draws run
        // into it.
        reported_ = true;
        return nullptr;
    }
    return first + index;
}

bool DescriptorBinder::usableImage(const DescriptorSlot& slot, const SetBinding& binding, VkImageLayout& layout)
{
    // Returns without a report because build() reports a descriptor of the wrong kind itself.
    if (slot.kind != DescriptorKind::SampledImage || binding.type != VK_DESCRIPTOR_TYPE_SAMPLED_IMAGE)
        return false;
    if (slot.viewType != binding.viewType) {
        device_.reportUsageError("A shader reads a view of type %u as type %u; it reads as null.",
            static_cast<unsigned>(slot.viewType), static_cast<unsigned>(binding.viewType));
        return false;
    }
    Resource& texture = *slot.resource;
    const D3D12_RESOURCE_DESC& desc = texture.desc();
    unsigned plane = slot.aspects == VK_IMAGE_ASPECT_STENCIL_BIT ? 1 : 0;
    // Subresources count mips first, then layers, then planes. In a texture of 10 mips and 6
    // layers, a stencil view starting at mip 2 of layer 3 gives 2 + (3 + 1 * 6) * 10 = 92. Only
    // the state of this first subresource decides the layout for the whole view.
    unsigned subresource =
        slot.image.firstMip + (slot.image.firstLayer + plane * arrayLayers(desc)) * unsigned(desc.MipLevels);
    D3D12_RESOURCE_STATES state = texture.trackedStates()[subresource];
    // The caller's layout is overwritten even if the image is then refused; build() pairs it with
    // a null view in that case.
    layout = vulkanUseOf(state).layout;
    if (!sampleable(layout)) {
        device_.reportUsageError(
            "A shader reads a texture in state 0x%X; it reads as null.", static_cast<unsigned>(state));
        return false;
    }
    return true;
}

VkDescriptorSet DescriptorBinder::build(
    const DescriptorSetPlan& plan, const ShaderVisibleHeaps& heaps, std::span<const VkBuffer> constantBuffers)
{
    // A new set is taken for each build, since updating one that recorded commands already use
    // would invalidate the command buffer unless its layout allows that.
    VkDescriptorSet set = transients_.allocateSet(plan.layout);
    if (!set)
        return VK_NULL_HANDLE;
    // First pass: counts the array elements the writes will need. It must skip the same bindings
    // as the second pass.
    std::size_t images = 0, buffers = 0, texels = 0;
    for (const SetBinding& binding : plan.bindings) {
        if (binding.source == BindingSource::StaticSampler)
            continue;
        (isImage(binding.type) ? images : isTexelBuffer(binding.type) ? texels : buffers) += binding.count;
    }
    writes_.clear();
    // The arrays get their full size before the second pass because the writes hold pointers into
    // them, and growing later could move the elements. After this the three counters restart as
    // positions of the next free element.
    images_.resize(images);
    buffers_.resize(buffers);
    texelBuffers_.assign(texels, VK_NULL_HANDLE);
    images = buffers = texels = 0;
    std::size_t dynamic = 0;
    VkSampler fallbackSampler = device_.defaultSampler();

    for (const SetBinding& binding : plan.bindings) {
        if (binding.source == BindingSource::StaticSampler)
            continue;
        auto write = vulkanStruct<VkWriteDescriptorSet>(VK_STRUCTURE_TYPE_WRITE_DESCRIPTOR_SET);
        write.dstSet = set;
        write.dstBinding = binding.binding;
        write.descriptorCount = binding.count;
        write.descriptorType = binding.type;
        if (binding.source == BindingSource::Constants) {
            write.pBufferInfo = &buffers_[buffers];
            // The n-th constants binding of the plan takes the n-th buffer, so both must be in the
            // same order. The offset stays 0 here because the real one is given as a dynamic
            // offset when the set is bound.
            buffers_[buffers++] = {constantBuffers[dynamic++], 0, TransientAllocator::constantsRange};
            writes_.push_back(write);
            continue;
        }
        if (isTexelBuffer(binding.type)) {
            // Typed buffer views are not offered: such bindings read as null.
            write.pTexelBufferView = &texelBuffers_[texels];
            texels += binding.count;
            writes_.push_back(write);
            continue;
        }
        if (isImage(binding.type))
            write.pImageInfo = &images_[images];
        else
            write.pBufferInfo = &buffers_[buffers];
        for (std::uint32_t element = 0; element < binding.count; ++element) {
            // Looked up for each element, so a table that runs past its heap loses only the
            // elements beyond the end.
            const DescriptorSlot* slot = tableSlot(binding, heaps, element);
            DescriptorKind kind = slot ? slot->kind : DescriptorKind::Null;
            bool wrongKind = false;
            switch (binding.type) {
            case VK_DESCRIPTOR_TYPE_SAMPLER:
                // Vulkan has no null sampler descriptor, so a missing or mismatched sampler is
                // replaced by the device's default one.
                images_[images++] = {kind == DescriptorKind::Sampler ? slot->sampler : fallbackSampler, VK_NULL_HANDLE,
                    VK_IMAGE_LAYOUT_UNDEFINED};
                wrongKind = kind != DescriptorKind::Sampler;
                break;
            case VK_DESCRIPTOR_TYPE_SAMPLED_IMAGE: {
                VkImageLayout layout = VK_IMAGE_LAYOUT_SHADER_READ_ONLY_OPTIMAL;
                bool usable = slot && usableImage(*slot, binding, layout);
                images_[images++] = {VK_NULL_HANDLE, usable ? slot->imageView : VK_NULL_HANDLE, layout};
                wrongKind = kind != DescriptorKind::SampledImage;
                break;
            }
            case VK_DESCRIPTOR_TYPE_STORAGE_IMAGE:
                // Always null, whatever the slot holds: the unordered access views written to
                // slots are views of buffers only.
                images_[images++] = {VK_NULL_HANDLE, VK_NULL_HANDLE, VK_IMAGE_LAYOUT_GENERAL};
                break;
            case VK_DESCRIPTOR_TYPE_UNIFORM_BUFFER:
            case VK_DESCRIPTOR_TYPE_STORAGE_BUFFER: {
                DescriptorKind wanted = binding.type == VK_DESCRIPTOR_TYPE_UNIFORM_BUFFER
                                            ? DescriptorKind::UniformBuffer
                                            : DescriptorKind::StorageBuffer;
                // Vulkan requires offset 0 and VK_WHOLE_SIZE together with a null buffer.
                buffers_[buffers++] = kind == wanted
                                          ? VkDescriptorBufferInfo{slot->buffer, slot->bytes.offset, slot->bytes.range}
                                          : VkDescriptorBufferInfo{VK_NULL_HANDLE, 0, VK_WHOLE_SIZE};
                wrongKind = kind != wanted;
                break;
            }
            default: break;
            }
            // Empty and null slots read as zeros; a view of another kind is a mistake worth a report.
            if (wrongKind && kind != DescriptorKind::Null && kind != DescriptorKind::Empty)
                device_.reportUsageError(
                    "Register %u of a table holds a descriptor of another kind; it reads as null.", binding.binding);
        }
        writes_.push_back(write);
    }
    vkUpdateDescriptorSets(
        device_.vulkan().device(), static_cast<std::uint32_t>(writes_.size()), writes_.data(), 0, nullptr);
    return set;
}

VkDescriptorSet DescriptorBinder::setFor(
    const DescriptorSetPlan& plan, const ShaderVisibleHeaps& heaps, std::span<const VkBuffer> constantBuffers)
{
    std::uint64_t parameters = plan.tableParameters;
    // A plan with more tables or buffers than the key has room for gets a newly built set each
    // time instead of a truncated key that could match the wrong set.
    bool cacheable = std::popcount(parameters) <= int(keyTables) && constantBuffers.size() <= keyBuffers;
    SetKey key{&plan, {}, {}};
    if (cacheable) {
        std::size_t i = 0;
        // Packs the handles of the plan's tables in parameter order. Bits 2 and 4 put tables_[2]
        // in key.tables[0] and tables_[4] in key.tables[1]; unused places stay zero. The plan is
        // part of the key, so equal positions mean equal parameters.
        for (std::uint32_t parameter = 0; parameters; ++parameter, parameters >>= 1) {
            if (parameters & 1)
                key.tables[i++] = tables_[parameter];
        }
        // Only the buffers enter the key, not the offsets, so constants at another place in the
        // same buffer can reuse the set.
        std::copy(constantBuffers.begin(), constantBuffers.end(), key.buffers.begin());
        auto known = sets_.find(key);
        if (known != sets_.end())
            return known->second;
    }
    VkDescriptorSet set = build(plan, heaps, constantBuffers);
    // A failed build is not remembered, so a later call tries again.
    if (set && cacheable)
        sets_.emplace(key, set);
    return set;
}

bool DescriptorBinder::bind(const PipelineState& pipeline, const ShaderVisibleHeaps& heaps)
{
    const PipelineLayout& layout = pipeline.layout();
    // Another layout starts with empty BoundSets, which makes each of its sets with bindings get
    // bound below even if no argument changed.
    bool newLayout = &layout != boundLayout_;
    if (newLayout)
        bound_.assign(layout.sets.size(), BoundSet{});
    for (std::uint32_t index = 0; index < layout.sets.size(); ++index) {
        const DescriptorSetPlan& plan = *layout.sets[index];
        if (plan.bindings.empty() || plan.layout == VK_NULL_HANDLE)
            continue;
        BoundSet& bound = bound_[index];
        bool tablesChanged = plan.tableParameters & changed_;
        bool constantsChanged = plan.constantParameters & changed_;
        if (bound.set && !tablesChanged && !constantsChanged)
            continue;

        // BoundSet and SetKey have room for keyBuffers constant buffers.
        std::size_t dynamicCount = std::min(plan.dynamicParameters.size(), keyBuffers);
        // If only tables changed, the buffers and offsets from the last bind stay in use. Changed
        // constants go to newly allocated memory, because draws already recorded read theirs when
        // the GPU runs them.
        if (!bound.set || constantsChanged) {
            for (std::size_t i = 0; i < dynamicCount; ++i) {
                std::uint32_t parameter = plan.dynamicParameters[i];
                TransientAllocator::Constants space = transients_.allocateConstants();
                if (!space.buffer)
                    return false;
                // Choosing between an element and a temporary yields a copy, which the reference
                // keeps alive until the end of this iteration.
                const RootParameter& root = rootSignature_ && parameter < rootSignature_->layout().parameters.size()
                                                ? rootSignature_->layout().parameters[parameter]
                                                : RootParameter{};
                std::uint32_t first =
                    rootSignature_ && root.valueCount ? rootSignature_->pipelineLayouts().constantOffset(parameter) : 0;
                std::uint32_t count = std::min(root.valueCount, TransientAllocator::constantsRange / 4);
                // Clears the whole range before copying, so a shader that reads past the
                // parameter's values finds zeros: six values fill bytes 0 to 23 and the rest stays
                // zero.
                std::memset(space.data, 0, TransientAllocator::constantsRange);
                std::memcpy(space.data, constants_.data() + first, std::size_t(count) * 4);
                bound.buffers[i] = space.buffer;
                bound.offsets[i] = space.offset;
            }
        }
        VkDescriptorSet set = setFor(plan, heaps, std::span(bound.buffers.data(), dynamicCount));
        if (!set)
            return false;
        bound.set = set;
        // Recorded even when setFor() returns the set already bound, because the dynamic offsets
        // may differ.
        vkCmdBindDescriptorSets(buffer_, point_, layout.layout, index, 1, &bound.set,
            static_cast<std::uint32_t>(dynamicCount), bound.offsets.data());
    }
    boundLayout_ = &layout;
    // Cleared only after all sets are bound; a failure above leaves the marks for the next bind().
    changed_ = 0;
    return true;
}

} // namespace D3D12OnVulkan
