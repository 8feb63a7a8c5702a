# Installed layout: the program folder (executable, its libraries and the shipped data
# beside them) under lib/<multiarch>/tagforge, a command in bin, and the desktop entry,
# icons, metadata, manual page, copyright file and changelog under share. A marker file tells the program that its folder is installed,
# so everything it writes goes to the user's data folder instead.
include(GNUInstallDirs)
set(TF_INSTALL_DIR ${CMAKE_INSTALL_LIBDIR}/tagforge)
set(TF_ID org.webtagforge.Tagforge)

install(TARGETS tagforge tf_ui tf_engine tf_web
        RUNTIME DESTINATION ${TF_INSTALL_DIR}
        LIBRARY DESTINATION ${TF_INSTALL_DIR} NAMELINK_SKIP)
install(DIRECTORY data/ DESTINATION ${TF_INSTALL_DIR})
file(WRITE ${CMAKE_BINARY_DIR}/tagforge.installed
     "This folder belongs to an installed copy: the program writes nothing here.\n")
install(FILES ${CMAKE_BINARY_DIR}/tagforge.installed DESTINATION ${TF_INSTALL_DIR})
install(CODE "
  set(bindir \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
  file(MAKE_DIRECTORY \"\${bindir}\")
  file(CREATE_LINK \"../${TF_INSTALL_DIR}/tagforge\" \"\${bindir}/tagforge\" SYMBOLIC)
")

install(FILES packaging/linux/${TF_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/linux/${TF_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 16 32 48 64 128 256)
  install(FILES packaging/linux/icons/tagforge-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME tagforge.png)
endforeach()
install(FILES packaging/linux/icons/tagforge.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The manual page and the changelog, compressed as Debian wants them (gzip -9n: no name
# or time stamp inside, so the same sources give the same bytes).
set(TF_GZIPPED)
foreach(doc packaging/linux/tagforge.1 packaging/debian/changelog)
  get_filename_component(name ${doc} NAME)
  set(out ${CMAKE_BINARY_DIR}/packaging/${name}.gz)
  add_custom_command(OUTPUT ${out}
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/packaging
                     COMMAND gzip -9n -c ${CMAKE_SOURCE_DIR}/${doc} > ${out}
                     DEPENDS ${CMAKE_SOURCE_DIR}/${doc} VERBATIM)
  list(APPEND TF_GZIPPED ${out})
endforeach()
add_custom_target(tf_packaging_docs ALL DEPENDS ${TF_GZIPPED})
install(FILES ${CMAKE_BINARY_DIR}/packaging/tagforge.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_BINARY_DIR}/packaging/changelog.gz packaging/debian/copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tagforge)

# Debian package: cpack -G DEB (in the build folder).
set(CPACK_PACKAGE_NAME tagforge)
set(CPACK_PACKAGE_VENDOR "Web_Tagforge developers")
set(CPACK_PACKAGE_CONTACT "Web_Tagforge developers <developers@webtagforge.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "HTML editor for writing pages by hand")
# Lines of at most 80 columns: the package tools show them as they are.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
       "Web_Tagforge is a desktop editor for writing HTML source by hand: several\n"
       "documents in one window, every tag coloured by category, a Tag Manager tree,\n"
       "quick tags and tool dialogs that write exact HTML, and previews in an\n"
       "embedded or the system browser.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION editors)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${CMAKE_BINARY_DIR}/bin)
# Loaded at run time, so the library scan cannot see them (the platform plugins; the
# SVG icon engine draws the toolbar pictures).
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libqt6svg6")
# The external browser preview and the online help open pages through xdg-open.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
set(CPACK_STRIP_FILES ON)
include(CPack)
