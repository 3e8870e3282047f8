/*
 * Builds a model asset from a parsed glTF document by running one reader per section, each of
 * which appends to the asset's lists. Later sections refer to earlier ones by index, so buffers
 * come before views, views before accessors, and so on up to scenes and animations. The import
 * context carries the state that the readers share: the asset, the folder that buffer URIs are
 * resolved against, and the binary chunk, which is handed over to a buffer. Buffer bytes that
 * cannot be had leave the buffer without data and the walk goes on, while an accessor layout with
 * no pixel format raises and ends it.
 */
#include "Brevon.Runtime.ModelImporters/Gltf/GltfDocument.hpp"

#include "Brevon.Runtime.ModelImporters/Gltf/GltfReading.hpp"
#include "Brevon.Runtime.ModelImporters/Gltf/StreamReading.hpp"

#include "Korvel.Core/FileStream.hpp"
#include "Korvel.Core/Raise.hpp"
#include "Korvel.Core/StandardErrorStream.hpp"
#include "Korvel.Graphics.Core.Raster/Raster/DiagnosticLine.hpp"

#include <string>
#include <string_view>

namespace Brevon::Runtime {

using Korvel::Core::SharedPointer;
using Korvel::Graphics::Raster::PixelFormat;
using namespace GltfReading;

namespace {

// A buffer file that gives no data leaves the meshes over it empty, so the reason goes to
// standard error; not for a data URI, which is taken as a file name like any URI but names no
// file anyone expects, in a text that may be megabytes long.
class BufferFileReading {
public:
    // The file is kept by reference, so it must outlive this object; readGltfBuffer meets that
    // with a local and a temporary. The "data:" test is an exact, case-sensitive prefix match and
    // affects the reporting, not whether a read is tried.
    BufferFileReading(const Korvel::Core::FileReference& file, const Basl::String& uri)
        : file_(file), reportsFailures_(!uri.view().starts_with("data:"))
    {
    }

    // The file's bytes when it holds all of them: a file shorter than the buffer, or one that
    // fails while being read, gives no data rather than zeros in place of the missing part, and
    // nothing is allocated for a length that the file does not have.
    Korvel::Graphics::Raster::ByteBlock read(std::uint64_t size) const
    {
        if (!file_.exists())
            return failed("is missing");
        Korvel::Core::OwnedPointer<Korvel::Core::FileStream> stream = file_.openForRead();
        if (!stream)
            return failed("does not open");
        // A negative result means that the length could not be found out, and it must be ruled out
        // before the cast below, which would turn it into a huge unsigned number.
        const std::int64_t fileSize = bytesLeftIn(*stream);
        if (fileSize < 0)
            return failed("could not be read");
        // With a byteLength of 1000, a file of 600 bytes is refused here and the message gives
        // both numbers. A file of 1200 bytes passes, and its first 1000 bytes are read.
        if (static_cast<std::uint64_t>(fileSize) < size)
            return failed("holds " + std::to_string(fileSize) + " of the buffer's " + std::to_string(size) + " bytes");
        // Read in full or not used at all, so it need not be zeroed first.
        Korvel::Graphics::Raster::ByteBlock data = Korvel::Graphics::Raster::ByteBlock::uninitialized(size);
        // The allocation reports failure through holds rather than by raising, so it has to be
        // checked before data() is written to.
        if (!data.holds(size))
            return failed("does not fit in memory");
        if (!readFully(*stream, data.data(), size))
            return failed("could not be read");
        return data;
    }

private:
    Korvel::Graphics::Raster::ByteBlock failed(std::string_view reason) const
    {
        // The flag silences the message alone; the caller gets the same empty block either way.
        if (reportsFailures_)
            Korvel::Graphics::Raster::writeDiagnosticLine(Korvel::Core::standardErrorStream(),
                {"glTF buffer file ", reason, ", the buffer has no data: ", file_.path().view()});
        return {};
    }

