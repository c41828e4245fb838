# Puts the page together: the program's script and the program itself (its WebAssembly packed
# by pack_wasm.js) go into the page, so that the page is one file that needs nothing else.
#   cmake -DPAGE=web/page.html -DSCRIPT=linecodes.js -DWASM=linecodes.wasm.b64
#         -DOUT=linecodes.html -P web/page.cmake
file(READ "${PAGE}" page)
file(READ "${SCRIPT}" script)
file(READ "${WASM}" wasm)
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
string(FIND "${page}" "@LINECODES_WASM@" at)
if(at EQUAL -1)
  message(FATAL_ERROR "${PAGE} has no place for the program")
endif()
# The program first: the script, put in after it, is not searched again.
string(REPLACE "@LINECODES_WASM@" "${wasm}" page "${page}")
string(REPLACE "@LINECODES_SCRIPT@" "${script}" page "${page}")
file(WRITE "${OUT}.part" "${page}")
file(RENAME "${OUT}.part" "${OUT}")
