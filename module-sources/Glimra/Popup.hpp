// The side of a morph that its world can show as a popup: the morph that opened it (its
// invoker, possibly another popup, which makes a chain) and the hooks the world calls after
// opening and after closing it.
#pragma once

#include "Glimra/Morph.hpp"

namespace Glimra {

class Popup {
public:
    virtual ~Popup() = default;

    virtual void popupDidOpen() { }
    virtual void popupDidClose() { }

    const Core::SharedPointer<Morph>& invoker() const { return invoker_; }
    void setInvoker(Core::SharedPointer<Morph> invoker) { invoker_ = std::move(invoker); }

protected:
    Popup() = default;

private:
    Core::SharedPointer<Morph> invoker_;
};

} // namespace Glimra
