/*
 * Turns the registers a set of shaders declares into Vulkan descriptor set layouts and one
 * pipeline layout. layoutFor makes each register space a set, and asks locate which root
 * constants, static samplers or descriptor table feed each register. It then sorts every set by
 * register and lets planFor find or build the matching set layout. Plans and layouts are kept
 * until the cache dies and are compared by content, so equal requests get the same pointers. The
 * mutex covers these two lists; locate runs before it is taken and touches neither.
 */
#include "PipelineLayout.hpp"

#include "Device.hpp"
#include "VulkanStruct.hpp"

#include <algorithm>

namespace D3D12OnVulkan {
namespace {

// The register class a descriptor type is bound from; storage buffers may come from either of
// shader resources and unordered access.
D3D12_DESCRIPTOR_RANGE_TYPE registerClassOf(const ReflectedBinding& binding)
{
    // The default case takes in storage images and storage texel buffers, which are unordered
    // access.
    switch (binding.type) {
    case VK_DESCRIPTOR_TYPE_SAMPLER: return D3D12_DESCRIPTOR_RANGE_TYPE_SAMPLER;
    case VK_DESCRIPTOR_TYPE_UNIFORM_BUFFER: return D3D12_DESCRIPTOR_RANGE_TYPE_CBV;
    case VK_DESCRIPTOR_TYPE_SAMPLED_IMAGE:
    case VK_DESCRIPTOR_TYPE_UNIFORM_TEXEL_BUFFER: return D3D12_DESCRIPTOR_RANGE_TYPE_SRV;
    case VK_DESCRIPTOR_TYPE_STORAGE_BUFFER:
        return binding.readOnly ? D3D12_DESCRIPTOR_RANGE_TYPE_SRV : D3D12_DESCRIPTOR_RANGE_TYPE_UAV;
    default: return D3D12_DESCRIPTOR_RANGE_TYPE_UAV;
    }
}

// The stages are compared for equality, not tested for a shared bit. A mask holding several
// stages, such as all graphics stages, therefore matches only parameters visible to all.
bool visibleTo(D3D12_SHADER_VISIBILITY visibility, VkShaderStageFlags stages)
{
    switch (visibility) {
    case D3D12_SHADER_VISIBILITY_ALL: return true;
    case D3D12_SHADER_VISIBILITY_VERTEX: return stages == VK_SHADER_STAGE_VERTEX_BIT;
    case D3D12_SHADER_VISIBILITY_HULL: return stages == VK_SHADER_STAGE_TESSELLATION_CONTROL_BIT;
    case D3D12_SHADER_VISIBILITY_DOMAIN: return stages == VK_SHADER_STAGE_TESSELLATION_EVALUATION_BIT;
    case D3D12_SHADER_VISIBILITY_GEOMETRY: return stages == VK_SHADER_STAGE_GEOMETRY_BIT;
    case D3D12_SHADER_VISIBILITY_PIXEL: return stages == VK_SHADER_STAGE_FRAGMENT_BIT;
    }
    return false;
}

} // namespace

// Keeps references to both arguments, so the device and the root signature layout must outlive the
// cache.
PipelineLayoutCache::PipelineLayoutCache(Device& device, const RootSignatureLayout& rootSignature)
    : device_(device), rootSignature_(rootSignature)
{
    std::uint32_t offset = 0;
    for (const RootParameter& parameter : rootSignature.parameters) {
        // Every parameter gets an entry, even one without constants, so constantOffset can index
        // by root parameter number. Parameters of 4 constants, a table and 2 constants give the
        // offsets 0, 4 and 4.
        constantOffsets_.push_back(offset);
        if (parameter.type == D3D12_ROOT_PARAMETER_TYPE_32BIT_CONSTANTS)
            offset += parameter.valueCount;
    }
}

// Pointers returned by layoutFor, and the plans they list, end here.
PipelineLayoutCache::~PipelineLayoutCache()
{
    VkDevice vulkan = device_.vulkan().device();
    for (const Layout& layout : layouts_)
        vkDestroyPipelineLayout(vulkan, layout.layout->layout, nullptr);
    for (const std::unique_ptr<DescriptorSetPlan>& plan : plans_)
        vkDestroyDescriptorSetLayout(vulkan, plan->layout, nullptr);
}

// Tries root constants, then static samplers, then descriptor tables, and fills binding from the
// first that fits. The immutable list must come in empty, because a non-empty one is taken to mean
// that static samplers matched. On false, error holds the reason and binding is only partly
// filled.
bool PipelineLayoutCache::locate(const ReflectedBinding& shader, VkShaderStageFlags stages, SetBinding& binding,
    std::vector<VkSampler>& immutable, std::string& error) const
{
    D3D12_DESCRIPTOR_RANGE_TYPE wanted = registerClassOf(shader);
    // Parameter and table offset start at zero and stay so for static samplers, which keeps two
    // lookups of one register equal when layoutFor compares them.
    binding = SetBinding{shader.binding, shader.type, shader.count, BindingSource::Table, 0, 0, shader.viewType};

    // Only a single constant buffer can be fed by root constants. Arrays, and buffers no constants
    // parameter matches, go on to the tables.
    if (wanted == D3D12_DESCRIPTOR_RANGE_TYPE_CBV && shader.count == 1) {
        for (std::uint32_t i = 0; i < rootSignature_.parameters.size(); ++i) {
            const RootParameter& parameter = rootSignature_.parameters[i];
            if (parameter.type == D3D12_ROOT_PARAMETER_TYPE_32BIT_CONSTANTS &&
                parameter.shaderRegister == shader.binding && parameter.space == shader.set &&
                visibleTo(parameter.visibility, stages)) {
                // The dynamic type lets the buffer offset be given when the set is bound, so new
                // constants need no new descriptor.
                binding.type = VK_DESCRIPTOR_TYPE_UNIFORM_BUFFER_DYNAMIC;
                binding.source = BindingSource::Constants;
                binding.parameter = i;
                return true;
            }
        }
    }
    if (wanted == D3D12_DESCRIPTOR_RANGE_TYPE_SAMPLER) {
        // Each array element looks for its own static sampler, and the first visible one at that
        // register wins.
        for (std::uint32_t element = 0; element < std::max(shader.count, 1u); ++element) {
            for (const D3D12_STATIC_SAMPLER_DESC& sampler : rootSignature_.staticSamplers) {
                if (sampler.ShaderRegister == shader.binding + element && sampler.RegisterSpace == shader.set &&
                    visibleTo(sampler.ShaderVisibility, stages)) {
                    immutable.push_back(device_.samplers().sampler(staticSamplerDescription(sampler)));
                    break;
                }
            }
        }
        // No match at all means the sampler comes from a table. A partial match is an error: an
        // array of 3 at s2 with static samplers only at s2 and s3 collects 2 and is refused. A
        // null handle among them is refused too.
        if (!immutable.empty()) {
            if (immutable.size() != std::max(shader.count, 1u) ||
                std::find(immutable.begin(), immutable.end(), VK_NULL_HANDLE) != immutable.end()) {
                error = "The static samplers at s" + std::to_string(shader.binding) + " of space " +
                        std::to_string(shader.set) + " do not cover the shader's array.";
                return false;
            }
            binding.source = BindingSource::StaticSampler;
            return true;
        }
    }

    // Storage buffers are looked for among both classes, their own first.
    D3D12_DESCRIPTOR_RANGE_TYPE classes[2] = {wanted, wanted};
    // Other types keep the same class twice, so their second pass merely repeats the first.
    if (shader.type == VK_DESCRIPTOR_TYPE_STORAGE_BUFFER)
        classes[1] = wanted == D3D12_DESCRIPTOR_RANGE_TYPE_SRV ? D3D12_DESCRIPTOR_RANGE_TYPE_UAV
                                                               : D3D12_DESCRIPTOR_RANGE_TYPE_SRV;
    // The class is the outer loop, so a range of the wanted class in a late parameter wins over
    // one of the other class in an early parameter.
    for (D3D12_DESCRIPTOR_RANGE_TYPE registerClass : classes) {
        for (std::uint32_t i = 0; i < rootSignature_.parameters.size(); ++i) {
            const RootParameter& parameter = rootSignature_.parameters[i];
            if (parameter.type != D3D12_ROOT_PARAMETER_TYPE_DESCRIPTOR_TABLE ||
                !visibleTo(parameter.visibility, stages))
                continue;
            for (std::uint32_t k = 0; k < parameter.rangeCount; ++k) {
                const RootRange& range = rootSignature_.ranges[parameter.firstRange + k];
                if (range.type != registerClass || range.space != shader.set || shader.binding < range.baseRegister)
                    continue;
                // With a range of 8 registers from 4 at table offset 10, a shader array of 2 at
                // register 6 gives first 2, which leaves 6 registers, and table offset 12.
                std::uint64_t first = shader.binding - range.baseRegister;
                // An unbounded range counts as a very large 64-bit number, so the comparisons
                // below need no special case.
                std::uint64_t rangeCount = range.count == unboundedRange ? ~std::uint64_t(0) >> 1 : range.count;
                // An unsized shader array (count 0) takes the rest of the range: 6 descriptors in
                // a range of 8 when first is 2.
                std::uint64_t count = shader.count ? shader.count : rangeCount - std::min(first, rangeCount);
                // The test of first comes before the subtraction, which would otherwise wrap.
                // Counts above 4096 are passed over, so an unsized array does not match an
                // unbounded range.
                if (first >= rangeCount || count > rangeCount - first || count > 4096)
                    continue;
                binding.count = static_cast<std::uint32_t>(count);
                binding.parameter = i;
                binding.tableOffset = static_cast<std::uint32_t>(range.tableOffset + first);
                return true;
            }
        }
    }
    error = std::string("The root signature binds no ") + registerLetter(wanted) + std::to_string(shader.binding) +
            " of space " + std::to_string(shader.set) + " that the shader uses.";
    return false;
}

// Call with mutex_ held and with bindings sorted by register; immutable runs parallel to bindings.
// Null means Vulkan refused the layout, and nothing is then added to the cache.
const DescriptorSetPlan* PipelineLayoutCache::planFor(
    std::vector<SetBinding> bindings, const std::vector<std::vector<VkSampler>>& immutable, VkShaderStageFlags stages)
{
    for (const std::unique_ptr<DescriptorSetPlan>& plan : plans_) {
        if (plan->bindings == bindings && plan->immutableSamplers == immutable && plan->stages == stages)
            return plan.get();
    }
    auto plan = std::make_unique<DescriptorSetPlan>();
    std::vector<VkDescriptorSetLayoutBinding> vulkanBindings;
    for (std::size_t i = 0; i < bindings.size(); ++i) {
        const SetBinding& binding = bindings[i];
        // The sampler pointer refers to the caller's lists, which stay alive through the create
        // call below.
        vulkanBindings.push_back(VkDescriptorSetLayoutBinding{binding.binding, binding.type, binding.count, stages,
            immutable[i].empty() ? nullptr : immutable[i].data()});
        if (binding.source == BindingSource::Table) {
            plan->tableParameters |= std::uint64_t(1) << binding.parameter;
            plan->samplerTables = plan->samplerTables || binding.type == VK_DESCRIPTOR_TYPE_SAMPLER;
        } else if (binding.source == BindingSource::Constants) {
            plan->constantParameters |= std::uint64_t(1) << binding.parameter;
            // Vulkan reads dynamic offsets in binding order within a set, so this list is right
            // only because the bindings arrive sorted.
            plan->dynamicParameters.push_back(binding.parameter);
        }
    }
    auto info = vulkanStruct<VkDescriptorSetLayoutCreateInfo>(VK_STRUCTURE_TYPE_DESCRIPTOR_SET_LAYOUT_CREATE_INFO);
    info.bindingCount = static_cast<std::uint32_t>(vulkanBindings.size());
    info.pBindings = vulkanBindings.data();
    if (vkCreateDescriptorSetLayout(device_.vulkan().device(), &info, nullptr, &plan->layout) != VK_SUCCESS)
        return nullptr;
    plan->bindings = std::move(bindings);
    plan->immutableSamplers = immutable;
    plan->stages = stages;
    // Plans are held by pointer so that their addresses stay put when the vector grows; layouts
    // and callers keep those addresses.
    plans_.push_back(std::move(plan));
    return plans_.back().get();
}

const PipelineLayout* PipelineLayoutCache::layoutFor(
    const std::vector<ReflectedBinding>& bindings, VkShaderStageFlags stages, std::string& error)
{
    const VkPhysicalDeviceLimits& limits = device_.vulkan().capabilities().limits;
    std::uint32_t setCount = 0;
    // Spaces 0 and 2 give three sets, since Vulkan numbers sets without gaps; set 1 then gets a
    // plan without bindings.
    for (const ReflectedBinding& binding : bindings)
        setCount = std::max(setCount, binding.set + 1);
    // Checked before the per-set vectors are sized, so a huge space number cannot drive their
    // allocation.
    if (setCount > limits.maxBoundDescriptorSets) {
        error = "The shaders use register space " + std::to_string(setCount - 1) + "; this device binds " +
                std::to_string(limits.maxBoundDescriptorSets) + " spaces.";
        return nullptr;
    }

    // Per set: its bindings in register order, one per register the shaders use.
    std::vector<std::vector<SetBinding>> sets(setCount);
    std::vector<std::vector<std::vector<VkSampler>>> immutable(setCount);
    for (const ReflectedBinding& shader : bindings) {
        std::vector<SetBinding>& set = sets[shader.set];
        auto same = std::find_if(
            set.begin(), set.end(), [&](const SetBinding& known) { return known.binding == shader.binding; });
        SetBinding binding;
        std::vector<VkSampler> samplers;
        // Visibility is judged by the shader's own stages where they overlap the layout's, and by
        // the whole layout mask otherwise.
        if (!locate(shader, shader.stages & stages ? (shader.stages & stages) : stages, binding, samplers, error))
            return nullptr;
        if (same != set.end()) {
            // The comparison includes the root parameter and offset, so two stages that reach one
            // register through different tables are refused as well.
            if (!(*same == binding)) {
                error = "Two stages declare register " + std::to_string(shader.binding) + " of space " +
                        std::to_string(shader.set) + " as different resources.";
                return nullptr;
            }
            continue;
        }
        set.push_back(binding);
        immutable[shader.set].push_back(std::move(samplers));
    }

    std::lock_guard lock(mutex_);
    std::vector<const DescriptorSetPlan*> plans;
    for (std::uint32_t s = 0; s < setCount; ++s) {
        // Sorts indices rather than bindings, because the sampler lists must move in step.
        // Registers 5 and 2 give the order 1, 0.
        std::vector<std::size_t> order(sets[s].size());
        for (std::size_t i = 0; i < order.size(); ++i)
            order[i] = i;
        std::sort(order.begin(), order.end(),
            [&](std::size_t a, std::size_t b) { return sets[s][a].binding < sets[s][b].binding; });
        std::vector<SetBinding> sorted;
        std::vector<std::vector<VkSampler>> sortedSamplers;
        for (std::size_t i : order) {
            sorted.push_back(sets[s][i]);
            sortedSamplers.push_back(immutable[s][i]);
        }
        const DescriptorSetPlan* plan = planFor(std::move(sorted), sortedSamplers, stages);
        if (!plan) {
            error = "The device refused a descriptor set layout.";
            return nullptr;
        }
        plans.push_back(plan);
    }
    // Comparing pointers is enough, since planFor returns one plan for equal contents.
    for (const Layout& layout : layouts_) {
        if (layout.sets == plans)
            return layout.layout.get();
    }
    std::vector<VkDescriptorSetLayout> setLayouts;
    for (const DescriptorSetPlan* plan : plans)
        setLayouts.push_back(plan->layout);
    auto info = vulkanStruct<VkPipelineLayoutCreateInfo>(VK_STRUCTURE_TYPE_PIPELINE_LAYOUT_CREATE_INFO);
    info.setLayoutCount = static_cast<std::uint32_t>(setLayouts.size());
    info.pSetLayouts = setLayouts.data();
    auto layout = std::make_unique<PipelineLayout>();
    if (vkCreatePipelineLayout(device_.vulkan().device(), &info, nullptr, &layout->layout) != VK_SUCCESS) {
        error = "The device refused the pipeline layout.";
        return nullptr;
    }
    // Copied before the next line moves plans away.
    layout->sets = plans;
    layouts_.push_back(Layout{std::move(plans), std::move(layout)});
    return layouts_.back().layout.get();
}

} // namespace D3D12OnVulkan
