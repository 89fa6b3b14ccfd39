# Embeds assets/machines/*.toml in a target, as what MachineTexts() returns.
function(zevor_embed_machine_files target)
  file(GLOB files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/machines/*.toml)
  list(SORT files COMPARE NATURAL)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${files})
  set(entries "")
  foreach(file IN LISTS files)
    cmake_path(GET file STEM name)
    file(READ ${file} text)
    string(APPEND entries "    {\"${name}\", R\"toml(${text})toml\"},\n")
  endforeach()
  set(source ${CMAKE_CURRENT_BINARY_DIR}/machine_texts.cpp)
  file(CONFIGURE OUTPUT ${source} @ONLY CONTENT [[
#include "slot/machine/machine_texts.h"

static constexpr MachineText kTexts[] = {
@entries@};

std::span<const MachineText> MachineTexts() { return kTexts; }
]])
  target_sources(${target} PRIVATE ${source})
endfunction()
