install(TARGETS marigold-run DESTINATION bin)
install(DIRECTORY resources DESTINATION share/marigold-run)
install(DIRECTORY ${MARIGOLD_SHARE}/baked/models ${MARIGOLD_SHARE}/baked/sounds DESTINATION share/marigold-run/baked)
file(REAL_PATH ${MARIGOLD_FONT} font)
install(FILES ${font} DESTINATION share/marigold-run/baked/fonts RENAME Main.otf)
file(REAL_PATH ${MARIGOLD_TOOL_FONT} font)
install(FILES ${font} DESTINATION share/marigold-run/baked/fonts RENAME Tool.otf)

# The icon: sharp at any size, and drawn as PNGs for desktops that show no SVG.
set(icon ${CMAKE_SOURCE_DIR}/resources/icons/marigold.svg)
set(icon_sizes 48 64 128 256)
set(icon_folder ${CMAKE_BINARY_DIR}/icons)
list(TRANSFORM icon_sizes REPLACE "(.+)" "${icon_folder}/\\1x\\1/apps/marigold-run.png" OUTPUT_VARIABLE icon_pngs)
add_executable(marigold-icon packaging/Icon.cpp)
target_link_libraries(marigold-icon PRIVATE platform)
add_custom_command(OUTPUT ${icon_pngs}
  COMMAND marigold-icon ${icon} ${icon_folder} ${icon_sizes}
  DEPENDS marigold-icon ${icon}
  COMMENT "Drawing the icon")
add_custom_target(icons ALL DEPENDS ${icon_pngs})
add_dependencies(marigold-run icons)
install(DIRECTORY ${icon_folder}/ DESTINATION share/icons/hicolor)
install(FILES ${icon} DESTINATION share/icons/hicolor/scalable/apps RENAME marigold-run.svg)

# The desktop entry starts the game by its full path, which also works where the prefix's bin is not on PATH. A
# path that would need quoting falls back to the plain name.
install(CODE "set(desktop_template \"${CMAKE_SOURCE_DIR}/packaging/marigold-run.desktop\")")
install(CODE [[
  set(program "${CMAKE_INSTALL_PREFIX}/bin/marigold-run")
  if(NOT program MATCHES "^[A-Za-z0-9/._+-]+$")
    set(program marigold-run)
  endif()
  file(READ ${desktop_template} entry)
  string(REGEX REPLACE "\nExec=marigold-run" "\nExec=${program}" entry "${entry}")
  set(desktop_entry "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/share/applications/marigold-run.desktop")
  message(STATUS "Installing: ${desktop_entry}")
  file(WRITE ${desktop_entry} "${entry}")
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES ${desktop_entry})
]])
