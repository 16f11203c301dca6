# routemill_layer(<target> <folder>)
#
# Headers are included by their path from the top: "convert/track_reader.h". Each layer has an
# include root of its own, <build>/layers/<folder>, that holds nothing but a link named <folder>
# to the calling CMakeLists.txt's source folder; the root becomes the target's PUBLIC include
# directory. Linking therefore gives a target the headers of its own layer and of the layers it
# links, and no others: an include that runs back up a layer does not compile.
function(routemill_layer target folder)
  set(root ${CMAKE_BINARY_DIR}/layers/${folder})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${folder} SYMBOLIC)
  target_include_directories(${target} PUBLIC ${root})
endfunction()

# routemill_layer_headers(<target> <layer target>)
#
# Gives the target the include roots of a layer and of every layer below it without linking
# them: for code that is loaded into a program which already holds those layers.
function(routemill_layer_headers target layer)
  set(pending ${layer})
  set(seen "")
  while(pending)
    list(POP_FRONT pending current)
    if(NOT TARGET ${current} OR current IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${current})
    get_target_property(roots ${current} INTERFACE_INCLUDE_DIRECTORIES)
    if(roots)
      target_include_directories(${target} PUBLIC ${roots})
    endif()
    get_target_property(links ${current} INTERFACE_LINK_LIBRARIES)
    if(links)
      list(APPEND pending ${links})
    endif()
  endwhile()
endfunction()
