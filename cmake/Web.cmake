# The browser build (emscripten). NUMORA_WEB_DEPS is the prefix that
# scripts/web/deps.sh filled with SDL2, SDL2_ttf, SDL2_image, FreeType, zlib,
# SQLite and nlohmann-json. The targets below carry the names the desktop's
# find_package and pkg-config give, so the modules link the same way; the
# desktop-only services (libcurl, fontconfig, the resolver) are empty here.
set(NUMORA_WEB_DEPS "" CACHE PATH "Prefix of the libraries built for the browser")
if(NOT EXISTS "${NUMORA_WEB_DEPS}/lib/libSDL2.a")
  message(FATAL_ERROR "NUMORA_WEB_DEPS must name the prefix scripts/web/deps.sh made")
endif()
set(NUMORA_BENCH OFF)
set(web_inc ${NUMORA_WEB_DEPS}/include)
set(web_lib ${NUMORA_WEB_DEPS}/lib)

function(numora_web_import name)
  cmake_parse_arguments(ARG "" "" "INCLUDES;LIBS" ${ARGN})
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  set_target_properties(${name} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${ARG_INCLUDES}"
                                           INTERFACE_LINK_LIBRARIES "${ARG_LIBS}")
endfunction()
numora_web_import(PkgConfig::SDL2 INCLUDES ${web_inc}/SDL2 LIBS ${web_lib}/libSDL2.a)
numora_web_import(PkgConfig::SDL2_TTF INCLUDES ${web_inc}/SDL2
                  LIBS ${web_lib}/libSDL2_ttf.a ${web_lib}/libfreetype.a ${web_lib}/libz.a)
numora_web_import(PkgConfig::SDL2_IMAGE INCLUDES ${web_inc}/SDL2 LIBS ${web_lib}/libSDL2_image.a)
numora_web_import(SQLite::SQLite3 INCLUDES ${web_inc} LIBS ${web_lib}/libsqlite3.a)
numora_web_import(nlohmann_json::nlohmann_json INCLUDES ${web_inc})
numora_web_import(PkgConfig::FONTCONFIG)
numora_web_import(CURL::libcurl)
numora_web_import(Threads::Threads)
numora_web_import(resolv)

# Size matters more than the last few per cent of speed on a page: a frame
# takes well under its budget at -Os.
set(CMAKE_CXX_FLAGS_RELEASE "-Os -DNDEBUG" CACHE STRING "" FORCE)

# C++ exceptions the JavaScript way: the libraries' setjmp (FreeType) is built
# that way too, and the two kinds of unwinding do not mix.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
# libc++ 18 has no floating-point from_chars; the platform supplies it.
add_compile_options("SHELL:-include ${PROJECT_SOURCE_DIR}/src/platform/web/FloatFromChars.h")

