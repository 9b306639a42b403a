# Configures and builds the project with BUILD_TESTING=OFF where GoogleTest and Google
# Benchmark cannot be found, with the Python package: the libraries, the calculator and the
# extension modules must build. SOURCE_DIR, WORK_DIR, GENERATOR, CXX and PYTHON are given.
file(REMOVE_RECURSE ${WORK_DIR})
execute_process(
  COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${WORK_DIR} -G ${GENERATOR}
          -DCMAKE_CXX_COMPILER=${CXX} -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
          -DBOILERFN_PYTHON=ON -DPython3_EXECUTABLE=${PYTHON}
          -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "configuring with BUILD_TESTING=OFF failed")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${WORK_DIR} -j 4 RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "building with BUILD_TESTING=OFF failed")
endif()
file(GLOB modules ${WORK_DIR}/python/boilerfn/_core.*.so)
foreach(file bin/libboilerfn.so bin/libboilerfn-legacy.so bin/boilerfn)
  if(NOT EXISTS ${WORK_DIR}/${file})
    message(FATAL_ERROR "${file} was not built")
  endif()
endforeach()
if(NOT modules)
  message(FATAL_ERROR "the Python package was not built")
endif()
if(EXISTS ${WORK_DIR}/tests)
  message(FATAL_ERROR "BUILD_TESTING=OFF configured the tests")
endif()
