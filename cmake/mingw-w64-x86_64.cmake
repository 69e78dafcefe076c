# Cross build for 64-bit Windows with the MinGW-w64 compilers
# (Debian package g++-mingw-w64-x86-64); the result is one static tarvex.exe.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
find_program(TARVEX_MINGW_CXX x86_64-w64-mingw32-g++)
if(NOT TARVEX_MINGW_CXX)
  message(FATAL_ERROR "the MinGW-w64 compiler is missing: apt-get install g++-mingw-w64-x86-64")
endif()
set(CMAKE_CXX_COMPILER ${TARVEX_MINGW_CXX})
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
# No runtime DLLs to ship next to the command.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
