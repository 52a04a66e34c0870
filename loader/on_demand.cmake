# Shared libraries loaded on the first call instead of at start.
#
# The linear-programming libraries (CLP, CGL and what they pull in: LAPACK,
# BLAS, the Fortran run time) cost a process about 9 ms of CPU time to load
# and relocate, more than the rest of a run on an everyday function, which
# never solves a linear program. Linked through stubs instead
# (loader/write_stubs.cmake, loader/resolve.cpp), they are loaded by the
# first chart that needs them, and a process that needs none does not pay.
#
#   termwerk_link_on_demand(<static library> <imported targets>...)
#
# compiles the library with the targets' include directories and options and
# gives its users the stubs instead of the libraries. The Debian packages
# that hold the libraries are collected in the global property
# TERMWERK_ON_DEMAND_PACKAGES (the package's Depends: dpkg-shlibdeps no
# longer sees them). Only on x86-64 Linux, where the stubs are written for;
# elsewhere, or with TERMWERK_LOAD_ON_DEMAND off, the libraries are linked
# as usual.

set(TERMWERK_LOADER_DIR ${CMAKE_CURRENT_LIST_DIR})
# The sanitizer and fuzzer builds instrument every call and watch every load;
# they link as usual, so that what they find is about our code.
if(CMAKE_SYSTEM_NAME STREQUAL "Linux" AND CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64)$"
   AND NOT TERMWERK_SANITIZE AND NOT TERMWERK_FUZZ)
  set(on_demand_default ON)
else()
  set(on_demand_default OFF)
endif()
option(TERMWERK_LOAD_ON_DEMAND "Load the linear-programming libraries on their first call" ${on_demand_default})

function(termwerk_link_on_demand target)
  if(NOT TERMWERK_LOAD_ON_DEMAND)
    target_link_libraries(${target} PRIVATE ${ARGN})
    return()
  endif()
  set(libraries)
  foreach(imported IN LISTS ARGN)
    target_include_directories(${target} SYSTEM PRIVATE $<TARGET_PROPERTY:${imported},INTERFACE_INCLUDE_DIRECTORIES>)
    target_compile_options(${target} PRIVATE $<TARGET_PROPERTY:${imported},INTERFACE_COMPILE_OPTIONS>)
    get_target_property(links ${imported} INTERFACE_LINK_LIBRARIES)
    foreach(link IN LISTS links)
      # Shared objects only; a linker script (libm.so) or a flag is linked
      # as usual.
      set(magic "")
      if(IS_ABSOLUTE "${link}" AND EXISTS "${link}")
        file(READ "${link}" magic LIMIT 4 HEX)
      endif()
      if(magic STREQUAL "7f454c46")
        list(APPEND libraries ${link})
      else()
        target_link_libraries(${target} PRIVATE ${link})
      endif()
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES libraries)

  find_program(TERMWERK_DPKG dpkg)
  mark_as_advanced(TERMWERK_DPKG)
  if(TERMWERK_DPKG)
    foreach(library IN LISTS libraries)
      file(REAL_PATH "${library}" real)
      execute_process(COMMAND ${TERMWERK_DPKG} -S "${real}" OUTPUT_VARIABLE owner ERROR_QUIET
                      OUTPUT_STRIP_TRAILING_WHITESPACE)
      if(owner MATCHES "^([^:]+)")
        set_property(GLOBAL APPEND PROPERTY TERMWERK_ON_DEMAND_PACKAGES ${CMAKE_MATCH_1})
      endif()
    endforeach()
  endif()

  string(REPLACE ";" "|" library_list "${libraries}")
  set(stubs ${CMAKE_CURRENT_BINARY_DIR}/${target}_on_demand.cpp)
  add_custom_command(OUTPUT ${stubs}
    COMMAND ${CMAKE_COMMAND} -DARCHIVE=$<TARGET_FILE:${target}> "-DLIBRARIES=${library_list}"
            -DNM=${CMAKE_NM} -DOBJDUMP=${CMAKE_OBJDUMP} -DOUTPUT=${stubs}
            -P ${TERMWERK_LOADER_DIR}/write_stubs.cmake
    DEPENDS ${target} ${TERMWERK_LOADER_DIR}/write_stubs.cmake
    COMMENT "Stubs for the libraries ${target} loads on demand"
    VERBATIM)
  add_library(${target}_on_demand STATIC ${stubs} ${TERMWERK_LOADER_DIR}/resolve.cpp)
  target_link_libraries(${target}_on_demand PRIVATE ${CMAKE_DL_LIBS})
  # On the users' link line after the library, and built after it: the stubs
  # are written from the finished archive.
  target_link_libraries(${target} INTERFACE ${target}_on_demand)
endfunction()
