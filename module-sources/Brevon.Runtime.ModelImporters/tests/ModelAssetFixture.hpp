// Small assets built in the tests: a buffer holding given bytes, views and accessors over it,
// and what a call raised.
#pragma once

#include "Brevon.Runtime.ModelImporters/ModelAsset/ModelAsset.hpp"

#include "Korvel.Core/Error.hpp"

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace Brevon::Runtime::ModelTesting {

using Korvel::Core::SharedPointer;
using Korvel::Graphics::Raster::PixelFormat;

// A buffer of the asset holding a copy of the values' bytes.
template <class Value>
SharedPointer<ModelAssetBinaryBuffer> addBuffer(ModelAsset& asset, const std::vector<Value>& values)
{
    SharedPointer<ModelAssetBinaryBuffer> buffer = asset.createBinaryBuffer();
    buffer->size = values.size() * sizeof(Value);
    buffer->data = Korvel::Graphics::Raster::ByteBlock::zeroed(buffer->size);
    if (!values.empty())
        std::memcpy(buffer->data.data(), values.data(), buffer->size);
    return buffer;
}

inline SharedPointer<ModelAssetBufferView> addView(ModelAsset& asset, SharedPointer<ModelAssetBinaryBuffer> buffer,
    std::uint64_t byteOffset = 0, std::uint64_t byteStride = 0)
{
    SharedPointer<ModelAssetBufferView> view = asset.createBufferView();
    view->buffer = std::move(buffer);
    view->byteOffset = byteOffset;
    view->byteLength = view->buffer ? view->buffer->size - byteOffset : 0;
    view->byteStride = byteStride;
    return view;
}

inline SharedPointer<ModelAssetAccessor> addAccessor(ModelAsset& asset, SharedPointer<ModelAssetBufferView> view,
    PixelFormat::Number format, std::uint64_t count, std::uint64_t byteOffset = 0)
{
    SharedPointer<ModelAssetAccessor> accessor = asset.createAccessor();
    accessor->bufferView = std::move(view);
    accessor->format = format;
    accessor->count = count;
    accessor->byteOffset = byteOffset;
    return accessor;
}

// What a call raised, as "<class>" or "<class>: <message>"; "nothing" when it returned.
template <class Call>
std::string raisedBy(Call&& call)
{
    try {
        call();
        return "nothing";
    } catch (const Korvel::Core::AssertionFailure& failure) {
        return "AssertionFailure: " + std::string(failure.messageView());
    } catch (const Korvel::Core::BadVariantAccess&) {
        return "BadVariantAccess";
    } catch (const Korvel::Core::UnreachableCase&) {
        return "UnreachableCase";
    } catch (const Korvel::Core::Error& error) {
        return "Error: " + std::string(error.messageView());
    }
}

inline const std::string generatedCheckFailure = "AssertionFailure: Assertion  FAILED in generated:0:0";

} // namespace Brevon::Runtime::ModelTesting
