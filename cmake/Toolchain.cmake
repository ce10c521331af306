# How everything is compiled, and the function that makes a folder a library.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# A build folder is laid out like an installation: the programs find their data beside them.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(VANTRELL_ASSETS ${PROJECT_BINARY_DIR}/share/vantrell)

# Many rules are exact in single precision, so products must not be fused.
add_compile_options(-ffp-contract=off -fPIC)
add_compile_options(-Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  add_compile_options(-Wno-restrict) # g++ 12 raises it falsely on "text" + std::string
endif()

if(VANTRELL_SANITIZE OR VANTRELL_FUZZ)
  set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
  add_compile_options(${sanitizers} -fno-omit-frame-pointer)
  add_link_options(${sanitizers})
endif()
if(VANTRELL_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link) # the fuzz targets alone link libFuzzer
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# Lists the sources in and below a folder, without any main.cpp.
function(vantrell_sources result folder)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
  list(FILTER found EXCLUDE REGEX "main\\.cpp$")
  set(${result} ${found} PARENT_SCOPE)
endfunction()

# Makes the library vantrell_<folder>; the further arguments go to target_link_libraries.
function(vantrell_library folder)
  vantrell_sources(sources ${folder})
  add_library(vantrell_${folder} STATIC ${sources})
  target_include_directories(vantrell_${folder} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(vantrell_${folder} ${ARGN})
endfunction()

set(VANTRELL_COMMON_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map>
    <memory> <optional> <set> <span> <string> <variant> <vector> <fmt/format.h>)
