# Language level, warnings, sanitizers and the accelerators that are used when they are installed.
include(CheckLinkerFlag)

option(KAVO_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Records are built with designated initializers that name only the fields they set.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)

if(KAVO_SANITIZE)
    add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all
                        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

# The fuzz preset instruments every file for coverage; only its fuzz target links the fuzzer's main. Its warnings are
# gcc's to judge, so clang's are not errors there.
option(KAVO_FUZZ "Build the fuzz targets with clang's libFuzzer" OFF)
if(KAVO_FUZZ)
    # RapidJSON offsets its empty stack's null pointer; that one report is suppressed at run time, so it must recover.
    add_compile_options(-Wno-error -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all
                        -fsanitize-recover=pointer-overflow -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
    # A Debian clang may come without its runtimes; then those of another installed clang serve.
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libclang_rt.fuzzer-x86_64.a
                    OUTPUT_VARIABLE fuzzer_runtime OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${fuzzer_runtime}" OR NOT EXISTS "${fuzzer_runtime}")
        execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-resource-dir OUTPUT_VARIABLE own_resources
                        OUTPUT_STRIP_TRAILING_WHITESPACE)
        file(GLOB fuzzer_runtimes /usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a)
        list(SORT fuzzer_runtimes COMPARE NATURAL ORDER DESCENDING)
        list(GET fuzzer_runtimes 0 fuzzer_runtime)
        cmake_path(GET fuzzer_runtime PARENT_PATH runtime_folder)
        cmake_path(GET runtime_folder PARENT_PATH runtime_folder)
        cmake_path(GET runtime_folder PARENT_PATH resources)
        message(STATUS "The sanitizer runtimes of ${resources} stand in for those of ${own_resources}")
        add_link_options(-resource-dir=${resources})
    endif()
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_SLOPPINESS=pch_defines,time_macros ${CCACHE})
endif()

check_linker_flag(CXX -fuse-ld=mold HAVE_MOLD)
if(HAVE_MOLD)
    add_link_options(-fuse-ld=mold)
endif()
