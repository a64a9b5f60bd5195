# The game as a web page, built with Emscripten (`make web`): the same
# sources as the desktop game, WebGL 2 for drawing, the browser's audio
# through Emscripten's OpenAL, saves in the browser's storage. The libraries
# come from scripts/build-web-deps' prefix; the content is the desktop
# build's generated game/ folder, packed by Emscripten's file packager.
set(VORNELL_WEB_DEPS "${CMAKE_BINARY_DIR}/deps" CACHE PATH "Prefix of the libraries built for the browser")
if(NOT VORNELL_CONTENT_DIR)
  message(FATAL_ERROR "The page needs the generated content: -DVORNELL_CONTENT_DIR=<desktop build>/game")
endif()

set(web_libraries SDL2 freetype vorbisfile vorbis ogg png16 jpeg z)
set(web_archives)
foreach(library ${web_libraries})
  set(archive ${VORNELL_WEB_DEPS}/lib/lib${library}.a)
  if(NOT EXISTS ${archive})
    message(FATAL_ERROR "${archive} is missing: run scripts/build-web-deps ${VORNELL_WEB_DEPS}")
  endif()
  list(APPEND web_archives ${archive})
endforeach()
target_include_directories(vornell_core SYSTEM PUBLIC
  ${VORNELL_WEB_DEPS}/include ${VORNELL_WEB_DEPS}/include/SDL2 ${VORNELL_WEB_DEPS}/include/freetype2)
target_link_libraries(vornell_core PUBLIC ${web_archives} openal idbfs.js)

# Every screen runs its own loop until it returns; Asyncify lets presenting a
# frame hand control back to the browser in the middle of that loop.
set(VORNELL_WEB_ASYNCIFY_STACK 131072 CACHE STRING "Bytes kept for the call stack of a loop handed back to the browser")
add_executable(vornell src/main.cpp)
target_link_libraries(vornell PRIVATE vornell_core)
set_target_properties(vornell PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
target_link_options(vornell PRIVATE
  -sASYNCIFY -sASYNCIFY_STACK_SIZE=${VORNELL_WEB_ASYNCIFY_STACK}
  -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
  -sALLOW_MEMORY_GROWTH -sINITIAL_MEMORY=134217728
  -sENVIRONMENT=web -sFORCE_FILESYSTEM
  --pre-js ${PROJECT_SOURCE_DIR}/web/pre.js)
set_property(TARGET vornell APPEND PROPERTY LINK_DEPENDS ${PROJECT_SOURCE_DIR}/web/pre.js)

# The content as one package the page downloads before the game starts,
# mounted at /game (the game's working folder), without the languages'
# pictures: each language's are a package of their own (lang-CODE.data),
# fetched when the language is first used. The pseudo-language is for
# checking layouts on the desktop only.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(file_packager ${Python3_EXECUTABLE} ${EMSCRIPTEN_ROOT_PATH}/tools/file_packager.py)
file(GLOB_RECURSE web_content CONFIGURE_DEPENDS ${VORNELL_CONTENT_DIR}/*)
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/game.data ${CMAKE_BINARY_DIR}/game.data.js
  COMMAND ${file_packager} game.data --preload ${VORNELL_CONTENT_DIR}@/game
          --exclude "*/lang/pseudo" "*/lang/*/gfx" "*/.generated" "*/.built"
          --js-output=game.data.js --no-node
  DEPENDS ${web_content}
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
  COMMENT "Packing the content for the page")
set(web_packages ${CMAKE_BINARY_DIR}/game.data ${CMAKE_BINARY_DIR}/game.data.js)
file(GLOB web_languages LIST_DIRECTORIES true RELATIVE ${VORNELL_CONTENT_DIR}/lang
     CONFIGURE_DEPENDS ${VORNELL_CONTENT_DIR}/lang/*)
foreach(code ${web_languages})
  if(code STREQUAL "pseudo" OR NOT IS_DIRECTORY ${VORNELL_CONTENT_DIR}/lang/${code}/gfx)
    continue()
  endif()
  set(package ${CMAKE_BINARY_DIR}/lang-${code}.data)
  add_custom_command(
    OUTPUT ${package} ${package}.js.metadata
    COMMAND ${file_packager} ${package} --preload ${VORNELL_CONTENT_DIR}/lang/${code}/gfx@/game/lang/${code}/gfx
            --exclude "*/.built" --js-output=${package}.js --separate-metadata --no-node
    COMMAND ${CMAKE_COMMAND} -E remove ${package}.js
    DEPENDS ${web_content}
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
    COMMENT "Packing the pictures of language ${code}")
  list(APPEND web_packages ${package} ${package}.js.metadata)
endforeach()
add_custom_target(web_content ALL DEPENDS ${web_packages})

# The page itself, with the game's icon.
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/index.html ${CMAKE_BINARY_DIR}/game.png
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/web/index.html ${CMAKE_BINARY_DIR}/index.html
  COMMAND ${CMAKE_COMMAND} -E copy ${VORNELL_CONTENT_DIR}/gfx/icons/vornell-64.png ${CMAKE_BINARY_DIR}/game.png
  DEPENDS ${PROJECT_SOURCE_DIR}/web/index.html ${VORNELL_CONTENT_DIR}/gfx/icons/vornell-64.png)
add_custom_target(web_page ALL DEPENDS ${CMAKE_BINARY_DIR}/index.html ${CMAKE_BINARY_DIR}/game.png)
