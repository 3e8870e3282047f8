/*
 * Turns a root signature description into a RootSignatureLayout and enforces the rules a signature
 * must keep. rootSignatureLayoutOf copies the caller's arrays into flat vectors, then runs
 * checkRootSignature on the copy. That check walks the parameters once, sums their cost, places
 * the ranges of each table and collects the registers that bindings take as RegisterSpans. Static
 * samplers add their spans last, and one pairwise pass over the whole list then looks for clashes.
 * Problems travel back as text, where an empty string means that no rule was broken.
 */
#include "RootSignatureLayout.hpp"

#include "SamplerCache.hpp"

#include <cstdio>
#include <limits>

namespace D3D12OnVulkan {
namespace {

// Bounds what one signature may hold, so checks stay cheap for any input.
constexpr std::size_t maximumRanges = 4096;
constexpr std::size_t maximumStaticSamplers = 2032;

std::string format(const char* text, auto... arguments)
{
    // snprintf cuts the text at 255 characters and still ends it with NUL, so a long message comes
    // out shortened. The arguments pass through C varargs, so each must match its conversion: %zu
    // for std::size_t, %u for UINT.
    char buffer[256];
    std::snprintf(buffer, sizeof buffer, text, arguments...);
    return buffer;
}

bool isVisibility(D3D12_SHADER_VISIBILITY visibility)
{
    return visibility <= D3D12_SHADER_VISIBILITY_PIXEL;
}

bool visibilitiesMeet(D3D12_SHADER_VISIBILITY a, D3D12_SHADER_VISIBILITY b)
{
    // Two single stages meet only when they are equal, so one parameter may bind b0 for the vertex
    // stage and another b0 for the pixel stage. A b0 for ALL clashes with both.
    return a == D3D12_SHADER_VISIBILITY_ALL || b == D3D12_SHADER_VISIBILITY_ALL || a == b;
}

// The registers one binding takes: [first, last] of one class in one space.
struct RegisterSpan {
    D3D12_DESCRIPTOR_RANGE_TYPE type;
    UINT space;
    UINT first;
    // Inclusive, so that a span can reach the highest UINT; a one-past-the-end value would wrap to
    // 0 there.
    UINT last;
    D3D12_SHADER_VISIBILITY visibility;
};

std::string checkRegisterOverlaps(const std::vector<RegisterSpan>& spans)
{
    for (std::size_t i = 0; i < spans.size(); ++i) {
        for (std::size_t k = i + 1; k < spans.size(); ++k) {
            const RegisterSpan& a = spans[i];
            const RegisterSpan& b = spans[k];
            // Inclusive spans overlap when each starts no later than the other ends. The larger
            // start is the first register they share: t0 to t3 against t2 to t5 reports t2.
            if (a.type == b.type && a.space == b.space && a.first <= b.last && b.first <= a.last &&
                visibilitiesMeet(a.visibility, b.visibility))
                return format("Register %s%u of space %u is bound twice.", registerLetter(a.type),
                    a.first > b.first ? a.first : b.first, a.space);
        }
    }
    return {};
}

D3D12_SAMPLER_DESC samplerOf(const D3D12_STATIC_SAMPLER_DESC& sampler)
{
    // The empty braces leave the border colour at zero. isValidSampler does not read it, and
    // staticSamplerDescription fills it in afterwards.
    return D3D12_SAMPLER_DESC{sampler.Filter, sampler.AddressU, sampler.AddressV, sampler.AddressW, sampler.MipLODBias,
        sampler.MaxAnisotropy, sampler.ComparisonFunc, {}, sampler.MinLOD, sampler.MaxLOD};
}

std::string checkTable(
    RootSignatureLayout& layout, const RootParameter& parameter, UINT index, std::vector<RegisterSpan>& spans)
{
    UINT64 end = 0; // the end of the previous range in the table
    bool previousUnbounded = false;
    bool samplers = false, others = false;
    for (UINT i = 0; i < parameter.rangeCount; ++i) {
        // Taken by reference because the computed tableOffset is written back into the layout.
        RootRange& range = layout.ranges[parameter.firstRange + i];
        if (range.type > D3D12_DESCRIPTOR_RANGE_TYPE_SAMPLER)
            return format("Range %u of parameter %u has an unknown type.", i, index);
        if (range.count == 0)
            return format("Range %u of parameter %u holds no descriptors.", i, index);
        (range.type == D3D12_DESCRIPTOR_RANGE_TYPE_SAMPLER ? samplers : others) = true;
        if (samplers && others)
            return format("Parameter %u is a descriptor table of samplers and of other descriptors; a table "
                          "holds one or the other.",
                index);
        // 64 bits keep offset plus count from wrapping before it is compared with the UINT limit.
        UINT64 start = range.offset;
        // An appended range starts where the range before it in the array ended, not past the
        // highest descriptor used so far. With 4 descriptors at offset 10, 2 at offset 0 and then
        // 3 appended, the last range starts at 2. An appended first range starts at 0.
        if (range.offset == D3D12_DESCRIPTOR_RANGE_OFFSET_APPEND) {
            if (previousUnbounded)
                return format("Range %u of parameter %u is appended to an unbounded range.", i, index);
            start = end;
        }
        // The size of an unbounded range is not known, so it counts as one descriptor, enough to
        // check its start. previousUnbounded keeps a later range from being appended at that
        // nominal end; a later range with an explicit offset is still accepted.
        UINT64 count = range.count == unboundedRange ? 1 : range.count;
        if (start + count > std::numeric_limits<UINT>::max())
            return format("Range %u of parameter %u lies past the largest table.", i, index);
        range.tableOffset = static_cast<UINT>(start);
        end = start + count;
        previousUnbounded = range.count == unboundedRange;
        // Base register 5 with 3 descriptors ends at register 7. A range of one descriptor may sit
        // on the very last register.
        UINT64 lastRegister = UINT64(range.baseRegister) + count - 1;
        if (range.count != unboundedRange && lastRegister > std::numeric_limits<UINT>::max())
            return format("Range %u of parameter %u runs past the last register.", i, index);
        // An unbounded range claims the registers from its base to the highest UINT, so it clashes
        // with a later register of its type and space wherever the visibilities meet.
        spans.push_back(RegisterSpan{range.type, range.space, range.baseRegister,
            range.count == unboundedRange ? std::numeric_limits<UINT>::max() : static_cast<UINT>(lastRegister),
            parameter.visibility});
    }
    return {};
}

} // namespace

std::optional<RootSignatureLayout> rootSignatureLayoutOf(const D3D12_ROOT_SIGNATURE_DESC& desc, std::string& error)
{
    // A null array is accepted as long as its count is 0.
    if ((desc.NumParameters && !desc.pParameters) || (desc.NumStaticSamplers && !desc.pStaticSamplers)) {
        error = "The description counts parameters or static samplers it does not give.";
        return std::nullopt;
    }
    RootSignatureLayout layout;
    layout.flags = desc.Flags;
    for (UINT i = 0; i < desc.NumParameters; ++i) {
        const D3D12_ROOT_PARAMETER& given = desc.pParameters[i];
        // Only the fields that belong to the parameter's type are filled below; the others stay 0.
        // A type handled by neither branch is copied as it is and refused later by
        // checkRootSignature.
        RootParameter parameter{given.ParameterType, given.ShaderVisibility, 0, 0, 0, 0, 0};
        if (given.ParameterType == D3D12_ROOT_PARAMETER_TYPE_DESCRIPTOR_TABLE) {
            const D3D12_ROOT_DESCRIPTOR_TABLE& table = given.DescriptorTable;
            if (table.NumDescriptorRanges && !table.pDescriptorRanges) {
                error = format("Parameter %u counts ranges it does not give.", i);
                return std::nullopt;
            }
            // Tested before the copy, so an oversized count is refused without reading the
            // caller's ranges.
            if (layout.ranges.size() + table.NumDescriptorRanges > maximumRanges) {
                error = format("The root signature holds more than %zu ranges.", maximumRanges);
                return std::nullopt;
            }
            // The ranges of all tables lie end to end in one vector: tables of 2 and 3 ranges get
            // firstRange 0 and 2. An index stays valid when push_back moves the elements, which a
            // pointer would not.
            parameter.firstRange = static_cast<UINT>(layout.ranges.size());
            parameter.rangeCount = table.NumDescriptorRanges;
            for (UINT k = 0; k < table.NumDescriptorRanges; ++k) {
                const D3D12_DESCRIPTOR_RANGE& range = table.pDescriptorRanges[k];
                layout.ranges.push_back(RootRange{range.RangeType, range.NumDescriptors, range.BaseShaderRegister,
                    range.RegisterSpace, range.OffsetInDescriptorsFromTableStart, 0});
            }
        } else if (given.ParameterType == D3D12_ROOT_PARAMETER_TYPE_32BIT_CONSTANTS) {
            parameter.shaderRegister = given.Constants.ShaderRegister;
            parameter.space = given.Constants.RegisterSpace;
            parameter.valueCount = given.Constants.Num32BitValues;
        }
        layout.parameters.push_back(parameter);
    }
    layout.staticSamplers.assign(desc.pStaticSamplers, desc.pStaticSamplers + desc.NumStaticSamplers);
    // Overwrites error, so a successful call leaves it empty. It also sets each range's
    // tableOffset, which is 0 until then.
    error = checkRootSignature(layout);
    if (!error.empty())
        return std::nullopt;
    return layout;
}

std::string checkRootSignature(RootSignatureLayout& layout)
{
    if (layout.flags & ~D3D12_ROOT_SIGNATURE_FLAG_ALLOW_INPUT_ASSEMBLER_INPUT_LAYOUT)
        return "The root signature has flags this layer does not offer.";
    // Tested again because this function also accepts a layout that rootSignatureLayoutOf did not
    // build.
    if (layout.ranges.size() > maximumRanges)
        return format("The root signature holds more than %zu ranges.", maximumRanges);
    if (layout.staticSamplers.size() > maximumStaticSamplers)
        return format("The root signature holds more than %zu static samplers.", maximumStaticSamplers);

    // Counted in DWORDs: one for a table, however many ranges it has, and one for each 32-bit
    // constant.
    UINT64 cost = 0;
    std::vector<RegisterSpan> spans;
    for (UINT i = 0; i < layout.parameters.size(); ++i) {
        const RootParameter& parameter = layout.parameters[i];
        if (!isVisibility(parameter.visibility))
            return format("Parameter %u has an unknown shader visibility.", i);
        switch (parameter.type) {
        case D3D12_ROOT_PARAMETER_TYPE_DESCRIPTOR_TABLE: {
            // Summed in 64 bits, since a firstRange near the top of UINT would otherwise wrap and
            // pass the test.
            if (UINT64(parameter.firstRange) + parameter.rangeCount > layout.ranges.size())
                return format("Parameter %u names ranges that do not exist.", i);
            std::string problem = checkTable(layout, parameter, i, spans);
            if (!problem.empty())
                return problem;
            cost += 1;
            break;
        }
        case D3D12_ROOT_PARAMETER_TYPE_32BIT_CONSTANTS:
            if (parameter.valueCount == 0)
                return format("Parameter %u holds no constants.", i);
            cost += parameter.valueCount;
            // Shaders read root constants as a constant buffer, so the whole group takes one b
            // register and can clash with a CBV range of a table.
            spans.push_back(RegisterSpan{D3D12_DESCRIPTOR_RANGE_TYPE_CBV, parameter.space, parameter.shaderRegister,
                parameter.shaderRegister, parameter.visibility});
            break;
        default:
            return format("Parameter %u has type %u; descriptor tables and 32-bit constants are offered.", i,
                static_cast<unsigned>(parameter.type));
        }
        // A parameter that gets this far has added at least 1, so the walk ends after at most 65
        // parameters, however many the layout holds.
        if (cost > D3D12_MAX_ROOT_COST)
            break;
    }
    if (cost > D3D12_MAX_ROOT_COST) {
        // The whole cost is named, so callers see how far over the limit they are.
        UINT64 total = 0;
        // cost is only the sum up to the parameter that crossed the limit. Constants of 40, 30 and
        // 10 values stop the walk at 70, while the message names 80.
        for (const RootParameter& parameter : layout.parameters)
            total += parameter.type == D3D12_ROOT_PARAMETER_TYPE_32BIT_CONSTANTS ? parameter.valueCount : 1;
        return format("The root signature costs %llu DWORDs; at most %u fit.", static_cast<unsigned long long>(total),
            D3D12_MAX_ROOT_COST);
    }

    for (std::size_t i = 0; i < layout.staticSamplers.size(); ++i) {
        const D3D12_STATIC_SAMPLER_DESC& sampler = layout.staticSamplers[i];
        // The border colour is tested on its own because samplerOf does not carry it over.
        if (!isValidSampler(samplerOf(sampler)) || sampler.BorderColor > D3D12_STATIC_BORDER_COLOR_OPAQUE_WHITE)
            return format("Static sampler %zu has an unknown filter, address mode, comparison or border colour.", i);
        if (!isVisibility(sampler.ShaderVisibility))
            return format("Static sampler %zu has an unknown shader visibility.", i);
        // Sharing the list with the tables lets a static sampler at s0 clash with a table range
        // that covers s0.
        spans.push_back(RegisterSpan{D3D12_DESCRIPTOR_RANGE_TYPE_SAMPLER, sampler.RegisterSpace, sampler.ShaderRegister,
            sampler.ShaderRegister, sampler.ShaderVisibility});
    }
    return checkRegisterOverlaps(spans);
}

const char* registerLetter(D3D12_DESCRIPTOR_RANGE_TYPE type)
{
    switch (type) {
    case D3D12_DESCRIPTOR_RANGE_TYPE_SRV: return "t";
    case D3D12_DESCRIPTOR_RANGE_TYPE_UAV: return "u";
    case D3D12_DESCRIPTOR_RANGE_TYPE_CBV: return "b";
    default: return "s";
    }
}

D3D12_SAMPLER_DESC staticSamplerDescription(const D3D12_STATIC_SAMPLER_DESC& sampler)
{
    D3D12_SAMPLER_DESC desc = samplerOf(sampler);
    // Transparent black becomes 0, 0, 0, 0, opaque black 0, 0, 0, 1 and opaque white 1, 1, 1, 1.
    // SamplerCache matches these three exactly to built-in Vulkan border colours, so static
    // samplers need no custom one.
    float alpha = sampler.BorderColor == D3D12_STATIC_BORDER_COLOR_TRANSPARENT_BLACK ? 0.0f : 1.0f;
    float color = sampler.BorderColor == D3D12_STATIC_BORDER_COLOR_OPAQUE_WHITE ? 1.0f : 0.0f;
    desc.BorderColor[0] = desc.BorderColor[1] = desc.BorderColor[2] = color;
    desc.BorderColor[3] = alpha;
    return desc;
}

} // namespace D3D12OnVulkan
