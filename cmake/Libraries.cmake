# Any 2.x from 2.4 on. The physics tests find out whether its rules for shapes are the ones that
# the engine checks before it hands a shape over.
find_package(box2d 2.4 REQUIRED)
find_package(CLI11 REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(SDL2 2.26 REQUIRED)
find_package(SDL2_image REQUIRED)
find_package(SDL2_mixer REQUIRED)
find_package(SDL2_ttf REQUIRED)
find_package(X11 REQUIRED)

# A set of precompiled headers, which every target that names it shares.
function(orvinal_headers name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "HEADERS;LINKS")
  set(source ${PROJECT_BINARY_DIR}/empty.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT "")
  add_library(${name} OBJECT EXCLUDE_FROM_ALL ${source})
  target_precompile_headers(${name} PRIVATE ${arg_HEADERS})
  target_link_libraries(${name} PRIVATE ${arg_LINKS})
endfunction()

set(standardHeaders
    <algorithm> <array> <cmath> <filesystem> <functional> <map> <memory> <optional> <ranges> <set>
    <span> <stdexcept> <string> <string_view> <unordered_map> <utility> <variant> <vector>
    <fmt/format.h>)

orvinal_headers(standard_headers HEADERS ${standardHeaders} LINKS fmt::fmt)
orvinal_headers(json_headers HEADERS ${standardHeaders} <nlohmann/json.hpp>
                LINKS fmt::fmt nlohmann_json::nlohmann_json)

if(ORVINAL_TESTS)
  find_package(GTest REQUIRED)
  include(GoogleTest)
  orvinal_headers(test_headers
                  HEADERS ${standardHeaders} <nlohmann/json.hpp> <gmock/gmock.h> <gtest/gtest.h>
                  LINKS fmt::fmt nlohmann_json::nlohmann_json GTest::gmock)
endif()
