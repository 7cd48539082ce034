# Install rules and the Debian package of the suite (CPack).
#
# Included at the end of the root CMakeLists.txt, once every component has made its targets.
# Each program is installed when its target exists; the shared libraries installed are those
# the installed programs need (their link closure), in the suite's own library folder. QML
# files, the default theme and the translations are compiled into the libraries as
# resources, so they need no rule here. Nothing for development (headers, CMake files,
# static archives) is installed. See docs/packaging.md.

include(GNUInstallDirs)

set(SENTREL_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)

# Identity of the installation, written into the INFOSW file that the updater reads.
set(SENTREL_SOFTWARE_FRIENDLY_NAME "Sentrel" CACHE STRING
    "Software name as used on the update repository (INFOSW SOFTWARE_FRIENDLY_NAME)")
set(SENTREL_BRAND "Kelvora" CACHE STRING "Brand of the installation: Kelvora or Ostrana")
set_property(CACHE SENTREL_BRAND PROPERTY STRINGS Kelvora Ostrana)
set(SENTREL_PRODUCT_STAGE "0" CACHE STRING
    "Product stage: 0 release, 1 release candidate, 2 beta, 3 alpha, 4 development")
set(SENTREL_SPLASH_MESSAGE "Home automation at your fingertips" CACHE STRING
    "Splash message of the installation (INFOSW SPLASH_MESSAGE)")

if(SENTREL_BRAND STREQUAL "Kelvora")
    set(SENTREL_BRAND_CODE "KV")
elseif(SENTREL_BRAND STREQUAL "Ostrana")
    set(SENTREL_BRAND_CODE "OZ")
else()
    message(FATAL_ERROR "SENTREL_BRAND is Kelvora or Ostrana, not '${SENTREL_BRAND}'")
endif()
if(NOT SENTREL_PRODUCT_STAGE MATCHES "^[0-4]$")
    message(FATAL_ERROR "SENTREL_PRODUCT_STAGE is a number from 0 to 4, not '${SENTREL_PRODUCT_STAGE}'")
endif()
foreach(text IN ITEMS SENTREL_SOFTWARE_FRIENDLY_NAME SENTREL_SPLASH_MESSAGE)
    if("${${text}}" STREQUAL "" OR "${${text}}" MATCHES "[<>&]")
        message(FATAL_ERROR "${text} must be a non-empty text without <, > or &")
    endif()
endforeach()

set(SENTREL_PACKAGE_NAME "sentrel")
set(SENTREL_PACKAGE_MAINTAINER "Kelvora support <support@kelvora.example>")
# Dates of this release (change log, AppStream); SOURCE_DATE_EPOCH fixes them when set.
string(TIMESTAMP SENTREL_CHANGELOG_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)
string(TIMESTAMP SENTREL_RELEASE_DATE "%Y-%m-%d" UTC)
set(SENTREL_PACKAGING_BUILD_DIR ${CMAKE_BINARY_DIR}/packaging)

# Folders. The package installs below /usr; the private libraries live in the suite's own
# folder of the multiarch library folder, found by the programs through a relative RPATH.
if(CMAKE_LIBRARY_ARCHITECTURE)
    set(SENTREL_INSTALL_LIBDIR "lib/${CMAKE_LIBRARY_ARCHITECTURE}/sentrel")
else()
    set(SENTREL_INSTALL_LIBDIR "lib/sentrel")
endif()
set(SENTREL_INSTALL_BINDIR "${CMAKE_INSTALL_BINDIR}")
set(SENTREL_INSTALL_DATADIR "${CMAKE_INSTALL_DATADIR}/Kelvora/Sentrel")
# The active configuration's folder: the first XDG configuration folder, as the programs
# look for it (PathProvider::configPath()).
set(SENTREL_ACTIVE_CONFIGURATION_DIR "/etc/xdg/Kelvora/Sentrel")
file(RELATIVE_PATH SENTREL_BIN_TO_LIB "/${SENTREL_INSTALL_BINDIR}" "/${SENTREL_INSTALL_LIBDIR}")

# The installed data, also laid out in the build folder beside bin/, where a program run
# from the build folder finds it (PathProvider::installedDataPath()).
set(SENTREL_BUILD_DATADIR ${CMAKE_BINARY_DIR}/share/Kelvora/Sentrel)
configure_file(${SENTREL_PACKAGING_DIR}/INFOSW.xml.in ${SENTREL_BUILD_DATADIR}/INFOSW.xml @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/examples/demo-house.sxprj ${SENTREL_BUILD_DATADIR}/demo/Demo.sxprj
    COPYONLY)

