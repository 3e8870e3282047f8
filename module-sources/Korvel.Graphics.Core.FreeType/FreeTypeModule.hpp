// The FreeType module initialiser: adds the FreeType font loader to the font loader registry
// and registers, in this order, the loader's removal and the release of the global library
// reference at exit (so the library reference goes first).
#pragma once

namespace Korvel::Graphics::FreeType {

void initializeFreeTypeModule();

} // namespace Korvel::Graphics::FreeType

extern "C" void korvelInitializeModule_Korvel_Graphics_Core_FreeType();
