# Cross build of the 32-bit Windows target: the test programs and the tools, with the mingw-w64
# compilers of the posix thread model (GoogleTest takes std::mutex, which only that model
# gives). The library that ships is built apart, by plugin/CMakeLists.txt, with
# mingw-w64-i686-library.cmake.
set(CMAKE_C_COMPILER i686-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER i686-w64-mingw32-g++-posix)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-i686-common.cmake)
