#include "console/keys.h"

namespace pc {

bool clicks_wanted = false;

} // namespace pc
