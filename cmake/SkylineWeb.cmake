# The browser build: Debian's emscripten, WebGL 2 through the web backend, OpenAL for sound.

# glm, nlohmann-json and stb are header-only Debian packages. Their folders are linked into a
# folder of their own, so the compiler sees them and nothing else of the host's /usr/include (whose
# C library headers would shadow the toolchain's).
macro(skyline_web_toolchain)
    set(SKYLINE_WINDOW OFF)
    set(SKYLINE_TESTS OFF)
    set(SKYLINE_BENCH OFF)
    set(web_headers ${CMAKE_BINARY_DIR}/host-headers)
    file(MAKE_DIRECTORY ${web_headers})
    foreach(library glm nlohmann stb)
        if(NOT EXISTS /usr/include/${library})
            message(FATAL_ERROR "/usr/include/${library} is missing: run scripts/setup")
        endif()
        file(CREATE_LINK /usr/include/${library} ${web_headers}/${library} SYMBOLIC)
    endforeach()
    add_library(skyline_host_headers INTERFACE)
    target_include_directories(skyline_host_headers SYSTEM INTERFACE ${web_headers} ${web_headers}/stb)
    add_library(glm::glm ALIAS skyline_host_headers)
    add_library(nlohmann_json::nlohmann_json ALIAS skyline_host_headers)
    # The toolchain's C++ library predates a few C++20 headers the code uses; web/libcxx completes them.
    include_directories(BEFORE SYSTEM ${PROJECT_SOURCE_DIR}/engine/backend/web/libcxx)
    add_compile_options(-Wno-deprecated-experimental-coroutine)
    # Source paths (__FILE__ and the like) as the checkout's own relative paths, so two clones
    # build the same bytes.
    add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}/=)
endmacro()

