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
endmacro()

# The renderer of the window backend (everything there that does not talk to SDL or ImGui) with
# the web backend around it, and the page's program: build/web/skyline.js and skyline.wasm with the
# stage table and the font packed into skyline.data.
macro(skyline_web_app)
    skyline_glob(WEB_SOURCES engine/backend/web)
    skyline_glob(RENDERER_SOURCES engine/backend/window)
    list(FILTER RENDERER_SOURCES EXCLUDE REGEX
         "/(gl_window|sdl_input|sdl_mixer|imgui_layer|imgui_overlay|window_world|window_app)\\.cpp$")
    add_library(engine_web STATIC ${WEB_SOURCES} ${RENDERER_SOURCES})
    target_link_libraries(engine_web PUBLIC engine)
    target_compile_definitions(engine_web PUBLIC SKYLINE_GLES=1)

    set(SKYLINE_WEB_FONT /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf CACHE FILEPATH
        "The TrueType font packed into the page")
    add_executable(skyline_web app/web_main.cpp)
    set_target_properties(skyline_web PROPERTIES OUTPUT_NAME skyline SUFFIX .js)
    target_link_libraries(skyline_web PRIVATE skyline_app engine_web)
    target_link_options(skyline_web PRIVATE
        -sUSE_WEBGL2=1 -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
        -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB
        -sMODULARIZE=1 -sEXPORT_NAME=createSkyline
        -sEXPORTED_FUNCTIONS=_main,_skyline_command,_skyline_time_frames -sENVIRONMENT=web
        "-sEXPORTED_RUNTIME_METHODS=ccall,cwrap,UTF8ToString,FS"
        -lidbfs.js -lopenal
        "SHELL:--pre-js ${PROJECT_SOURCE_DIR}/engine/backend/web/persistent_folder.js"
        "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/data@/data"
        "SHELL:--preload-file ${SKYLINE_WEB_FONT}@/fonts/DejaVuSans.ttf")
    set_property(TARGET skyline_web APPEND PROPERTY LINK_DEPENDS
                 ${PROJECT_SOURCE_DIR}/data/Config/json/tbstage.json
                 ${PROJECT_SOURCE_DIR}/engine/backend/web/persistent_folder.js)
endmacro()
