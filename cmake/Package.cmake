# The Debian package of an install of the tree into /usr: `cpack -G DEB` in the build folder makes
# it, `scripts/package` builds the tree with the distribution's flags first and checks the package.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME dunmalet)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Дунмалет")
set(CPACK_PACKAGE_CONTACT "Dunmalet <packages@dunmalet.ru>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "design of pile grillages under masonry walls")
# The summary is the synopsis; cpack indents the lines of the description under it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Dunmalet designs monolithic reinforced-concrete pile grillages under masonry
walls: it calculates each section of a grillage along and across it, reports
and prints the calculation, keeps the project in a .dml file and writes the
working drawing of the reinforcement as DXF and PDF. Its interface is in
Russian. The dunmalet-cli tool does the same from the command line.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries from what the programs link; the sheet font, the toolkit's Russian texts, its
# display plugins and the plugin that draws the window's SVG icon are loaded at run time.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, qt6-translations-l10n, qt6-qpa-plugins, libqt6svg6")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)

# The copyright and the changelog where Debian keeps them, the changelog compressed.
set(dunmalet_changelog ${CMAKE_CURRENT_BINARY_DIR}/packaging/changelog.gz)
add_custom_command(OUTPUT ${dunmalet_changelog}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/packaging
  COMMAND sh -c "\"$0\" -9 -n -c \"$1\" > \"$2\"" ${DUNMALET_GZIP} ${PROJECT_SOURCE_DIR}/packaging/debian/changelog
          ${dunmalet_changelog}
  DEPENDS ${PROJECT_SOURCE_DIR}/packaging/debian/changelog VERBATIM)
add_custom_target(dunmalet_changelog ALL DEPENDS ${dunmalet_changelog})
install(FILES ${PROJECT_SOURCE_DIR}/packaging/debian/copyright ${dunmalet_changelog}
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
