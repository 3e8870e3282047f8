// This driver's dispatch table, the first word of every handle it gives out.
#pragma once

#include "orix/orix_icd.h"

extern "C" __attribute__((visibility("hidden"))) const orix_icd_dispatch_table orix_icd_dispatch;
