# Defines GTest::gmock_main if this machine has it.
#
# The installed libraries do not link for another system, nor with an older C++ runtime than they were built for
# (GCC 13 on Debian 13). Then they are built from their sources.
include(CheckCXXSourceCompiles)
set(CMAKE_REQUIRED_LIBRARIES gmock_main gmock gtest)
check_cxx_source_compiles("// gmock_main is a whole program" GOOGLETEST_LINKS)
unset(CMAKE_REQUIRED_LIBRARIES)

if(NOT GOOGLETEST_LINKS AND EXISTS /usr/src/googletest)
  set(INSTALL_GTEST OFF)
  set(gtest_disable_pthreads ${WIN32} CACHE BOOL "")
  add_subdirectory(/usr/src/googletest googletest EXCLUDE_FROM_ALL)
  # GCC 12 for arm64 sees an overlap in GoogleTest's own string handling where there is none.
  target_compile_options(gtest PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)
else()
  find_package(GTest QUIET)
endif()
