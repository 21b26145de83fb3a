# Every target is made of the sources in and below the folder that declares it.
function(orvinal_sources result)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  foreach(folder IN LISTS ARGN)
    list(FILTER sources EXCLUDE REGEX "/${folder}/")
  endforeach()
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Lets the target and its users include the current folder as "<prefix>/x.h". They see it through a
# link, and so see none of its neighbours: including a layer that is not linked fails to build.
function(orvinal_include_as target scope prefix)
  set(root ${PROJECT_BINARY_DIR}/include/${target})
  cmake_path(GET prefix PARENT_PATH parent)
  file(MAKE_DIRECTORY ${root}/${parent})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${prefix} SYMBOLIC)
  target_include_directories(${target} ${scope} ${root})
endfunction()

# orvinal_library(<name> INCLUDE_AS <prefix> HEADERS <precompiled set> [PUBLIC ...] [PRIVATE ...]
#                 [WITHOUT <folder>...])
function(orvinal_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "INCLUDE_AS;HEADERS" "PUBLIC;PRIVATE;WITHOUT")
  orvinal_sources(sources ${arg_WITHOUT})
  add_library(${name} STATIC ${sources})
  orvinal_include_as(${name} PUBLIC ${arg_INCLUDE_AS})
  target_link_libraries(${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
  target_precompile_headers(${name} REUSE_FROM ${arg_HEADERS})
endfunction()

# orvinal_program(<name> SOURCES ... LINKS ...) lies at the top of the build folder, by the assets.
function(orvinal_program name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LINKS")
  add_executable(${name} ${arg_SOURCES})
  target_link_libraries(${name} PRIVATE ${arg_LINKS})
  target_precompile_headers(${name} REUSE_FROM json_headers)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
endfunction()

# orvinal_tests(<name> LINKS ... [WITHOUT <folder>...]) includes its own folder's headers by name.
function(orvinal_tests name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LINKS;WITHOUT")
  orvinal_sources(sources ${arg_WITHOUT})
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${arg_LINKS} test_support GTest::gmock_main)
  target_precompile_headers(${name} REUSE_FROM test_headers)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                       PROPERTIES LABELS ${name})
endfunction()
