# Target helpers: one static library per source folder, one test executable per
# test folder; libraries share one precompiled header, tests a second one.

# Every target links the same Qt set so that its compile flags match the
# precompiled header's.
add_library(zq_qt INTERFACE)
target_link_libraries(zq_qt INTERFACE
    Qt6::Core Qt6::Gui Qt6::Widgets Qt6::Sql Qt6::PrintSupport)

add_library(zq_pch STATIC ${CMAKE_CURRENT_LIST_DIR}/pch.cpp)
target_link_libraries(zq_pch PUBLIC zq_qt)
target_precompile_headers(zq_pch PRIVATE ${CMAKE_CURRENT_LIST_DIR}/pch.h)

# Test code shares one that adds GoogleTest: parsing it took about two thirds
# of a test file's compile time. Not Qt6::Test: it defines QT_TESTCASE_BUILDDIR
# differently in each test folder, and GCC refuses a header built with another
# value.
add_library(zq_testpch STATIC ${CMAKE_CURRENT_LIST_DIR}/pch.cpp)
target_link_libraries(zq_testpch PUBLIC zq_qt GTest::gtest)
target_precompile_headers(zq_testpch PRIVATE ${CMAKE_CURRENT_LIST_DIR}/pch.h <gtest/gtest.h>)

# zq_moc(<target> file...)
# Runs moc on the listed headers that declare Q_OBJECT. Each header gets a
# rule of its own at configure time, so a header added to a folder reaches moc
# as soon as the folder's files are globbed again (AUTOMOC's single step for
# the whole target misses headers it had not seen before).
function(zq_moc target)
    set(headers "")
    foreach(file IN LISTS ARGN)
        if(file MATCHES "\\.h$")
            file(STRINGS ${file} declares REGEX "Q_OBJECT" LIMIT_COUNT 1)
            if(declares)
                list(APPEND headers ${file})
            endif()
        endif()
    endforeach()
    if(headers)
        qt6_wrap_cpp(mocs ${headers} TARGET ${target})
        target_sources(${target} PRIVATE ${mocs})
    endif()
endfunction()

# zq_library(<name> [EXCLUDE file...] [DEPS target...])
# Builds every .cpp/.h of the calling folder and its sub-folders into a static
# library.
function(zq_library name)
    cmake_parse_arguments(ARG "" "" "EXCLUDE;DEPS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS
        ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    foreach(excluded IN LISTS ARG_EXCLUDE)
        list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/${excluded})
    endforeach()
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC zq_qt ${ARG_DEPS})
    target_precompile_headers(${name} REUSE_FROM zq_pch)
    zq_moc(${name} ${sources})
endfunction()

# zq_tests(<name> [DATABASE] [LABELS label...] [DEPS target...] [EXCLUDE_DIRS folder...])
# Builds every .cpp of the calling test folder and its sub-folders into one
# GoogleTest executable with the test main (tests/support) and registers each test case
# with CTest. DEPS: what the tests use, test support included. DATABASE: the tests
# copy template databases, so they need the fixture that builds them. LABELS:
# the CTest labels of every test case. EXCLUDE_DIRS: sub-folders built apart (a
# support library other test folders link too).
function(zq_tests name)
    cmake_parse_arguments(ARG "DATABASE" "" "DEPS;LABELS;EXCLUDE_DIRS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    foreach(excluded IN LISTS ARG_EXCLUDE_DIRS)
        list(FILTER sources EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${excluded}/")
    endforeach()
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE zq_testmain ${ARG_DEPS})
    target_precompile_headers(${name} REUSE_FROM zq_testpch)
    zq_moc(${name} ${sources})
    set(fixture "")
    if(ARG_DATABASE)
        target_link_libraries(${name} PRIVATE zq_testdb)
        set(fixture FIXTURES_REQUIRED test_databases)
    endif()
    if(ARG_LABELS)
        list(APPEND fixture LABELS "${ARG_LABELS}")
    endif()
    # The test main supplies the platform and the data folders (see
    # tests/support), so the tests also run outside CTest.
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST PROPERTIES ${fixture})
endfunction()
