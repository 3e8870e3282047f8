/*
 * Turns the text of an OBJ file into a model asset: one pass over the lines, then finishing steps
 * over the collected data. Lines fill the position, texture-coordinate and normal lists; faces
 * turn their corners into shared vertices and append triangles to one index list used by every
 * mesh. A primitive is a range of that list, opened by a material change or a face and closed once
 * its end is known. The finishing order matters: tangents need the finished normals, and the
 * buffer is filled from the vertices after both.
 */
#include "Brevon.Runtime.ModelImporters/Obj/ObjModelBuilder.hpp"

#include "Brevon.Runtime.ModelImporters/ModelAsset/Direction.hpp"
#include "Brevon.Runtime.ModelImporters/ModelAsset/ModelFolder.hpp"
#include "Brevon.Runtime.ModelImporters/ModelAsset/TangentFrame.hpp"
#include "Brevon.Runtime.ModelImporters/Obj/LineReader.hpp"
#include "Brevon.Runtime.ModelImporters/Obj/TextTokens.hpp"

#include "Korvel.Core/BufferedFileStream.hpp"
#include "Korvel.Core/NumberParsing.hpp"
#include "Korvel.Core/StandardStreams.hpp"

#include <cstring>
#include <optional>
#include <string_view>
#include <vector>

