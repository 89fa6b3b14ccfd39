set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Option structs are filled with designated initialisers that leave most fields at their default.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers)
# Warnings fail the builds that developers and the tests make. The player's optimised build only
# shows them: its optimiser warns of things that no other build sees, some of them falsely.
option(ZEVOR_WARNINGS_AS_ERRORS "Fail the build on a warning" ON)
if(ZEVOR_WARNINGS_AS_ERRORS)
  add_compile_options(-Werror)
endif()

# Relative paths and these allowances let work trees share objects built on precompiled headers.
find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND NOT EMSCRIPTEN)
    add_compile_options(-fpch-preprocess)
  endif()
endif()

find_program(MOLD mold)
if(MOLD AND NOT EMSCRIPTEN)
  add_link_options(-fuse-ld=mold)
endif()

if(EMSCRIPTEN)
  include(cmake/Web.cmake)
else()
  find_package(fmt REQUIRED)
  find_package(glm REQUIRED)
  find_package(PkgConfig REQUIRED)
  find_package(Threads REQUIRED)
endif()

# Baked art and sound, shared by every preset of this checkout.
set(ZEVOR_ASSET_DIR ${PROJECT_SOURCE_DIR}/build/assets)
