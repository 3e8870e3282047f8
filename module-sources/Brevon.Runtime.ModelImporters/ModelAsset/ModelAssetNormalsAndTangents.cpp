// Generation of missing normals and tangent frames. Each run groups the triangle geometry that
// needs data by vertex binding, computes one block per binding into one shared data vector and
// ends with one buffer, one view and one accessor per binding that got data.
#include "Brevon.Runtime.ModelImporters/ModelAsset/Direction.hpp"
#include "Brevon.Runtime.ModelImporters/ModelAsset/ModelAsset.hpp"
#include "Brevon.Runtime.ModelImporters/ModelAsset/TangentFrame.hpp"

#include "Brevon.Runtime.Core/PackedFloat3.hpp"

#include "Korvel.Core/Assertion.hpp"
#include "Korvel.Core/Basl-Nofreestanding-Collections/Dictionary.hpp"

#include <cstring>

namespace Brevon::Runtime {
namespace {

using Korvel::Core::SharedPointer;
using Korvel::Graphics::Math::Float2;
using Korvel::Graphics::Math::Float3;
using Korvel::Graphics::Math::Float4;
using Korvel::Graphics::Raster::PixelFormat;

constexpr char normalAbsentCheck[] = "Assertion (attributes _ getAccessorWithLocation: VertexAttributeLocation "
                                     "Normal) isNil FAILED in ModelImporters\\ModelAsset:254:22";
constexpr char tangentAbsentCheck[] = "Assertion (attributes _ getAccessorWithLocation: VertexAttributeLocation "
                                      "Tangent4) isNil FAILED in ModelImporters\\ModelAsset:348:22";

// One vertex binding with the primitives that draw from it. They share its vertices, so their
// triangles must be summed together before a result is written; handled one by one, each primitive
// would append the same attribute to the binding again.
struct BindingGroup {
    SharedPointer<ModelAssetVertexBinding> binding;
    Basl::Vector<SharedPointer<ModelAssetMeshPrimitive>> primitives;
};

// The primitives that take part, grouped by binding; groups in the order they were first met.
template <class TakesPart>
Basl::Vector<BindingGroup> collectGroups(const ModelAsset& asset, TakesPart takesPart)
{
    Basl::Dictionary<SharedPointer<ModelAssetVertexBinding>, std::uint64_t> groupOfBinding;
    Basl::Vector<BindingGroup> groups;
    for (const SharedPointer<ModelAssetMesh>& mesh : asset.meshes) {
        for (const SharedPointer<ModelAssetMeshPrimitive>& primitive : mesh->primitives) {
            const SharedPointer<ModelAssetVertexBinding>& binding = primitive->vertexBinding;
            if (!binding || !takesPart(*primitive, *binding))
                continue;
            // The block runs only for a binding not met before, and the map keeps the new group's
            // position. With bindings A, B, A the positions are 0, 1, 0. A position stays valid
            // while the vector grows, which a reference to an element would not.
            const std::uint64_t group = groupOfBinding.atIfAbsentPut(binding, [&] {
                groups.add({binding, {}});
                return groups.size() - 1;
            });
            groups[group].primitives.add(primitive);
        }
    }
    return groups;
}

// visit(i0, i1, i2) for each triangle of the group's triangle lists: the index lists' triangles,
// or, without indices, consecutive vertices counted by the binding's first accessor.
template <class Visit>
void forEachTriangle(const BindingGroup& group, Visit&& visit)
{
    for (const SharedPointer<ModelAssetMeshPrimitive>& primitive : group.primitives) {
        // Points, lines and strips contribute no triangles, but their binding still forms a group
        // and its vertices still get values, from sums that no face touched.
        if (!primitive->isTriangleList())
            continue;
        if (primitive->indices) {
            primitive->indices->forEachTriangle(visit);
        } else if (!group.binding->attributes.isEmpty()) {
            const SharedPointer<ModelAssetAccessor>& first = group.binding->attributes[0].accessor;
            // Whole triangles only: 8 vertices give 8 / 3 = 2 triangles, and vertices 6 and 7 are
            // left out.
            const std::uint64_t triangleCount = first ? first->count / 3 : 0;
            for (std::uint64_t t = 0; t < triangleCount; ++t)
                visit(3 * t, 3 * t + 1, 3 * t + 2);
        }
    }
}

// Guards vertex numbers that come from the model's own index lists before they are used on the
// vectors. With 4 vertices, index 3 passes and index 4 raises.
void requireBelow(std::uint64_t index, std::uint64_t size)
{
    if (index >= size)
        Korvel::Core::raiseGeneratedCheckFailure();
}

// One run: a view made first, the groups' data appended to one vector, and a buffer holding a
// copy of it when there is any.
template <class Value, class Generate>
void runGroups(ModelAsset& asset, const Basl::Vector<BindingGroup>& groups, Generate generate)
{
    Basl::Vector<Value> data;
    // The view has to exist before the groups run, because each accessor they make points to it.
    // Its buffer is attached at the end, once the total size is known.
    SharedPointer<ModelAssetBufferView> view = asset.createBufferView();
    for (const BindingGroup& group : groups)
        generate(group, data, view);
    // Every group may have returned without data, for example when no binding has positions; then
    // no buffer is made and the view stays without one.
    if (data.isEmpty())
        return;
    SharedPointer<ModelAssetBinaryBuffer> buffer = asset.createBinaryBuffer();
    buffer->size = sizeof(Value) * data.size();
    buffer->data = Korvel::Graphics::Raster::ByteBlock::zeroed(buffer->size);
    // If the block does not hold the full size, the copy is skipped while the declared size stays,
    // so readableSize reports 0 and readers get no bytes.
    if (buffer->data.holds(buffer->size))
        std::memcpy(buffer->data.data(), data.data(), buffer->size);
    view->buffer = buffer;
}

void generateNormalsForBinding(ModelAsset& asset, const BindingGroup& group, Basl::Vector<PackedFloat3>& data,
    const SharedPointer<ModelAssetBufferView>& view)
{
    ModelAssetVertexBinding& binding = *group.binding;
    SharedPointer<ModelAssetAccessor> positionAccessor =
        binding.getAccessorWithLocation(VertexAttributeLocation::Position);
    // The grouping admits only bindings without normals and makes one group for each binding, so a
    // normal found here means that this rule was broken.
    if (binding.getAccessorWithLocation(VertexAttributeLocation::Normal))
        Korvel::Core::raiseAssertionFailure(normalAbsentCheck);
    if (!positionAccessor || positionAccessor->count == 0)
        return;
    const Basl::Vector<Float3> positions = positionAccessor->readFloat3Vector();
    if (positions.isEmpty())
        return;

    // Face normals are summed unnormalised, so larger faces weigh more.
    Basl::Vector<Float3> sums;
    sums.resize(positions.size());
    forEachTriangle(group, [&](std::uint64_t i0, std::uint64_t i1, std::uint64_t i2) {
        requireBelow(i0, positions.size());
        requireBelow(i1, positions.size());
        requireBelow(i2, positions.size());
        // The length of the cross product is twice the triangle's area. Corners (0,0,0), (2,0,0),
        // (0,2,0) give (0,0,4); with legs of 1 the result is (0,0,1), so the larger face weighs
        // four times as much. The corner order decides the side: counter-clockwise seen from +Z
        // points to +Z.
        const Float3 face = Korvel::Graphics::Math::cross(positions[i1] - positions[i0], positions[i2] - positions[i0]);
        sums[i0] = sums[i0] + face;
        sums[i1] = sums[i1] + face;
        sums[i2] = sums[i2] + face;
    });

    // A vertex that no triangle reaches, or whose faces cancel, gets +Z rather than no number.
    const std::uint64_t base = data.size();
    data.reserveAdditional(sums.size());
    for (const Float3& sum : sums) {
        data.add(normalizedOr(sum, Float3{0.0f, 0.0f, 1.0f}));
    }
    SharedPointer<ModelAssetAccessor> accessor = asset.createAccessor();
    accessor->bufferView = view;
    // The groups share one vector, so base, taken before this group adds its values, marks where
    // its block begins. If an earlier binding added 100 normals, this one starts at element 100.
    // One value is added for each position, in order, so element i of the accessor belongs to
    // vertex i.
    accessor->byteOffset = sizeof(PackedFloat3) * base;
    accessor->count = positions.size();
    accessor->format = PixelFormat::R32G32B32_FLOAT;
    binding.appendAttribute({std::move(accessor), VertexAttributeLocation::Normal});
}

void generateTangentsForBinding(ModelAsset& asset, const BindingGroup& group, Basl::Vector<Float4>& data,
    const SharedPointer<ModelAssetBufferView>& view)
{
    ModelAssetVertexBinding& binding = *group.binding;
    SharedPointer<ModelAssetAccessor> positionAccessor =
        binding.getAccessorWithLocation(VertexAttributeLocation::Position);
    SharedPointer<ModelAssetAccessor> normalAccessor = binding.getAccessorWithLocation(VertexAttributeLocation::Normal);
    SharedPointer<ModelAssetAccessor> texcoordAccessor =
        binding.getAccessorWithLocation(VertexAttributeLocation::Texcoord0);
    if (binding.getAccessorWithLocation(VertexAttributeLocation::Tangent4))
        Korvel::Core::raiseAssertionFailure(tangentAbsentCheck);
    // Positions, normals and texture coordinates are read with the same vertex number, so their
    // counts must agree. A binding that fails this is left without tangents and raises nothing.
    // Geometry that came without normals therefore gets tangents only if generateMissingNormals
    // ran first.
    if (!positionAccessor || !normalAccessor || !texcoordAccessor || positionAccessor->count == 0 ||
        normalAccessor->count != positionAccessor->count || texcoordAccessor->count != positionAccessor->count)
        return;
    const Basl::Vector<Float3> positions = positionAccessor->readFloat3Vector();
    const Basl::Vector<Float3> normals = normalAccessor->readFloat3Vector();
    const Basl::Vector<Float2> texcoords = texcoordAccessor->readFloat2Vector();
    if (positions.isEmpty() || normals.isEmpty() || texcoords.isEmpty())
        return;

    Basl::Vector<TangentDirections> sums;
    sums.resize(positions.size());
    forEachTriangle(group, [&](std::uint64_t i0, std::uint64_t i1, std::uint64_t i2) {
        for (std::uint64_t i : {i0, i1, i2}) {
            requireBelow(i, positions.size());
            requireBelow(i, texcoords.size());
        }
        const std::optional<TangentDirections> directions = triangleTangentDirections(
            positions[i0], positions[i1], positions[i2], texcoords[i0], texcoords[i1], texcoords[i2]);
        // Ends the work for this triangle only. One without usable directions leaves the sums of
        // its corners untouched, and their other triangles still count.
        if (!directions)
            return;
        for (std::uint64_t i : {i0, i1, i2})
            sums[i].add(*directions);
    });

    const std::uint64_t base = data.size();
    data.reserveAdditional(positions.size());
    // Runs over all vertices, including those no triangle reached, so that the block stays aligned
    // with the positions; such a vertex passes its initial sum to tangentFrame.
    for (std::uint64_t i = 0; i < positions.size(); ++i)
        data.add(tangentFrame(normals[i], sums[i]));
    SharedPointer<ModelAssetAccessor> accessor = asset.createAccessor();
    accessor->bufferView = view;
    accessor->byteOffset = sizeof(Float4) * base;
    accessor->count = positions.size();
    accessor->format = PixelFormat::R32G32B32A32_FLOAT;
    // Appended only after the sums are complete, as forEachTriangle takes its vertex count from
    // the binding's first attribute when there are no indices.
    binding.appendAttribute({std::move(accessor), VertexAttributeLocation::Tangent4});
}

} // namespace

void ModelAsset::generateMissingNormals()
{
    const Basl::Vector<BindingGroup> groups =
        collectGroups(*this, [](const ModelAssetMeshPrimitive&, const ModelAssetVertexBinding& binding) {
            return !binding.hasAttribute(VertexAttributeLocation::Normal);
        });
    if (groups.isEmpty())
        return;
    runGroups<PackedFloat3>(*this, groups, [&](const BindingGroup& group, auto& data, const auto& view) {
        generateNormalsForBinding(*this, group, data, view);
    });
}

void ModelAsset::generateMissingTangents()
{
    // The test looks at the primitive as well as the binding. If two primitives share a binding
    // and only one has a normal texture, only that one's triangles shape the tangents, though the
    // whole binding gets the attribute.
    const Basl::Vector<BindingGroup> groups =
        collectGroups(*this, [](const ModelAssetMeshPrimitive& primitive, const ModelAssetVertexBinding& binding) {
            return primitive.material && primitive.material->normalTexture &&
                   !binding.hasAttribute(VertexAttributeLocation::Tangent4);
        });
    if (groups.isEmpty())
        return;
    runGroups<Float4>(*this, groups, [&](const BindingGroup& group, auto& data, const auto& view) {
        generateTangentsForBinding(*this, group, data, view);
    });
}

} // namespace Brevon::Runtime
