# Runs PROGRAM (under EMULATOR, if any) with ARGUMENTS ("|" between them; "%WORK%" stands for
# an empty folder made for the run) and ANSWER on its standard input, as a person answers its
# question. Fails unless it exits with STATUS, its output matches OUTPUT, and the folder's
# Quickseek_MY.ini then begins with the bytes of the hexadecimal FILE_START ("" when the file
# must not be there).
include("${CMAKE_CURRENT_LIST_DIR}/../support/RunAndExpect.cmake")

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
string(REPLACE "|" ";" arguments "${ARGUMENTS}")
string(REPLACE "%WORK%" "${WORK_ARGUMENT}" arguments "${arguments}")
file(WRITE "${WORK}/answer.txt" "${ANSWER}\n")
qs_run_and_expect("${PROGRAM}" "${arguments}" INPUT_FILE "${WORK}/answer.txt")
qs_expect_status_and_output()
set(written "${WORK}/Quickseek_MY.ini")
if(FILE_START STREQUAL "")
  if(EXISTS "${written}")
    message(FATAL_ERROR "${written} was written, though the answer was no")
  endif()
else()
  if(NOT EXISTS "${written}")
    message(FATAL_ERROR "${written} was not written\n${out}${err}")
  endif()
  string(LENGTH "${FILE_START}" hex_length)
  math(EXPR length "${hex_length} / 2")
  file(READ "${written}" start LIMIT ${length} HEX)
  if(NOT start STREQUAL FILE_START)
    message(FATAL_ERROR "${written} begins with ${start}, not ${FILE_START}")
  endif()
endif()
file(REMOVE_RECURSE "${WORK}")
