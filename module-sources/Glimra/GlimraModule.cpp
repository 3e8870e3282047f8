// Start-up of the toolkit: the Theme is freed at exit, before the font cache it draws from
// (registered earlier, so run later).
#include "Glimra/Theme.hpp"

#include "Korvel.Core/AtExitRegistry.hpp"

extern "C" void korvelInitializeModule_Glimra()
{
    Korvel::Core::registerAtExit(&Glimra::Theme::releaseAtExit);
}
