# The help pages of the resources library: the HTML files below become the table of
# HelpPages.cpp at build time. Included from resources/CMakeLists.txt.
set(LUMERA_HELP_PAGES
    index.html
    2021.html 2030.html 2035.html 2037.html 2040.html 2041.html 2043.html 2045.html 2046.html 2048.html 2051.html
    2070.html 2071.html 2072.html 2080.html 2081.html 2082.html 2083.html
    2090.html 2091.html 2092.html 2093.html 2111.html 2112.html 2130.html 2150.html 2407.html
    4000.html 4005.html 4010.html 4015.html 4020.html 4400.html 4600.html 4605.html 4610.html
    4800.html 4810.html 4820.html 4826.html 4828.html 4830.html 4832.html 4834.html 4836.html
)
list(TRANSFORM LUMERA_HELP_PAGES PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
list(JOIN LUMERA_HELP_PAGES "|" pages)
set(table ${CMAKE_CURRENT_BINARY_DIR}/help/HelpPageTable.inc)
add_custom_command(
    OUTPUT ${table}
    COMMAND ${CMAKE_COMMAND} -DOUTPUT=${table} "-DPAGES=${pages}" -P ${CMAKE_CURRENT_LIST_DIR}/EmbedHelpPages.cmake
    DEPENDS ${LUMERA_HELP_PAGES} ${CMAKE_CURRENT_LIST_DIR}/EmbedHelpPages.cmake
    COMMENT "Embedding the help pages"
    VERBATIM
)
target_sources(resources PRIVATE ${CMAKE_CURRENT_LIST_DIR}/HelpPages.cpp ${table})
target_include_directories(resources PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/help)
