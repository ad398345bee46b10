# numora_library(NAME [DEPS target...])
#   A static library from every .cpp below the calling folder; headers are
#   included from src/ ("puzzle/LevelGenerator.h").
function(numora_library NAME)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  # A service with two back ends keeps FooDesktop.cpp and FooWeb.cpp side by side; the build takes one.
  if(EMSCRIPTEN)
    list(FILTER srcs EXCLUDE REGEX "Desktop\\.cpp$")
  else()
    list(FILTER srcs EXCLUDE REGEX "Web\\.cpp$")
  endif()
  if(srcs)
    add_library(${NAME} STATIC ${srcs})
    target_include_directories(${NAME} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${NAME} PUBLIC ${ARG_DEPS})
  else()
    add_library(${NAME} INTERFACE)
    target_include_directories(${NAME} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${NAME} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# numora_tests(NAME [DEPS target...])
#   One GoogleTest program from every .cpp below the calling folder, registered
#   with ctest case by case. Built into build/tests/.
function(numora_tests NAME)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${NAME} ${srcs} ${PROJECT_SOURCE_DIR}/tests/support/SuiteEnvironment.cpp)
  target_include_directories(${NAME} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${NAME} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${NAME} PRIVATE
    NUMORA_SOURCE_DIR="${PROJECT_SOURCE_DIR}" NUMORA_BINARY_DIR="${CMAKE_BINARY_DIR}")
  set_target_properties(${NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  gtest_discover_tests(${NAME} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "NUMORA_BINARY_DIR=${CMAKE_BINARY_DIR}")
endfunction()

# numora_benchmark(NAME SOURCES... [DEPS target...])
function(numora_benchmark NAME)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${NAME} ${ARG_SOURCES})
  target_link_libraries(${NAME} PRIVATE ${ARG_DEPS} benchmark::benchmark)
  target_include_directories(${NAME} PRIVATE ${PROJECT_SOURCE_DIR}/bench)
  set_target_properties(${NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
endfunction()
