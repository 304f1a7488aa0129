# What `cmake --install` puts beside the executable and the asset tree on a
# desktop: the launcher entry, the icon, the AppStream metadata and the manual
# page, where desktops and `man` look for them under the prefix.
set(SALVO_DIST "${CMAKE_SOURCE_DIR}/dist/linux")
set(SALVO_APP_ID "org.salvo.Salvo")
configure_file("${SALVO_DIST}/${SALVO_APP_ID}.metainfo.xml" "${CMAKE_BINARY_DIR}/dist/${SALVO_APP_ID}.metainfo.xml"
               @ONLY)
configure_file("${SALVO_DIST}/salvo.6" "${CMAKE_BINARY_DIR}/dist/salvo.6" @ONLY)
install(FILES "${SALVO_DIST}/${SALVO_APP_ID}.desktop" DESTINATION share/applications)
install(FILES "${SALVO_DIST}/${SALVO_APP_ID}.svg" DESTINATION share/icons/hicolor/scalable/apps)
install(FILES "${CMAKE_BINARY_DIR}/dist/${SALVO_APP_ID}.metainfo.xml" DESTINATION share/metainfo)
install(FILES "${CMAKE_BINARY_DIR}/dist/salvo.6" DESTINATION share/man/man6)
