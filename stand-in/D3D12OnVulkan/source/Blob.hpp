// A block of bytes handed out through ID3DBlob: object code, serialised root signatures and texts.
#pragma once

#include "ComObject.hpp"
#include "D3D12OnVulkan/D3DCommon.hpp"

#include <cstddef>
#include <string_view>
#include <vector>

namespace D3D12OnVulkan {

class Blob final : public ComObject<ID3DBlob> {
public:
    static ComPointer<Blob> create(std::vector<std::byte> bytes);
    // The text and a terminating NUL.
    static ComPointer<Blob> createText(std::string_view text);

    void* GetBufferPointer() override { return bytes_.data(); }
    SIZE_T GetBufferSize() override { return bytes_.size(); }

private:
    explicit Blob(std::vector<std::byte> bytes) : bytes_(std::move(bytes)) { }

    std::vector<std::byte> bytes_;
};

// Hands a blob out through an optional out-parameter.
inline void handOutBlob(ComPointer<Blob> blob, ID3DBlob** slot)
{
    if (slot)
        *slot = blob.detach();
}

} // namespace D3D12OnVulkan
