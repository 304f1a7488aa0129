# Every dependency is a Debian package found here; nothing is downloaded.
# Android builds them from source instead (AndroidDependencies.cmake).
if(ANDROID)
  include(cmake/AndroidDependencies.cmake)
  return()
endif()
find_package(SDL2 REQUIRED)
find_package(SDL2_ttf REQUIRED)
find_package(SDL2_image REQUIRED)
find_package(SDL2_mixer REQUIRED)
find_package(box2d 2.4 REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(CURL REQUIRED)
find_package(Threads REQUIRED)
# The font of every text (Chinese included) travels with the game's assets.
find_file(SALVO_FONT_FILE wqy-microhei.ttc PATHS /usr/share/fonts/truetype/wqy REQUIRED
          DOC "The TrueType collection copied into the asset tree (package fonts-wqy-microhei)")
if(SALVO_TESTS)
  find_package(GTest REQUIRED)
endif()
if(SALVO_BENCH)
  find_package(benchmark REQUIRED)
endif()
