// The serialised form of root signatures: little-endian 32-bit words, a header of counts followed
// by the parameters, the ranges and the static samplers.
#include "Blob.hpp"
#include "RootSignatureLayout.hpp"

#include <cstring>

namespace D3D12OnVulkan {
namespace {

constexpr std::uint32_t magic = 0x31535244; // "DRS1"
constexpr std::uint32_t headerWords = 6;    // magic, version, flags and the three counts
// These sizes must match both the words the writer puts out and the indices the reader uses. The
// reader derives the expected blob length from them, so a field added on one side alone makes
// blobs fail to load.
constexpr std::uint32_t parameterWords = 7;
constexpr std::uint32_t rangeWords = 5;
constexpr std::uint32_t samplerWords = 13;

// Samplers are copied as raw memory both ways, so the structure must be exactly 13 words, 52
// bytes.
static_assert(sizeof(D3D12_STATIC_SAMPLER_DESC) == samplerWords * 4);

class WordWriter {
public:
    void put(std::uint32_t word) { words_.push_back(word); }
    std::vector<std::byte> bytes() const
    {
        std::vector<std::byte> bytes(words_.size() * 4);
        std::memcpy(bytes.data(), words_.data(), bytes.size());
        return bytes;
    }

private:
    std::vector<std::uint32_t> words_;
};

} // namespace

// One table parameter with one range and no samplers takes 6 + 7 + 5 = 18 words, or 72 bytes.
std::vector<std::byte> serializeRootSignature(const RootSignatureLayout& layout)
{
    WordWriter out;
    out.put(magic);
    out.put(D3D_ROOT_SIGNATURE_VERSION_1);
    out.put(layout.flags);
    out.put(static_cast<std::uint32_t>(layout.parameters.size()));
    out.put(static_cast<std::uint32_t>(layout.ranges.size()));
    out.put(static_cast<std::uint32_t>(layout.staticSamplers.size()));
    for (const RootParameter& parameter : layout.parameters) {
        for (std::uint32_t word :
            {std::uint32_t(parameter.type), std::uint32_t(parameter.visibility), parameter.firstRange,
                parameter.rangeCount, parameter.shaderRegister, parameter.space, parameter.valueCount})
            out.put(word);
    }
    // The last member of a range has no word in the blob; the reader sets it to 0.
    for (const RootRange& range : layout.ranges) {
        for (std::uint32_t word :
            {std::uint32_t(range.type), range.count, range.baseRegister, range.space, range.offset})
            out.put(word);
    }
    for (const D3D12_STATIC_SAMPLER_DESC& sampler : layout.staticSamplers) {
        std::uint32_t words[samplerWords];
        std::memcpy(words, &sampler, sizeof words);
        for (std::uint32_t word : words)
            out.put(word);
    }
    return out.bytes();
}

std::optional<RootSignatureLayout> deserializeRootSignature(const void* blob, std::size_t size, std::string& error)
{
    // Set in advance so that each early return for a malformed blob carries a message.
    error = "The blob is not a serialised root signature.";
    if (!blob || size % 4 != 0 || size < headerWords * 4)
        return std::nullopt;
    // Copying into words avoids reading through a blob pointer that may not be aligned.
    std::vector<std::uint32_t> words(size / 4);
    std::memcpy(words.data(), blob, size);
    if (words[0] != magic || words[1] != D3D_ROOT_SIGNATURE_VERSION_1)
        return std::nullopt;
    // Held in 64 bits because in 32 bits huge counts could wrap round to a total that matches a
    // small blob.
    std::uint64_t parameters = words[3], ranges = words[4], samplers = words[5];
    std::uint64_t expected = headerWords + parameters * parameterWords + ranges * rangeWords + samplers * samplerWords;
    // An exact match here is what lets the loops below read without further bounds checks.
    if (expected != words.size())
        return std::nullopt;

    RootSignatureLayout layout;
    layout.flags = static_cast<D3D12_ROOT_SIGNATURE_FLAGS>(words[2]);
    const std::uint32_t* word = words.data() + headerWords;
    for (std::uint64_t i = 0; i < parameters; ++i, word += parameterWords)
        layout.parameters.push_back(RootParameter{static_cast<D3D12_ROOT_PARAMETER_TYPE>(word[0]),
            static_cast<D3D12_SHADER_VISIBILITY>(word[1]), word[2], word[3], word[4], word[5], word[6]});
    for (std::uint64_t i = 0; i < ranges; ++i, word += rangeWords)
        layout.ranges.push_back(
            RootRange{static_cast<D3D12_DESCRIPTOR_RANGE_TYPE>(word[0]), word[1], word[2], word[3], word[4], 0});
    layout.staticSamplers.resize(samplers);
    // An empty vector's data may be null, which memcpy may not be given even for no bytes.
    if (samplers > 0)
        std::memcpy(layout.staticSamplers.data(), word, samplers * sizeof(D3D12_STATIC_SAMPLER_DESC));

    // The blob may come from anywhere: everything is checked as for a new description, and the
    // tables must take the ranges in order without sharing any.
    UINT next = 0;
    // Two tables with 2 and 3 ranges must start at ranges 0 and 2, and the blob must hold exactly
    // 5. A second table starting at 1 would share a range and is refused.
    for (const RootParameter& parameter : layout.parameters) {
        if (parameter.type != D3D12_ROOT_PARAMETER_TYPE_DESCRIPTOR_TABLE)
            continue;
        // The sum is widened so that a first range of 1 with a count of 0xFFFFFFFF cannot wrap to
        // 0 and pass.
        if (parameter.firstRange != next || UINT64(parameter.firstRange) + parameter.rangeCount > ranges)
            return std::nullopt;
        next += parameter.rangeCount;
    }
    // Ranges that no table claims are refused as well.
    if (next != ranges)
        return std::nullopt;
    // The check replaces the message set at the start, so error ends up empty on success.
    error = checkRootSignature(layout);
    if (!error.empty())
        return std::nullopt;
    return layout;
}

} // namespace D3D12OnVulkan

HRESULT D3D12SerializeRootSignature(const D3D12_ROOT_SIGNATURE_DESC* rootSignature, D3D_ROOT_SIGNATURE_VERSION version,
    ID3DBlob** blob, ID3DBlob** error)
{
    using namespace D3D12OnVulkan;
    // Outputs are cleared before any check, so a failing call leaves no stale pointers behind.
    if (blob)
        *blob = nullptr;
    if (error)
        *error = nullptr;
    if (!rootSignature || !blob)
        return E_INVALIDARG;
    // This message stands when the version is refused; otherwise rootSignatureLayoutOf is given
    // the string to report its own problem.
    std::string problem = "Only version 1 of root signatures is offered.";
    std::optional<RootSignatureLayout> layout;
    if (version == D3D_ROOT_SIGNATURE_VERSION_1)
        layout = rootSignatureLayoutOf(*rootSignature, problem);
    if (!layout) {
        handOutBlob(Blob::createText(problem), error);
        return E_INVALIDARG;
    }
    handOutBlob(Blob::create(serializeRootSignature(*layout)), blob);
    return S_OK;
}
