// Collects binding banks and push constants and builds shader signatures from them.
#pragma once

#include "CInterface/Ref.hpp"
#include "Direct3D12/ShaderSignatureBindingBank.hpp"

namespace OrixD3D12 {

class ODXShaderSignatureBuilder final : public orix::shader_signature_builder {
public:
    static orix::ref<orix::shader_signature_builder> create(const orix::ref<orix::device>& device);

    orix_shader_signature build() override;
    orix_error addBindingConstant() override;
    orix_error addBindingElement(orix_shader_binding_type type, uint32_t bindingPointCount) override;
    orix_error beginBindingBank(uint32_t maxBindings) override;
    orix_error addBindingBankElement(orix_shader_binding_type type, uint32_t bindingPointCount) override;

    const std::vector<ShaderSignatureBindingBank>& banks() const { return bindingBanks; }
    // One descriptor table per bank in bank order, then the push constants (register 0 in the
    // space after the banks). The tables point into the banks' ranges.
    std::vector<D3D12_ROOT_PARAMETER> rootParameters() const;

private:
    orix::ref<orix::device> device;
    std::vector<ShaderSignatureBindingBank> bindingBanks;
    uint32_t pushConstantCount = 0;
};

} // namespace OrixD3D12
