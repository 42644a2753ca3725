# The Windows build: every executable lands in bin/ beside the files it loads at start (the fonts,
# Qt's Russian translation, the help page), so that the program, the command-line tool and the tests
# run from the build tree as from the installed folder, whose layout is the same and flat.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
# Plain variables: Qt's package has set GNUInstallDirs' cached ones already.
set(CMAKE_INSTALL_BINDIR .)
set(CMAKE_INSTALL_LIBEXECDIR .)
enable_language(RC)

# Liberation Sans measures like Arial and is what the program draws with; Windows lacks it.
set(DUNMALET_FONTS_DIR /usr/share/fonts/truetype/liberation CACHE PATH "Liberation fonts to ship")
set(DUNMALET_QT_TRANSLATIONS_DIR /usr/share/qt6/translations CACHE PATH "Qt's own translations")
file(GLOB dunmalet_shipped_fonts ${DUNMALET_FONTS_DIR}/LiberationSans-*.ttf)
if(NOT dunmalet_shipped_fonts)
  message(FATAL_ERROR "No Liberation Sans in ${DUNMALET_FONTS_DIR} (Debian fonts-liberation)")
endif()
set(dunmalet_qt_translation ${DUNMALET_QT_TRANSLATIONS_DIR}/qtbase_ru.qm)
if(NOT EXISTS ${dunmalet_qt_translation})
  message(FATAL_ERROR "No ${dunmalet_qt_translation} (Debian qt6-translations-l10n)")
endif()
set(dunmalet_fonts_license /usr/share/doc/fonts-liberation/copyright)
file(COPY ${dunmalet_shipped_fonts} DESTINATION ${CMAKE_BINARY_DIR}/bin/fonts)
if(EXISTS ${dunmalet_fonts_license})
  file(COPY_FILE ${dunmalet_fonts_license} ${CMAKE_BINARY_DIR}/bin/fonts/LICENSE.txt)
endif()
file(COPY ${dunmalet_qt_translation} DESTINATION ${CMAKE_BINARY_DIR}/bin/translations)

install(FILES ${dunmalet_shipped_fonts} DESTINATION fonts)
if(EXISTS ${dunmalet_fonts_license})
  install(FILES ${dunmalet_fonts_license} DESTINATION fonts RENAME LICENSE.txt)
endif()
install(FILES ${dunmalet_qt_translation} DESTINATION translations)

# The icon of the program and of its project files, from the committed bitmaps.
configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/dunmalet.rc.in
               ${CMAKE_BINARY_DIR}/generated/dunmalet.rc @ONLY)
set(dunmalet_windows_resource ${CMAKE_BINARY_DIR}/generated/dunmalet.rc)
