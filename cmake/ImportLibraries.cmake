# The libraries quickseek-import reads browsers' files with: SQLite (Chromium's Web Data),
# LZ4 (Firefox's search.json.mozlz4), pugixml (OpenSearch descriptions), nlohmann-json
# (Firefox's search settings and configuration) and zlib's minizip (Firefox's omni.ja). The importer alone links them, never the plug-in library.
#   native: Debian's -dev packages.
#   win32:  built here from Debian's source packages of the same versions, which scripts/setup
#           fetches into .deps/src (SQLite as its generated single-file source); nlohmann-json
#           is headers only, taken from Debian's package.
add_library(qs_import_libraries INTERFACE)
if(WIN32)
  foreach(source sqlite3/sqlite3.c lz4/lib/lz4.c pugixml/src/pugixml.cpp zlib/inflate.c zlib/contrib/minizip/unzip.c)
    if(NOT EXISTS ${QS_DEPS_DIR}/src/${source})
      message(FATAL_ERROR "${QS_DEPS_DIR}/src/${source} is missing: run scripts/setup")
    endif()
  endforeach()
  # Read-only use of one database at a time, on one thread: no threads, no extensions.
  add_library(qs_sqlite3 STATIC ${QS_DEPS_DIR}/src/sqlite3/sqlite3.c)
  target_include_directories(qs_sqlite3 SYSTEM PUBLIC ${QS_DEPS_DIR}/src/sqlite3)
  target_compile_definitions(qs_sqlite3 PRIVATE SQLITE_THREADSAFE=0 SQLITE_OMIT_LOAD_EXTENSION
                             SQLITE_DQS=0 SQLITE_DEFAULT_MEMSTATUS=0)
  target_compile_options(qs_sqlite3 PRIVATE -w)
  add_library(qs_lz4 STATIC ${QS_DEPS_DIR}/src/lz4/lib/lz4.c)
  target_include_directories(qs_lz4 SYSTEM PUBLIC ${QS_DEPS_DIR}/src/lz4/lib)
  target_compile_options(qs_lz4 PRIVATE -w)
  add_library(qs_pugixml STATIC ${QS_DEPS_DIR}/src/pugixml/src/pugixml.cpp)
  target_include_directories(qs_pugixml SYSTEM PUBLIC ${QS_DEPS_DIR}/src/pugixml/src)
  target_compile_options(qs_pugixml PRIVATE -w)
  # zlib's inflation and minizip's reader of zip archives; the archive is read from memory,
  # so none of minizip's file functions for Windows is needed.
  set(zlib_dir ${QS_DEPS_DIR}/src/zlib)
  add_library(qs_zlib STATIC
    ${zlib_dir}/adler32.c ${zlib_dir}/crc32.c ${zlib_dir}/inffast.c ${zlib_dir}/inflate.c ${zlib_dir}/inftrees.c
    ${zlib_dir}/zutil.c ${zlib_dir}/contrib/minizip/unzip.c ${zlib_dir}/contrib/minizip/ioapi.c)
  target_include_directories(qs_zlib SYSTEM PUBLIC ${zlib_dir} ${zlib_dir}/contrib/minizip)
  target_compile_definitions(qs_zlib PRIVATE NOCRYPT NOUNCRYPT)
  target_compile_options(qs_zlib PRIVATE -w)
  # Only nlohmann's own folder, not the rest of the system's headers.
  set(nlohmann_include ${CMAKE_BINARY_DIR}/nlohmann-include)
  if(NOT EXISTS /usr/include/nlohmann/json.hpp)
    message(FATAL_ERROR "/usr/include/nlohmann/json.hpp is missing: run scripts/setup")
  endif()
  file(MAKE_DIRECTORY ${nlohmann_include})
  file(CREATE_LINK /usr/include/nlohmann ${nlohmann_include}/nlohmann SYMBOLIC)
  target_include_directories(qs_import_libraries SYSTEM INTERFACE ${nlohmann_include})
  target_link_libraries(qs_import_libraries INTERFACE qs_sqlite3 qs_lz4 qs_pugixml qs_zlib)
else()
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(SQLITE3 REQUIRED IMPORTED_TARGET sqlite3)
  pkg_check_modules(LZ4 REQUIRED IMPORTED_TARGET liblz4)
  pkg_check_modules(MINIZIP REQUIRED IMPORTED_TARGET minizip)
  find_package(pugixml REQUIRED)
  find_package(nlohmann_json 3 REQUIRED)
  target_link_libraries(qs_import_libraries INTERFACE PkgConfig::SQLITE3 PkgConfig::LZ4 PkgConfig::MINIZIP pugixml::pugixml
                        nlohmann_json::nlohmann_json)
endif()
