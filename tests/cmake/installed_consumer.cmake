# Installs the build BUILD_DIR into a fresh prefix under WORK_DIR, builds the example consumer
# SOURCE_DIR against that prefix alone with the compiler CXX and the flags of the build
# (CXX_FLAGS, LINKER_FLAGS: a sanitizer build needs its runtime in the consumer too), runs it
# and checks the enthalpy it prints, on boilerfn::core and on boilerfn::if97.
function(run step)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${step} failed (${rc}):\n${out}\n${err}")
  endif()
  set(output "${out}" PARENT_SCOPE)
endfunction()

set(prefix ${WORK_DIR}/prefix)
set(build ${WORK_DIR}/build)
file(REMOVE_RECURSE ${WORK_DIR})

run(install ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})
run(configure ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${build} -G ${GENERATOR}
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_PREFIX_PATH=${prefix} -DCMAKE_CXX_COMPILER=${CXX}
    -DCMAKE_CXX_FLAGS=${CXX_FLAGS} -DCMAKE_EXE_LINKER_FLAGS=${LINKER_FLAGS})
run(build ${CMAKE_COMMAND} --build ${build})
run(consumer ${build}/consumer)
message("${output}")
if(NOT output MATCHES "^h_tp\\(540, 13\\.5\\) = 3437\\.999288 kJ/kg\n$")
  message(FATAL_ERROR "unexpected output of the consumer")
endif()
run(consumer ${build}/consumer_if97)
message("${output}")
if(NOT output MATCHES "^h_tp\\(540, 13\\.5\\) = 3439\\.642893 kJ/kg\n$")
  message(FATAL_ERROR "unexpected output of the consumer on boilerfn::if97")
endif()
