// An image of a model: a file beside the model, or bytes in a buffer view with their MIME type.
#pragma once

#include "Brevon.Runtime.ModelImporters/ModelAsset/ModelAssetBufferView.hpp"

#include "Korvel.Core/WeakPointer.hpp"

#include <cstdint>

namespace Korvel::Graphics::Raster {
struct TextureData;
} // namespace Korvel::Graphics::Raster

namespace Korvel::Graphics::Driver {
class RenderingDevice;
class TextureImage;
} // namespace Korvel::Graphics::Driver

namespace Brevon::Runtime {

class Engine;

// What the image's pixels hold; it decides the mipmap filter and the device format.
enum class ModelAssetImageUsage : std::uint8_t {
    Color = 0,     // sRGB-encoded colour
    Linear = 1,    // linear data
    NormalMap = 2, // tangent-space normals
};

class ModelAssetImage : public ModelAssetElement {
    KORVEL_CLASS(ModelAssetImage, ModelAssetElement)

public:
    // The decoded pixels with the mip chain that the usage asks for (sRGB, linear or normal
    // filtering); without mips when the filter does not take the format; empty when there is
    // nothing to decode. An image in a buffer view is read from it, never from its URI.
    Korvel::Core::SharedPointer<Korvel::Graphics::Raster::TextureData> getTextureData(
        const Korvel::Core::SharedPointer<Engine>& engine) const;
    // The file the URI names beside the asset, found with the engine's texture-file search; the
    // URI is a plain relative path, so a data URI names no file.
    Korvel::Core::SharedPointer<Korvel::Graphics::Raster::TextureData> readTextureDataFromUri(
        const Korvel::Core::SharedPointer<Engine>& engine) const;
    // The view's bytes decoded by the reader of the MIME type; empty without a MIME type.
    Korvel::Core::SharedPointer<Korvel::Graphics::Raster::TextureData> readTextureDataFromBufferView() const;
    // The device texture of the image, with its full view, on the engine's device (sRGB for
    // colour): decoded and made once for the device and the usage, and shared by every texture
    // and material that shows the image for as long as one of them holds it. Empty when there
    // is nothing to decode or the device makes no texture.
    Korvel::Core::SharedPointer<Korvel::Graphics::Driver::TextureImage> getEngineTexture(
        const Korvel::Core::SharedPointer<Engine>& engine);

    // Path of the image file relative to the asset's folder; empty for an image in a buffer view.
    Basl::String uri;
    // Read only for images in buffer views.
    Basl::String mimeType;
    Korvel::Core::SharedPointer<ModelAssetBufferView> bufferView;
    // When one image serves textures of different roles, the role applied last decides.
    ModelAssetImageUsage usage = ModelAssetImageUsage::Color;

private:
    // Held weakly: the materials own the texture, the image only finds it again.
    Korvel::Core::WeakPointer<Korvel::Graphics::Driver::TextureImage> engineTexture_;
    Korvel::Core::WeakPointer<Korvel::Graphics::Driver::RenderingDevice> engineTextureDevice_;
    ModelAssetImageUsage engineTextureUsage_ = ModelAssetImageUsage::Color;
};

} // namespace Brevon::Runtime
