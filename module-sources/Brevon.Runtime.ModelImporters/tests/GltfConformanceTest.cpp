// The glTF files of the third-party corpora, read in place. Every sample model loads in each
// of its forms (text with buffer files, binary, embedded; embedded data gives buffers without
// data), and its materials convert on the software device; the validator's and the edge-case
// collections' files load or fail with one of the importer's errors, and none crashes.
#include "GltfFixture.hpp"

#include "Brevon.Runtime.Core/Engine.hpp"
#include "Brevon.Runtime.Core/MetallicRoughnessMaterial.hpp"

#include "Korvel.Core/ObjectFactory.hpp"
#include "Korvel.Graphics.Driver.SoftRenderer/SoftRenderingDevice.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

namespace {

using namespace Brevon::Runtime;
using namespace Brevon::Runtime::ModelTesting;

// Searches subfolders too and compares extensions by exact case, so a name ending in ".GLB" is
// passed over. An empty folder gives an empty list.
std::vector<std::filesystem::path> modelFiles(const std::filesystem::path& folder)
{
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const std::string extension = entry.path().extension().string();
        if (entry.is_regular_file() && (extension == ".gltf" || extension == ".glb"))
            files.push_back(entry.path());
    }
    // Directory iteration has no defined order; sorting makes runs visit the files alike.
    std::sort(files.begin(), files.end());
    return files;
}

// What one import gave. A file can be refused without an error, in which case raised is "nothing"
// and the asset is still null, so callers have to look at both.
struct Outcome {
    SharedPointer<ModelAsset> asset;
    std::string raised;
};

Outcome import(const std::filesystem::path& path)
{
    Outcome outcome;
    // Holds back what the importer prints while this function runs. It ends on return, so the
    // tests' own summary lines still reach the output.
    CapturedStandardOutput captured;
    outcome.raised =
        raisedBy([&] { outcome.asset = GltfModelImporter::create()->importFile(fileReference(path.string())); });
    return outcome;
}

// The root folder is fixed when the tests are built; the tests skip when the named collection is
// not there.
std::filesystem::path corpus(const char* name)
{
    return std::filesystem::path(KORVEL_CORPORA_DIRECTORY) / "gltf" / name;
}

TEST(GltfConformance, EverySampleModelLoadsAndConverts)
{
    const std::filesystem::path folder = corpus("khronos");
    if (!std::filesystem::is_directory(folder)) {
        GTEST_SKIP() << "corpus folder " << folder << " not found";
    }
    // One engine converts the materials of all the models, so its resource cache lives through the
    // whole run.
    SharedPointer<Engine> engine = Engine::create();
    ASSERT_TRUE(engine->setupWith(
        {}, Korvel::Core::makeSharedObject<Korvel::Graphics::Driver::SoftRenderer::SoftRenderingDevice>()));
    std::map<std::string, int> formCounts;
    int textures = 0;
    int decoded = 0;
    for (const std::filesystem::path& path : modelFiles(folder)) {
        // The folder that directly holds the file names its form, such as "glTF-Binary".
        const std::string form = path.parent_path().filename().string();
        const Outcome outcome = import(path);
        ASSERT_EQ(outcome.raised, "nothing") << path;
        ASSERT_TRUE(outcome.asset) << path;
        ++formCounts[form];
        const bool embedded = form == "glTF-Embedded";
        // Data URIs are not decoded: an embedded model's buffers have no data.
        if (embedded) {
            EXPECT_FALSE(outcome.asset->binaryBufferAt(0)->data.data()) << path;
        } else if (form != "glTF-Draco") {
            // Draco models are left out of both checks on buffer data, but they must still load
            // and convert.
            EXPECT_TRUE(outcome.asset->binaryBufferAt(0)->data.data()) << path;
        }
        for (const auto& material : outcome.asset->materials) {
            const SharedPointer<MetallicRoughnessMaterial> converted = material->toEngine(engine);
            ASSERT_TRUE(converted) << path;
            // A base-colour texture that gives no engine texture is counted and not failed: the
            // material itself is what must convert.
            if (material->baseColorTexture) {
                ++textures;
                decoded += converted->baseColorTexture ? 1 : 0;
            }
        }
    }
    // The engine and its cache hold each other, so this release is needed for them to be freed.
    engine->releaseResourceCache();
    std::printf("glTF sample models:");
    for (const auto& [form, count] : formCounts)
        std::printf(" %s %d,", form.c_str(), count);
    std::printf(" base-colour textures %d, decoded %d\n", textures, decoded);
    // Without these checks a corpus lacking one of the forms would pass unnoticed. A form that was
    // not met reads as 0 from the map.
    EXPECT_GT(formCounts["glTF"], 0);
    EXPECT_GT(formCounts["glTF-Binary"], 0);
    EXPECT_GT(formCounts["glTF-Embedded"], 0);
}

TEST(GltfConformance, ValidatorAndEdgeCaseFilesLoadOrFailCleanly)
{
    for (const char* collection : {"validator", "assimp"}) {
        const std::filesystem::path folder = corpus(collection);
        if (!std::filesystem::is_directory(folder)) {
            GTEST_SKIP() << "corpus folder " << folder << " not found";
        }
        int loaded = 0;
        int empty = 0;
        std::map<std::string, int> failures;
        for (const std::filesystem::path& path : modelFiles(folder)) {
            const Outcome outcome = import(path);
            if (outcome.raised != "nothing") {
                // Only the importer's own error classes; the message tells the kind of fault.
                const std::string kind = outcome.raised.substr(0, outcome.raised.find(':'));
                EXPECT_TRUE(kind == "Error" || kind == "AssertionFailure" || kind == "BadVariantAccess" ||
                            kind == "UnreachableCase")
                    << path << ": " << outcome.raised;
                ++failures[kind];
            } else if (outcome.asset) {
                ++loaded;
            } else {
                // Refusing a file quietly, with neither an error nor an asset, is an accepted
                // outcome.
                ++empty;
            }
        }
        std::printf("glTF %s: %d loaded, %d refused without an asset,", collection, loaded, empty);
        for (const auto& [kind, count] : failures)
            std::printf(" %s %d,", kind.c_str(), count);
        std::printf("\n");
        // If each file were refused the loop above would still pass, so at least one must load.
        EXPECT_GT(loaded, 0) << collection;
    }
}

} // namespace
