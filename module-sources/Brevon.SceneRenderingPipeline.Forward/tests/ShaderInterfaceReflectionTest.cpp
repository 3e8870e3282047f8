// Reflection of every SPIR-V module of the table: each resource sits at the set and binding the
// shader signature gives it, with its type, and each block's members lie at the offsets of the
// C++ image that the renderer uploads.
#include "Brevon.SceneRenderingPipeline.Forward/CameraPostProcessingStateData.hpp"
#include "Brevon.SceneRenderingPipeline.Forward/CameraStateData.hpp"
#include "Brevon.SceneRenderingPipeline.Forward/ForwardShaderEntryPoints.hpp"
#include "Brevon.SceneRenderingPipeline.Forward/GlobalLightingStateData.hpp"
#include "Brevon.SceneRenderingPipeline.Forward/SkinDeformationState.hpp"

#include "Brevon.Runtime.Core/MetallicRoughnessMaterialStateData.hpp"
#include "Brevon.Runtime.Core/ObjectStateData.hpp"
#include "Brevon.Runtime.Core/WaterDeformationState.hpp"

#include <gtest/gtest.h>
#include <spirv_cross_c.h>

#include <algorithm>
#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Brevon::Forward {
namespace {

using Runtime::LightSourceData;
using Runtime::MetallicRoughnessMaterialStateData;
using Runtime::ObjectStateData;
using Runtime::WaterDeformationState;
using Runtime::WaterDeformationStateHarmonic;

// The resource kinds the signature tells apart. The table in the test pairs each with the
// SPIRV-Cross resource type that must carry it.
enum class Kind { Sampler, Image, UniformBuffer, StorageBuffer };

// A slot can list several names because shaders share slots: (4, 0) holds the skin block in one
// shader and the water block in another, and (5, 1) a flat texture or a cube map.
struct Slot {
    Kind kind;
    std::vector<std::string> names; // the resource's variable name, or its block's type name
};

// The shader signature: (set, binding) -> what may be there.
const std::map<std::pair<unsigned, unsigned>, Slot> signature = {
    {{0, 0}, {Kind::Sampler, {"albedoSampler"}}},
    {{0, 1}, {Kind::Sampler, {"normalSampler"}}},
    {{0, 3}, {Kind::Sampler, {"shadowSampler"}}},
    {{0, 4}, {Kind::Sampler, {"cubeMapSampler"}}},
    {{0, 6}, {Kind::Sampler, {"deferredSampler"}}},
    {{1, 0}, {Kind::UniformBuffer, {"CameraStateData"}}},
    {{1, 1}, {Kind::StorageBuffer, {"CameraPostProcessingStateData"}}},
    {{2, 0}, {Kind::UniformBuffer, {"GlobalLightingStateData"}}},
    {{2, 1}, {Kind::Image, {"spotShadowMaps"}}},
    {{2, 3}, {Kind::Image, {"ssaoTexture"}}},
    {{3, 0}, {Kind::UniformBuffer, {"ObjectStateData"}}},
    {{4, 0}, {Kind::UniformBuffer, {"SkinDeformationState", "WaterDeformationState"}}},
    {{5, 0}, {Kind::UniformBuffer, {"MetallicRoughnessMaterialStateData"}}},
    {{5, 1}, {Kind::Image, {"texture0", "textureCube0"}}},
    {{5, 2}, {Kind::Image, {"texture1"}}},
    {{5, 3}, {Kind::Image, {"texture2"}}},
    {{5, 4}, {Kind::Image, {"texture3"}}},
    {{5, 5}, {Kind::Image, {"texture4"}}},
};

// What the C++ compiler made of a block. The members are listed in declaration order, since the
// reflection compares them by index and not by name lookup.
struct Layout {
    std::size_t size;
    std::vector<std::pair<std::string, std::size_t>> members;
};

// Expands to the pair of the member's name as a string and its offset. The string comes from the
// C++ identifier, so renaming a member on one side alone makes the name check fail.
#define MEMBER(type, member)            \
    {                                   \
#member, offsetof(type, member) \
    }

// The C++ images of the blocks and of the structs inside them.
const std::map<std::string, Layout> layouts = {
    {"CameraStateData",
        {sizeof(CameraStateData),
            {MEMBER(CameraStateData, matrix), MEMBER(CameraStateData, inverseMatrix),
                MEMBER(CameraStateData, projectionMatrix), MEMBER(CameraStateData, inverseProjectionMatrix),
                MEMBER(CameraStateData, screenSize), MEMBER(CameraStateData, inverseScreenSize),
                MEMBER(CameraStateData, currentTime), MEMBER(CameraStateData, currentFrameDeltaTime),
                MEMBER(CameraStateData, autoExposureInfluenceFactor), MEMBER(CameraStateData, exposure),
                MEMBER(CameraStateData, reserved), MEMBER(CameraStateData, fogMode),
                MEMBER(CameraStateData, fogFactor1), MEMBER(CameraStateData, fogFactor2),
                MEMBER(CameraStateData, fogColor)}}},
    {"CameraPostProcessingStateData",
        {sizeof(CameraPostProcessingStateData), {MEMBER(CameraPostProcessingStateData, currentAverageLuminance)}}},
    {"GlobalLightingStateData",
        {sizeof(GlobalLightingStateData),
            {MEMBER(GlobalLightingStateData, groundLighting), MEMBER(GlobalLightingStateData, skyLighting),
                MEMBER(GlobalLightingStateData, shadowMapExtent),
                MEMBER(GlobalLightingStateData, shadowMapInverseExtent), MEMBER(GlobalLightingStateData, sunDirection),
                MEMBER(GlobalLightingStateData, numberOfLights), MEMBER(GlobalLightingStateData, lightSources)}}},
    {"LightSourceData",
        {sizeof(LightSourceData),
            {MEMBER(LightSourceData, position), MEMBER(LightSourceData, intensity),
                MEMBER(LightSourceData, spotDirection), MEMBER(LightSourceData, shadowMapLayer),
                MEMBER(LightSourceData, innerCosCutoff), MEMBER(LightSourceData, outerCosCutoff),
                MEMBER(LightSourceData, spotExponent), MEMBER(LightSourceData, radius),
                MEMBER(LightSourceData, cascadeSplitOffsets), MEMBER(LightSourceData, cascadeFrustumPlane),
                MEMBER(LightSourceData, shadowMapTransform), MEMBER(LightSourceData, shadowMapTransform2),
                MEMBER(LightSourceData, shadowMapTransform3), MEMBER(LightSourceData, shadowMapTransform4)}}},
    {"ObjectStateData",
        {sizeof(ObjectStateData),
            {MEMBER(ObjectStateData, matrix), MEMBER(ObjectStateData, inverseMatrix), MEMBER(ObjectStateData, color),
                MEMBER(ObjectStateData, visible), MEMBER(ObjectStateData, reserved), MEMBER(ObjectStateData, reserved2),
                MEMBER(ObjectStateData, reserved3)}}},
    {"MetallicRoughnessMaterialStateData",
        {sizeof(MetallicRoughnessMaterialStateData),
            {MEMBER(MetallicRoughnessMaterialStateData, emission), MEMBER(MetallicRoughnessMaterialStateData, albedo),
                MEMBER(MetallicRoughnessMaterialStateData, metallicFactor),
                MEMBER(MetallicRoughnessMaterialStateData, roughnessFactor),
                MEMBER(MetallicRoughnessMaterialStateData, alphaCutoff),
                MEMBER(MetallicRoughnessMaterialStateData, reserved)}}},
    {"SkinDeformationState", {sizeof(SkinDeformationState), {MEMBER(SkinDeformationState, skinMatrices)}}},
    {"WaterDeformationState", {sizeof(WaterDeformationState),
                                  {MEMBER(WaterDeformationState, clipMapPeriod), MEMBER(WaterDeformationState, padding),
                                      MEMBER(WaterDeformationState, harmonics)}}},
    {"WaterDeformationStateHarmonic",
        {sizeof(WaterDeformationStateHarmonic),
            {MEMBER(WaterDeformationStateHarmonic, centerOrDirection), MEMBER(WaterDeformationStateHarmonic, amplitude),
                MEMBER(WaterDeformationStateHarmonic, frequency), MEMBER(WaterDeformationStateHarmonic, padding1),
                MEMBER(WaterDeformationStateHarmonic, padding2), MEMBER(WaterDeformationStateHarmonic, padding3),
                MEMBER(WaterDeformationStateHarmonic, isRadial)}}},
};

#undef MEMBER

// Wraps one SPIRV-Cross context for one shader module. The constructor goes from words to parsed
// module to compiler to resource list; the queries below need all of that, so callers ask valid()
// first.
class Reflection {
public:
    explicit Reflection(const Driver::ShaderModule& module)
    {
        spvc_context_create(&context_);
        spvc_parsed_ir ir = nullptr;
        // SPIR-V is a stream of 32-bit words and the parser wants their number, hence the byte
        // size divided by 4.
        EXPECT_EQ(spvc_context_parse_spirv(context_, module.words, module.byteSize / 4, &ir), SPVC_SUCCESS);
        // The compiler takes over the parsed module, so ir must not be used after this call.
        // Failures are recorded with EXPECT because the ASSERT macros contain a return, which a
        // constructor does not accept.
        EXPECT_EQ(
            spvc_context_create_compiler(context_, SPVC_BACKEND_NONE, ir, SPVC_CAPTURE_MODE_TAKE_OWNERSHIP, &compiler_),
            SPVC_SUCCESS);
        // After a failed parse or compiler creation there is nothing to query, and resources_
        // stays null. That null is how valid() reports the failure.
        if (compiler_ != nullptr)
            spvc_compiler_create_shader_resources(compiler_, &resources_);
    }
    // Destroying the context also frees the compiler, the resource list and the strings made from
    // it, so these are not released one by one.
    ~Reflection() { spvc_context_destroy(context_); }
    // A copy would share the context, and the second destructor would destroy it again.
    Reflection(const Reflection&) = delete;
    Reflection& operator=(const Reflection&) = delete;

