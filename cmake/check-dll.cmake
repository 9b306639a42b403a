# Fails unless the DLL FILE imports only KERNEL32.dll and msvcrt.dll and exports nothing.
execute_process(COMMAND ${OBJDUMP} -p ${FILE} OUTPUT_VARIABLE dump RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "objdump failed on ${FILE}")
endif()
string(REGEX MATCHALL "DLL Name: [^\n]+" imports "${dump}")
list(SORT imports)
if(NOT imports STREQUAL "DLL Name: KERNEL32.dll;DLL Name: msvcrt.dll")
  message(FATAL_ERROR "${FILE} imports ${imports}")
endif()
# GNU ld leaves an empty export directory; what counts is the number of entries in it.
if(dump MATCHES "The Export Tables" AND
   NOT dump MATCHES "Number in:[ \t\r\n]+Export Address Table[ \t]+0+[\r\n]")
  message(FATAL_ERROR "${FILE} exports symbols")
endif()
message("1 passed, 0 failed")
