/*
 * Runs a single draw or compute dispatch on a Vulkan test device and hands the result back in CPU
 * memory. create builds what lasts as long as the runner (layouts, descriptor pool, samplers and
 * constant images) and keeps it in State. draw and dispatch build their own modules, pipeline and
 * buffers, have createDescriptorSets fill the sets, submit, copy the result out and destroy what
 * they made. Layouts and descriptor writes both follow signatureBanks, so they agree on sets and
 * bindings. Both calls reset the same descriptor pool and read mapped memory right after submit,
 * so they rely on submit returning once the GPU is done, and calls must not overlap.
 */
#include "VulkanShaderRunner.hpp"

#include "Korvel.Graphics.Driver.Interface/testing/VulkanTestDevice.hpp"

#include <vulkan/vulkan.h>

#include <algorithm>
#include <cstring>

namespace Brevon::Forward::Testing {
namespace {

using Korvel::Graphics::Driver::Testing::VulkanTestDevice;
using Korvel::Graphics::Math::Float4;
using Buffer = Korvel::Graphics::Driver::Testing::VulkanBuffer;
using Image = Korvel::Graphics::Driver::Testing::VulkanImage;
constexpr auto& check = Korvel::Graphics::Driver::Testing::checkVulkan;

// The descriptor types of the forward shader signature, bank by bank.
std::vector<std::vector<VkDescriptorType>> signatureBanks()
{
    // The outer index is the set number and the inner index the binding number, so inserting an
    // entry renumbers those after it. Besides the samplers there are 11 images, 5 uniform buffers
    // and 1 storage buffer; the pool sizes in create and the reserved capacities in
    // createDescriptorSets must stay at least that large.
    const VkDescriptorType image = VK_DESCRIPTOR_TYPE_SAMPLED_IMAGE;
    const VkDescriptorType uniform = VK_DESCRIPTOR_TYPE_UNIFORM_BUFFER;
    return {
        std::vector<VkDescriptorType>(SAMPLER_COUNT, VK_DESCRIPTOR_TYPE_SAMPLER),
        {uniform, VK_DESCRIPTOR_TYPE_STORAGE_BUFFER},
        {uniform, image, image, image, image, image, image},
        {uniform},
        {uniform},
        {uniform, image, image, image, image, image},
    };
}

// The size of the block at each uniform or storage binding when a draw gives none.
std::uint64_t defaultBlockSize(std::uint32_t set)
{
    // Covers uniform blocks only; the storage block's size is chosen in createDescriptorSets. The
    // renderable block gets a fixed size because its content depends on the vertex variant, and
    // the material set falls to the default case.
    switch (set) {
    case CAMERA_SET: return CAMERA_STATE_SIZE;
    case LIGHTING_SET: return GLOBAL_LIGHTING_STATE_SIZE;
    case OBJECT_SET: return OBJECT_STATE_SIZE;
    case RENDERABLE_SET: return 16384;
    default: return METALLIC_ROUGHNESS_MATERIAL_STATE_SIZE;
    }
}

} // namespace

// Owns the device and all objects that outlive one call. The destructor body runs before the
// members are destroyed, so the device still exists while the handles made from it are released.
struct VulkanShaderRunner::State {
    std::unique_ptr<VulkanTestDevice> vulkan;
    VkDevice device = VK_NULL_HANDLE; // the harness's, named once for the many calls below
    std::vector<VkDescriptorSetLayout> setLayouts;
    VkPipelineLayout pipelineLayout = VK_NULL_HANDLE;
    // Holds the sets of one call at a time and is reset before the next allocation.
    VkDescriptorPool descriptorPool = VK_NULL_HANDLE;
    VkSampler linearSampler = VK_NULL_HANDLE;
    VkSampler comparisonSampler = VK_NULL_HANDLE;
    Image white;
    Image whiteCube;
    Image shadowMaps;

    ~State();

