// A non-owning reference to a callable: the per-pixel shaders of the surface operations are
// called once per pixel, so they are neither copied nor allocated.
#pragma once

#include <memory>
#include <type_traits>
#include <utility>

namespace Korvel::Graphics::Raster {

template <class Signature>
class FunctionReference;

template <class Result, class... Arguments>
class FunctionReference<Result(Arguments...)> {
public:
    template <class Callable>
    requires(!std::is_same_v<std::remove_cvref_t<Callable>, FunctionReference> &&
             std::is_invocable_r_v<Result, Callable&, Arguments...>) FunctionReference(Callable&& callable)
        : context(const_cast<void*>(static_cast<const void*>(std::addressof(callable)))),
          trampoline([](void* context, Arguments... arguments) -> Result {
              return (*static_cast<std::remove_reference_t<Callable>*>(context))(std::forward<Arguments>(arguments)...);
          })
    {
    }

    Result operator()(Arguments... arguments) const
    {
        return trampoline(context, std::forward<Arguments>(arguments)...);
    }

private:
    void* context;
    Result (*trampoline)(void*, Arguments...);
};

} // namespace Korvel::Graphics::Raster
