# The release package: `cmake --build <build dir> --target package` (scripts/package) makes
# Quickseek-<version>-win32.zip (Quickseek-<version>-<system>.zip elsewhere) with the plug-in
# library, its toolbar bitmap, both sample configuration files, the configuration checker,
# the importer of browsers' search engines and the user guide with the configuration
# reference. Only the component "quickseek" goes in: the dependencies built in the tree
# bring install rules of their own.
set(QS_PACKAGE_COMPONENT quickseek)
get_target_property(library_built_apart Quickseek IMPORTED)
if(library_built_apart)
  # The win32 library, from its own build (plugin/CMakeLists.txt).
  install(IMPORTED_RUNTIME_ARTIFACTS Quickseek RUNTIME DESTINATION . COMPONENT ${QS_PACKAGE_COMPONENT})
else()
  install(TARGETS Quickseek RUNTIME DESTINATION . COMPONENT ${QS_PACKAGE_COMPONENT}
                            LIBRARY DESTINATION . COMPONENT ${QS_PACKAGE_COMPONENT})
endif()
install(TARGETS quickseek-check quickseek-import RUNTIME DESTINATION . COMPONENT ${QS_PACKAGE_COMPONENT})
install(FILES ${QS_BITMAP} DESTINATION . COMPONENT ${QS_PACKAGE_COMPONENT})

# The guide, README.txt: the user guide with the version, then the configuration reference
# made from the README's "Configuration" section at build time, so that the package carries
# the whole reference and there is one text of it. UTF-8 with a byte order mark and Windows
# line ends, for Notepad.
configure_file(${PROJECT_SOURCE_DIR}/tools/package/UserGuide.txt ${PROJECT_BINARY_DIR}/package/UserGuide.txt @ONLY)
set(QS_USER_GUIDE ${PROJECT_BINARY_DIR}/package/README.txt)
add_custom_command(OUTPUT ${QS_USER_GUIDE}
  COMMAND ${PERL_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tools/package/MakeUserGuide.pl
          ${PROJECT_BINARY_DIR}/package/UserGuide.txt ${PROJECT_SOURCE_DIR}/README.md ${QS_USER_GUIDE}
  DEPENDS ${PROJECT_SOURCE_DIR}/tools/package/MakeUserGuide.pl ${PROJECT_BINARY_DIR}/package/UserGuide.txt
          ${PROJECT_SOURCE_DIR}/README.md
  VERBATIM)
add_custom_target(user_guide ALL DEPENDS ${QS_USER_GUIDE})
# The sample files as they are: UTF-16 LE with its byte order mark and Windows line ends, which
# Windows reads alike on every code page.
foreach(sample Quickseek.ini Quickseek_MY.ini)
  configure_file(${PROJECT_SOURCE_DIR}/examples/${sample} ${PROJECT_BINARY_DIR}/package/${sample} COPYONLY)
endforeach()
install(FILES ${QS_USER_GUIDE} ${PROJECT_BINARY_DIR}/package/Quickseek.ini ${PROJECT_BINARY_DIR}/package/Quickseek_MY.ini
        DESTINATION . COMPONENT ${QS_PACKAGE_COMPONENT})

if(WIN32)
  set(QS_PACKAGE_SYSTEM win32)
else()
  set(QS_PACKAGE_SYSTEM ${CMAKE_SYSTEM_NAME})
endif()
set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME Quickseek)
set(CPACK_PACKAGE_VENDOR "The Quickseek developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_FILE_NAME Quickseek-${PROJECT_VERSION}-${QS_PACKAGE_SYSTEM})
set(CPACK_ARCHIVE_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL ${QS_PACKAGE_COMPONENT})
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
# The files at the top of the archive: unpacked into the plug-in folder, they are in place.
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
set(CPACK_OUTPUT_FILE_PREFIX ${PROJECT_BINARY_DIR})
include(CPack)
