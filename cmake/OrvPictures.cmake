# Pictures are kept as text (tools/picgen, docs/pictures.md) and turned into .ico/.bmp files
# at build time by orv-picgen, a small generator built with the host compiler (once, by the
# native build, for every edition it drives); windres then puts them into the program as
# resources.
#
#   orv_add_pictures(<target> <file.pic> ...)
#
# Each picture becomes a resource named after its file, upper-cased (Z_PAUSE.pic -> an icon
# "Z_PAUSE", MENUEMBLEM.pic -> a bitmap "MENUEMBLEM"); whether it is an icon or a bitmap is
# its own first command. A bitmap with a "scales 125 150 ..." line also becomes one bitmap
# per scale, drawn at that size (orv-picgen --scale): MENUEMBLEM_150 and so on; the programs
# load the one nearest their scale (win/base/ScaledBitmap.h). An icon carries its larger
# sizes in its own "icon" line. ExtractIconEx and the file's icon in Explorer take the icon
# whose name sorts first, so a program names its own icon MAINICON and no other icon sorts
# before it.

set(ORV_PICGEN_SOURCES
  ${CMAKE_SOURCE_DIR}/tools/picgen/PictureSource.cpp
  ${CMAKE_SOURCE_DIR}/tools/picgen/PictureRaster.cpp
  ${CMAKE_SOURCE_DIR}/tools/picgen/PictureFiles.cpp)
set(ORV_PICGEN_MAIN ${CMAKE_SOURCE_DIR}/tools/picgen/main.cpp)

set(ORV_HOST_PICGEN "" CACHE FILEPATH
  "The picture generator built by the native build (it passes its own); empty: build one here")

if(WIN32)
  enable_language(RC)
  if(ORV_HOST_PICGEN)
    # Driven by the native build, which has built the generator once for every edition.
    set(ORV_PICGEN ${ORV_HOST_PICGEN})
    add_custom_target(orv_picgen_host)
  else()
    # Configured on its own: the generator runs on the build machine, so the cross
    # compiler cannot build it.
    find_program(ORV_HOST_CXX NAMES c++ g++ REQUIRED NO_CMAKE_FIND_ROOT_PATH)
    set(ORV_PICGEN ${CMAKE_BINARY_DIR}/host/orv-picgen)
    file(GLOB _orv_picgen_headers ${CMAKE_SOURCE_DIR}/tools/picgen/*.h)
    add_custom_command(OUTPUT ${ORV_PICGEN}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/host
      COMMAND ${ORV_HOST_CXX} -std=c++17 -O2 -Wall -Wextra -I${CMAKE_SOURCE_DIR}
              ${ORV_PICGEN_SOURCES} ${ORV_PICGEN_MAIN} -o ${ORV_PICGEN}
      DEPENDS ${ORV_PICGEN_SOURCES} ${ORV_PICGEN_MAIN} ${_orv_picgen_headers}
      COMMENT "Building the picture generator (host)")
    add_custom_target(orv_picgen_host DEPENDS ${ORV_PICGEN})
  endif()

  function(orv_add_pictures target)
    set(rc_lines "")
    set(outputs "")
    foreach(source IN LISTS ARGN)
      get_filename_component(source ${source} ABSOLUTE)
      get_filename_component(name ${source} NAME_WE)
      string(TOUPPER ${name} resource)
      # Icon or bitmap: the picture's first command says.
      file(STRINGS ${source} kind_line REGEX "^[ \t]*(icon|bitmap)[ \t]" LIMIT_COUNT 1)
      set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
      if(kind_line MATCHES "^[ \t]*icon")
        set(output ${CMAKE_CURRENT_BINARY_DIR}/pictures/${resource}.ico)
        string(APPEND rc_lines "${resource} ICON \"${output}\"\n")
      elseif(kind_line MATCHES "^[ \t]*bitmap")
        set(output ${CMAKE_CURRENT_BINARY_DIR}/pictures/${resource}.bmp)
        string(APPEND rc_lines "${resource} BITMAP \"${output}\"\n")
        file(STRINGS ${source} scales_line REGEX "^[ \t]*scales[ \t]" LIMIT_COUNT 1)
        string(REGEX MATCHALL "[0-9]+" scales "${scales_line}")
        foreach(percent IN LISTS scales)
          set(scaled ${CMAKE_CURRENT_BINARY_DIR}/pictures/${resource}_${percent}.bmp)
          string(APPEND rc_lines "${resource}_${percent} BITMAP \"${scaled}\"\n")
          add_custom_command(OUTPUT ${scaled}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/pictures
            COMMAND ${ORV_PICGEN} --scale ${percent} ${source} ${scaled}
            DEPENDS ${source} ${ORV_PICGEN} orv_picgen_host
            COMMENT "Picture ${resource} at ${percent} %")
          list(APPEND outputs ${scaled})
        endforeach()
      else()
        message(FATAL_ERROR "${source}: neither an icon nor a bitmap")
      endif()
      add_custom_command(OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/pictures
        COMMAND ${ORV_PICGEN} ${source} ${output}
        DEPENDS ${source} ${ORV_PICGEN} orv_picgen_host
        COMMENT "Picture ${resource}")
      list(APPEND outputs ${output})
    endforeach()
    set(rc ${CMAKE_CURRENT_BINARY_DIR}/${target}_pictures.rc)
    file(CONFIGURE OUTPUT ${rc} CONTENT "${rc_lines}")
    set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS "${outputs}")
    target_sources(${target} PRIVATE ${rc} ${outputs})
    add_dependencies(${target} orv_picgen_host)
  endfunction()

endif()
