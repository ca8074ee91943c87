# Every layer is one shared library made of the sources of its folder (and the sub-folders
# given), so adding a unit never means editing a shared list. Shared, so the program, the tool and
# every test program load one copy of each layer instead of each carrying its own: touching a
# layer relinks that layer alone. "-z defs" makes a layer resolve every symbol from the layers it
# names in DEPS, so a call into a layer above fails to link.
# A layer whose folders hold no sources yet is an interface target passing its DEPS on.
function(tavolite_layer name)
    cmake_parse_arguments(ARG "" "" "DIRS;DEPS;RESOURCES" ${ARGN})
    set(sources)
    foreach(dir IN LISTS ARG_DIRS)
        file(GLOB found CONFIGURE_DEPENDS
            ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp
            ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.h
            ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.ui)
        list(APPEND sources ${found})
    endforeach()
    set_property(GLOBAL APPEND PROPERTY TAVOLITE_LAYERS ${name})
    if(NOT sources AND NOT ARG_RESOURCES)
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE ${ARG_DEPS})
        return()
    endif()
    add_library(${name} SHARED ${sources} ${ARG_RESOURCES})
    set_target_properties(${name} PROPERTIES OUTPUT_NAME tavolite_${name})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    target_link_options(${name} PRIVATE "LINKER:-z,defs")
    install(TARGETS ${name} LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
endfunction()

# Links a program to every layer and keeps each one loaded even when the program calls nothing
# of it: a layer's entities register as its library loads, and the check of every registered
# entity must see all of them.
function(tavolite_link_all_layers target)
    get_property(layers GLOBAL PROPERTY TAVOLITE_LAYERS)
    target_link_options(${target} PRIVATE "LINKER:--no-as-needed")
    target_link_libraries(${target} PRIVATE ${layers})
endfunction()

# One QtTest executable per tst_*.cpp file of a tests folder, linked to every layer.
function(tavolite_tests folder)
    file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/tst_*.cpp)
    foreach(src IN LISTS tests)
        get_filename_component(base ${src} NAME_WE)
        string(REPLACE "/" "_" prefix "${folder}")
        set(target "${prefix}_${base}")
        add_executable(${target} ${src})
        # QFINDTESTDATA resolves a relative source path (ccache's base folder makes it relative)
        # from the folder the compiler ran in: the top of the build folder.
        set_target_properties(${target} PROPERTIES QT_TESTCASE_BUILDDIR ${CMAKE_BINARY_DIR})
        target_precompile_headers(${target} REUSE_FROM testsupport)
        target_link_libraries(${target} PRIVATE testsupport Qt6::Test)
        tavolite_link_all_layers(${target})
        add_test(NAME ${target} COMMAND ${target})
        set_tests_properties(${target} PROPERTIES
            ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TAVOLITE_TEST_OUTPUT=${CMAKE_BINARY_DIR}/test-output"
            TIMEOUT 300)
    endforeach()
endfunction()
