/*
 * Opens a Direct3D 12 device with its default queue, memory allocator and transfer contexts, and
 * makes the backend's other objects from it. open hands out the new device only if initialize gets
 * through every step. The create methods pass the work to the class concerned, most of them with a
 * reference to this device, and give the resulting handle to the caller. Those that take a
 * description return null when it is null. The capability queries answer with constants, apart
 * from the multisample one, which asks the driver.
 */
#include "Direct3D12/ODXDevice.hpp"

#include "CInterface/MakeObject.hpp"
#include "Common/GLSLangOfflineShaderCompiler.hpp"
#include "Common/StateTrackerCache.hpp"
#include "Direct3D12/ODXBuffer.hpp"
#include "Direct3D12/ODXCommandAllocator.hpp"
#include "Direct3D12/ODXCommandList.hpp"
#include "Direct3D12/ODXCommandQueue.hpp"
#include "Direct3D12/ODXFence.hpp"
#include "Direct3D12/ODXFramebuffer.hpp"
#include "Direct3D12/ODXPipelineBuilder.hpp"
#include "Direct3D12/ODXRenderPass.hpp"
#include "Direct3D12/ODXSampler.hpp"
#include "Direct3D12/ODXShader.hpp"
#include "Direct3D12/ODXShaderSignatureBuilder.hpp"
#include "Direct3D12/ODXSwapChain.hpp"
#include "Direct3D12/ODXTexture.hpp"
#include "Direct3D12/ODXVertexLayout.hpp"

#include <unistd.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <string_view>

