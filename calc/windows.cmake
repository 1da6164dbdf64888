# The calculator windows, each a .ui definition and one unit, on the platform
# layer. Add a window by adding its three files here.
add_library(kordax_windows STATIC
  ${CMAKE_CURRENT_LIST_DIR}/Bas.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Bas.h
  ${CMAKE_CURRENT_LIST_DIR}/Bas.ui
  ${CMAKE_CURRENT_LIST_DIR}/Kalem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Kalem.h
  ${CMAKE_CURRENT_LIST_DIR}/Kalem.ui
  ${CMAKE_CURRENT_LIST_DIR}/Srednji.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Srednji.h
  ${CMAKE_CURRENT_LIST_DIR}/Srednji.ui
  ${CMAKE_CURRENT_LIST_DIR}/Visoki.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Visoki.h
  ${CMAKE_CURRENT_LIST_DIR}/Visoki.ui
)
target_include_directories(kordax_windows PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(kordax_windows PUBLIC kordax_platform kordax_calc kordax_res)
# The windows are linked into the program as ordinary members; keep uic's
# generated headers next to their units.
set_target_properties(kordax_windows PROPERTIES AUTOUIC_SEARCH_PATHS ${CMAKE_CURRENT_LIST_DIR})
