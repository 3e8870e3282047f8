// The scene-renderer registry picks the best pipeline for an engine and falls back on the null
// pipeline; the model-importer registry keeps what it is given.
#include "Brevon.Runtime.Core/Engine.hpp"
#include "Brevon.Runtime.Core/ModelImporterRegistry.hpp"
#include "Brevon.Runtime.Core/NullSceneRenderer.hpp"
#include "Brevon.Runtime.Core/NullSceneRenderingPipeline.hpp"
#include "Brevon.Runtime.Core/SceneRendererRegistry.hpp"

#include "Korvel.Core/ObjectFactory.hpp"

#include <gtest/gtest.h>

#include <string>

namespace Brevon::Runtime {
namespace {

// Carries a name so that chosen can tell by dynamic_cast which factory made a pipeline.
class NamedPipeline : public NullSceneRenderingPipeline {
    KORVEL_CLASS(NamedPipeline, NullSceneRenderingPipeline)

public:
    explicit NamedPipeline(std::string name = "") : name(std::move(name)) { }
    std::string name;
};

// Gives fixed answers set by the test. Support and pipeline creation are separate switches, so a
// factory can be picked as the best and still hand back an empty pointer.
class TestFactory : public SceneRendererFactory {
public:
    TestFactory(std::string name, std::uint32_t priority, bool supports, bool makesPipeline = true)
        : name(std::move(name)), priority(priority), supports(supports), makesPipeline(makesPipeline)
    {
    }
    Core::SharedPointer<SceneRenderingPipeline> createPipeline() override
    {
        if (!makesPipeline)
            return {};
        return Core::makeSharedObject<NamedPipeline>(name);
    }
    std::uint32_t getPriority() override { return priority; }
    bool supportsEngine(const Core::SharedPointer<Engine>&) override { return supports; }
    std::string name;
    std::uint32_t priority;
    bool supports;
    bool makesPipeline;
};

// Checks on the way that the registry gave a pipeline and tied it to the engine, then returns its
// name. A pipeline that is not a NamedPipeline is reported as "null", which is how the fallback
// shows up.
std::string chosen(SceneRendererRegistry& registry, const Core::SharedPointer<Engine>& engine)
{
    Core::SharedPointer<SceneRenderingPipeline> pipeline = registry.createPipelineFor(engine);
    EXPECT_TRUE(pipeline);
    EXPECT_EQ(pipeline->engine, engine);
    auto* named = dynamic_cast<NamedPipeline*>(pipeline.get());
    return named ? named->name : "null";
}

TEST(SceneRendererRegistryTest, TheHighestPriorityThatSupportsTheEngineWins)
{
    auto engine = Engine::create();
    // The registry is given plain addresses, so the factories are declared before it and outlive
    // it.
    TestFactory first("first", 10, true), tie("tie", 10, true), picky("picky", 20, false),
        empty("empty", 30, true, false), zero("zero", 0, true);

    SceneRendererRegistry registry;
    EXPECT_EQ(chosen(registry, engine), "null");
    registry.add(&zero);
    // Priority 0 still beats having no factory.
    EXPECT_EQ(chosen(registry, engine), "zero");
    registry.add(&first);
    registry.add(&tie);
    registry.add(&picky);
    // The support test comes before priority: picky has 20 but declines the engine. That leaves
    // first and tie at 10, and the one added earlier wins.
    EXPECT_EQ(registry.findBestFactory(engine), &first);
    EXPECT_EQ(chosen(registry, engine), "first");
    // The best factory making no pipeline leaves the null pipeline, not the next best.
    registry.add(&empty);
    EXPECT_EQ(chosen(registry, engine), "null");
    EXPECT_EQ(registry.size(), 5u);
}

TEST(SceneRendererRegistryTest, TheNullPipelineDrawsNothingAndAnswersTheViewFormats)
{
    auto pipeline = NullSceneRenderingPipeline::create();
    EXPECT_EQ(pipeline->getColorBufferFormat(), 91u);
    EXPECT_EQ(pipeline->getDepthStencilFormat(), 0u);
    EXPECT_FALSE(pipeline->createViewWindow());
    Core::SharedPointer<SceneRenderer> renderer = pipeline->createSceneRenderer();
    // The cast of an empty pointer is null too, so this also stops the test before an empty
    // renderer is dereferenced.
    ASSERT_TRUE(dynamic_cast<NullSceneRenderer*>(renderer.get()));
    renderer->prepare();
    renderer->record();
    EXPECT_EQ(renderer->getRenderedObjectCount(), 0u);
    EXPECT_FALSE(renderer->getTextureImageFactory());
}

class ObjImporter : public ModelImporter {
    KORVEL_CLASS(ObjImporter, ModelImporter)

public:
    bool canImportExtension(const char* bytes, std::uint64_t length) const override
    {
        // Compares exactly length bytes, so the extension comes without its dot and in lower case.
        return std::string(bytes, length) == "obj";
    }
    Core::SharedPointer<ModelAsset> importFile(const Core::FileReference&) override { return {}; }
};

TEST(ModelImporterRegistryTest, ImportersAreKeptWithoutDuplicateTest)
{
    ModelImporterRegistry registry;
    auto importer = Core::makeSharedObject<ObjImporter>();
    registry.add(importer);
    registry.add(importer);
    EXPECT_EQ(registry.size(), 2u);
    // One count for the local pointer and one for each of the two entries.
    EXPECT_EQ(importer.strongCount(), 3);
    // The shared registry is one object, apart from the local one filled above.
    EXPECT_EQ(&ModelImporterRegistry::instance(), &ModelImporterRegistry::instance());
}

} // namespace
} // namespace Brevon::Runtime
