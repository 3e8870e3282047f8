// The "C" locale as a locale object, so that number text never follows the process locale.
#pragma once

#include <locale.h>

namespace Korvel::Core {

// Created on first use and kept for the life of the process.
locale_t cLocale();

} // namespace Korvel::Core
