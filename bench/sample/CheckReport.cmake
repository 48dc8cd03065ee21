# Runs scripts/bench's report (bench/report.awk) on the stored output of the benchmark
# programs in this folder and compares its table with report.md, so that a report that no
# longer runs, or misreads its input, fails a test where otherwise only a rare full
# benchmark run would show it. No timing is measured.
#
# cmake -DAWK=awk -DSOURCE=<the source tree> -DWORK=<a folder to write in> -P CheckReport.cmake
set(sample ${SOURCE}/bench/sample)
file(MAKE_DIRECTORY ${WORK})
execute_process(
  COMMAND ${AWK} -v dll_bytes=466944 -v out=${sample} -v cycles=200 -v corpus=${sample}/hostile.txt
          -f ${SOURCE}/bench/report.awk ${sample}/query_bench.csv ${sample}/selection_bench.csv
          ${sample}/hostile_bench.csv ${sample}/shortcut_bench.csv
  OUTPUT_FILE ${WORK}/report.md
  ERROR_VARIABLE errors
  RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT errors STREQUAL "")
  message(FATAL_ERROR "the report failed (${status}): ${errors}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${sample}/report.md ${WORK}/report.md RESULT_VARIABLE differs)
if(differs)
  execute_process(COMMAND diff -u ${sample}/report.md ${WORK}/report.md)
  message(FATAL_ERROR "the report on the sample differs from bench/sample/report.md (above)")
endif()
