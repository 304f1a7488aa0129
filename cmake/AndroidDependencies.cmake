# On Android the libraries are built from their sources, at the versions the
# desktop build takes from Debian (android/dependencies.txt), unpacked under
# SALVO_ANDROID_DEPS (the Gradle build passes android/deps or -Psalvo.depsDir).
# Each is made available under the target name the desktop's find_package
# gives, so the engine's CMake files are the same on both.
set(SALVO_ANDROID_DEPS "" CACHE PATH "Folder holding the unpacked sources listed in android/dependencies.txt")
file(STRINGS "${CMAKE_SOURCE_DIR}/android/dependencies.txt" salvo_dep_lines REGEX "^[A-Za-z]")
foreach(line IN LISTS salvo_dep_lines)
  string(REGEX MATCH "^[^ ]+" folder "${line}")
  if(NOT IS_DIRECTORY "${SALVO_ANDROID_DEPS}/${folder}")
    message(FATAL_ERROR "missing the sources of ${line}\n  in ${SALVO_ANDROID_DEPS}/${folder} (see docs/android.md)")
  endif()
endforeach()
set(deps "${SALVO_ANDROID_DEPS}")

# SDL2 as the shared library SDL's Java activity loads.
set(SDL_SHARED ON CACHE BOOL "" FORCE)
set(SDL_STATIC OFF CACHE BOOL "" FORCE)
set(SDL_TEST OFF CACHE BOOL "" FORCE)
add_subdirectory("${deps}/SDL2" SDL2 EXCLUDE_FROM_ALL)
if(NOT TARGET SDL2::SDL2)
  add_library(SDL2::SDL2 ALIAS SDL2)
endif()

# SDL2_ttf with its own FreeType and HarfBuzz (SDL2_ttf/external/download.sh fetches them).
set(SDL2TTF_VENDORED ON CACHE BOOL "" FORCE)
set(SDL2TTF_SAMPLES OFF CACHE BOOL "" FORCE)
add_subdirectory("${deps}/SDL2_ttf" SDL2_ttf EXCLUDE_FROM_ALL)

# SDL2_image: PNG only (screenshots), through stb_image and its built-in writer.
set(SDL2IMAGE_VENDORED OFF CACHE BOOL "" FORCE)
set(SDL2IMAGE_BACKEND_STB ON CACHE BOOL "" FORCE)
set(SDL2IMAGE_SAMPLES OFF CACHE BOOL "" FORCE)
foreach(format AVIF BMP GIF JPG JXL LBM PCX PNM QOI SVG TGA TIF WEBP XCF XPM XV)
  set(SDL2IMAGE_${format} OFF CACHE BOOL "" FORCE)
endforeach()
set(SDL2IMAGE_PNG ON CACHE BOOL "" FORCE)
add_subdirectory("${deps}/SDL2_image" SDL2_image EXCLUDE_FROM_ALL)

# SDL2_mixer without decoders: the game synthesises its sounds and music.
set(SDL2MIXER_VENDORED OFF CACHE BOOL "" FORCE)
set(SDL2MIXER_SAMPLES OFF CACHE BOOL "" FORCE)
foreach(format CMD FLAC MIDI MOD MP3 OPUS VORBIS)
  set(SDL2MIXER_${format} OFF CACHE BOOL "" FORCE)
endforeach()
set(SDL2MIXER_WAVE ON CACHE BOOL "" FORCE)
add_subdirectory("${deps}/SDL2_mixer" SDL2_mixer EXCLUDE_FROM_ALL)

# Box2D 2.4.1.
set(BOX2D_BUILD_UNIT_TESTS OFF CACHE BOOL "" FORCE)
set(BOX2D_BUILD_TESTBED OFF CACHE BOOL "" FORCE)
set(BOX2D_BUILD_DOCS OFF CACHE BOOL "" FORCE)
add_subdirectory("${deps}/box2d" box2d EXCLUDE_FROM_ALL)
if(NOT TARGET box2d::box2d)
  add_library(box2d::box2d ALIAS box2d)
endif()

# nlohmann-json (headers only).
set(JSON_BuildTests OFF CACHE BOOL "" FORCE)
add_subdirectory("${deps}/json" json EXCLUDE_FROM_ALL)

# SQLite from its amalgamation.
add_library(salvo_sqlite3 STATIC "${deps}/sqlite/sqlite3.c")
target_include_directories(salvo_sqlite3 PUBLIC "${deps}/sqlite")
target_compile_definitions(salvo_sqlite3 PRIVATE SQLITE_THREADSAFE=1 SQLITE_DEFAULT_WAL_SYNCHRONOUS=1)
add_library(SQLite::SQLite3 ALIAS salvo_sqlite3)

# libcurl for the one GET of the remote gun file: HTTP only, as a static library.
# (https needs a TLS library built for Android as well; see docs/android.md.)
set(BUILD_CURL_EXE OFF CACHE BOOL "" FORCE)
set(BUILD_SHARED_LIBS OFF CACHE BOOL "" FORCE)
set(BUILD_TESTING OFF CACHE BOOL "" FORCE)
set(HTTP_ONLY ON CACHE BOOL "" FORCE)
set(CURL_ENABLE_SSL OFF CACHE BOOL "" FORCE)
set(CURL_USE_LIBPSL OFF CACHE BOOL "" FORCE)
set(CURL_USE_LIBSSH2 OFF CACHE BOOL "" FORCE)
set(USE_LIBIDN2 OFF CACHE BOOL "" FORCE)
set(CURL_ZLIB OFF CACHE BOOL "" FORCE)
add_subdirectory("${deps}/curl" curl EXCLUDE_FROM_ALL)

find_package(Threads REQUIRED)
