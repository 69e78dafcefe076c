/* Included first in every file of the musl build (cmake/musl-x86_64.cmake).
 * libstdc++'s headers for Linux test the C library's version with
 * __GLIBC_PREREQ, which only glibc defines; for musl every such test is
 * false, so those headers take their plain POSIX paths. */
#ifndef __GLIBC_PREREQ
#define __GLIBC_PREREQ(major, minor) 0
#endif