    const Korvel::Core::FileReference& file_;
    bool reportsFailures_;
};

// A matrix is described as several columns of one vector format: a MAT4 of 32-bit floats gives
// R32G32B32A32_FLOAT with columnCount 4, a VEC4 of them the same format with columnCount 1.
struct AccessorLayout {
    PixelFormat::Number format;
    std::uint64_t columnCount;
};

// "type" and "componentType" with "normalized" to the pixel format of one element (one column
// of a matrix); any other type, component type or combination raises UnreachableCase.
AccessorLayout accessorLayout(std::uint64_t componentType, const Basl::String& type, bool normalized)
{
    // The three tables are parallel and t indexes all of them, so a new type needs an entry in
    // each, and the bound 7 in the loop and the check has to grow with them.
    static const Basl::String types[] = {"SCALAR", "VEC2", "VEC3", "VEC4", "MAT2", "MAT3", "MAT4"};
    static constexpr std::uint64_t componentsOf[] = {1, 2, 3, 4, 2, 3, 4};
    static constexpr std::uint64_t columnsOf[] = {1, 1, 1, 1, 2, 3, 4};
    std::uint64_t t = 0;
    while (t < 7 && !(types[t] == type))
        ++t;
    if (t == 7)
        Korvel::Core::raiseUnreachableCase();
    const std::uint64_t components = componentsOf[t];
    using F = PixelFormat;
    // By component count 1 to 4; UNKNOWN where the combination has no format.
    auto pick = [&](std::array<F::Number, 4> plain, std::array<F::Number, 4> normalizedFormats) {
        // The component count selects the slot, so VEC3 and MAT3 take index 2. For the 8-bit and
        // 16-bit component types that slot is UNKNOWN in both tables, so such an accessor raises
        // whether it is normalized or not.
        const F::Number format = (normalized ? normalizedFormats : plain)[components - 1];
        if (format == F::UNKNOWN)
            Korvel::Core::raiseUnreachableCase();
        return AccessorLayout{format, columnsOf[t]};
    };
    switch (componentType) {
    case 5120:
        return pick({F::R8_SINT, F::R8G8_SINT, F::UNKNOWN, F::R8G8B8A8_SINT},
            {F::R8_SNORM, F::R8G8_SNORM, F::UNKNOWN, F::R8G8B8A8_SNORM});
    case 5121:
        return pick({F::R8_UINT, F::R8G8_UINT, F::UNKNOWN, F::R8G8B8A8_UINT},
            {F::R8_UNORM, F::R8G8_UNORM, F::UNKNOWN, F::R8G8B8A8_UNORM});
    case 5122:
        return pick({F::R16_SINT, F::R16G16_SINT, F::UNKNOWN, F::R16G16B16A16_SINT},
            {F::R16_SNORM, F::R16G16_SNORM, F::UNKNOWN, F::R16G16B16A16_SNORM});
    case 5123:
        return pick({F::R16_UINT, F::R16G16_UINT, F::UNKNOWN, F::R16G16B16A16_UINT},
            {F::R16_UNORM, F::R16G16_UNORM, F::UNKNOWN, F::R16G16B16A16_UNORM});
    // The same table is passed twice for the 32-bit types, so "normalized" has no effect on them,
    // and all four component counts have a format.
    case 5125: {
        const std::array<F::Number, 4> formats = {F::R32_UINT, F::R32G32_UINT, F::R32G32B32_UINT, F::R32G32B32A32_UINT};
        return pick(formats, formats);
    }
    case 5126: {
        const std::array<F::Number, 4> formats = {
            F::R32_FLOAT, F::R32G32_FLOAT, F::R32G32B32_FLOAT, F::R32G32B32A32_FLOAT};
        return pick(formats, formats);
    }
    default: Korvel::Core::raiseUnreachableCase();
    }
}

// Element-wise sections hand each element, which must be an object, to their reader.
template <class Read>
void readSection(GltfImportContext& context, const JsonDictionary& document, const Basl::String& key, Read read)
{
    // A section that the document lacks is skipped, which leaves the asset's list for it as it
    // was.
    if (const JsonArray* section = optionalArray(document, key))
        forEachObject(*section, [&](const JsonDictionary& object) { read(context, object); });
}

} // namespace

SharedPointer<ModelAsset> readGltfDocument(GltfImportContext& context, const JsonDictionary& document)
{
    // A fresh asset is made for each call, and it has to be in the context before the first reader
    // runs, since they all append to it.
    context.modelAsset = ModelAsset::create();
    context.modelAsset->folder = context.folder;
    // The order follows the references: a view looks up its buffer, an accessor its view, a
    // texture its sampler and image, a material its textures, and a mesh its accessors and
    // materials. Moving a section ahead of one it refers to would make its lookups run against a
    // list that is not filled yet.
    readSection(context, document, GltfKeys::buffers, readGltfBuffer);
    readSection(context, document, GltfKeys::bufferViews, readGltfBufferView);
    readSection(context, document, GltfKeys::accessors, readGltfAccessor);
    readSection(context, document, GltfKeys::images, readGltfImage);
    readSection(context, document, GltfKeys::samplers, readGltfSampler);
    readSection(context, document, GltfKeys::textures, readGltfTexture);
    readSection(context, document, GltfKeys::materials, readGltfMaterial);
    readSection(context, document, GltfKeys::meshes, readGltfMesh);
    readSection(context, document, GltfKeys::skins, readGltfSkin);
    if (const JsonArray* nodes = optionalArray(document, GltfKeys::nodes))
        readGltfNodes(context, *nodes);
    // The skins array is walked a second time, because joints are nodes and those did not exist
    // when readGltfSkin ran.
    if (const JsonArray* skins = optionalArray(document, GltfKeys::skins))
        readGltfSkinJointLists(context, *skins);
    // Scenes and animation channels both refer to nodes, so these two sections come after the node
    // pass.
    readSection(context, document, GltfKeys::scenes, readGltfScene);
    readSection(context, document, GltfKeys::animations, readGltfAnimation);
    // The finishing steps work on the asset as a whole and so wait until all sections have been
    // read.
    context.modelAsset->generateMissingNormalsAndTangents();
    context.modelAsset->buildSkeletons();
    return context.modelAsset;
}

void readGltfBuffer(GltfImportContext& context, const JsonDictionary& object)
{
    SharedPointer<ModelAssetBinaryBuffer> buffer = context.modelAsset->createBinaryBuffer();
    readName(*buffer, object);
    // The declared size is kept even when no bytes are found, so a buffer may have a size and no
    // data.
    buffer->size = object.getUnsigned(GltfKeys::byteLength);
    // A URI takes precedence: when it is present the binary chunk is not consulted, even if the
    // file gives nothing, and the chunk stays available for a later buffer without a URI.
    if (const JsonValue* uri = object.find(GltfKeys::uri)) {
        // The URI is a plain relative path: a data URI names no file and gives no data.
        const Basl::String& path = uri->asString();
        const Korvel::Core::FileReference file = context.folder.resolvePath(path.data(), path.size());
        buffer->data = BufferFileReading(file, path).read(buffer->size);
    } else if (context.binaryChunk.data() != nullptr && context.binaryChunkSize >= buffer->size) {
        // The chunk may be longer than the buffer, for instance 1004 bytes for a byteLength of
        // 1002, and is moved over whole, so size and not the block's length says how much belongs
        // to the buffer. Moving avoids a copy and means that one buffer at most can take it.
        buffer->data = std::move(context.binaryChunk);
        context.binaryChunkSize = 0;
    }
}

void readGltfBufferView(GltfImportContext& context, const JsonDictionary& object)
{
    ModelAsset& asset = *context.modelAsset;
    SharedPointer<ModelAssetBufferView> view = asset.createBufferView();
    readName(*view, object);
    view->buffer = requiredElement(object, GltfKeys::buffer, asset.binaryBuffers);
    view->byteOffset = object.getUnsignedOr(GltfKeys::byteOffset, 0);
    view->byteLength = object.getUnsigned(GltfKeys::byteLength);
    view->byteStride = object.getUnsignedOr(GltfKeys::byteStride, 0);
    // A missing target reads as 0 and lands in the default case, which leaves the usage as the new
    // view had it.
    switch (object.getUInt32Or(GltfKeys::target, 0)) {
    case 34962: view->usage = 0x4; break; // vertex buffer
    case 34963: view->usage = 0x8; break; // index buffer
    default: break;
    }
}

void readGltfAccessor(GltfImportContext& context, const JsonDictionary& object)
{
    ModelAsset& asset = *context.modelAsset;
    SharedPointer<ModelAssetAccessor> accessor = asset.createAccessor();
    readName(*accessor, object);
    accessor->bufferView = requiredElement(object, GltfKeys::bufferView, asset.bufferViews);
    accessor->byteOffset = object.getUnsignedOr(GltfKeys::byteOffset, 0);
    accessor->count = object.getUnsigned(GltfKeys::count);
    // Both bounds are optional and are read as four components whatever the accessor's type, so an
    // accessor without them gets the default value instead of an error.
    const Korvel::Serialization::JSON::Float64x4 min = object.getFloat64x4Or(GltfKeys::min, {});
    const Korvel::Serialization::JSON::Float64x4 max = object.getFloat64x4Or(GltfKeys::max, {});
    accessor->min = {min.x, min.y, min.z, min.w};
    accessor->max = {max.x, max.y, max.z, max.w};
    const std::uint64_t componentType = object.getUnsigned(GltfKeys::componentType);
    const Basl::String type = object.getString(GltfKeys::type);
    // "componentType" and "type" are read without a fallback, while a missing "normalized" counts
    // as false, which selects the plain integer formats.
    const AccessorLayout layout = accessorLayout(componentType, type, object.getBooleanOr(GltfKeys::normalized, false));
    accessor->format = layout.format;
    accessor->columnCount = layout.columnCount;
}

void readGltfImage(GltfImportContext& context, const JsonDictionary& object)
{
    ModelAsset& asset = *context.modelAsset;
    SharedPointer<ModelAssetImage> image = asset.createImage();
    readName(*image, object);
    // No image data is loaded or decoded here; the reader records where it is, by URI text or by
    // buffer view, and either may be absent.
    image->uri = object.getStringOr(GltfKeys::uri, GltfKeys::empty);
    image->mimeType = object.getStringOr(GltfKeys::mimeType, GltfKeys::empty);
    image->bufferView = optionalElement(object, GltfKeys::bufferView, asset.bufferViews);
}

void readGltfSampler(GltfImportContext& context, const JsonDictionary& object)
{
    // The name is the one member read, but the element must still be created so that a texture's
    // sampler index finds the right position.
    readName(*context.modelAsset->createSampler(), object);
}

void readGltfTexture(GltfImportContext& context, const JsonDictionary& object)
{
    ModelAsset& asset = *context.modelAsset;
    SharedPointer<ModelAssetTexture> texture = asset.createTexture();
    readName(*texture, object);
    // Sampler and image are each optional, so code that uses a texture has to allow for either
    // reference being empty.
    texture->sampler = optionalElement(object, GltfKeys::sampler, asset.samplers);
    texture->image = optionalElement(object, GltfKeys::source, asset.images);
}

void readGltfScene(GltfImportContext& context, const JsonDictionary& object)
{
    ModelAsset& asset = *context.modelAsset;
    SharedPointer<ModelAssetScene> scene = asset.createScene();
    readName(*scene, object);
    // A scene without a node list is still added, with no nodes, and so keeps its place among the
    // scenes. Listed nodes are added in the document's order.
    if (const JsonArray* nodes = optionalArray(object, GltfKeys::nodes)) {
        for (std::uint64_t i = 0; i < nodes->size(); ++i)
            scene->nodes.add(asset.nodeAt(nodes->unsignedAt(i)));
    }
}

} // namespace Brevon::Runtime
