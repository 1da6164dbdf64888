# The calculator windows, each a .ui definition and one unit, on the platform
# layer. Add a window by adding its three files here.
add_library(kordax_windows STATIC
  ${CMAKE_CURRENT_LIST_DIR}/Bas.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Bas.h
  ${CMAKE_CURRENT_LIST_DIR}/Bas.ui
)
target_include_directories(kordax_windows PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(kordax_windows PUBLIC kordax_platform kordax_calc kordax_res)
# The windows are linked into the program as ordinary members; keep uic's
# generated headers next to their units.
set_target_properties(kordax_windows PROPERTIES AUTOUIC_SEARCH_PATHS ${CMAKE_CURRENT_LIST_DIR})
