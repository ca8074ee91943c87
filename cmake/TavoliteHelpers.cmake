# A library of the system is compiled once, as an object library "<name>_objetos", and linked
# twice: as the shared library <name> that the tools, the tests and the benchmarks load (touching
# it relinks it alone), and into the program itself, which then starts without loading and
# binding one shared library per layer. The objects of a library see the other libraries' objects
# only for their headers (object libraries pass no objects on); each link takes its objects once.
# "-z defs" makes a library resolve every symbol from the libraries it names in DEPS, so a call
# into a layer above fails to link.
function(tavolite_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
    set(deps_objetos)
    foreach(dep IN LISTS ARG_DEPS)
        if(TARGET ${dep}_objetos)
            list(APPEND deps_objetos ${dep}_objetos)
        else()
            list(APPEND deps_objetos ${dep})
        endif()
    endforeach()
    add_library(${name}_objetos OBJECT ${ARG_SOURCES})
    set_target_properties(${name}_objetos PROPERTIES POSITION_INDEPENDENT_CODE ON)
    target_include_directories(${name}_objetos PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name}_objetos PUBLIC ${deps_objetos})
    add_library(${name} SHARED $<TARGET_OBJECTS:${name}_objetos>)
    # Its code generators ran on the objects already.
    set_target_properties(${name} PROPERTIES OUTPUT_NAME tavolite_${name} AUTOMOC OFF AUTORCC OFF AUTOUIC OFF)
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    target_link_options(${name} PRIVATE "LINKER:-z,defs")
    install(TARGETS ${name} LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
endfunction()

# Every layer is one library (above) made of the sources of its folder (and the sub-folders
# given), so adding a unit never means editing a shared list. Sources added later (resources) go
# to <name>_objetos.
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
    tavolite_library(${name} SOURCES ${sources} ${ARG_RESOURCES} DEPS ${ARG_DEPS})
endfunction()

# Links a program to every layer and keeps each one loaded even when the program calls nothing
# of it: a layer's entities register as its library loads, and the check of every registered
# entity must see all of them.
function(tavolite_link_all_layers target)
    get_property(layers GLOBAL PROPERTY TAVOLITE_LAYERS)
    target_link_options(${target} PRIVATE "LINKER:--no-as-needed")
    target_link_libraries(${target} PRIVATE ${layers})
endfunction()

# Builds every layer's objects into the program itself (see tavolite_library).
function(tavolite_embed_all_layers target)
    get_property(layers GLOBAL PROPERTY TAVOLITE_LAYERS)
    foreach(layer IN LISTS layers)
        if(TARGET ${layer}_objetos)
            target_link_libraries(${target} PRIVATE ${layer}_objetos)
        endif()
    endforeach()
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
