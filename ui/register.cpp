#include "ui/register.h"

namespace qm::ui {
void registerClasses(rt::ClassLibrary&) {}
}  // namespace qm::ui
