# The game for the browser: the same libraries of layers.txt compiled to WebAssembly with
# Emscripten, linked against the C libraries that scripts/web_libs.sh built into
# HEXFIT_WEB_DEPS, with the web front end (platform/web) in place of the window and the browser's
# fetch in place of libcurl. scripts/web.sh configures and builds it; the result is the page in
# <build>/page (see scripts/web.sh for serving it). Tests, benchmarks and tools stay native.

set(HEXFIT_WEB_DEPS "" CACHE PATH "Prefix of the libraries built for the web (scripts/web_libs.sh)")
if(NOT EXISTS ${HEXFIT_WEB_DEPS}/lib/libSDL2.a)
  message(FATAL_ERROR "HEXFIT_WEB_DEPS does not hold the web libraries; run scripts/web.sh")
endif()
set(web_page_src ${CMAKE_SOURCE_DIR}/dist/web)
set(web_page ${CMAKE_BINARY_DIR}/page)

# Threads everywhere: the workers that draw the pictures, make the sounds and decode downloads
# run as they do on the desktop. Exceptions are caught as on the desktop (a faulty handler ends
# alone); Emscripten leaves them off unless asked.
add_compile_options(-pthread -fexceptions)
add_link_options(-pthread -fexceptions)
# Emscripten's built-in SDL 1 (its headers first on the include path, its JavaScript in the link)
# would stand in for the real SDL2 of the prefix; and it predefines `unix`, a name the game uses.
add_compile_options(-sUSE_SDL=0 -Uunix)
add_link_options(-sUSE_SDL=0)
# Memory grows as the game needs it (a phone may not give a large block up front); the linker's
# note that JavaScript then reads shared memory a little slower is known.
add_link_options(-Wno-pthreads-mem-growth)
# This Emscripten's C++ library has coroutines only as <experimental/coroutine>; cmake/web/include
# has the <coroutine> that maps them, and the compiler's warning about finding them there says
# nothing about the game.
include_directories(BEFORE SYSTEM ${CMAKE_SOURCE_DIR}/cmake/web/include)
add_compile_options(-Wno-deprecated-experimental-coroutine)
# A routine that hands over to the next one (symmetric transfer) is a tail call, which this
# compiler emits for WebAssembly only with the tail-call feature (in every current browser).
add_compile_options(-mtail-call)
# Clang finds a lambda in the screens that captures `this` without using it; harmless, and the
# native build (GCC) does not warn about it, so it is left to the screens' own next change.
add_compile_options(-Wno-unused-lambda-capture)
add_link_options(-mtail-call)

set(d ${HEXFIT_WEB_DEPS})
add_library(web_libraries INTERFACE)
target_include_directories(web_libraries SYSTEM INTERFACE
  ${d}/include ${d}/include/SDL2 ${d}/include/freetype2)
target_link_libraries(web_libraries INTERFACE
  ${d}/lib/libSDL2_ttf.a ${d}/lib/libfreetype.a ${d}/lib/libSDL2_image.a ${d}/lib/libSDL2.a
  ${d}/lib/libsqlite3.a)
add_library(nlohmann_json::nlohmann_json ALIAS web_libraries)

include(cmake/layers.cmake)
# libcurl is not there: the browser's fetch carries the requests.
hexfit_layer_drop(services "/(curl_library|http_worker)\\.cpp$")
hexfit_layer_library(services LINK web_libraries)
hexfit_layer_library(engine)
# The levels are packed into the page's file system at /content, beside the program at /.
target_compile_definitions(hexfit_engine PUBLIC HEXFIT_CONTENT_DIR="/content")
hexfit_layer_library(script)
hexfit_layer_library(frontend)
hexfit_layer_library(headless)
# The window's driver (and SDL_mixer, loaded at run time) stays on the desktop.
add_library(hexfit_sdl INTERFACE)
hexfit_layer_library(web)
target_link_options(hexfit_web INTERFACE
  "SHELL:--js-library ${web_page_src}/hexfit_page_library.js")