# The site: the game's .js, .wasm and .data, the page, its glue, the
# manifest, the service worker and the icons, all in build-web/site.
function(numora_web_site)
  set(site ${CMAKE_BINARY_DIR}/site)
  set(web ${PROJECT_SOURCE_DIR}/web)
  set_target_properties(numora PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${site} SUFFIX ".js")
  target_link_options(numora PRIVATE
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=33554432 -sSTACK_SIZE=1048576
    -sFETCH=1 -lidbfs.js -sMODULARIZE=0 -sENVIRONMENT=web -sEXIT_RUNTIME=0
    "SHELL:-s EXPORTED_RUNTIME_METHODS=FS,IDBFS,ENV,addRunDependency,removeRunDependency,UTF8ToString,stringToNewUTF8"
    "SHELL:-s EXPORTED_FUNCTIONS=_main,_malloc,_free"
    "SHELL:-s DEFAULT_LIBRARY_FUNCS_TO_INCLUDE=$autoResumeAudioContext,$dynCall"
    "SHELL:--js-library ${web}/numora-library.js"
    "SHELL:--pre-js ${web}/numora-pre.js"
    "SHELL:--preload-file ${CMAKE_BINARY_DIR}/fonts@/fonts")
  set_property(TARGET numora APPEND PROPERTY LINK_DEPENDS ${web}/numora-library.js ${web}/numora-pre.js)
  # The page carries the font cut down to the Latin letters, punctuation and
  # symbols the game's texts use: a tenth of the download.
  set(font_dir /usr/share/fonts/truetype/dejavu)
  set(font_unicodes "U+0020-007E,U+00A0-017F,U+2010-2027,U+2030-203A,U+20AC,U+2190-2199,U+2212,U+2215,U+2605,U+2713,U+FFFD")
  set(fonts "")
  foreach(face DejaVuSans DejaVuSans-Bold)
    add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/fonts/${face}.ttf
                       COMMAND python3 -m fontTools.subset ${font_dir}/${face}.ttf --unicodes=${font_unicodes} --layout-features=*
                               --output-file=${CMAKE_BINARY_DIR}/fonts/${face}.ttf
                       DEPENDS ${font_dir}/${face}.ttf COMMENT "Cutting the font ${face} down for the page")
    list(APPEND fonts ${CMAKE_BINARY_DIR}/fonts/${face}.ttf)
  endforeach()
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/fonts)
  add_custom_target(numora_fonts DEPENDS ${fonts})
  add_dependencies(numora numora_fonts)
  set_property(TARGET numora APPEND PROPERTY LINK_DEPENDS ${fonts})
  # The icon tool runs under node at build time and writes into the real file system.
  target_link_options(numora-icon PRIVATE -sNODERAWFS=1 -sENVIRONMENT=node -sALLOW_MEMORY_GROWTH=1)
  add_custom_command(OUTPUT ${site}/icons/192x192/numora.png ${site}/icons/512x512/numora.png
                     COMMAND numora-icon ${site}/icons 192 512
                     DEPENDS numora-icon COMMENT "Drawing the page's icons")
  file(GLOB page_files CONFIGURE_DEPENDS ${web}/site/*)
  set(page_outputs "")
  foreach(file IN LISTS page_files)
    get_filename_component(leaf ${file} NAME)
    add_custom_command(OUTPUT ${site}/${leaf} COMMAND ${CMAKE_COMMAND} -E copy ${file} ${site}/${leaf}
                       DEPENDS ${file})
    list(APPEND page_outputs ${site}/${leaf})
  endforeach()
  add_custom_command(OUTPUT ${site}/sw.js
                     COMMAND ${CMAKE_COMMAND} -DSITE=${site} -DTEMPLATE=${web}/sw.js.in
                             -P ${PROJECT_SOURCE_DIR}/cmake/WebServiceWorker.cmake
                     DEPENDS numora ${web}/sw.js.in ${page_outputs} ${site}/icons/192x192/numora.png
                             ${PROJECT_SOURCE_DIR}/cmake/WebServiceWorker.cmake
                     COMMENT "Naming the offline cache after this build")
  add_custom_target(numora_site ALL DEPENDS ${site}/sw.js)

  # The browser back ends' unit tests, run under node by tests/web/run.sh.
  set(backends ${PROJECT_SOURCE_DIR}/tests/web/backends)
  add_executable(numora-web-backends ${backends}/BackendsTest.cpp)
  target_link_libraries(numora-web-backends PRIVATE numora_platform)
  set_target_properties(numora-web-backends PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_link_options(numora-web-backends PRIVATE -sENVIRONMENT=node -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1
    -sEXIT_RUNTIME=1 "SHELL:-s EXPORTED_FUNCTIONS=_main,_malloc,_free"
    "SHELL:--js-library ${web}/numora-library.js" "SHELL:--pre-js ${backends}/page-stubs.js")
  set_property(TARGET numora-web-backends APPEND PROPERTY LINK_DEPENDS ${web}/numora-library.js
                                                                       ${backends}/page-stubs.js)
endfunction()
