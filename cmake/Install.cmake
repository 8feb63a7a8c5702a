# Installed layout: the program folder (executable, its libraries and the shipped data
# beside them) under lib/tagforge, a command in bin, and the desktop entry, icons and
# metadata under share. A marker file tells the program that its folder is installed,
# so everything it writes goes to the user's data folder instead.
include(GNUInstallDirs)
set(TF_INSTALL_DIR ${CMAKE_INSTALL_LIBDIR}/tagforge)
set(TF_ID org.webtagforge.Tagforge)

install(TARGETS tagforge tf_ui tf_engine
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

# Debian package: cpack -G DEB (in the build folder).
set(CPACK_PACKAGE_NAME tagforge)
set(CPACK_PACKAGE_VENDOR "Web_Tagforge developers")
set(CPACK_PACKAGE_CONTACT "Web_Tagforge developers <tagforge@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "HTML editor for writing pages by hand")
set(CPACK_PACKAGE_DESCRIPTION
    "Web_Tagforge is a desktop editor for writing HTML source by hand: several documents in one window, every tag coloured by category, a Tag Manager tree, quick tags and tool dialogs that write exact HTML, and previews in an embedded or the system browser.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION editors)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${CMAKE_BINARY_DIR}/bin)
# Loaded at run time, so the library scan cannot see them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_STRIP_FILES ON)
include(CPack)
