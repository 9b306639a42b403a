# Plain IEEE double arithmetic everywhere: the reference values are those of SSE2 doubles
# without contraction into fused multiply-adds or x87 extended intermediates.
add_compile_options(-Wall -Wextra -ffp-contract=off)
if(CMAKE_SYSTEM_PROCESSOR MATCHES "i686|x86$")
  add_compile_options(-msse2 -mfpmath=sse)
endif()

# The host libraries link against nothing but the operating system.
function(boilerfn_standalone_library target)
  if(WIN32)
    # Export nothing (GNU ld exports every symbol of a DLL that marks none) and carry the C++
    # and GCC runtimes inside.
    target_link_options(${target} PRIVATE -static -static-libgcc -static-libstdc++
                        -Wl,--exclude-all-symbols)
  else()
    target_link_options(${target} PRIVATE
                        -Wl,--version-script=${PROJECT_SOURCE_DIR}/cmake/no-exports.map
                        -static-libstdc++ -static-libgcc)
  endif()
endfunction()

# Programs for Windows carry their runtimes too, so that wine needs no MinGW DLLs.
if(WIN32)
  add_link_options(-static -static-libgcc -static-libstdc++)
endif()
