# Each folder is one target made of the sources in it. Includes are written from the project's
# root, as in "platform/dos/files.h".

# The sources of the current folder and of those subfolders that are not targets of their own.
function(folder_sources result)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    file(GLOB_RECURSE nested */CMakeLists.txt)
    list(REMOVE_ITEM nested ${CMAKE_CURRENT_SOURCE_DIR}/CMakeLists.txt)
    foreach(list_file IN LISTS nested)
        cmake_path(GET list_file PARENT_PATH folder)
        file(GLOB_RECURSE theirs ${folder}/*.cpp)
        list(REMOVE_ITEM sources "" ${theirs})
    endforeach()
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# folder_library(<name> [<library>...]): everything but main.cpp.
function(folder_library name)
    folder_sources(sources)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()

# folder_program(<name> <library>...): the folder's main.cpp as build/bin/<name>.
function(folder_program name)
    add_executable(${name}_program main.cpp)
    target_link_libraries(${name}_program PRIVATE ${ARGN})
    set_target_properties(${name}_program PROPERTIES
        OUTPUT_NAME ${name} RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
endfunction()

# folder_tests(<name> <library>...): one test program; CTest runs each test in its own process.
function(folder_tests name)
    folder_sources(sources)
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${ARGN} fixtures GTest::gmock_main)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
endfunction()

# Adds every direct subfolder that has a CMakeLists.txt.
function(add_subfolders)
    file(GLOB list_files CONFIGURE_DEPENDS */CMakeLists.txt)
    foreach(list_file IN LISTS list_files)
        cmake_path(GET list_file PARENT_PATH folder)
        add_subdirectory(${folder})
    endforeach()
endfunction()
