# What `cmake --install` puts under the prefix, and the Debian package `cpack -G DEB` makes of
# it: the program, its man pages, its desktop entry, icon and AppStream metadata. The man pages,
# the entry and the metadata are written at build time by tools built on the program's own
# command line and catalogue, so that they say what the program says; the icon is drawn by the
# program's own painter and PNG writer.
include(GNUInstallDirs)
find_program(GZIP_EXECUTABLE gzip REQUIRED)
set(LINECODES_APP_ID ro.linecodes.linecodes CACHE STRING "The AppStream id, in reverse-DNS form")
set(LINECODES_MAINTAINER "linecodes developers <linecodes@example.org>"
    CACHE STRING "The Debian package's maintainer, as Name <address>")

# The day of the release: the last commit's, else the build's (SOURCE_DATE_EPOCH when set).
find_package(Git QUIET)
if(GIT_FOUND)
  execute_process(COMMAND ${GIT_EXECUTABLE} log -1 --format=%ct
                  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR} OUTPUT_VARIABLE release_epoch
                  OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  execute_process(COMMAND ${GIT_EXECUTABLE} log --max-parents=0 --format=%cd --date=format:%Y
                  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR} OUTPUT_VARIABLE first_year
                  OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
endif()
if(release_epoch)
  set(saved_epoch "$ENV{SOURCE_DATE_EPOCH}")
  set(ENV{SOURCE_DATE_EPOCH} ${release_epoch})
endif()
string(TIMESTAMP LINECODES_RELEASE_DAY "%Y-%m-%d" UTC)
string(TIMESTAMP LINECODES_RELEASE_TIME "%a, %d %b %Y %H:%M:%S +0000" UTC)
string(TIMESTAMP release_year "%Y" UTC)
if(release_epoch)
  set(ENV{SOURCE_DATE_EPOCH} "${saved_epoch}")
endif()

foreach(tool man_page desktop_entry metainfo)
  add_executable(${tool} tools/${tool}.cpp src/options.cpp)
  target_include_directories(${tool} PRIVATE src tools)
  target_link_libraries(${tool} PRIVATE views flow display saving texts)
endforeach()

set(made ${CMAKE_BINARY_DIR}/installed)
set(pages)
foreach(lang en ro)
  set(dir ${made}/man/${lang})
  add_custom_command(
    OUTPUT ${dir}/linecodes.1.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
    COMMAND man_page ${lang} ${dir}/linecodes.1
    COMMAND ${GZIP_EXECUTABLE} -9nf ${dir}/linecodes.1
    DEPENDS man_page
    COMMENT "Writing the man page (${lang}) from --help")
  list(APPEND pages ${dir}/linecodes.1.gz)
endforeach()
add_custom_command(
  OUTPUT ${made}/linecodes.desktop
  COMMAND desktop_entry ${made}/linecodes.desktop
  DEPENDS desktop_entry
  COMMENT "Writing the desktop entry")
add_custom_command(
  OUTPUT ${made}/${LINECODES_APP_ID}.metainfo.xml
  COMMAND metainfo ${LINECODES_APP_ID} ${PROJECT_VERSION} ${LINECODES_RELEASE_DAY}
          ${made}/${LINECODES_APP_ID}.metainfo.xml
  DEPENDS metainfo
  COMMENT "Writing the AppStream metadata")
# The copyright's years: from the first commit's to the release's.
string(REGEX MATCH "[0-9]+$" first_year "${first_year}")
if(first_year AND NOT first_year STREQUAL release_year)
  set(LINECODES_YEARS ${first_year}-${release_year})
else()
  set(LINECODES_YEARS ${release_year})
endif()
configure_file(packaging/copyright.in ${made}/copyright @ONLY)
# Debian's changelog of the package, gzipped as its policy asks.
configure_file(packaging/changelog.in ${made}/changelog.Debian @ONLY)
add_custom_command(
  OUTPUT ${made}/changelog.Debian.gz
  COMMAND ${GZIP_EXECUTABLE} -9nkf ${made}/changelog.Debian
  DEPENDS ${made}/changelog.Debian
  COMMENT "Compressing the package's changelog")
set(installed ${pages} ${made}/linecodes.desktop ${made}/${LINECODES_APP_ID}.metainfo.xml
    ${made}/changelog.Debian.gz)

# The icon needs the PNG writer: a build without libpng installs none.
if(LINECODES_PNG)
  add_executable(icon tools/icon.cpp)
  target_link_libraries(icon PRIVATE codes picture export)
  add_custom_command(
    OUTPUT ${made}/linecodes.png
    COMMAND icon 256 ${made}/linecodes.png
    DEPENDS icon
    COMMENT "Drawing the icon")
  list(APPEND installed ${made}/linecodes.png)
  install(FILES ${made}/linecodes.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)
endif()
add_custom_target(installed_files ALL DEPENDS ${installed})

# Directories made by the install as Debian's own are, whatever the umask.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
    GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
install(TARGETS linecodes RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${made}/man/en/linecodes.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${made}/man/ro/linecodes.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/ro/man1)
install(FILES ${made}/linecodes.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${made}/${LINECODES_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${made}/copyright ${made}/changelog.Debian.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/linecodes)
# The package is built for lab machines, not uploaded to Debian: no bug of its archive to close.
install(FILES packaging/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME linecodes)

# The Debian package. dpkg-shlibdeps finds the C library (and the C++ runtime, when it is not
# linked in) from the binary. libpng (a PNG saved), SDL (the window and the tone) and chafa (the
# picture in a terminal) are loaded at run time, where it cannot see them: written here by their
# Debian 12 names. The desktop entry opens the window, so SDL is a dependency; the terminal view
# is one way more to show the screen, so chafa is recommended (apt installs it unless told not
# to).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME linecodes)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${LINECODES_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "line codes of magnetic recording, drawn for teaching")
# The summary is the description's first line; this, its long part.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "linecodes asks for a bit sequence and draws it under eight line codes of
magnetic recording (NRZI, FM, MFM, M2FM, PE, TB, DUO and BIP) on a 640x480
16-colour screen, in a window, in the terminal or into PNG and SVG files.
It also steps through a sequence bit by bit, lets it be edited on the
screen, asks exercises, shows the codes' spectra, the group codes GCR,
RLL(2,7) and RLL(1,7), and how the read head gives the bits back.
It speaks Romanian and English.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libsdl2-2.0-0")
if(LINECODES_PNG)
  string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", libpng16-16")
endif()
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libchafa0")
include(CPack)
