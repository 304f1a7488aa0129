#pragma once
/// \file EntryPoint.h
/// Included by the one file that defines the program's main(). Where the
/// platform starts the program itself (Android's activity loads the library
/// "main" and runs its SDL_main on a thread of its own), SDL's header renames
/// main() to SDL_main() with C linkage. Defining SALVO_SDL_MAIN gives that
/// entry on any platform, so the desktop can build and check the library.

#if defined(SALVO_SDL_MAIN) && !defined(SDL_MAIN_NEEDED)
#define SDL_MAIN_NEEDED
#endif
#include <SDL_main.h>
