/*
 * Wraps byte vectors in reference-counted blobs; text takes the same path after gaining a
 * terminator.
 */
#include "Blob.hpp"

#include <cstring>

namespace D3D12OnVulkan {

ComPointer<Blob> Blob::create(std::vector<std::byte> bytes)
{
    return ComPointer<Blob>::adopt(new Blob(std::move(bytes)));
}

ComPointer<Blob> Blob::createText(std::string_view text)
{
    // The extra byte is value-initialised to zero and ends the text: "abc" gives 4 bytes.
    std::vector<std::byte> bytes(text.size() + 1);
    // An empty view may hold a null pointer, which memcpy must not receive.
    if (!text.empty())
        std::memcpy(bytes.data(), text.data(), text.size());
    return create(std::move(bytes));
}

} // namespace D3D12OnVulkan
