find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(glm REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

# Only the engine links these, so only the engine can include them.
pkg_check_modules(DEVICE REQUIRED sdl2 glesv2 bullet-float64 openal freetype2 fontconfig)
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
add_library(device_libraries INTERFACE)
target_include_directories(device_libraries SYSTEM INTERFACE ${DEVICE_INCLUDE_DIRS} ${RECAST_INCLUDE_DIR})
target_link_libraries(device_libraries INTERFACE ${DEVICE_LIBRARIES} Recast Detour)

# Headers that nearly every file needs. Nothing of our own is listed, so that no edit rebuilds everything.
set(COMMON_HEADERS
    <algorithm> <array> <atomic> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map> <memory>
    <mutex> <numeric> <optional> <ranges> <set> <span> <stdexcept> <string> <string_view> <typeindex>
    <unordered_map> <unordered_set> <utility> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# Makes the target `name`, which precompiles the headers that follow for other targets to reuse.
function(add_precompiled_header name)
    set(source ${CMAKE_BINARY_DIR}/${name}.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT "")
    add_library(${name} OBJECT ${source})
    target_link_libraries(${name} PRIVATE glm::glm fmt::fmt Threads::Threads)
    target_precompile_headers(${name} PRIVATE ${ARGN})
    use_common_settings(${name} ${name})
endfunction()

add_precompiled_header(precompiled ${COMMON_HEADERS})
