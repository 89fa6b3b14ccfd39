# The game as a page: the program, its page, its worker and its assets, in build/web/site.
set(ZEVOR_SITE ${PROJECT_BINARY_DIR}/site)
set(page ${PROJECT_SOURCE_DIR}/src/host/web/page)

add_executable(zevor ${PROJECT_SOURCE_DIR}/src/app/application.cpp
                     ${PROJECT_SOURCE_DIR}/src/app/page_main.cpp
                     ${PROJECT_SOURCE_DIR}/src/app/own_service.cpp)
target_compile_definitions(zevor PRIVATE ZEVOR_VERSION="${PROJECT_VERSION}")
target_link_libraries(zevor PRIVATE zevor_host zevor_scenes zevor_services web::sdl2_image
                                    web::sdl2_mixer web::sdl2 web::freetype web::box2d web::sqlitecpp
                                    web::crypto web::utf8proc)
# SDL's sound resumes the browser's audio at the first touch through these two.
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/page_functions.json "[\"$autoResumeAudioContext\",\"$dynCall\"]")
target_link_options(zevor PRIVATE
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=128MB -sTOTAL_STACK=1MB -sFETCH=1 -sFORCE_FILESYSTEM=1
  -sENVIRONMENT=web -sMIN_WEBGL_VERSION=1 -sMAX_WEBGL_VERSION=2 -lidbfs.js -lGL
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_CURRENT_BINARY_DIR}/page_functions.json
  -sEXPORTED_FUNCTIONS=_main,_malloc,_free,_zevor_page_hidden,_zevor_probe
  -sEXPORTED_RUNTIME_METHODS=FS,IDBFS,addRunDependency,removeRunDependency,UTF8ToString,stringToUTF8,lengthBytesUTF8)
set_target_properties(zevor PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${ZEVOR_SITE})

# Assets a phone can fetch, made from the baked ones, which the desktop build bakes.
add_custom_command(
  OUTPUT ${ZEVOR_SITE}/start.pack ${ZEVOR_SITE}/start.json ${ZEVOR_SITE}/files.json
  COMMAND node tools/web/pack.js ${ZEVOR_ASSET_DIR} ${ZEVOR_SITE}
  DEPENDS ${ZEVOR_ASSET_DIR}/art/index.json ${ZEVOR_ASSET_DIR}/sound/index.json
          ${PROJECT_SOURCE_DIR}/tools/web/pack.js
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
  COMMENT "Packing the assets for the page")
add_custom_command(
  OUTPUT ${ZEVOR_SITE}/sw.js ${ZEVOR_SITE}/index.html
  COMMAND node tools/web/site.js ${ZEVOR_SITE}
  DEPENDS zevor ${ZEVOR_SITE}/start.pack ${page}/index.html ${page}/page.js ${page}/sw.js
          ${page}/manifest.webmanifest ${page}/icon.svg ${PROJECT_SOURCE_DIR}/tools/web/site.js
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
  COMMENT "Writing the page")
add_custom_target(site ALL DEPENDS ${ZEVOR_SITE}/sw.js)

# The floor that the page's benchmark measures it against (tools/web/bench.js).
add_executable(zevor-floor ${PROJECT_SOURCE_DIR}/tools/web/floor/floor.cpp)
target_link_libraries(zevor-floor PRIVATE web::sdl2_image web::sdl2)
target_link_options(zevor-floor PRIVATE -sALLOW_MEMORY_GROWTH=1 -sFORCE_FILESYSTEM=1
  -sENVIRONMENT=web -lGL -sEXPORTED_RUNTIME_METHODS=FS,addRunDependency,removeRunDependency)
set_target_properties(zevor-floor PROPERTIES OUTPUT_NAME floor SUFFIX ".js"
                                             RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/floor)
configure_file(${PROJECT_SOURCE_DIR}/tools/web/floor/index.html ${PROJECT_BINARY_DIR}/floor/index.html
               COPYONLY)
