set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# Stored fingerprints depend on every rounding: no fused multiply-add, no reordering, no x87 registers.
add_compile_options(-ffp-contract=off -fno-fast-math)
if(CMAKE_SIZEOF_VOID_P EQUAL 4 AND CMAKE_SYSTEM_PROCESSOR MATCHES "86|AMD64")
  add_compile_options(-msse2 -mfpmath=sse)
  # 32-bit hosts may call with a stack that is aligned to only 4 bytes.
  add_compile_options(-mstackrealign -mincoming-stack-boundary=2)
endif()

# The kernels rely on loops being vectorised and unrolled, which GCC does fully only at -O3. These flags give
# RelWithDebInfo and a distribution's -O2 the same speed, and do nothing in an unoptimised build.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND NOT CMAKE_BUILD_TYPE MATCHES "^(Release|MinSizeRel)$")
  add_compile_options(-ftree-vectorize -fvect-cost-model=dynamic -fpeel-loops)
endif()

# Windows has no C++ runtime of ours to load.
if(WIN32)
  add_link_options(-static)
endif()

if(ZUL_SANITIZERS)
  add_compile_options(-fsanitize=${ZUL_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=${ZUL_SANITIZERS})
endif()

# -Wpsabi is about wide vectors passed between functions, and the kit's are all inlined.
set(ZUL_WARNINGS -Wall -Wextra -Wpedantic -Wconversion -Wdouble-promotion -Wno-psabi $<$<BOOL:${ZUL_WERROR}>:-Werror>)
