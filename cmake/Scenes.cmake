# Makes every QML file one type of the module `Tindral`, and compiles the shaders.

# The module is a flat folder of links, so a template is known by its bare name and an edit needs no build.
set(module ${TINDRAL_SHARE}/qml/Tindral)
file(GLOB_RECURSE qmlFiles CONFIGURE_DEPENDS src/*.qml tests/*.qml)
file(REMOVE_RECURSE ${module})
file(MAKE_DIRECTORY ${module})
# The types made in C++ are described for qmllint in a file of types beside the QML.
set(qmldir "module Tindral\ntypeinfo tindral.qmltypes\ndepends QtQuick\n")
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/engine/qt/tindral.qmltypes ${module}/tindral.qmltypes SYMBOLIC)
foreach(file ${qmlFiles})
    cmake_path(GET file STEM type)
    if(EXISTS ${module}/${type}.qml)
        message(FATAL_ERROR "Two QML files are called ${type}.qml")
    endif()
    file(CREATE_LINK ${file} ${module}/${type}.qml SYMBOLIC)
    file(STRINGS ${file} singleton REGEX "^pragma Singleton")
    if(singleton)
        string(APPEND qmldir "singleton ")
    endif()
    string(APPEND qmldir "${type} 1.0 ${type}.qml\n")
    list(APPEND qmlLinks ${module}/${type}.qml)
endforeach()
file(WRITE ${module}/qmldir ${qmldir})

# This qmllint takes an id that is used inside a delegate or a Loader for an unqualified access.
add_custom_target(qmllint COMMAND Qt6::qmllint --unqualified disable -I ${TINDRAL_SHARE}/qml ${qmlLinks}
    COMMENT "Checking the QML" VERBATIM)

file(GLOB_RECURSE shaders CONFIGURE_DEPENDS src/*.frag)
file(MAKE_DIRECTORY ${TINDRAL_SHARE}/shaders)
foreach(shader ${shaders})
    cmake_path(GET shader FILENAME name)
    add_custom_command(
        OUTPUT ${TINDRAL_SHARE}/shaders/${name}.qsb
        COMMAND Qt6::qsb --glsl "100 es,120,150" -o ${TINDRAL_SHARE}/shaders/${name}.qsb ${shader}
        DEPENDS ${shader}
        VERBATIM)
    list(APPEND compiledShaders ${TINDRAL_SHARE}/shaders/${name}.qsb)
endforeach()
add_custom_target(tindral_shaders ALL DEPENDS ${compiledShaders})
