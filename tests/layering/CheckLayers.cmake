# Holds the source tree to its layers: a file of the product includes only its own folder and
# the folders its layer may use. Run as: cmake -DSOURCE_DIR=<tree> -P CheckLayers.cmake
#
# The layers, bottom to top, each with the layers it may include besides itself; everything
# else (an edge that points up, or sideways between the subsystems) fails. A sub-folder may be
# a layer of its own, below its parent: search/ may include search/pattern/, never the reverse.
# A file belongs to the deepest layer whose folder holds it, and an include reaches the deepest
# layer whose folder holds the file it names; other sub-folders (platform/win32/, tools/package/)
# belong to their parent's layer.
set(allowed_text            "")
set(allowed_platform        "text")
set(allowed_hostapi         "")
set(allowed_state           "text")
set(allowed_config          "text;platform;hostapi;state")
set(allowed_search/pattern  "text;platform;hostapi;state;config")
set(allowed_search          "text;platform;hostapi;state;config;search/pattern")
set(allowed_shortcut        "text;platform;hostapi;state;config")
set(allowed_identity        "text;platform;hostapi;state;config")
set(allowed_plugin          "text;platform;hostapi;state;config;search;search/pattern;shortcut;identity")
set(product                 "text;platform;hostapi;state;config;search;search/pattern;shortcut;identity;plugin")
# The tools: cli/ (command-line and terminal text) below the programs; check/ and host/ beside
# each other, neither including the other; import/ above cli/ and check/, which it takes only
# to check the folder it added to as quickseek-check does (the scan of an INI file's sections,
# which both read, is config/IniScan); the rest of tools/ (package/, bitmap/) over all of them.
set(allowed_tools/cli       "${product}")
set(allowed_tools/check     "${product};tools/cli")
set(allowed_tools/host      "${product};tools/cli")
set(allowed_tools/import    "${product};tools/cli;tools/check")
set(allowed_tools           "${product};tools/cli;tools/check;tools/host;tools/import")
set(layers text platform hostapi state config search/pattern search shortcut identity plugin
           tools/cli tools/check tools/host tools/import tools)

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "SOURCE_DIR is not set")
endif()

# The deepest layer whose folder holds `path` (from the tree's root), or "" for none.
function(layer_of path result)
  set(deepest "")
  set(deepest_length 0)
  foreach(layer IN LISTS layers)
    string(FIND "${path}" "${layer}/" at)
    string(LENGTH "${layer}" length)
    if(at EQUAL 0 AND length GREATER deepest_length)
      set(deepest "${layer}")
      set(deepest_length ${length})
    endif()
  endforeach()
  set(${result} "${deepest}" PARENT_SCOPE)
endfunction()

set(violations "")
set(file_count 0)
foreach(top IN LISTS layers)
  if(top MATCHES "/")
    continue()  # its files are found under its parent's folder
  endif()
  file(GLOB_RECURSE sources LIST_DIRECTORIES false RELATIVE "${SOURCE_DIR}"
       "${SOURCE_DIR}/${top}/*.h" "${SOURCE_DIR}/${top}/*.cpp" "${SOURCE_DIR}/${top}/*.rc")
  foreach(source IN LISTS sources)
    math(EXPR file_count "${file_count} + 1")
    layer_of("${source}" layer)
    file(STRINGS "${SOURCE_DIR}/${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]+\"[^\"/]+/")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]+\"([^\"]+)\".*$" "\\1" included "${line}")
      layer_of("${included}" target)
      if(target STREQUAL layer)
        continue()
      endif()
      list(FIND allowed_${layer} "${target}" permitted)
      if(target STREQUAL "")
        string(REGEX REPLACE "/.*$" "" folder "${included}")
        list(APPEND violations "${source}: includes \"${folder}/...\", a folder that is no layer")
      elseif(permitted EQUAL -1)
        list(APPEND violations "${source}: ${layer}/ may not include ${target}/ (${line})")
      endif()
    endforeach()
  endforeach()
endforeach()

if(file_count EQUAL 0)
  message(FATAL_ERROR "no product sources found under ${SOURCE_DIR}")
endif()
if(violations)
  list(JOIN violations "\n  " text)
  message(FATAL_ERROR "include edges against the layers:\n  ${text}")
endif()
message(STATUS "${file_count} files, every include points down")
