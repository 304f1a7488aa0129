# cmake -DSOURCE=<assets> -DTREE=<staged tree> -DFONT=<font file> -P StageAssets.cmake
#
# Makes the asset tree the game ships: the files of the source tree's assets/
# (without the authoring scripts and notes), the font copied from the font
# package into fonts/, and index.txt listing every file with its size, so the
# game never has to list a folder (an APK's assets cannot be listed) and can
# tell a file cut short. Files no longer in the source are removed.
cmake_minimum_required(VERSION 3.25)
foreach(var SOURCE TREE FONT)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "StageAssets.cmake needs -D${var}=...")
  endif()
endforeach()
if(NOT EXISTS "${FONT}")
  message(FATAL_ERROR "font not found: ${FONT} (install the package fonts-wqy-microhei)")
endif()

file(GLOB_RECURSE files RELATIVE "${SOURCE}" "${SOURCE}/*")
list(FILTER files EXCLUDE REGEX "\\.(py|md)$")
list(FILTER files EXCLUDE REGEX "^(index\\.txt|fonts/.*)$")
set(kept index.txt)
foreach(file IN LISTS files)
  get_filename_component(dir "${TREE}/${file}" DIRECTORY)
  file(MAKE_DIRECTORY "${dir}")
  file(COPY_FILE "${SOURCE}/${file}" "${TREE}/${file}" ONLY_IF_DIFFERENT)
  list(APPEND kept "${file}")
endforeach()
get_filename_component(font_name "${FONT}" NAME)
file(MAKE_DIRECTORY "${TREE}/fonts")
file(COPY_FILE "${FONT}" "${TREE}/fonts/${font_name}" ONLY_IF_DIFFERENT)
list(APPEND kept "fonts/${font_name}")

file(GLOB_RECURSE staged RELATIVE "${TREE}" "${TREE}/*")
foreach(file IN LISTS staged)
  if(NOT file IN_LIST kept)
    file(REMOVE "${TREE}/${file}")
  endif()
endforeach()

# One line a file: size in bytes, one space, the path; sorted by path.
list(REMOVE_ITEM kept index.txt)
list(SORT kept)
set(index "# The files of this asset tree: size in bytes, path. Written by the build.\n")
foreach(file IN LISTS kept)
  file(SIZE "${TREE}/${file}" size)
  string(APPEND index "${size} ${file}\n")
endforeach()
file(WRITE "${TREE}/index.txt" "${index}")
