# Adds the C++ files below the current folder to a target. Each folder is compiled as one unit: a clean build parses
# the Qt headers once per topic, and an edit recompiles that topic alone.
function(kavo_add_sources target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" EXCEPT)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.h *.cpp)
    if(arg_EXCEPT)
        list(REMOVE_ITEM files ${arg_EXCEPT})
    endif()
    foreach(file IN LISTS files)
        cmake_path(GET file PARENT_PATH folder)
        string(MAKE_C_IDENTIFIER "${target}/${folder}" group)
        set_source_files_properties(${file} PROPERTIES UNITY_GROUP ${group})
    endforeach()
    target_sources(${target} PRIVATE ${files})
    set_target_properties(${target} PROPERTIES
        UNITY_BUILD ON
        UNITY_BUILD_MODE GROUP
        AUTOMOC ON
        AUTOMOC_MACRO_NAMES "Q_OBJECT;Q_GADGET;Q_NAMESPACE;KAVO_COMPONENT;KAVO_DATA;KAVO_BASE;KAVO_ENUM"
        AUTOMOC_MOC_OPTIONS --output-json)
endfunction()

# Embeds files in a target; each is found at run time as :/<prefix>/<its path below base>.
function(kavo_embed target name prefix base)
    set(entries "")
    foreach(file IN LISTS ARGN)
        file(RELATIVE_PATH alias ${base} ${file})
        string(APPEND entries "<file alias=\"${alias}\">${file}</file>\n")
    endforeach()
    set(list ${CMAKE_CURRENT_BINARY_DIR}/${name}.qrc)
    set(source ${CMAKE_CURRENT_BINARY_DIR}/${name}_resources.cpp)
    file(CONFIGURE OUTPUT ${list} CONTENT "<RCC><qresource prefix=\"/${prefix}\">\n${entries}</qresource></RCC>\n")
    add_custom_command(OUTPUT ${source} COMMAND Qt6::rcc --name ${name} --output ${source} ${list}
                       DEPENDS ${list} ${ARGN} COMMENT "Embedding ${name}" VERBATIM)
    set_source_files_properties(${source} PROPERTIES
        SKIP_AUTOGEN ON SKIP_PRECOMPILE_HEADERS ON SKIP_UNITY_BUILD_INCLUSION ON)
    target_sources(${target} PRIVATE ${source})
endfunction()

# Makes the QML files below the current folder the module `Kavo`: each is a type named after its file. The other
# modules that they import are listed in :/qml/Imports.qml, which the engine loads while it registers the game's types.
function(kavo_add_scenes target)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS *.qml)
    set(types "module Kavo\n")
    set(imports "")
    foreach(file IN LISTS files)
        cmake_path(GET file STEM type)
        if(DEFINED seen_${type})
            message(FATAL_ERROR "Two scenes are called ${type}: ${file} and ${seen_${type}}")
        endif()
        set(seen_${type} ${file})
        file(RELATIVE_PATH path ${CMAKE_CURRENT_SOURCE_DIR} ${file})
        file(STRINGS ${file} heads REGEX "^(pragma Singleton|import )")
        if("pragma Singleton" IN_LIST heads)
            string(APPEND types "singleton ")
        endif()
        string(APPEND types "${type} 1.0 ${path}\n")
        list(FILTER heads INCLUDE REGEX "^import ")
        list(APPEND imports ${heads})
    endforeach()
    list(REMOVE_DUPLICATES imports)
    list(REMOVE_ITEM imports "import Kavo" "import QtQml")
    list(SORT imports)
    list(JOIN imports "\n" imports)
    file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/qmldir CONTENT "${types}")
    file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/imports/Imports.qml CONTENT "import QtQml\n${imports}\nQtObject {}\n")
    kavo_embed(${target} module qml/Kavo ${CMAKE_CURRENT_BINARY_DIR} ${CMAKE_CURRENT_BINARY_DIR}/qmldir)
    kavo_embed(${target} imports qml ${CMAKE_CURRENT_BINARY_DIR}/imports ${CMAKE_CURRENT_BINARY_DIR}/imports/Imports.qml)
    kavo_embed(${target} scenes qml/Kavo ${CMAKE_CURRENT_SOURCE_DIR} ${files})
    kavo_compile_scenes(${target} qml/Kavo ${CMAKE_CURRENT_SOURCE_DIR} ${files})
endfunction()

# Compiles embedded QML files ahead of time, so that no start of the game compiles a scene that it opens: the engine
# finds each one's byte code by its path below the prefix.
function(kavo_compile_scenes target prefix base)
    set(compiled ${CMAKE_CURRENT_BINARY_DIR}/compiled)
    set(paths "")
    foreach(file IN LISTS ARGN)
        file(RELATIVE_PATH alias ${base} ${file})
        string(MAKE_C_IDENTIFIER "${alias}" name)
        set(output ${compiled}/${name}.cpp)
        add_custom_command(OUTPUT ${output}
                           COMMAND Qt6::qmlcachegen --only-bytecode --resource-path /${prefix}/${alias} -o ${output} ${file}
                           DEPENDS ${file} Qt6::qmlcachegen COMMENT "Compiling ${alias}" VERBATIM)
        list(APPEND outputs ${output})
        string(APPEND paths "/${prefix}/${alias}\n")
    endforeach()
    set(list ${compiled}/scenes.rsp)
    set(loader ${compiled}/${target}_qmlcache_loader.cpp)
    file(CONFIGURE OUTPUT ${list} CONTENT "${paths}")
    string(MAKE_C_IDENTIFIER "${target}" resource)
    add_custom_command(OUTPUT ${loader}
                       COMMAND Qt6::qmlcachegen --resource-name compiled_${resource} -o ${loader} @${list}
                       DEPENDS ${list} Qt6::qmlcachegen COMMENT "Listing the compiled scenes" VERBATIM)
    set_source_files_properties(${outputs} ${loader} PROPERTIES
        SKIP_AUTOGEN ON SKIP_PRECOMPILE_HEADERS ON SKIP_UNITY_BUILD_INCLUSION ON)
    target_sources(${target} PRIVATE ${outputs} ${loader})
endfunction()
