# Fails unless the program PROGRAM carries an application manifest as Windows looks for it
# (resource type 24, RT_MANIFEST, number 1, in the listing of OBJDUMP -p) that runs it as the
# user who starts it (asInvoker) and names the Windows versions it is made for.
execute_process(COMMAND ${OBJDUMP} -p ${PROGRAM} OUTPUT_VARIABLE listing RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${OBJDUMP} -p ${PROGRAM} failed (${status})")
endif()
if(NOT listing MATCHES "Entry: ID: 0x000018,[^\n]*\n[^\n]*Name Table[^\n]*\n[^\n]*Entry: ID: 0x000001,")
  message(FATAL_ERROR "${PROGRAM} has no resource 1 of type 24 (RT_MANIFEST)")
endif()
file(STRINGS ${PROGRAM} levels REGEX "requestedExecutionLevel level=\"asInvoker\"")
file(STRINGS ${PROGRAM} systems REGEX "supportedOS Id=")
list(LENGTH systems system_count)
if(NOT levels OR system_count LESS 1)
  message(FATAL_ERROR "${PROGRAM}'s manifest does not ask for asInvoker or names no supportedOS")
endif()
