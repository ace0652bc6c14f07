/*
 * Flattens a tree of containers into one tab chain and walks it. Append sorts each container's
 * direct children by TabOrder, descends into every child container at its sorted place, and keeps
 * leaves whose TabOrder is 0 or more and whose kind accepts Tab. FirstFocusable and NextInChain
 * then skip stops that cannot take the focus now.
 */
#include "toolkit/shared/tab_chain.h"

#include <algorithm>
#include <limits>

#include "toolkit/control.h"

namespace toolkit::internal {

namespace {

void Append(const TWinControl& container, std::vector<TControl*>& chain) {
  std::vector<TControl*> siblings;
  for (const auto& child : container.Children()) {
    siblings.push_back(child.get());
  }
  // Controls without a place (-1) come after the placed ones, in the order they were made.
  std::stable_sort(siblings.begin(), siblings.end(), [](const TControl* a, const TControl* b) {
    const auto key = [](const TControl* c) {
      return c->TabOrder() < 0 ? std::numeric_limits<int>::max() : c->TabOrder();
    };
    return key(a) < key(b);
  });
  for (TControl* control : siblings) {
    // A container never becomes a stop; its controls join the chain at the container's sorted
    // place, whatever its own TabOrder is.
    if (const auto* inner = dynamic_cast<const TWinControl*>(control)) {
      Append(*inner, chain);
    } else if (control->TabOrder() >= 0 && AcceptsTabFocus(*control)) {
      chain.push_back(control);
    }
  }
}

}  // namespace

std::vector<TControl*> TabChain(const TWinControl& container) {
  std::vector<TControl*> chain;
  Append(container, chain);
  return chain;
}

TControl* FirstFocusable(const std::vector<TControl*>& chain) {
  for (TControl* control : chain) {
    if (CanTakeFocus(*control)) {
      return control;
    }
  }
  return nullptr;
}

TControl* NextInChain(const std::vector<TControl*>& chain, const TControl* current, bool forward) {
  const int size = static_cast<int>(chain.size());
  if (size == 0) {
    return nullptr;
  }
  const auto found = std::find(chain.begin(), chain.end(), current);
  const int step = forward ? 1 : -1;
  // Without a current control, start just outside the chain on the side we come from.
  int index =
      found != chain.end() ? static_cast<int>(found - chain.begin()) : (forward ? -1 : size);
  // At most size tries: the last one lands back on current, so it is returned when it alone can
  // take the focus.
  for (int tried = 0; tried < size; ++tried) {
    // The double modulo keeps backward steps in range: size 3, index 0, step -1 gives 2.
    index = ((index + step) % size + size) % size;
    if (CanTakeFocus(*chain[index])) {
      return chain[index];
    }
  }
  return nullptr;
}

}  // namespace toolkit::internal
