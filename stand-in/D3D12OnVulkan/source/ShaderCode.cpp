/*
 * Packs a compiled shader into one flat byte block and reads it back. The block is a Header, then
 * one fixed-size StoredSemantic per vertex input, then the SPIR-V words, copied in the machine's
 * own byte order. Both functions must walk these parts in the same order, and the reader accepts a
 * block only if the header's counts account for its exact size.
 */
#include "ShaderCode.hpp"

#include <algorithm>
#include <cstring>

namespace D3D12OnVulkan {
namespace {

constexpr std::uint32_t magic = 0x56535844; // "DXSV"
// Must change with the layout of Header or StoredSemantic, or old blocks would be misread.
constexpr std::uint32_t version = 1;

struct Header {
    std::uint32_t magic;
    std::uint32_t version;
    std::uint32_t stage;
    std::uint32_t inputCount;
    std::uint32_t wordCount;
};

struct StoredSemantic {
    char name[longestSemanticName + 1]; // NUL-padded
    std::uint32_t index;
    std::uint32_t location;
};

} // namespace

std::vector<std::byte> serializeShaderCode(const ShaderCode& code)
{
    Header header{magic, version, static_cast<std::uint32_t>(code.stage),
        static_cast<std::uint32_t>(code.inputs.size()), static_cast<std::uint32_t>(code.spirv.size())};
    std::vector<std::byte> bytes(sizeof header + code.inputs.size() * sizeof(StoredSemantic) + code.spirv.size() * 4);
    std::byte* out = bytes.data();
    std::memcpy(out, &header, sizeof header);
    out += sizeof header;
    for (const InputSemantic& input : code.inputs) {
        StoredSemantic stored{};
        // A longer name is cut to 31 characters; the zeroed structure supplies the closing NUL.
        std::memcpy(stored.name, input.name.data(), std::min(input.name.size(), longestSemanticName));
        stored.index = input.index;
        stored.location = input.location;
        std::memcpy(out, &stored, sizeof stored);
        out += sizeof stored;
    }
    std::memcpy(out, code.spirv.data(), code.spirv.size() * 4);
    return bytes;
}

std::optional<ShaderCode> deserializeShaderCode(const void* bytes, std::size_t size)
{
    Header header;
    if (!bytes || size < sizeof header)
        return std::nullopt;
    std::memcpy(&header, bytes, sizeof header);
    // Relies on Compute being the last ShaderStage.
    if (header.magic != magic || header.version != version || header.stage > std::uint32_t(ShaderStage::Compute))
        return std::nullopt;
    // Computed in 64 bits so large counts cannot wrap. Two inputs and 100 words need 20 + 2 * 40 +
    // 400 = 500 bytes. The match also bounds the loop and the allocations below.
    std::uint64_t expected =
        sizeof header + std::uint64_t(header.inputCount) * sizeof(StoredSemantic) + std::uint64_t(header.wordCount) * 4;
    if (expected != size)
        return std::nullopt;
    ShaderCode code;
    code.stage = static_cast<ShaderStage>(header.stage);
    const std::byte* in = static_cast<const std::byte*>(bytes) + sizeof header;
    for (std::uint32_t i = 0; i < header.inputCount; ++i, in += sizeof(StoredSemantic)) {
        StoredSemantic stored;
        std::memcpy(&stored, in, sizeof stored);
        // The bytes may lack a terminator, and building the std::string reads up to one.
        stored.name[longestSemanticName] = '\0';
        code.inputs.push_back(InputSemantic{stored.name, stored.index, stored.location});
    }
    code.spirv.resize(header.wordCount);
    if (!code.spirv.empty())
        std::memcpy(code.spirv.data(), in, code.spirv.size() * 4);
    return code;
}

} // namespace D3D12OnVulkan
