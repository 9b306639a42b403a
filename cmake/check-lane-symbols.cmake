# Checks that the object files OBJECTS of the lane set SET define no symbol that others may
# define too: every symbol they give the linker lives in the namespace lanes_SET. A function
# of another namespace compiled there (an inline function left out of line, a template of
# doubles) would be code for that set's instructions, which the linker could take for every
# caller, also on a CPU without them. NM is the nm of the toolchain.
set(foreign "")
foreach(object IN LISTS OBJECTS)
  execute_process(COMMAND ${NM} -C --defined-only ${object} OUTPUT_VARIABLE symbols
                  RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${NM} failed on ${object}")
  endif()
  string(REPLACE "\n" ";" lines "${symbols}")
  foreach(line IN LISTS lines)
    # "ADDRESS TYPE NAME": upper-case types (and u, v, w) are seen by the linker. Data the
    # toolchain makes alike in every object is no code: the reference to the exception
    # personality (DW.ref.) and AddressSanitizer's markers of the set's own globals.
    if(line MATCHES "^[0-9a-fA-F]* ([A-Zuvw]) (.*)$")
      set(name "${CMAKE_MATCH_2}")
      if(name MATCHES "^__odr_asan\\..*lanes_${SET}" OR name MATCHES "^DW\\.ref\\.")
        continue()
      endif()
      if(NOT name MATCHES "lanes_${SET}::" AND NOT name MATCHES "^\\.")
        list(APPEND foreign "${name}")
      endif()
    endif()
  endforeach()
endforeach()
if(foreign)
  list(JOIN foreign "\n  " listed)
  message(FATAL_ERROR "the ${SET} lane objects define symbols outside lanes_${SET}:\n  ${listed}")
endif()
list(LENGTH OBJECTS count)
message(STATUS "${count} ${SET} lane objects define only their own symbols")
