# The Debian package: `cpack -G DEB` in a build folder makes
# lumadex_VERSION_ARCH.deb from what `cmake --install` installs.
set(CPACK_PACKAGE_NAME lumadex)
set(CPACK_PACKAGE_VENDOR "The Lumadex developers")
set(CPACK_PACKAGE_CONTACT "The Lumadex developers <lumadex@lumadex.org>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "design and test the front panel of a disc player")
set(CPACK_PACKAGE_DESCRIPTION
"Lumadex is a tool for the firmware engineer of a disc player's front
panel: a vacuum fluorescent display driven by a 16311, 16312 or 16315
driver IC, or a segment LCD driven by an HT1621 or HT1622, with the panel
keys and the IR remote. It maps bits of the display controller's RAM to
icons, digit segments and the disc wheel, defines 8- and 14-segment
character patterns and text messages, lights them live on the player
board over RS232, assigns key codes to key names, keeps the design in a
project file (.vfd) and generates the C headers of the player's 8051
firmware.
.
lumadex-cli does the same for scripts, CI and production test stations:
headers, key files, design checks, panel pictures and show runs.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES TRUE)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries come from the binaries (dpkg-shlibdeps); the program also
# needs a Qt platform plugin to show a window at all.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "sdcc")
# Folders root-owned and 0755, files 0644, as dpkg expects.
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION TRUE)
include(CPack)
