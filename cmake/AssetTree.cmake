# salvo_assets: the asset tree the game runs from, staged in the build folder
# (${SALVO_ASSET_TREE}) by StageAssets.cmake and installed with the game.
set(SALVO_ASSET_TREE "${CMAKE_BINARY_DIR}/assets")
file(GLOB_RECURSE salvo_asset_sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/assets/*")
add_custom_command(
  OUTPUT "${SALVO_ASSET_TREE}/index.txt"
  COMMAND "${CMAKE_COMMAND}" "-DSOURCE=${CMAKE_SOURCE_DIR}/assets" "-DTREE=${SALVO_ASSET_TREE}"
          "-DFONT=${SALVO_FONT_FILE}" -P "${CMAKE_SOURCE_DIR}/cmake/StageAssets.cmake"
  DEPENDS ${salvo_asset_sources} "${SALVO_FONT_FILE}" "${CMAKE_SOURCE_DIR}/cmake/StageAssets.cmake"
  COMMENT "Staging the asset tree, the font and the asset index"
  VERBATIM)
add_custom_target(salvo_assets ALL DEPENDS "${SALVO_ASSET_TREE}/index.txt")
install(DIRECTORY "${SALVO_ASSET_TREE}/" DESTINATION share/salvo/assets)
