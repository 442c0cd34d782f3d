# The baked pack is the same for every preset, so they share it.
set(PALACE_PACK_DIR ${PROJECT_SOURCE_DIR}/build/assets)
set(PALACE_TABLES_DIR ${PROJECT_SOURCE_DIR}/assets/data)

# The standard headers that nearly every file needs, parsed once.
set(PALACE_COMMON_HEADERS
    <algorithm> <any> <array> <chrono> <cmath> <filesystem> <functional> <map> <memory> <optional> <set> <span>
    <string> <string_view> <unordered_map> <variant> <vector> <fmt/format.h>)

# Sets `result` to every .cpp under `folder`, so that a new file needs no edit here.
function(palace_sources result folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# palace_layer(NAME [USES layer...] [PRIVATE library...]) makes src/NAME the library palace_NAME.
# A layer's include path holds only itself and the layers it uses, so an include against the arrows fails to build.
function(palace_layer name)
    cmake_parse_arguments(ARG "" "" "USES;PRIVATE" ${ARGN})
    set(folder ${PROJECT_SOURCE_DIR}/src/${name})
    set(include_root ${PROJECT_BINARY_DIR}/include/${name})
    file(MAKE_DIRECTORY ${include_root})
    file(CREATE_LINK ${folder} ${include_root}/${name} SYMBOLIC)

    palace_sources(sources ${folder})
    list(FILTER sources EXCLUDE REGEX "main\\.cpp$")
    add_library(palace_${name} STATIC ${sources} ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
    list(TRANSFORM ARG_USES PREPEND palace_)
    target_include_directories(palace_${name} PUBLIC ${include_root})
    target_link_libraries(palace_${name} PUBLIC fmt::fmt ${ARG_USES} PRIVATE ${ARG_PRIVATE})
    target_precompile_headers(palace_${name} PRIVATE ${PALACE_COMMON_HEADERS})
endfunction()
