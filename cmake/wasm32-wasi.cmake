# The command built for WebAssembly (wasm32-wasi) with clang and Debian's
# WASI packages: wasi-libc for the C library, libc++-N-dev-wasm32 and
# libc++abi-N-dev-wasm32 for the C++ headers, libclang-rt-N-dev-wasm32 for
# the compiler runtime and lld-N for the linker, with N clang's major. The
# result, tarvex.wasm, runs under the JavaScript host in web/.
set(CMAKE_SYSTEM_NAME Generic)
set(CMAKE_SYSTEM_PROCESSOR wasm32)

find_program(TARVEX_WASM_CXX NAMES clang++ clang++-14)
if(NOT TARVEX_WASM_CXX OR NOT EXISTS /usr/include/wasm32-wasi/stdio.h)
  message(FATAL_ERROR "the WASI toolchain is missing: apt-get install clang lld wasi-libc "
                      "libc++-N-dev-wasm32 libc++abi-N-dev-wasm32 libclang-rt-N-dev-wasm32 "
                      "lld-N, with N the major of clang --version")
endif()
set(CMAKE_CXX_COMPILER ${TARVEX_WASM_CXX})
set(CMAKE_CXX_COMPILER_TARGET wasm32-wasi)
set(CMAKE_EXECUTABLE_SUFFIX .wasm)
# Nothing may need the C++ runtime: no exceptions, no type information.
set(CMAKE_CXX_FLAGS_INIT "-fno-exceptions -fno-rtti")
# MinSizeRel keeps CMake's own -Os: a page carries every byte of the
# module, but -Oz, some 1,300 bytes smaller, runs the conversions 1.2 times
# slower.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-Wl,--strip-all")
# The link is given no compile flags: given an -O, clang runs binaryen's
# wasm-opt over the module by itself whenever one is on PATH, and the
# module's bytes would then depend on the machine. The build runs wasm-opt
# itself, with flags of its own (CMakeLists.txt).
set(CMAKE_CXX_LINK_EXECUTABLE
    "<CMAKE_CXX_COMPILER> <CMAKE_CXX_LINK_FLAGS> <LINK_FLAGS> <OBJECTS> -o <TARGET> <LINK_LIBRARIES>")
