// The small textures and materials that stand in wherever content supplies none, and the
// turning of texture names into files and files into textures. A name is tried as it is and
// with each image extension beside the working directory, then in the search folders (the
// engine's asset folder), the folder added last first. Nothing is cached between loads: every
// load reads the file again and makes a texture of its own.
#pragma once
#include "Brevon.Runtime.Core/RuntimeNamespaces.hpp"

#include "Korvel.Graphics.Driver.Interface/TextureImage.hpp"

#include "Korvel.Core/Basl-Nofreestanding-Collections/Vector.hpp"
#include "Korvel.Core/FileReference.hpp"
#include "Korvel.Core/Shareable.hpp"

namespace Brevon::Runtime {

class Engine;
class MetallicRoughnessMaterial;

class ResourceCache : public Core::Shareable {
    KORVEL_CLASS(ResourceCache, Core::Shareable)

public:
    // The extensions a texture name is tried with, in this order.
    static constexpr const char* textureExtensions[] = {"dds", "png", "jpg", "jpeg", "bmp", "tga"};
    static constexpr const char* assetFolderName = "brevon-assets";

    static Core::SharedPointer<ResourceCache> create();

    // Once, by the engine's set-up: the asset folder, the seven default textures on the engine's
    // device and the two default materials. The cache holds the engine strongly (the engine's
    // releaseResourceCache breaks that cycle).
    void setup(const Core::SharedPointer<Engine>& owner);
    void addSearchFolder(const Core::FileReference& folder) { searchFolders_.add(folder); }

    // The first candidate that exists; the name itself when none does.
    Core::FileReference resolveTextureFile(const Core::FileReference& name) const;
    // sRGB; the checker texture when the file is missing or cannot be read.
    Core::SharedPointer<Driver::TextureImage> loadColorTexture(const Core::FileReference& name);
    // sRGB, cube or not as the file says; empty on failure.
    Core::SharedPointer<Driver::TextureImage> loadCubeTexture(const Core::FileReference& name);
    // The file's plain format, sampled linearly; empty on failure.
    Core::SharedPointer<Driver::TextureImage> loadNormalTexture(const Core::FileReference& name);

    const Core::SharedPointer<Engine>& engine() const { return engine_; }
    const Basl::Vector<Core::FileReference>& searchFolders() const { return searchFolders_; }
    const Core::SharedPointer<MetallicRoughnessMaterial>& defaultMaterial() const { return defaultMaterial_; }
    // Base colour: the checker texture.
    const Core::SharedPointer<MetallicRoughnessMaterial>& checkerMaterial() const { return checkerMaterial_; }

    // 1 x 1 RGBA8 textures: (255, 255, 255, 255), (0, 0, 0, 255), (0, 0, 0, 0), (128, 128, 255, 0).
    const Core::SharedPointer<Driver::TextureImage>& whiteTexture() const { return whiteTexture_; }
    const Core::SharedPointer<Driver::TextureImage>& blackTexture() const { return blackTexture_; }
    const Core::SharedPointer<Driver::TextureImage>& transparentTexture() const { return transparentTexture_; }
    const Core::SharedPointer<Driver::TextureImage>& flatNormalTexture() const { return flatNormalTexture_; }
    // 64 x 64 sRGB, squares of 16 pixels, the top-left one black.
    const Core::SharedPointer<Driver::TextureImage>& checkerTexture() const { return checkerTexture_; }
    // Cube maps of 1 x 1 faces, white (255, 255, 255, 255) and black (0, 0, 0, 255).
    const Core::SharedPointer<Driver::TextureImage>& whiteCubeTexture() const { return whiteCubeTexture_; }
    const Core::SharedPointer<Driver::TextureImage>& getBlackCubeTexture() const { return blackCubeTexture_; }

private:
    enum class Failure { Checker, Empty };
    Core::SharedPointer<Driver::TextureImage> loadTexture(const Core::FileReference& name, bool srgb, Failure failure);

    Core::SharedPointer<Engine> engine_;
    Basl::Vector<Core::FileReference> searchFolders_;
    Core::SharedPointer<MetallicRoughnessMaterial> defaultMaterial_;
    Core::SharedPointer<MetallicRoughnessMaterial> checkerMaterial_;
    Core::SharedPointer<Driver::TextureImage> whiteTexture_;
    Core::SharedPointer<Driver::TextureImage> blackTexture_;
    Core::SharedPointer<Driver::TextureImage> transparentTexture_;
    Core::SharedPointer<Driver::TextureImage> checkerTexture_;
    Core::SharedPointer<Driver::TextureImage> flatNormalTexture_;
    Core::SharedPointer<Driver::TextureImage> whiteCubeTexture_;
    Core::SharedPointer<Driver::TextureImage> blackCubeTexture_;
};

} // namespace Brevon::Runtime
