// orixGetPlatforms, the one export without a handle: the count and copy protocol.
#include "CInterface/Direct3D12Platform.hpp"

orix_error orixGetPlatforms(uint32_t count, orix_platform* platforms, uint32_t* ret_count)
{
    const orix::ref<orix::platform>& platform = OrixCommon::theDirect3D12Platform();

    if (!platform.as<OrixCommon::Direct3D12Platform>()->isAvailable()) {
        if (ret_count == nullptr)
            return ORIX_NULL_POINTER;
        *ret_count = 0;
        return ORIX_OK;
    }
    if (platforms == nullptr) {
        // Only the count asked for, or an array promised and missing.
        if (count != 0 || ret_count == nullptr)
            return ORIX_NULL_POINTER;
        *ret_count = 1;
        return ORIX_OK;
    }
    if (ret_count != nullptr)
        *ret_count = 1;
    // Not retained: the platform lives until the process exits.
    if (count >= 1)
        platforms[0] = platform.borrowHandle();
    return ORIX_OK;
}
