// Puts a variable back as it was when the scope is left, also when the scope is left by an
// exception: for state that a visit of a nested structure changes for its children.
#pragma once

#include <utility>

namespace Korvel::Core {

template <class T>
class ScopedRestore {
public:
    explicit ScopedRestore(T& variable) : variable(variable), saved(variable) { }
    ~ScopedRestore() { variable = std::move(saved); }
    ScopedRestore(const ScopedRestore&) = delete;
    ScopedRestore& operator=(const ScopedRestore&) = delete;

private:
    T& variable;
    T saved;
};

} // namespace Korvel::Core
