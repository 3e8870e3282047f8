// Load time of glTF models through the glTF importer, side by side with tinygltf reading the
// same files when it is installed: Duck.glb and the largest binary model of the corpus, each
// with geometry only and with every image decoded (as tinygltf does it: no mip levels). For the
// importer alone, Duck also with its images made into the engine's texture data, mip levels
// and all. What the importer prints (the matrices of nodes that have one) goes to memory, so
// the terminal's speed is not measured.
//
// The largest text models of the corpus, those with embedded data among them (their data URIs
// are not decoded by the importer, tinygltf decodes them), are imported whole and have their
// JSON read as the import reads it (the file read whole and parsed), beside the buffer parser
// on the same bytes already in memory, the stream parser over the file, and tinygltf with its
// images left encoded.
#include "Brevon.Runtime.ModelImporters/Gltf/GltfModelImporter.hpp"
#include "Brevon.Runtime.ModelImporters/Gltf/GltfTextDocument.hpp"
#include "Brevon.Runtime.ModelImporters/Gltf/StreamReading.hpp"
#include "Brevon.Runtime.ModelImporters/ModelAsset/ModelAsset.hpp"

#include "Brevon.Runtime.Core/Engine.hpp"

#include "Korvel.Core/BufferedFileStream.hpp"
#include "Korvel.Core/GrowableMemoryStream.hpp"
#include "Korvel.Core/NativeFileSystem.hpp"
#include "Korvel.Core/StandardStreams.hpp"
#include "Korvel.Graphics.Core.Raster/Raster/TextureData.hpp"
#include "Korvel.Serialization.JSON/Reader/JsonParse.hpp"

#include <benchmark/benchmark.h>

#ifdef KORVEL_WITH_TINYGLTF
#include <tiny_gltf.h>
#endif

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

const std::filesystem::path corpus = std::filesystem::path(KORVEL_CORPORA_DIRECTORY) / "gltf";

const std::string duck = (corpus / "khronos/2.0/Duck/glTF-Binary/Duck.glb").string();
const std::string engine = (corpus / "assimp/2CylinderEngine-glTF-Binary/2CylinderEngine.glb").string();

const std::string truckEmbedded = (corpus / "khronos/2.0/CesiumMilkTruck/glTF-Embedded/CesiumMilkTruck.gltf").string();
const std::string duckEmbedded = (corpus / "khronos/2.0/Duck/glTF-Embedded/Duck.gltf").string();
// Its meshes are compressed (an extension the importer does not read): its JSON only.
const std::string dracoEngine = (corpus / "assimp/draco/2CylinderEngine.gltf").string();
const std::string textureSettingsEmbedded =
    (corpus / "khronos/2.0/TextureSettingsTest/glTF-Embedded/TextureSettingsTest.gltf").string();
const std::string clearCoat = (corpus / "assimp/ClearCoat-glTF/ClearCoatTest.gltf").string();
const std::string truck = (corpus / "khronos/2.0/CesiumMilkTruck/glTF/CesiumMilkTruck.gltf").string();

Korvel::Core::FileReference fileOf(const std::string& path)
{
    return Korvel::Core::FileReference::make(*Korvel::Core::nativeFileSystem(), path.data(), path.size());
}

enum class Images { Skipped, Decoded, MadeForEngine };

