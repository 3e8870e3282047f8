// An image of a model: a file beside the model, or bytes in a buffer view with their MIME type.
#pragma once

#include "Brevon.Runtime.ModelImporters/ModelAsset/ModelAssetBufferView.hpp"

#include <cstdint>

namespace Korvel::Graphics::Raster {
struct TextureData;
} // namespace Korvel::Graphics::Raster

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

    // Path of the image file relative to the asset's folder; empty for an image in a buffer view.
    Basl::String uri;
    // Read only for images in buffer views.
    Basl::String mimeType;
    Korvel::Core::SharedPointer<ModelAssetBufferView> bufferView;
    // When one image serves textures of different roles, the role applied last decides.
    ModelAssetImageUsage usage = ModelAssetImageUsage::Color;
};

} // namespace Brevon::Runtime
