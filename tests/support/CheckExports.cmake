# What the shared library exports, class by class, against the kept list: an export added or lost
# fails the check until the list says so.
#   cmake -DNM=<nm> -DLIBRARY=<the shared library> -DKEPT=<the kept list> [-DUPDATE=ON] -P CheckExports.cmake
# Each exported symbol stands for the class it belongs to (its members, virtual table and type
# information alike), a function outside a class for its namespace, a function or object at
# global scope for itself. UPDATE=ON writes the list the library has into the kept list.
execute_process(COMMAND ${NM} -DC --defined-only ${LIBRARY} OUTPUT_VARIABLE symbols RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${NM} could not read ${LIBRARY}")
endif()

# The list's own separator and brackets are no part of a name here.
string(REPLACE ";" "," symbols "${symbols}")
string(REPLACE "[abi:cxx11]" "" symbols "${symbols}")
string(REPLACE "[" "<" symbols "${symbols}")
string(REPLACE "]" ">" symbols "${symbols}")
string(REPLACE "\n" ";" symbols "${symbols}")

set(operators "<<=" ">>=" "<=>" "<<" ">>" "<=" ">=" "->*" "->" "<" ">" "()")
set(owners "")
foreach(line IN LISTS symbols)
  # Only what the library defines out of line (code T, data D, R, B) counts: the weak copies of
  # inline virtual tables and type information (V, W, u) come and go with the optimiser and the
  # sanitizers, and so do the sanitizers' own symbols.
  if(line MATCHES " __(odr_asan|asan|ubsan|sanitizer)" OR NOT line MATCHES "^[0-9a-fA-F]+ [TDRB] (.+)$")
    continue()
  endif()
  set(name "${CMAKE_MATCH_1}")
  set(whole_class FALSE)
  if(name MATCHES "^(typeinfo name|typeinfo|vtable|VTT|construction vtable) for (.+)$")
    set(name "${CMAKE_MATCH_2}")
    set(whole_class TRUE)
  endif()
  string(REGEX REPLACE "^((non-virtual|virtual|covariant return) thunk to |guard variable for )+" "" name "${name}")
  # An operator's brackets are no template's, and its parentheses no call's.
  foreach(i RANGE 11)
    list(GET operators ${i} op)
    string(REPLACE "operator${op}" "operator@${i}@" name "${name}")
  endforeach()
  if(NOT whole_class)
    string(REGEX REPLACE "\\(.*$" "" name "${name}")
  endif()
  set(previous "")
  while(NOT name STREQUAL previous)
    set(previous "${name}")
    string(REGEX REPLACE "<[^<>]*>" "" name "${name}")
  endwhile()
  if(NOT whole_class)
    string(REGEX REPLACE "::operator .*$" "::operator" name "${name}")
    string(REGEX REPLACE "^.* " "" name "${name}")
    string(REGEX REPLACE "::[^:]+$" "" name "${name}")
  endif()
  foreach(i RANGE 11)
    list(GET operators ${i} op)
    string(REPLACE "operator@${i}@" "operator${op}" name "${name}")
  endforeach()
  list(APPEND owners "${name}")
endforeach()
list(REMOVE_DUPLICATES owners)
list(SORT owners)

if(UPDATE)
  string(REPLACE ";" "\n" body "${owners}")
  file(WRITE ${KEPT} "# What the shared library exports, one name a line: a class that defines a member, virtual\n"
    "# table or type information out of line, a namespace with such a function, or a function or\n"
    "# object at global scope. tests/support/CheckExports.cmake compares the library with it and,\n"
    "# given UPDATE=ON, writes it anew when an export is meant to come or go.\n${body}\n")
  list(LENGTH owners count)
  message(STATUS "wrote ${count} names into ${KEPT}")
  return()
endif()

file(STRINGS ${KEPT} kept REGEX "^[^#]")
set(added "${owners}")
set(lost "${kept}")
if(kept AND owners)
  list(REMOVE_ITEM added ${kept})
  list(REMOVE_ITEM lost ${owners})
endif()
if(added OR lost)
  foreach(names added lost)
    if(NOT ${names})
      set(${names} "(none)")
    endif()
    string(REPLACE ";" "\n  " ${names} "${${names}}")
  endforeach()
  message(FATAL_ERROR "the library's exports differ from ${KEPT}\n"
    "exported and not kept:\n  ${added}\nkept and not exported:\n  ${lost}\n"
    "If the change is meant, write the list anew: cmake -DNM=${NM} -DLIBRARY=${LIBRARY} -DKEPT=${KEPT} "
    "-DUPDATE=ON -P ${CMAKE_CURRENT_LIST_FILE}")
endif()
list(LENGTH owners count)
message(STATUS "${count} exported names, as kept")
