#include "core/register.h"

namespace qm::core {
void registerClasses(rt::ClassLibrary&) {}
}  // namespace qm::core
