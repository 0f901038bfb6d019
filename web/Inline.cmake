# Makes the page one file: page.html with its script, the worker's script
# and the module in place of the markers. Run with -P; PAGE, SCRIPT,
# WORKER, MODULE and OUT name the files.
file(READ ${PAGE} page)
foreach(part IN ITEMS SCRIPT WORKER MODULE)
  file(READ ${${part}} text)
  string(FIND "${text}" "</script" closing)
  if(NOT closing EQUAL -1)
    message(FATAL_ERROR "${${part}} holds \"</script\", which would end its element in the page")
  endif()
  string(REPLACE "/*@${part}@*/" "${text}" page "${page}")
endforeach()
file(WRITE ${OUT} "${page}")
