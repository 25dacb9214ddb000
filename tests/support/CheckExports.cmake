# Every header of the library and the platform (but the test support) exports what it declares:
# the library is built with hidden visibility, so a header without the pragma hides its classes
# from hosts and tests.
file(GLOB_RECURSE headers RELATIVE ${ROOT} ${ROOT}/src/*.h ${ROOT}/platform/*.h ${ROOT}/include/*.h)
set(missing "")
foreach(h ${headers})
  if(h MATCHES "^platform/testing/")
    continue()
  endif()
  file(READ ${ROOT}/${h} text)
  string(FIND "${text}" "#pragma GCC visibility push(default)" at)
  if(at EQUAL -1)
    list(APPEND missing ${h})
  endif()
endforeach()
if(missing)
  message(FATAL_ERROR "headers without the export pragma: ${missing}")
endif()