namespace OrixD3D12 {

namespace {

// 64 MiB, or 67,108,864 bytes: the size the allocator prefers for the memory blocks it places
// resources in.
constexpr UINT64 allocatorBlockSize = 64u << 20;

// The debugger output of this platform: standard error, in pieces of at most 4095 bytes.
void writeDebuggerOutput(std::string_view text)
{
    constexpr size_t pieceSize = 4095;
    // A text of 5000 bytes goes out as pieces of 4095 and 905. The inner loop is needed because
    // write may accept only part of a piece; it resumes at the first byte not yet taken.
    while (!text.empty()) {
        const std::string_view piece = text.substr(0, pieceSize);
        size_t written = 0;
        while (written < piece.size()) {
            const ssize_t result = ::write(STDERR_FILENO, piece.data() + written, piece.size() - written);
            // The rest of the text is dropped here. Adding a result of -1 to the unsigned count
            // would spoil it, and repeating a write that returns 0 might never end.
            if (result <= 0)
                return;
            written += static_cast<size_t>(result);
        }
        text.remove_prefix(piece.size());
    }
}

} // namespace

// A null openInfo is replaced by a value-initialized one. When initialize fails, dropping the only
// reference destroys the half-opened device together with whatever it had already created.
orix::ref<orix::device> ODXDevice::open(const orix_device_open_info* openInfo)
{
    static const orix_device_open_info defaults{};
    orix::ref<orix::device> created = orix::makeObject<ODXDevice>();
    if (!created.as<ODXDevice>()->initialize(openInfo != nullptr ? *openInfo : defaults))
        return {};
    return created;
}

bool ODXDevice::initialize(const orix_device_open_info& openInfo)
{
    debugLayer = openInfo.debug_layer != 0;
    // The debug layer has to be enabled before D3D12CreateDevice, since enabling it does not cover
    // a device that already exists.
    if (debugLayer) {
        // Without an installed debug layer the device opens all the same.
        ComPointer<ID3D12Debug> debug;
        if (SUCCEEDED(D3D12GetDebugInterface(IID_PPV_ARGS(debug.put()))))
            debug->EnableDebugLayer();
    }
    // The null adapter selects the system's default one, and feature level 11_0 is the least it
    // must support.
    if (FAILED(D3D12CreateDevice(nullptr, D3D_FEATURE_LEVEL_11_0, IID_PPV_ARGS(device.put()))))
        return false;
    defaultQueue = ODXCommandQueue::create(device.get());
    if (!defaultQueue)
        return false;
    D3D12MA::ALLOCATOR_DESC allocatorDescription{};
    allocatorDescription.pDevice = device.get();
    allocatorDescription.PreferredBlockSize = allocatorBlockSize;
    if (FAILED(D3D12MA::CreateAllocator(&allocatorDescription, memoryAllocator.put())))
        return false;
    // The three transfer contexts work on the default queue rather than on queues of their own,
    // which is why the queue is created before them. The first context that fails ends the
    // opening.
    ID3D12CommandQueue* transferQueue = defaultQueue.as<ODXCommandQueue>()->d3dQueue();
    if (!plainTransfer.initialize(device.get(), transferQueue) || !upload.initialize(device.get(), transferQueue) ||
        !readback.initialize(device.get(), transferQueue))
        return false;
    isOpen = true;
    return true;
}

ODXDevice::~ODXDevice() = default;

void ODXDevice::printDebugMessage(const char* format, ...)
{
    char text[1024];
    std::va_list arguments;
    va_start(arguments, format);
    const int length = std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    // vsnprintf returns the length the whole text would have had, so a message of 3000 characters
    // reports 3000 while the buffer holds 1023 and a terminator. The minimum keeps the view inside
    // the buffer; an empty message or a formatting error writes nothing.
    if (length > 0)
        writeDebuggerOutput(std::string_view(text, std::min<size_t>(static_cast<size_t>(length), sizeof text - 1)));
}

orix_command_queue ODXDevice::getDefaultCommandQueue()
{
    // The handle is taken from a copy of the reference, so the caller gets one of its own and the
    // device keeps defaultQueue for later calls.
    return orix::ref<orix::command_queue>(defaultQueue).disownHandle();
}

orix_swap_chain ODXDevice::createSwapChain(
    const orix::ref<orix::command_queue>& commandQueue, const orix_swap_chain_create_info* createInfo)
{
    if (createInfo == nullptr)
        return nullptr;
    return ODXSwapChain::create(orix::selfRef<orix::device>(this), commandQueue, *createInfo).disownHandle();
}

orix_buffer ODXDevice::createBuffer(const orix_buffer_description* description, const void* initialData)
{
    if (description == nullptr)
        return nullptr;
    return ODXBuffer::create(orix::selfRef<orix::device>(this), *description, initialData).disownHandle();
}

orix_vertex_layout ODXDevice::createVertexLayout()
{
    return ODXVertexLayout::create(orix::selfRef<orix::device>(this)).disownHandle();
}

orix_vertex_binding ODXDevice::createVertexBinding(const orix::ref<orix::vertex_layout>& layout)
{
    if (!layout)
        return nullptr;
    return ODXVertexBinding::create(orix::selfRef<orix::device>(this), layout).disownHandle();
}

orix_shader ODXDevice::createShader(orix_shader_type type)
{
    return ODXShader::create(orix::selfRef<orix::device>(this), type).disownHandle();
}

orix_shader_signature_builder ODXDevice::createShaderSignatureBuilder()
{
    return ODXShaderSignatureBuilder::create(orix::selfRef<orix::device>(this)).disownHandle();
}

orix_pipeline_builder ODXDevice::createPipelineBuilder()
{
    return ODXPipelineBuilder::create(orix::selfRef<orix::device>(this)).disownHandle();
}

orix_compute_pipeline_builder ODXDevice::createComputePipelineBuilder()
{
    return ODXComputePipelineBuilder::create(orix::selfRef<orix::device>(this)).disownHandle();
}

// The queue is ignored: an allocator depends on the list type alone, so it is not tied to one
// queue.
orix_command_allocator ODXDevice::createCommandAllocator(
    orix_command_list_type type, const orix::ref<orix::command_queue>&)
{
    return ODXCommandAllocator::create(orix::selfRef<orix::device>(this), type).disownHandle();
}

orix_command_list ODXDevice::createCommandList(orix_command_list_type type,
    const orix::ref<orix::command_allocator>& allocator, const orix::ref<orix::pipeline_state>& initialPipelineState)
{
    return ODXCommandList::create(orix::selfRef<orix::device>(this), type, allocator, initialPipelineState)
        .disownHandle();
}

orix_shader_language ODXDevice::getPreferredShaderLanguage()
{
    return ORIX_SHADER_LANGUAGE_DEVICE_BINARY;
}

orix_shader_language ODXDevice::getPreferredIntermediateShaderLanguage()
{
    return ORIX_SHADER_LANGUAGE_SPIRV;
}

orix_shader_language ODXDevice::getPreferredHighLevelShaderLanguage()
{
    return ORIX_SHADER_LANGUAGE_HLSL;
}

orix_framebuffer ODXDevice::createFrameBuffer(uint32_t width, uint32_t height, uint32_t colorCount,
    const orix_texture_view* colorViews, const orix::ref<orix::texture_view>& depthStencilView)
{
    return ODXFramebuffer::create(
        orix::selfRef<orix::device>(this), width, height, colorCount, colorViews, depthStencilView)
        .disownHandle();
}

orix_renderpass ODXDevice::createRenderPass(const orix_renderpass_description* description)
{
    if (description == nullptr)
        return nullptr;
    return ODXRenderPass::create(orix::selfRef<orix::device>(this), *description).disownHandle();
}

orix_texture ODXDevice::createTexture(const orix_texture_description* description)
{
    if (description == nullptr)
        return nullptr;
    return ODXTexture::create(orix::selfRef<orix::device>(this), *description).disownHandle();
}

orix_sampler ODXDevice::createSampler(const orix_sampler_description* description)
{
    if (description == nullptr)
        return nullptr;
    // The sampler is built from its description alone and is given no reference to the device.
    return ODXSampler::create(*description).disownHandle();
}

orix_fence ODXDevice::createFence()
{
    return ODXFence::create(orix::selfRef<orix::device>(this)).disownHandle();
}

uint32_t ODXDevice::getMultiSampleQualityLevels(orix_texture_format format, uint32_t sampleCount)
{
    // One sample is answered without asking the driver, whatever the format, so a 1 here does not
    // show that the format can be rendered to.
    if (sampleCount == 1)
        return 1;
    // The format is cast without a table, so orix_texture_format has to number its formats as
    // DXGI_FORMAT does. The last field is the one the driver fills in; 0 levels, like a failed
    // query, means the combination is not supported, and with n levels the valid qualities are 0
    // to n - 1.
    D3D12_FEATURE_DATA_MULTISAMPLE_QUALITY_LEVELS levels{
        static_cast<DXGI_FORMAT>(format), sampleCount, D3D12_MULTISAMPLE_QUALITY_LEVELS_FLAG_NONE, 0};
    if (FAILED(device->CheckFeatureSupport(D3D12_FEATURE_MULTISAMPLE_QUALITY_LEVELS, &levels, sizeof levels)))
        return 0;
    return levels.NumQualityLevels;
}

orix_bool ODXDevice::hasTopLeftNdcOrigin()
{
    // In Direct3D's normalized device coordinates y points up, so (-1, -1) is the bottom left
    // corner.
    return 0;
}

orix_bool ODXDevice::hasBottomLeftTextureCoordinates()
{
    // Texture coordinates run the other way: (0, 0) is the top left texel.
    return 0;
}

orix_bool ODXDevice::isFeatureSupported(orix_feature feature)
{
    // A range test, so it relies on the five features having consecutive values; a value outside
    // them is reported as unsupported.
    return feature >= ORIX_FEATURE_1 && feature <= ORIX_FEATURE_5 ? 1 : 0;
}

uint32_t ODXDevice::getLimitValue(orix_limit limit)
{
    // The five known limits share one value; 0 marks a limit this backend does not know.
    return limit >= ORIX_LIMIT_1 && limit <= ORIX_LIMIT_5 ? 256 : 0;
}

orix_vr_system ODXDevice::getVRSystem()
{
    // There is no VR system in this backend, so callers must be ready for null.
    return nullptr;
}

orix_offline_shader_compiler ODXDevice::createOfflineShaderCompiler()
{
    return OrixCommon::GLSLangOfflineShaderCompiler::createForDevice(orix::selfRef<orix::device>(this)).disownHandle();
}

orix_state_tracker_cache ODXDevice::createStateTrackerCache(const orix::ref<orix::command_queue>&)
{
    // The queue is ignored here too; the cache gets only the device.
    return OrixCommon::StateTrackerCache::create(orix::selfRef<orix::device>(this), 0).disownHandle();
}

orix_error ODXDevice::finishExecution()
{
    // Waits for the default queue only. Work on other queues needs their own finishExecution or a
    // fence.
    if (!defaultQueue)
        return ORIX_ERROR;
    return defaultQueue->finishExecution();
}

} // namespace OrixD3D12