namespace Brevon::Runtime {
namespace {

using Korvel::Core::SharedPointer;
using Korvel::Graphics::Math::Float2;
using Korvel::Graphics::Math::Float3;
using Korvel::Graphics::Raster::PixelFormat;

// What the first word of a line asks for. None (a blank or comment-only line) and SmoothingGroup
// are passed over in silence, while Unsupported is reported.
enum class ObjCommand {
    None,
    Position,
    Texcoord,
    Normal,
    Face,
    UseMaterial,
    Object,
    MaterialLibrary,
    SmoothingGroup,
    Unsupported
};

// The commands compared byte for byte; the short ones that make up the bulk of a file first.
ObjCommand commandOf(Basl::ByteSlice token)
{
    const char* b = token.bytes;
    // Choosing by length first means that no byte is read beyond the token, not even for an empty
    // one.
    switch (token.length) {
    case 0: return ObjCommand::None;
    case 1:
        switch (b[0]) {
        case 'v': return ObjCommand::Position;
        case 'f': return ObjCommand::Face;
        case 'o': return ObjCommand::Object;
        case 's': return ObjCommand::SmoothingGroup;
        default: return ObjCommand::Unsupported;
        }
    case 2:
        if (b[0] == 'v' && b[1] == 't')
            return ObjCommand::Texcoord;
        if (b[0] == 'v' && b[1] == 'n')
            return ObjCommand::Normal;
        return ObjCommand::Unsupported;
    default: break;
    }
    const std::string_view word = token.view();
    if (word == "usemtl")
        return ObjCommand::UseMaterial;
    if (word == "mtllib")
        return ObjCommand::MaterialLibrary;
    return ObjCommand::Unsupported;
}

Basl::String toString(Basl::ByteSlice bytes)
{
    return Basl::String::fromBytes(bytes.bytes, bytes.length);
}

// The line up to its first "#".
std::uint64_t lengthBeforeComment(const char* bytes, std::uint64_t length)
{
    const void* comment = std::memchr(bytes, '#', length);
    return comment ? static_cast<std::uint64_t>(static_cast<const char*>(comment) - bytes) : length;
}

// A face index as parseUnsignedInteger reads it, with the plain decimal form read in place.
std::uint64_t parseIndex(const char* bytes, std::uint64_t length)
{
    // Nineteen digits cannot overflow 64 bits, as 10^19 - 1 is below 2^64. Empty pieces, leading
    // zeros, signs and longer numbers go to the general parser.
    if (length == 0 || length > 19 || bytes[0] < '1' || bytes[0] > '9')
        return Korvel::Core::parseUnsignedInteger(bytes, length);
    std::uint64_t value = 0;
    for (std::uint64_t i = 0; i < length; ++i) {
        // A byte below '0' wraps to a large unsigned value, so the one test catches non-digits on
        // both sides; "12x" gives 12.
        const unsigned digit = static_cast<unsigned char>(bytes[i]) - '0';
        if (digit > 9)
            break;
        value = value * 10 + digit;
    }
    return value;
}

// Writes to standard output, once per such line, and the import goes on. The line is quoted
// without its comment, which parseObjLine has already cut off.
void reportUnsupportedCommand(Basl::ByteSlice command, const char* line, std::uint64_t length)
{
    Korvel::Core::Stream& out = Korvel::Core::standardOutputStream();
    out.writeAll("Unsupported obj command '");
    out.writeAll(command.bytes, command.length);
    out.writeAll("' lines: ");
    out.writeAll(line, length);
    out.newLine();
}

} // namespace

SharedPointer<ModelAsset> ObjModelBuilder::loadFile(const Korvel::Core::FileReference& file)
{
    Korvel::Core::OwnedPointer<Korvel::Core::BufferedFileStream> stream = file.openBufferedForRead();
    // A file that cannot be opened gives an empty reference, unlike an empty file, which gives an
    // asset.
    if (!stream)
        return {};
    SharedPointer<ModelAsset> asset = loadStream(*stream, modelFolderOf(file), file.path().view());
    stream->close();
    return asset;
}

SharedPointer<ModelAsset> ObjModelBuilder::loadStream(
    Korvel::Core::Stream& stream, const Korvel::Core::FileReference& folder, std::string_view fileName)
{
    modelAsset_ = ModelAsset::create();
    // Must be set before the first line is read, since "mtllib" names are resolved against it.
    modelAsset_->folder = folder;
    // The views and the binding must exist before any primitive does, because useMaterial attaches
    // them to each one.
    createVertexStorage();
    // Makes the unnamed first mesh, so that faces have a mesh even in a file without an "o" line.
    beginMesh({});

    LineReader lines(stream);
    lines.linesDo([&](const char* bytes, std::uint64_t length) { parseObjLine(bytes, length); });
    lines.reportStop("OBJ", fileName);
    // No later line closes the last primitive, so its offset, count and index range are filled in
    // here.
    closePrimitive();

    // The bounds cover every position of the file, including those that no face uses. Without
    // positions none are set, rather than those of an empty box.
    if (!positions_.isEmpty()) {
        Korvel::Graphics::Math::Box bounds = Korvel::Graphics::Math::Box::empty();
        for (const Float3& position : positions_)
            bounds = bounds.unionWithPoint(position);
        sharedVertexBinding_->setPositionBounds(bounds);
    }
    generateMissingVertexNormals();
    generateVertexTangents();
    flushBuffers();
    modelAsset_->generateMissingNormalsAndTangents();
    return std::move(modelAsset_);
}

// The views start without a buffer, because the sizes are known only after the last line;
// flushBuffers attaches it. Primitives can refer to the views in the meantime.
void ObjModelBuilder::createVertexStorage()
{
    vertexView_ = modelAsset_->createBufferView();
    vertexView_->byteStride = sizeof(GenericVertex);
    indexView_ = modelAsset_->createBufferView();
    indexView_->byteStride = 4;
    sharedVertexBinding_ = ModelAsset::addGenericVertexBinding(vertexView_);
}

void ObjModelBuilder::parseObjLine(const char* bytes, std::uint64_t length)
{
    length = lengthBeforeComment(bytes, length);
    TextTokens tokens(bytes, length);
    const Basl::ByteSlice command = tokens.next();
    switch (commandOf(command)) {
    case ObjCommand::None:
    case ObjCommand::SmoothingGroup: return;
    case ObjCommand::Position: {
        const float x = tokens.nextFloat();
        const float y = tokens.nextFloat();
        const float z = tokens.nextFloat();
        // Further numbers on the line are ignored: "v 1 2 3 0.5" adds (1, 2, 3).
        positions_.add({x, y, z});
        return;
    }
    case ObjCommand::Texcoord: {
        const float u = tokens.nextFloat();
        const float v = tokens.nextFloat();
        // The vertical coordinate is flipped: 0.25 is stored as 0.75. The tangents are later
        // computed from the flipped values.
        texcoords_.add({u, 1.0f - v});
        return;
    }
    case ObjCommand::Normal: {
        const float x = tokens.nextFloat();
        const float y = tokens.nextFloat();
        const float z = tokens.nextFloat();
        normals_.add({x, y, z});
        return;
    }
    case ObjCommand::Face: readFace(tokens); return;
    case ObjCommand::UseMaterial:
        // A "usemtl" without a name leaves the current primitive open instead of switching to
        // another material.
        if (const Basl::ByteSlice name = tokens.next(); !name.isEmpty())
            useMaterial(name);
        return;
    case ObjCommand::Object:
        if (const Basl::ByteSlice name = tokens.next(); !name.isEmpty())
            beginMesh(name);
        return;
    case ObjCommand::MaterialLibrary:
        // Only the first name on the line is loaded.
        if (const Basl::ByteSlice name = tokens.next(); !name.isEmpty())
            loadMaterialLibrary(modelAsset_->folder.resolvePath(name.bytes, name.length));
        return;
    case ObjCommand::Unsupported: reportUnsupportedCommand(command, bytes, length); return;
    }
}

// With long enough lists, "1/2/3" gives the key (0, 1, 2) and "4//5" gives (3, absent, 4).
void ObjModelBuilder::readFace(TextTokens& tokens)
{
    // All corner keys first, so that the vertex map's slots of the whole face are fetched from
    // memory together; then the lookups in corner order.
    faceKeys_.clear();
    for (Basl::ByteSlice corner = tokens.next(); !corner.isEmpty(); corner = tokens.next()) {
        // Pieces end at each "/"; an empty piece between two slashes counts, one after the
        // last slash does not, and pieces after the third are ignored. A piece of plain
        // decimal digits is read on the way; any other form goes to setCornerComponent.
        ObjCornerKey key;
        std::uint32_t* const components[] = {&key.position, &key.texcoord, &key.normal};
        // Indices are checked against the elements read so far, so a corner that names a later
        // element of the file leaves that component absent.
        const std::uint64_t listSizes[] = {positions_.size(), texcoords_.size(), normals_.size()};
        std::uint64_t piece = 0;
        std::uint64_t start = 0;
        std::uint64_t value = 0;
        bool plain = true;
        for (std::uint64_t i = 0;; ++i) {
            const bool atEnd = i == corner.length;
            if (!atEnd && corner.bytes[i] != '/') {
                const unsigned digit = static_cast<unsigned char>(corner.bytes[i]) - '0';
                // Eighteen digits fit 64 bits with room to spare. Once plain is false, value is no
                // longer used, so what the next line makes of a non-digit does not matter.
                if (digit > 9 || (digit == 0 && i == start) || i - start >= 18)
                    plain = false;
                value = value * 10 + digit;
                continue;
            }
            if (atEnd && start == i)
                break;
            if (plain && i > start) {
                // The first digit is not 0, so value is at least 1 and the subtraction cannot
                // wrap. The second test keeps an index from taking the value that means absent.
                if (value <= listSizes[piece] && value - 1 < ObjCornerKey::absent)
                    *components[piece] = static_cast<std::uint32_t>(value - 1);
            } else {
                setCornerComponent(*components[piece], {corner.bytes + start, i - start}, listSizes[piece]);
            }
            // Leaving at the third piece also keeps piece within the two arrays of three.
            if (atEnd || ++piece == 3)
                break;
            start = i + 1;
            value = 0;
            plain = true;
        }
        // The key must be complete here, since its slot depends on all three components.
        vertexMap_.prefetch(key);
        faceKeys_.add(key);
    }
    faceVertices_.clear();
    // New vertices are numbered in the order in which the corners first appear.
    for (const ObjCornerKey& key : faceKeys_)
        faceVertices_.add(vertexIndexFor(key));
    addFaceTriangles();
}

// On every early return the component keeps its value, which is absent for a new key. With a list
// of 8, "3" gives 2, "-1" gives 7, "-8" gives 0, and "-9" gives nothing.
void ObjModelBuilder::setCornerComponent(std::uint32_t& component, Basl::ByteSlice piece, std::uint64_t listSize)
{
    // 1-based from the start of the list, or with a minus sign counted back from its end; 0,
    // non-numbers and indices beyond the list name nothing.
    std::uint64_t index;
    if (piece.length > 0 && piece.bytes[0] == '-') {
        const std::uint64_t back = parseIndex(piece.bytes + 1, piece.length - 1);
        // Testing the size first keeps the unsigned subtraction below from wrapping.
        if (back == 0 || back > listSize)
            return;
        index = listSize - back;
    } else {
        const std::uint64_t number = parseIndex(piece.bytes, piece.length);
        if (number == 0 || number > listSize)
            return;
        index = number - 1;
    }
    if (index < ObjCornerKey::absent)
        component = static_cast<std::uint32_t>(index);
}

// Splits the face into a fan around its first corner: corners a, b, c, d give (a, b, c) and (a, c,
// d), so 3 * (4 - 2) = 6 indices. The winding of the face is kept.
void ObjModelBuilder::addFaceTriangles()
{
    const std::uint64_t count = faceVertices_.size();
    // Also keeps count - 2 from wrapping. The vertices of such a face stay in the vertex list
    // without a triangle.
    if (count < 3)
        return;
    // Must come before the indices are added, because a new primitive starts at the current end of
    // the index list.
    ensurePrimitive();
    triangleIndices_.reserveAdditional(3 * (count - 2));
    const std::uint32_t* corners = faceVertices_.data();
    for (std::uint64_t i = 2; i < count; ++i) {
        triangleIndices_.add(corners[0]);
        triangleIndices_.add(corners[i - 1]);
        triangleIndices_.add(corners[i]);
    }
}

void ObjModelBuilder::ensurePrimitive()
{
    // No primitive is open before the first "usemtl" or just after a new mesh has begun; the first
    // face with a triangle then opens one.
    if (!currentPrimitive_)
        useMaterial({});
}

void ObjModelBuilder::useMaterial(Basl::ByteSlice name)
{
    SharedPointer<ModelAssetMetallicRoughnessMaterial> material;
    // A name that no library has defined so far gives a primitive without a material.
    if (const auto* found = materialTable_.find(toString(name)))
        material = *found;
    // Repeating the material in use continues its primitive, and so do two unknown names in a row,
    // as both give an empty material.
    if (currentPrimitive_ && currentPrimitive_->material == material)
        return;
    // Must run before primitiveFirstIndex_ changes, since the old primitive's offset and count are
    // worked out from it.
    closePrimitive();
    // Each primitive has its own accessor over the shared index view; closePrimitive sets its
    // offset, count and range.
    SharedPointer<ModelAssetAccessor> indices = modelAsset_->createAccessor();
    indices->bufferView = indexView_;
    indices->format = PixelFormat::R32_UINT;
    primitiveFirstIndex_ = triangleIndices_.size();
    currentPrimitive_ = ModelAssetMeshPrimitive::create();
    currentPrimitive_->vertexBinding = sharedVertexBinding_;
    currentPrimitive_->indices = std::move(indices);
    currentPrimitive_->material = std::move(material);
    currentPrimitive_->topology = Korvel::Graphics::Driver::PrimitiveTopology::Triangles;
    currentMesh_->primitives.add(currentPrimitive_);
}

void ObjModelBuilder::beginMesh(Basl::ByteSlice name)
{
    // Faces read before the first "o" belong to the mesh that it names.
    if (modelAsset_->meshes.size() == 1 && modelAsset_->meshes[0]->name.isEmpty()) {
        modelAsset_->meshes[0]->name = toString(name);
        return;
    }
    // Without this, faces of the new mesh would go on extending the primitive of the previous one.
    closePrimitive();
    currentMesh_ = modelAsset_->createMesh();
    currentMesh_->name = toString(name);
}

// Completes the open primitive once its last index is known; does nothing when none is open, so
// callers need not check.
void ObjModelBuilder::closePrimitive()
{
    if (!currentPrimitive_)
        return;
    ModelAssetAccessor& indices = *currentPrimitive_->indices;
    // An index takes 4 bytes: a primitive that starts at index 6 of a list of 12 gets offset 24
    // and count 6.
    indices.byteOffset = 4 * primitiveFirstIndex_;
    indices.count = triangleIndices_.size() - primitiveFirstIndex_;
    // The limits start at opposite extremes, so the first index replaces both.
    std::uint32_t smallest = 0xffffffffu;
    std::uint32_t largest = 0;
    for (std::uint64_t i = primitiveFirstIndex_; i < triangleIndices_.size(); ++i) {
        const std::uint32_t index = triangleIndices_[i];
        smallest = index < smallest ? index : smallest;
        largest = index > largest ? index : largest;
    }
    // Every component takes the same limit; float64 holds any 32-bit index exactly.
    indices.min = {double(smallest), double(smallest), double(smallest), double(smallest)};
    indices.max = {double(largest), double(largest), double(largest), double(largest)};
    // Only the builder's reference is dropped; the mesh keeps the primitive.
    currentPrimitive_.reset();
}

std::uint32_t ObjModelBuilder::vertexIndexFor(const ObjCornerKey& key)
{
    // A vertex is made only for a key not met before, so corners with the same three indices share
    // one.
    return vertexMap_.indexFor(key, [&] { return makeVertex(key); });
}

std::uint32_t ObjModelBuilder::makeVertex(const ObjCornerKey& key)
{
    // Every field zero but the colour; the parts that the corner names come from the lists.
    GenericVertex vertex{};
    vertex.color = {1.0f, 1.0f, 1.0f, 1.0f};
    if (key.position < positions_.size())
        vertex.setPosition(positions_[key.position]);
    // The flag is stored because a texture coordinate of (0, 0) is valid and cannot itself mark a
    // missing one.
    const bool hasTexcoord = key.texcoord < texcoords_.size();
    if (hasTexcoord)
        vertex.texcoord = texcoords_[key.texcoord];
    const bool hasNormal = key.normal < normals_.size();
    if (hasNormal)
        vertex.setNormal(normals_[key.normal]);
    // The three lists grow together, so one vertex index is good for all of them.
    vertices_.add(vertex);
    vertexHasNormal_.add(hasNormal);
    vertexHasTexcoord_.add(hasTexcoord);
    return static_cast<std::uint32_t>(vertices_.size() - 1);
}

void ObjModelBuilder::generateMissingVertexNormals()
{
    // Vertices whose corners named no normal get the sum of their faces' normals (larger faces
    // weigh more), normalised; a vertex that no face gives a direction gets +Z.
    bool anyMissing = false;
    for (bool hasNormal : vertexHasNormal_)
        anyMissing = anyMissing || !hasNormal;
    // A file that gives a normal to every corner skips the pass over the triangles.
    if (!anyMissing)
        return;
    auto positionOf = [&](std::uint32_t v) { return vertices_[v].position.unpacked(); };
    std::vector<Float3> sums(vertices_.size());
    for (std::uint64_t t = 0; t + 2 < triangleIndices_.size(); t += 3) {
        const std::uint32_t i0 = triangleIndices_[t];
        const std::uint32_t i1 = triangleIndices_[t + 1];
        const std::uint32_t i2 = triangleIndices_[t + 2];
        const Float3 p0 = positionOf(i0);
        // The cross product is left unnormalised, as its length is twice the triangle's area: a
        // right triangle with legs of 1 adds length 1, one with legs of 2 adds length 4.
        const Float3 face = Korvel::Graphics::Math::cross(positionOf(i1) - p0, positionOf(i2) - p0);
        for (std::uint32_t i : {i0, i1, i2}) {
            // Normals from the file are not touched. Corners at one position with different
            // texture coordinates are separate vertices, so their sums are not joined.
            if (!vertexHasNormal_[i])
                sums[i] = sums[i] + face;
        }
    }
    for (std::uint64_t v = 0; v < vertices_.size(); ++v) {
        if (vertexHasNormal_[v])
            continue;
        vertices_[v].setNormal(normalizedOr(sums[v], Float3{0.0f, 0.0f, 1.0f}));
    }
}

void ObjModelBuilder::generateVertexTangents()
{
    // The binding always has a tangent attribute, so the asset's tangent generation leaves OBJ
    // geometry alone: a bump map needs its frames made here. Vertices with texture coordinates
    // get them from the triangles whose corners all have some; the others keep a zero tangent.
    bool anyTexcoord = false;
    for (bool hasTexcoord : vertexHasTexcoord_)
        anyTexcoord = anyTexcoord || hasTexcoord;
    // Without texture coordinates no direction can be derived, and every tangent stays zero.
    if (!anyTexcoord)
        return;
    std::vector<TangentDirections> sums(vertices_.size());
    for (std::uint64_t t = 0; t + 2 < triangleIndices_.size(); t += 3) {
        const std::uint32_t i0 = triangleIndices_[t];
        const std::uint32_t i1 = triangleIndices_[t + 1];
        const std::uint32_t i2 = triangleIndices_[t + 2];
        // A corner without texture coordinates holds zeros, which would give the whole triangle a
        // false direction.
        if (!vertexHasTexcoord_[i0] || !vertexHasTexcoord_[i1] || !vertexHasTexcoord_[i2])
            continue;
        const GenericVertex& v0 = vertices_[i0];
        const GenericVertex& v1 = vertices_[i1];
        const GenericVertex& v2 = vertices_[i2];
        const std::optional<TangentDirections> directions = triangleTangentDirections(v0.position.unpacked(),
            v1.position.unpacked(), v2.position.unpacked(), v0.texcoord, v1.texcoord, v2.texcoord);
        // There are no directions when the texture coordinates span almost no area, where dividing
        // by that area would give useless values.
        if (!directions)
            continue;
        for (std::uint32_t i : {i0, i1, i2})
            sums[i].add(*directions);
    }
    // Normals are kept as the file writes them, which need not be unit.
    for (std::uint64_t v = 0; v < vertices_.size(); ++v) {
        if (!vertexHasTexcoord_[v])
            continue;
        const Float3 normal = vertices_[v].normal.unpacked();
        // The unit normal serves only this calculation, and the stored one keeps its length. Sums
        // that stayed zero still give a tangent, through the fallback axes of tangentFrame.
        vertices_[v].tangent4 = tangentFrame(normalizedOr(normal, normal), sums[v]);
    }
}

// Lays out one buffer with all vertices first and all indices behind them, then points both views
// at it. It must follow the normal and tangent passes, whose later changes would not reach the
// buffer.
void ObjModelBuilder::flushBuffers()
{
    const std::uint64_t vertexBytes = sizeof(GenericVertex) * vertices_.size();
    const std::uint64_t indexBytes = 4 * triangleIndices_.size();
    SharedPointer<ModelAssetBinaryBuffer> buffer = modelAsset_->createBinaryBuffer();
    buffer->size = vertexBytes + indexBytes;
    buffer->data = Korvel::Graphics::Raster::ByteBlock::zeroed(buffer->size);
    // The copy runs only when the block really holds the bytes asked for; the views are attached
    // either way.
    if (buffer->data.holds(buffer->size) && buffer->size > 0) {
        if (vertexBytes > 0)
            std::memcpy(buffer->data.data(), vertices_.data(), vertexBytes);
        if (indexBytes > 0)
            std::memcpy(buffer->data.data() + vertexBytes, triangleIndices_.data(), indexBytes);
    }
    vertexView_->buffer = buffer;
    vertexView_->byteOffset = 0;
    indexView_->buffer = buffer;
    // Accessor offsets count from the start of their view, so those set by closePrimitive stay
    // valid wherever the indices begin.
    indexView_->byteOffset = vertexBytes;
}

} // namespace Brevon::Runtime
