# Puts the page together: the program's script, which holds the program itself, goes into the
# page, so that the page is one file that needs nothing else.
#   cmake -DPAGE=web/page.html -DSCRIPT=linecodes.js -DOUT=linecodes.html -P web/page.cmake
file(READ "${PAGE}" page)
file(READ "${SCRIPT}" script)
# Inside a <script> element, "</script" would end it early.
string(TOLOWER "${script}" lower)
string(FIND "${lower}" "</script" at)
if(NOT at EQUAL -1)
  message(FATAL_ERROR "${SCRIPT} holds \"</script\" and cannot go into the page")
endif()
string(FIND "${page}" "@LINECODES_SCRIPT@" at)
if(at EQUAL -1)
  message(FATAL_ERROR "${PAGE} has no place for the script")
endif()
string(REPLACE "@LINECODES_SCRIPT@" "${script}" page "${page}")
file(WRITE "${OUT}.part" "${page}")
file(RENAME "${OUT}.part" "${OUT}")
