# `cpack -G DEB` in the build folder makes a Debian package of whatever the
# install rules install (the program, the command-line tool and the simulator
# when they are built, the template, the desktop entry, the icons and the
# manual pages).
set(CPACK_PACKAGE_NAME qm530)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "QM530")
set(CPACK_PACKAGE_CONTACT "QM530 maintainers <qm530@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Schedule editor for the QM-530 program timer")
set(CPACK_PACKAGE_DESCRIPTION
    "Edits the weekly schedule of the QM-530 program timer, keeps it in schedule files, \
prints a weekday and sends it to the timer, reads it back and sets the timer's clock over \
a serial line.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
# The libraries the programs link come from dpkg-shlibdeps. It cannot see what
# is loaded at run time: the ODBC driver manager's SQLite3 driver (through
# odbcinst.ini), and the list font with Arial's metrics.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "unixodbc, libsqliteodbc, fonts-liberation2")
# Debian's policy wants the licence at /usr/share/doc/<package>/copyright.
include(GNUInstallDirs)
install(FILES ${PROJECT_SOURCE_DIR}/cmake/debian/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/qm530)
# The manual pages, compressed as Debian's policy wants them.
find_program(QM530_GZIP gzip REQUIRED)
foreach(page qm530.1 qm530ctl.1)
  set(compressed ${PROJECT_BINARY_DIR}/man/${page}.gz)
  add_custom_command(OUTPUT ${compressed}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/man
    COMMAND ${QM530_GZIP} -9 -n -c ${PROJECT_SOURCE_DIR}/docs/man/${page} > ${compressed}
    DEPENDS ${PROJECT_SOURCE_DIR}/docs/man/${page}
    COMMENT "Compressing the manual page ${page}")
  list(APPEND QM530_MAN_PAGES ${compressed})
endforeach()
add_custom_target(man_pages ALL DEPENDS ${QM530_MAN_PAGES})
install(FILES ${QM530_MAN_PAGES} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
include(CPack)
