// SDL2 is loaded at the first call of one of its functions (load_sdl.cpp); this says beforehand
// whether it can be, for a caller that must stay silent when it cannot.
#pragma once

namespace pc {

// Whether libSDL2 can be loaded; loads it, and says nothing either way.
bool sdl_loadable();

} // namespace pc
