# Cross build of Quickseek.dll alone, with the mingw-w64 compilers of the win32 thread model:
# their runtime makes its few locks from Windows' own primitives, so that the library links no
# thread library (winpthreads), whose state nothing could give back when the host unloads it.
set(CMAKE_C_COMPILER i686-w64-mingw32-gcc-win32)
set(CMAKE_CXX_COMPILER i686-w64-mingw32-g++-win32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-i686-common.cmake)
