# Runs PROGRAM (under EMULATOR, if any) with ARGUMENTS ("|" between them) and fails unless it
# exits with STATUS and its output (standard output and error together) matches the regular
# expression OUTPUT. With JSON set, standard output must also be a JSON object whose exit_code
# is STATUS. With STAGED set, a folder of that name is made in WORK_DIR first, with the files
# of STAGED_FROM and, when given, the file LIBRARY: "%STAGED%" in ARGUMENTS stands for its
# path. It is removed again at the end.
include("${CMAKE_CURRENT_LIST_DIR}/../support/RunAndExpect.cmake")

string(REPLACE "|" ";" arguments "${ARGUMENTS}")
if(STAGED)
  set(staged "${WORK_DIR}/${STAGED}")
  file(REMOVE_RECURSE "${WORK_DIR}")
  file(MAKE_DIRECTORY "${staged}")
  file(GLOB staged_files LIST_DIRECTORIES false "${STAGED_FROM}/*")
  if(LIBRARY)
    list(APPEND staged_files "${LIBRARY}")
  endif()
  if(staged_files)
    file(COPY ${staged_files} DESTINATION "${staged}")
  endif()
  string(REPLACE "%STAGED%" "${staged}" arguments "${arguments}")
endif()
qs_run_and_expect("${PROGRAM}" "${arguments}")
if(STAGED)
  file(REMOVE_RECURSE "${WORK_DIR}")
endif()
qs_expect_status_and_output()
if(JSON)
  string(JSON code ERROR_VARIABLE problem GET "${out}" exit_code)
  if(problem)
    message(FATAL_ERROR "not JSON: ${problem}\n${out}")
  endif()
  if(NOT code EQUAL STATUS)
    message(FATAL_ERROR "exit_code ${code} in the JSON, expected ${STATUS}")
  endif()
endif()
