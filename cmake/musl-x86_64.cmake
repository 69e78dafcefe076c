# A fully static x86_64 Linux build of the command against musl's C
# library (Debian's musl-tools), for a start-up without a dynamic loader.
#
# musl-tools ships musl's C headers and the musl-gcc wrapper, but no C++
# library built for musl. The command needs none at run time: it uses only
# headers of the C++ library (<cstdint>, <array>, ...) and calls nothing
# that lives in it. So the C++ compiler is the host's g++, given
#   - its own C++ headers first, then musl's C headers, then the compiler's
#     own (stddef.h, stdarg.h), with every default include folder dropped
#     so that no glibc header is reached;
#   - a small header, musl-compat.h, that defines what libstdc++'s headers
#     for Linux expect the C library to define;
# and the link goes through musl-gcc, a C driver, so that only musl's
# libc.a and libgcc are linked: no libstdc++.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_CXX_COMPILER g++)
set(CMAKE_C_COMPILER musl-gcc)

set(TARVEX_MUSL_INCLUDE /usr/include/x86_64-linux-musl)
if(NOT EXISTS ${TARVEX_MUSL_INCLUDE}/stdio.h)
  message(FATAL_ERROR "musl's headers are missing: apt-get install musl-tools")
endif()
execute_process(COMMAND g++ -dumpversion OUTPUT_VARIABLE TARVEX_GCC_VERSION
                OUTPUT_STRIP_TRAILING_WHITESPACE)
execute_process(COMMAND g++ -print-file-name=include OUTPUT_VARIABLE TARVEX_GCC_INCLUDE
                OUTPUT_STRIP_TRAILING_WHITESPACE)

string(JOIN " " CMAKE_CXX_FLAGS_INIT
  -nostdinc
  -isystem /usr/include/c++/${TARVEX_GCC_VERSION}
  -isystem /usr/include/x86_64-linux-gnu/c++/${TARVEX_GCC_VERSION}
  -isystem ${TARVEX_MUSL_INCLUDE}
  -isystem ${TARVEX_GCC_INCLUDE}
  # Quoted for the shell: the folder may hold a space.
  -include \"${CMAKE_CURRENT_LIST_DIR}/musl-compat.h\"
  # Nothing may need the C++ runtime: no exceptions, no type information.
  -fno-exceptions -fno-rtti)
# Static, and stripped: the binary is an artifact to ship as it is.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -s")
set(CMAKE_CXX_LINK_EXECUTABLE
    "musl-gcc <FLAGS> <CMAKE_CXX_LINK_FLAGS> <LINK_FLAGS> <OBJECTS> -o <TARGET> <LINK_LIBRARIES>")
