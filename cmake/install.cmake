# `cmake --install` lays out a complete game under any prefix, in the places the desktop looks:
#
#   games/hexfit                                       the program (where Debian keeps games)
#   share/hexfit/content/Level/*.txt                   its levels, found from the program's folder
#   share/applications/com.velmar.hexfit.desktop       the menu entry
#   share/metainfo/com.velmar.hexfit.metainfo.xml      the software centre's description
#   share/icons/hicolor/<N>x<N>/apps/com.velmar.hexfit.png   the icon, drawn from the logo
#
# cmake/package.cmake makes a Debian package of the same tree.
# Games go to <prefix>/games on Debian (/usr/games is on every user's PATH there); the levels
# are found from the program's folder wherever that is.
set(HEXFIT_INSTALL_BINDIR games CACHE STRING "Where the program is installed, below the prefix")
include(GNUInstallDirs)
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
    GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(HEXFIT_VERSION 0.1.0)
set(HEXFIT_APP_ID com.velmar.hexfit)
set(HEXFIT_ICON_SIZES 32 48 64 128 256)

# The program reads its levels relative to its own folder, so the whole tree can move to any
# prefix (or be unpacked anywhere from a package) and still find them.
set(HEXFIT_INSTALL_CONTENT_DIR ${CMAKE_INSTALL_DATADIR}/hexfit/content)
if(IS_ABSOLUTE ${HEXFIT_INSTALL_CONTENT_DIR})
  set(hexfit_content_from_bin ${HEXFIT_INSTALL_CONTENT_DIR})
elseif(IS_ABSOLUTE ${HEXFIT_INSTALL_BINDIR})
  message(FATAL_ERROR "HEXFIT_INSTALL_BINDIR must be relative to the prefix for the game to "
                      "find its levels beside it")
else()
  file(RELATIVE_PATH hexfit_content_from_bin /prefix/${HEXFIT_INSTALL_BINDIR}
       /prefix/${HEXFIT_INSTALL_CONTENT_DIR})
endif()
set_property(SOURCE ${CMAKE_SOURCE_DIR}/platform/engine/content_folder.cpp APPEND PROPERTY
             COMPILE_DEFINITIONS HEXFIT_INSTALLED_CONTENT="${hexfit_content_from_bin}"
             HEXFIT_BUILD_DIR="${CMAKE_BINARY_DIR}")

install(TARGETS hexfit RUNTIME DESTINATION ${HEXFIT_INSTALL_BINDIR})
install(DIRECTORY ${HEXFIT_CONTENT_DIR}/ DESTINATION ${HEXFIT_INSTALL_CONTENT_DIR}
        FILES_MATCHING PATTERN "*.txt")

configure_file(${CMAKE_SOURCE_DIR}/dist/${HEXFIT_APP_ID}.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/dist/${HEXFIT_APP_ID}.metainfo.xml @ONLY)
# The menu entry names the program by its full path under the prefix it is installed to (the
# prefix of `cmake --install --prefix`, or /usr in the package), so the menu starts this copy
# whatever PATH holds. A tree moved afterwards keeps the old path in it.
install(CODE "
  file(READ \"${CMAKE_SOURCE_DIR}/dist/${HEXFIT_APP_ID}.desktop\" entry)
  string(REPLACE \"Exec=hexfit\" \"Exec=\${CMAKE_INSTALL_PREFIX}/${HEXFIT_INSTALL_BINDIR}/hexfit\"
         entry \"\${entry}\")
  file(WRITE \"${CMAKE_BINARY_DIR}/dist/${HEXFIT_APP_ID}.desktop\" \"\${entry}\")
")
install(FILES ${CMAKE_BINARY_DIR}/dist/${HEXFIT_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# What Debian asks of every package: who holds the copyright, and what changed (compressed).
install(FILES ${CMAKE_SOURCE_DIR}/dist/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/dist/changelog.gz
  COMMAND gzip -9nc ${CMAKE_SOURCE_DIR}/dist/changelog > ${CMAKE_BINARY_DIR}/dist/changelog.gz
  DEPENDS ${CMAKE_SOURCE_DIR}/dist/changelog
  COMMENT "Compressing the changelog")
add_custom_target(hexfit_changelog ALL DEPENDS ${CMAKE_BINARY_DIR}/dist/changelog.gz)
install(FILES ${CMAKE_BINARY_DIR}/dist/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${CMAKE_BINARY_DIR}/dist/${HEXFIT_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The icon is the game's own logo, drawn by its art code at build time in every size.
hexfit_layer_sources(icongen icongen_srcs)
add_executable(icongen ${icongen_srcs})
target_link_libraries(icongen PRIVATE hexfit_art)
set(hexfit_icon_dir ${CMAKE_BINARY_DIR}/icons)
set(hexfit_icons "")
foreach(size IN LISTS HEXFIT_ICON_SIZES)
  list(APPEND hexfit_icons ${hexfit_icon_dir}/hexfit-${size}.png)
endforeach()
add_custom_command(OUTPUT ${hexfit_icons}
  COMMAND icongen ${hexfit_icon_dir} ${HEXFIT_ICON_SIZES}
  DEPENDS icongen
  COMMENT "Drawing the icon")
add_custom_target(hexfit_icons ALL DEPENDS ${hexfit_icons})
foreach(size IN LISTS HEXFIT_ICON_SIZES)
  install(FILES ${hexfit_icon_dir}/hexfit-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${HEXFIT_APP_ID}.png)
endforeach()

include(${CMAKE_CURRENT_LIST_DIR}/package.cmake)