    // Records a layout change for one mip level and the given number of layers. The stage masks
    // name all commands on both sides, which suits any pair of layouts; the caller supplies the
    // access masks that say which writes must be finished and which accesses wait for them.
    static void transition(VkCommandBuffer commands, VkImage image, VkImageAspectFlags aspect, std::uint32_t layers,
        VkImageLayout from, VkImageLayout to, VkAccessFlags fromAccess, VkAccessFlags toAccess)
    {
        VkImageMemoryBarrier barrier{VK_STRUCTURE_TYPE_IMAGE_MEMORY_BARRIER};
        barrier.srcAccessMask = fromAccess;
        barrier.dstAccessMask = toAccess;
        barrier.oldLayout = from;
        barrier.newLayout = to;
        // Ignored on both sides: the image changes layout but not its owning queue family.
        barrier.srcQueueFamilyIndex = VK_QUEUE_FAMILY_IGNORED;
        barrier.dstQueueFamilyIndex = VK_QUEUE_FAMILY_IGNORED;
        barrier.image = image;
        barrier.subresourceRange = {aspect, 0, 1, 0, layers};
        vkCmdPipelineBarrier(commands, VK_PIPELINE_STAGE_ALL_COMMANDS_BIT, VK_PIPELINE_STAGE_ALL_COMMANDS_BIT, 0, 0,
            nullptr, 0, nullptr, 1, &barrier);
    }

    // A sampled image of ones (colour) or of depth 1, in the shader-read layout.
    Image createFilledImage(VkFormat format, std::uint32_t layers, VkImageViewType viewType) const
    {
        // The format alone decides between depth and colour, for the aspect as well as the kind of
        // clear, and D32 is the one depth format recognised. The image is a single texel per
        // layer, so with clamped addressing any coordinate reads the same value.
        const bool depth = format == VK_FORMAT_D32_SFLOAT;
        const VkImageAspectFlags aspect = depth ? VK_IMAGE_ASPECT_DEPTH_BIT : VK_IMAGE_ASPECT_COLOR_BIT;
        Image image = vulkan->createImage(
            format, VK_IMAGE_USAGE_SAMPLED_BIT | VK_IMAGE_USAGE_TRANSFER_DST_BIT, 1, 1, layers, viewType, aspect);
        vulkan->submit([&](VkCommandBuffer commands) {
            // Starting from the undefined layout discards the old contents, which is fine as the
            // clear overwrites them all; with nothing written before, the source access is 0.
            transition(commands, image.image, aspect, layers, VK_IMAGE_LAYOUT_UNDEFINED,
                VK_IMAGE_LAYOUT_TRANSFER_DST_OPTIMAL, 0, VK_ACCESS_TRANSFER_WRITE_BIT);
            const VkImageSubresourceRange range{aspect, 0, 1, 0, layers};
            if (depth) {
                const VkClearDepthStencilValue value{1.0f, 0};
                vkCmdClearDepthStencilImage(
                    commands, image.image, VK_IMAGE_LAYOUT_TRANSFER_DST_OPTIMAL, &value, 1, &range);
            } else {
                VkClearColorValue value{};
                value.float32[0] = value.float32[1] = value.float32[2] = value.float32[3] = 1.0f;
                vkCmdClearColorImage(commands, image.image, VK_IMAGE_LAYOUT_TRANSFER_DST_OPTIMAL, &value, 1, &range);
            }
            // Besides changing the layout, this makes the clear's writes visible to later shader
            // reads.
            transition(commands, image.image, aspect, layers, VK_IMAGE_LAYOUT_TRANSFER_DST_OPTIMAL,
                VK_IMAGE_LAYOUT_SHADER_READ_ONLY_OPTIMAL, VK_ACCESS_TRANSFER_WRITE_BIT, VK_ACCESS_SHADER_READ_BIT);
        });
        return image;
    }

