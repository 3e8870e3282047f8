/*
 * Finds component boundaries by scanning a path backwards, returning indexes or lengths into the
 * caller's bytes.
 */
#include "Korvel.Core/PathText.hpp"

namespace Korvel::Core::PathText {

std::uint64_t lastComponentStart(std::string_view path)
{
    for (std::uint64_t i = path.size(); i > 0; --i) {
        if (isSeparator(path[i - 1]))
            return i;
    }
    return 0;
}

std::uint64_t extensionDot(std::string_view path)
{
    const std::uint64_t start = lastComponentStart(path);
    // Stops at the last component: "a/b.txt" gives 3, while "a.b/c" gives none.
    for (std::uint64_t i = path.size(); i > start; --i) {
        if (path[i - 1] == '.')
            return i - 1;
    }
    return none;
}

std::uint64_t parentLength(std::string_view path)
{
    // Keeps size() - 1 below from wrapping round.
    if (path.empty())
        return none;
    // Starts before the final byte, so a trailing separator is ignored: "a/b/" gives 1, "/a" gives
    // 0 and "a/" gives none.
    for (std::uint64_t i = path.size() - 1; i > 0; --i) {
        if (isSeparator(path[i - 1]))
            return i - 1;
    }
    return none;
}

bool needsSeparatorBeforeChild(std::string_view path)
{
    return path.empty() || !isSeparator(path.back());
}

} // namespace Korvel::Core::PathText
