# HTML Tidy's library, the page checker's parser (Debian: libtidy-dev). Debian puts its
# headers under include/tidy/, upstream directly under include/: accept both.
find_path(TIDY_INCLUDE_DIR tidy.h PATH_SUFFIXES tidy)
find_library(TIDY_LIBRARY NAMES tidy)
if(NOT TIDY_INCLUDE_DIR OR NOT TIDY_LIBRARY)
  message(FATAL_ERROR "HTML Tidy's library not found (Debian: libtidy-dev)")
endif()
add_library(Tidy::Tidy UNKNOWN IMPORTED)
set_target_properties(Tidy::Tidy PROPERTIES
  IMPORTED_LOCATION ${TIDY_LIBRARY}
  INTERFACE_INCLUDE_DIRECTORIES ${TIDY_INCLUDE_DIR})
