# The browser game: its libraries are built by tools/setup/web-libraries under build/web-libs, and
# the header-only ones are used as Debian installs them.
set(ZEVOR_WEB_PREFIX ${PROJECT_SOURCE_DIR}/build/web-libs/prefix)
if(NOT EXISTS ${ZEVOR_WEB_PREFIX}/.key)
  message(FATAL_ERROR "The browser game's libraries are missing: tools/setup/web-libraries builds them")
endif()

# Exceptions carry a hook's fault to its logger; symmetric transfer between coroutines needs tail
# calls. The older coroutine header is the only one that this standard library has.
add_compile_options(-fexceptions -mtail-call -Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions -mtail-call)

function(zevor_web_headers name)
  add_library(${name} INTERFACE IMPORTED)
  target_include_directories(${name} SYSTEM INTERFACE ${ZEVOR_WEB_PREFIX}/include ${ARGN})
endfunction()
zevor_web_headers(fmt::fmt)
target_compile_definitions(fmt::fmt INTERFACE FMT_HEADER_ONLY)
zevor_web_headers(glm::glm)
zevor_web_headers(tomlplusplus::tomlplusplus)

# zevor_web_archive(NAME FILE [LINKS...]): a library built for the browser, linked by its file, as
# emscripten would otherwise fetch its own copy of some of them.
function(zevor_web_archive name file)
  add_library(${name} STATIC IMPORTED)
  set_target_properties(${name} PROPERTIES IMPORTED_LOCATION ${ZEVOR_WEB_PREFIX}/lib/${file})
  target_include_directories(${name} SYSTEM INTERFACE ${ZEVOR_WEB_PREFIX}/include
                                                      ${ZEVOR_WEB_PREFIX}/include/SDL2)
  target_link_libraries(${name} INTERFACE ${ARGN})
endfunction()
zevor_web_archive(web::sdl2 libSDL2.a)
zevor_web_archive(web::sdl2_image libSDL2_image.a web::sdl2)
zevor_web_archive(web::sdl2_mixer libSDL2_mixer.a web::sdl2)
zevor_web_archive(web::freetype libfreetype.a)
target_include_directories(web::freetype SYSTEM INTERFACE ${ZEVOR_WEB_PREFIX}/include/freetype2)
zevor_web_archive(web::box2d libbox2d.a)
zevor_web_archive(web::sqlite3 libsqlite3.a)
zevor_web_archive(web::sqlitecpp libSQLiteCpp.a web::sqlite3)
zevor_web_archive(web::crypto libcrypto.a)
zevor_web_archive(web::utf8proc libutf8proc.a)
target_compile_definitions(web::utf8proc INTERFACE UTF8PROC_STATIC)
