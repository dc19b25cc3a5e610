# Sources are found by folder so that adding a file to a room needs no edit here.
function(skyline_glob out_var folder)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    set(${out_var} ${found} PARENT_SCOPE)
endfunction()

# A static library of a folder's sources; a folder with no sources yet gives an interface
# library, so the dependency graph stays the same while rooms fill up.
function(skyline_library target sources_var)
    if(${sources_var})
        add_library(${target} STATIC ${${sources_var}})
        set(${target}_SCOPE PUBLIC PARENT_SCOPE)
    else()
        add_library(${target} INTERFACE)
        set(${target}_SCOPE INTERFACE PARENT_SCOPE)
    endif()
endfunction()
