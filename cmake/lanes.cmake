# Lane code: the files that evaluate a formula on several states at once (numeric/lanes.hpp)
# are compiled once per lane set of the target, each for the instruction set of its lanes and
# inside a namespace of its own, so that nothing of a file compiled for AVX2 can stand in for
# code of the baseline. x86-64 (Linux, 64-bit Windows) has two SSE2 lanes, the baseline, and
# four AVX2 lanes, taken at run time on a CPU that has AVX2 (numeric/lane_set.cpp); other
# targets (32-bit Windows) evaluate one state at a time.
if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64)$")
  set(BOILERFN_LANE_SETS sse2 avx2)
else()
  set(BOILERFN_LANE_SETS "")
endif()

set(BOILERFN_LANES_sse2_WIDTH 2)
set(BOILERFN_LANES_sse2_OPTIONS "")
set(BOILERFN_LANES_avx2_WIDTH 4)
# No fused multiply-adds: every operation rounds as the scalar code's does.
set(BOILERFN_LANES_avx2_OPTIONS -mavx2 -mno-fma -ffp-contract=off)
if(WIN32)
  # GCC keeps the 64-bit Windows stack aligned to 16 bytes only, and would spill AVX registers
  # with moves that need 32.
  list(APPEND BOILERFN_LANES_avx2_OPTIONS -Wa,-muse-unaligned-vector-move)
endif()

set(widths "")
foreach(set IN LISTS BOILERFN_LANE_SETS)
  list(APPEND widths ${BOILERFN_LANES_${set}_WIDTH})
endforeach()
list(JOIN widths "," BOILERFN_LANE_WIDTHS)
# numeric/lane_set.cpp tells the sets of the build by their widths.
add_compile_definitions("BOILERFN_LANE_WIDTHS=${BOILERFN_LANE_WIDTHS}")

# Object libraries NAME_SET of the sources, one per lane set, compiled with
# BOILERFN_LANE_NAMESPACE (lanes_SET) and BOILERFN_LANE_WIDTH defined; the variable
# NAME_TARGETS lists them, the global property BOILERFN_LANE_TARGETS all of them (the tests check
# that every symbol they define is their own).
function(boilerfn_lane_objects name)
  set(targets "")
  foreach(set IN LISTS BOILERFN_LANE_SETS)
    set(target ${name}_${set})
    add_library(${target} OBJECT ${ARGN})
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}
                                                 ${PROJECT_SOURCE_DIR}/include)
    target_compile_options(${target} PRIVATE ${BOILERFN_LANES_${set}_OPTIONS})
    target_compile_definitions(${target} PRIVATE BOILERFN_LANE_NAMESPACE=lanes_${set}
                                                 BOILERFN_LANE_WIDTH=${BOILERFN_LANES_${set}_WIDTH})
    list(APPEND targets ${target})
    set_property(TARGET ${target} PROPERTY BOILERFN_LANE_SET ${set})
    set_property(GLOBAL APPEND PROPERTY BOILERFN_LANE_TARGETS ${target})
  endforeach()
  set(${name}_TARGETS ${targets} PARENT_SCOPE)
endfunction()
