# Cross build for 64-bit big-endian IBM Z (s390x) with clang, linked
# statically and run under qemu-user. Debian's cross packages give the
# target's C and C++ libraries and its linker: libc6-dev-s390x-cross,
# libstdc++-N-dev-s390x-cross and libgcc-N-dev-s390x-cross, with N the
# host g++'s major, and binutils-s390x-linux-gnu. (g++-s390x-linux-gnu
# cannot be installed beside g++-multilib, so clang is the compiler.)
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(CMAKE_CXX_COMPILER clang++)
set(CMAKE_CXX_COMPILER_TARGET s390x-linux-gnu)
set(CMAKE_FIND_ROOT_PATH /usr/s390x-linux-gnu)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
# Static, so that qemu-s390x needs no s390x loader or libraries to run it.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-s390x)
