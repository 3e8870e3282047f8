// An image of a model: a file beside the model, or bytes in a buffer view with their MIME type.
#pragma once

#include "Brevon.Runtime.ModelImporters/ModelAsset/ModelAssetBufferView.hpp"

#include <cstdint>

namespace Brevon::Runtime {

// What the image's pixels hold; it decides the mipmap filter and the device format.
enum class ModelAssetImageUsage : std::uint8_t {
    Color = 0,     // sRGB-encoded colour
    Linear = 1,    // linear data
    NormalMap = 2, // tangent-space normals
};

class ModelAssetImage : public ModelAssetElement {
    KORVEL_CLASS(ModelAssetImage, ModelAssetElement)

public:
    // Path of the image file relative to the asset's folder; empty for an image in a buffer view.
    Basl::String uri;
    // Read only for images in buffer views.
    Basl::String mimeType;
    Korvel::Core::SharedPointer<ModelAssetBufferView> bufferView;
    // When one image serves textures of different roles, the role applied last decides.
    ModelAssetImageUsage usage = ModelAssetImageUsage::Color;
};

} // namespace Brevon::Runtime
