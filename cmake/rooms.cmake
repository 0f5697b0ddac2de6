# The program is built from rooms: one folder of src/ and one static library each, whose
# USES name the rooms it may include and link. The rule is written here once: each
# room's USES are recorded, and the include rule's test reads that record.
set_property(GLOBAL PROPERTY OPTCOLOUR_ROOM_USES "")

# Records the rooms NAME may include, for a room that is not one plain library (the
# Python module), as optcolour_room does for every other.
function(optcolour_room_rule name)
  cmake_parse_arguments(PARSE_ARGV 1 room "" "" "USES")
  list(JOIN room_USES " " uses)
  set_property(GLOBAL APPEND PROPERTY OPTCOLOUR_ROOM_USES "${name}: ${uses}")
endfunction()

#   optcolour_room(table SOURCES table_mode.cpp … USES colour numbers output)
# The library optcolour_NAME of the listed sources (never a glob), which links the
# libraries of the rooms it USES.
function(optcolour_room name)
  cmake_parse_arguments(PARSE_ARGV 1 room "" "" "SOURCES;USES")
  add_library(optcolour_${name} STATIC ${room_SOURCES})
  target_include_directories(optcolour_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  list(TRANSFORM room_USES PREPEND optcolour_ OUTPUT_VARIABLE used_libraries)
  target_link_libraries(optcolour_${name} PUBLIC ${used_libraries})
  optcolour_room_rule(${name} USES ${room_USES})
endfunction()

# Writes every room's USES to FILE, a line "room: used used …" each.
function(optcolour_write_room_rule file)
  get_property(rules GLOBAL PROPERTY OPTCOLOUR_ROOM_USES)
  list(JOIN rules "\n" text)
  file(WRITE ${file} "${text}\n")
endfunction()

#   optcolour_test(optcolour_table_tests SOURCES table_mode_test.cpp … LIBRARIES …)
# A GoogleTest program of the listed sources, linked with LIBRARIES and GoogleTest's
# main, whose tests CTest finds by asking it.
function(optcolour_test name)
  cmake_parse_arguments(PARSE_ARGV 1 test "" "" "SOURCES;LIBRARIES")
  add_executable(${name} ${test_SOURCES})
  target_link_libraries(${name} PRIVATE ${test_LIBRARIES} GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
endfunction()
