// Root signatures: serialisation, the platform's rules with their error texts, and serialised
// blobs from elsewhere (truncated or altered), which must be refused without harm.
#include "GpuDevice.hpp"

#include <cstring>
#include <string>
#include <vector>

namespace {

// Outcome of one serialisation, copied out of the COM blobs so that it outlives them. The tests
// expect a blob and no error text on success, and the reverse on refusal.
struct Serialised {
    HRESULT result;
    Bytes blob;
    std::string error;
};

Serialised serialise(const D3D12_ROOT_SIGNATURE_DESC& desc)
{
    ComPointer<ID3DBlob> blob, error;
    Serialised out{D3D12SerializeRootSignature(&desc, D3D_ROOT_SIGNATURE_VERSION_1, blob.put(), error.put()), {}, {}};
    if (blob) {
        auto* begin = static_cast<const std::uint8_t*>(blob->GetBufferPointer());
        out.blob.assign(begin, begin + blob->GetBufferSize());
    }
    // The text is read up to its terminating zero. The blob stays null when there is no message,
    // and the string is then left empty.
    if (error)
        out.error = static_cast<const char*>(error->GetBufferPointer());
    return out;
}

// The parameter points into the vector and does not own the ranges, so the vector must live until
// the signature is serialised. That is why the tests keep their ranges in named variables.
D3D12_ROOT_PARAMETER tableOf(
    const std::vector<D3D12_DESCRIPTOR_RANGE>& ranges, D3D12_SHADER_VISIBILITY visibility = D3D12_SHADER_VISIBILITY_ALL)
{
    return tableParameter(ranges.data(), static_cast<UINT>(ranges.size()), visibility);
}

D3D12_STATIC_SAMPLER_DESC staticSampler(UINT shaderRegister, UINT space)
{
    return D3D12_STATIC_SAMPLER_DESC{D3D12_FILTER_MIN_MAG_MIP_POINT, D3D12_TEXTURE_ADDRESS_MODE_CLAMP,
        D3D12_TEXTURE_ADDRESS_MODE_CLAMP, D3D12_TEXTURE_ADDRESS_MODE_CLAMP, 0, 1, D3D12_COMPARISON_FUNC_NONE,
        D3D12_STATIC_BORDER_COLOR_OPAQUE_BLACK, 0, D3D12_FLOAT32_MAX, shaderRegister, space,
        D3D12_SHADER_VISIBILITY_ALL};
}

// Covers b0, t1 to t2 and u3 of space 0. The appended range starts where the one before it ends,
// at offset 1 + 2 = 3, so the table spans four descriptors without a gap.
const std::vector<D3D12_DESCRIPTOR_RANGE> bankRanges = {
    {D3D12_DESCRIPTOR_RANGE_TYPE_CBV, 1, 0, 0, 0},
    {D3D12_DESCRIPTOR_RANGE_TYPE_SRV, 2, 1, 0, 1},
    {D3D12_DESCRIPTOR_RANGE_TYPE_UAV, 1, 3, 0, D3D12_DESCRIPTOR_RANGE_OFFSET_APPEND},
};
// Samplers s0 and s1 of space 1. They need a table of their own because samplers live in a
// different heap type from the other descriptors.
const std::vector<D3D12_DESCRIPTOR_RANGE> samplerRanges = {{D3D12_DESCRIPTOR_RANGE_TYPE_SAMPLER, 2, 0, 1, 0}};

class RootSignatureTest : public GpuDeviceTest {
protected:
    // Only the result code matters to the tests; the signature is released on return.
    HRESULT create(const Bytes& blob)
    {
        ComPointer<ID3D12RootSignature> signature;
        return device->CreateRootSignature(0, blob.data(), blob.size(), IID_PPV_ARGS(signature.put()));
    }
};

TEST_F(RootSignatureTest, TablesConstantsAndStaticSamplersSerialiseAndCreate)
{
    std::vector<D3D12_DESCRIPTOR_RANGE> none;
    // A table without ranges is accepted, unlike a range without descriptors. The third argument
    // of the constants keeps them apart from b0 of space 0, which the first table already binds.
    D3D12_ROOT_PARAMETER parameters[] = {
        tableOf(bankRanges), tableOf(samplerRanges), tableOf(none), constantsParameter(4, 0, 3)};
    D3D12_STATIC_SAMPLER_DESC samplers[] = {staticSampler(0, 4)};
    D3D12_ROOT_SIGNATURE_DESC desc{
        4, parameters, 1, samplers, D3D12_ROOT_SIGNATURE_FLAG_ALLOW_INPUT_ASSEMBLER_INPUT_LAYOUT};
    Serialised serialised = serialise(desc);
    ASSERT_EQ(serialised.result, S_OK) << serialised.error;
    EXPECT_TRUE(serialised.error.empty());
    EXPECT_EQ(create(serialised.blob), S_OK);
}

TEST_F(RootSignatureTest, RuleBreakersFailWithTheirReason)
{
    // Each of these lists breaks one rule and is kept in a variable, since the cases below hold
    // only pointers into it.
    std::vector<D3D12_DESCRIPTOR_RANGE> mixed = {
        {D3D12_DESCRIPTOR_RANGE_TYPE_SRV, 1, 0, 0, 0}, {D3D12_DESCRIPTOR_RANGE_TYPE_SAMPLER, 1, 0, 0, 1}};
    // The first range covers t0 to t3, so the second one, starting at t3, binds that register
    // again.
    std::vector<D3D12_DESCRIPTOR_RANGE> overlapping = {
        {D3D12_DESCRIPTOR_RANGE_TYPE_SRV, 4, 0, 0, 0}, {D3D12_DESCRIPTOR_RANGE_TYPE_SRV, 1, 3, 0, 4}};
    // Nothing can follow a range without an end, so the append has no offset to resolve to. The
    // second range sits in space 1 to avoid a register clash that would be reported instead.
    std::vector<D3D12_DESCRIPTOR_RANGE> afterUnbounded = {{D3D12_DESCRIPTOR_RANGE_TYPE_SRV, ~0u, 0, 0, 0},
        {D3D12_DESCRIPTOR_RANGE_TYPE_SRV, 1, 0, 1, D3D12_DESCRIPTOR_RANGE_OFFSET_APPEND}};
    std::vector<D3D12_DESCRIPTOR_RANGE> empty = {{D3D12_DESCRIPTOR_RANGE_TYPE_CBV, 0, 0, 0, 0}};
    // The float border colours take the values 0 to 2, so the cast gives one beyond them.
    D3D12_STATIC_SAMPLER_DESC badBorder = staticSampler(5, 0);
    badBorder.BorderColor = static_cast<D3D12_STATIC_BORDER_COLOR>(3);

    // The reason is a fragment to be found in the error text, not all of it. In the first case the
    // cost is one DWORD for each constant and one for each table: 60 + 1 + 4 = 65, just over the
    // limit.
    struct Case {
        const char* name;
        std::vector<D3D12_ROOT_PARAMETER> parameters;
        std::vector<D3D12_STATIC_SAMPLER_DESC> samplers;
        const char* reason;
    } cases[] = {
        {"65 DWORDs", {constantsParameter(60, 0, 5), tableOf(bankRanges), constantsParameter(4, 0, 6)}, {},
            "costs 65 DWORDs; at most 64 fit"},
        {"mixed table", {tableOf(mixed)}, {}, "a table holds one or the other"},
        {"overlapping ranges", {tableOf(overlapping)}, {}, "Register t3 of space 0 is bound twice"},
        {"overlap across tables", {tableOf(bankRanges), constantsParameter(1, 0, 0)}, {}, "b0 of space 0"},
        {"static sampler over a range", {tableOf(samplerRanges)}, {staticSampler(1, 1)}, "s1 of space 1"},
        {"two static samplers", {}, {staticSampler(2, 0), staticSampler(2, 0)}, "s2 of space 0"},
        {"static border colour", {}, {badBorder}, "border colour"},
        {"appended to unbounded", {tableOf(afterUnbounded)}, {}, "appended to an unbounded range"},
        {"empty range", {tableOf(empty)}, {}, "holds no descriptors"},
        {"no constants", {constantsParameter(0, 0, 0)}, {}, "holds no constants"},
    };
    for (const Case& c : cases) {
        D3D12_ROOT_SIGNATURE_DESC desc{static_cast<UINT>(c.parameters.size()), c.parameters.data(),
            static_cast<UINT>(c.samplers.size()), c.samplers.data(), D3D12_ROOT_SIGNATURE_FLAG_NONE};
        Serialised serialised = serialise(desc);
        EXPECT_EQ(serialised.result, E_INVALIDARG) << c.name;
        EXPECT_TRUE(serialised.blob.empty()) << c.name;
        EXPECT_NE(serialised.error.find(c.reason), std::string::npos) << c.name << ": " << serialised.error;
    }
    // Shader-specific visibilities may reuse a register.
    std::vector<D3D12_DESCRIPTOR_RANGE> one = {{D3D12_DESCRIPTOR_RANGE_TYPE_SRV, 1, 0, 0, 0}};
    // Both tables bind t0 of space 0, which would clash if either were visible to all stages.
    D3D12_ROOT_PARAMETER split[] = {
        tableOf(one, D3D12_SHADER_VISIBILITY_VERTEX), tableOf(one, D3D12_SHADER_VISIBILITY_PIXEL)};
    EXPECT_EQ(serialise(D3D12_ROOT_SIGNATURE_DESC{2, split, 0, nullptr, D3D12_ROOT_SIGNATURE_FLAG_NONE}).result, S_OK);
}

TEST_F(RootSignatureTest, DamagedBlobsAreRefused)
{
    // Has tables, constants and a static sampler, so that the damage below reaches the data of
    // each kind.
    D3D12_ROOT_PARAMETER parameters[] = {tableOf(bankRanges), tableOf(samplerRanges), constantsParameter(4, 0, 2)};
    D3D12_STATIC_SAMPLER_DESC samplers[] = {staticSampler(0, 3)};
    Serialised valid = serialise(D3D12_ROOT_SIGNATURE_DESC{3, parameters, 1, samplers, D3D12_ROOT_SIGNATURE_FLAG_NONE});
    ASSERT_EQ(valid.result, S_OK);

    // Swallows whatever the many refusals below write to stderr. The capture must be ended before
    // another one can start.
    testing::internal::CaptureStderr();
    // Tries each proper prefix, from no bytes at all up to one byte short of the whole.
    for (std::size_t length = 0; length < valid.blob.size(); ++length) {
        Bytes truncated(valid.blob.begin(), valid.blob.begin() + length);
        EXPECT_EQ(create(truncated), E_INVALIDARG) << "length " << length;
    }
    // Every word set to values that break counts, indices and enumerations: refused or still a
    // valid signature, never harm.
    for (std::size_t word = 0; word < valid.blob.size() / 4; ++word) {
        for (std::uint32_t value : {0u, 1u, 7u, 0x40u, 0xFFFFFFFFu, 0x80000000u}) {
            // Starts from the valid blob each time, so exactly one word is overwritten. Success is
            // allowed because the value may equal the old one or still make sense in that place.
            Bytes altered = valid.blob;
            std::memcpy(altered.data() + word * 4, &value, 4);
            HRESULT result = create(altered);
            EXPECT_TRUE(result == S_OK || result == E_INVALIDARG) << "word " << word;
        }
    }
    testing::internal::GetCapturedStderr();
    // After all the refusals the device must still accept the undamaged blob.
    EXPECT_EQ(create(valid.blob), S_OK);
}

} // namespace
