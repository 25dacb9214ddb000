# Configures the parent project of parent/ over SOURCE in BUILD and checks what its default
# build would run (Ninja's list of its commands): the library and its resource data, and no
# test program, benchmark, tool or test-support library; and that CTest knows the parent's one
# test only.
#   cmake -DSOURCE=<tree> -DBUILD=<folder> -DCXX=<compiler> -DCTEST=<ctest> -P CheckSubproject.cmake
file(REMOVE_RECURSE ${BUILD})
execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE}/tests/package/parent -B ${BUILD} -G Ninja
                  -DCMAKE_CXX_COMPILER=${CXX} -DTOVAN_SOURCE=${SOURCE}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the parent project did not configure:\n${out}")
endif()
# Every command the default target would run, without running any.
find_program(NINJA NAMES ninja ninja-build REQUIRED)
execute_process(COMMAND ${NINJA} -C ${BUILD} -t commands all RESULT_VARIABLE status OUTPUT_VARIABLE plan
                ERROR_VARIABLE plan)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the parent's build plan failed:\n${plan}")
endif()
set(failed "")
# What is linked: every output but the object files and the precompiled header.
string(REGEX MATCHALL "-o [^ \n]+" outputs "${plan}")
list(FILTER outputs EXCLUDE REGEX "\\.(o|gch)$")
list(REMOVE_DUPLICATES outputs)
if(NOT outputs MATCHES "^-o [^;]*libTovanDuzozEvad\\.so[.0-9]*$")
  list(APPEND failed "the build links more than the library, or not it: ${outputs}")
endif()
if(plan MATCHES "tovan_testing")
  list(APPEND failed "the build makes the test-support library")
endif()
if(NOT plan MATCHES "join\\.cmake")
  list(APPEND failed "the build does not join the resource tables")
endif()
execute_process(COMMAND ${CTEST} -N --test-dir ${BUILD} OUTPUT_VARIABLE listing RESULT_VARIABLE status)
if(NOT listing MATCHES "Total Tests: 1\n" OR NOT listing MATCHES "parent\\.OwnTest")
  list(APPEND failed "CTest of the parent lists more than its own test:\n${listing}")
endif()
if(failed)
  list(JOIN failed "\n" text)
  message(FATAL_ERROR "${text}\n--- build plan:\n${plan}")
endif()
string(REGEX MATCHALL "\n" commands "${plan}")
list(LENGTH commands count)
message(STATUS "the parent's build makes the library and its resource data only (${count} commands)")