void importModel(benchmark::State& state, const std::string& path, Images images)
{
    if (!std::filesystem::exists(path)) {
        state.SkipWithError("the corpus file is missing");
        return;
    }
    const Korvel::Core::FileReference file = fileOf(path);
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
BENCHMARK_CAPTURE(GltfImporter, TruckEmbedded, &truckEmbedded, Images::Skipped)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(GltfImporter, DuckEmbedded, &duckEmbedded, Images::Skipped)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(GltfImporter, TextureSettingsEmbedded, &textureSettingsEmbedded, Images::Skipped)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(GltfImporter, ClearCoat, &clearCoat, Images::Skipped)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(GltfImporter, Truck, &truck, Images::Skipped)->Unit(benchmark::kMicrosecond);

// How a text model's JSON is read: as the import reads it (the file opened, read whole and
// parsed), by the buffer parser over the bytes already in memory, or by the stream parser over
// the file. FileOnly opens and reads the file as the import does, without parsing: the import's
// JSON part is what it takes beyond that.
enum class JsonReading { AsTheImport, FileOnly, BufferParser, StreamParser };

void GltfJson(benchmark::State& state, const std::string* path, JsonReading reading)
{
    if (!std::filesystem::exists(*path)) {
        state.SkipWithError("the corpus file is missing");
        return;
    }
    const Korvel::Core::FileReference file = fileOf(*path);
    std::ifstream input(*path, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(input)), std::istreambuf_iterator<char>());
    const Basl::String bytes = Basl::String::fromBytes(text.data(), text.size());
    for (auto _ : state) {
        if (reading == JsonReading::BufferParser) {
            benchmark::DoNotOptimize(Korvel::Serialization::JSON::parseJsonFromBuffer(bytes));
            continue;
        }
        Korvel::Core::OwnedPointer<Korvel::Core::BufferedFileStream> stream = file.openBufferedForRead();
        if (!stream) {
            state.SkipWithError("the file does not open");
            return;
        }
        if (reading == JsonReading::FileOnly)
            benchmark::DoNotOptimize(Brevon::Runtime::readRemainingBytes(*stream));
        else if (reading == JsonReading::AsTheImport)
            benchmark::DoNotOptimize(Brevon::Runtime::parseGltfTextDocument(*stream));
        else
            benchmark::DoNotOptimize(Korvel::Serialization::JSON::parseJsonFromStream(*stream));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
#define KORVEL_GLTF_JSON_CASES(model, path)                                                                           \
    BENCHMARK_CAPTURE(GltfJson, model##AsTheImport, path, JsonReading::AsTheImport)->Unit(benchmark::kMicrosecond);   \
    BENCHMARK_CAPTURE(GltfJson, model##FileOnly, path, JsonReading::FileOnly)->Unit(benchmark::kMicrosecond);         \
    BENCHMARK_CAPTURE(GltfJson, model##BufferParser, path, JsonReading::BufferParser)->Unit(benchmark::kMicrosecond); \
    BENCHMARK_CAPTURE(GltfJson, model##StreamParser, path, JsonReading::StreamParser)->Unit(benchmark::kMicrosecond);
KORVEL_GLTF_JSON_CASES(TruckEmbedded, &truckEmbedded)
KORVEL_GLTF_JSON_CASES(DuckEmbedded, &duckEmbedded)
KORVEL_GLTF_JSON_CASES(DracoEngine, &dracoEngine)
KORVEL_GLTF_JSON_CASES(TextureSettingsEmbedded, &textureSettingsEmbedded)
KORVEL_GLTF_JSON_CASES(ClearCoat, &clearCoat)
KORVEL_GLTF_JSON_CASES(Truck, &truck)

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
    const bool binary = std::filesystem::path(*path).extension() == ".glb";
    for (auto _ : state) {
        tinygltf::TinyGLTF loader;
        if (!decodeImages)
            loader.SetImageLoader(skipImage, nullptr);
        tinygltf::Model model;
        std::string error;
        std::string warning;
        const bool loaded = binary ? loader.LoadBinaryFromFile(&model, &error, &warning, *path)
                                   : loader.LoadASCIIFromFile(&model, &error, &warning, *path);
        if (!loaded) {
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
BENCHMARK_CAPTURE(TinyGltf, TruckEmbedded, &truckEmbedded, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(TinyGltf, DuckEmbedded, &duckEmbedded, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(TinyGltf, TextureSettingsEmbedded, &textureSettingsEmbedded, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(TinyGltf, ClearCoat, &clearCoat, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(TinyGltf, Truck, &truck, false)->Unit(benchmark::kMicrosecond);
#endif

} // namespace
