# `cpack -G DEB` in the build folder packs the installed tree (cmake/install.cmake) under /usr as
# a Debian package. dpkg-shlibdeps reads the program's libraries and names the packages that hold
# them; what it cannot see is added by hand: the fonts the texts are drawn with (the display
# face Quicksand, the body face Lato, and DejaVu should they be missing) and, for opening
# links, xdg-open.
set(CPACK_PACKAGE_NAME hexfit)
set(CPACK_PACKAGE_VERSION ${HEXFIT_VERSION})
set(CPACK_PACKAGE_VENDOR "Velmar")
set(CPACK_PACKAGE_CONTACT "Hexfit developers <hexfit@velmar.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Hexagonal-cell puzzle game")
# Lines of at most 80 characters, as Debian's tools show them.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
       "Drag coloured pieces of hexagonal cells onto a board until it is full.\n"
       "1,920 levels in 25 chapters, a rotate variant, daily puzzles, achievements\n"
       "and a login ladder.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Debian's own modes whatever the packer's umask: folders 0755, control files 0644 or 0755.
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION TRUE)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# libcurl and SDL_mixer are opened when first used (a run without HTTP or sound never loads
# them), so dpkg-shlibdeps cannot see them: they are named here.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-dejavu-core, fonts-quicksand, fonts-lato, libcurl4, libsdl2-mixer-2.0-0")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")

include(CPack)