    // The caller owns the module and destroys it after the submit.
    VkShaderModule createModule(const Korvel::Graphics::Driver::ShaderEntryPoint& entryPoint) const
    {
        return vulkan->createShaderModule(entryPoint.module->words, entryPoint.module->byteSize);
    }

    // One descriptor set per bank, every binding written: blocks from the map or zero buffers of
    // the block's size, the white images, the two samplers.
    std::vector<VkDescriptorSet> createDescriptorSets(
        const BlockBindings& blocks, bool cubeMapMaterial, std::vector<Buffer>& buffers, Buffer*& storageBuffer) const
    {
        // Returns the previous call's sets to the pool. It has room for 6 sets, exactly one call's
        // worth, so without the reset the next allocation would exceed it. The GPU must no longer
        // be using the old sets.
        check(vkResetDescriptorPool(device, descriptorPool, 0), "vkResetDescriptorPool");
        std::vector<VkDescriptorSet> sets(setLayouts.size());
        VkDescriptorSetAllocateInfo allocation{VK_STRUCTURE_TYPE_DESCRIPTOR_SET_ALLOCATE_INFO};
        allocation.descriptorPool = descriptorPool;
        allocation.descriptorSetCount = std::uint32_t(setLayouts.size());
        allocation.pSetLayouts = setLayouts.data();
        check(vkAllocateDescriptorSets(device, &allocation, sets.data()), "vkAllocateDescriptorSets");

        const auto banks = signatureBanks();
        // The capacities here and below are needed for correctness, not speed: the writes keep
        // pointers into the info vectors, and storageBuffer points into buffers. A push_back that
        // reallocated would leave them dangling. One call adds 6 buffers, and 11 image infos plus
        // the samplers.
        buffers.reserve(16);
        std::vector<VkDescriptorBufferInfo> bufferInfos;
        std::vector<VkDescriptorImageInfo> imageInfos;
        bufferInfos.reserve(16);
        imageInfos.reserve(32);
        std::vector<VkWriteDescriptorSet> writes;
        for (std::uint32_t set = 0; set < banks.size(); ++set)
            for (std::uint32_t binding = 0; binding < banks[set].size(); ++binding) {
                VkWriteDescriptorSet write{VK_STRUCTURE_TYPE_WRITE_DESCRIPTOR_SET};
                write.dstSet = sets[set];
                write.dstBinding = binding;
                write.descriptorCount = 1;
                write.descriptorType = banks[set][binding];
                switch (write.descriptorType) {
                case VK_DESCRIPTOR_TYPE_SAMPLER:
                    // The shadow binding needs the sampler with comparison enabled, as
                    // depth-compare lookups require one; the other sampler bindings share the
                    // plain linear one.
                    imageInfos.push_back({binding == SHADOW_SAMPLER_BINDING ? comparisonSampler : linearSampler,
                        VK_NULL_HANDLE, VK_IMAGE_LAYOUT_UNDEFINED});
                    write.pImageInfo = &imageInfos.back();
                    break;
                case VK_DESCRIPTOR_TYPE_SAMPLED_IMAGE: {
                    // The view's type must match the dimension the shader declares: an array view
                    // for the spot shadow maps, a cube view for the first material texture when
                    // cubeMapMaterial is set, and a plain 2D view elsewhere.
                    VkImageView view = white.view;
                    if (set == LIGHTING_SET && binding == SPOT_SHADOW_MAPS_BINDING)
                        view = shadowMaps.view;
                    if (set == MATERIAL_SET && binding == MATERIAL_TEXTURE0_BINDING && cubeMapMaterial)
                        view = whiteCube.view;
                    imageInfos.push_back({VK_NULL_HANDLE, view, VK_IMAGE_LAYOUT_SHADER_READ_ONLY_OPTIMAL});
                    write.pImageInfo = &imageInfos.back();
                    break;
                }
                default: {
                    const bool storage = write.descriptorType == VK_DESCRIPTOR_TYPE_STORAGE_BUFFER;
                    const auto given = blocks.find({set, binding});
                    // Takes the larger of the default and the given size, so a short block still
                    // gets a buffer that covers the whole declared block. A 100-byte renderable
                    // block, for example, gets 16384 bytes, of which the copy below fills the
                    // first 100.
                    const std::uint64_t size =
                        std::max<std::uint64_t>(storage ? CAMERA_POST_PROCESSING_STATE_SIZE : defaultBlockSize(set),
                            given != blocks.end() ? given->second.size() : 0);
                    buffers.push_back(vulkan->createBuffer(
                        size, storage ? VK_BUFFER_USAGE_STORAGE_BUFFER_BIT : VK_BUFFER_USAGE_UNIFORM_BUFFER_BIT));
                    if (given != blocks.end())
                        std::memcpy(buffers.back().mapped, given->second.data(), given->second.size());
                    // The signature has a single storage binding, so this is set once per call. It
                    // points into the caller's own vector and stays valid after the return, until
                    // that vector grows or is destroyed; dispatch reads its result through it.
                    if (storage)
                        storageBuffer = &buffers.back();
                    bufferInfos.push_back({buffers.back().buffer, 0, size});
                    write.pBufferInfo = &bufferInfos.back();
                }
                }
                // Copying the write is harmless, since its pointers lead to the info vectors and
                // not into the write itself.
                writes.push_back(write);
            }
        vkUpdateDescriptorSets(device, std::uint32_t(writes.size()), writes.data(), 0, nullptr);
        return sets;
    }
};

VulkanShaderRunner::State::~State()
{
    // The handle is null when create found no device, and then there is nothing to release.
    // Otherwise the wait comes first, because Vulkan forbids destroying objects that pending work
    // still uses.
    if (device != VK_NULL_HANDLE) {
        vkDeviceWaitIdle(device);
        vulkan->destroy(white);
        vulkan->destroy(whiteCube);
        vulkan->destroy(shadowMaps);
        vkDestroySampler(device, linearSampler, nullptr);
        vkDestroySampler(device, comparisonSampler, nullptr);
        vkDestroyDescriptorPool(device, descriptorPool, nullptr);
        vkDestroyPipelineLayout(device, pipelineLayout, nullptr);
        for (VkDescriptorSetLayout layout : setLayouts)
            vkDestroyDescriptorSetLayout(device, layout, nullptr);
    }
}

VulkanShaderRunner::VulkanShaderRunner(std::unique_ptr<State> state) : state_(std::move(state))
{
}
// Defined here, where State is a complete type, as the unique_ptr member needs that to delete it.
VulkanShaderRunner::~VulkanShaderRunner() = default;

std::unique_ptr<VulkanShaderRunner> VulkanShaderRunner::create()
{
    auto state = std::make_unique<State>();
    state->vulkan = VulkanTestDevice::create("BrevonForwardPipelineTests", true);
    // A null result means that no test device could be made; callers must check for it before
    // drawing. The State dropped here still has a null device, so its destructor does nothing.
    if (!state->vulkan)
        return nullptr;
    state->device = state->vulkan->device();

    for (const std::vector<VkDescriptorType>& bank : signatureBanks()) {
        std::vector<VkDescriptorSetLayoutBinding> bindings;
        // Visible to all stages, so that the same layouts serve vertex, fragment and compute
        // shaders.
        for (std::uint32_t binding = 0; binding < bank.size(); ++binding)
            bindings.push_back({binding, bank[binding], 1, VK_SHADER_STAGE_ALL, nullptr});
        VkDescriptorSetLayoutCreateInfo layoutInfo{VK_STRUCTURE_TYPE_DESCRIPTOR_SET_LAYOUT_CREATE_INFO};
        layoutInfo.bindingCount = std::uint32_t(bindings.size());
        layoutInfo.pBindings = bindings.data();
        VkDescriptorSetLayout layout;
        check(vkCreateDescriptorSetLayout(state->device, &layoutInfo, nullptr, &layout), "vkCreateDescriptorSetLayout");
        // Appended in bank order, which makes the index in setLayouts the set number in the
        // pipeline layout.
        state->setLayouts.push_back(layout);
    }
    VkPipelineLayoutCreateInfo pipelineLayoutInfo{VK_STRUCTURE_TYPE_PIPELINE_LAYOUT_CREATE_INFO};
    pipelineLayoutInfo.setLayoutCount = std::uint32_t(state->setLayouts.size());
    pipelineLayoutInfo.pSetLayouts = state->setLayouts.data();
    check(vkCreatePipelineLayout(state->device, &pipelineLayoutInfo, nullptr, &state->pipelineLayout),
        "vkCreatePipelineLayout");

    // Enough for the sets of one call, since the pool is reset between calls: 11 of 16 images, 5
    // of 8 uniform buffers and 1 of 2 storage buffers are used.
    const VkDescriptorPoolSize sizes[] = {{VK_DESCRIPTOR_TYPE_SAMPLER, 8}, {VK_DESCRIPTOR_TYPE_SAMPLED_IMAGE, 16},
        {VK_DESCRIPTOR_TYPE_UNIFORM_BUFFER, 8}, {VK_DESCRIPTOR_TYPE_STORAGE_BUFFER, 2}};
    VkDescriptorPoolCreateInfo descriptorPoolInfo{VK_STRUCTURE_TYPE_DESCRIPTOR_POOL_CREATE_INFO};
    descriptorPoolInfo.maxSets = 6;
    descriptorPoolInfo.poolSizeCount = 4;
    descriptorPoolInfo.pPoolSizes = sizes;
    check(vkCreateDescriptorPool(state->device, &descriptorPoolInfo, nullptr, &state->descriptorPool),
        "vkCreateDescriptorPool");

    VkSamplerCreateInfo samplerInfo{VK_STRUCTURE_TYPE_SAMPLER_CREATE_INFO};
    samplerInfo.magFilter = samplerInfo.minFilter = VK_FILTER_LINEAR;
    samplerInfo.addressModeU = samplerInfo.addressModeV = samplerInfo.addressModeW =
        VK_SAMPLER_ADDRESS_MODE_CLAMP_TO_EDGE;
    samplerInfo.maxLod = 1000.0f;
    check(vkCreateSampler(state->device, &samplerInfo, nullptr, &state->linearSampler), "vkCreateSampler");
    // The second sampler reuses the settings above and adds the comparison. GREATER passes when
    // the reference is larger than the stored depth; the shadow image holds 1, so for references
    // up to 1 the lookup yields 0.
    samplerInfo.compareEnable = VK_TRUE;
    samplerInfo.compareOp = VK_COMPARE_OP_GREATER;
    check(vkCreateSampler(state->device, &samplerInfo, nullptr, &state->comparisonSampler), "vkCreateSampler");

    // The layer counts follow from the view types: a cube view needs 6 layers, while the array
    // view is content with one.
    state->white = state->createFilledImage(VK_FORMAT_R32G32B32A32_SFLOAT, 1, VK_IMAGE_VIEW_TYPE_2D);
    state->whiteCube = state->createFilledImage(VK_FORMAT_R32G32B32A32_SFLOAT, 6, VK_IMAGE_VIEW_TYPE_CUBE);
    state->shadowMaps = state->createFilledImage(VK_FORMAT_D32_SFLOAT, 1, VK_IMAGE_VIEW_TYPE_2D_ARRAY);
    return std::unique_ptr<VulkanShaderRunner>(new VulkanShaderRunner(std::move(state)));
}

// Renders into a fresh float target and returns its pixels row by row from the top, so pixel (x,
// y) is at y * width + x. The float format neither clamps nor rounds to 8 bits, so values above 1
// come back as the shader wrote them.
std::vector<Float4> VulkanShaderRunner::draw(const Draw& draw)
{
    State& s = *state_;
    const VkFormat format = VK_FORMAT_R32G32B32A32_SFLOAT;
    Image target = s.vulkan->createImage(format, VK_IMAGE_USAGE_COLOR_ATTACHMENT_BIT | VK_IMAGE_USAGE_TRANSFER_SRC_BIT,
        draw.width, draw.height, 1, VK_IMAGE_VIEW_TYPE_2D, VK_IMAGE_ASPECT_COLOR_BIT);
    // Sized for tightly packed rows: a 16 by 16 target takes 16 * 16 * 16 = 4096 bytes. The cast
    // comes first so that the product is computed in 64 bits.
    Buffer readback = s.vulkan->createBuffer(
        VkDeviceSize(draw.width) * draw.height * sizeof(Float4), VK_BUFFER_USAGE_TRANSFER_DST_BIT);

    // The render pass leaves the target in the transfer-source layout, which is why the copy below
    // needs no layout transition of its own.
    VkRenderPass renderPass = s.vulkan->createColorRenderPass(format, VK_IMAGE_LAYOUT_TRANSFER_SRC_OPTIMAL);
    VkFramebuffer framebuffer = s.vulkan->createFramebuffer(renderPass, target.view, draw.width, draw.height);

    VkShaderModule vertexModule = s.createModule(*draw.vertex);
    VkShaderModule fragmentModule = s.createModule(*draw.fragment);
    VkPipelineShaderStageCreateInfo stages[2] = {
        {VK_STRUCTURE_TYPE_PIPELINE_SHADER_STAGE_CREATE_INFO}, {VK_STRUCTURE_TYPE_PIPELINE_SHADER_STAGE_CREATE_INFO}};
    stages[0].stage = VK_SHADER_STAGE_VERTEX_BIT;
    stages[0].module = vertexModule;
    stages[0].pName = draw.vertex->name;
    stages[1].stage = VK_SHADER_STAGE_FRAGMENT_BIT;
    stages[1].module = fragmentModule;
    stages[1].pName = draw.fragment->name;

    std::vector<VkVertexInputBindingDescription> vertexBindings;
    std::vector<VkVertexInputAttributeDescription> vertexAttributes;
    std::vector<Buffer> vertexBuffers;
    // Each attribute gets a buffer and binding of its own. The binding number is its index in the
    // list, while the location is the shader's and may leave gaps. The stride is a whole Float4
    // even for narrower formats, matching how the values are stored.
    for (std::uint32_t i = 0; i < draw.attributes.size(); ++i) {
        const VertexAttribute& attribute = draw.attributes[i];
        vertexBindings.push_back({i, sizeof(Float4), VK_VERTEX_INPUT_RATE_VERTEX});
        vertexAttributes.push_back({attribute.location, i, VkFormat(attribute.format), 0});
        vertexBuffers.push_back(s.vulkan->createBuffer(
            std::max<VkDeviceSize>(attribute.values.size() * sizeof(Float4), 16), VK_BUFFER_USAGE_VERTEX_BUFFER_BIT));
        std::memcpy(vertexBuffers.back().mapped, attribute.values.data(), attribute.values.size() * sizeof(Float4));
    }
    VkPipelineVertexInputStateCreateInfo vertexInput{VK_STRUCTURE_TYPE_PIPELINE_VERTEX_INPUT_STATE_CREATE_INFO};
    vertexInput.vertexBindingDescriptionCount = std::uint32_t(vertexBindings.size());
    vertexInput.pVertexBindingDescriptions = vertexBindings.data();
    vertexInput.vertexAttributeDescriptionCount = std::uint32_t(vertexAttributes.size());
    vertexInput.pVertexAttributeDescriptions = vertexAttributes.data();
    VkPipeline pipeline =
        s.vulkan->createGraphicsPipeline(s.pipelineLayout, renderPass, stages, vertexInput, draw.width, draw.height);
    const VkRect2D scissor{{0, 0}, {draw.width, draw.height}};

    std::vector<Buffer> blockBuffers;
    // Filled in by the call below but not read here; a draw returns its colour target only.
    Buffer* storage = nullptr;
    const std::vector<VkDescriptorSet> sets =
        s.createDescriptorSets(draw.blocks, draw.cubeMapMaterial, blockBuffers, storage);

    s.vulkan->submit([&](VkCommandBuffer commands) {
        // Clears to zero, so pixels that no triangle covers come back as (0, 0, 0, 0).
        VkClearValue clear{};
        VkRenderPassBeginInfo begin{VK_STRUCTURE_TYPE_RENDER_PASS_BEGIN_INFO};
        begin.renderPass = renderPass;
        begin.framebuffer = framebuffer;
        begin.renderArea = scissor;
        begin.clearValueCount = 1;
        begin.pClearValues = &clear;
        vkCmdBeginRenderPass(commands, &begin, VK_SUBPASS_CONTENTS_INLINE);
        vkCmdBindPipeline(commands, VK_PIPELINE_BIND_POINT_GRAPHICS, pipeline);
        vkCmdBindDescriptorSets(commands, VK_PIPELINE_BIND_POINT_GRAPHICS, s.pipelineLayout, 0,
            std::uint32_t(sets.size()), sets.data(), 0, nullptr);
        std::vector<VkBuffer> handles;
        std::vector<VkDeviceSize> offsets(vertexBuffers.size(), 0);
        for (const Buffer& buffer : vertexBuffers)
            handles.push_back(buffer.buffer);
        // Vulkan requires at least one buffer in this call, so a draw without attributes, whose
        // vertices can come from the vertex index alone, has to skip it.
        if (!handles.empty())
            vkCmdBindVertexBuffers(commands, 0, std::uint32_t(handles.size()), handles.data(), offsets.data());
        vkCmdDraw(commands, draw.vertexCount, 1, 0, 0);
        vkCmdEndRenderPass(commands);
        // The row length and image height left at zero mean tightly packed rows, which lets the
        // pixels be copied out below in one piece.
        VkBufferImageCopy region{};
        region.imageSubresource = {VK_IMAGE_ASPECT_COLOR_BIT, 0, 0, 1};
        region.imageExtent = {draw.width, draw.height, 1};
        vkCmdCopyImageToBuffer(
            commands, target.image, VK_IMAGE_LAYOUT_TRANSFER_SRC_OPTIMAL, readback.buffer, 1, &region);
        // Makes the copy's writes visible to the CPU. Waiting for the submission alone would not
        // guarantee that the mapped memory shows them.
        VkMemoryBarrier toHost{VK_STRUCTURE_TYPE_MEMORY_BARRIER};
        toHost.srcAccessMask = VK_ACCESS_TRANSFER_WRITE_BIT;
        toHost.dstAccessMask = VK_ACCESS_HOST_READ_BIT;
        vkCmdPipelineBarrier(commands, VK_PIPELINE_STAGE_TRANSFER_BIT, VK_PIPELINE_STAGE_HOST_BIT, 0, 1, &toHost, 0,
            nullptr, 0, nullptr);
    });

    std::vector<Float4> pixels(std::size_t(draw.width) * draw.height);
    std::memcpy(pixels.data(), readback.mapped, pixels.size() * sizeof(Float4));

    // The pixels are already in their own vector and the submitted work is done, so what this call
    // created can go.
    for (Buffer& buffer : blockBuffers)
        s.vulkan->destroy(buffer);
    for (Buffer& buffer : vertexBuffers)
        s.vulkan->destroy(buffer);
    s.vulkan->destroy(readback);
    vkDestroyPipeline(s.device, pipeline, nullptr);
    vkDestroyShaderModule(s.device, vertexModule, nullptr);
    vkDestroyShaderModule(s.device, fragmentModule, nullptr);
    vkDestroyFramebuffer(s.device, framebuffer, nullptr);
    vkDestroyRenderPass(s.device, renderPass, nullptr);
    s.vulkan->destroy(target);
    return pixels;
}

// Runs one workgroup of the compute shader and returns the whole storage buffer as it stands
// afterwards. A block given for the storage binding is its initial content, so bytes the shader
// does not write come back as they went in.
Bytes VulkanShaderRunner::dispatch(
    const Korvel::Graphics::Driver::ShaderEntryPoint& compute, const BlockBindings& blocks)
{
    State& s = *state_;
    VkShaderModule module = s.createModule(compute);
    VkComputePipelineCreateInfo pipelineInfo{VK_STRUCTURE_TYPE_COMPUTE_PIPELINE_CREATE_INFO};
    pipelineInfo.stage.sType = VK_STRUCTURE_TYPE_PIPELINE_SHADER_STAGE_CREATE_INFO;
    pipelineInfo.stage.stage = VK_SHADER_STAGE_COMPUTE_BIT;
    pipelineInfo.stage.module = module;
    pipelineInfo.stage.pName = compute.name;
    // The same layout as for draws, so a compute shader sees the sets and bindings of the forward
    // signature.
    pipelineInfo.layout = s.pipelineLayout;
    VkPipeline pipeline;
    check(vkCreateComputePipelines(s.device, VK_NULL_HANDLE, 1, &pipelineInfo, nullptr, &pipeline),
        "vkCreateComputePipelines");
    std::vector<Buffer> blockBuffers;
    Buffer* storage = nullptr;
    const std::vector<VkDescriptorSet> sets = s.createDescriptorSets(blocks, false, blockBuffers, storage);
    s.vulkan->submit([&](VkCommandBuffer commands) {
        vkCmdBindPipeline(commands, VK_PIPELINE_BIND_POINT_COMPUTE, pipeline);
        vkCmdBindDescriptorSets(commands, VK_PIPELINE_BIND_POINT_COMPUTE, s.pipelineLayout, 0,
            std::uint32_t(sets.size()), sets.data(), 0, nullptr);
        // A single group, so the number of invocations is the local size the shader declares.
        vkCmdDispatch(commands, 1, 1, 1);
        // As in draw, the results have to be made visible to the CPU, but here the writer is the
        // compute shader and not a transfer.
        VkMemoryBarrier toHost{VK_STRUCTURE_TYPE_MEMORY_BARRIER};
        toHost.srcAccessMask = VK_ACCESS_SHADER_WRITE_BIT;
        toHost.dstAccessMask = VK_ACCESS_HOST_READ_BIT;
        vkCmdPipelineBarrier(commands, VK_PIPELINE_STAGE_COMPUTE_SHADER_BIT, VK_PIPELINE_STAGE_HOST_BIT, 0, 1, &toHost,
            0, nullptr, 0, nullptr);
    });
    // The storage pointer leads into blockBuffers, so the bytes must be copied before the loop
    // below destroys those buffers.
    const auto* contents = static_cast<const std::uint8_t*>(storage->mapped);
    Bytes result(contents, contents + storage->size);
    for (Buffer& buffer : blockBuffers)
        s.vulkan->destroy(buffer);
    vkDestroyPipeline(s.device, pipeline, nullptr);
    vkDestroyShaderModule(s.device, module, nullptr);
    return result;
}

std::uint32_t VulkanShaderRunner::validationErrors() const
{
    return state_->vulkan->validationErrors();
}

bool VulkanShaderRunner::hasValidation() const
{
    return state_->vulkan->hasValidation();
}

} // namespace Brevon::Forward::Testing
