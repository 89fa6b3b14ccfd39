# The headers that nearly every file includes, compiled once.
set(ZEVOR_COMMON_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <functional> <map> <memory> <optional>
    <span> <string> <string_view> <unordered_map> <variant> <vector> <fmt/format.h>
    <glm/common.hpp> <glm/geometric.hpp> <glm/vec2.hpp>)

# The sources that only the other host builds: the browser's own part, or what a browser lacks
# (threads, sockets, a disk).
if(EMSCRIPTEN)
  set(ZEVOR_LEFT_OUT "/src/host/(system/curl_http|storage/(save_file|save_database|folder_lock))\\.cpp$|/src/services/(server|http_answers)\\.cpp$")
else()
  set(ZEVOR_LEFT_OUT "/src/host/web/")
endif()

# zevor_library(NAME [LINKS ...]): every source below src/NAME, as the target zevor_NAME.
function(zevor_library name)
  cmake_parse_arguments(ARG "" "" "LINKS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${name}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "${ZEVOR_LEFT_OUT}")
  if(NOT sources)
    add_library(zevor_${name} INTERFACE)
    target_link_libraries(zevor_${name} INTERFACE ${ARG_LINKS})
    return()
  endif()
  add_library(zevor_${name} STATIC ${sources})
  target_include_directories(zevor_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(zevor_${name} PUBLIC ${ARG_LINKS})
  if(EMSCRIPTEN)
    # The browser's standard library names its coroutine header otherwise.
  elseif(name STREQUAL "platform")
    target_precompile_headers(zevor_platform PRIVATE ${ZEVOR_COMMON_HEADERS})
  else()
    target_precompile_headers(zevor_${name} REUSE_FROM zevor_platform)
  endif()
endfunction()
