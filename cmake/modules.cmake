# The files matching `pattern` in the current folder and in each subfolder of it listed after
# `pattern`. Globbed, so that adding a file needs no edit of a build file.
function(vx_glob_folders out pattern)
    set(globs ${CMAKE_CURRENT_SOURCE_DIR}/${pattern})
    foreach(subfolder IN LISTS ARGN)
        list(APPEND globs ${CMAKE_CURRENT_SOURCE_DIR}/${subfolder}/${pattern})
    endforeach()
    file(GLOB found CONFIGURE_DEPENDS ${globs})
    set(${out} ${found} PARENT_SCOPE)
endfunction()

# One module a folder: every .cpp of the folder, and of the SUBFOLDERS that split it by
# concern, goes into one shared library. Shared, because the run-time's state (environment,
# errors, run lock, hooks, the engine objects) must exist once in a process that loads the
# data library and the procedure libraries: a static module linked into each of them would
# give each its own copy.
function(vx_module name)
    cmake_parse_arguments(ARG "SHARED" "" "DEPS;SUBFOLDERS" ${ARGN})
    vx_glob_folders(sources *.cpp ${ARG_SUBFOLDERS})
    add_library(${name} SHARED ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# A GoogleTest executable from every .cpp of a test folder and of its SUBFOLDERS (which
# mirror those of the module); its cases become CTest tests.
# LABELS marks the tests (e.g. "threads" runs them again under ThreadSanitizer).
function(vx_test_folder name)
    cmake_parse_arguments(ARG "" "" "DEPS;LABELS;SUBFOLDERS" ${ARGN})
    vx_glob_folders(sources *.cpp ${ARG_SUBFOLDERS})
    list(FILTER sources EXCLUDE REGEX "/bench_[^/]*\\.cpp$")
    add_executable(${name} ${sources})
    # The test files of a program compile together, a few to a unit: each alone spends most of
    # its time parsing the same GoogleTest and project headers again. Names in a test file's
    # anonymous namespace must therefore be unique within its program.
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
    # A deferred call reads its arguments when it runs: give it the name as it is now.
    cmake_language(EVAL CODE "cmake_language(DEFER CALL vx_unity_tests_only [[${name}]])")
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
    # g++ 12, inlining across a unit of several test files, reports copies of the run-time's
    # value variant as "maybe uninitialized" (as it does under the sanitizers); the libraries
    # keep the warning.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        target_compile_options(${name} PRIVATE -Wno-maybe-uninitialized)
    endif()
    set(properties ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
    if(ARG_LABELS)
        list(APPEND properties LABELS "${ARG_LABELS}")
    endif()
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ${properties})
    # The threaded tests build on their own for the ThreadSanitizer run.
    if("threads" IN_LIST ARG_LABELS)
        if(NOT TARGET threaded_tests)
            add_custom_target(threaded_tests)
        endif()
        add_dependencies(threaded_tests ${name})
    endif()
    # Benchmarks of the folder: bench_*.cpp, one Google Benchmark executable.
    vx_glob_folders(benches bench_*.cpp ${ARG_SUBFOLDERS})
    if(benches AND VX_BUILD_BENCHMARKS)
        add_executable(${name}_bench ${benches})
        target_link_libraries(${name}_bench PRIVATE ${ARG_DEPS} benchmark::benchmark benchmark::benchmark_main)
    endif()
endfunction()

# Only the *_test.cpp files of a test program share units; what a folder adds besides them
# (sample programs, fixtures, a library's own sources) keeps a unit of its own, as it has
# where it is built for real. Runs when the folder's CMakeLists.txt has added everything.
function(vx_unity_tests_only target)
    get_target_property(sources ${target} SOURCES)
    foreach(source IN LISTS sources)
        if(NOT source MATCHES "_test\\.cpp$")
            set_source_files_properties(${source} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
        endif()
    endforeach()
endfunction()

# A libFuzzer target: tests/fuzz/fuzz_<name>.cpp.
function(vx_fuzz_target name)
    cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
    add_executable(fuzz_${name} ${CMAKE_CURRENT_SOURCE_DIR}/fuzz_${name}.cpp)
    target_link_libraries(fuzz_${name} PRIVATE ${ARG_DEPS})
    target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
    add_dependencies(fuzz_targets fuzz_${name})
endfunction()

# A procedure library of the source manager: a shared library that exports only what its
# headers mark VXSM_EXPORT. Every import is bound when the library is loaded (-z now) and an
# unresolved one fails the link (--no-undefined), never a call at run time; the libraries it
# links are loaded with it (--no-as-needed), so loading one loads what it imports.
function(vx_procedure_library name)
    cmake_parse_arguments(ARG "" "" "DEPS;PRIVATE_DEPS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    add_library(${name} SHARED ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    set_target_properties(${name} PROPERTIES CXX_VISIBILITY_PRESET hidden
                                             VISIBILITY_INLINES_HIDDEN ON)
    target_link_options(${name} PRIVATE -Wl,-z,now -Wl,--no-as-needed)
    # Sanitizer runtimes stay unresolved in a shared library built with clang.
    if(NOT VX_SANITIZE AND NOT VX_FUZZ)
        target_link_options(${name} PRIVATE -Wl,--no-undefined)
    endif()
    target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
endfunction()
