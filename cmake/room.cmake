# zul_room(<target> SOURCES <file>... [USES <target>...])
#
# Makes the current folder a library. It sees its own headers and those of the rooms it uses, so an include
# that points the wrong way does not compile.
function(zul_room target)
  cmake_parse_arguments(PARSE_ARGV 1 room "" "" "SOURCES;USES")
  add_library(${target} STATIC ${room_SOURCES})
  target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_compile_options(${target} PRIVATE ${ZUL_WARNINGS})
  target_link_libraries(${target} PUBLIC ${room_USES})
endfunction()
