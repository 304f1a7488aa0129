/*
 * Builds the two texts the program prints about itself, the full help and the version line. Both
 * are returned as strings that already end in a newline, so nothing is printed here and the caller
 * picks the stream. The help starts with the synopsis from Usage() and continues with one fixed
 * block of prose. That block is not generated from the option tables in ParseOptions, so a new
 * option, default or range has to be written in both places to stay in step.
 */
#include "Help.h"

#include "Options.h"

namespace app {

// The defaults and limits quoted here are plain words that no code checks. The 1|2|3 of --mode and
// --character repeats the bounds passed to ParseChoice, and "S x 60 ticks" repeats the factor in
// Application::Run, where 2.5 seconds becomes 150 ticks.
std::string Help() {
  // Usage() returns a std::string, so this + appends to it. The adjacent literals below are joined
  // into one before that, which means a printed line ends only where a "\n" is written: the piece
  // ending in "Stage and the one starting with 3-5 come out as a single line.
  return Usage() +
         "\n"
         "Side-scrolling run-and-gun shooter. Without options the game opens its window on the\n"
         "normal road (the opening story on the first launch, the splash screen, the home screen);\n"
         "without a display it runs headless.\n"
         "\n"
         "Options:\n"
         "  --headless               no window and no sound; frames drawn in software for screenshots\n"
         "  --data-dir DIR           where the progress store lives\n"
         "                           (default $XDG_DATA_HOME/salvo, or ~/.local/share/salvo)\n"
         "  --assets DIR             the asset tree (default: the installed one, else the build's)\n"
         "  --scene NAME             open a scene by name after the data load: \"Stage 1-1\" ... \"Stage "
         "3-5\",\n"
         "                           \"Stage 0\", \"Try Room\", \"Home\", \"Gallery\"\n"
         "  --mode 1|2|3             difficulty for --scene or the campaign: Normal, Hard, Hell\n"
         "                           (default 1)\n"
         "  --character 1|2|3        Meii, Gordon or Sia for --scene (default: the equipped one)\n"
         "  --autoplay               the built-in pilot plays through the touch controls; a level\n"
         "                           run ends once its result dialog has credited the coins;\n"
         "                           without --scene it plays the campaign from the launch: the\n"
         "                           best open level of --mode, again and again, until the mode's\n"
         "                           last level is won or the next one is not in the game yet\n"
         "  --seconds S              end after S seconds of simulated time (S x 60 ticks)\n"
         "  --seed N                 seed of the random source (default 1)\n"
         "  --screenshot FILE.png    a picture of the last frame\n"
         "  --screenshot-every S     a picture every S seconds, into --screenshot-dir\n"
         "  --screenshot-dir DIR     where the periodic pictures go\n"
         "  --report FILE.json       the run report (result, rank, seconds, coins, kills, frames,\n"
         "                           update times); for a campaign one entry per level played,\n"
         "                           the coins and gems at the end and the game time\n"
         "  --audio-out FILE.wav     headless: the run's music and effects mixed into a 48 kHz\n"
         "                           stereo WAV file\n"
         "  --dump-store             print the whole progress store as one JSON object and exit\n"
         "  --list-scenes            print every scene: its list position (- outside the list), a tab,\n"
         "                           its name; then exit\n"
         "  --remote-guns-url URL    where to fetch the remote gun file (none by default)\n"
         "  --log FILE               append the engine log to FILE\n"
         "  --design COMMAND [ARGS]  the data authoring tool (--design help)\n"
         "  --version                print the version and exit\n"
         "  --help                   print this and exit\n"
         "\n"
         "Keys (a gamepad plays too):\n"
         "  A D W S, arrows   move; down lies prone       J            fire\n"
         "  Space, K          jump (twice: double jump)   G, L         grenade\n"
         "  Q                 skill                       H            health potion\n"
         "  E, Tab            switch guns                 Esc, Bksp    back: pause, close a dialog\n"
         "  F11               full screen on and off      F12          screenshot into the pictures folder\n"
         "  F3                frame time, tick time, draw calls and objects on screen\n"
         "\n"
         "Exit codes: 0 the run ended normally; 1 an asset, the store or an output file failed\n"
         "(one line names it); 2 a bad option or an unknown scene.\n";
}

// The std::string around the first literal makes + join text; two bare literals cannot be added.
// SALVO_VERSION has to expand to something a std::string can append, such as a quoted literal.
std::string VersionLine() { return std::string("salvo ") + SALVO_VERSION + "\n"; }

}  // namespace app