hexfit_layer_library(device)
hexfit_layer_library(rules)
target_compile_options(hexfit_rules PRIVATE -O2)
hexfit_layer_library(foundation)
hexfit_layer_library(model)
hexfit_layer_library(uikit)
hexfit_layer_library(screens)
hexfit_layer_library(art)
hexfit_layer_library(sounds)
hexfit_layer_library(layout)
include(cmake/code_version.cmake)
hexfit_cache_code_versions()
hexfit_layer_library(app)

# The page's own file system: the levels, and the font where the desktop finds it.
set(font_dir /usr/share/fonts/truetype/dejavu)
# (SHELL: keeps CMake from merging the repeated option into one.)
set(web_files
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/content/Level@/content/Level"
  "SHELL:--preload-file ${font_dir}/DejaVuSans.ttf@${font_dir}/DejaVuSans.ttf"
  "SHELL:--preload-file ${font_dir}/DejaVuSans-Bold.ttf@${font_dir}/DejaVuSans-Bold.ttf")
# The display and body faces, where the desktop finds them, when this machine has them; the
# font library falls back on DejaVu without them.
foreach(face quicksand/Quicksand-Medium quicksand/Quicksand-Bold lato/Lato-Medium lato/Lato-Bold)
  set(face_file /usr/share/fonts/truetype/${face}.ttf)
  if(EXISTS ${face_file})
    list(APPEND web_files "SHELL:--preload-file ${face_file}@${face_file}")
  endif()
endforeach()

hexfit_layer_sources(program program_srcs)
add_executable(hexfit ${program_srcs})
target_link_libraries(hexfit PRIVATE hexfit_app)
set_target_properties(hexfit PROPERTIES SUFFIX ".html"
  LINK_DEPENDS "${web_page_src}/shell.html;${web_page_src}/pre.js;${web_page_src}/hexfit_page_library.js")
target_link_options(hexfit PRIVATE
  ${web_files}
  "SHELL:--shell-file ${web_page_src}/shell.html"
  "SHELL:--pre-js ${web_page_src}/pre.js"
  -lidbfs.js
  -sFETCH=1
  # The start-up's two workers (pictures, sounds), the promotion's picture decoder and the
  # editor's solution counter: a thread the main thread joins must not wait for a new worker
  # to load, which it cannot while the main thread waits.
  -sPTHREAD_POOL_SIZE=4
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=134217728
  -sMINIFY_HTML=0
  -sENVIRONMENT=web,worker
  -sEXIT_RUNTIME=0
  "-sEXPORTED_RUNTIME_METHODS=['ccall','cwrap','FS']"
  "-sEXPORTED_FUNCTIONS=['_main','_hexfit_shown','_hexfit_layout_point','_hexfit_text','_hexfit_next_drag','_hexfit_frames']")

# The icons of the desktop install, drawn by the same tool, run under node at build time.
hexfit_layer_sources(icongen icongen_srcs)
add_executable(icongen ${icongen_srcs})
target_link_libraries(icongen PRIVATE hexfit_art)
target_link_options(icongen PRIVATE -sNODERAWFS=1 -sENVIRONMENT=node -sEXIT_RUNTIME=1
                    -sALLOW_MEMORY_GROWTH=1)

find_program(NODE_EXECUTABLE node REQUIRED)
add_custom_command(OUTPUT ${web_page}/stamp
  COMMAND ${CMAKE_COMMAND} -E make_directory ${web_page}/icons
  COMMAND ${NODE_EXECUTABLE} --no-experimental-fetch $<TARGET_FILE_DIR:icongen>/icongen.js
          ${web_page}/icons 192 512
  COMMAND ${CMAKE_COMMAND} -DBUILD=${CMAKE_BINARY_DIR} -DPAGE=${web_page} -DSRC=${web_page_src}
          -P ${CMAKE_SOURCE_DIR}/cmake/web_page.cmake
  DEPENDS hexfit icongen ${CMAKE_SOURCE_DIR}/cmake/web_page.cmake
          ${web_page_src}/manifest.webmanifest ${web_page_src}/service_worker.js
  COMMENT "Laying out the page")
add_custom_target(web_page ALL DEPENDS ${web_page}/stamp)