    bool valid() const { return resources_ != nullptr; }

    // Calls visit for each resource of the given type, and not at all when the shader has none.
    // The list belongs to the context, so references handed to visit are good as long as this
    // object lives.
    template <class Visit>
    void forEachResource(spvc_resource_type type, Visit visit) const
    {
        const spvc_reflected_resource* list = nullptr;
        size_t count = 0;
        spvc_resources_get_resource_list_for_type(resources_, type, &list, &count);
        for (size_t i = 0; i < count; ++i)
            visit(list[i]);
    }

    unsigned decoration(SpvId id, SpvDecoration decoration) const
    {
        // SPIRV-Cross answers 0 for a decoration that is absent. A resource without set and
        // binding thus shows up as (0, 0) and has to pass the kind and name checks of that slot.
        return spvc_compiler_get_decoration(compiler_, id, decoration);
    }
    // Copies the name into a string of its own, which stays usable after the context is gone.
    std::string name(SpvId id) const { return spvc_compiler_get_name(compiler_, id); }

    // The struct's size and member offsets against the C++ image, and those of the structs in it.
    void expectLayout(spvc_type_id typeId) const
    {
        // Size, member names and offsets all come from the SPIR-V type, and the C++ side is found
        // through the type's name. A block that is renamed in the shader needs its key in the
        // layout table renamed too.
        const spvc_type type = spvc_compiler_get_type_handle(compiler_, typeId);
        const std::string typeName = name(typeId);
        SCOPED_TRACE(typeName);
        const auto layout = layouts.find(typeName);
        // ASSERT leaves this function but not the test, so the caller goes on with the shader's
        // other resources.
        ASSERT_NE(layout, layouts.end()) << "no C++ image of " << typeName;
        size_t size = 0;
        spvc_compiler_get_declared_struct_size(compiler_, type, &size);
        // The size in the shader ends with the last member, while sizeof includes padding at the
        // end. For the two to agree, the C++ struct has to spell out such padding as members that
        // the shader declares as well.
        EXPECT_EQ(size, layout->second.size);
        const unsigned memberCount = spvc_type_get_num_member_types(type);
        // Must be an ASSERT: the loop indexes the C++ list with the shader's member numbers and
        // would run past its end if the shader had more.
        ASSERT_EQ(memberCount, layout->second.members.size());
        for (unsigned i = 0; i < memberCount; ++i) {
            const auto& [memberName, offset] = layout->second.members[i];
            // Comparing by position also catches two swapped members of the same type, whose
            // offsets alone would look right.
            EXPECT_EQ(spvc_compiler_get_member_name(compiler_, typeId, i), memberName);
            unsigned actual = 0;
            spvc_compiler_type_struct_member_offset(compiler_, type, i, &actual);
            EXPECT_EQ(actual, offset) << memberName;
            const spvc_type member = spvc_compiler_get_type_handle(compiler_, spvc_type_get_member_type(type, i));
            // An array of structs has the struct base type too, so single structs and arrays both
            // enter this branch.
            if (spvc_type_get_basetype(member) == SPVC_BASETYPE_STRUCT) {
                // Strips the array from the type. The name that finds the C++ image belongs to the
                // struct itself, not to the array around it.
                const spvc_type_id base = spvc_type_get_base_type_id(member);
                // Checks the inner struct on its own offsets, which start again at 0. This is how
                // the light sources inside the lighting block and the harmonics inside the water
                // block are reached.
                expectLayout(base);
                if (spvc_type_get_num_array_dimensions(member) > 0) {
                    unsigned stride = 0;
                    spvc_compiler_type_struct_member_array_stride(compiler_, type, i, &stride);
                    // Elements of a C++ array lie sizeof apart, so the shader's stride has to
                    // equal that size. If it did not, the first element would still match and each
                    // later one would be read from a shifted place.
                    EXPECT_EQ(stride, layouts.at(name(base)).size) << memberName;
                }
            }
        }
    }

private:
    // The context is the one thing owned here; the two pointers below point into it and become
    // invalid with it.
    spvc_context context_ = nullptr;
    spvc_compiler compiler_ = nullptr;
    spvc_resources resources_ = nullptr;
};

TEST(ShaderInterfaceReflection, ResourcesFollowTheSignatureAndBlocksTheirImages)
{
    // Blocks are recognised by the name of their type, samplers and images by the name of their
    // variable, which isBlock decides.
    const struct {
        spvc_resource_type type;
        Kind kind;
        bool isBlock;
    } resourceTypes[] = {{SPVC_RESOURCE_TYPE_SEPARATE_SAMPLERS, Kind::Sampler, false},
        {SPVC_RESOURCE_TYPE_SEPARATE_IMAGE, Kind::Image, false},
        {SPVC_RESOURCE_TYPE_UNIFORM_BUFFER, Kind::UniformBuffer, true},
        {SPVC_RESOURCE_TYPE_STORAGE_BUFFER, Kind::StorageBuffer, true}};
    // Gathered over all shaders, as each single one uses just part of the signature.
    std::set<std::pair<unsigned, unsigned>> used;
    for (const Driver::ShaderEntryPointWithModule& row : forwardShaderTable()) {
        SCOPED_TRACE(row.entryPoint.name);
        // A reflection for each row, so the ids and pointers of one module are not mixed with
        // those of the next.
        const Reflection reflection(*row.entryPoint.module);
        // Without a resource list the loops below would query a null pointer, so the test stops
        // here.
        ASSERT_TRUE(reflection.valid());
        for (const auto& resourceType : resourceTypes)
            reflection.forEachResource(resourceType.type, [&](const spvc_reflected_resource& resource) {
                const unsigned set = reflection.decoration(resource.id, SpvDecorationDescriptorSet);
                const unsigned binding = reflection.decoration(resource.id, SpvDecorationBinding);
                // For a block the name is looked up on base_type_id, the struct's own id. The
                // variable of a block may have any name.
                const std::string name =
                    resourceType.isBlock ? reflection.name(resource.base_type_id) : reflection.name(resource.id);
                SCOPED_TRACE(name);
                const auto slot = signature.find({set, binding});
                // Inside the lambda this returns from the visit of one resource, so the remaining
                // resources of the shader are still checked. It also guards the uses of slot that
                // follow.
                ASSERT_NE(slot, signature.end()) << "set " << set << " binding " << binding;
                // Recorded once the slot is known to exist, so used can hold nothing but keys of
                // the signature. A slot that many shaders share counts once.
                used.insert({set, binding});
                EXPECT_EQ(slot->second.kind, resourceType.kind);
                EXPECT_NE(
                    std::find(slot->second.names.begin(), slot->second.names.end(), name), slot->second.names.end());
                if (resourceType.isBlock)
                    reflection.expectLayout(resource.base_type_id);
            });
    }
    // Together the shaders declare every resource of the signature that they read.
    EXPECT_EQ(used.size(), signature.size());
}

} // namespace
} // namespace Brevon::Forward
