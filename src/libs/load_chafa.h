// chafa is loaded at the first call of one of its functions (load_chafa.cpp); this says
// beforehand whether it can be, for a caller that must stay silent when it cannot.
#pragma once

namespace pc {

// Whether libchafa can be loaded; loads it, and says nothing either way.
bool chafa_loadable();

} // namespace pc
