# The browser build's modules, each with the scene files packed beside it:
# - orvandel-core.{js,wasm,data}: the page's core (the engine, the screens and
#   the page's side of the app), for the browser; its data file is the scene
#   files in one (web/tools/pack-scenes.py), read from memory;
# - orvandel-player.{js,wasm,data}: the headless player on the same engine and
#   screens, which node runs for the player's scripts (the parity check), on
#   the module's file system with the scenes preloaded into it.
# The page downloads none of the player: its commands, its file stores and
# its script reading stay out of the phone's first visit.

# Built for size: a phone downloads the module before anything shows. -Oz
# (with WebAssembly's exceptions) makes it 0.76 MB where -O3 made 1.24 MB,
# and starts little slower: the start is mostly first calls, which the
# browser compiles on demand either way. Link-time optimisation drops what
# no caller reaches across files (0.72 MB).
# What they link uses no C++ streams (web/README.md, "Core"): the player's
# versions on streams (src/app/script/stream_io.cpp) are left out.
# This file is read at the end of the top folder's list, so these flags are
# the ones every target of the browser build compiles and links with.
set(CMAKE_CXX_FLAGS_RELEASE "-Oz -flto -DNDEBUG")
set(CMAKE_EXE_LINKER_FLAGS_RELEASE "-Oz -flto")

# No run-time type information: its type names of every polymorphic class
# were a tenth of the module's data. Components are found by their class
# records instead (GameObject::Get); thrown types keep theirs, so exceptions
# still work. At the link it picks the bindings' library built the same way
# (the node player's), and the bindings name their types by an address of
# their own.
string(APPEND CMAKE_CXX_FLAGS " -fno-rtti -DEMSCRIPTEN_HAS_UNBOUND_TYPE_NAMES=0")
string(APPEND CMAKE_EXE_LINKER_FLAGS " -fno-rtti")

