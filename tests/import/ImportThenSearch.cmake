# The importer as a user runs it, then the test host on what it wrote: imports SOURCES ("|"
# between them) into a fresh folder WORK, clicks the first CLICKS menu items with the
# selection "café au lait" in a dry run, and fails unless every address of EXPECTED ("|"
# between them) is among those the clicks would open. Then imports again: the second run must
# add nothing and leave the file byte for byte as it was.
# Run as: cmake -DIMPORTER=... -DHOST=... [-DEMULATOR=...] -DSOURCES=... -DWORK=... -DCLICKS=N
#               -DEXPECTED=... -P ImportThenSearch.cmake
string(REPLACE "|" ";" sources "${SOURCES}")
string(REPLACE "|" ";" expected "${EXPECTED}")
if(WIN32_PATHS)
  set(work_arg "Z:${WORK}")
else()
  set(work_arg "${WORK}")
endif()
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

execute_process(COMMAND ${EMULATOR} ${IMPORTER} --into ${work_arg} ${sources}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(status GREATER 1)
  message(FATAL_ERROR "the first import ended with ${status}:\n${out}${err}")
endif()
if(NOT out MATCHES "Added [0-9]+ entries to .*Checked as quickseek-check checks it")
  message(FATAL_ERROR "the first import added nothing or did not check the folder:\n${out}${err}")
endif()
file(READ "${WORK}/Quickseek_MY.ini" first HEX)

set(clicks "")
math(EXPR last "${CLICKS} - 1")
foreach(i RANGE ${last})
  list(APPEND clicks click ${i})
endforeach()
execute_process(COMMAND ${EMULATOR} ${HOST} --config ${work_arg} --select "caf\\xE9 au lait" --dry-run init ${clicks}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the test host ended with ${status}:\n${out}${err}")
endif()
foreach(address IN LISTS expected)
  string(FIND "${out}" "would open ${address}\n" at)
  if(at EQUAL -1)
    string(FIND "${out}" "would open ${address}\r\n" at)
  endif()
  if(at EQUAL -1)
    message(FATAL_ERROR "no click opens ${address}:\n${out}")
  endif()
endforeach()

execute_process(COMMAND ${EMULATOR} ${IMPORTER} --into ${work_arg} ${sources}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(status GREATER 1 OR NOT out MATCHES "0 imported, [0-9]+ left out, [1-9][0-9]* already there.*Nothing to add")
  message(FATAL_ERROR "the second import (status ${status}) did not find everything there:\n${out}${err}")
endif()
file(READ "${WORK}/Quickseek_MY.ini" second HEX)
if(NOT first STREQUAL second)
  message(FATAL_ERROR "the second import changed Quickseek_MY.ini")
endif()
file(REMOVE_RECURSE "${WORK}")