# Programs, and the shared libraries of our own that they link, directly or not.
set(SENTREL_INSTALLED_PROGRAMS)
foreach(program IN ITEMS Sentrel SentrelAdmin SentrelUpdater)
    if(TARGET ${program})
        list(APPEND SENTREL_INSTALLED_PROGRAMS ${program})
    endif()
endforeach()

function(sentrel_collect_libraries target out)
    set(seen ${${out}})
    set(pending ${target})
    while(pending)
        list(POP_FRONT pending current)
        foreach(property IN ITEMS LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
            get_target_property(links ${current} ${property})
            if(NOT links)
                continue()
            endif()
            foreach(link IN LISTS links)
                string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
                if(NOT TARGET ${link})
                    continue()
                endif()
                get_target_property(aliased ${link} ALIASED_TARGET)
                if(aliased)
                    set(link ${aliased})
                endif()
                if(link IN_LIST seen)
                    continue()
                endif()
                get_target_property(imported ${link} IMPORTED)
                if(imported)
                    continue()
                endif()
                list(APPEND seen ${link})
                list(APPEND pending ${link})
            endforeach()
        endforeach()
    endwhile()
    set(${out} ${seen} PARENT_SCOPE)
endfunction()

set(sentrel_linked)
foreach(program IN LISTS SENTREL_INSTALLED_PROGRAMS)
    sentrel_collect_libraries(${program} sentrel_linked)
endforeach()
set(SENTREL_INSTALLED_LIBRARIES)
foreach(library IN LISTS sentrel_linked)
    get_target_property(type ${library} TYPE)
    # Static and object libraries are linked into the programs; their own links were
    # followed above.
    if(type STREQUAL "SHARED_LIBRARY")
        list(APPEND SENTREL_INSTALLED_LIBRARIES ${library})
    endif()
endforeach()
list(SORT SENTREL_INSTALLED_LIBRARIES)

# A file compressed as Debian wants it (gzip -9, no name or time stamp).
function(sentrel_gzip input output)
    execute_process(COMMAND gzip -9nc ${input} OUTPUT_FILE ${output} RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "gzip could not compress ${input}")
    endif()
endfunction()

foreach(program IN LISTS SENTREL_INSTALLED_PROGRAMS)
    set_target_properties(${program} PROPERTIES INSTALL_RPATH "$ORIGIN/${SENTREL_BIN_TO_LIB}")
    install(TARGETS ${program} RUNTIME DESTINATION ${SENTREL_INSTALL_BINDIR})
    configure_file(${SENTREL_PACKAGING_DIR}/man/${program}.1 ${SENTREL_PACKAGING_BUILD_DIR}/${program}.1 @ONLY)
    sentrel_gzip(${SENTREL_PACKAGING_BUILD_DIR}/${program}.1 ${SENTREL_PACKAGING_BUILD_DIR}/${program}.1.gz)
    install(FILES ${SENTREL_PACKAGING_BUILD_DIR}/${program}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()
foreach(library IN LISTS SENTREL_INSTALLED_LIBRARIES)
    set_target_properties(${library} PROPERTIES INSTALL_RPATH "$ORIGIN")
    # Only the run-time file: no import library, no headers, no namelink for development.
    install(TARGETS ${library} LIBRARY DESTINATION ${SENTREL_INSTALL_LIBDIR} NAMELINK_SKIP)
endforeach()

# Installed data.
install(FILES ${SENTREL_BUILD_DATADIR}/INFOSW.xml DESTINATION ${SENTREL_INSTALL_DATADIR})
install(FILES ${SENTREL_BUILD_DATADIR}/demo/Demo.sxprj DESTINATION ${SENTREL_INSTALL_DATADIR}/demo)
install(DIRECTORY DESTINATION ${SENTREL_ACTIVE_CONFIGURATION_DIR})
install(FILES ${SENTREL_PACKAGING_DIR}/mime/sentrel.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)

# Desktop integration of each program that is built: menu entry, icons, AppStream metainfo.
set(SENTREL_ICON_SIZES 16 22 24 32 48 64 128 256)
set(SENTREL_DESKTOP_PROGRAMS)
foreach(program IN ITEMS Sentrel SentrelAdmin)
    # Made for both programs, so that the package tests check both files in any case.
    configure_file(${SENTREL_PACKAGING_DIR}/metainfo/example.kelvora.${program}.metainfo.xml.in
        ${SENTREL_PACKAGING_BUILD_DIR}/example.kelvora.${program}.metainfo.xml @ONLY)
    if(NOT TARGET ${program})
        continue()
    endif()
    list(APPEND SENTREL_DESKTOP_PROGRAMS ${program})
    install(FILES ${SENTREL_PACKAGING_DIR}/applications/example.kelvora.${program}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES ${SENTREL_PACKAGING_BUILD_DIR}/example.kelvora.${program}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
    install(FILES ${SENTREL_PACKAGING_DIR}/icons/hicolor/scalable/apps/${program}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
    foreach(size IN LISTS SENTREL_ICON_SIZES)
        install(FILES ${SENTREL_PACKAGING_DIR}/icons/hicolor/${size}x${size}/apps/${program}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
    endforeach()
endforeach()

# The activation copies the project into the active configuration's folder through pkexec.
if(TARGET SentrelAdmin)
    install(FILES ${SENTREL_PACKAGING_DIR}/polkit/example.kelvora.sentrel.activation.policy
        DESTINATION ${CMAKE_INSTALL_DATADIR}/polkit-1/actions)
endif()

# Debian documentation files: the copyright and the change log (native package).
configure_file(${SENTREL_PACKAGING_DIR}/debian/changelog.in ${SENTREL_PACKAGING_BUILD_DIR}/changelog @ONLY)
sentrel_gzip(${SENTREL_PACKAGING_BUILD_DIR}/changelog ${SENTREL_PACKAGING_BUILD_DIR}/changelog.gz)
install(FILES ${SENTREL_PACKAGING_DIR}/debian/copyright ${SENTREL_PACKAGING_BUILD_DIR}/changelog.gz
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${SENTREL_PACKAGE_NAME})

# What the package tests expect of the installed layout.
string(REPLACE ";" "," sentrel_programs_text "${SENTREL_INSTALLED_PROGRAMS}")
string(REPLACE ";" "," sentrel_desktop_text "${SENTREL_DESKTOP_PROGRAMS}")
set(sentrel_library_files)
foreach(library IN LISTS SENTREL_INSTALLED_LIBRARIES)
    list(APPEND sentrel_library_files "$<TARGET_FILE_NAME:${library}>")
endforeach()
string(REPLACE ";" "," sentrel_libraries_text "${sentrel_library_files}")
string(REPLACE ";" "," sentrel_sizes_text "${SENTREL_ICON_SIZES}")
file(GENERATE OUTPUT ${SENTREL_PACKAGING_BUILD_DIR}/layout.ini CONTENT
"[layout]
package=${SENTREL_PACKAGE_NAME}
version=${PROJECT_VERSION}
friendly_name=${SENTREL_SOFTWARE_FRIENDLY_NAME}
brand=${SENTREL_BRAND}
brand_code=${SENTREL_BRAND_CODE}
stage=${SENTREL_PRODUCT_STAGE}
bindir=${SENTREL_INSTALL_BINDIR}
libdir=${SENTREL_INSTALL_LIBDIR}
datadir=${SENTREL_INSTALL_DATADIR}
active_configuration_dir=${SENTREL_ACTIVE_CONFIGURATION_DIR}
programs=${sentrel_programs_text}
desktop_programs=${sentrel_desktop_text}
libraries=${sentrel_libraries_text}
icon_sizes=${sentrel_sizes_text}
")

# The Debian package.
set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME ${SENTREL_PACKAGE_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Kelvora")
set(CPACK_PACKAGE_CONTACT "${SENTREL_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "home-automation supervision and control suite")
set(CPACK_PACKAGE_DESCRIPTION
"Sentrel supervises and controls the devices of a home installation (lights,
shutters, scenarios, sensors, thermostats and air conditioners, sound
diffusion, energy meters and load management) through network gateways.
.
The suite holds the device-control gadget Sentrel, the project configurator
SentrelAdmin and the update program SentrelUpdater, which finds and downloads
newer installation kits.")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME "DEB-DEFAULT")
set(CPACK_DEBIAN_COMPRESSION_TYPE "xz")
set(CPACK_DEBIAN_PACKAGE_SECTION "misc")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.kelvora.example/")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS "${CMAKE_BINARY_DIR}/lib")
# Run-time needs that the binaries' links do not show.
set(sentrel_depends)
set(sentrel_recommends)
# Qt's own catalogs: Qt's dialogs (file choosers, standard buttons) in the chosen language.
list(APPEND sentrel_depends qt6-translations-l10n)
if(TARGET Sentrel)
    list(APPEND sentrel_depends qml6-module-qtquick qml6-module-qtqml-models qml6-module-qtqml-workerscript)
endif()
if(TARGET SentrelAdmin)
    list(APPEND sentrel_recommends pkexec)
endif()
if(TARGET SentrelUpdater)
    # HTTP and HTTPS of the update check (the link names libcurl4 already); HTTPS peers are
    # verified against the system's certificates.
    list(APPEND sentrel_depends ca-certificates)
endif()
string(REPLACE ";" ", " CPACK_DEBIAN_PACKAGE_DEPENDS "${sentrel_depends}")
string(REPLACE ";" ", " CPACK_DEBIAN_PACKAGE_RECOMMENDS "${sentrel_recommends}")
include(CPack)
