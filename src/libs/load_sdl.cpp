// SDL2, loaded at the first call of one of its functions: when a window is to open or a tone is
// to sound. Only the functions that display_window.cpp and audio_sdl.cpp call are here; one
// more called there and not added here fails the link. Without the library SDL does not start
// (the window does not open, the tone falls back to the terminal's bell) and nothing else of
// it is called.
#include <SDL.h>

#include "libs/load_sdl.h"
#include "libs/shared_library.h"

namespace {
pc::SharedLibrary sdl{"libSDL2-2.0.so.0"}; // the name a link with -lSDL2 records
} // namespace

bool pc::sdl_loadable() {
    return sdl.available();
}

// Starting and stopping, and the clock.
PC_FORWARD(sdl, SDL_SetHint, SDL_FALSE, (const char *name, const char *value), (name, value))
PC_FORWARD(sdl, SDL_InitSubSystem, -1, (Uint32 flags), (flags))
PC_FORWARD(sdl, SDL_QuitSubSystem, , (Uint32 flags), (flags))
PC_FORWARD(sdl, SDL_GetTicks, 0, (void), ())
PC_FORWARD(sdl, SDL_Delay, , (Uint32 ms), (ms))

// The window.
PC_FORWARD(sdl, SDL_GetDisplayUsableBounds, -1, (int displayIndex, SDL_Rect *rect),
           (displayIndex, rect))
PC_FORWARD(sdl, SDL_CreateWindow, nullptr,
           (const char *title, int x, int y, int w, int h, Uint32 flags),
           (title, x, y, w, h, flags))
PC_FORWARD(sdl, SDL_GetWindowBordersSize, -1,
           (SDL_Window * window, int *top, int *left, int *bottom, int *right),
           (window, top, left, bottom, right))
PC_FORWARD(sdl, SDL_SetWindowSize, , (SDL_Window * window, int w, int h), (window, w, h))
PC_FORWARD(sdl, SDL_SetWindowPosition, , (SDL_Window * window, int x, int y), (window, x, y))
PC_FORWARD(sdl, SDL_SetWindowMinimumSize, , (SDL_Window * window, int min_w, int min_h),
           (window, min_w, min_h))
PC_FORWARD(sdl, SDL_DestroyWindow, , (SDL_Window * window), (window))
PC_FORWARD(sdl, SDL_GetWindowSurface, nullptr, (SDL_Window * window), (window))
PC_FORWARD(sdl, SDL_MapRGB, 0, (const SDL_PixelFormat *format, Uint8 r, Uint8 g, Uint8 b),
           (format, r, g, b))
PC_FORWARD(sdl, SDL_FillRect, -1, (SDL_Surface * dst, const SDL_Rect *rect, Uint32 color),
           (dst, rect, color))
PC_FORWARD(sdl, SDL_UpdateWindowSurface, -1, (SDL_Window * window), (window))
PC_FORWARD(sdl, SDL_PumpEvents, , (void), ())
PC_FORWARD(sdl, SDL_PollEvent, 0, (SDL_Event * event), (event))
PC_FORWARD(sdl, SDL_PeepEvents, -1,
           (SDL_Event * events, int numevents, SDL_eventaction action, Uint32 minType,
            Uint32 maxType),
           (events, numevents, action, minType, maxType))
PC_FORWARD(sdl, SDL_StartTextInput, , (void), ())
PC_FORWARD(sdl, SDL_AddEventWatch, , (SDL_EventFilter filter, void *userdata), (filter, userdata))
PC_FORWARD(sdl, SDL_DelEventWatch, , (SDL_EventFilter filter, void *userdata), (filter, userdata))

// The sound card.
PC_FORWARD(sdl, SDL_OpenAudioDevice, 0,
           (const char *device, int iscapture, const SDL_AudioSpec *desired,
            SDL_AudioSpec *obtained, int allowed_changes),
           (device, iscapture, desired, obtained, allowed_changes))
PC_FORWARD(sdl, SDL_PauseAudioDevice, , (SDL_AudioDeviceID dev, int pause_on), (dev, pause_on))
PC_FORWARD(sdl, SDL_QueueAudio, -1, (SDL_AudioDeviceID dev, const void *data, Uint32 len),
           (dev, data, len))
PC_FORWARD(sdl, SDL_GetQueuedAudioSize, 0, (SDL_AudioDeviceID dev), (dev))
PC_FORWARD(sdl, SDL_CloseAudioDevice, , (SDL_AudioDeviceID dev), (dev))
