// How a signature builder lays banks out: registers and table offsets per element, one register
// space per bank, push constants as the parameter after the banks.
#include "Direct3D12/ODXDevice.hpp"
#include "Direct3D12/ODXShaderSignatureBuilder.hpp"

#include "CInterface/Handles.hpp"

#include <gtest/gtest.h>

namespace {

using namespace OrixD3D12;

TEST(SignatureLayout, ElementsTakeConsecutiveRegistersAndTableOffsets)
{
    orix::ref<orix::device> device = ODXDevice::open(nullptr);
    ASSERT_TRUE(device);
    orix::ref<orix::shader_signature_builder> builder = orix::adoptHandle(device->createShaderSignatureBuilder());
    auto* odxBuilder = builder.as<ODXShaderSignatureBuilder>();
    ASSERT_EQ(builder->beginBindingBank(8), ORIX_OK);
    ASSERT_EQ(builder->addBindingBankElement(ORIX_SHADER_BINDING_TYPE_UNIFORM_BUFFER, 1), ORIX_OK);
    ASSERT_EQ(builder->addBindingBankElement(ORIX_SHADER_BINDING_TYPE_SAMPLED_IMAGE, 2), ORIX_OK);
    ASSERT_EQ(builder->beginBindingBank(8), ORIX_OK);
    ASSERT_EQ(builder->addBindingBankElement(ORIX_SHADER_BINDING_TYPE_SAMPLER, 1), ORIX_OK);
    for (int i = 0; i < 4; ++i)
        ASSERT_EQ(builder->addBindingConstant(), ORIX_OK);

    const ShaderSignatureBindingBank& first = odxBuilder->banks()[0];
    const UINT increment =
        deviceOf(device)->d3dDevice()->GetDescriptorHandleIncrementSize(D3D12_DESCRIPTOR_HEAP_TYPE_CBV_SRV_UAV);
    struct Expected {
        D3D12_DESCRIPTOR_RANGE_TYPE type;
        UINT registerIndex;
    };
    const Expected expected[] = {{D3D12_DESCRIPTOR_RANGE_TYPE_CBV, 0}, {D3D12_DESCRIPTOR_RANGE_TYPE_SRV, 1},
        {D3D12_DESCRIPTOR_RANGE_TYPE_SRV, 2}};
    ASSERT_EQ(first.ranges.size(), 3u);
    for (UINT i = 0; i < 3; ++i) {
        const D3D12_DESCRIPTOR_RANGE& range = first.ranges[i];
        EXPECT_EQ(range.RangeType, expected[i].type) << i;
        EXPECT_EQ(range.BaseShaderRegister, expected[i].registerIndex) << i;
        EXPECT_EQ(range.OffsetInDescriptorsFromTableStart, i) << i;
        EXPECT_EQ(range.RegisterSpace, 0u) << i;
        EXPECT_EQ(range.NumDescriptors, 1u) << i;
        EXPECT_EQ(first.elements[i].byteOffset, uint64_t{i} * increment) << i;
    }
    EXPECT_EQ(first.tableSize, 3u * increment);
    EXPECT_FALSE(first.isSamplerBank);
    EXPECT_TRUE(odxBuilder->banks()[1].isSamplerBank);
    EXPECT_EQ(odxBuilder->banks()[1].ranges[0].RegisterSpace, 1u);

    const std::vector<D3D12_ROOT_PARAMETER> parameters = odxBuilder->rootParameters();
    ASSERT_EQ(parameters.size(), 3u);
    EXPECT_EQ(parameters[0].ParameterType, D3D12_ROOT_PARAMETER_TYPE_DESCRIPTOR_TABLE);
    EXPECT_EQ(parameters[0].DescriptorTable.NumDescriptorRanges, 3u);
    EXPECT_EQ(parameters[1].ParameterType, D3D12_ROOT_PARAMETER_TYPE_DESCRIPTOR_TABLE);
    EXPECT_EQ(parameters[2].ParameterType, D3D12_ROOT_PARAMETER_TYPE_32BIT_CONSTANTS);
    EXPECT_EQ(parameters[2].Constants.ShaderRegister, 0u);
    EXPECT_EQ(parameters[2].Constants.RegisterSpace, 2u) << "the space after the two banks";
    EXPECT_EQ(parameters[2].Constants.Num32BitValues, 4u);
}

} // namespace