# The data holds the scene files without their layout blanks; a changed
# scene file packs them again and re-links.
file(GLOB ORV_SCENE_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/scenes/*.json)
set(ORV_PACKED_STAMP ${CMAKE_BINARY_DIR}/packed-scenes.stamp)
add_custom_command(OUTPUT ${ORV_PACKED_STAMP}
  COMMAND python3 ${CMAKE_SOURCE_DIR}/web/tools/pack-scenes.py ${CMAKE_SOURCE_DIR}/assets/scenes
          ${CMAKE_BINARY_DIR}/packed-scenes ${CMAKE_BINARY_DIR}/orvandel-core.data
  COMMAND ${CMAKE_COMMAND} -E touch ${ORV_PACKED_STAMP}
  DEPENDS ${ORV_SCENE_FILES} ${CMAKE_SOURCE_DIR}/web/tools/pack-scenes.py
  COMMENT "Packing the scene files")
add_custom_target(orv_packed_scenes DEPENDS ${ORV_PACKED_STAMP})

# The glue script is minified by the closure compiler from web/node_modules
# when it is there (make web installs it): a third of the script's bytes.
find_program(ORV_CLOSURE_COMPILER compiler PATHS ${CMAKE_SOURCE_DIR}/web/node_modules/google-closure-compiler-linux
             NO_DEFAULT_PATH)

# One module: `source` holds its bindings, `environment` where it runs.
function(orv_web_module target source environment)
  add_executable(${target} ${source})
  # The figures directly: each registers itself, and an archive member that
  # nothing names would be left out.
  target_link_libraries(${target} PRIVATE ${ARGN} orv_figures)
  set_target_properties(${target} PROPERTIES SUFFIX ".js")
  target_link_options(${target} PRIVATE
    -sMODULARIZE=1
    -sEXPORT_NAME=createOrvandel
    -sENVIRONMENT=${environment}
    -sALLOW_MEMORY_GROWTH=1
    # No eval or new Function in the glue, so the page's content security
    # policy can forbid them.
    -sDYNAMIC_EXECUTION=0
    # Static constructors run at build time as far as they can (until the
    # first call out to the environment), and text comes out of memory
    # through TextDecoder alone: less glue and less start-up work.
    -sEVAL_CTORS=1
    -sTEXTDECODER=2
    # A small allocator (the app allocates little and frees in order), and
    # only the module options the page and the node player pass.
    -sMALLOC=emmalloc
    -sINCOMING_MODULE_JS_API=locateFile,wasmBinary,print,printErr,preRun)
  add_dependencies(${target} orv_packed_scenes)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${ORV_PACKED_STAMP})
  if(ORV_CLOSURE_COMPILER)
    # The node player's file-system calls keep their names (core-externs.js).
    target_link_options(${target} PRIVATE --closure=1
      "--closure-args=--externs=${CMAKE_SOURCE_DIR}/web/tools/core-externs.js")
    set_property(TARGET ${target} PROPERTY RULE_LAUNCH_LINK
      "${CMAKE_COMMAND} -E env EM_CLOSURE_COMPILER=${ORV_CLOSURE_COMPILER}")
  endif()
endfunction()

orv_web_module(orvandel-core src/app/web/bindings.cpp web,worker orv_web)
# The page's core has neither embind nor a file system (web/README.md,
# "Core"): plain C functions on texts in its memory, the page's services
# imported as JavaScript functions, a small class on them for the page, and
# the scene files read out of the data file in memory (scene_files.js).
set(ORV_CORE_JS ${CMAKE_SOURCE_DIR}/src/app/web/page_imports.js ${CMAKE_SOURCE_DIR}/src/app/web/scene_files.js
    ${CMAKE_SOURCE_DIR}/src/app/web/core_api.js)
target_link_options(orvandel-core PRIVATE
  "--js-library=${CMAKE_SOURCE_DIR}/src/app/web/page_imports.js"
  "--js-library=${CMAKE_SOURCE_DIR}/src/app/web/scene_files.js"
  "--post-js=${CMAKE_SOURCE_DIR}/src/app/web/core_api.js"
  -sFILESYSTEM=0
  -sEXPORTED_FUNCTIONS=_malloc,_free)
set_property(TARGET orvandel-core APPEND PROPERTY LINK_DEPENDS ${ORV_CORE_JS})
# The names of the core's functions beside it (orvandel-core.js.symbols), for
# the size map that `make bench` draws (bench/core_size.py); the module itself
# keeps no names.
target_link_options(orvandel-core PRIVATE --emit-symbol-map)

# The page's core comes in two parts: orvandel-core.wasm holds the functions
# the page's start runs and orvandel-core.rest.wasm the rest, which the loader
# fetches once the core is up (core_api.js). Linked with -sSPLIT_MODULE, the
# module comes out instrumented (orvandel-core.wasm.orig is the real one);
# node runs it through a first visit (web/tools/profile-core.mjs), which
# records the functions that ran, and wasm-split cuts the real module by
# that record: the rest's functions are placeholders in the first part that
# load the rest on a first call. Each part's function names
# (orvandel-core{,.rest}.wasm.symbols) are numbers in the module before the
# cut, whose names are in orvandel-core.js.symbols.
find_program(ORV_WASM_SPLIT wasm-split REQUIRED)
find_program(ORV_NODE node REQUIRED NO_CMAKE_FIND_ROOT_PATH)
set(ORV_PROFILE_TOOL ${CMAKE_SOURCE_DIR}/web/tools/profile-core.mjs)
target_link_options(orvandel-core PRIVATE -sSPLIT_MODULE=1 -Wno-experimental)
set_property(TARGET orvandel-core APPEND PROPERTY LINK_DEPENDS ${ORV_PROFILE_TOOL})
add_custom_command(TARGET orvandel-core POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E rename orvandel-core.wasm orvandel-core.instrumented.wasm
  COMMAND ${ORV_NODE} ${ORV_PROFILE_TOOL} orvandel-core.js orvandel-core.instrumented.wasm orvandel-core.data
          orvandel-core.profile
  COMMAND ${ORV_WASM_SPLIT} orvandel-core.wasm.orig --profile=orvandel-core.profile
          -o1 orvandel-core.wasm -o2 orvandel-core.rest.wasm --symbolmap
          --enable-exception-handling --enable-mutable-globals --enable-sign-ext --enable-bulk-memory
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
  COMMENT "Splitting the core: what the start runs, and the rest"
  VERBATIM)
orv_web_module(orvandel-player src/app/web/player_bindings.cpp node orv_script)
# The node player keeps embind (its one function answers with an object)
# and the module's file system.
target_link_options(orvandel-player PRIVATE --bind "--preload-file=${CMAKE_BINARY_DIR}/packed-scenes@/scenes")
# The node player works on files: the module's file system and environment.
target_link_options(orvandel-player PRIVATE -sEXPORTED_RUNTIME_METHODS=FS,ENV)
