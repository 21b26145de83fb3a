set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

# Definitions use designated initialisers and leave most fields out.
# A number from outside or from the world is made whole only where it is checked, never unseen.
add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wfloat-conversion -Werror
                    -Wno-missing-field-initializers)
# A warning that only the optimiser or another compiler finds must not keep a player from playing.
add_compile_options($<$<CONFIG:Release>:-Wno-error>)

if(ORVINAL_SANITIZE)
  # GCC's "undefined" leaves out a double too large for the integer that it is turned into.
  add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=address,undefined,float-cast-overflow)
endif()

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # GCC 12 sees faults that are not there inside std::string and std::optional.
  add_compile_options(-Wno-restrict -Wno-maybe-uninitialized
                      $<$<CONFIG:Release>:-Wno-stringop-overflow>)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  # These settings let ccache work with precompiled headers, and across copies of the project.
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
      CCACHE_INODECACHE=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
  add_compile_options($<$<CXX_COMPILER_ID:GNU>:-fpch-preprocess>)
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()
