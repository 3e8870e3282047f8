// A texture of a model: an image with a sampler. Materials mark the image with the role that
// each of their texture slots gives it.
#pragma once

#include "Brevon.Runtime.ModelImporters/ModelAsset/ModelAssetImage.hpp"
#include "Brevon.Runtime.ModelImporters/ModelAsset/ModelAssetSampler.hpp"

namespace Korvel::Graphics::Driver {
class TextureImage;
} // namespace Korvel::Graphics::Driver

namespace Brevon::Runtime {

class ModelAssetTexture : public ModelAssetElement {
    KORVEL_CLASS(ModelAssetTexture, ModelAssetElement)

public:
    // Set the usage of the texture's image; nothing happens without an image.
    void useAsColor() { setImageUsage(ModelAssetImageUsage::Color); }
    void useAsNormalMap() { setImageUsage(ModelAssetImageUsage::NormalMap); }
    void useAsLinearData() { setImageUsage(ModelAssetImageUsage::Linear); }

    // The image's device texture on the engine's device, with its full view (sRGB for colour
    // images), shared with every other texture of the image; empty without an image or its
    // pixels.
    Korvel::Core::SharedPointer<Korvel::Graphics::Driver::TextureImage> toEngine(
        const Korvel::Core::SharedPointer<Engine>& engine) const;

    Korvel::Core::SharedPointer<ModelAssetImage> image;
    Korvel::Core::SharedPointer<ModelAssetSampler> sampler;

private:
    void setImageUsage(ModelAssetImageUsage usage)
    {
        if (image)
            image->usage = usage;
    }
};

} // namespace Brevon::Runtime
