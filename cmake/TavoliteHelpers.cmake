# Every layer is one static library made of the sources of its folder (and sub-folders given),
# so adding a unit never means editing a shared list.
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
    add_library(${name} STATIC ${sources} ${ARG_RESOURCES})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# One QtTest executable per tst_*.cpp file of a tests folder.
function(tavolite_tests folder)
    cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
    file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/tst_*.cpp)
    foreach(src IN LISTS tests)
        get_filename_component(base ${src} NAME_WE)
        string(REPLACE "/" "_" prefix "${folder}")
        set(target "${prefix}_${base}")
        add_executable(${target} ${src})
        target_link_libraries(${target} PRIVATE testsupport ${ARG_DEPS} Qt6::Test)
        add_test(NAME ${target} COMMAND ${target})
        set_tests_properties(${target} PROPERTIES
            ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TAVOLITE_TEST_OUTPUT=${CMAKE_BINARY_DIR}/test-output"
            TIMEOUT 300)
    endforeach()
endfunction()
