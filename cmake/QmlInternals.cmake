# Two things in the engine lean on what Qt's QML engine does inside, not on what it promises: a dead tree freed in parts
# over frames is first cut off from QML as Qt cuts off an object it deletes (`Visual::stopBindings`), and the script
# collector takes `collectGarbage()` for a whole collection that it can measure (`ScriptCollector`). Both were proven on
# Qt 6.4 alone. From 6.5.0 the same cut also takes an object's QML type away, so each object of a dying tree would
# answer with its bare C++ class for the frames it waits; from 6.8 a collection may be one step of many, and its measure
# would read it half done. No compiler would say so. On any other Qt the engine takes the public ways: a dead tree is
# deleted whole, and the script engine collects when it will. The window's scene graph is made afresh from its items
# (`SceneGraphRenewal`) as Qt does for a window shown again, through Qt Quick's private interface, proven on 6.4 too;
# elsewhere the renderer keeps its batches for the life of the window.
set(TINDRAL_QML_INTERNALS AUTO CACHE STRING
    "Lean on the QML engine's inner behaviour: AUTO where this Qt is one that it was proven on, or OFF")
set_property(CACHE TINDRAL_QML_INTERNALS PROPERTY STRINGS AUTO OFF)

# tindral_qml_internals(VERSION CHOICE RESULT REASON): whether the engine may lean on them with Qt VERSION, and, when it
# may not, why, in one line.
function(tindral_qml_internals version choice result reason)
    set(why "")
    if(choice STREQUAL "OFF")
        set(why "TINDRAL_QML_INTERNALS is OFF")
    elseif(NOT choice STREQUAL "AUTO")
        message(FATAL_ERROR "TINDRAL_QML_INTERNALS is '${choice}': give AUTO or OFF")
    elseif(version VERSION_LESS 6.4.0 OR version VERSION_GREATER_EQUAL 6.5.0)
        set(why "Qt ${version} is not the 6.4 that the engine's teardown and script collector were proven on")
    endif()
    if(why)
        set(${result} OFF PARENT_SCOPE)
        set(${reason} "${why}, so a dead tree is deleted whole and the script engine collects when it will" PARENT_SCOPE)
    else()
        set(${result} ON PARENT_SCOPE)
        set(${reason} "" PARENT_SCOPE)
    endif()
endfunction()
