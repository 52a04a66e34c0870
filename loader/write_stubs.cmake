# Writes the stubs through which a static library calls shared libraries
# that are loaded only on the first call (loader/on_demand.cmake):
#   cmake -DARCHIVE=lib.a -DLIBRARIES=a.so|b.so -DNM=nm -DOBJDUMP=objdump
#         -DOUTPUT=stubs.cpp -P write_stubs.cmake
#
# Every function the archive calls but does not define, and that one of the
# libraries exports, gets a stub of its name (x86-64, System V): a jump
# through its slot, which at first points to a pending entry that pushes the
# function's number and enters the resolver with every argument register
# saved; the resolver (loader/resolve.cpp) loads the library, writes the
# function's address into the slot and the pending call goes on there. The
# stubs are hidden, so a library loaded later still binds to its own
# functions. A variable the archive reads from a library cannot be reached
# this way, so it stops the build.

string(REPLACE "|" ";" LIBRARIES "${LIBRARIES}")

function(run out)
  execute_process(COMMAND ${ARGN} OUTPUT_VARIABLE text RESULT_VARIABLE status ERROR_VARIABLE error)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${ARGN}: ${error}")
  endif()
  set(${out} "\n${text}" PARENT_SCOPE)
endfunction()

run(undefined ${NM} -P -u ${ARCHIVE})
run(defined ${NM} -P --defined-only ${ARCHIVE})
string(REGEX MATCHALL "\n[^ \n]+ U" wanted "${undefined}")
list(TRANSFORM wanted REPLACE "^\n([^ ]+) U$" "\\1")
list(REMOVE_DUPLICATES wanted)
list(SORT wanted)

set(sonames)
set(exports)
foreach(library IN LISTS LIBRARIES)
  run(headers ${OBJDUMP} -p ${library})
  if(NOT headers MATCHES "\n +SONAME +([^ \n]+)")
    message(FATAL_ERROR "${library} has no SONAME")
  endif()
  list(APPEND sonames ${CMAKE_MATCH_1})
  run(symbols ${NM} -D -P --defined-only ${library})
  list(APPEND exports "${symbols}")
endforeach()

set(names)
set(owners)
set(variables)
foreach(name IN LISTS wanted)
  string(FIND "${defined}" "\n${name} " here)
  if(NOT here EQUAL -1)
    continue()
  endif()
  set(index 0)
  foreach(soname IN LISTS sonames)
    list(GET exports ${index} symbols)
    math(EXPR index "${index} + 1")
    # Own functions only (T); a weak one (W) is a template the archive
    # instantiates itself.
    string(FIND "${symbols}" "\n${name} T " function)
    if(NOT function EQUAL -1)
      list(APPEND names ${name})
      list(APPEND owners ${soname})
      break()
    endif()
    string(REGEX MATCH "\n${name} [BDGRSVu] " variable "${symbols}")
    if(variable)
      list(APPEND variables "${name} (${soname})")
      break()
    endif()
  endforeach()
endforeach()
if(variables)
  list(JOIN variables "\n  " variables)
  message(FATAL_ERROR "${ARCHIVE} reads variables of libraries loaded on demand:\n  ${variables}")
endif()

set(stubs "")
set(pending "")
set(slots "")
set(strings "")
set(table_names "")
set(table_libraries "")
set(index 0)
foreach(name soname IN ZIP_LISTS names owners)
  math(EXPR offset "${index} * 8")
  string(APPEND stubs
    "    .p2align 4\n    .globl ${name}\n    .hidden ${name}\n    .type ${name}, @function\n"
    "${name}:\n    jmp *termwerk_on_demand_slots+${offset}(%rip)\n    .size ${name}, .-${name}\n")
  string(APPEND pending
    ".Lpending${index}:\n    pushq $${index}\n    jmp .Lcommon\n")
  string(APPEND slots "    .quad .Lpending${index}\n")
  string(APPEND strings ".Lname${index}: .asciz \"${name}\"\n.Llibrary${index}: .asciz \"${soname}\"\n")
  string(APPEND table_names "    .quad .Lname${index}\n")
  string(APPEND table_libraries "    .quad .Llibrary${index}\n")
  math(EXPR index "${index} + 1")
endforeach()

file(WRITE "${OUTPUT}.new" "// Written by loader/write_stubs.cmake from ${ARCHIVE}; ${index} functions.
#include <cstddef>

extern \"C\" void* termwerk_on_demand_resolve(std::size_t index);

asm(R\"stubs(
    .pushsection .text
${stubs}${pending}
    .p2align 4
.Lcommon:
    pushq %rdi
    pushq %rsi
    pushq %rdx
    pushq %rcx
    pushq %r8
    pushq %r9
    pushq %rax
    subq $136, %rsp
    movdqu %xmm0, 0(%rsp)
    movdqu %xmm1, 16(%rsp)
    movdqu %xmm2, 32(%rsp)
    movdqu %xmm3, 48(%rsp)
    movdqu %xmm4, 64(%rsp)
    movdqu %xmm5, 80(%rsp)
    movdqu %xmm6, 96(%rsp)
    movdqu %xmm7, 112(%rsp)
    movq 192(%rsp), %rdi
    call termwerk_on_demand_resolve@PLT
    movq %rax, %r11
    movdqu 0(%rsp), %xmm0
    movdqu 16(%rsp), %xmm1
    movdqu 32(%rsp), %xmm2
    movdqu 48(%rsp), %xmm3
    movdqu 64(%rsp), %xmm4
    movdqu 80(%rsp), %xmm5
    movdqu 96(%rsp), %xmm6
    movdqu 112(%rsp), %xmm7
    addq $136, %rsp
    popq %rax
    popq %r9
    popq %r8
    popq %rcx
    popq %rdx
    popq %rsi
    popq %rdi
    addq $8, %rsp
    jmp *%r11
    .popsection

    .pushsection .data
    .p2align 3
    .globl termwerk_on_demand_slots
    .hidden termwerk_on_demand_slots
termwerk_on_demand_slots:
${slots}    .quad 0
    .popsection

    .pushsection .data.rel.ro, \"aw\"
    .p2align 3
    .globl termwerk_on_demand_names
    .hidden termwerk_on_demand_names
termwerk_on_demand_names:
${table_names}    .quad 0
    .globl termwerk_on_demand_libraries
    .hidden termwerk_on_demand_libraries
termwerk_on_demand_libraries:
${table_libraries}    .quad 0
    .popsection

    .pushsection .rodata.str1.1, \"aMS\", @progbits, 1
${strings}    .popsection
)stubs\");
")
# Unchanged stubs keep their time stamp, so the programs are not linked anew.
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
