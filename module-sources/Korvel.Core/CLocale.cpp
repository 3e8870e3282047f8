#include "Korvel.Core/CLocale.hpp"

#include <cstdlib>

namespace Korvel::Core {

locale_t cLocale()
{
    static const locale_t locale = [] {
        locale_t made = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
        if (made == static_cast<locale_t>(0))
            std::abort(); // cannot happen for "C"; number text would be wrong without it
        return made;
    }();
    return locale;
}

} // namespace Korvel::Core
