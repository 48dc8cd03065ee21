# Shared by the test scripts that run a program: runs COMMAND (a list, with the emulator in
# front when EMULATOR is set) with the extra execute_process arguments given after it, and fails
# unless it exits with STATUS and its output (standard output and error together) matches the
# regular expression OUTPUT. Leaves the output in `out` and `err` for further checks.
macro(qs_run_and_expect program arguments)
  set(command ${program} ${arguments})
  if(EMULATOR)
    set(command ${EMULATOR} ${command})
  endif()
  execute_process(COMMAND ${command} ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
endmacro()

macro(qs_expect_status_and_output)
  if(NOT status STREQUAL STATUS)
    message(FATAL_ERROR "exit status ${status}, expected ${STATUS}\n${out}${err}")
  endif()
  if(NOT "${out}${err}" MATCHES "${OUTPUT}")
    message(FATAL_ERROR "output does not match ${OUTPUT}:\n${out}${err}")
  endif()
endmacro()
