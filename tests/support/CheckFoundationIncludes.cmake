# The foundation is the lowest floor of the library: none of its files includes the grid kit,
# the dialogs or a family.
#   cmake -DROOT=<source tree> -P CheckFoundationIncludes.cmake
file(GLOB files ${ROOT}/src/foundation/*.h ${ROOT}/src/foundation/*.cpp)
set(found "")
foreach(file IN LISTS files)
  file(STRINGS ${file} lines REGEX "^#include \"(gridkit|dialogs|lumo|rivo|axis|axisgroup|motion)/")
  foreach(line IN LISTS lines)
    list(APPEND found "${file}: ${line}")
  endforeach()
endforeach()
if(found)
  list(JOIN found "\n" text)
  message(FATAL_ERROR "src/foundation includes a folder above it:\n${text}")
endif()
