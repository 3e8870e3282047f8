// One OBJ import: reads the file line by line into one list of de-duplicated vertices and one
// list of triangle indices, one mesh per "o" statement and one primitive per run of faces with
// the same material, then writes all vertices and indices into one buffer of the asset.
// Materials come from the MTL libraries that "mtllib" names.
#pragma once

#include "Brevon.Runtime.ModelImporters/ModelAsset/ModelAsset.hpp"
#include "Brevon.Runtime.ModelImporters/Obj/ObjCornerKey.hpp"
#include "Brevon.Runtime.ModelImporters/Obj/ObjHashing.hpp"
#include "Brevon.Runtime.ModelImporters/Obj/ObjVertexMap.hpp"

#include "Brevon.Runtime.Core/GenericVertex.hpp"
#include "Korvel.Core/Basl-Nofreestanding-Collections/ByteSlice.hpp"
#include "Korvel.Core/Basl-Nofreestanding-Collections/Dictionary.hpp"

#include <cstdint>
#include <string_view>

namespace Brevon::Runtime {

class TextTokens;

class ObjModelBuilder {
public:
    // The asset of the file, or an empty reference when it does not open.
    Korvel::Core::SharedPointer<ModelAsset> loadFile(const Korvel::Core::FileReference& file);
    // The asset of OBJ text read from the stream; material libraries are found in the folder. A
    // line too long to read ends the text there, and standard error names the file and the line.
    Korvel::Core::SharedPointer<ModelAsset> loadStream(
        Korvel::Core::Stream& stream, const Korvel::Core::FileReference& folder, std::string_view fileName = {});

    // Reads one library into the material and texture tables and the asset; nothing happens
    // when it does not open.
    void loadMaterialLibrary(const Korvel::Core::FileReference& file);

private:
    void createVertexStorage();
    void parseObjLine(const char* bytes, std::uint64_t length);
    void parseMtlLine(const char* bytes, std::uint64_t length,
        Korvel::Core::SharedPointer<ModelAssetMetallicRoughnessMaterial>& current);
    void readFace(TextTokens& tokens);
    void setCornerComponent(std::uint32_t& component, Basl::ByteSlice piece, std::uint64_t listSize);
    void addFaceTriangles();
    void ensurePrimitive();
    void useMaterial(Basl::ByteSlice name);
    void beginMesh(Basl::ByteSlice name);
    void closePrimitive();
    std::uint32_t vertexIndexFor(const ObjCornerKey& key);
    std::uint32_t makeVertex(const ObjCornerKey& key);
    void generateMissingVertexNormals();
    void generateVertexTangents();
    void flushBuffers();
    Korvel::Core::SharedPointer<ModelAssetTexture> textureFor(Basl::ByteSlice name);
    Korvel::Core::SharedPointer<ModelAssetTexture> makeTexture(const Basl::String& name);

    Basl::Vector<Korvel::Graphics::Math::Float3> positions_;
    Basl::Vector<Korvel::Graphics::Math::Float2> texcoords_;
    Basl::Vector<Korvel::Graphics::Math::Float3> normals_;
    Basl::Vector<ObjCornerKey> faceKeys_;
    Basl::Vector<std::uint32_t> faceVertices_;
    Basl::Vector<GenericVertex> vertices_;
    // Whether each vertex took its normal, and its texture coordinate, from the file.
    Basl::Vector<bool> vertexHasNormal_;
    Basl::Vector<bool> vertexHasTexcoord_;
    Basl::Vector<std::uint32_t> triangleIndices_;
    ObjVertexMap vertexMap_;
    Basl::Dictionary<Basl::String, Korvel::Core::SharedPointer<ModelAssetMetallicRoughnessMaterial>, ObjNameKeys>
        materialTable_;
    Korvel::Core::SharedPointer<ModelAsset> modelAsset_;
    Korvel::Core::SharedPointer<ModelAssetMesh> currentMesh_;
    Korvel::Core::SharedPointer<ModelAssetBufferView> vertexView_;
    Korvel::Core::SharedPointer<ModelAssetVertexBinding> sharedVertexBinding_;
    Korvel::Core::SharedPointer<ModelAssetBufferView> indexView_;
    // Empty between primitives.
    Korvel::Core::SharedPointer<ModelAssetMeshPrimitive> currentPrimitive_;
    std::uint64_t primitiveFirstIndex_ = 0;
    Basl::Dictionary<Basl::String, Korvel::Core::SharedPointer<ModelAssetTexture>, ObjNameKeys> textureTable_;
};

} // namespace Brevon::Runtime
