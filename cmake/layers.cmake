# add_layer(name FOLDERS folder... USES target...)
#
# Makes a static library of the given folders of src/. Its include root is a folder of links to just those folders,
# so a file that includes a header from a layer that it does not use fails to compile.
function(add_layer name)
    cmake_parse_arguments(LAYER "" "" "FOLDERS;USES" ${ARGN})
    set(root ${CMAKE_BINARY_DIR}/layers/${name})
    file(CONFIGURE OUTPUT ${root}.cpp CONTENT "")
    set(sources ${root}.cpp)
    foreach(folder IN LISTS LAYER_FOLDERS)
        cmake_path(GET folder PARENT_PATH parent)
        file(MAKE_DIRECTORY ${root}/${parent})
        file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${folder} ${root}/${folder} SYMBOLIC)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS src/${folder}/*.cpp)
        list(APPEND sources ${found})
    endforeach()
    list(FILTER sources EXCLUDE REGEX "/app/main\\.cpp$")

    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${root})
    target_link_libraries(${name} PUBLIC ${LAYER_USES})
    use_common_settings(${name})
endfunction()
