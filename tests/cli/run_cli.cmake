# Runs the built termwerk-cli and checks its exit status exactly, which
# add_test alone cannot (it knows only zero and non-zero).
#
#   cmake -DCLI=<binary> -DSTATUS=<n> [-DEXPECT_STDOUT=<file>]
#         [-DSTDOUT=<file>] [-DCLOSE_STDOUT=ON] -P run_cli.cmake -- <args...>
#
# EXPECT_STDOUT: stdout must equal the file byte for byte. STDOUT: send
# stdout there (/dev/full). CLOSE_STDOUT: run with stdout closed.

set(args)
set(take OFF)
math(EXPR last "${CMAKE_ARGC} - 1")
foreach(i RANGE ${last})
  if(take)
    list(APPEND args "${CMAKE_ARGV${i}}")
  elseif(CMAKE_ARGV${i} STREQUAL "--")
    set(take ON)
  endif()
endforeach()

set(command "${CLI}" ${args})
if(CLOSE_STDOUT)
  set(command sh -c "exec \"$0\" \"$@\" >&-" ${command})
endif()

if(STDOUT)
  execute_process(COMMAND ${command} RESULT_VARIABLE status OUTPUT_FILE "${STDOUT}" ERROR_VARIABLE err)
else()
  execute_process(COMMAND ${command} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
endif()

if(NOT status STREQUAL "${STATUS}")
  message(FATAL_ERROR "exit status ${status}, expected ${STATUS}; stderr: ${err}")
endif()
if(EXPECT_STDOUT)
  file(READ "${EXPECT_STDOUT}" expected)
  if(NOT out STREQUAL expected)
    message(FATAL_ERROR "stdout differs from ${EXPECT_STDOUT}:\n${out}")
  endif()
endif()
message(STATUS "exit status ${status}; stderr: ${err}")
