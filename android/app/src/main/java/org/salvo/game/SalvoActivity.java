package org.salvo.game;

import org.libsdl.app.SDLActivity;

/**
 * The game's activity: SDL's activity, loading the native libraries the game
 * is built from. SDL runs SDL_main of the library "main" on its own thread;
 * the game sets SDL_HINT_ANDROID_TRAP_BACK_BUTTON, so the system's Back key
 * reaches the game as its back key instead of finishing the activity.
 */
public class SalvoActivity extends SDLActivity {
    @Override
    protected String[] getLibraries() {
        return new String[] {"SDL2", "SDL2_image", "SDL2_mixer", "SDL2_ttf", "main"};
    }
}
