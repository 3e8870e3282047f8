/*
 * Supplies the creation helpers that devices share, each built on the virtual functions a concrete
 * device implements. Texture data is turned into a description, then into a texture, and is
 * uploaded last. A failed creation passes through as an empty pointer, so callers check the final
 * result only.
 */
#include "Korvel.Graphics.Driver.Interface/RenderingDevice.hpp"

#include "Korvel.Graphics.Driver.Interface/CommandList.hpp"
#include "Korvel.Graphics.Driver.Interface/PipelineState.hpp"
#include "Korvel.Graphics.Driver.Interface/Shader.hpp"
#include "Korvel.Graphics.Driver.Interface/ShaderSignature.hpp"
#include "Korvel.Graphics.Driver.Interface/ShaderSignatureBuilder.hpp"
#include "Korvel.Graphics.Driver.Interface/Texture.hpp"
#include "Korvel.Graphics.Driver.Interface/VertexLayout.hpp"

#include "Korvel.Graphics.Core.Raster/Raster/TextureData.hpp"

namespace Korvel::Graphics::Driver {

namespace {

constexpr std::uint32_t cubeFaceCount = 6;

Core::SharedPointer<Texture> createAndUpload(RenderingDevice& device, const Raster::TextureData& data, bool srgb)
{
    Core::SharedPointer<Texture> texture = device.createTexture(textureDescriptionForData(data, srgb));
    if (texture)
        texture->uploadFromData(data);
    return texture;
}

} // namespace

TextureDescription textureDescriptionForData(const Raster::TextureData& data, bool srgb)
{
    TextureDescription description;
    description.type = data.type;
    description.width = data.width;
    description.height = data.height;
    description.depth = data.depth;
    // Cube data counts each face as a layer, while the description counts whole cubes: 12 layers
    // become 2 and 6 become 1. The division rounds down, so the data should hold a multiple of
    // six.
    description.layers = data.type == TextureType::Cube ? data.layerCount / cubeFaceCount : data.layerCount;
    description.mipLevels = data.mipLevelCount;
    description.format = srgb ? data.srgbPixelFormat : data.pixelFormat;
    // CopyDestination is needed besides Sampled because the texture is filled by an upload after
    // it has been created.
    description.usageModes = TextureUsage::Sampled | TextureUsage::CopyDestination;
    description.mainUsageMode = TextureUsage::Sampled;
    description.heapType = HeapType::DeviceLocal;
    description.sampleCount = 1;
    description.sampleQuality = 0;
    description.swizzle = data.swizzle;
    return description;
}

Core::SharedPointer<ShaderSignature> RenderingDevice::createShaderSignature(
    const ShaderSignatureDescription& description)
{
    Core::SharedPointer<ShaderSignatureBuilder> builder = createShaderSignatureBuilder();
    if (!builder)
        return {};
    // The description has to be replayed before build, which turns what the builder has gathered
    // into the signature.
    description.buildWith(*builder);
    return builder->build();
}

Core::SharedPointer<Texture> RenderingDevice::createSrgbTextureFromData(const Raster::TextureData& data)
{
    return createAndUpload(*this, data, true);
}

Core::SharedPointer<Texture> RenderingDevice::createTextureFromData(const Raster::TextureData& data)
{
    return createAndUpload(*this, data, false);
}

Core::SharedPointer<VertexLayout> RenderingDevice::createVertexLayoutFromDescription(
    const VertexLayoutDescription& description)
{
    Core::SharedPointer<VertexLayout> layout = createVertexLayout();
    // Both spans point into the description's own storage, so they stay valid only as long as the
    // description is alive and its vectors are unchanged.
    if (layout)
        layout->addVertexAttributeBindings(std::span(description.strides.data(), description.strides.size()),
            std::span(description.attributes.data(), description.attributes.size()));
    return layout;
}

Core::SharedPointer<Shader> RenderingDevice::createShaderForModule(const ShaderModule& module)
{
    // The length is passed in bytes, not in words, to match byteLength.
    return createSpirVShader(module.words, module.byteSize);
}

Core::SharedPointer<CommandList> RenderingDevice::createCommandListWithoutPipelineState(
    CommandListType listType, const Core::SharedPointer<CommandAllocator>& allocator)
{
    // The empty pointer stands for no initial pipeline state.
    return createCommandList(listType, allocator, {});
}

bool RenderingDevice::hasSameNdcAndTextureOrigin() const
{
    // The two flags name opposite corners, so the origins agree when exactly one flag is set.
    // Top-left NDC (true) with top-left textures (false) gives true; top-left NDC with bottom-left
    // textures compares true with true and gives false.
    return hasTopLeftNdcOrigin() != hasBottomLeftTextureCoordinates();
}

} // namespace Korvel::Graphics::Driver
