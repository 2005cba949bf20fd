// The one place that lists what the shipped game is made of. Add each layer's
// registerClasses here, in the order the layers build on each other.
#include "actors/register.h"
#include "core/register.h"
#include "platform/game.h"
#include "scenes/register.h"
#include "ui/register.h"

namespace qm {

namespace {
constexpr ClassRegistration kRegistrations[] = {
    &core::registerClasses,
    &ui::registerClasses,
    &scenes::registerClasses,
    &actors::registerClasses,
};
}  // namespace

std::span<const ClassRegistration> gameClassRegistrations() {
  return kRegistrations;
}

}  // namespace qm
