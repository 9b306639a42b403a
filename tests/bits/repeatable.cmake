# Records the set SET (ordinary unless given) of EDITION twice with one seed and compares: the
# files are identical and the comparison reports no difference. With PLANT, the second record
# has call PLANT altered and the comparison must report exactly that call. With BATCH_BITS
# (the edition's batch_bits), the record's calls of the water and steam user functions and
# routines go through their batch forms too, every result the same; with BATCH_PLANT as well,
# a difference planted in each batch adapter's results must be reported.
file(MAKE_DIRECTORY ${WORK_DIR})
set(plant_option)
if(DEFINED PLANT)
  set(plant_option --plant ${PLANT})
endif()
if(NOT DEFINED SET)
  set(SET ordinary)
endif()
execute_process(COMMAND ${RECORD_BITS} --edition ${EDITION} --set ${SET} --count 20000 --seed 7
                        --out ${WORK_DIR}/a.bits COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${RECORD_BITS} --edition ${EDITION} --set ${SET} --count 20000 --seed 7
                        --out ${WORK_DIR}/b.bits ${plant_option} COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${RECORD_BITS} --compare ${WORK_DIR}/a.bits ${WORK_DIR}/b.bits
                RESULT_VARIABLE status OUTPUT_VARIABLE report)
message("${report}")
if(NOT DEFINED PLANT)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK_DIR}/a.bits ${WORK_DIR}/b.bits
                  RESULT_VARIABLE same)
  if(NOT same EQUAL 0 OR NOT status EQUAL 0 OR NOT report MATCHES "20000 calls compared, 0 differ")
    message(FATAL_ERROR "two records of one seed differ")
  endif()
elseif(status EQUAL 0 OR NOT report MATCHES "call ${PLANT}: .*20000 calls compared, 1 differ")
  message(FATAL_ERROR "the planted difference in call ${PLANT} was not reported")
endif()

if(DEFINED BATCH_BITS)
  set(batch_plant)
  if(BATCH_PLANT)
    set(batch_plant --plant)
  endif()
  execute_process(COMMAND ${BATCH_BITS} --records ${WORK_DIR}/a.bits --jobs 2 ${batch_plant}
                  RESULT_VARIABLE status OUTPUT_VARIABLE report)
  message("${report}")
  if(NOT BATCH_PLANT AND (NOT status EQUAL 0 OR NOT report MATCHES
                          "32 user functions through their batch adapters, [1-9][0-9]* calls, 0 differ"))
    message(FATAL_ERROR "the record's calls through the batch forms differ")
  elseif(BATCH_PLANT AND (status EQUAL 0 OR NOT report MATCHES
                          "32 user functions through their batch adapters, [0-9]+ calls, 32 differ"))
    message(FATAL_ERROR "the differences planted in the batch adapters' results were not reported")
  endif()
endif()
