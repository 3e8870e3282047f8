// Load time of glTF models through the glTF importer, side by side with tinygltf reading the
// same files when it is installed: Duck.glb and the largest binary model of the corpus, each
// with geometry only and with every image decoded (as tinygltf does it: no mip levels). For the
// importer alone, Duck also with its images made into the engine's texture data, mip levels
// and all. What the importer prints (the matrices of nodes that have one) goes to memory, so
// the terminal's speed is not measured.
#include "Brevon.Runtime.ModelImporters/Gltf/GltfModelImporter.hpp"
#include "Brevon.Runtime.ModelImporters/ModelAsset/ModelAsset.hpp"

#include "Brevon.Runtime.Core/Engine.hpp"

#include "Korvel.Core/GrowableMemoryStream.hpp"
#include "Korvel.Core/NativeFileSystem.hpp"
#include "Korvel.Core/StandardStreams.hpp"
#include "Korvel.Graphics.Core.Raster/Raster/TextureData.hpp"

#include <benchmark/benchmark.h>

#ifdef KORVEL_WITH_TINYGLTF
#include <tiny_gltf.h>
#endif

#include <filesystem>
#include <string>

namespace {

const std::filesystem::path corpus = std::filesystem::path(KORVEL_CORPORA_DIRECTORY) / "gltf";

const std::string duck = (corpus / "khronos/2.0/Duck/glTF-Binary/Duck.glb").string();
const std::string engine = (corpus / "assimp/2CylinderEngine-glTF-Binary/2CylinderEngine.glb").string();

enum class Images { Skipped, Decoded, MadeForEngine };

void importModel(benchmark::State& state, const std::string& path, Images images)
{
    if (!std::filesystem::exists(path)) {
        state.SkipWithError("the corpus file is missing");
        return;
    }
    const Korvel::Core::FileReference file =
        Korvel::Core::FileReference::make(*Korvel::Core::nativeFileSystem(), path.data(), path.size());
    const auto importer = Brevon::Runtime::GltfModelImporter::create();
    // An engine without a device: image files are found beside the model.
    const auto noEngine = Brevon::Runtime::Engine::create();
    for (auto _ : state) {
        Korvel::Core::GrowableMemoryStream printed;
        Korvel::Core::Stream& previous = Korvel::Core::replaceStandardOutputStream(printed);
        auto asset = importer->importFile(file);
        Korvel::Core::replaceStandardOutputStream(previous);
        if (!asset) {
            state.SkipWithError("the import failed");
            return;
        }
        if (images != Images::Skipped) {
            for (const auto& image : asset->images) {
                auto data = images == Images::MadeForEngine ? image->getTextureData(noEngine)
                            : image->bufferView             ? image->readTextureDataFromBufferView()
                                                            : image->readTextureDataFromUri(noEngine);
                if (!data)
                    state.SkipWithError("an image did not decode");
                benchmark::DoNotOptimize(data);
            }
        }
        benchmark::DoNotOptimize(asset);
    }
}

void GltfImporter(benchmark::State& state, const std::string* path, Images images)
{
    importModel(state, *path, images);
}
BENCHMARK_CAPTURE(GltfImporter, DuckGeometry, &duck, Images::Skipped)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(GltfImporter, DuckWithImages, &duck, Images::Decoded)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(GltfImporter, DuckWithEngineTextures, &duck, Images::MadeForEngine)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(GltfImporter, EngineGeometry, &engine, Images::Skipped)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(GltfImporter, EngineWithImages, &engine, Images::Decoded)->Unit(benchmark::kMicrosecond);

#ifdef KORVEL_WITH_TINYGLTF
bool skipImage(tinygltf::Image*, const int, std::string*, std::string*, int, int, const unsigned char*, int, void*)
{
    return true;
}

void TinyGltf(benchmark::State& state, const std::string* path, bool decodeImages)
{
    if (!std::filesystem::exists(*path)) {
        state.SkipWithError("the corpus file is missing");
        return;
    }
    for (auto _ : state) {
        tinygltf::TinyGLTF loader;
        if (!decodeImages)
            loader.SetImageLoader(skipImage, nullptr);
        tinygltf::Model model;
        std::string error;
        std::string warning;
        if (!loader.LoadBinaryFromFile(&model, &error, &warning, *path)) {
            state.SkipWithError("tinygltf failed");
            return;
        }
        if (decodeImages) {
            for (const tinygltf::Image& image : model.images) {
                if (image.image.empty())
                    state.SkipWithError("an image did not decode");
            }
        }
        benchmark::DoNotOptimize(model);
    }
}
BENCHMARK_CAPTURE(TinyGltf, DuckGeometry, &duck, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(TinyGltf, DuckWithImages, &duck, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(TinyGltf, EngineGeometry, &engine, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(TinyGltf, EngineWithImages, &engine, true)->Unit(benchmark::kMicrosecond);
#endif

} // namespace
