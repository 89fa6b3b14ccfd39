# The headers that nearly every file includes, compiled once.
set(ZEVOR_COMMON_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <functional> <map> <memory> <optional>
    <span> <string> <string_view> <unordered_map> <variant> <vector> <fmt/format.h>
    <glm/common.hpp> <glm/geometric.hpp> <glm/vec2.hpp>)

# zevor_library(NAME [LINKS ...]): every source below src/NAME, as the target zevor_NAME.
function(zevor_library name)
  cmake_parse_arguments(ARG "" "" "LINKS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${name}/*.cpp)
  if(NOT sources)
    add_library(zevor_${name} INTERFACE)
    target_link_libraries(zevor_${name} INTERFACE ${ARG_LINKS})
    return()
  endif()
  add_library(zevor_${name} STATIC ${sources})
  target_include_directories(zevor_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(zevor_${name} PUBLIC ${ARG_LINKS})
  if(name STREQUAL "platform")
    target_precompile_headers(zevor_platform PRIVATE ${ZEVOR_COMMON_HEADERS})
  else()
    target_precompile_headers(zevor_${name} REUSE_FROM zevor_platform)
  endif()
endfunction()