# The renderer of the window backend (everything there that does not talk to SDL or ImGui) with
# the web backend around it, and the page: build/web-cmake/page/ holds every file the page ships and
# nothing else (scripts/web copies it to build/web/):
#   skyline.js, skyline.wasm     the program
#   skyline.data                 the stage table and the font, cut down to the glyphs the game draws
#   index.html, page.js, sw.js   the page, its script and its service worker, stamped with the build
#   manifest.webmanifest, *.png  the web app's manifest and icons, made by skyline-web-assets
# No path of the machine that built it ends up in a shipped file, so one source gives one page.
macro(skyline_web_app)
    skyline_glob(WEB_SOURCES engine/backend/web)
    skyline_glob(RENDERER_SOURCES engine/backend/window)
    list(FILTER RENDERER_SOURCES EXCLUDE REGEX
         "/(gl_window|sdl_input|sdl_mixer|imgui_layer|imgui_overlay|window_world|window_app)\\.cpp$")
    add_library(engine_web STATIC ${WEB_SOURCES} ${RENDERER_SOURCES})
    target_link_libraries(engine_web PUBLIC engine)
    target_compile_definitions(engine_web PUBLIC SKYLINE_GLES=1)

    # The icons, the manifest and the glyph list, painted by the game's own code run on node.
    set(web_assets ${CMAKE_BINARY_DIR}/web-assets)
    set(web_asset_files manifest.webmanifest glyphs.txt icon-192.png icon-512.png icon-maskable-512.png
                        apple-touch-icon.png favicon.png)
    list(TRANSFORM web_asset_files PREPEND ${web_assets}/ OUTPUT_VARIABLE web_asset_paths)
    add_executable(skyline_web_assets app/write_web_assets.cpp)
    target_link_libraries(skyline_web_assets PRIVATE skyline_content engine_web)
    target_compile_definitions(skyline_web_assets PRIVATE SKYLINE_SUMMARY="${SKYLINE_SUMMARY}")
    # One file: this toolchain's loader would fetch() a separate .wasm by its path, which node refuses.
    target_link_options(skyline_web_assets PRIVATE -sENVIRONMENT=node -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1
                        -sSINGLE_FILE=1)
    # Plain node: the toolchain's emulator line passes it a flag for wasm threads that newer nodes refuse.
    find_program(SKYLINE_NODE NAMES node nodejs REQUIRED)
    add_custom_command(OUTPUT ${web_asset_paths}
                       COMMAND ${SKYLINE_NODE} $<TARGET_FILE:skyline_web_assets> ${web_assets}
                       DEPENDS skyline_web_assets
                       COMMENT "Painting the web app's icons and writing its manifest")

    # The font cut down to the characters of the text atlas: a tenth of its size, the same text.
    set(SKYLINE_WEB_FONT /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf CACHE FILEPATH
        "The TrueType font packed into the page")
    find_program(PYFTSUBSET pyftsubset)
    if(NOT PYFTSUBSET)
        message(FATAL_ERROR "pyftsubset (Debian's fonttools) is missing: run scripts/setup")
    endif()
    set(web_font ${CMAKE_BINARY_DIR}/web-font/DejaVuSans.ttf)
    add_custom_command(OUTPUT ${web_font}
                       COMMAND ${PYFTSUBSET} ${SKYLINE_WEB_FONT} --unicodes-file=${web_assets}/glyphs.txt
                               --output-file=${web_font} --no-hinting --drop-tables+=GSUB,GPOS,GDEF,kern,FFTM
                       DEPENDS ${web_assets}/glyphs.txt ${SKYLINE_WEB_FONT}
                       COMMENT "Cutting the font down to the glyphs the game draws")
    add_custom_target(skyline_web_font DEPENDS ${web_font})

    add_executable(skyline_web app/web_main.cpp)
    set_target_properties(skyline_web PROPERTIES OUTPUT_NAME skyline SUFFIX .js)
    target_link_libraries(skyline_web PRIVATE skyline_app engine_web)
    add_dependencies(skyline_web skyline_web_font)
    # Only what the game reads: the stage table, not the data folder's README.
    set(stage_table Config/json/tbstage.json)
    target_link_options(skyline_web PRIVATE
        -sUSE_WEBGL2=1 -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
        -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB
        -sMODULARIZE=1 -sEXPORT_NAME=createSkyline
        -sEXPORTED_FUNCTIONS=_main,_skyline_command,_skyline_time_frames -sENVIRONMENT=web
        "-sEXPORTED_RUNTIME_METHODS=ccall,cwrap,UTF8ToString,FS"
        -lidbfs.js -lopenal
        "SHELL:--pre-js ${PROJECT_SOURCE_DIR}/engine/backend/web/persistent_folder.js"
        "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/data/${stage_table}@/data/${stage_table}"
        "SHELL:--preload-file ${web_font}@/fonts/DejaVuSans.ttf")
    set_property(TARGET skyline_web APPEND PROPERTY LINK_DEPENDS
                 ${PROJECT_SOURCE_DIR}/data/${stage_table} ${web_font}
                 ${PROJECT_SOURCE_DIR}/engine/backend/web/persistent_folder.js)

    # The page folder, stamped with a version made of its files' contents.
    set(web_page ${CMAKE_BINARY_DIR}/page)
    set(web_page_sources ${PROJECT_SOURCE_DIR}/app/web/index.html ${PROJECT_SOURCE_DIR}/app/web/page.js
                         ${PROJECT_SOURCE_DIR}/app/web/sw.js)
    add_custom_command(OUTPUT ${web_page}/index.html
                       COMMAND ${CMAKE_COMMAND} -DPAGE=${web_page} -DPROGRAM=${CMAKE_BINARY_DIR}
                               -DASSETS=${web_assets} -DSOURCES=${PROJECT_SOURCE_DIR}/app/web
                               -P ${PROJECT_SOURCE_DIR}/cmake/SkylineWebPage.cmake
                       DEPENDS skyline_web ${web_asset_paths} ${web_page_sources}
                               ${PROJECT_SOURCE_DIR}/cmake/SkylineWebPage.cmake
                       COMMENT "Putting the page together")
    add_custom_target(skyline_web_page ALL DEPENDS ${web_page}/index.html)
endmacro()
