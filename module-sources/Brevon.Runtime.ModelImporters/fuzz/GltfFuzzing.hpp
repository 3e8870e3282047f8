// The body of the glTF fuzzers: the input is written as a model file of the given extension
// and imported. An import must give an asset or no asset, or raise one of the error classes
// (all of them Error); whatever it gives, every accessor of the asset must read without
// leaving its buffer.
#pragma once

#include "Brevon.Runtime.ModelImporters/Gltf/GltfModelImporter.hpp"
#include "Brevon.Runtime.ModelImporters/ModelAsset/ModelAsset.hpp"

#include "Korvel.Core/Error.hpp"
#include "Korvel.Core/GrowableMemoryStream.hpp"
#include "Korvel.Core/NativeFileSystem.hpp"
#include "Korvel.Core/StandardStreams.hpp"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace Brevon::Runtime::GltfFuzzing {

inline const std::string& folderPath()
{
    static const std::string path = [] {
        char pattern[] = "/tmp/gltf-fuzz-XXXXXX";
        if (::mkdtemp(pattern) == nullptr)
            std::abort();
        return std::string(pattern);
    }();
    return path;
}

inline void readEverything(const ModelAsset& asset)
{
    for (const auto& accessor : asset.accessors) {
        (void)accessor->readFloat2Vector();
        (void)accessor->readFloat3Vector();
    }
    for (const auto& mesh : asset.meshes) {
        for (const auto& primitive : mesh->primitives) {
            const auto& indices = primitive->indices;
            const Korvel::Graphics::Raster::PixelFormat::Number format =
                indices ? indices->format : Korvel::Graphics::Raster::PixelFormat::UNKNOWN;
            if (format == Korvel::Graphics::Raster::PixelFormat::R32_UINT ||
                format == Korvel::Graphics::Raster::PixelFormat::R16_UINT ||
                format == Korvel::Graphics::Raster::PixelFormat::R8_UINT)
                indices->forEachTriangle([](std::uint64_t, std::uint64_t, std::uint64_t) {});
        }
    }
    for (const auto& view : asset.bufferViews) {
        Korvel::Core::MemoryStream stream = view->makeReadStream();
        std::uint8_t byte;
        while (stream.read(&byte, 1) == 1) { }
    }
}

inline int importBytes(const std::uint8_t* data, std::size_t size, const char* fileName)
{
    const std::string path = folderPath() + "/" + fileName;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr)
        std::abort();
    std::fwrite(data, 1, size, file);
    std::fclose(file);

    Korvel::Core::GrowableMemoryStream output;
    Korvel::Core::Stream& previous = Korvel::Core::replaceStandardOutputStream(output);
    try {
        const Korvel::Core::FileReference reference =
            Korvel::Core::FileReference::make(*Korvel::Core::nativeFileSystem(), path.data(), path.size());
        if (const Korvel::Core::SharedPointer<ModelAsset> asset = GltfModelImporter::create()->importFile(reference))
            readEverything(*asset);
    } catch (const Korvel::Core::Error&) {
    }
    Korvel::Core::replaceStandardOutputStream(previous);
    return 0;
}

} // namespace Brevon::Runtime::GltfFuzzing
